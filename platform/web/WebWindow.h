// A window's side in the page: its element, its styles and its pixel surface. The live-window
// list and the region to repaint are the seam's (room/RoomWindow.h).
#pragma once

#include "room/RoomWindow.h"
#include "web/Surface.h"

class AfxWebWindow : public AfxRoomWindow {
public:
    // Lists the window as live under a number that its element in the page is known by; edge is
    // the width of the border and sunken edge around a child's client area, on each side.
    AfxWebWindow(AfxWindowKind kind, AfxWebWindow* parent, int edge = 0);
    // Takes the element out of the page; the seam then drops the events waiting for the window
    // and takes it off the list.
    ~AfxWebWindow() override;

    void hide() override;
    bool isVisible() const override;
    void setEnabled(bool enabled) override;
    // A window is enabled when it and every window above it are.
    bool isEnabled() const override;
    void setFocus() override;
    void setTitle(const char* text) override;
    void setAccessibleName(const char* name) override;
    void announce(const char* text) override;
    RECT clientRect() const override;
    void place(const RECT& rectInParentClient) override;

    int id() const { return m_id; }
    // The size of the client area, set by the window's maker and by placing it.
    void setClientSize(int width, int height);

    // A child's surface, which the page's canvas shows.
    AfxSurface& surface() { return m_surface; }

    // The live window known by this number, or nullptr.
    static AfxWebWindow* ofId(int id);

protected:
    void reveal() override;
    void bringForward() override;
    RECT surfaceBounds() const override { return m_surface.bounds(); }
    // Puts the rectangle of the surface on the page's canvas.
    void showSurface(const RECT& area) override;

private:
    const AfxWebWindow* parentWindow() const { return static_cast<const AfxWebWindow*>(parent()); }

    int m_edge;
    int m_id;
    bool m_visible = false;
    bool m_enabled = true;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    AfxSurface m_surface;
};
