// A window's side in the page: its element, its styles, its pixel surface and the region to
// repaint.
#pragma once

#include "room/Window.h"
#include "web/Surface.h"

enum class AfxWebWindowKind { Child, Frame, Dialog };

class AfxWebWindow : public AfxPlatformWindow {
public:
    // Lists the window as live under a number that its element in the page is known by; edge is
    // the width of the border and sunken edge around a child's client area, on each side.
    AfxWebWindow(AfxWebWindowKind kind, AfxWebWindow* parent, int edge = 0);
    // Takes the element out of the page, drops the events waiting for the window and takes it
    // off the list.
    ~AfxWebWindow() override;
    AfxWebWindow(const AfxWebWindow&) = delete;
    AfxWebWindow& operator=(const AfxWebWindow&) = delete;

    void show() override;
    void hide() override;
    bool isVisible() const override;
    void setEnabled(bool enabled) override;
    // A window is enabled when it and every window above it are.
    bool isEnabled() const override;
    void setFocus() override;
    void activate() override;
    void setTitle(const char* text) override;
    void setAccessibleName(const char* name) override;
    void announce(const char* text) override;
    RECT clientRect() const override;
    void place(const RECT& rectInParentClient) override;
    void invalidate(const RECT* rect, bool erase) override;
    void validate(const RECT* rect) override;
    bool needsPaint() const override;

    int id() const { return m_id; }
    AfxWebWindowKind kind() const { return m_kind; }
    // The size of the client area, set by the window's maker and by placing it.
    void setClientSize(int width, int height);

    // Child windows keep their client pixels on a surface that drawing writes into and the page's
    // canvas shows; other windows have none.
    bool hasSurface() const { return m_kind == AfxWebWindowKind::Child; }
    AfxSurface& surface() { return m_surface; }

    // A paint takes the waiting region, to draw in, and whether it asked for erasing; drawing
    // then goes to the canvas at every present, and client contexts wait for the paint's end.
    RECT beginPaint(bool* erase);
    void endPaint();
    bool isPainting() const { return m_openPaints > 0; }
    // Marks surface pixels as drawn, and shows what was drawn since the last present.
    void noteDrawn(const RECT& rect);
    void present();
    // Invalidates this window and every window below it that has a surface, all of it.
    void invalidateTree(bool erase);

    // The live window known by this number, or nullptr.
    static AfxWebWindow* ofId(int id);

private:
    AfxWebWindowKind m_kind;
    AfxWebWindow* m_parent;
    int m_edge;
    int m_id;
    bool m_visible = false;
    bool m_enabled = true;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    AfxSurface m_surface;
    RECT m_drawn{};   // surface pixels changed since they were last shown
    RECT m_invalid{}; // client area waiting for a repaint
    bool m_eraseWanted = false;
    int m_openPaints = 0;
};
