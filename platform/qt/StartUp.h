// Starting the window system: the command line, a display that answers, the Qt application.
#pragma once

#include <memory>
#include <optional>
#include <string>

class QApplication;

// The command's name as it was typed, for the start of messages; fallback when there is none.
std::string AfxCommandName(int argc, char** argv, const char* fallback);

// Reads the command line. An exit status when the program should stop now (after --help or
// --version, or with a message for an unknown option); nothing when it should go on.
std::optional<int> AfxHandleCommandLine(int argc, char** argv, const char* name,
                                        const char* version, const char* summary);

// Chooses the platform plugin when none is named and checks that its display answers. Empty
// when the window system can be started; otherwise one line saying what is missing.
std::string AfxCheckDisplay();

// Settings the application object must be created with: whole scale factors, so the view's
// pixels are enlarged crisply on dense screens, and the menu bar kept inside the window, since
// the window's size is computed with the bar in it.
void AfxPrepareApplicationAttributes();

// Qt's application for the length of a run, unless one exists already, named as the program.
class AfxWindowSystem {
public:
    AfxWindowSystem(int argc, char** argv);
    ~AfxWindowSystem();
    AfxWindowSystem(const AfxWindowSystem&) = delete;
    AfxWindowSystem& operator=(const AfxWindowSystem&) = delete;

    void setApplicationName(const char* name);

private:
    std::unique_ptr<QApplication> m_application;
};
