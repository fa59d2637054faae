// The four card positions, reached from the first by moving it across, back and down, across.
#include "ChoicePositions.h"

std::array<RECT, kChoiceCount> ChoicePositions() {
    std::array<RECT, kChoiceCount> positions{};
    RECT rect = kFirstChoiceRect;
    positions[0] = rect;
    OffsetRect(&rect, kCellSize, 0);
    positions[1] = rect;
    OffsetRect(&rect, -kCellSize, kCellSize);
    positions[2] = rect;
    OffsetRect(&rect, kCellSize, 0);
    positions[3] = rect;
    return positions;
}
