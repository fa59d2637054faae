// What the entry point checks before the window system is started.
#pragma once

#include "WinApp.h"

#include <QString>
#include <QStringList>

#include <optional>

// Reads the command line. An exit status when the program should stop now (after --help or
// --version, or with a message for an unknown option); nothing when it should go on.
std::optional<int> AfxHandleCommandLine(const QStringList& arguments, const AfxProgramInfo& info);

// Chooses the platform plugin when none is named and checks that its display answers. Empty
// when the window system can be started; otherwise one line saying what is missing.
QString AfxCheckDisplay();

// Settings the application object must be created with: whole scale factors, so the view's
// pixels are enlarged crisply on dense screens, and the menu bar kept inside the window, since
// the window's size is computed with the bar in it.
void AfxPrepareApplicationAttributes();
