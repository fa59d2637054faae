// The thread's turns with the page: tasks run at the next turn, the wait for input and the pauses,
// which Asyncify lets block as on the desktop. The page's callbacks only post; the message loop
// alone waits, so that nothing is suspended inside a callback.
#include "room/EventLoop.h"

#include "room/EventQueue.h"
#include "room/SoonTasks.h"
#include "web/PageCalls.h"

#include <chrono>
#include <utility>

// The page has delivered its input already, by callbacks that posted it; what is left to run are
// the tasks asked for since the last turn.
void AfxPumpWindowSystem() {
    AfxRunSoonTasks();
}

void AfxWaitForWindowSystem() {
    if (!AfxSoonTasksWaiting()) {
        zk_wait_for_event();
    }
}

// Resumes the message loop's wait for an event, once the callback that posted has returned to
// the page; nothing when it is not waiting.
void AfxWakeWindowSystem() {
    zk_wake();
}

// The page waits for the display frame; its frames come as fast as the screen refreshes, or
// faster where the browser does not wait for the screen, so the time it is given is never shorter
// than the minimum frame.
void AfxPauseThread(DWORD milliseconds) {
    const std::chrono::duration<double, std::milli> wait = AfxShortestPause(milliseconds);
    zk_pause(wait.count());
}

void AfxRunSoon(std::function<void()> task) {
    if (AfxAddSoonTask(std::move(task))) {
        zk_wake();
    }
}
