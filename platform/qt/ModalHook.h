// The test hook that runs once from inside the next modal loop.
#pragma once

#include <functional>

std::function<void()>& AfxModalHook();
// Schedules the waiting hook, if any, to run as soon as the modal loop handles events.
void AfxArmModalHook();
