// Making the windows on Windows: frames with the system's caption and menu bar, children with the
// system's edges, and dialogs laid out from their controls in dialog units of their font, set at
// the device's size; the menu bar's height.
#include "room/DialogUnits.h"
#include "win32/GdiImpl.h"
#include "win32/Win32Window.h"

namespace {

// The face a dialog is set in when its template names none.
constexpr const char* kDefaultDialogFace = "MS Shell Dlg";
constexpr int kDefaultDialogPixels = 12;

std::span<const unsigned char> bytesOf(const AfxBinaryResource* resource) {
    return resource ? resource->bytes : std::span<const unsigned char>();
}

AfxNativeMenu popupOf(const AfxMenuNode& popup) {
    AfxNativeMenu native{popup.text, {}};
    // The bar's popups hold items, one level deep.
    for (const AfxMenuNode& item : popup.items) {
        if (item.separator) {
            native.items.emplace_back(std::string(), 0u);
        } else if (!item.popup) {
            native.items.emplace_back(item.text, item.id);
        }
    }
    return native;
}

int alignOf(AfxDialogControl::Align align) {
    return align == AfxDialogControl::Align::Centre  ? 1
           : align == AfxDialogControl::Align::Right ? 2
                                                     : 0;
}

AfxNativeControl::Kind kindOf(AfxDialogControl::Kind kind) {
    switch (kind) {
    case AfxDialogControl::Kind::Button:
        return AfxNativeControl::Kind::Button;
    case AfxDialogControl::Kind::Icon:
        return AfxNativeControl::Kind::Icon;
    case AfxDialogControl::Kind::Label:
        break;
    }
    return AfxNativeControl::Kind::Label;
}

// The grid of the screens when no window says otherwise.
AfxDeviceGrid systemGrid() {
    return AfxWin32Window::gridAt(AfxNativeWindow::systemDpi());
}

// A dialog's window, which keeps the font its controls are set in.
class AfxWin32Dialog : public AfxWin32Window {
public:
    AfxWin32Dialog(const char* face, int pixelSize)
        : AfxWin32Window(AfxWindowKind::Dialog, nullptr), m_font(face, pixelSize) {}
    ~AfxWin32Dialog() override { attach(nullptr); }
    const AfxNativeFont& font() const { return m_font; }

private:
    AfxNativeFont m_font;
};

} // namespace

std::shared_ptr<AfxPlatformWindow> AfxCreateChildWindow(AfxPlatformWindow& parent,
                                                        const AfxChildWindowParams& params) {
    auto& parentWindow = static_cast<AfxWin32Window&>(parent);
    auto window = std::make_shared<AfxWin32Window>(
        AfxWindowKind::Child, &parentWindow, AfxChildEdgeWidth(params.border, params.sunkenEdge));
    const RECT& r = params.rect;
    if (!window->attach(AfxNativeWindow::makeChild(
            parentWindow.native(), AfxDibBox{r.left, r.top, r.right, r.bottom}, params.border,
            params.sunkenEdge, window->listener()))) {
        return nullptr;
    }
    window->place(params.rect);
    if (params.visible) {
        window->show();
    }
    return window;
}

std::shared_ptr<AfxPlatformWindow> AfxCreateFrameWindow(const AfxFrameWindowParams& params) {
    auto window = std::make_shared<AfxWin32Window>(AfxWindowKind::Frame, nullptr);
    AfxNativeFrameParams nativeParams;
    nativeParams.title = params.title ? params.title : "";
    // The size at the system's dpi is only a first guess: the frame is fitted to the screen it
    // opens on once it exists.
    const int clientWidth = params.cx;
    const int clientHeight = params.cy - (params.menuBar.empty() ? 0 : AfxMenuBarHeight());
    const AfxDeviceGrid guess = systemGrid();
    nativeParams.clientWidth = guess.edge(clientWidth);
    nativeParams.clientHeight = guess.edge(clientHeight);
    nativeParams.dpi = AfxNativeWindow::systemDpi();
    nativeParams.placed = params.placed;
    nativeParams.x = params.x;
    nativeParams.y = params.y;
    nativeParams.closeBox = params.closeBox;
    nativeParams.minimiseBox = params.minimiseBox;
    nativeParams.maximiseBox = params.maximiseBox;
    nativeParams.resizable = params.resizable;
    nativeParams.icon = bytesOf(params.icon);
    for (const AfxMenuNode& popup : params.menuBar) {
        nativeParams.menuBar.push_back(popupOf(popup));
    }
    if (!window->attach(AfxNativeWindow::makeFrame(nativeParams, window->listener()))) {
        return nullptr;
    }
    window->fitClient(clientWidth, clientHeight);
    return window;
}

std::shared_ptr<AfxPlatformWindow> AfxCreateDialogWindow(const AfxDialogWindowParams& params) {
    const char* face = params.fontFace ? params.fontFace : kDefaultDialogFace;
    const int pixels = params.fontFace ? params.fontPixelSize : kDefaultDialogPixels;
    // The system scales no window of a program that says it scales its own: the dialog's font is
    // set at the device's size on the owner's screen, and its dialog units, and so every box in
    // it, follow the font.
    const auto* owner = static_cast<const AfxWin32Window*>(params.owner);
    const int dpi = owner ? owner->dpi() : AfxNativeWindow::systemDpi();
    const AfxDeviceGrid onGrid = AfxWin32Window::gridAt(dpi);
    auto window = std::make_shared<AfxWin32Dialog>(face, onGrid.length(pixels));
    const AfxNativeFont& font = window->font();
    const AfxDialogUnits units(font.textWidth(kAfxDialogUnitLetters), font.lineHeight());
    AfxNativeDialogParams nativeParams;
    nativeParams.caption = params.caption ? params.caption : "";
    nativeParams.clientWidth = units.across(params.cx);
    nativeParams.clientHeight = units.down(params.cy);
    nativeParams.dpi = dpi;
    nativeParams.centred = params.centred;
    nativeParams.x = units.across(params.x);
    nativeParams.y = units.down(params.y);
    nativeParams.font = &font;
    nativeParams.enterCommand = params.enterCommand;
    nativeParams.cancelCommand = params.cancelCommand;
    for (const AfxDialogControl& control : params.controls) {
        if (!control.visible) {
            continue;
        }
        const int x = units.across(control.x), y = units.down(control.y);
        nativeParams.controls.push_back(AfxNativeControl{
            kindOf(control.kind),
            AfxDibBox{x, y, x + units.across(control.cx), y + units.down(control.cy)}, control.text,
            control.id, alignOf(control.align), control.defaultButton, bytesOf(control.icon)});
    }
    if (!window->attach(AfxNativeWindow::makeDialog(
            nativeParams, owner ? &owner->native() : nullptr, window->listener()))) {
        return nullptr;
    }
    return window;
}

AfxPlatformWindow* AfxFocusedWindow() {
    return AfxWin32Window::ofHandle(AfxNativeWindow::focusedHandle());
}

int AfxMenuBarHeight() {
    // In view pixels, as the layout is: the system's height at its dpi, mapped back.
    return systemGrid().viewEdge(AfxNativeWindow::menuBarHeight(AfxNativeWindow::systemDpi()));
}

int AfxCaptionHeight() {
    // The system draws each top-level window's caption outside the size the window is made with.
    return 0;
}
