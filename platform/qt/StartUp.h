// Starting the window system: the checks a run needs first, and Qt's application.
#pragma once

#include "room/StartUp.h"

#include <QString>

#include <memory>

class AfxDisplayWatch;
class AfxQtMessages;
class QApplication;
struct AfxPlatformChoice;

// Settings the application object must be created with: the screen's own scale factor, unrounded,
// so that the window has the size the desktop asks for (the view draws evenly at fractional
// factors too), and the menu bar kept inside the window, since the window's size is computed with
// the bar in it.
void AfxPrepareApplicationAttributes();

// Qt's application for the length of a run, unless one exists already, named by the program's
// desktop entry and started on the platforms the check of the choice found, which Qt is told. A
// window system that Qt cannot start ends the program with status 1 and one line, which begins
// with the command's name; so do a window system without a screen and a display connection lost
// while the application lives.
class AfxWindowSystem : public AfxRunningWindowSystem {
public:
    AfxWindowSystem(const AfxStartParameters& start, const AfxPlatformChoice& choice,
                    const QString& platforms);
    ~AfxWindowSystem() override;
    // On Wayland the process ends here, once the compositor has taken every request and the
    // program's own output is flushed: Qt 6.4's Wayland connection can hang for ever as it shuts
    // down (see RunEnded in StartUp.cpp). Elsewhere the status is returned.
    int RunEnded(int status) override;
    AfxWindowSystem(const AfxWindowSystem&) = delete;
    AfxWindowSystem& operator=(const AfxWindowSystem&) = delete;

private:
    int m_argc = 0; // outlives the application, which refers to it
    // Goes after the application, whose messages it takes until the end.
    std::unique_ptr<AfxQtMessages> m_messages;
    std::unique_ptr<QApplication> m_application;
    // Goes before the application, whose display connection it watches.
    std::unique_ptr<AfxDisplayWatch> m_displayWatch;
};
