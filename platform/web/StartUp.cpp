// The page as the window system: it reads no command line and is always there, at the scale the
// browser gives it; when the program ends, the page says so.
#include "web/StartUp.h"

#include "web/PageCalls.h"

AfxWindowSystemOptions AfxGetWindowSystemOptions() {
    return {};
}

// The program's advice on fonts is not needed: where the machine has none of the Song faces that
// the page asks for, the page brings its own (page/Fonts.js) before the program starts.
std::unique_ptr<AfxRunningWindowSystem> AfxStartWindowSystem(const AfxStartParameters&) {
    return std::make_unique<AfxPageWindowSystem>();
}

AfxPageWindowSystem::~AfxPageWindowSystem() {
    zk_program_ended();
}
