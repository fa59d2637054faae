// A window's side in Qt: its widget, its styles and its pixel surface. The live-window list and
// the region to repaint are the seam's (room/RoomWindow.h).
#pragma once

#include "qt/Accessibility.h"
#include "qt/DeviceGrid.h"
#include "room/RoomWindow.h"

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>

// The edges drawn around a child's client area.
struct AfxWindowEdges {
    bool border = false;     // one pixel of black
    bool sunkenEdge = false; // two pixels of shadow and light
};

// A region of the seam as Qt's, and a rectangle of Qt's as the seam's.
QRegion AfxToQRegion(const AfxRegion& region);
RECT AfxToRect(const QRect& rect);

class AfxQtWindow : public AfxRoomWindow {
public:
    // Lists the window as live; its widget is given once it is made, as the widget posts to it.
    AfxQtWindow(AfxWindowKind kind, AfxQtWindow* parent, AfxWindowEdges edges = {});
    // Deletes the widget; the seam then drops the events waiting for the window, those the
    // widget posted as it went among them, and takes it off the list.
    ~AfxQtWindow() override;

    void hide() override;
    bool isVisible() const override;
    void setEnabled(bool enabled) override;
    bool isEnabled() const override;
    void setFocus() override;
    void setTitle(const char* text) override;
    void setAccessibleName(const char* name) override;
    void announce(const char* text) override;
    RECT clientRect() const override;
    void place(const RECT& rectInParentClient) override;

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
    // A child's surface, which the widget shows, covers surfaceSize() view pixels, laid on its
    // own pixels by grid().
    QImage& surface() { return m_surface; }
    const QImage& surface() const { return m_surface; }
    QSize surfaceSize() const { return m_surfaceSize; }
    const AfxDeviceGrid& grid() const { return m_grid; }
    // Makes the surface anew when the screen's device pixel ratio has changed since it was made,
    // and has the whole window repainted.
    void followDevicePixelRatio();

    // The live window whose widget this is, or nullptr.
    static AfxQtWindow* ofWidget(const QWidget* widget);

protected:
    void reveal() override;
    void bringForward() override;
    // A paint first follows the device pixel ratio.
    void preparePaint() override { followDevicePixelRatio(); }
    RECT surfaceBounds() const override;
    // Has the widget repaint the rectangle from the surface at once.
    void showSurface(const RECT& area) override;

private:
    const AfxQtWindow* parentWindow() const { return static_cast<const AfxQtWindow*>(parent()); }
    // Makes the surface for the client size on the grid, keeping what it showed.
    void fitSurface(const QSize& client, const AfxDeviceGrid& grid);
    // The grid for the screen the widget is on now.
    AfxDeviceGrid currentGrid() const;
    // Width of the border and sunken edge drawn around a child's client area, on each side.
    int nonClientWidth() const;

    AfxWindowEdges m_edges;
    QPointer<QWidget> m_widget;
    QImage m_surface;
    QSize m_surfaceSize;
    AfxDeviceGrid m_grid;
    int m_captionHeight = 0;
    int m_menuHeight = 0;
    AfxAnnouncement m_announcement;
};
