// The thread's turns with the message queue: tasks run at the next turn, the wait for messages,
// and the pauses of animations, which wait on the queue too.
#include "room/EventLoop.h"

#include "room/SoonTasks.h"
#include "win32/NativeLoop.h"

#include <algorithm>
#include <utility>

void AfxPumpWindowSystem() {
    AfxDispatchNativeMessages();
    AfxRunSoonTasks();
}

void AfxWaitForWindowSystem() {
    if (!AfxSoonTasksWaiting()) {
        AfxWaitForNativeMessage();
    }
}

// Every post comes from a window procedure that the pump dispatched to, or from the program's own
// calls while the loop is not waiting: there is never a wait to end.
void AfxWakeWindowSystem() {}

void AfxPauseThread(DWORD milliseconds) {
    AfxPauseOnMessageQueue(std::max(AfxShortestPause(milliseconds), AfxScreenFrameTime()));
}

void AfxRunSoon(std::function<void()> task) {
    AfxAddSoonTask(std::move(task));
}
