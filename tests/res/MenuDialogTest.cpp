// Checks menu 128 entry by entry, and what the About box template 100 must satisfy.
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

// A modal box with a caption and a system menu, in the font the template names, placed at (0, 0)
// so that the framework centres it over its owner.
TEST(AboutDialog, TemplateIsAModalBoxWithItsCaptionAndFont) {
    const AfxDialogResource& dialog = resourceById(ZenkaroResources().dialogs, IDD_ABOUTBOX);
    EXPECT_EQ(dialog.style, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
    EXPECT_EQ(dialog.exStyle, 0u);
    EXPECT_EQ(dialog.x, 0);
    EXPECT_EQ(dialog.y, 0);
    EXPECT_EQ(dialog.cx, 235);
    EXPECT_EQ(dialog.cy, 55);
    EXPECT_STREQ(dialog.caption, "关于 Zenkaro");
    EXPECT_EQ(dialog.pointSize, 9);
    EXPECT_STREQ(dialog.faceName, "宋体");
}

// Every control is a visible child inside the box, none covers another, and the only one that
// takes the focus is the default OK button. The icon shows the program's icon group and the
// title line the program's title, its text taken as it stands.
TEST(AboutDialog, ControlsAreVisibleInsideTheBoxAndOnlyOKTakesTheFocus) {
    const AfxDialogResource& dialog = resourceById(ZenkaroResources().dialogs, IDD_ABOUTBOX);
    ASSERT_EQ(dialog.items.size(), 5u);
    int focusable = 0;
    for (std::size_t i = 0; i < dialog.items.size(); ++i) {
        const AfxDialogItem& item = dialog.items[i];
        SCOPED_TRACE("control " + std::to_string(i + 1));
        EXPECT_EQ(item.style & (WS_CHILD | WS_VISIBLE), WS_CHILD | WS_VISIBLE);
        EXPECT_GE(item.x, 0);
        EXPECT_GE(item.y, 0);
        EXPECT_LE(item.x + item.cx, dialog.cx);
        EXPECT_LE(item.y + item.cy, dialog.cy);
        for (std::size_t j = 0; j < i; ++j) {
            const AfxDialogItem& other = dialog.items[j];
            const bool apart = item.x + item.cx <= other.x || other.x + other.cx <= item.x ||
                               item.y + item.cy <= other.y || other.y + other.cy <= item.y;
            EXPECT_TRUE(apart) << "overlaps control " << j + 1;
        }
        if (item.style & WS_TABSTOP) {
            ++focusable;
            EXPECT_EQ(item.controlClass, AfxControlClass::Button);
            EXPECT_EQ(item.id, IDOK);
            EXPECT_EQ(item.style & BS_DEFPUSHBUTTON, BS_DEFPUSHBUTTON);
            EXPECT_STREQ(item.text, "确定");
        } else {
            EXPECT_EQ(item.controlClass, AfxControlClass::Static);
            EXPECT_EQ(item.id, IDC_STATIC);
        }
    }
    EXPECT_EQ(focusable, 1);
    EXPECT_EQ(dialog.items[0].style & SS_ICON, SS_ICON);
    EXPECT_EQ(dialog.items[0].iconId, IDR_MAINFRAME);
    EXPECT_STREQ(dialog.items[1].text, "Vandrel - Zenkaro");
    EXPECT_EQ(dialog.items[1].style & SS_NOPREFIX, SS_NOPREFIX);
}

// A dialog unit across is a quarter of the font's average character width, which for this
// face is one Latin column: a text fits when it takes at most a quarter of its box's width.
TEST(AboutDialog, TextsFitTheirBoxes) {
    const AfxDialogResource& dialog = resourceById(ZenkaroResources().dialogs, IDD_ABOUTBOX);
    for (const AfxDialogItem& item : dialog.items) {
        EXPECT_LE(halfWidthColumns(item.text), item.cx / 4) << item.text;
    }
}
