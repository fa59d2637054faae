// Windows as the window system: it reads no options of its own from the command line and is
// there whenever the program runs.
#include "room/StartUp.h"

AfxWindowSystemOptions AfxGetWindowSystemOptions() {
    return {};
}

std::unique_ptr<AfxRunningWindowSystem> AfxStartWindowSystem(const AfxStartParameters&) {
    return std::make_unique<AfxRunningWindowSystem>();
}
