// Watches the connection to the X display for the length of a run.
#pragma once

#include <string>

// While one is alive, a display connection that breaks (the X server has gone away) ends the
// program at once with status 1 and one line of its own on stderr, in place of Qt's words and
// Xlib's. Made once the application object exists; has nothing to watch on other window systems.
class AfxDisplayWatch {
public:
    explicit AfxDisplayWatch(const std::string& command);
    ~AfxDisplayWatch();
    AfxDisplayWatch(const AfxDisplayWatch&) = delete;
    AfxDisplayWatch& operator=(const AfxDisplayWatch&) = delete;
};
