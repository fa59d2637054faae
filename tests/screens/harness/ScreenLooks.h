// What the screens should look like, as the tests check them: cards by cell and texts by band.
#pragma once

#include "ClientPicture.h"
#include "Geometry.h"
#include "TrickView.h"

#include <array>
#include <vector>

using CardImage = std::vector<COLORREF>;
using CardImages = std::array<CardImage, kCellCount>;

// The look of a card with this name on the background, drawn over whatever the view shows now;
// the caller has the view repainted afterwards.
CardImage DrawReferenceCard(CTrickView& view, const CString& name);
// The looks of the nine cards of the trick, by cell.
CardImages DrawReferenceCards(CTrickView& view);

// Each cell shows its own card when shown says so, and nothing but background otherwise.
void ExpectBoard(const ClientPicture& picture, const CardImages& cards,
                 const std::array<bool, kCellCount>& shown);
// The cells whose carriages are on the board.
std::array<bool, kCellCount> PresentCells(const TrickState& trick);

// True when something is written in the band.
bool BandHasText(const ClientPicture& picture, int band);
// Exactly the bands listed have text in them.
void ExpectBandsWithText(const ClientPicture& picture, std::initializer_list<int> bands);

// The title picture's own colour at a pixel of the layout area.
COLORREF TitlePicturePixel(int x, int y);

// The whole look of each screen, as it stands once its paint is over.
void ExpectTitleScreen(const ClientPicture& picture);
// references holds the looks of the cards "1" to "4".
void ExpectMoveRulesScreen(const ClientPicture& picture,
                           const std::array<CardImage, 4>& references);
void ExpectChoiceScreen(const ClientPicture& picture, const CardImages& cards);
void ExpectRevealScreen(const ClientPicture& picture, const CardImages& cards);
// A step screen after its paint: the board by the presence flags, the texts by the case.
void ExpectStepScreen(const ClientPicture& picture, const CardImages& cards,
                      const TrickState& trick);
void ExpectGameOverScreen(const ClientPicture& picture);
