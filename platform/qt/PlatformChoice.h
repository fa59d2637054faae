// Choosing the window system that Qt is to start: which of its platforms to try in turn, made from
// the command line and the environment, and the check that the X display or the Wayland
// compositor they need answers, made before Qt tries it, since Qt aborts when it cannot connect.
#pragma once

#include "room/StartUp.h"

#include <QByteArray>
#include <QString>

#include <vector>

// What the choice is made from.
struct AfxPlatformSources {
    QByteArray platformOption; // -platform; empty when not given
    QByteArray displayOption;  // -display
    QByteArray qpaPlatform;    // QT_QPA_PLATFORM
    QByteArray display;        // DISPLAY
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray sessionType;    // XDG_SESSION_TYPE
};

// The sources of this run: the last -platform and -display among the options given, and the
// environment.
AfxPlatformSources AfxPlatformSourcesOfRun(const std::vector<AfxOptionGiven>& options);

// When no platform is named, whether a Wayland compositor is tried before the X display.
enum class AfxWaylandFirst {
    No,
    Asked,    // WAYLAND_DISPLAY names one; when it does not answer, the refusal names it too
    Suggested // only the session says Wayland, which Qt would try by itself: one that does not
              // answer is passed over, so that Qt neither warns of it nor names it
};

struct AfxPlatformChoice {
    // The platforms named, as -platform or else QT_QPA_PLATFORM gives them, which Qt tries in
    // turn and the program passes on as they are; empty when none is named.
    QString named;
    AfxWaylandFirst waylandFirst = AfxWaylandFirst::No;
    QByteArray display; // the X display: -display before DISPLAY
};

// Qt lets -platform win over QT_QPA_PLATFORM, and a platform named wins over what the session
// suggests; the program's own preference for Wayland, when WAYLAND_DISPLAY names a compositor,
// comes only after both.
AfxPlatformChoice AfxChoosePlatform(const AfxPlatformSources& sources);

// What the check of a choice found: the platforms Qt is to be given, as QT_QPA_PLATFORM holds
// them, and the line that says why none of them can be reached; empty when the run can go on. Qt
// tries any platform but X and Wayland (the offscreen one, a frame buffer, a bogus name) itself,
// and its failure is told as the application starts.
struct AfxPlatformCheck {
    QString platforms;
    QString problem;
};

AfxPlatformCheck AfxCheckPlatform(const AfxPlatformChoice& choice);

// Whether Qt may start on Wayland with those platforms: with none named it may choose Wayland by
// itself.
bool AfxMayBeWayland(const QString& platforms);
