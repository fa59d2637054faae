// The layer's TRUE, FALSE, RGB, TRANSPARENT and OPAQUE beside headers that define them as macros
// and come first: glib's defines TRUE and FALSE this way, the others are defined as GDI's headers
// define them. This file compiling is most of the test.
#define FALSE (0)
#define TRUE (!FALSE)
#define RGB(r, g, b)                                                                               \
    ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define TRANSPARENT 1
#define OPAQUE 2

#include "Framework.h"

#include <gtest/gtest.h>

namespace {

TEST(ForeignMacroTest, TheMacrosAndTheLayersNamesMeanTheSame) {
    EXPECT_EQ(TRUE, 1);
    EXPECT_EQ(FALSE, 0);
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x563412u);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
    EXPECT_EQ(dc.SetBkMode(OPAQUE), TRANSPARENT);
}

} // namespace
