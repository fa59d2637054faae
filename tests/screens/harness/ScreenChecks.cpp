// The whole look of each screen of the performance, checked pixel by pixel where it is fixed.
#include "ScreenLooks.h"

#include "Colours.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// The right and bottom edges of 65536 only mean "to the end of the client"; Clip cuts them to the
// real size.
constexpr RECT kClientBelowBands{0, kBandTop + kBandCount* kBandHeight, 1 << 16, 1 << 16};

// Positions run across, then down, as 100-pixel squares without gaps, so together they fill
// exactly the {60, 160, 260, 360} that the callers pass as covered.
std::array<RECT, 4> ChoiceRects() {
    return {RECT{60, 160, 160, 260}, RECT{160, 160, 260, 260}, RECT{60, 260, 160, 360},
            RECT{160, 260, 260, 360}};
}

// Pixels of the client outside the layout area and of the area below the bands that no card or
// line covers: they show nothing but background.
void ExpectBackgroundOutside(const ClientPicture& picture, const RECT& covered) {
    // Subtracting the covered part from both sides leaves only the pixels around it, which must
    // all be background. With 100000 pixels below the bands and 40000 covered, 5000 of those
    // background, the count must be 65000 - 5000 = 60000. This holds only if covered lies wholly
    // below the bands.
    const RECT below = picture.Clip(kClientBelowBands);
    EXPECT_EQ(picture.Count(below, kBackground) - picture.Count(covered, kBackground),
              Area(below) - Area(picture.Clip(covered)));
}
} // namespace

void ExpectTitleScreen(const ClientPicture& picture) {
    int wrong = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // The bitmap is read only inside the layout area, as its pixel lookup has no bounds
            // check of its own; a larger client must show background there.
            const bool inPicture = x < kLayoutWidth && y < kLayoutHeight;
            wrong += picture.At(x, y) != (inPicture ? TitlePicturePixel(x, y) : kBackground);
        }
    EXPECT_EQ(wrong, 0) << "pixels that differ from the title picture";
}

// The lines run over the cards: each card's pixels are its own or a line's.
void ExpectMoveRulesScreen(const ClientPicture& picture,
                           const std::array<CardImage, 4>& references) {
    const std::array<RECT, 4> rects = ChoiceRects();
    for (int p = 0; p < 4; ++p) {
        // Block and the reference are both row by row, so index i is the same spot in each; a
        // reference must have at least as many pixels as the block.
        const std::vector<COLORREF> block = picture.Block(rects[p]);
        int foreign = 0;
        for (std::size_t i = 0; i < block.size(); ++i)
            foreign += block[i] != references[p][i] && block[i] != kAllowedMoveLine &&
                       block[i] != kForbiddenMoveLine;
        EXPECT_EQ(foreign, 0) << "position " << p + 1;
    }
    // Probes the edge between positions 1 and 2, then the one between 1 and 3; (160, 260) is the
    // corner where all four cards meet.
    for (const int y : {219, 220, 221})
        EXPECT_EQ(picture.At(160, y), kAllowedMoveLine);
    for (const int x : {119, 120, 121})
        EXPECT_EQ(picture.At(x, 260), kAllowedMoveLine);
    EXPECT_EQ(picture.At(160, 260), kForbiddenMoveLine);
    EXPECT_NE(picture.At(160, 223), kAllowedMoveLine) << "the lines are three pixels wide";
    ExpectBandsWithText(picture, {0, 1, 2, 3, 4});
    ExpectBackgroundOutside(picture, RECT{60, 160, 260, 360});
}

void ExpectChoiceScreen(const ClientPicture& picture, const CardImages& cards) {
    const std::array<RECT, 4> rects = ChoiceRects();
    // Position 1 shows cell 1, position 2 cell 3, position 3 cell 5 and position 4 cell 7, so the
    // cards do not stand where their cells are on the board.
    const std::array<int, 4> cells = {1, 3, 5, 7};
    for (int p = 0; p < 4; ++p)
        EXPECT_TRUE(picture.Block(rects[p]) == cards[cells[p]])
            << "position " << p + 1 << " should show cell " << cells[p];
    ExpectBandsWithText(picture, {0, 1, 2, 3, 4});
    ExpectBackgroundOutside(picture, RECT{60, 160, 260, 360});
}

void ExpectRevealScreen(const ClientPicture& picture, const CardImages& cards) {
    std::array<bool, kCellCount> all{};
    all.fill(true);
    ExpectBoard(picture, cards, all);
    ExpectBandsWithText(picture, {0, 1, 2});
    ExpectBackgroundOutside(picture, kBoardRect);
}

void ExpectStepScreen(const ClientPicture& picture, const CardImages& cards,
                      const TrickState& trick) {
    ExpectBoard(picture, cards, PresentCells(trick));
    // The expected texts follow from the same state that was painted, so this proves only that
    // picture and state agree; a test that needs a certain phase must check the state itself.
    const Phase phase = PhaseOf(trick);
    if (phase == Phase::FirstStep)
        ExpectBandsWithText(picture, {2, 3});
    else if (phase == Phase::Arrival)
        ExpectBandsWithText(picture, {1});
    else
        ExpectBandsWithText(picture, {0, 1, 2, 3});
    ExpectBackgroundOutside(picture, kBoardRect);
}

// The text is yellow on the background; its smoothed edges mix the two, which never brings in blue.
void ExpectGameOverScreen(const ClientPicture& picture) {
    EXPECT_GT(picture.Count(kGameOverRect, kGameOverText), 0);
    const RECT ink = picture.InkBounds(kGameOverRect, kBackground);
    EXPECT_GE(ink.bottom - ink.top, 24) << "the text is not in the 24-point font";
    // Left plus right is twice the centre, so a difference of 4 allows 2 pixels: ink from 98 to
    // 206 in a rectangle from 0 to 300 gives 304 against 300 and just passes.
    EXPECT_LE(std::abs(ink.left + ink.right - (kGameOverRect.left + kGameOverRect.right)), 4)
        << "not centred across";
    EXPECT_LE(std::abs(ink.top + ink.bottom - (kGameOverRect.top + kGameOverRect.bottom)), 4)
        << "not centred up and down";
    int bluish = 0;
    for (const COLORREF pixel : picture.Block(kGameOverRect))
        bluish += GetBValue(pixel) != 0;
    EXPECT_EQ(bluish, 0);
    // Here the whole client is counted, bands included, so text left over in a band from an
    // earlier screen fails the check.
    const RECT client{0, 0, picture.width, picture.height};
    EXPECT_EQ(picture.Count(client, kBackground) - picture.Count(kGameOverRect, kBackground),
              Area(client) - Area(picture.Clip(kGameOverRect)));
}
