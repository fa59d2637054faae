// The connectivity test behind every removal choice.
#include "TrickState.h"

namespace {
constexpr std::int32_t kNoCarriage = 3;
constexpr std::int32_t kUnreached = 0;
constexpr std::int32_t kReached = 1;
} // namespace

bool TrickState::IsBoardConnected() const {
    std::array<std::int32_t, kCellCount> marks{};
    for (int i = 0; i < kCellCount; ++i)
        marks[i] = m_bPresent[i] == 1 ? kUnreached : kNoCarriage;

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

void TrickState::FloodMark(int cell, std::array<std::int32_t, kCellCount>& marks) {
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
