// The thread's turns with the window system: what the message loop, the modal loop and the pauses
// of animations ask of a room.
#pragma once

#include "AfxTypes.h"

#include <algorithm>
#include <chrono>
#include <functional>

// Lets the window system deliver what it has, which may post events; never waits.
void AfxPumpWindowSystem();
// Blocks until the window system has something for us.
void AfxWaitForWindowSystem();

// Ends a wait of AfxWaitForWindowSystem that is under way, for an event just posted; the event
// queue calls it at every post (room/EventQueue.h), so it never has to be called after posting.
// It does nothing when no wait is under way, and a room whose waits end by themselves once it has
// delivered what posted need do nothing at all.
void AfxWakeWindowSystem();

// The shortest pause, one refresh of a 60 Hz screen. A pause lasts at least this long however fast
// the screen refreshes, so that an animation of many short pauses takes as long on every screen.
inline constexpr std::chrono::microseconds kAfxMinimumFrame{16667};

// The time a pause asked for so many milliseconds lasts on every screen: never less than the
// minimum frame. A room's pause waits for its screen's refresh as well.
inline std::chrono::microseconds AfxShortestPause(DWORD milliseconds) {
    return std::max<std::chrono::microseconds>(std::chrono::milliseconds(milliseconds),
                                               kAfxMinimumFrame);
}

// Suspends the thread for at least the time, at least the minimum frame and at least one frame of
// the screen's refresh. Input that arrives meanwhile stays with the window system until the loop
// takes it.
void AfxPauseThread(DWORD milliseconds);

// Runs the task once, from inside the window system's event handling, the next time a loop lets
// the window system deliver what it has.
void AfxRunSoon(std::function<void()> task);
