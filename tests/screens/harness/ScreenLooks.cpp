// Checking cards by cell and texts by band against the look the screens should have.
#include "ScreenLooks.h"

#include "Colours.h"
#include "ZenkaroResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {
// A card drawn where the reference is taken; any cell serves, since a card looks the same
// wherever it stands.
constexpr int kReferenceCell = 4;
} // namespace

CardImage DrawReferenceCard(CTrickView& view, const CString& name) {
    RECT rect = CTrickView::CellRect(kReferenceCell);
    {
        CClientDC dc(&view);
        CBrush background(kBackground);
        dc.FillRect(&rect, &background);
        view.DrawCard(&dc, &rect, name);
    }
    return GrabClient(&view).Block(rect);
}

CardImages DrawReferenceCards(CTrickView& view) {
    CardImages cards;
    for (int cell = 0; cell < kCellCount; ++cell)
        cards[cell] = DrawReferenceCard(view, view.GetTrick().m_strCarNames[cell]);
    return cards;
}

void ExpectBoard(const ClientPicture& picture, const CardImages& cards,
                 const std::array<bool, kCellCount>& shown) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const RECT rect = CTrickView::CellRect(cell);
        if (shown[cell])
            EXPECT_TRUE(picture.Block(rect) == cards[cell])
                << "the card of cell " << cell << " is not shown as it should be";
        else
            EXPECT_TRUE(picture.AllOf(rect, kBackground)) << "cell " << cell << " is not empty";
    }
}

std::array<bool, kCellCount> PresentCells(const TrickState& trick) {
    std::array<bool, kCellCount> shown{};
    for (int cell = 0; cell < kCellCount; ++cell)
        shown[cell] = trick.m_bPresent[cell] != 0;
    return shown;
}

bool BandHasText(const ClientPicture& picture, int band) {
    return !picture.AllOf(BandRect(band), kBackground);
}

// A band's line starts at the band's top rather than being centred in it.
void ExpectBandsWithText(const ClientPicture& picture, std::initializer_list<int> bands) {
    for (int band = 0; band < kBandCount; ++band) {
        const bool wanted = std::find(bands.begin(), bands.end(), band) != bands.end();
        EXPECT_EQ(BandHasText(picture, band), wanted) << "band " << band;
        if (wanted && BandHasText(picture, band)) {
            EXPECT_LE(picture.InkBounds(BandRect(band), kBackground).top - BandRect(band).top, 1)
                << "the text of band " << band << " does not start at its top";
        }
    }
}

// The picture is a 4-bit bitmap file stored bottom-up with a colour table of 16 entries.
COLORREF TitlePicturePixel(int x, int y) {
    constexpr UINT kTitlePictureId = 130;
    constexpr std::size_t kFileHeaderSize = 14;
    constexpr std::size_t kInfoHeaderSize = 40;
    std::span<const unsigned char> bytes;
    for (const AfxBinaryResource& bitmap : ZenkaroResources().bitmaps)
        if (bitmap.id == kTitlePictureId)
            bytes = bitmap.bytes;
    std::uint32_t pixelsAt = 0;
    std::memcpy(&pixelsAt, bytes.data() + 10, sizeof pixelsAt);
    const std::size_t rowBytes = (kLayoutWidth * 4 + 31) / 32 * 4;
    const unsigned char pair = bytes[pixelsAt + (kLayoutHeight - 1 - y) * rowBytes + x / 2];
    const int index = x % 2 == 0 ? pair >> 4 : pair & 0x0F;
    const unsigned char* entry = bytes.data() + kFileHeaderSize + kInfoHeaderSize + 4 * index;
    return RGB(entry[2], entry[1], entry[0]);
}
