// Starting the page's side of the program, and saying so when the program has ended.
#pragma once

#include "room/StartUp.h"

// The page as the window system for the length of a run. When it ends with the program, the page
// says that the performance is over.
class AfxPageWindowSystem : public AfxRunningWindowSystem {
public:
    AfxPageWindowSystem() = default;
    ~AfxPageWindowSystem() override;
    AfxPageWindowSystem(const AfxPageWindowSystem&) = delete;
    AfxPageWindowSystem& operator=(const AfxPageWindowSystem&) = delete;
};
