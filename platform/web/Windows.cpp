// Making the windows in the page: frames with their menu bar, child canvases, and modal dialogs
// laid out from their controls; and the menu bar's height.
#include "room/DialogUnits.h"
#include "web/Input.h"
#include "web/PageCalls.h"
#include "web/WebWindow.h"

namespace {

// The menu bar is one line of the page's 12-pixel menu font with its padding.
constexpr int kMenuBarHeight = 20;
// The dialog's icons are shown at the system's large-icon size.
constexpr int kIconSize = 32;
// The page's default dialog font.
constexpr int kDefaultDialogPixels = 12;

// The dialog units of the page's font at the pixel size.
AfxDialogUnits unitsOf(int pixelSize) {
    const double letters = zk_text_width(kAfxDialogUnitLetters, pixelSize);
    return AfxDialogUnits(static_cast<int>(letters),
                          zk_font_ascent(pixelSize) + zk_font_descent(pixelSize));
}

// The CSS text-align keyword of a label's alignment.
const char* textAlignOf(AfxDialogControl::Align align) {
    switch (align) {
    case AfxDialogControl::Align::Centre:
        return "center";
    case AfxDialogControl::Align::Right:
        return "right";
    default:
        return "left";
    }
}

} // namespace

std::shared_ptr<AfxPlatformWindow> AfxCreateChildWindow(AfxPlatformWindow& parent,
                                                        const AfxChildWindowParams& params) {
    auto& parentWindow = static_cast<AfxWebWindow&>(parent);
    const int edge = AfxChildEdgeWidth(params.border, params.sunkenEdge);
    auto window = std::make_shared<AfxWebWindow>(AfxWindowKind::Child, &parentWindow, edge);
    const RECT& r = params.rect;
    zk_make_child(window->id(), parentWindow.id(), r.left, r.top, r.right - r.left,
                  r.bottom - r.top, edge);
    window->place(params.rect);
    AfxListenToChild(*window);
    if (params.visible) {
        window->show();
    }
    return window;
}

std::shared_ptr<AfxPlatformWindow> AfxCreateFrameWindow(const AfxFrameWindowParams& params) {
    auto window = std::make_shared<AfxWebWindow>(AfxWindowKind::Frame, nullptr);
    const int menuHeight = params.menuBar.empty() ? 0 : kMenuBarHeight;
    window->setClientSize(params.cx, params.cy - menuHeight);
    zk_make_frame(window->id(), params.title, params.cx, params.cy - menuHeight, menuHeight);
    // The page's menus are one level deep: the bar's popups and their items.
    for (const AfxMenuNode& popup : params.menuBar) {
        zk_add_menu(window->id(), popup.text.c_str());
        for (const AfxMenuNode& item : popup.items) {
            if (!item.separator && !item.popup) {
                zk_add_menu_item(window->id(), item.text.c_str(), item.id);
            }
        }
    }
    AfxListenToFrame(*window);
    return window;
}

std::shared_ptr<AfxPlatformWindow> AfxCreateDialogWindow(const AfxDialogWindowParams& params) {
    auto window = std::make_shared<AfxWebWindow>(AfxWindowKind::Dialog, nullptr);
    const AfxDialogUnits units =
        unitsOf(params.fontFace ? params.fontPixelSize : kDefaultDialogPixels);
    const int width = units.across(params.cx), height = units.down(params.cy);
    window->setClientSize(width, height);
    const auto* owner = static_cast<const AfxWebWindow*>(params.owner);
    zk_make_dialog(window->id(), owner ? owner->id() : 0, params.caption, width, height,
                   params.enterCommand, params.cancelCommand);
    for (const AfxDialogControl& control : params.controls) {
        if (!control.visible) {
            continue;
        }
        const int x = units.across(control.x), y = units.down(control.y);
        const int cx = units.across(control.cx), cy = units.down(control.cy);
        switch (control.kind) {
        case AfxDialogControl::Kind::Button:
            zk_add_dialog_button(window->id(), control.text.c_str(), x, y, cx, cy, control.id,
                                 control.defaultButton ? 1 : 0);
            break;
        case AfxDialogControl::Kind::Icon:
            zk_add_dialog_icon(window->id(), x, y, kIconSize);
            break;
        case AfxDialogControl::Kind::Label:
            zk_add_dialog_text(window->id(), control.text.c_str(), x, y, cx, cy,
                               textAlignOf(control.align));
            break;
        }
    }
    return window;
}

int AfxMenuBarHeight() {
    return kMenuBarHeight;
}

int AfxCaptionHeight() {
    // The page sets each window's caption above the size the window is made with, as a window
    // manager draws it outside.
    return 0;
}
