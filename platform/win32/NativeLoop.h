// The thread's message queue: delivering what waits in it, waiting for it, and pausing while it
// fills.
#pragma once

#include <chrono>

// Dispatches every message waiting, through the dialog manager for a dialog's keys; never waits.
void AfxDispatchNativeMessages();
// Blocks until a message waits in the queue.
void AfxWaitForNativeMessage();
// Waits for the time on the message queue without taking anything from it: Wine puts drawn pixels
// on the screen while a thread waits there. Its end comes on a high-resolution timer where the
// system has one, so that it does not depend on the system's timer tick.
void AfxPauseOnMessageQueue(std::chrono::microseconds time);
// One refresh of the primary screen; 60 Hz when the screen does not say.
std::chrono::microseconds AfxScreenFrameTime();
