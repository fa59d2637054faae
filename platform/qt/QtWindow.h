// A window's side in Qt: its widget, its styles, its pixel surface and the region to repaint.
#pragma once

#include "qt/Accessibility.h"
#include "qt/DeviceGrid.h"
#include "room/Window.h"

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>

enum class AfxWindowKind { Child, Frame, Dialog };

// The edges drawn around a child's client area.
struct AfxWindowEdges {
    bool border = false;     // one pixel of black
    bool sunkenEdge = false; // two pixels of shadow and light
};

class AfxQtWindow : public AfxPlatformWindow {
public:
    // Lists the window as live; its widget is given once it is made, as the widget posts to it.
    AfxQtWindow(AfxWindowKind kind, AfxQtWindow* parent, AfxWindowEdges edges = {});
    // Deletes the widget, drops the events waiting for the window and takes it off the list.
    ~AfxQtWindow() override;
    AfxQtWindow(const AfxQtWindow&) = delete;
    AfxQtWindow& operator=(const AfxQtWindow&) = delete;

    void show() override;
    void hide() override;
    bool isVisible() const override;
    void setEnabled(bool enabled) override;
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

    void setWidget(QWidget* widget) { m_widget = widget; }
    QWidget* widget() const { return m_widget; }
    const AfxWindowEdges& edges() const { return m_edges; }
    AfxAnnouncement& announcement() { return m_announcement; }
    const AfxAnnouncement& announcement() const { return m_announcement; }
    // A frame's caption, when the room draws it, and its menu bar take this much of the widget
    // above the client area.
    void setCaptionHeight(int height) { m_captionHeight = height; }
    void setMenuHeight(int height) { m_menuHeight = height; }

    // Where the client area starts in widget coordinates, and its size.
    QPoint clientOrigin() const;
    QSize clientSize() const;
    // Child windows keep their client pixels on a surface that drawing writes into and the widget
    // shows; other windows have none. The surface covers surfaceSize() view pixels, laid on its
    // own pixels by grid().
    bool hasSurface() const { return m_kind == AfxWindowKind::Child; }
    QImage& surface() { return m_surface; }
    const QImage& surface() const { return m_surface; }
    QSize surfaceSize() const { return m_surfaceSize; }
    const AfxDeviceGrid& grid() const { return m_grid; }
    // Makes the surface anew when the screen's device pixel ratio has changed since it was made,
    // and has the whole window repainted.
    void followDevicePixelRatio();

    // A paint takes the waiting region, to draw in, and whether it asked for erasing; drawing
    // then goes to the screen at every present, and client contexts wait for the paint's end.
    QRegion beginPaint(bool* erase);
    void endPaint();
    bool isPainting() const { return m_openPaints > 0; }
    // Marks surface pixels as drawn, and shows what was drawn since the last present.
    void noteDrawn(const QRect& rect);
    void present();
    // Invalidates this window and every window below it that has a surface, all of it.
    void invalidateTree(bool erase);

    // The live window whose widget this is, or nullptr.
    static AfxQtWindow* ofWidget(const QWidget* widget);

private:
    // Makes the surface for the client size on the grid, keeping what it showed.
    void fitSurface(const QSize& client, const AfxDeviceGrid& grid);
    // The grid for the screen the widget is on now.
    AfxDeviceGrid currentGrid() const;
    // Width of the border and sunken edge drawn around a child's client area, on each side.
    int nonClientWidth() const;

    AfxWindowKind m_kind;
    AfxQtWindow* m_parent;
    AfxWindowEdges m_edges;
    QPointer<QWidget> m_widget;
    QImage m_surface;
    QSize m_surfaceSize;
    AfxDeviceGrid m_grid;
    QRect m_drawn;     // surface pixels changed since they were last shown
    QRegion m_invalid; // client area waiting for a repaint
    bool m_eraseWanted = false;
    int m_openPaints = 0;
    int m_captionHeight = 0;
    int m_menuHeight = 0;
    AfxAnnouncement m_announcement;
};
