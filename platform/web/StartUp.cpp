// The page as the window system: nothing to check or open, and the word of the program's end.
#include "web/StartUp.h"

#include "web/PageCalls.h"

std::string AfxCheckDisplay() {
    return {};
}

AfxWindowSystem::AfxWindowSystem(int, char**, const char*, const std::string&) {}

AfxWindowSystem::~AfxWindowSystem() {
    zk_program_ended();
}
