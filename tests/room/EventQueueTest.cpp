// The typed posts: each kind of event as the message loop takes it, in order; the wake at every
// post and at nothing else; the folding of a held key's repeats.
#include "TestRoom.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Kind = AfxWindowEvent::Kind;

class EventQueueTest : public testing::Test {
protected:
    void SetUp() override { TestTakeEvents(); }
    void TearDown() override { TestTakeEvents(); }

    TestWindow frame{AfxWindowKind::Frame};
    TestWindow view{AfxWindowKind::Child, &frame};
};

} // namespace

TEST_F(EventQueueTest, EachPostIsTakenAsItsKindInOrder) {
    AfxPostChar(&view, U'好', 2, true);
    AfxPostCommand(&frame, 57665);
    AfxPostClose(&frame);
    AfxPostFocus(&view);
    AfxPostSize(&frame, 320, 420);
    AfxPostChar(&view, U' ');
    const std::vector<TestEvent> taken = TestTakeEvents();
    ASSERT_EQ(taken.size(), 6u);

    EXPECT_EQ(taken[0].target, &view);
    EXPECT_EQ(taken[0].event.kind, Kind::Char);
    EXPECT_EQ(taken[0].event.nChar, static_cast<UINT>(U'好'));
    EXPECT_EQ(taken[0].event.nRepCnt, 2u);
    EXPECT_TRUE(taken[0].event.autoRepeat);

    EXPECT_EQ(taken[1].target, &frame);
    EXPECT_EQ(taken[1].event.kind, Kind::Command);
    EXPECT_EQ(taken[1].event.nID, 57665u);

    EXPECT_EQ(taken[2].target, &frame);
    EXPECT_EQ(taken[2].event.kind, Kind::Close);

    EXPECT_EQ(taken[3].target, &view);
    EXPECT_EQ(taken[3].event.kind, Kind::Focus);

    EXPECT_EQ(taken[4].target, &frame);
    EXPECT_EQ(taken[4].event.kind, Kind::Size);
    EXPECT_EQ(taken[4].event.cx, 320);
    EXPECT_EQ(taken[4].event.cy, 420);

    EXPECT_EQ(taken[5].event.kind, Kind::Char);
    EXPECT_EQ(taken[5].event.nChar, static_cast<UINT>(U' '));
    EXPECT_EQ(taken[5].event.nRepCnt, 1u) << "typed once unless told";
    EXPECT_FALSE(taken[5].event.autoRepeat);
}

TEST_F(EventQueueTest, EveryPostWakesTheRoom) {
    const int before = TestWakes();
    AfxPostChar(&view, U'a', 1, true);
    AfxPostChar(&view, U'a', 1, true); // folded into the one before, and still a wake
    AfxPostCommand(&frame, 1);
    AfxPostClose(&frame);
    AfxPostFocus(&view);
    AfxPostSize(&frame, 1, 1);
    EXPECT_EQ(TestWakes() - before, 6);
    AfxPlatformWindow* target = nullptr;
    AfxWindowEvent event;
    AfxTakeWindowEvent(target, event);
    AfxDropWindowEvents(&frame);
    EXPECT_EQ(TestWakes() - before, 6) << "taking and dropping wake nothing";
}

TEST_F(EventQueueTest, AHeldKeysRepeatsFoldWhileTheyWait) {
    struct Case {
        const char* name;
        std::vector<bool> repeats;  // of the same character for the view, in order
        std::vector<UINT> messages; // the repeat counts of the characters taken
    };
    const Case cases[] = {
        {"presses stay apart", {false, false}, {1, 1}},
        {"repeats fold", {true, true, true}, {3}},
        {"a press, then its repeats", {false, true, true}, {1, 2}},
        {"a press between repeats", {true, false, true}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        for (const bool repeat : c.repeats) {
            AfxPostChar(&view, U' ', 1, repeat);
        }
        std::vector<UINT> counts;
        for (const TestEvent& t : TestTakeEvents()) {
            counts.push_back(t.event.nRepCnt);
        }
        EXPECT_EQ(counts, c.messages) << c.name;
    }
}

TEST_F(EventQueueTest, RepeatsFoldOnlyForTheSameWindowAndCharacter) {
    AfxPostChar(&view, U'a', 1, true);
    AfxPostChar(&view, U'b', 1, true);
    AfxPostChar(&frame, U'b', 1, true);
    EXPECT_EQ(TestTakeEvents().size(), 3u);
}
