// Where everything stands in the view: the layout area, the text bands, the board and its cells.
#pragma once

#include "Framework.h"

// Every screen is drawn for this area from the top-left corner of the view; the main window is
// sized around it.
inline constexpr int kLayoutWidth = 320;
inline constexpr int kLayoutHeight = 420;

// The title picture covers the whole layout area.
inline constexpr RECT kTitleRect{0, 0, kLayoutWidth, kLayoutHeight};

// Five full-width rows of text above the board.
inline constexpr int kBandCount = 5;
inline constexpr int kBandTop = 10;
inline constexpr int kBandHeight = 20;

constexpr RECT BandRect(int band) {
    return RECT{0, kBandTop + kBandHeight * band, kLayoutWidth,
                kBandTop + kBandHeight * (band + 1)};
}

// The 3 x 3 board leaves ten pixels free at the left, the right and the bottom of the layout area.
inline constexpr int kBoardLeft = 10;
inline constexpr int kBoardTop = 110;
inline constexpr int kCellSize = 100;
inline constexpr int kBoardColumns = 3;
inline constexpr RECT kBoardRect{kBoardLeft, kBoardTop, kBoardLeft + kBoardColumns* kCellSize,
                                 kBoardTop + kBoardColumns* kCellSize};

// The four cards of the move-rules and choice screens stand as a 2 x 2 block centred across the
// layout area; the first position is the top-left one.
inline constexpr RECT kFirstChoiceRect{60, 160, 160, 260};
inline constexpr int kChoiceCount = 4;

// The game-over text is centred in the two lowest text bands.
inline constexpr RECT kGameOverRect{0, 70, kLayoutWidth, 110};

// The move-rules screen's three lines start on card 1 and end on cards 2, 3 and 4.
inline constexpr POINT kRuleLineStart{120, 220};
inline constexpr POINT kAllowedAcrossEnd{200, 220};
inline constexpr POINT kAllowedDownEnd{120, 300};
inline constexpr POINT kForbiddenDiagonalEnd{200, 300};
inline constexpr int kRuleLineWidth = 3;
