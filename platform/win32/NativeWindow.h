// A window of the Windows API: a frame with its caption and menu bar, a child that shows a DIB, or
// a dialog with its controls; and what it hears, handed to a listener.
#pragma once

#include "win32/Dib.h"
#include "win32/NativeAccessible.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class AfxNativeFont;

// What a window hears from the system, once the system has said it.
class AfxNativeListener {
public:
    virtual void typed(char32_t character, unsigned count, bool repeat) = 0;
    // A menu item, a dialog's button, or Enter and Escape in a dialog.
    virtual void commanded(unsigned id) = 0;
    // The close box, Alt+F4 or the system menu's Close on a frame.
    virtual void closeAsked() = 0;
    virtual void focusTaken() = 0;
    // A top-level window has moved to a screen of another dpi and taken the size the system
    // suggested for it there.
    virtual void dpiChanged() = 0;
    // The pixels a child shows, or nullptr while it has none.
    virtual const AfxDib* shownImage() const = 0;

protected:
    ~AfxNativeListener() = default;
};

// One popup of a menu bar: its items as text and command id, a separator where the id is 0.
struct AfxNativeMenu {
    std::string text;
    std::vector<std::pair<std::string, unsigned>> items;
};

struct AfxNativeFrameParams {
    std::string title;
    int clientWidth = 0, clientHeight = 0; // below the menu bar, in pixels at dpi
    int dpi = 96;
    bool placed = false;                   // at (x, y); otherwise where the system puts it
    int x = 0, y = 0;
    bool closeBox = false;
    bool minimiseBox = false;
    bool maximiseBox = false;
    bool resizable = false;
    std::span<const unsigned char> icon; // an .ico file, or none
    std::vector<AfxNativeMenu> menuBar;
};

// One control of a dialog, in pixels of the dialog's client area.
struct AfxNativeControl {
    enum class Kind { Label, Icon, Button };
    Kind kind = Kind::Label;
    AfxDibBox box;
    std::string text;
    unsigned id = 0;
    int align = 0; // of a label: 0 left, 1 centred, 2 right
    bool defaultButton = false;
    std::span<const unsigned char> icon; // of an icon control: an .ico file
};

struct AfxNativeDialogParams {
    std::string caption;
    int clientWidth = 0, clientHeight = 0; // in pixels at dpi, as every box of the dialog is
    int dpi = 96;
    bool centred = false; // over the owner; otherwise at (x, y) from the owner's client corner
    int x = 0, y = 0;
    const AfxNativeFont* font = nullptr; // the controls' font
    unsigned enterCommand = 0;
    unsigned cancelCommand = 0;
    std::vector<AfxNativeControl> controls;
};

class AfxNativeWindow {
public:
    static std::unique_ptr<AfxNativeWindow> makeFrame(const AfxNativeFrameParams& params,
                                                      AfxNativeListener& listener);
    // A child in the parent's client area, at box with its edges, which the system draws.
    static std::unique_ptr<AfxNativeWindow> makeChild(const AfxNativeWindow& parent, AfxDibBox box,
                                                      bool border, bool sunkenEdge,
                                                      AfxNativeListener& listener);
    // A dialog owned by a window, which it stays above; nullptr for none.
    static std::unique_ptr<AfxNativeWindow> makeDialog(const AfxNativeDialogParams& params,
                                                       const AfxNativeWindow* owner,
                                                       AfxNativeListener& listener);
    ~AfxNativeWindow();
    AfxNativeWindow(const AfxNativeWindow&) = delete;
    AfxNativeWindow& operator=(const AfxNativeWindow&) = delete;

    // Shows a top-level window in front with the keyboard; a child only becomes visible.
    void show();
    void hide();
    bool isShown() const;
    void enable(bool enabled);
    bool isEnabled() const;
    void focus();
    // Brings the top-level window that holds this one to the front with the keyboard.
    void bringForward();
    void setTitle(std::string_view text);
    // What assistive technology reads as the window's name, and as its description, which
    // it is told has changed.
    void setAccessibleName(std::string_view text);
    void describe(std::string_view text);

    AfxDibBox clientBox() const;
    // Sizes a top-level window so that its client area below the menu bar is width × height.
    void fitClient(int width, int height);
    // Moves a child so that its client area is box in its parent's client area, with the edges
    // the system draws at the dpi around it.
    void placeClient(AfxDibBox box, int dpi);
    // The dots per inch of the screen a top-level window is on, as the system last said.
    int dpi() const { return m_dpi; }
    // Puts that part of the image on the window at once.
    void showImage(const AfxDib& image, AfxDibBox area) const;

    // The window's handle (an HWND).
    void* handle() const { return m_window; }
    // The handle of the window with the keyboard focus, or nullptr.
    static void* focusedHandle();
    // The dots per inch of the screens when no window says otherwise.
    static int systemDpi();
    // The height of the system's one-line menu bar at a dpi.
    static int menuBarHeight(int dpi);

    // For the window procedure alone: the window's messages.
    std::intptr_t handleMessage(void* window, unsigned message, std::uintptr_t wParam,
                                std::intptr_t lParam);

private:
    AfxNativeWindow(AfxNativeListener& listener) : m_listener(listener) {}
    AfxNativeAccessible& accessible();

    AfxNativeListener& m_listener;
    void* m_window = nullptr;
    int m_dpi = 96;
    bool m_dialog = false;
    unsigned m_defaultButton = 0;
    unsigned m_enterCommand = 0;
    unsigned m_cancelCommand = 0;
    std::vector<void*> m_icons;   // HICONs the window shows, destroyed with it
    void* m_menu = nullptr;       // HMENU of the bar
    char16_t m_highSurrogate = 0; // the first half of a character typed in two
    // What the window tells assistive technology, once it has been given a name or description.
    std::unique_ptr<AfxNativeAccessible> m_accessible;
};

// Hands the message to the dialog manager when it is for a dialog's keyboard; true when it took
// it.
bool AfxNativeDialogMessage(void* message);
