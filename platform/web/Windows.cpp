// Making the windows in the page: frames with their menu bar, child canvases, and modal dialogs
// laid out from their controls; and the menu bar's height.
#include "web/Input.h"
#include "web/PageCalls.h"
#include "web/WebWindow.h"

namespace {

// The menu bar is one line of the page's 12-pixel menu font with its padding.
constexpr int kMenuBarHeight = 20;
// A sunken client edge is two pixels wide, a plain border one.
constexpr int kSunkenEdgeWidth = 2;
constexpr int kBorderWidth = 1;
// The dialog's icons are shown at the system's large-icon size.
constexpr int kIconSize = 32;
// The page's default dialog font.
constexpr int kDefaultDialogPixels = 12;

// Dialog units in pixels of the dialog's font: a quarter of its average Latin letter across, an
// eighth of its height down, as the dialog manager reckons them.
struct DialogUnits {
    explicit DialogUnits(int pixelSize) {
        const double alphabet =
            zk_text_width("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", pixelSize);
        charWidth = (static_cast<int>(alphabet) / 26 + 1) / 2;
        charHeight = zk_font_ascent(pixelSize) + zk_font_descent(pixelSize);
    }
    int x(int units) const { return units * charWidth / 4; }
    int y(int units) const { return units * charHeight / 8; }
    int charWidth = 0;
    int charHeight = 0;
};

int alignOf(AfxDialogControl::Align align) {
    switch (align) {
    case AfxDialogControl::Align::Centre:
        return 1;
    case AfxDialogControl::Align::Right:
        return 2;
    default:
        return 0;
    }
}

} // namespace

std::shared_ptr<AfxPlatformWindow> AfxCreateChildWindow(AfxPlatformWindow& parent,
                                                        const AfxChildWindowParams& params) {
    auto& parentWindow = static_cast<AfxWebWindow&>(parent);
    const int edge =
        (params.sunkenEdge ? kSunkenEdgeWidth : 0) + (params.border ? kBorderWidth : 0);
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
    // Points at the logical 96 dots per inch.
    const int pixelSize =
        params.fontFace ? (params.fontTenthsOfPoint * 96 + 360) / 720 : kDefaultDialogPixels;
    const DialogUnits units(pixelSize);
    window->setClientSize(units.x(params.cx), units.y(params.cy));
    const auto* owner = static_cast<const AfxWebWindow*>(params.owner);
    zk_make_dialog(window->id(), owner ? owner->id() : 0, params.caption, units.x(params.cx),
                   units.y(params.cy));
    for (const AfxDialogControl& control : params.controls) {
        if (!control.visible) {
            continue;
        }
        const int x = units.x(control.x), y = units.y(control.y);
        const int cx = units.x(control.cx), cy = units.y(control.cy);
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
                               alignOf(control.align));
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
