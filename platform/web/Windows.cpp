// Making the windows in the page: frames with their menu bar, child canvases, and modal dialogs
// laid out from their templates; the menu bar's height, and the test hook of modal loops.
#include "AfxConstants.h"
#include "web/Input.h"
#include "web/PageCalls.h"
#include "web/WebWindow.h"

#include <string>

namespace {

// The menu bar is one line of the page's 12-pixel menu font with its padding.
constexpr int kMenuBarHeight = 20;
// The dialog's icons are shown at the system's large-icon size.
constexpr int kIconSize = 32;
constexpr DWORD kStaticKindMask = 0x000F;
constexpr DWORD kStaticCenter = 0x0001;
constexpr DWORD kStaticRight = 0x0002;

// Without SS_NOPREFIX a single '&' only marks a mnemonic and "&&" stands for '&'.
std::string staticText(const AfxDialogItem& item) {
    const std::string text = item.text;
    if (item.style & SS_NOPREFIX) {
        return text;
    }
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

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

} // namespace

std::shared_ptr<AfxPlatformWindow> AfxCreateChildWindow(AfxPlatformWindow& parent,
                                                        const AfxChildWindowParams& params) {
    auto& parentWindow = static_cast<AfxWebWindow&>(parent);
    auto window = std::make_shared<AfxWebWindow>(AfxWebWindowKind::Child, &parentWindow,
                                                 params.style, params.exStyle);
    const int edge =
        ((params.exStyle & WS_EX_CLIENTEDGE) ? 2 : 0) + ((params.style & WS_BORDER) ? 1 : 0);
    const RECT& r = params.rect;
    zk_make_child(window->id(), parentWindow.id(), r.left, r.top, r.right - r.left,
                  r.bottom - r.top, edge);
    window->place(params.rect);
    AfxListenToChild(*window);
    if (params.style & WS_VISIBLE) {
        window->show();
    }
    return window;
}

std::shared_ptr<AfxPlatformWindow> AfxCreateFrameWindow(const AfxFrameWindowParams& params) {
    auto window = std::make_shared<AfxWebWindow>(AfxWebWindowKind::Frame, nullptr, params.style, 0);
    const int menuHeight = params.menu ? kMenuBarHeight : 0;
    window->setClientSize(params.cx, params.cy - menuHeight);
    zk_make_frame(window->id(), params.title, params.cx, params.cy - menuHeight, menuHeight);
    AfxListenToFrame(*window);
    if (params.menu) {
        // The bar's popups, each with its items; the page's menus are one level deep.
        for (const AfxMenuEntry& entry : params.menu->entries) {
            if (entry.flags & MF_POPUP) {
                zk_add_menu(window->id(), entry.text);
            } else if (entry.id != 0) {
                zk_add_menu_item(window->id(), entry.text, entry.id);
            }
        }
    }
    return window;
}

std::shared_ptr<AfxPlatformWindow> AfxCreateDialogWindow(const AfxDialogWindowParams& params) {
    const AfxDialogResource& t = *params.dialogTemplate;
    auto window =
        std::make_shared<AfxWebWindow>(AfxWebWindowKind::Dialog, nullptr, t.style, t.exStyle);
    // Points at the logical 96 dots per inch.
    const int pixelSize = (t.style & DS_SETFONT) ? (t.pointSize * 96 + 36) / 72 : 12;
    const DialogUnits units(pixelSize);
    window->setClientSize(units.x(t.cx), units.y(t.cy));
    const auto* owner = static_cast<const AfxWebWindow*>(params.owner);
    zk_make_dialog(window->id(), owner ? owner->id() : 0, t.caption, units.x(t.cx), units.y(t.cy));
    for (const AfxDialogItem& item : t.items) {
        if (!(item.style & WS_VISIBLE)) {
            continue;
        }
        const int x = units.x(item.x), y = units.y(item.y);
        const int cx = units.x(item.cx), cy = units.y(item.cy);
        if (item.controlClass == AfxControlClass::Button) {
            zk_add_dialog_button(window->id(), item.text, x, y, cx, cy, item.id,
                                 (item.style & BS_DEFPUSHBUTTON) ? 1 : 0);
        } else if ((item.style & kStaticKindMask) == SS_ICON) {
            zk_add_dialog_icon(window->id(), x, y, kIconSize);
        } else {
            const DWORD kind = item.style & kStaticKindMask;
            const int align = kind == kStaticCenter ? 1 : kind == kStaticRight ? 2 : 0;
            zk_add_dialog_text(window->id(), staticText(item).c_str(), x, y, cx, cy, align);
        }
    }
    return window;
}

int AfxMenuBarHeight() {
    return kMenuBarHeight;
}

std::function<void()>& AfxModalHook() {
    static std::function<void()> hook;
    return hook;
}

void AfxArmModalHook() {
    // The page's program has no tests inside it; a hook set by one is run at once.
    if (std::function<void()> hook = std::exchange(AfxModalHook(), nullptr)) {
        hook();
    }
}
