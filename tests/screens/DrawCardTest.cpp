// The carriage card: exactly its rectangle, a thin black outline with rounded corners, a white
// face and a black name centred on it, whatever the caller has selected into its context.
#include "ClientPicture.h"
#include "Colours.h"
#include "RunningTrick.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
constexpr COLORREF kSentinel = RGB(200, 0, 200);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kCell = 4;

struct CardCase {
    const char* name;
    bool callerSelectsOwn; // white text, a large font, a wide red pen and a blue brush
};

void PrintTo(const CardCase& c, std::ostream* os) {
    *os << '"' << c.name << '"' << (c.callerSelectsOwn ? " over the caller's own selections" : "");
}

class DrawCardTest : public ::testing::TestWithParam<CardCase> {};

bool Neutral(COLORREF c) {
    return GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c);
}
} // namespace

TEST_P(DrawCardTest, CoversItsRectangleInItsOwnLook) {
    RunningTrick run;
    CTrickView& view = run.View();
    RECT rect = CTrickView::CellRect(kCell);
    {
        CBrush sentinel(kSentinel);
        CPen widePen(PS_SOLID, 9, RGB(255, 0, 0));
        CBrush blue(RGB(0, 0, 255));
        CFont bigFont;
        bigFont.CreatePointFont(360, "宋体");
        CClientDC caller(&view);
        CRect client;
        view.GetClientRect(&client);
        caller.FillRect(&client, &sentinel);
        CPen* pOldPen = nullptr;
        CBrush* pOldBrush = nullptr;
        CFont* pOldFont = nullptr;
        if (GetParam().callerSelectsOwn) {
            caller.SetTextColor(kWhite);
            caller.SetBkMode(OPAQUE);
            pOldPen = caller.SelectObject(&widePen);
            pOldBrush = caller.SelectObject(&blue);
            pOldFont = caller.SelectObject(&bigFont);
        }
        view.DrawCard(&caller, &rect, GetParam().name);
        if (GetParam().callerSelectsOwn) {
            caller.SelectObject(pOldPen);
            caller.SelectObject(pOldBrush);
            caller.SelectObject(pOldFont);
        }
    }
    const ClientPicture picture = GrabClient(&view);
    const RECT client{0, 0, picture.width, picture.height};

    EXPECT_EQ(picture.Count(client, kSentinel) - picture.Count(rect, kSentinel),
              Area(client) - Area(rect))
        << "the card reaches beyond its rectangle";

    // The straight parts of the outline lie on the rectangle's first and last rows and columns.
    for (int i = 3; i < 97; ++i) {
        EXPECT_EQ(picture.At(rect.left + i, rect.top), kBlack) << i;
        EXPECT_EQ(picture.At(rect.left + i, rect.bottom - 1), kBlack) << i;
        EXPECT_EQ(picture.At(rect.left, rect.top + i), kBlack) << i;
        EXPECT_EQ(picture.At(rect.right - 1, rect.top + i), kBlack) << i;
    }
    // The outline is one pixel wide.
    EXPECT_EQ(picture.At(rect.left + 1, rect.top + 20), kWhite);
    EXPECT_EQ(picture.At(rect.left + 50, rect.top + 1), kWhite);
    // The rounding leaves each outermost corner pixel uncovered.
    EXPECT_EQ(picture.At(rect.left, rect.top), kSentinel);
    EXPECT_EQ(picture.At(rect.right - 1, rect.top), kSentinel);
    EXPECT_EQ(picture.At(rect.left, rect.bottom - 1), kSentinel);
    EXPECT_EQ(picture.At(rect.right - 1, rect.bottom - 1), kSentinel);

    // Inside, away from the rounded corners, there is only the white face and the black name.
    int coloured = 0;
    for (int y = rect.top + 1; y < rect.bottom - 1; ++y)
        for (int x = rect.left + 1; x < rect.right - 1; ++x) {
            const bool nearCorner = (x < rect.left + 3 || x >= rect.right - 3) &&
                                    (y < rect.top + 3 || y >= rect.bottom - 3);
            if (!nearCorner)
                coloured += !Neutral(picture.At(x, y));
        }
    EXPECT_EQ(coloured, 0);

    const RECT inner{rect.left + 3, rect.top + 3, rect.right - 3, rect.bottom - 3};
    const RECT ink = picture.InkBounds(inner, kWhite);
    ASSERT_LT(ink.left, ink.right) << "no name on the card";
    int darkest = 255;
    for (const COLORREF pixel : picture.Block(ink))
        darkest = std::min(darkest, GetRValue(pixel));
    EXPECT_LT(darkest, 64) << "the name is not black";
    EXPECT_LE(ink.bottom - ink.top, 16) << "the name is not in the 12-point body font";
    const int centreX2 = rect.left + rect.right;
    const int centreY2 = rect.top + rect.bottom;
    EXPECT_LE(std::abs(ink.left + ink.right - centreX2), 4) << "not centred across";
    EXPECT_LE(std::abs(ink.top + ink.bottom - centreY2), 8) << "not centred up and down";
}

INSTANTIATE_TEST_SUITE_P(NamesAndCallers, DrawCardTest,
                         ::testing::Values(CardCase{"1", false}, CardCase{"1", true},
                                           CardCase{"餐车", false}, CardCase{"餐车", true},
                                           CardCase{"硬座车A", false}, CardCase{"硬座车A", true}));
