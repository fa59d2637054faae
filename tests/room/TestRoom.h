// A room of the test's own: windows with a visibility flag, a client size and a surface that
// records what it was asked to show; a wake that counts; a trace that keeps nothing.
#pragma once

#include "room/EventQueue.h"
#include "room/RoomWindow.h"

#include <ostream>
#include <vector>

// Rectangles in GoogleTest's messages.
inline void PrintTo(const RECT& r, std::ostream* out) {
    *out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

class TestWindow : public AfxRoomWindow {
public:
    // Visible, with a client area (and, for a child, a surface) of cx × cy pixels.
    explicit TestWindow(AfxWindowKind kind, TestWindow* parent = nullptr, int cx = 100,
                        int cy = 80);

    void hide() override { m_visible = false; }
    // As a widget is: visible when it and every window above it are.
    bool isVisible() const override;
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    bool isEnabled() const override { return m_enabled; }
    void setFocus() override {}
    void setTitle(const char*) override {}
    void setAccessibleName(const char*) override {}
    void announce(const char*) override {}
    RECT clientRect() const override { return RECT{0, 0, m_cx, m_cy}; }
    // A new size gives a new surface, as a room's place does.
    void place(const RECT& rect) override;

    // What the seam asked the window to show, in order.
    const std::vector<RECT>& shown() const { return m_shown; }
    int paintsPrepared() const { return m_paintsPrepared; }

    int activations() const { return m_activations; }

protected:
    void reveal() override { m_visible = true; }
    void bringForward() override { ++m_activations; }
    void preparePaint() override { ++m_paintsPrepared; }
    RECT surfaceBounds() const override;
    void showSurface(const RECT& area) override { m_shown.push_back(area); }

private:
    bool m_visible = true;
    bool m_enabled = true;
    int m_cx;
    int m_cy;
    std::vector<RECT> m_shown;
    int m_paintsPrepared = 0;
    int m_activations = 0;
};

// How many times the queue has woken the room.
int TestWakes();

// An event as the message loop takes it.
struct TestEvent {
    AfxPlatformWindow* target = nullptr;
    AfxWindowEvent event;
};
// Takes every event waiting, oldest first.
std::vector<TestEvent> TestTakeEvents();
