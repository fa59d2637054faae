// The thread's turns with the window system: what the message loop, the modal loop and the pauses
// of animations ask of a room.
#pragma once

#include "AfxTypes.h"

#include <functional>

// Lets the window system deliver what it has, which may post events; never waits.
void AfxPumpWindowSystem();
// Blocks until the window system has something for us.
void AfxWaitForWindowSystem();

// Suspends the thread for at least the time and at least one frame of the screen's refresh.
// Input that arrives meanwhile stays with the window system until the loop takes it.
void AfxPauseThread(DWORD milliseconds);

// Runs the task once, from inside the window system's event handling, the next time a loop lets
// the window system deliver what it has.
void AfxRunSoon(std::function<void()> task);
