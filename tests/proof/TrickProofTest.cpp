// Proves the trick for any generator by driving the engine through every course its draws allow.
//
// The search hands the engine each draw itself and, by replaying operations from saved states,
// tries every value that can make a difference: the dining car's cell, the first count and every
// later count, and every order in which a picker may meet its candidates, retries included. States
// whose futures cannot differ are explored once. The finger is followed as the set of every cell
// that some walk of the announced lengths can reach from some edge-middle start, so one course of
// the search stands for every viewer at once. From every state the search also presses twice
// before one paint, as when a second press comes while a screen is still being painted, and
// checks the board that paint leaves.
//
// The shuffle of the names is left at one arrangement. It only exchanges names between cells:
// the board flags, the dining car's cell, the counts and the choices never read a name, so every
// arrangement leads through the same boards as the one searched here.
#include "Animations.h"
#include "BoardMask.h"
#include "Random.h"
#include "TrickState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

constexpr unsigned kEdgeMiddleCells = 0b010101010;
constexpr unsigned kSpace = 32;
// Far more than any operation needs; past it the engine is taken to be drawing without end.
constexpr int kRunawayDraws = 200;

struct RunawayDraws {};

// A screen that announces a count and keeps a carriage chosen for the next press.
bool IsMoveScreen(const TrickState& s) {
    const Phase phase = PhaseOf(s);
    return phase == Phase::FirstStep || phase == Phase::Removal;
}

// The cells that walks of exactly `steps` orthogonal steps over the board can end on.
unsigned WalkEnds(unsigned starts, unsigned board, int steps) {
    for (int i = 0; i < steps; ++i) {
        unsigned next = 0;
        for (int c = 0; c < kCellCount; ++c)
            if (starts & CellBit(c))
                next |= NeighbourMask(c) & board;
        starts = next;
    }
    return starts;
}

// Everything the rest of the performance can depend on. The running total enters by its parity
// alone, since that is all that decides a choice; the names do not enter at all.
std::uint64_t KeyOf(const TrickState& s, unsigned fingers) {
    std::uint64_t key = PresentMask(s);
    key = key << 4 | static_cast<unsigned>(s.m_nNextRemoval + 1);
    key = key << 4 | static_cast<unsigned>(s.m_nRemoved + 1);
    key = key << 4 | static_cast<unsigned>(s.m_nCarsLeft + 1);
    key = key << 4 | static_cast<unsigned>(s.m_nDiningCell);
    key = key << 7 | static_cast<unsigned>(s.m_nScreen);
    key = key << 1 | static_cast<unsigned>(s.m_nTotalSteps % 2);
    key = key << 9 | fingers;
    return key;
}

// Gives the engine draws chosen by the search. A draw whose value matters is a branch point with
// one branch for each residue the engine can tell apart; the tape holds the branch taken at each
// point of the current run, and NextRun moves it on like an odometer, so that replaying the same
// operation from the same state runs through every sequence of branches.
class SearchDraws : public DrawSource {
public:
    enum class Phase { SetUp, Step, Dissolve };

    void Reset() {
        m_tape.clear();
        m_points.clear();
    }

    // The state is the record that the operation about to run works on; picker draws read it.
    void Begin(Phase phase, const TrickState* state) {
        m_phase = phase;
        m_state = state;
        m_totalBefore = state ? state->m_nTotalSteps : 0;
        m_pos = 0;
        m_prefixStamp = 0;
        m_drawn = 0;
        m_count = 0;
        m_segment = 0;
    }

    int Rand() override {
        const int d = m_drawn++;
        // An engine that keeps drawing would never return on its own; unwinding out of it turns
        // the fault into a failed check instead of a hung test.
        if (m_phase != Phase::Dissolve && d >= kRunawayDraws)
            throw RunawayDraws{};
        switch (m_phase) {
        case Phase::SetUp:
            if (d == 0)
                return Choose(4);
            if (d <= 8)
                return 0;
            if (d == 9)
                return DrawCount(0);
            return PickerDraw();
        case Phase::Step:
            return d == 0 ? DrawCount(m_totalBefore) : PickerDraw();
        case Phase::Dissolve:
            break;
        }
        return d;
    }

    void Srand(unsigned) override {}

    bool NextRun() {
        m_tape.resize(m_pos);
        while (!m_tape.empty() && m_tape.back().choice + 1 == m_tape.back().arity)
            m_tape.pop_back();
        if (m_tape.empty())
            return false;
        ++m_tape.back().choice;
        m_tape.back().stamp = ++m_clock;
        return true;
    }

    int drawn() const { return m_drawn; }
    int count() const { return m_count; }
    bool diverged() const { return m_diverged; }

private:
    struct Branch {
        int choice;
        int arity;
        std::uint64_t stamp;
    };

    int Choose(int arity) {
        if (m_pos == m_tape.size())
            m_tape.push_back({0, arity, ++m_clock});
        const Branch& b = m_tape[m_pos++];
        m_prefixStamp = std::max(m_prefixStamp, b.stamp);
        // The same prefix of draws from the same state must lead the engine to the same question.
        if (b.arity != arity)
            m_diverged = true;
        return b.choice % arity;
    }

    // The count decides the parity of the running total, and with it which picker draws next.
    int DrawCount(int totalBefore) {
        const int r = Choose(8);
        m_count = r + 1;
        m_evenPicker = (totalBefore + m_count) % 2 == 0;
        m_tried = 0;
        return r;
    }

    // Only residues that this picker call has not yet drawn are offered: a residue drawn again is
    // tested again on the same board, a failed test having put the board back, so it can change
    // nothing, and leaving it out makes every course finite. Once every residue has been drawn the
    // picker has failed, and the next draw belongs to the retry on the other parity.
    //
    // Prefixes that bring the engine to a draw with the same record and the same residues tried
    // have the same futures, whatever order the rejected candidates came in, since the residues
    // tried are all that a picker keeps of its own; the first of them to arrive branches and the
    // others go on along one line. The record is read as it stands at the draw, so a picker that
    // failed to put a rejected candidate back is never merged with one that did.
    int PickerDraw() {
        int k = m_evenPicker ? 5 : 4;
        if (std::popcount(m_tried) == k) {
            m_evenPicker = !m_evenPicker;
            m_tried = 0;
            ++m_segment;
            k = m_evenPicker ? 5 : 4;
        }
        std::array<int, 5> open{};
        int n = 0;
        for (int r = 0; r < k; ++r)
            if (!(m_tried & CellBit(r)))
                open[n++] = r;
        const auto [point, first] = m_points.try_emplace(PointKey(), m_prefixStamp);
        const bool merged = !first && point->second != m_prefixStamp;
        const int r = merged ? open[0] : open[Choose(n)];
        m_tried |= CellBit(r);
        return r;
    }

    std::uint64_t PointKey() const {
        std::uint64_t key = m_state ? KeyOf(*m_state, 0) >> 9 : 0;
        key = key << 5 | m_tried;
        key = key << 1 | (m_evenPicker ? 1u : 0u);
        key = key << 4 | static_cast<unsigned>(std::min(m_segment, 15));
        key = key << 4 | static_cast<unsigned>(m_count);
        key = key << 8 | static_cast<unsigned>(m_state ? m_state->m_nSteps & 0xFF : 0);
        return key;
    }

    std::vector<Branch> m_tape;
    std::size_t m_pos = 0;
    std::uint64_t m_clock = 0;
    // The latest stamp on the tape so far in this run: it tells this prefix from any other.
    std::uint64_t m_prefixStamp = 0;
    std::unordered_map<std::uint64_t, std::uint64_t> m_points;
    Phase m_phase = Phase::Dissolve;
    const TrickState* m_state = nullptr;
    int m_totalBefore = 0;
    int m_drawn = 0;
    int m_count = 0;
    int m_segment = 0;
    bool m_evenPicker = false;
    unsigned m_tried = 0;
    bool m_diverged = false;
};

// The trick as the viewer meets it after a screen has been painted and the finger has moved.
struct Node {
    TrickState state;
    unsigned fingers = 0;
};

std::string Describe(const TrickState& s, unsigned fingers) {
    std::ostringstream out;
    out << "board 0x" << std::hex << PresentMask(s) << " fingers 0x" << fingers << std::dec
        << " dining " << s.m_nDiningCell << " next " << s.m_nNextRemoval << " announced "
        << s.m_nRemoved << " cars left " << s.m_nCarsLeft << " screen " << s.m_nScreen << " count "
        << s.m_nSteps << " total " << s.m_nTotalSteps;
    return out.str();
}

class Proof {
public:
    Proof() { SetDrawSource(&m_draws); }
    ~Proof() { SetDrawSource(nullptr); }
    Proof(const Proof&) = delete;
    Proof& operator=(const Proof&) = delete;

    void Run() {
        std::vector<Node> starts;
        std::unordered_set<std::uint64_t> seen;
        m_draws.Reset();
        do {
            Node node;
            m_draws.Begin(SearchDraws::Phase::SetUp, &node.state);
            node.fingers = kEdgeMiddleCells;
            try {
                node.state.SetUpTrickFromSeed(0);
            } catch (const RunawayDraws&) {
                Check(false, "set-up drew without end", node.state, 0);
                return;
            }
            CheckSetUp(node.state);
            if (seen.insert(KeyOf(node.state, node.fingers)).second)
                starts.push_back(node);
        } while (!m_failed && m_draws.NextRun());
        for (const Node& start : starts)
            if (!m_failed && m_visited.insert(KeyOf(start.state, start.fingers)).second)
                Visit(start);
    }

    bool failed() const { return m_failed; }
    bool sawRetry() const { return m_sawRetry; }
    std::size_t states() const { return m_visited.size(); }

private:
    void Check(bool holds, const char* what, const TrickState& s, unsigned fingers) {
        if (holds || m_failed)
            return;
        m_failed = true;
        ADD_FAILURE() << what << ": " << Describe(s, fingers);
    }

    void CheckSetUp(const TrickState& s) {
        Check(!m_draws.diverged(), "a replay of the same set-up draws went another way", s, 0);
        Check(PresentMask(s) == 0x1FF, "set-up left a carriage off the board", s, 0);
        Check(kEdgeMiddleCells & CellBit(s.m_nDiningCell), "dining car off the edge middles", s, 0);
        Check(s.m_nSteps >= 1 && s.m_nSteps <= 8, "first count out of range", s, 0);
        Check(s.m_nNextRemoval >= 0 && s.m_nNextRemoval < kCellCount &&
                  s.m_nNextRemoval != s.m_nDiningCell,
              "first choice is not a carriage that may go", s, 0);
    }

    // Presses once from the node in every way the draws allow, paints each distinct outcome,
    // moves the finger, and goes on from every state not met before.
    void Visit(const Node& node) {
        std::vector<TrickState> pressed;
        std::unordered_set<std::uint64_t> pressedSeen;
        m_draws.Reset();
        do {
            TrickState s = node.state;
            m_draws.Begin(SearchDraws::Phase::Step, &s);
            try {
                Check(s.PressKey(kSpace), "a press was refused", s, node.fingers);
            } catch (const RunawayDraws&) {
                Check(false, "a press drew without end", s, node.fingers);
                return;
            }
            CheckPress(node, s);
            const std::uint64_t key =
                KeyOf(s, node.fingers) << 4 | static_cast<unsigned>(s.m_nSteps);
            if (pressedSeen.insert(key).second)
                pressed.push_back(s);
        } while (!m_failed && m_draws.NextRun());

        for (TrickState& s : pressed) {
            if (m_failed)
                return;
            PressAgain(s);
            if (m_failed)
                return;
            Paint(s);
            Node child{s, node.fingers};
            CheckPainted(node, child);
            if (IsMoveScreen(child.state))
                child.fingers = WalkEnds(node.fingers, PresentMask(s), s.m_nSteps);
            if (PhaseOf(child.state) != Phase::GameOver &&
                m_visited.insert(KeyOf(child.state, child.fingers)).second)
                Visit(child);
        }
    }

    void CheckPress(const Node& node, const TrickState& s) {
        const TrickState& before = node.state;
        Check(!m_draws.diverged(), "a replay of the same draws went another way", s, node.fingers);
        const bool newCount = IsMoveScreen(before) && before.m_nCarsLeft >= 2;
        Check(newCount || m_draws.drawn() == 0, "a press without a new count drew", s,
              node.fingers);
        if (!newCount)
            return;
        Check(s.m_nSteps >= 1 && s.m_nSteps <= 9, "count out of range", s, node.fingers);
        Check(s.m_nSteps == m_draws.count() || s.m_nSteps == m_draws.count() + 1,
              "count is neither the drawn one nor one more", s, node.fingers);
        if (s.m_nSteps != m_draws.count())
            m_sawRetry = true;
    }

    void CheckPainted(const Node& node, const Node& child) {
        const TrickState& before = node.state;
        const TrickState& s = child.state;
        const unsigned board = PresentMask(s);
        const unsigned fingers = node.fingers;
        CheckBoard(s, fingers);
        if (PhaseOf(s) == Phase::GameOver) {
            Check(fingers == CellBit(s.m_nDiningCell), "game over with the finger elsewhere", s,
                  fingers);
            return;
        }
        if (IsMoveScreen(before)) {
            const int taken = before.m_nNextRemoval;
            Check(taken >= 0 && taken < kCellCount && (PresentMask(before) & CellBit(taken)),
                  "taken off a carriage that was not there", s, fingers);
            Check((fingers & CellBit(taken)) == 0, "the finger can be on the carriage taken off", s,
                  fingers);
            Check(board == (PresentMask(before) & ~CellBit(taken)),
                  "the board lost other than the chosen carriage", s, fingers);
        }
        if (IsMoveScreen(s))
            for (int c = 0; c < kCellCount; ++c)
                if (fingers & CellBit(c))
                    Check(WalkEnds(CellBit(c), board, s.m_nSteps) != 0,
                          "the finger cannot make the announced walk", s, fingers);
        if (PhaseOf(s) == Phase::Arrival)
            Check(fingers == CellBit(s.m_nDiningCell),
                  "arrival with the finger possibly off the dining car", s, fingers);
    }

    // What every painted screen before the end must show, whatever presses led to it.
    void CheckBoard(const TrickState& s, unsigned fingers) {
        const unsigned board = PresentMask(s);
        if (PhaseOf(s) == Phase::GameOver) {
            Check(board == CellBit(s.m_nDiningCell), "game over with more than the dining car", s,
                  fingers);
            return;
        }
        Check(MaskIsConnected(board), "board split", s, fingers);
        Check((board & CellBit(s.m_nDiningCell)) != 0, "dining car taken off", s, fingers);
        if (IsMoveScreen(s)) {
            Check(std::popcount(board) == s.m_nCarsLeft + 1, "wrong number of carriages", s,
                  fingers);
            Check((board & CellBit(s.m_nNextRemoval)) != 0 && s.m_nNextRemoval != s.m_nDiningCell &&
                      s.m_nNextRemoval % 2 == s.m_nTotalSteps % 2,
                  "next choice is not a carriage that may go", s, fingers);
        }
        if (PhaseOf(s) == Phase::Arrival)
            Check(board == CellBit(s.m_nDiningCell), "arrival with more than the dining car", s,
                  fingers);
    }

    // A second press before the paint of the first, in every way its draws allow; the screen of
    // the first is never seen, so only the board that the next paint leaves is checked.
    // The finger plays no part here, so each state is pressed again once, whichever fingers
    // reached it.
    void PressAgain(const TrickState& once) {
        if (PhaseOf(once) == Phase::GameOver || !m_pressedAgain.insert(KeyOf(once, 0)).second)
            return;
        std::vector<TrickState> twice;
        std::unordered_set<std::uint64_t> seen;
        m_draws.Reset();
        do {
            TrickState s = once;
            m_draws.Begin(SearchDraws::Phase::Step, &s);
            try {
                Check(s.PressKey(kSpace), "a second press was refused", s, 0);
            } catch (const RunawayDraws&) {
                Check(false, "a second press drew without end", s, 0);
                return;
            }
            Check(!m_draws.diverged(), "a replay of the same draws went another way", s, 0);
            if (seen.insert(KeyOf(s, 0)).second)
                twice.push_back(s);
        } while (!m_failed && m_draws.NextRun());
        for (TrickState& s : twice) {
            Paint(s);
            CheckBoard(s, 0);
        }
    }

    // Painting the screen as the painter does, through the trick's FinishScreen, with the
    // dissolve's draws.
    void Paint(TrickState& s) {
        s.FinishScreen([this](int) {
            m_draws.Begin(SearchDraws::Phase::Dissolve, nullptr);
            for (int i = 0; i < kDissolveDraws; ++i)
                TrickRand();
        });
    }

    SearchDraws m_draws;
    std::unordered_set<std::uint64_t> m_visited;
    std::unordered_set<std::uint64_t> m_pressedAgain;
    bool m_failed = false;
    bool m_sawRetry = false;
};

} // namespace

TEST(TrickProof, EveryCourseOfDrawsEndsWithTheFingerOnTheDiningCar) {
    Proof proof;
    proof.Run();
    ASSERT_FALSE(proof.failed());
    // A search that never met a retry would have missed the hardest part of the trick.
    EXPECT_TRUE(proof.sawRetry());
    RecordProperty("states", static_cast<int>(proof.states()));
    std::cout << "distinct states visited: " << proof.states() << '\n';
}
