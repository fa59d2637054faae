// The two random pickers that choose the next carriage to take off, and the connectivity test
// behind every choice.
//
// Each pass of a picker makes exactly one draw, so that a performance replays from its seed; a
// value drawn again after it failed is simply tested again.
#include "RemovalChoice.h"

#include "Fault.h"
#include "Random.h"

namespace {
// The presence flags, one to a cell.
using Board = std::array<std::uint8_t, kCellCount>;

constexpr std::int32_t kNoCarriage = 3;
constexpr std::int32_t kUnreached = 0;
constexpr std::int32_t kReached = 1;

// Depth-first fill from a cell over marks: 3 no carriage, 0 not yet reached, 1 reached.
void FloodMark(int cell, std::array<std::int32_t, kCellCount>& marks) {
    if (marks[cell] != kUnreached)
        return;
    marks[cell] = kReached;
    if (cell < 6)
        FloodMark(cell + 3, marks);
    if (cell >= 3)
        FloodMark(cell - 3, marks);
    if (cell % 3 != 0)
        FloodMark(cell - 1, marks);
    if (cell % 3 != 2)
        FloodMark(cell + 1, marks);
}

// The connectivity test on the presence flags alone, so that the pickers can test their copies.
bool IsConnected(const Board& present) {
    std::array<std::int32_t, kCellCount> marks{};
    for (int i = 0; i < kCellCount; ++i)
        marks[i] = present[i] == 1 ? kUnreached : kNoCarriage;

    // The dining car is never taken off, so a start cell always exists; an empty board is
    // reported as connected rather than read past its end.
    int start = 0;
    while (start < kCellCount && marks[start] == kNoCarriage)
        ++start;
    if (start == kCellCount)
        return true;

    FloodMark(start, marks);
    for (const std::int32_t mark : marks)
        if (mark == kUnreached)
            return false;
    return true;
}

// A picker ends once it has drawn every candidate value, which a working generator does within a
// few dozen draws; this many draws without it means the generator is broken.
constexpr int kMostPickerDraws = 100000;

// Draws candidates until one qualifies or every candidate value has been drawn. A candidate is
// tried by clearing its flag on the picker's own copy of the board and testing that; a failed
// test restores the flag. The caller's board is never touched.
template <int kCandidates>
std::optional<int> PickCar(const TrickState& state, int firstCell, int skipCell) {
    Board board = state.m_bPresent;
    std::array<bool, kCandidates> tried{};
    for (int draw = 0;; ++draw) {
        if (draw == kMostPickerDraws)
            EngineFault("a picker drew without ever meeting every candidate");
        const int k = TrickRand() % kCandidates;
        const int cell = 2 * k + firstCell;
        tried[k] = true;
        if (cell != skipCell && board[cell] != 0) {
            board[cell] = 0;
            if (IsConnected(board))
                return cell;
            board[cell] = 1;
        }
        bool all = true;
        for (const bool t : tried)
            all = all && t;
        if (all)
            return std::nullopt;
    }
}
} // namespace

bool IsBoardConnected(const TrickState& state) {
    return IsConnected(state.m_bPresent);
}

std::optional<int> PickOddCar(const TrickState& state) {
    return PickCar<4>(state, 1, state.m_nDiningCell);
}

// The dining car always stands on an odd cell, so no even candidate is skipped.
std::optional<int> PickEvenCar(const TrickState& state) {
    return PickCar<5>(state, 0, kNoCell);
}
