// Random schedules of presses, repaints, exposures and the About box on the headless main window.
#include "Animations.h"
#include "BoardMask.h"
#include "ClientPicture.h"
#include "Colours.h"
#include "Geometry.h"
#include "RunningTrick.h"
#include "TrickFields.h"

#include "AfxTesting.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kActionsPerSchedule = 40;
// Presses that a performance needs from the title screen to the game-over screen.
constexpr int kPressesToGameOver = 13;
// Characters that must never move the performance on: letters, a digit, Enter, Escape, Tab,
// Backspace and a Chinese character.
constexpr UINT kOtherKeys[] = {'a', 'x', '7', '\r', 27, '\t', 8, 0x8F66};

// The cars-left counter that a number of presses leads to, counted by the engine alone: the
// arrival screen, reached at the twelfth press, is judged by what its paint finishes.
bool CarsLeftFits(int presses, int carsLeft) {
    if (presses <= 3)
        return carsLeft == 9;
    if (presses == 4)
        return carsLeft == 8;
    if (presses <= 11)
        return carsLeft == 12 - presses;
    return carsLeft == -1 || carsLeft == 0;
}

class Schedule {
public:
    explicit Schedule(unsigned seed) : m_rng(seed), m_run(seed), m_start(m_run.Trick()) {
        // Every pause of an animation is a moment when the user may press, or the window system
        // may uncover the window; what happens then waits for the paint to end.
        AfxTestSetSleepHook([this](DWORD ms) {
            CheckNothingHandledMidAnimation(ms);
            if (!m_modalOpen && Chance(3)) {
                m_log += "@";
                Act(m_rng() % 4);
            }
            return false;
        });
    }
    ~Schedule() {
        AfxTestSetSleepHook([](DWORD) { return false; });
    }
    Schedule(const Schedule&) = delete;
    Schedule& operator=(const Schedule&) = delete;

    // Random actions, each followed now and then by a quiet moment, and then spaces until the
    // performance is over. False as soon as a check has failed.
    bool Run() {
        for (int i = 0; i < kActionsPerSchedule; ++i) {
            if (Chance(30)) {
                if (!Settle())
                    return false;
            } else {
                Act(m_rng() % 6);
            }
        }
        if (!Settle())
            return false;
        while (m_run.Trick().m_nScreen != kGameOverScreen && m_presses <= 2 * kPressesToGameOver) {
            TypeSpace(1);
            if (!Settle())
                return false;
        }
        return true;
    }

    const TrickState& Trick() { return m_run.Trick(); }
    int AboutRequests() const { return m_aboutRequests; }
    int AboutShown() const { return m_aboutShown; }
    const std::string& Log() const { return m_log; }

private:
    bool Chance(unsigned percent) { return m_rng() % 100 < percent; }

    void TypeSpace(UINT repeat) {
        AfxTestTypeChar(kSpaceChar, repeat);
        const std::string count = repeat > 1 ? std::to_string(repeat) : "";
        // Typed behind the About command while it waits: the box's owner is disabled by the time
        // the space is taken, and drops it.
        if (m_aboutWaiting) {
            m_log += "s" + count + " ";
            return;
        }
        // Repeats right behind repeats that still wait are one held key: they fold into that
        // message, which stays one press.
        const bool folds = repeat > 1 && m_repeatsWaiting;
        m_repeatsWaiting = repeat > 1;
        if (folds) {
            m_log += "+" + count + " ";
            return;
        }
        ++m_presses;
        m_log += "S" + count + " ";
    }

    // 0 a space, 1 a space with a repeat count, 2 another key, 3 an exposure, 4 the About box,
    // 5 a space.
    void Act(unsigned action) {
        switch (action) {
        case 0:
        case 5:
            TypeSpace(1);
            break;
        case 1:
            TypeSpace(2 + m_rng() % 4);
            break;
        case 2: {
            const UINT key = kOtherKeys[m_rng() % std::size(kOtherKeys)];
            AfxTestTypeChar(key, 1 + m_rng() % 3);
            m_repeatsWaiting = false;
            m_log += "k" + std::to_string(key) + " ";
            break;
        }
        case 3:
            AfxTestExpose(&m_run.View());
            m_log += "E ";
            break;
        case 4:
            OpenAbout();
            break;
        }
    }

    // The box is opened by its command and, once up, gets keys that the view must not see, an
    // exposure of the main window behind it, and then its Enter or Escape.
    void OpenAbout() {
        if (m_aboutPending)
            return;
        m_aboutPending = true;
        ++m_aboutRequests;
        const int keys = static_cast<int>(m_rng() % 4);
        const bool expose = Chance(50);
        const int closeWith = Chance(50) ? IDOK : IDCANCEL;
        AfxTestWhenModal([this, keys, expose, closeWith] {
            m_modalOpen = true;
            m_aboutPending = false;
            ++m_aboutShown;
            for (int k = 0; k < keys; ++k)
                AfxTestTypeChar(k % 2 ? 'q' : kSpaceChar);
            if (expose)
                AfxTestExpose(&m_run.View());
            AfxTestPressInModal(closeWith);
        });
        AfxTestChooseCommand(ID_APP_ABOUT);
        m_aboutWaiting = true;
        m_repeatsWaiting = false;
        m_log += "A ";
    }

    // The pauses of one animation come in a run of fixed length, five for the reveal and fifty
    // for a dissolve, all inside one paint: no press may be handled before the run is over.
    void CheckNothingHandledMidAnimation(DWORD ms) {
        if (::testing::Test::HasFailure())
            return;
        const DWORD runLength = ms == kRevealPauseMilliseconds
                                    ? static_cast<DWORD>(kRevealAddedCells.size())
                                    : static_cast<DWORD>(kDissolvePauses);
        const int screen = m_run.Trick().m_nScreen;
        if (ms != m_runPause || m_runPauses == runLength) {
            m_runPause = ms;
            m_runPauses = 0;
            m_runScreen = screen;
            // A paint comes only when nothing waits: whatever was typed before has been taken.
            m_repeatsWaiting = false;
        }
        ++m_runPauses;
        EXPECT_EQ(screen, m_runScreen)
            << "a press was handled while the paint slept at pause " << m_runPauses;
    }

    // Lets everything waiting be handled and painted, then checks the trick and the screen.
    bool Settle() {
        AfxTestPumpUntilIdle();
        m_modalOpen = false;
        m_aboutWaiting = false;
        m_repeatsWaiting = false;
        m_log += "| ";
        CheckTrick();
        if (!::testing::Test::HasFailure() && (m_presses >= kPressesToGameOver || Chance(25)))
            CheckScreen();
        return !::testing::Test::HasFailure();
    }

    void CheckTrick() {
        const TrickState& t = m_run.Trick();
        const int c = t.m_nCarsLeft;
        const int expectedScreen = m_presses < kPressesToGameOver ? m_presses : kGameOverScreen;
        EXPECT_EQ(t.m_nScreen, expectedScreen) << "after " << m_presses << " presses";
        EXPECT_TRUE(CarsLeftFits(m_presses, c))
            << "cars left " << c << " after " << m_presses << " presses";
        EXPECT_EQ(t.m_strCarNames, m_start.m_strCarNames);
        EXPECT_EQ(t.m_nDiningCell, m_start.m_nDiningCell);
        EXPECT_EQ(t.m_bPresent[t.m_nDiningCell], 1) << "the dining car left the board";
        EXPECT_TRUE(MaskIsConnected(PresentMask(t))) << "the board fell apart";
        // Everything waiting has been painted, so painting the screen once more finishes
        // nothing: the screen's own paint has already done it.
        TrickState repainted = t;
        repainted.FinishScreen([](int) {});
        EXPECT_EQ(repainted, t) << "the paint left its step unfinished";

        const int onBoard = CarriagesOnBoard(t);
        if (c == 9) {
            EXPECT_EQ(onBoard, 9);
        } else if (c >= 1) {
            EXPECT_EQ(onBoard, c + 1);
        } else {
            EXPECT_EQ(onBoard, 1) << "the dining car is not alone at the end";
        }
        for (int cell = 0; cell < kCellCount; ++cell)
            EXPECT_FALSE(t.m_bPresent[cell] && !m_lastPresent[cell])
                << "cell " << cell << " came back";
        m_lastPresent = t.m_bPresent;

        if (c >= 1) {
            const int next = t.m_nNextRemoval;
            ASSERT_TRUE(next >= 0 && next < kCellCount) << "next removal " << next;
            EXPECT_EQ(t.m_bPresent[next], 1) << "the next removal is not on the board";
            EXPECT_NE(next, t.m_nDiningCell) << "the dining car is to go next";
            EXPECT_EQ(next % 2, t.m_nTotalSteps % 2) << "the next removal breaks the parity rule";
            EXPECT_TRUE(MaskIsConnected(PresentMask(t) & ~CellBit(next)))
                << "taking off cell " << next << " would split the board";
        }
        if (m_presses >= 4) {
            EXPECT_GE(t.m_nSteps, 1);
            EXPECT_LE(t.m_nSteps, 9);
        }
        if (m_presses <= 4) {
            EXPECT_EQ(t.m_nRemoved, kNoCell);
        } else {
            ASSERT_TRUE(t.m_nRemoved >= 0 && t.m_nRemoved < kCellCount)
                << "announced " << t.m_nRemoved;
            EXPECT_EQ(t.m_bPresent[t.m_nRemoved], 0)
                << "the announced carriage is still on the board";
            EXPECT_EQ(t.m_strRemovedName, t.m_strCarNames[t.m_nRemoved]);
        }
        CString expectedText;
        if (m_presses == 4) {
            expectedText.Format("请移动%d步", t.m_nSteps);
            EXPECT_EQ(t.m_strStepText, expectedText);
        } else if (m_presses >= 5 && m_presses <= 11) {
            expectedText.Format("请再移动%d步", t.m_nSteps);
            EXPECT_EQ(t.m_strStepText, expectedText);
        }
    }

    // The board of a step screen as the presence flags say, or the game-over screen with no card;
    // the screens before the first step are the business of the screens' own tests.
    void CheckScreen() {
        const TrickState& t = m_run.Trick();
        const Phase phase = PhaseOf(t);
        if (phase == Phase::Title || phase == Phase::MoveRules || phase == Phase::Choice ||
            phase == Phase::Reveal)
            return;
        const ClientPicture picture = GrabClient(&m_run.View());
        const bool gameOver = phase == Phase::GameOver;
        for (int cell = 0; cell < kCellCount; ++cell) {
            const RECT rect = CTrickView::CellRect(cell);
            if (t.m_bPresent[cell] && !gameOver) {
                EXPECT_EQ(picture.At(rect.left + 5, rect.top + 50), RGB(255, 255, 255))
                    << "no card on cell " << cell;
            } else {
                EXPECT_TRUE(picture.AllOf(rect, kBackground)) << "cell " << cell << " is not empty";
            }
        }
        if (gameOver) {
            EXPECT_GT(picture.Count(kGameOverRect, kGameOverText), 0) << "no game-over text";
        }
    }

    std::mt19937 m_rng;
    RunningTrick m_run;
    TrickState m_start;
    std::array<std::uint8_t, kCellCount> m_lastPresent{1, 1, 1, 1, 1, 1, 1, 1, 1};
    int m_presses = 0;
    int m_aboutRequests = 0;
    int m_aboutShown = 0;
    bool m_aboutPending = false;
    DWORD m_runPause = 0;
    DWORD m_runPauses = 0;
    int m_runScreen = 0;
    // While the About box is up, typed keys go to it; none may be counted as a press then.
    bool m_modalOpen = false;
    // The About command waits in the queue; what is typed behind it is typed ahead of the box.
    bool m_aboutWaiting = false;
    // The last thing typed is a space with a repeat count, and it has not been taken yet.
    bool m_repeatsWaiting = false;
    std::string m_log;
};

class RandomSchedule : public ::testing::TestWithParam<unsigned> {};

} // namespace

// Each seed sets up its own trick and its own schedule; the log printed on failure spells the
// schedule out: S a space (S3 with a repeat count of 3), +3 repeats that fold into the space
// before them, s a space typed ahead of the About box, k a key by its code, E an exposure, A the
// About box, @ before an action taken during a pause of an animation, | a quiet moment where the
// trick and the screen were checked.
TEST_P(RandomSchedule, EveryQuietMomentShowsAValidTrickAndTheEndIsTheDiningCarAlone) {
    Schedule schedule(GetParam());
    ASSERT_TRUE(schedule.Run()) << "schedule: " << schedule.Log();
    const TrickState& trick = schedule.Trick();
    EXPECT_EQ(trick.m_nScreen, kGameOverScreen) << "schedule: " << schedule.Log();
    EXPECT_EQ(CarriagesOnBoard(trick), 1);
    EXPECT_EQ(trick.m_bPresent[trick.m_nDiningCell], 1);
    EXPECT_EQ(schedule.AboutShown(), schedule.AboutRequests()) << "an About command was lost";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSchedule, ::testing::Range(1u, 31u));
