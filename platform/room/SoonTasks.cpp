// The list of tasks for the next turn, taken whole at each turn.
#include "room/SoonTasks.h"

#include <utility>
#include <vector>

namespace {

std::vector<std::function<void()>>& soonTasks() {
    static std::vector<std::function<void()>> tasks;
    return tasks;
}

} // namespace

bool AfxAddSoonTask(std::function<void()> task) {
    if (!task) {
        return false;
    }
    soonTasks().push_back(std::move(task));
    return true;
}

void AfxRunSoonTasks() {
    std::vector<std::function<void()>> tasks = std::exchange(soonTasks(), {});
    for (auto& task : tasks) {
        task();
    }
}

bool AfxSoonTasksWaiting() {
    return !soonTasks().empty();
}
