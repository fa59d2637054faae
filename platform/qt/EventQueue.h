// The queue of what the window system has to say, and the thread's turns with the window system.
//
// Posting is the one way the window system's side hands anything up: the widgets post, and the
// framework's message loop takes the events in order and delivers them to its windows.
#pragma once

#include "AfxTypes.h"

#include <functional>

class AfxPlatformWindow;

// One event for a window, in the terms of the message it becomes.
struct AfxWindowEvent {
    UINT message = 0;
    UINT nID = 0;                            // WM_COMMAND: the command id
    UINT nChar = 0, nRepCnt = 0, nFlags = 0; // WM_CHAR
    int cx = 0, cy = 0;                      // WM_SIZE: the new client size
};

// Queues an event; it is taken after every event queued before it.
void AfxPostWindowEvent(AfxPlatformWindow* target, const AfxWindowEvent& event);
// Takes the oldest event; false when none waits.
bool AfxTakeWindowEvent(AfxPlatformWindow*& target, AfxWindowEvent& event);
// Drops the events waiting for a window that is going away.
void AfxDropWindowEvents(const AfxPlatformWindow* target);

// Lets the window system deliver what it has, which may post events; never waits.
void AfxPumpWindowSystem();
// Blocks until the window system has something for us.
void AfxWaitForWindowSystem();

// Suspends the thread for at least the time and at least one frame of the screen's refresh.
// Input that arrives meanwhile stays with the window system until the loop takes it.
void AfxPauseThread(DWORD milliseconds);
// Called by every pause with its length; when it returns false the wait is skipped.
std::function<bool(DWORD)>& AfxSleepHook();
