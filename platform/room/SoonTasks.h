// The tasks that AfxRunSoon asks for (room/EventLoop.h), for a room whose window system keeps no
// list of them: the room runs them at its pump and wakes itself when one is added.
#pragma once

#include <functional>

// Keeps the task for the next turn; false when there is no task.
bool AfxAddSoonTask(std::function<void()> task);
// Runs the tasks asked for before this call; those that they ask for wait for the next turn.
void AfxRunSoonTasks();
// Whether a task waits for the next turn, so that the room does not wait for its window system.
bool AfxSoonTasksWaiting();
