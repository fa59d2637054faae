// What a drawing context draws on, the same in every room: a window's surface while the window
// exists, confined during a paint to the region being repainted; the bitmap selected into a
// memory context; or nothing.
//
// A room's context derives from AfxDrawingTarget with the room's window type and its type of
// surface, and adds its clip and the drawing calls. The window type, an AfxRoomWindow
// (room/RoomWindow.h), gives beginPaint, endPaint, isPainting, present and hasSurface, and
// surface of its own; the room's AfxRoomBitmap holds its pixels as a surface named image.
// RoomBitmap is always AfxRoomBitmap: as a parameter of the template it is read only where the
// room has defined it.
#pragma once

#include "room/DrawingContext.h"
#include "room/Region.h"
#include "room/Window.h"

#include <memory>

template <class RoomWindow, class Surface, class RoomBitmap = AfxRoomBitmap>
class AfxDrawingTarget : public AfxDrawingContext {
public:
    void openOnWindow(const std::shared_ptr<AfxPlatformWindow>& window) override {
        m_kind = Kind::Window;
        m_window = window;
    }

    // A memory context draws on its own surface, a copy of the bitmap's.
    void makeMemory(const RoomBitmap& bitmap) override {
        m_kind = Kind::Memory;
        m_window.reset();
        m_memorySurface = bitmap.image;
    }
    bool isMemory() const override { return m_kind == Kind::Memory; }
    void useBitmap(const RoomBitmap& bitmap) override { m_memorySurface = bitmap.image; }

    // A paint context draws on the window, confined to the region the paint takes from it; without
    // a window it is confined to nothing at all.
    bool beginPaint(const std::shared_ptr<AfxPlatformWindow>& window) override {
        openOnWindow(window);
        bool erase = false;
        clipToPaint(window ? static_cast<RoomWindow&>(*window).beginPaint(&erase) : AfxRegion());
        return erase;
    }

    void endPaint() override {
        if (RoomWindow* roomWindow = window()) {
            roomWindow->endPaint();
        }
    }
    // Shows what a client context drew, unless a paint of the window is still open.
    void closeClient() override {
        if (RoomWindow* roomWindow = window(); roomWindow && !roomWindow->isPainting()) {
            roomWindow->present();
        }
    }

    // Detaches from what was drawn on; false when that was nothing.
    bool release() override {
        if (m_kind == Kind::None) {
            return false;
        }
        m_kind = Kind::None;
        m_window.reset();
        m_memorySurface = Surface();
        return true;
    }

protected:
    // Keeps the region being repainted as the clip of every drawing call, in the room's terms.
    virtual void clipToPaint(const AfxRegion& region) = 0;

    // The window drawn on, when it still exists and this is a window context.
    RoomWindow* window() const {
        if (m_kind != Kind::Window) {
            return nullptr;
        }
        return static_cast<RoomWindow*>(m_window.lock().get());
    }

    // Where drawing goes; nullptr when there is nothing to draw on.
    Surface* target() const {
        if (m_kind == Kind::Memory) {
            return &m_memorySurface;
        }
        RoomWindow* roomWindow = window();
        return roomWindow && roomWindow->hasSurface() ? &roomWindow->surface() : nullptr;
    }

private:
    enum class Kind { None, Window, Memory };

    Kind m_kind = Kind::None;
    std::weak_ptr<AfxPlatformWindow> m_window;
    // A context's const reads hand out the surface they read from.
    mutable Surface m_memorySurface;
};
