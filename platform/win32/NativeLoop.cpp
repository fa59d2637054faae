// The message queue's turns on USER32, and pauses on a waitable timer beside it.
#include "win32/NativeLoop.h"

#include "win32/NativeWindow.h"

#include <windows.h>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace {

// The timer that ends pauses, made once: a high-resolution one where the system has them
// (Windows 10 1803 and later), an ordinary one elsewhere; nullptr when none can be made.
HANDLE pauseTimer() {
    static const HANDLE timer = [] {
        HANDLE made = CreateWaitableTimerExW(
            nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
        return made ? made : CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    }();
    return timer;
}

} // namespace

void AfxDispatchNativeMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT || AfxNativeDialogMessage(&message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void AfxWaitForNativeMessage() {
    MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

void AfxPauseOnMessageQueue(std::chrono::microseconds time) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + time;
    HANDLE timer = pauseTimer();
    for (auto left = end - Clock::now(); left > Clock::duration::zero();
         left = end - Clock::now()) {
        const auto hundreds =
            std::chrono::duration_cast<std::chrono::duration<LONGLONG, std::ratio<1, 10000000>>>(
                left)
                .count();
        DWORD timeout = INFINITE;
        DWORD handles = 0;
        if (timer) {
            // A negative due time is relative to now, in units of 100 ns.
            LARGE_INTEGER due;
            due.QuadPart = -std::max<LONGLONG>(1, hundreds);
            handles = SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE) ? 1 : 0;
        }
        if (handles == 0) {
            timeout = static_cast<DWORD>(hundreds / 10000 + 1);
        }
        MsgWaitForMultipleObjectsEx(handles, &timer, timeout, QS_ALLINPUT, 0);
        // Input that arrived stays in the queue for the message loop. Looking at the queue's
        // state marks it as seen, so that the next wait sleeps until newer input or the end.
        GetQueueStatus(QS_ALLINPUT);
    }
}

std::chrono::microseconds AfxScreenFrameTime() {
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    double hertz = 60.0;
    // A frequency of 0 or 1 stands for the hardware's default.
    if (EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode) &&
        mode.dmDisplayFrequency > 1) {
        hertz = mode.dmDisplayFrequency;
    }
    return std::chrono::microseconds(static_cast<long long>(1e6 / hertz + 0.5));
}
