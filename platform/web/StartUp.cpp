// The page as the window system: it reads no command line and is always there, at the scale the
// browser gives it; when the program ends, the page says so.
#include "web/StartUp.h"

#include "web/PageCalls.h"

AfxWindowSystemOptions AfxGetWindowSystemOptions() {
    return {};
}

// The program's advice on fonts is not needed: the browser finds each character a face of its own
// when the Song faces that the page asks for are missing, and never warns.
std::unique_ptr<AfxRunningWindowSystem> AfxStartWindowSystem(const AfxStartParameters&) {
    return std::make_unique<AfxPageWindowSystem>();
}

AfxPageWindowSystem::~AfxPageWindowSystem() {
    zk_program_ended();
}
