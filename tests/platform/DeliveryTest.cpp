// Message delivery: one handler at a time, input kept in order behind a running paint, one
// repaint for many requests and only when no input waits, and a loop that sleeps when idle.
#include "Subprocess.h"
#include "TestWindows.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

using Log = std::vector<std::string>;

TEST_F(FrameTest, ManyInvalidationsGiveOnePaint) {
    for (int i = 0; i < 3; ++i) {
        view().InvalidateRect(nullptr, TRUE);
    }
    AfxTestPumpUntilIdle();
    EXPECT_EQ(log(), (Log{"paint", "erase", "paint end"}));
}

TEST_F(FrameTest, EraseComesOnlyWhenTheInvalidationAskedForIt) {
    for (const BOOL erase : {TRUE, FALSE}) {
        log().clear();
        view().InvalidateRect(nullptr, erase);
        AfxTestPumpUntilIdle();
        const Log expected = erase ? Log{"paint", "erase", "paint end"} : Log{"paint", "paint end"};
        EXPECT_EQ(log(), expected) << "erase " << erase;
    }
}

TEST_F(FrameTest, CharactersTypedDuringAPaintArriveAfterItInOrder) {
    view().painter = [](CPaintDC&) {
        Sleep(1);
        Sleep(1);
    };
    AfxTestSetSleepHook([this](DWORD) {
        if (++sleeps == 1) {
            for (const UINT c : {'a', 'b', ' '}) {
                AfxTestTypeChar(c);
            }
        }
        log().push_back("sleep");
        return false;
    });
    view().InvalidateRect(nullptr, TRUE);
    AfxTestPumpUntilIdle();
    EXPECT_EQ(log(), (Log{"paint", "erase", "sleep", "sleep", "paint end", "char 97", "char 98",
                          "char 32"}));
}

TEST_F(FrameTest, NoRepaintWhileInputWaits) {
    view().onChar = [this](UINT) { view().InvalidateRect(nullptr, TRUE); };
    for (const UINT c : {' ', ' ', ' '}) {
        AfxTestTypeChar(c);
    }
    AfxTestPumpUntilIdle();
    EXPECT_EQ(log(), (Log{"char 32", "char 32", "char 32", "paint", "erase", "paint end"}));
}

TEST_F(FrameTest, AutorepeatIsOneMessageWithItsCount) {
    AfxTestTypeChar(' ', 3);
    AfxTestPumpUntilIdle();
    EXPECT_EQ(log(), (Log{"char 32 x3"}));
}

// A key held down through a paint: its repeats wait behind the paint and arrive together.
TEST_F(FrameTest, RepeatsThatPileUpBehindAHandlerFoldIntoOneMessageWithTheirCount) {
    view().painter = [](CPaintDC&) { Sleep(1); };
    AfxTestSetSleepHook([](DWORD) {
        AfxTestTypeChar(' ');
        for (int i = 0; i < 4; ++i) {
            AfxTestTypeRepeat(' ');
        }
        // Another key between repeats ends the fold; the next repeats begin a new one.
        AfxTestTypeChar('a');
        AfxTestTypeRepeat('a');
        AfxTestTypeRepeat('a');
        AfxTestTypeRepeat(' ');
        return false;
    });
    view().InvalidateRect(nullptr, TRUE);
    AfxTestPumpUntilIdle();
    EXPECT_EQ(log(), (Log{"paint", "erase", "paint end", "char 32", "char 32 x4", "char 97",
                          "char 97 x2", "char 32"}));
}

TEST_F(FrameTest, AtIdleEachRepeatIsAMessageOfItsOwn) {
    AfxTestTypeChar(' ');
    AfxTestPumpUntilIdle();
    for (int i = 0; i < 3; ++i) {
        AfxTestTypeRepeat(' ');
        AfxTestPumpUntilIdle();
    }
    EXPECT_EQ(log(), (Log{"char 32", "char 32", "char 32", "char 32"}));
}

TEST_F(FrameTest, ExposingTheWindowBringsAnEraseAndAPaint) {
    AfxTestExpose(frame);
    AfxTestPumpUntilIdle();
    EXPECT_EQ(log(), (Log{"paint", "erase", "paint end"}));
}

// With nothing to do, the loop blocks in the window system's wait instead of turning, so that an
// idle program takes no processor time: keys that come one at a time, each only once the loop has
// gone to sleep, cost one wait and a few turns each. A loop that never waits is stopped by a
// close after many turns.
TEST_F(FrameTest, AnIdleLoopSleepsUntilTheWindowSystemHasSomething) {
    constexpr int kKeys = 5;
    constexpr int kManyTurns = 20 * (kKeys + 1);
    int turns = 0;
    int waits = 0;
    AfxTestWatchWindowSystem(
        [&] {
            if (++turns == kManyTurns) {
                AfxTestRequestClose(frame);
            }
        },
        [&] {
            if (++waits <= kKeys) {
                AfxTestTypeChar('a');
            } else if (waits == kKeys + 1) {
                AfxTestRequestClose(frame);
            }
        });
    EXPECT_EQ(TestApp().Run(), 0);
    AfxTestWatchWindowSystem({}, {});
    EXPECT_LT(turns, kManyTurns) << "the loop turned " << turns << " times and waited " << waits
                                 << " times: an idle loop that does not wait spins";
    EXPECT_EQ(waits, kKeys + 1);
    Log expected(kKeys, "char 97");
    expected.push_back("frame deleted");
    EXPECT_EQ(log(), expected);
}

TEST(SleepTest, SleepWaitsAtLeastTheTimeAndAtLeastOneFrame) {
    struct Case {
        DWORD ms;
        std::chrono::milliseconds atLeast;
    };
    for (const Case c :
         {Case{1, std::chrono::milliseconds(16)}, Case{40, std::chrono::milliseconds(40)}}) {
        const auto start = std::chrono::steady_clock::now();
        Sleep(c.ms);
        EXPECT_GE(std::chrono::steady_clock::now() - start, c.atLeast) << c.ms;
    }
}

// A paint that draws, sleeps and draws again, for TraceTest to run in a child with the trace on.
// It checks nothing of its own, so CTest does not list it as a test.
TEST_F(FrameTest, TracedPaint) {
    view().painter = [](CPaintDC& dc) {
        dc.SetPixel(1, 1, RGB(255, 0, 0));
        Sleep(1);
        dc.SetPixel(2, 2, RGB(255, 0, 0));
    };
    view().InvalidateRect(nullptr, TRUE);
    AfxTestPumpUntilIdle();
}

// A write that takes nothing and gives no error ends the trace with a reason of its own, not one
// left in errno by whatever failed before.
TEST(TraceTest, AWriteThatTakesNothingEndsTheTraceSayingSo) {
    const std::string path = ::testing::TempDir() + "zenkaro-zero-write-trace";
    const ChildResult child =
        RunSelf({"--as-program"}, {{"QT_QPA_PLATFORM", "offscreen"},
                                   {"ZENKARO_TRACE", path},
                                   {"ZERO_WRITE_PATH", path},
                                   {"LD_PRELOAD", ZERO_WRITE_LIBRARY},
                                   // Under the sanitizers their run-time comes after the preload.
                                   {"ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0"}});
    std::remove(path.c_str());
    EXPECT_EQ(child.exitCode, 0) << child.err;
    EXPECT_NE(child.err.find("cannot write the trace '" + path + "': the file takes no more"),
              std::string::npos)
        << child.err;
}

TEST(TraceTest, TraceShowsEachPresentBeforeTheSleepAndAtThePaintEnd) {
    const std::string path = ::testing::TempDir() + "zenkaro-trace.txt";
    const ChildResult child =
        RunSelf({"--gtest_filter=FrameTest.TracedPaint"}, {{"ZENKARO_TRACE", path}});
    ASSERT_EQ(child.exitCode, 0) << child.out << child.err;
    std::ifstream file(path);
    std::vector<std::string> events;
    long long previous = 0;
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        long long stamp = 0;
        std::string event;
        fields >> stamp >> event;
        EXPECT_GE(stamp, previous) << line;
        previous = stamp;
        std::string detail;
        if (fields >> detail) {
            event += " " + detail;
        }
        events.push_back(event);
    }
    // The last paint is the traced one; the first came with showing the window.
    const auto paint = std::find(events.rbegin(), events.rend(), "take paint").base() - 1;
    ASSERT_GE(paint - events.begin(), 0);
    const std::vector<std::string> expected = {"take paint", "paint-begin", "sleep-begin 1",
                                               "present",    "sleep-end",   "present",
                                               "paint-end",  "done paint"};
    EXPECT_EQ(std::vector<std::string>(
                  paint, paint + std::min<long>(expected.size(), events.end() - paint)),
              expected);
}

} // namespace
