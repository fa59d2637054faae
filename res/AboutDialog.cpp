// The About box template: the icon, the program's title, the makers' notice and an OK button.
#include "ResourceIds.h"
#include "ResourceParts.h"

#include "AfxConstants.h"

namespace {

constexpr DWORD kStaticText = WS_CHILD | WS_VISIBLE | WS_GROUP;

// In template order, which is also the order of creation and of tabbing. The notice lines
// are short enough for their boxes in the dialog's 9-point font.
constexpr AfxDialogItem kAboutItems[] = {
    {AfxControlClass::Static, IDC_STATIC, WS_CHILD | WS_VISIBLE | SS_ICON, 11, 17, 20, 20, "",
     IDR_MAINFRAME},
    {AfxControlClass::Static, IDC_STATIC, kStaticText | SS_NOPREFIX, 40, 10, 119, 8,
     "Vandrel - Zenkaro", 0},
    {AfxControlClass::Static, IDC_STATIC, kStaticText, 40, 22, 119, 8, "版权所有 (C) Vandrel", 0},
    {AfxControlClass::Button, IDOK,
     WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 178, 7, 50, 14, "确定", 0},
    {AfxControlClass::Static, IDC_STATIC, kStaticText, 75, 33, 61, 8, "保留所有权利", 0},
};

// Placed at (0, 0) so that the framework centres the box over its owner.
constexpr AfxDialogResource kDialogs[] = {{
    IDD_ABOUTBOX,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    0,
    0,
    0,
    235,
    55,
    "关于 Zenkaro",
    9,
    "宋体",
    kAboutItems,
}};

} // namespace

std::span<const AfxDialogResource> dialogResources() {
    return kDialogs;
}
