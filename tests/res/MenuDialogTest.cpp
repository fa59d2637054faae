// Checks menu 128 and the About box template 100 entry by entry.
#include "AfxConstants.h"
#include "ResourceLookup.h"

#include <string>

namespace {

// Columns a text takes in the dialog's 9-point Song face: a Chinese character is twice as wide
// as a Latin one.
int halfWidthColumns(const std::string& utf8) {
    int columns = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        columns += length >= 3 ? 2 : 1;
        i += static_cast<std::size_t>(length);
    }
    return columns;
}

} // namespace

TEST(MainMenu, HasAGameAndAHelpMenuWithOneCommandEach) {
    const AfxMenuResource& menu = resourceById(ZenkaroResources().menus, IDR_MAINFRAME);
    const AfxMenuEntry expected[] = {
        {MF_POPUP, 0, "游戏(&G)"},
        {MF_END, 57665, "退出(&X)"},
        {MF_POPUP | MF_END, 0, "帮助(&H)"},
        {MF_END, 57664, "关于 Zenkaro(&A)..."},
    };
    ASSERT_EQ(menu.entries.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(menu.entries[i].flags, expected[i].flags) << "entry " << i;
        EXPECT_EQ(menu.entries[i].id, expected[i].id) << "entry " << i;
        EXPECT_STREQ(menu.entries[i].text, expected[i].text) << "entry " << i;
    }
}

TEST(AboutDialog, TemplateHasItsStyleFontAndSize) {
    const AfxDialogResource& dialog = resourceById(ZenkaroResources().dialogs, IDD_ABOUTBOX);
    EXPECT_EQ(dialog.style, 0x80C800C0u);
    EXPECT_EQ(dialog.exStyle, 0u);
    EXPECT_EQ(dialog.x, 0);
    EXPECT_EQ(dialog.y, 0);
    EXPECT_EQ(dialog.cx, 235);
    EXPECT_EQ(dialog.cy, 55);
    EXPECT_STREQ(dialog.caption, "关于 Zenkaro");
    EXPECT_EQ(dialog.pointSize, 9);
    EXPECT_STREQ(dialog.faceName, "宋体");
}

TEST(AboutDialog, ControlsComeInTemplateOrder) {
    const AfxDialogResource& dialog = resourceById(ZenkaroResources().dialogs, IDD_ABOUTBOX);
    struct Control {
        AfxControlClass controlClass;
        WORD id;
        DWORD style;
        short x, y, cx, cy;
        UINT iconId;
    };
    const Control expected[] = {
        {AfxControlClass::Static, 0xFFFF, 0x50000003, 11, 17, 20, 20, 128},
        {AfxControlClass::Static, 0xFFFF, 0x50020080, 40, 10, 119, 8, 0},
        {AfxControlClass::Static, 0xFFFF, 0x50020000, 40, 22, 119, 8, 0},
        {AfxControlClass::Button, 1, 0x50030001, 178, 7, 50, 14, 0},
        {AfxControlClass::Static, 0xFFFF, 0x50020000, 75, 33, 61, 8, 0},
    };
    ASSERT_EQ(dialog.items.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const AfxDialogItem& item = dialog.items[i];
        SCOPED_TRACE("control " + std::to_string(i + 1));
        EXPECT_EQ(item.controlClass, expected[i].controlClass);
        EXPECT_EQ(item.id, expected[i].id);
        EXPECT_EQ(item.style, expected[i].style);
        EXPECT_EQ(item.x, expected[i].x);
        EXPECT_EQ(item.y, expected[i].y);
        EXPECT_EQ(item.cx, expected[i].cx);
        EXPECT_EQ(item.cy, expected[i].cy);
        EXPECT_EQ(item.iconId, expected[i].iconId);
    }
    EXPECT_STREQ(dialog.items[0].text, "");
    EXPECT_STREQ(dialog.items[1].text, "Vandrel - Zenkaro");
    EXPECT_STREQ(dialog.items[3].text, "确定");
}

// A dialog unit across is a quarter of the font's average character width, which for this
// face is one Latin column: a text fits when it takes at most a quarter of its box's width.
TEST(AboutDialog, TextsFitTheirBoxes) {
    const AfxDialogResource& dialog = resourceById(ZenkaroResources().dialogs, IDD_ABOUTBOX);
    for (const AfxDialogItem& item : dialog.items) {
        EXPECT_LE(halfWidthColumns(item.text), item.cx / 4) << item.text;
    }
}
