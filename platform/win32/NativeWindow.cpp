// Frames, children and dialogs on USER32: their classes and window procedure, menus, controls,
// icons read from .ico files, a child's image shown with GDI, and the sizes the system gives
// them at each screen's dpi.
#include "win32/NativeWindow.h"

#include "win32/NativeFont.h"
#include "win32/Utf16.h"

#include <windows.h>

#include <cstring>

namespace {

// Creates the windows and turns what Windows sends them into calls on a listener. A factory method
// passes its new AfxNativeWindow to CreateWindowExW as the creation parameter; the shared window
// procedure keeps that pointer in the window's user data and hands later messages to
// handleMessage. That method records the handle in m_window, calls the listener for what concerns
// it, and leaves the rest to DefWindowProcW. The object owns its window and icons, so the listener
// has to live as long as the object does. Sizes go through a small table of per-dpi system calls
// that may be absent.
constexpr wchar_t kFrameClass[] = L"ZenkaroFrame";
constexpr wchar_t kChildClass[] = L"ZenkaroView";
constexpr wchar_t kDialogClass[] = L"ZenkaroDialog";

// WM_NCCREATE carries the last argument of CreateWindowExW, and storing it here lets the object
// hear the rest of its own creation. A message that comes earlier, or after the destructor has
// cleared the user data, finds no object and gets the system's default handling. WM_NCCREATE
// itself also goes on to handleMessage and from there to DefWindowProcW, whose nonzero answer lets
// creation continue.
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    auto* native = reinterpret_cast<AfxNativeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!native) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return native->handleMessage(window, message, wParam, lParam);
}

// The three window classes, registered on first use.
void registerClasses() {
    // The initialiser of a local static runs once, so later calls cost only a check. The classes
    // share one structure, changed between registrations, since the system keeps its own copy.
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = windowProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
        // A system colour given as a class brush must be its index plus one, so that index 0 is
        // not taken for no brush.
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1);
        windowClass.lpszClassName = kFrameClass;
        RegisterClassExW(&windowClass);
        windowClass.lpszClassName = kDialogClass;
        RegisterClassExW(&windowClass);
        // The view paints all of itself from its image, so the system erases nothing.
        windowClass.hbrBackground = nullptr;
        windowClass.lpszClassName = kChildClass;
        RegisterClassExW(&windowClass);
        return true;
    }();
    (void)registered;
}

// The system's sizes for one dpi come from Windows 10 version 1607 on. They are looked up when
// first needed, so that the program imports nothing more and still starts on older systems,
// which size everything at the system's one dpi.
template <class Call>
Call user32Call(const char* name) {
    // Taking the module's handle adds no reference to it, so there is nothing to free.
    HMODULE user = GetModuleHandleW(L"user32.dll");
    const FARPROC found = user ? GetProcAddress(user, name) : nullptr;
    // The step through a plain function pointer type keeps compilers from warning about a cast
    // between unlike signatures. A null result stays null, and callers test for it.
    return reinterpret_cast<Call>(reinterpret_cast<void (*)()>(found));
}

// Each entry is looked up on its own and is null where the system lacks it, so test the one you
// are about to call rather than the table as a whole.
struct DpiCalls {
    UINT(WINAPI* forWindow)(HWND) = user32Call<UINT(WINAPI*)(HWND)>("GetDpiForWindow");
    UINT(WINAPI* forSystem)() = user32Call<UINT(WINAPI*)()>("GetDpiForSystem");
    int(WINAPI* metric)(int, UINT) = user32Call<int(WINAPI*)(int, UINT)>("GetSystemMetricsForDpi");
    BOOL(WINAPI* adjust)(LPRECT, DWORD, BOOL, DWORD, UINT) =
        user32Call<BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
};

const DpiCalls& dpiCalls() {
    static const DpiCalls calls;
    return calls;
}

// The fallback ignores the dpi asked for and gives the metric at the system's own dpi.
int metricAt(int index, int dpi) {
    const DpiCalls& calls = dpiCalls();
    return calls.metric ? calls.metric(index, static_cast<UINT>(dpi)) : GetSystemMetrics(index);
}

// The window's rectangle around a client rectangle at a dpi.
RECT windowAround(RECT client, DWORD style, bool menu, DWORD exStyle, int dpi) {
    // The rectangle is a copy, grown outwards in place: with edges of 8 and a caption of 31, {0,
    // 0, 400, 300} becomes {-8, -31, 408, 308}, so take its width and height as differences. The
    // menu counts as one row, even where a real bar would wrap.
    const DpiCalls& calls = dpiCalls();
    if (calls.adjust) {
        calls.adjust(&client, style, menu, exStyle, static_cast<UINT>(dpi));
    } else {
        AdjustWindowRectEx(&client, style, menu, exStyle);
    }
    return client;
}

// Zero stands for a missing call or one that failed; either way the system's dpi is used.
int windowDpi(HWND window) {
    const DpiCalls& calls = dpiCalls();
    const UINT dpi = calls.forWindow ? calls.forWindow(window) : 0;
    return dpi > 0 ? static_cast<int>(dpi) : AfxNativeWindow::systemDpi();
}

// A class name too long for the buffer is cut short, and what is left is still longer than
// kDialogClass, so it cannot match by accident.
bool isDialog(HWND window) {
    wchar_t name[32] = {};
    return window && GetClassNameW(window, name, 32) && std::wcscmp(name, kDialogClass) == 0;
}

// An icon of the size made from the .ico file's image that suits it best: the smallest at least
// as large, or else the largest.
HICON iconFromFile(std::span<const unsigned char> file, int size) {
    // An .ico file starts with a 6-byte header, whose type field must be 1 for icons, followed by
    // one 16-byte entry per image.
    constexpr std::size_t kDirectory = 6, kEntry = 16;
    if (file.size() < kDirectory || file[2] != 1 || file[3] != 0) {
        return nullptr;
    }
    const std::size_t count = file[4] | (file[5] << 8);
    // An index equal to count means that nothing is chosen yet; it stays so when the file is too
    // short to hold even one entry.
    std::size_t best = count;
    int bestSide = 0;
    for (std::size_t i = 0; i < count && kDirectory + (i + 1) * kEntry <= file.size(); ++i) {
        // The width is a single byte, in which 0 stands for 256.
        const int side = file[kDirectory + i * kEntry] ? file[kDirectory + i * kEntry] : 256;
        // For size 32 and sides 16, 48, 32, 256: 16 is taken as the first, 48 replaces it for
        // being large enough, 32 replaces 48 for being closer, and 256 is passed over. With only
        // 16 and 24, the larger, 24, wins. Of equal sides the first stays.
        const bool better = best == count ||
                            (side >= size && (bestSide < size || side < bestSide)) ||
                            (side < size && bestSide < size && side > bestSide);
        if (better) {
            best = i, bestSide = side;
        }
    }
    if (best == count) {
        return nullptr;
    }
    const unsigned char* entry = file.data() + kDirectory + best * kEntry;
    DWORD length = 0, offset = 0;
    // The fields are copied out bytewise because the file's data need not be aligned for a DWORD.
    std::memcpy(&length, entry + 8, 4);
    std::memcpy(&offset, entry + 12, 4);
    // Checking the offset first keeps the subtraction from wrapping, and not adding the two avoids
    // an overflow. In a file of 1000 bytes, offset 900 with length 200 is refused, as only 100
    // bytes remain.
    if (offset > file.size() || length > file.size() - offset) {
        return nullptr;
    }
    // The system scales the image to the size asked for if it differs. The icon belongs to the
    // caller, which is why the factories put it in m_icons for the destructor.
    return CreateIconFromResourceEx(const_cast<PBYTE>(file.data() + offset), length, TRUE,
                                    0x00030000, size, size, LR_DEFAULTCOLOR);
}

// No popups gives no bar at all, and makeFrame then leaves out the menu's height. A bar given to a
// window is destroyed by the system along with it, so the destructor does not free m_menu.
HMENU menuBarOf(const std::vector<AfxNativeMenu>& popups) {
    if (popups.empty()) {
        return nullptr;
    }
    HMENU bar = CreateMenu();
    for (const AfxNativeMenu& popup : popups) {
        HMENU items = CreatePopupMenu();
        for (const auto& [text, id] : popup.items) {
            if (id == 0) {
                AppendMenuW(items, MF_SEPARATOR, 0, nullptr);
            } else {
                AppendMenuW(items, MF_STRING, id, AfxWide(text).c_str());
            }
        }
        // With MF_POPUP the id argument carries the popup's handle, and the popup is from then on
        // destroyed with the bar.
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(items), AfxWide(popup.text).c_str());
    }
    return bar;
}

// Sizes the window so that its client area is width × height, whatever its caption, edges and
// menu bar take: the system's own sizes of them decide, at whatever dpi.
void fitClientArea(HWND window, int width, int height) {
    // What lies outside the client area is measured and kept: an outer width of 416 around a
    // client width of 400, asked for 500, gives 416 + 500 - 400 = 516. The client rectangle starts
    // at 0, so its right and bottom are its size.
    RECT client{}, outer{};
    GetClientRect(window, &client);
    GetWindowRect(window, &outer);
    const int cx = outer.right - outer.left + width - client.right;
    const int cy = outer.bottom - outer.top + height - client.bottom;
    SetWindowPos(window, nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The object goes in as the creation parameter that windowProcedure picks up, so its fields must
// be ready for messages before this call: some arrive before it returns.
HWND createWindow(DWORD exStyle, const wchar_t* windowClass, const std::wstring& text, DWORD style,
                  POINT at, SIZE size, HWND parent, HMENU menu, AfxNativeWindow* native) {
    registerClasses();
    return CreateWindowExW(exStyle, windowClass, text.c_str(), style, at.x, at.y, size.cx, size.cy,
                           parent, menu, GetModuleHandleW(nullptr), native);
}

} // namespace

std::unique_ptr<AfxNativeWindow> AfxNativeWindow::makeFrame(const AfxNativeFrameParams& params,
                                                            AfxNativeListener& listener) {
    std::unique_ptr<AfxNativeWindow> native(new AfxNativeWindow(listener));
    // WS_VISIBLE is left out, so the frame stays hidden until show(). WS_CLIPCHILDREN keeps the
    // frame's background from being painted over its children.
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
    style |= (params.closeBox ? WS_SYSMENU : 0) | (params.minimiseBox ? WS_MINIMIZEBOX : 0) |
             (params.maximiseBox ? WS_MAXIMIZEBOX : 0) | (params.resizable ? WS_THICKFRAME : 0);
    // The bar is made before the size is worked out, because its presence adds to the height.
    native->m_menu = menuBarOf(params.menuBar);
    const RECT rect = windowAround(RECT{0, 0, params.clientWidth, params.clientHeight}, style,
                                   native->m_menu != nullptr, 0, params.dpi);
    const POINT at =
        params.placed ? POINT{params.x, params.y} : POINT{CW_USEDEFAULT, CW_USEDEFAULT};
    HWND window = createWindow(0, kFrameClass, AfxWide(params.title), style, at,
                               SIZE{rect.right - rect.left, rect.bottom - rect.top}, nullptr,
                               static_cast<HMENU>(native->m_menu), native.get());
    if (!window) {
        return nullptr;
    }
    // The dpi is asked of the window itself, since it may have landed on a screen whose dpi is not
    // params.dpi.
    native->m_dpi = windowDpi(window);
    for (const auto& [which, metric] :
         {std::pair{ICON_BIG, SM_CXICON}, {ICON_SMALL, SM_CXSMICON}}) {
        if (HICON icon = iconFromFile(params.icon, metricAt(metric, native->m_dpi))) {
            // WM_SETICON does not hand over ownership, so the icon is kept to be destroyed after
            // the window.
            native->m_icons.push_back(icon);
            SendMessageW(window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
        }
    }
    return native;
}

std::unique_ptr<AfxNativeWindow> AfxNativeWindow::makeChild(const AfxNativeWindow& parent,
                                                            AfxDibBox box, bool border,
                                                            bool sunkenEdge,
                                                            AfxNativeListener& listener) {
    std::unique_ptr<AfxNativeWindow> native(new AfxNativeWindow(listener));
    // The box covers the edges as well, unlike the one placeClient takes. The child starts hidden,
    // and its m_dpi keeps the initial 96, as dpi() is meant for top-level windows.
    const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (border ? WS_BORDER : 0);
    HWND window =
        createWindow(sunkenEdge ? WS_EX_CLIENTEDGE : 0, kChildClass, L"", style,
                     POINT{box.left, box.top}, SIZE{box.right - box.left, box.bottom - box.top},
                     static_cast<HWND>(parent.m_window), nullptr, native.get());
    return window ? std::move(native) : nullptr;
}

std::unique_ptr<AfxNativeWindow> AfxNativeWindow::makeDialog(const AfxNativeDialogParams& params,
                                                             const AfxNativeWindow* owner,
                                                             AfxNativeListener& listener) {
    std::unique_ptr<AfxNativeWindow> native(new AfxNativeWindow(listener));
    // These are set before the window exists because handleMessage already branches on them during
    // creation.
    native->m_dialog = true;
    native->m_enterCommand = params.enterCommand;
    native->m_cancelCommand = params.cancelCommand;
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
    const RECT rect =
        windowAround(RECT{0, 0, params.clientWidth, params.clientHeight}, style, false, exStyle,
                     params.dpi);
    const int cx = rect.right - rect.left, cy = rect.bottom - rect.top;
    // An owner that is itself a child stands for its top-level window, which is also what the
    // position is measured from.
    HWND ownerWindow = owner ? GetAncestor(static_cast<HWND>(owner->m_window), GA_ROOT) : nullptr;
    POINT at{params.x, params.y};
    if (ownerWindow && params.centred) {
        RECT ownerRect{};
        GetWindowRect(ownerWindow, &ownerRect);
        // An owner from 100 to 900 and a dialog 300 wide give (100 + 900 - 300) / 2 = 350, so both
        // have their middle at 500. Without an owner, x and y are used as screen coordinates, even
        // when centring is asked for.
        at = POINT{(ownerRect.left + ownerRect.right - cx) / 2,
                   (ownerRect.top + ownerRect.bottom - cy) / 2};
    } else if (ownerWindow) {
        ClientToScreen(ownerWindow, &at);
    }
    HWND window = createWindow(exStyle, kDialogClass, AfxWide(params.caption), style, at,
                               SIZE{cx, cy}, ownerWindow, nullptr, native.get());
    if (!window) {
        return nullptr;
    }
    native->m_dpi = params.dpi;
    // The calculated size is corrected against the real window, while its top left corner stays
    // put.
    fitClientArea(window, params.clientWidth, params.clientHeight);
    // The controls only refer to the font, so it has to outlive the dialog.
    const HFONT font = params.font ? static_cast<HFONT>(params.font->handle()) : nullptr;
    for (const AfxNativeControl& control : params.controls) {
        const AfxDibBox& b = control.box;
        DWORD controlStyle = WS_CHILD | WS_VISIBLE;
        const wchar_t* controlClass = L"STATIC";
        switch (control.kind) {
        case AfxNativeControl::Kind::Label:
            // SS_NOPREFIX shows an ampersand as it is instead of underlining the next letter.
            controlStyle |= SS_NOPREFIX | (control.align == 1   ? SS_CENTER
                                           : control.align == 2 ? SS_RIGHT
                                                                : SS_LEFT);
            break;
        case AfxNativeControl::Kind::Icon:
            controlStyle |= SS_ICON;
            break;
        case AfxNativeControl::Kind::Button:
            controlClass = L"BUTTON";
            controlStyle |= WS_TABSTOP | (control.defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
            // The first button serves until one marked as default replaces it: with ids 5, 6
            // (marked) and 7 the result is 6. The last marked one wins, and 0 means none so far.
            if (control.defaultButton || native->m_defaultButton == 0) {
                native->m_defaultButton = control.id;
            }
            break;
        }
        // For a child window the menu argument carries its id, which WM_COMMAND later brings back
        // in 16 bits and GetDlgItem searches by.
        HWND child = CreateWindowExW(0, controlClass, AfxWide(control.text).c_str(), controlStyle,
                                     b.left, b.top, b.right - b.left, b.bottom - b.top, window,
                                     reinterpret_cast<HMENU>(static_cast<UINT_PTR>(control.id)),
                                     GetModuleHandleW(nullptr), nullptr);
        if (font) {
            SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        }
        if (control.kind == AfxNativeControl::Kind::Icon) {
            if (HICON icon = iconFromFile(control.icon, metricAt(SM_CXICON, params.dpi))) {
                native->m_icons.push_back(icon);
                SendMessageW(child, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
            }
        }
    }
    return native;
}

// The icons go last, when no window shows them any more. This has to run on the thread that
// created the window, as DestroyWindow works only there.
AfxNativeWindow::~AfxNativeWindow() {
    HWND window = static_cast<HWND>(m_window);
    if (window) {
        // What the window hears while it goes is no longer the listener's.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        DestroyWindow(window);
    }
    for (void* icon : m_icons) {
        DestroyIcon(static_cast<HICON>(icon));
    }
}

void AfxNativeWindow::show() {
    HWND window = static_cast<HWND>(m_window);
    if (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) {
        // SW_SHOWNA makes the child visible without activating anything, so the focus stays where
        // it is.
        ShowWindow(window, SW_SHOWNA);
    } else {
        ShowWindow(window, SW_SHOW);
        SetForegroundWindow(window);
    }
}

void AfxNativeWindow::hide() {
    ShowWindow(static_cast<HWND>(m_window), SW_HIDE);
}

// False also while a parent is hidden, even if this window itself was shown.
bool AfxNativeWindow::isShown() const {
    return IsWindowVisible(static_cast<HWND>(m_window)) != FALSE;
}

void AfxNativeWindow::enable(bool enabled) {
    EnableWindow(static_cast<HWND>(m_window), enabled ? TRUE : FALSE);
}

// A window's own flag says nothing about a disabled parent, so the walk goes up through the
// parents. It ends at the first window that is not a child; an owner is not looked at.
bool AfxNativeWindow::isEnabled() const {
    for (HWND w = static_cast<HWND>(m_window); w; w = GetAncestor(w, GA_PARENT)) {
        if (!IsWindowEnabled(w)) {
            return false;
        }
        if (!(GetWindowLongW(w, GWL_STYLE) & WS_CHILD)) {
            break;
        }
    }
    return true;
}

void AfxNativeWindow::focus() {
    SetFocus(static_cast<HWND>(m_window));
}

void AfxNativeWindow::bringForward() {
    HWND root = GetAncestor(static_cast<HWND>(m_window), GA_ROOT);
    SetForegroundWindow(root);
    SetActiveWindow(root);
    // A window that is active already hears no activation: the focus is set on it anew, so that
    // it hands the focus on as it does when it is activated.
    if (IsWindowEnabled(root)) {
        SetFocus(root);
    }
}

void AfxNativeWindow::setTitle(std::string_view text) {
    SetWindowTextW(static_cast<HWND>(m_window), AfxWide(text).c_str());
}

// Made on first use, which needs m_window to be set already. Until then WM_GETOBJECT is left to
// the system.
AfxNativeAccessible& AfxNativeWindow::accessible() {
    if (!m_accessible) {
        m_accessible = std::make_unique<AfxNativeAccessible>(m_window);
    }
    return *m_accessible;
}

void AfxNativeWindow::setAccessibleName(std::string_view text) {
    // The window's text, which a child does not show, names it too for the system's own objects
    // and for a client that reads the text.
    SetWindowTextW(static_cast<HWND>(m_window), AfxWide(text).c_str());
    accessible().setName(text);
}

void AfxNativeWindow::describe(std::string_view text) {
    accessible().describe(text);
}

AfxDibBox AfxNativeWindow::clientBox() const {
    RECT client{};
    GetClientRect(static_cast<HWND>(m_window), &client);
    return AfxDibBox{0, 0, client.right, client.bottom};
}

void AfxNativeWindow::fitClient(int width, int height) {
    fitClientArea(static_cast<HWND>(m_window), width, height);
}

void AfxNativeWindow::placeClient(AfxDibBox box, int dpi) {
    HWND window = static_cast<HWND>(m_window);
    // The styles are read from the window, so the edges added are the ones it has. With a sunken
    // edge of 2, the box {10, 20, 110, 70} is placed at {8, 18, 112, 72}.
    const RECT outer = windowAround(RECT{box.left, box.top, box.right, box.bottom},
                                    static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), false,
                                    static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)), dpi);
    SetWindowPos(window, nullptr, outer.left, outer.top, outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Image and client area share their coordinates, so the area names the same pixels in both. This
// draws outside WM_PAINT and leaves any pending repaint pending.
void AfxNativeWindow::showImage(const AfxDib& image, AfxDibBox area) const {
    HWND window = static_cast<HWND>(m_window);
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(memory, static_cast<HBITMAP>(image.handle()));
    BitBlt(screen, area.left, area.top, area.right - area.left, area.bottom - area.top, memory,
           area.left, area.top, SRCCOPY);
    // The image's bitmap must be released from this context before it goes, because a bitmap can
    // be selected into only one context at a time.
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(window, screen);
}

// GetFocus knows only the calling thread's windows, so the focus in another program gives nullptr.
void* AfxNativeWindow::focusedHandle() {
    return GetFocus();
}

int AfxNativeWindow::systemDpi() {
    const DpiCalls& calls = dpiCalls();
    // The screen's device context answers where the call is missing or gives 0, and the standard
    // 96 is the last resort.
    if (const UINT dpi = calls.forSystem ? calls.forSystem() : 0) {
        return static_cast<int>(dpi);
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : USER_DEFAULT_SCREEN_DPI;
}

int AfxNativeWindow::menuBarHeight(int dpi) {
    return metricAt(SM_CYMENU, dpi);
}

std::intptr_t AfxNativeWindow::handleMessage(void* handle, unsigned message, std::uintptr_t wParam,
                                             std::intptr_t lParam) {
    HWND window = static_cast<HWND>(handle);
    // Set here rather than from CreateWindowExW's result, because messages handled during creation
    // already need the handle.
    m_window = window;
    switch (message) {
    case WM_CHAR: {
        const auto unit = static_cast<char16_t>(wParam);
        // A character beyond U+FFFF arrives as two WM_CHAR messages; the first half is held back
        // until the second comes.
        if (unit >= 0xD800 && unit < 0xDC00) {
            m_highSurrogate = unit;
            return 0;
        }
        char32_t character = unit;
        if (unit >= 0xDC00 && unit < 0xE000 && m_highSurrogate) {
            // For U+1F600 the halves are D83D and DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            character = 0x10000 + ((m_highSurrogate - 0xD800) << 10) + (unit - 0xDC00);
        }
        // Cleared after any other unit too, so a first half not followed by its second is dropped.
        // A second half on its own is passed on unchanged.
        m_highSurrogate = 0;
        // The low 16 bits of lParam hold the repeat count, and bit 30 is set when the key was
        // already down.
        m_listener.typed(character, static_cast<unsigned>(lParam & 0xFFFF),
                         (lParam & (1 << 30)) != 0);
        return 0;
    }
    case WM_SETFOCUS:
        if (m_dialog) {
            // A dialog does not keep the focus itself but gives it to its default button, so that
            // the keyboard works there at once.
            if (HWND button = GetDlgItem(window, static_cast<int>(m_defaultButton))) {
                SetFocus(button);
            }
        }
        if (isEnabled()) {
            m_listener.focusTaken();
        }
        return 0;
    case WM_COMMAND: {
        const unsigned id = LOWORD(wParam);
        if (!m_dialog) {
            // Menu items; a control's notification names it in lParam.
            if (lParam == 0 && HIWORD(wParam) == 0) {
                m_listener.commanded(id);
            }
        } else if (lParam == 0 || HIWORD(wParam) == BN_CLICKED) {
            // With no control behind the message, IDOK and IDCANCEL come from the dialog manager
            // for Enter and Escape and are translated to the dialog's own commands. A clicked
            // button has its handle in lParam and keeps its id, even if that equals IDOK or
            // IDCANCEL.
            m_listener.commanded(lParam == 0 && id == IDOK       ? m_enterCommand
                                 : lParam == 0 && id == IDCANCEL ? m_cancelCommand
                                                                 : id);
        }
        return 0;
    }
    // The dialog manager asks this to learn which button Enter presses. The class uses its own
    // procedure, not the system's dialog procedure, so it has to answer for itself.
    case DM_GETDEFID:
        if (m_dialog && m_defaultButton) {
            return MAKELRESULT(m_defaultButton, DC_HASDEFID);
        }
        break;
    case WM_DPICHANGED:
        // A dialog keeps the size its font and controls were made at: the suggested rectangle
        // would grow it around controls that stay as they are.
        if (!m_dialog && !(GetWindowLongW(window, GWL_STYLE) & WS_CHILD)) {
            // The rectangle the system suggests keeps the window where it was on the new screen;
            // the listener then fits what is inside to the new dpi.
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            // Stored before the resize, because SetWindowPos sends messages before it returns and
            // code reached from them may read dpi().
            m_dpi = LOWORD(wParam);
            SetWindowPos(window, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            m_listener.dpiChanged();
            return 0;
        }
        break;
    case WM_CLOSE:
        // Closing is only reported. DefWindowProcW would destroy the window, so the message is not
        // passed on.
        if (m_dialog) {
            m_listener.commanded(m_cancelCommand);
        } else {
            m_listener.closeAsked();
        }
        return 0;
    case WM_GETOBJECT:
        // Only the client area is the program's: the frame's parts are the system's.
        if (m_accessible && static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
            // The comparison above is made in 32 bits because the object id is negative and may
            // arrive with or without its sign extended. An answer of 0 leaves the request to the
            // system.
            if (const std::intptr_t answer = m_accessible->answer(wParam)) {
                return answer;
            }
        }
        break;
    case WM_ERASEBKGND:
        if (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) {
            // Nonzero says that the erasing is done, which avoids a flash of background before the
            // image is drawn.
            return 1;
        }
        break;
    case WM_PAINT:
        if (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) {
            PAINTSTRUCT paint;
            // BeginPaint also marks the area as up to date; without it the system would keep
            // sending WM_PAINT. Only the part that needs it is copied, from the same place in the
            // image.
            HDC dc = BeginPaint(window, &paint);
            const RECT& r = paint.rcPaint;
            if (const AfxDib* image = m_listener.shownImage(); image && !image->empty()) {
                HDC memory = CreateCompatibleDC(dc);
                HGDIOBJ old = SelectObject(memory, static_cast<HBITMAP>(image->handle()));
                BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, memory, r.left, r.top,
                       SRCCOPY);
                SelectObject(memory, old);
                DeleteDC(memory);
            } else {
                FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            }
            EndPaint(window, &paint);
            return 0;
        }
        break;
    default:
        break;
    }
    // Cases that break out of the switch end here, as do messages not named in it.
    return DefWindowProcW(window, message, wParam, lParam);
}

// True means the dialog manager has already translated and dispatched the message, so the caller
// must not do so again. The root is looked up because a key goes to the focused control, not to
// the dialog around it.
bool AfxNativeDialogMessage(void* message) {
    MSG* msg = static_cast<MSG*>(message);
    if (msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST) {
        return false;
    }
    HWND root = GetAncestor(msg->hwnd, GA_ROOT);
    return isDialog(root) && IsDialogMessageW(root, msg);
}
