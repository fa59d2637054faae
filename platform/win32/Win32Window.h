// A window's side on Windows: its native window, which it listens to by posting what it hears,
// and a child's DIB of device pixels. The live-window list and the region to repaint are the
// seam's (room/RoomWindow.h).
#pragma once

#include "room/DeviceGrid.h"
#include "room/RoomWindow.h"
#include "win32/Dib.h"
#include "win32/NativeWindow.h"

#include <memory>
#include <optional>

class AfxWin32Window : public AfxRoomWindow, private AfxNativeListener {
public:
    // A child's client area lies edgeWidth view pixels inside the rectangle it is placed at.
    AfxWin32Window(AfxWindowKind kind, AfxWin32Window* parent, int edgeWidth = 0);
    // Destroys the native window first, so that what it says as it goes is not posted.
    ~AfxWin32Window() override;

    // Takes the native window made for this one; false when there is none.
    bool attach(std::unique_ptr<AfxNativeWindow> native);
    AfxNativeListener& listener() { return *this; }
    const AfxNativeWindow& native() const { return *m_native; }

    void hide() override;
    bool isVisible() const override;
    void setEnabled(bool enabled) override;
    bool isEnabled() const override;
    void setFocus() override;
    void setTitle(const char* text) override;
    void setAccessibleName(const char* name) override;
    void announce(const char* text) override;
    // In view pixels, which the window's client area has on its screen's device grid.
    RECT clientRect() const override;
    void place(const RECT& rectInParentClient) override;
    // Sizes a frame so that its client area below the menu bar is width × height view pixels.
    void fitClient(int width, int height);

    // The dots per inch of the screen the window is on, and its grid: a top-level window's own, a
    // child's parent's.
    int dpi() const;
    AfxDeviceGrid grid() const { return gridAt(dpi()); }
    // The grid of a screen of so many dots per inch, for a layout made for 96.
    static AfxDeviceGrid gridAt(int dpi);
    // A child's pixels, which its native window shows, and the grid they were made on.
    AfxDib& surface() { return m_surface; }
    const AfxDeviceGrid& surfaceGrid() const { return m_surfaceGrid; }

    // The live window whose native window has this handle, or nullptr.
    static AfxWin32Window* ofHandle(const void* handle);

protected:
    void reveal() override;
    void bringForward() override;
    RECT surfaceBounds() const override;
    void showSurface(const RECT& area) override;

private:
    void typed(char32_t character, unsigned count, bool repeat) override;
    void commanded(unsigned id) override;
    void closeAsked() override;
    void focusTaken() override;
    void dpiChanged() override;
    const AfxDib* shownImage() const override;

    std::unique_ptr<AfxNativeWindow> m_native;
    int m_edgeWidth;
    RECT m_placed{}; // where a child was placed in its parent's client area
    // The client area in view pixels, for a frame once it is fitted and for a child.
    std::optional<RECT> m_viewClient;
    AfxDib m_surface;
    AfxDeviceGrid m_surfaceGrid;
};
