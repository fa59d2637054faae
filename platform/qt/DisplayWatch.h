// Watches the connection to the X display for the length of a run.
#pragma once

#include <QString>

#include <string>

// While one is alive, a display connection that breaks (the X server has gone away) ends the
// program at once with status 1 and one line of its own on stderr, in place of Qt's words and
// Xlib's, naming the display it was started on. Made once the application object exists; has
// nothing to watch on other window systems.
class AfxDisplayWatch {
public:
    AfxDisplayWatch(const std::string& command, const QString& display);
    ~AfxDisplayWatch();
    AfxDisplayWatch(const AfxDisplayWatch&) = delete;
    AfxDisplayWatch& operator=(const AfxDisplayWatch&) = delete;
};
