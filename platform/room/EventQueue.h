// The queue of what the window system has to say to the framework's windows.
//
// Posting is the one way a room hands anything up: its widgets post, one call for each kind of
// event, and the framework's message loop takes the events in order and delivers them to its
// windows as messages. The queue itself is the layer's own and is shared by every room; it wakes
// the loop's wait for the window system at every post (AfxWakeWindowSystem, room/EventLoop.h), so
// that a room never has to.
#pragma once

#include "AfxTypes.h"

class AfxPlatformWindow;

// One event for a window, in the terms of the message it becomes.
struct AfxWindowEvent {
    enum class Kind {
        Char,    // a typed character: WM_CHAR
        Command, // a menu command or a dialog's button: WM_COMMAND
        Close,   // a request to close a top-level window: WM_CLOSE
        Focus,   // the window has taken the keyboard focus: WM_SETFOCUS
        Size     // the client area has a new size: WM_SIZE
    };
    Kind kind = Kind::Char;
    UINT nID = 0;            // Command: the command id
    UINT nChar = 0;          // Char: the character's code point
    UINT nRepCnt = 0;        // Char: how many times it was typed
    bool autoRepeat = false; // Char: the key was already down
    int cx = 0, cy = 0;      // Size: the new client size
};

// Each queues an event; it is taken after every event queued before it.
// A typed character, its code point, typed nRepCnt times. An autorepeated character for the same
// window as the last event waiting, itself an autorepeat of that character, is not queued: it
// raises that event's repeat count.
void AfxPostChar(AfxPlatformWindow* target, UINT nChar, UINT nRepCnt = 1, bool autoRepeat = false);
// A menu command or a dialog's button.
void AfxPostCommand(AfxPlatformWindow* target, UINT nID);
// A request to close a top-level window.
void AfxPostClose(AfxPlatformWindow* target);
// The window has taken the keyboard focus.
void AfxPostFocus(AfxPlatformWindow* target);
// The client area has a new size.
void AfxPostSize(AfxPlatformWindow* target, int cx, int cy);

// Takes the oldest event; false when none waits.
bool AfxTakeWindowEvent(AfxPlatformWindow*& target, AfxWindowEvent& event);
// Drops the events waiting for a window that is going away.
void AfxDropWindowEvents(const AfxPlatformWindow* target);
