// Starting the page's side of the program, and saying so when the program has ended.
#pragma once

#include <string>

// The page is the window system and is always there: empty.
std::string AfxCheckDisplay();

// The window system for the length of a run. The page shows its windows while it lives; when it
// ends with the program, the page says that the performance is over.
class AfxWindowSystem {
public:
    AfxWindowSystem(int argc, char** argv, const char* desktopEntry, const std::string& command);
    ~AfxWindowSystem();
    AfxWindowSystem(const AfxWindowSystem&) = delete;
    AfxWindowSystem& operator=(const AfxWindowSystem&) = delete;
};
