// What a screen reader hears: the view's name, and each new screen's texts once it is painted.
#include "RunningTrick.h"

#include "AfxTesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {
bool Says(const std::string& announced, const char* text) {
    return announced.find(text) != std::string::npos;
}
} // namespace

TEST(Accessibility, EachScreenAnnouncesTheStepToMakeAndTheCarriageTakenOff) {
    RunningTrick run(5);
    CTrickView& view = run.View();
    const TrickState& trick = run.Trick();
    EXPECT_FALSE(AfxTestDescribeAccessible(&view).name.empty());

    run.PressSpaces(4);
    std::string announced = AfxTestDescribeAccessible(&view).announced;
    EXPECT_TRUE(Says(announced, trick.m_strStepText)) << announced;
    EXPECT_TRUE(Says(announced, "移动后保持您的手指位置不变")) << announced;

    run.Press();
    announced = AfxTestDescribeAccessible(&view).announced;
    EXPECT_TRUE(Says(announced, trick.m_strRemovedName)) << announced;
    EXPECT_TRUE(Says(announced, "我已经把它移走")) << announced;
    EXPECT_TRUE(Says(announced, trick.m_strStepText)) << announced;

    run.PressSpaces(7);
    EXPECT_TRUE(Says(AfxTestDescribeAccessible(&view).announced, "毫无疑问，您已经到达了餐车"));
    run.Press();
    EXPECT_TRUE(Says(AfxTestDescribeAccessible(&view).announced, "游 戏 结 束"));
}
