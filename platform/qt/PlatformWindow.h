// The window system's side of a window, as the framework's windows drive it, and how one is made.
//
// The framework's classes hold one of these behind every window that exists on the screen and
// call down into it; it never calls back. What the window system has to say (typed characters,
// commands, close requests, focus, size changes) waits in the event queue for the message loop.
#pragma once

#include "AfxTypes.h"
#include "Resources.h"

#include <functional>
#include <memory>
#include <span>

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

// What a child window is made with. WS_VISIBLE in the style shows it at once; WS_BORDER and
// WS_EX_CLIENTEDGE put edges around its client area.
struct AfxChildWindowParams {
    RECT rect; // in the parent's client area
    DWORD style = 0;
    DWORD exStyle = 0;
    bool arrowCursor = false;
};

// What a frame window is made with.
struct AfxFrameWindowParams {
    DWORD style = 0;
    int cx = 0, cy = 0;
    bool placed = false; // false leaves the position to the window system
    int x = 0, y = 0;
    const char* title = "";
    const AfxBinaryResource* icon = nullptr; // an icon group, or none
    const AfxMenuResource* menu = nullptr;   // the menu bar's template, or none
};

// What a modal dialog is made with: its template, the icons its statics may show, its owner.
struct AfxDialogWindowParams {
    const AfxDialogResource* dialogTemplate = nullptr;
    std::span<const AfxBinaryResource> icons;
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
AfxPlatformWindow* AfxWindowToPaint();
// Pushes what was drawn on every window's surface to the screen at once.
void AfxPresentAll();
// The height of a one-line menu bar in the application's font, measured once.
int AfxMenuBarHeight();
// A function for tests to run once from inside the next modal loop; empty for none.
std::function<void()>& AfxModalHook();
// Schedules the waiting modal hook, if any, to run as soon as the modal loop handles events.
void AfxArmModalHook();
