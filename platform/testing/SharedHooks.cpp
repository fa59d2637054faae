// The test hooks that need nothing of a room: driving the message loop, the pauses and the modal
// loop, emptying the event queue, and a pixel of what a room's hooks grab.
#include "AfxTesting.h"

#include "Dialog.h"
#include "WinApp.h"
#include "room/EventQueue.h"

#include <utility>

void AfxTestPumpUntilIdle() {
    // Twice idle in a row: events posted while the first pass handled others are taken too.
    for (int idle = 0; idle < 2;) {
        idle = AfxRunOnce() ? 0 : idle + 1;
    }
}

int AfxTestDiscardWaitingEvents() {
    int count = 0;
    AfxPlatformWindow* target = nullptr;
    AfxWindowEvent event;
    while (AfxTakeWindowEvent(target, event)) {
        ++count;
    }
    return count;
}

COLORREF AfxTestGetPixel(CWnd* pWnd, int x, int y) {
    int width = 0;
    int height = 0;
    const std::vector<COLORREF> pixels = AfxTestGrabClient(pWnd, &width, &height);
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return static_cast<COLORREF>(-1);
    }
    return pixels[static_cast<std::size_t>(y * width + x)];
}

void AfxTestSetSleepHook(std::function<bool(DWORD)> hook) {
    AfxSleepHook() = std::move(hook);
}

void AfxTestWhenModal(std::function<void()> fn) {
    AfxModalHook() = std::move(fn);
}
