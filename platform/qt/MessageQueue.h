// The layer's own message queue and the turns of the message loop that empty it.
#pragma once

#include "MessageMap.h"

class CWnd;

// Queues a message from the window system (a typed character, a menu command, a close request,
// a focus change); it is delivered by the loop after every message queued before it.
void AfxPostMessage(CWnd* target, const AfxMessage& msg);
// Drops the messages waiting for a window that is going away.
void AfxForgetWindow(CWnd* wnd);
// Hands a message to its window now, with the trace's take and done around it.
void AfxDeliver(CWnd* target, const AfxMessage& msg);

// One turn of the loop: pulls window-system input into the queue, then delivers one message or,
// when none waits, one repaint. False when there was nothing to do.
bool AfxRunOnce();
// Blocks until the window system has something for us.
void AfxWaitForEvents();

// While one is alive a handler is running: windows destroyed meanwhile get their PostNcDestroy
// only when the outermost handler has returned, so no handler's object vanishes under it.
class AfxHandlerScope {
public:
    AfxHandlerScope();
    ~AfxHandlerScope();
    AfxHandlerScope(const AfxHandlerScope&) = delete;
    AfxHandlerScope& operator=(const AfxHandlerScope&) = delete;
};
// Calls the window's PostNcDestroy now, or when the outermost handler returns.
void AfxDeferFinal(CWnd* wnd);
