// What a screen reader hears: the view's name, the title picture's words, and each new screen's
// texts once it is painted, line by line in the order they were drawn, once per screen.
#include "RunningTrick.h"

#include "AfxTesting.h"
#include "TitleLayout.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

Lines LinesOf(const std::string& text) {
    Lines lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

Lines Described(CTrickView& view) {
    return LinesOf(AfxTestDescribeAccessible(&view).announced);
}

// The title picture's texts as its drawing tool sets them, each block's lines run together.
Lines TitlePictureWords() {
    Lines words;
    for (const TextBlock& block : titleBlocks()) {
        std::string part;
        for (const BlockLine& line : block.lines) {
            part += line.text;
        }
        words.push_back(part);
    }
    return words;
}

} // namespace

TEST(Accessibility, TheTitleScreenSaysTheWordsItsPictureWasDrawnWith) {
    RunningTrick run(5);
    EXPECT_EQ(AfxTestDescribeAccessible(&run.View()).name, "车厢魔术");
    EXPECT_EQ(Described(run.View()), TitlePictureWords());
}

// Press by press, the whole performance: the fixed texts of the first screens, then the step
// counts and carriage names of this seed's course as the trick holds them.
TEST(Accessibility, EachScreenSaysTheTextsItsPaintDrew) {
    RunningTrick run(5);
    CTrickView& view = run.View();
    const TrickState& trick = run.Trick();
    const std::vector<Lines> fixedScreens = {
        {"如图所示，如果您的手指指向1号位置", "当要求您移动一次手指时", "您可以移动到2号或3号位置",
         "但不能移向4号位置", "即手指只可水平或垂直运动，不能斜线移动"},
        {"下面我们开始游戏", "请从下面四个位置中选定一个位置", "并将您的手指放在上面",
         "每个位置表示一节车厢", "您的手指所在位置表示您所在的车厢"},
        {"为了增加难度", "我们把车厢增加到9节车厢", "请保持您的手指指向您先前所选的车厢"},
    };
    for (std::size_t i = 0; i < fixedScreens.size(); ++i) {
        run.Press();
        EXPECT_EQ(Described(view), fixedScreens[i]) << "press " << i + 1;
    }

    run.Press();
    EXPECT_EQ(Described(view), (Lines{trick.m_strStepText.str(), "移动后保持您的手指位置不变"}));
    for (int press = 5; press <= 11; ++press) {
        run.Press();
        EXPECT_EQ(Described(view), (Lines{"可知您当前不在下面车厢", trick.m_strRemovedName.str(),
                                          "我已经把它移走", trick.m_strStepText.str()}))
            << "press " << press;
    }
    run.Press();
    EXPECT_EQ(Described(view), Lines{"毫无疑问，您已经到达了餐车"});
    run.Press();
    EXPECT_EQ(Described(view), Lines{"游 戏 结 束"});

    // A repaint, as when the window is uncovered, says the same.
    run.Expose();
    EXPECT_EQ(Described(view), Lines{"游 戏 结 束"});
}

// Each screen is announced once, as its first paint ends: a repaint of the same screen, when the
// window is uncovered or the view invalidated without a press, says nothing again.
TEST(Accessibility, EachScreenIsAnnouncedOnceHoweverOftenItIsRepainted) {
    RunningTrick run(5);
    CTrickView& view = run.View();
    const AfxTestAnnouncementCounter announcements(&view);
    constexpr int kPressesToGameOver = 13;
    for (int press = 0; press <= kPressesToGameOver; ++press) {
        if (press > 0) {
            const int before = announcements.count();
            run.Press();
            EXPECT_EQ(announcements.count() - before, 1) << "announcements at press " << press;
        }
        const int before = announcements.count();
        run.Expose();
        view.InvalidateRect(nullptr, TRUE);
        AfxTestPumpUntilIdle();
        EXPECT_EQ(announcements.count() - before, 0)
            << "screen " << run.Trick().m_nScreen << " spoke again when it was repainted";
    }
    EXPECT_EQ(run.Trick().m_nScreen, kGameOverScreen);
}

// A screen reader reads the view's description when the view takes the focus, perhaps only after
// the next screen has been announced to it; so while the view keeps the focus the description
// stays what the view said when the focus came, and catches up whenever the focus is elsewhere.
TEST(Accessibility, WhileTheViewHasTheFocusItsDescriptionStaysWhatItSaidWhenTheFocusCame) {
    RunningTrick run(5);
    CTrickView& view = run.View();
    const std::string atFocus = AfxTestDescribeAccessible(&view).description;
    run.Press();
    EXPECT_EQ(AfxTestDescribeAccessible(&view).description, atFocus);

    std::string whileTheBoxIsOpen;
    AfxTestWhenModal([&] {
        whileTheBoxIsOpen = AfxTestDescribeAccessible(&view).description;
        AfxTestPressInModal(IDCANCEL);
    });
    AfxTestChooseCommand(ID_APP_ABOUT);
    AfxTestPumpUntilIdle();
    const std::string rules = AfxTestDescribeAccessible(&view).announced;
    EXPECT_EQ(whileTheBoxIsOpen, rules);
    EXPECT_EQ(AfxTestDescribeAccessible(&view).description, rules) << "the focus came back";

    run.Press();
    EXPECT_EQ(AfxTestDescribeAccessible(&view).description, rules);
    EXPECT_NE(AfxTestDescribeAccessible(&view).announced, rules);
}
