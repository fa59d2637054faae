// What every room's window keeps the same way: the list of live windows in the order they were
// made, the parent, the region waiting for a repaint and its erasing, the paints open, and the
// pixels drawn since they were last shown.
//
// A room's window derives from AfxRoomWindow and adds only what is its window system's own: the
// widget or element, the surface of a child and the call that shows a rectangle of it, the
// client area, visibility, focus, titles and menus. AfxWindowToPaint and AfxPresentAll
// (room/Window.h) are written here, once, over the live windows.
#pragma once

#include "room/Region.h"
#include "room/Window.h"

#include <vector>

enum class AfxWindowKind { Child, Frame, Dialog };

class AfxRoomWindow : public AfxPlatformWindow {
public:
    // Lists the window as live, after every window made before it.
    AfxRoomWindow(AfxWindowKind kind, AfxRoomWindow* parent);
    // Takes the window off the list, leaves the children it had standing alone, and drops the
    // events waiting for it. The room's window has taken its widget or element away by then, so
    // that what that posted while it went is dropped with the rest.
    ~AfxRoomWindow() override;
    AfxRoomWindow(const AfxRoomWindow&) = delete;
    AfxRoomWindow& operator=(const AfxRoomWindow&) = delete;

    AfxWindowKind kind() const { return m_kind; }
    // The window it was made in, or nullptr once that has gone.
    AfxRoomWindow* parent() const { return m_parent; }
    // Child windows keep their client pixels on a surface that drawing writes into and the
    // window system shows; other windows have none.
    bool hasSurface() const { return m_kind == AfxWindowKind::Child; }

    // Shows the window through the room, activates a top-level one, and has it and every window
    // below it repainted with erasing.
    void show() final;
    // A disabled window, as the owner of a modal dialog is, takes neither the front nor the
    // keyboard; an enabled one is brought forward through the room.
    void activate() final;

    // The waiting region, as GDI's InvalidateRect and ValidateRect keep it: invalidating adds a
    // rectangle of the client area (all of it for nullptr), validating takes one away (all for
    // nullptr); erasing is wanted while any part invalidated with it still waits.
    void invalidate(const RECT* rect, bool erase) override;
    void validate(const RECT* rect) override;
    bool needsPaint() const override;

    // A paint takes the waiting region, to draw in, and whether it asked for erasing, as
    // BeginPaint does: invalidations made while painting bring another repaint. Drawing then goes
    // to the screen at every present, and client contexts wait for the paint's end.
    AfxRegion beginPaint(bool* erase);
    void endPaint();
    bool isPainting() const { return m_openPaints > 0; }
    // Marks surface pixels as drawn, and shows what was drawn since the last present.
    void noteDrawn(const RECT& rect);
    void present();
    // Invalidates this window and every window below it that has a surface, all of it.
    void invalidateTree(bool erase);

    // The windows that exist, in the order they were made.
    static const std::vector<AfxRoomWindow*>& liveWindows();
    // The first live window, as the room's type, that the test picks; or nullptr.
    template <class RoomWindow, class Test>
    static RoomWindow* findLive(const Test& test) {
        for (AfxRoomWindow* window : liveWindows()) {
            if (test(static_cast<const RoomWindow&>(*window))) {
                return static_cast<RoomWindow*>(window);
            }
        }
        return nullptr;
    }

protected:
    // Shows the widget or element; show() does the rest.
    virtual void reveal() = 0;
    // Brings the enabled top-level window that holds this one to the front with the keyboard
    // focus, as the window system does that.
    virtual void bringForward() = 0;
    // The room has made the surface anew: all of the client area waits for a repaint, to be
    // erased, and nothing outside it.
    void surfaceRenewed() { invalidateAll(true); }
    // Called as a paint begins, before it takes the region; the room may renew the surface here.
    virtual void preparePaint() {}
    // The surface's extent in client pixels; drawing outside it is not noted.
    virtual RECT surfaceBounds() const = 0;
    // Shows this rectangle of the surface, in client pixels, on the screen; the window is
    // visible and the rectangle not empty.
    virtual void showSurface(const RECT& area) = 0;

private:
    void invalidateAll(bool erase);

    AfxWindowKind m_kind;
    AfxRoomWindow* m_parent;
    AfxRegion m_invalid; // client area waiting for a repaint
    bool m_eraseWanted = false;
    int m_openPaints = 0;
    RECT m_drawn{}; // surface pixels changed since they were last shown
};
