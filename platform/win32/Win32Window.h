// A window's side on Windows: its native window, which it listens to by posting what it hears,
// and a child's DIB. The live-window list and the region to repaint are the seam's
// (room/RoomWindow.h).
#pragma once

#include "room/RoomWindow.h"
#include "win32/Dib.h"
#include "win32/NativeWindow.h"

#include <memory>

class AfxWin32Window : public AfxRoomWindow, private AfxNativeListener {
public:
    AfxWin32Window(AfxWindowKind kind, AfxWin32Window* parent);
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
    RECT clientRect() const override;
    void place(const RECT& rectInParentClient) override;

    // A child's pixels, which its native window shows.
    AfxDib& surface() { return m_surface; }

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
    const AfxDib* shownImage() const override;

    std::unique_ptr<AfxNativeWindow> m_native;
    AfxDib m_surface;
};
