// The window system's side of a window, as the framework's windows drive it, and how one is made.
//
// room/ is the seam between the face of the layer (the framework's classes in platform/) and a
// room, the window system's side (platform/qt/ on Qt, platform/web/ in the browser). The face
// calls down only through these headers, in plain types, having translated window styles and
// resource templates into named properties first; a room never calls the face, and hands up what
// the window system did (typed characters, commands, close requests, focus, size changes) only
// by posting it to the event queue (room/EventQueue.h, the seam's own code, shared by every
// room). A room implements:
// - here: AfxPlatformWindow for child, frame and dialog windows, their creation, the focused
//   window and the height of a menu bar; assistive technology hears a window through
//   setAccessibleName and announce. A room's window derives from AfxRoomWindow
//   (room/RoomWindow.h), which keeps what is the same in every room: the live windows, the
//   region to repaint, paints and presenting, and AfxWindowToPaint and AfxPresentAll below;
// - room/DrawingContext.h: a context on a window's surface or a bitmap with every drawing call,
//   text measuring and drawing among them;
// - room/DrawingObject.h: fonts and bitmaps as the room draws them;
// - room/EventLoop.h: letting the window system deliver, waiting for it and ending that wait,
//   pausing the thread, and running a task inside the window system's event handling;
// - room/StartUp.h: the window system's options on the command line, and its start;
// - room/Terminal.h: the terminal's encoding and the program's lines on standard error;
// - room/Trace.h: the event trace.
#pragma once

#include "AfxTypes.h"
#include "Resources.h"

#include <memory>
#include <string>
#include <vector>

class AfxPlatformWindow {
public:
    virtual ~AfxPlatformWindow() = default;

    // Shows the window (activating a top-level one) and has it and every window below it
    // repainted with erasing; hide only hides it.
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool isVisible() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual bool isEnabled() const = 0;
    virtual void setFocus() = 0;
    // Brings the top-level window that holds this one to the front with the keyboard focus.
    virtual void activate() = 0;
    // The caption of a top-level window; a child has none to show.
    virtual void setTitle(const char* text) = 0;
    virtual void setAccessibleName(const char* name) = 0;
    // Tells assistive technology that the window now shows this text.
    virtual void announce(const char* text) = 0;

    // The client area from its top-left corner, without the menu bar and the edges around it.
    virtual RECT clientRect() const = 0;
    // Moves a child to a rectangle of its parent's client area. A new size gives a new surface,
    // wholly invalid and to be erased, as a window class that redraws on resizing has it.
    virtual void place(const RECT& rectInParentClient) = 0;

    // Adds a rectangle of the client area (all of it for nullptr) to the region waiting for a
    // repaint; only windows with a surface of their own take any.
    virtual void invalidate(const RECT* rect, bool erase) = 0;
    virtual void validate(const RECT* rect) = 0;
    // True while the window is visible and part of it waits for a repaint.
    virtual bool needsPaint() const = 0;
};

// The edges around a child's client area: a sunken edge is two pixels wide on each side, a
// border one.
inline constexpr int kAfxSunkenEdgeWidth = 2;
inline constexpr int kAfxBorderWidth = 1;

// The width on each side of a child's border and sunken edge together.
constexpr int AfxChildEdgeWidth(bool border, bool sunkenEdge) {
    return (border ? kAfxBorderWidth : 0) + (sunkenEdge ? kAfxSunkenEdgeWidth : 0);
}

// What a child window is made with. A child has a surface of its own that drawing contexts
// write into, kept the size of its client area.
struct AfxChildWindowParams {
    RECT rect;               // in the parent's client area, edges included
    bool visible = false;    // shown at once
    bool border = false;     // a one-pixel black line around it
    bool sunkenEdge = false; // a two-pixel sunken edge inside the border
    bool arrowCursor = false;
};

// One entry of a menu: a popup with its items, an item with its command id, or a separator.
// An '&' in the text marks the letter that opens or chooses the entry with the keyboard.
struct AfxMenuNode {
    std::string text;
    UINT id = 0;
    bool separator = false;
    bool popup = false;
    std::vector<AfxMenuNode> items; // of a popup
};

// What a frame window is made with. A frame has no surface: its client area holds its children.
struct AfxFrameWindowParams {
    int cx = 0, cy = 0;  // the window's size, menu bar and a caption the room draws included
    bool placed = false; // false leaves the position to the window system
    int x = 0, y = 0;
    const char* title = "";
    bool caption = false;  // a title bar
    bool closeBox = false; // the system menu and its close button
    bool minimiseBox = false;
    bool maximiseBox = false;
    bool resizable = false;                  // a sizing border; otherwise the size is fixed
    const AfxBinaryResource* icon = nullptr; // an icon group (.ico), or none
    std::vector<AfxMenuNode> menuBar;        // the bar's popups; none for no menu bar
};

// One control of a modal dialog. Positions are in dialog units of the dialog's font
// (room/DialogUnits.h).
struct AfxDialogControl {
    enum class Kind { Label, Icon, Button };
    enum class Align { Left, Centre, Right };
    Kind kind = Kind::Label;
    UINT id = 0; // a button posts this as its command
    int x = 0, y = 0, cx = 0, cy = 0;
    std::string text;          // shown as it is; a button's '&' marks its mnemonic
    Align align = Align::Left; // of a label's lines
    bool visible = true;
    bool defaultButton = false;              // the button Enter presses
    const AfxBinaryResource* icon = nullptr; // of an icon control: an icon group (.ico)
};

// What a modal dialog is made with. It has a caption and a close box and a fixed size; Enter
// posts enterCommand (or the default button's command), Escape and the close box post
// cancelCommand.
struct AfxDialogWindowParams {
    const char* caption = "";
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    bool centred = false;             // over the owner; otherwise offset from its corner
    const char* fontFace = nullptr;   // the dialog's font, or nullptr for the default one
    int fontPixelSize = 0;
    UINT enterCommand = 0;
    UINT cancelCommand = 0;
    std::vector<AfxDialogControl> controls;
    AfxPlatformWindow* owner = nullptr;
};

// Each window is shared only so that a drawing context can tell whether it still exists.
std::shared_ptr<AfxPlatformWindow> AfxCreateChildWindow(AfxPlatformWindow& parent,
                                                        const AfxChildWindowParams& params);
std::shared_ptr<AfxPlatformWindow> AfxCreateFrameWindow(const AfxFrameWindowParams& params);
std::shared_ptr<AfxPlatformWindow> AfxCreateDialogWindow(const AfxDialogWindowParams& params);

// The window that has the keyboard focus, or nullptr.
AfxPlatformWindow* AfxFocusedWindow();
// The first visible window, in the order they were made, that waits for a repaint; or nullptr.
// Written once in the seam (room/RoomWindow.cpp).
AfxPlatformWindow* AfxWindowToPaint();
// Pushes what was drawn on every window's surface to the screen at once. Written once in the
// seam (room/RoomWindow.cpp).
void AfxPresentAll();
// The height of a one-line menu bar in the application's font; 0 before the window system has
// started.
int AfxMenuBarHeight();
// The height of the caption the room draws at the top of a top-level window, above its menu bar,
// where the window system leaves that to the program; 0 where the window system draws captions
// outside the window, and before it has started.
int AfxCaptionHeight();
