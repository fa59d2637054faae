// The thread's turns with the message queue: tasks run at the next turn, the wait for messages,
// and the pauses of animations, which wait on the queue too.
#include "room/EventLoop.h"

#include "win32/NativeLoop.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

std::vector<std::function<void()>>& soonTasks() {
    static std::vector<std::function<void()>> tasks;
    return tasks;
}

} // namespace

void AfxPumpWindowSystem() {
    AfxDispatchNativeMessages();
    std::vector<std::function<void()>> tasks = std::exchange(soonTasks(), {});
    for (auto& task : tasks) {
        task();
    }
}

void AfxWaitForWindowSystem() {
    if (soonTasks().empty()) {
        AfxWaitForNativeMessage();
    }
}

// Every post comes from a window procedure that the pump dispatched to, or from the program's own
// calls while the loop is not waiting: there is never a wait to end.
void AfxWakeWindowSystem() {}

void AfxPauseThread(DWORD milliseconds) {
    AfxPauseOnMessageQueue(std::max<std::chrono::microseconds>(
        std::chrono::milliseconds(milliseconds), AfxScreenFrameTime()));
}

void AfxRunSoon(std::function<void()> task) {
    if (task) {
        soonTasks().push_back(std::move(task));
    }
}
