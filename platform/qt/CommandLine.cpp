// Qt's options on the command line: those that QCoreApplication, QGuiApplication, QApplication
// and the X11 plugin take out of it for themselves, as Qt 6.4 reads them, and so the ones the
// program lets through to Qt.
#include "room/StartUp.h"

namespace {

// The options that only the X11 plugin reads, and that are left unused on other platforms, say
// so at the start of their description.
constexpr AfxWindowSystemOption kQtOptions[] = {
    {"platform", AfxOptionValue::Next, "name[:options]",
     "The window system plugin: xcb, wayland or offscreen."},
    {"platformpluginpath", AfxOptionValue::Next, "path",
     "A folder to look for window system plugins in."},
    {"platformtheme", AfxOptionValue::Next, "theme", "The platform theme."},
    {"plugin", AfxOptionValue::Next, "plugin", "A further plugin to load; may be repeated."},
    {"qwindowgeometry", AfxOptionValue::Next, "geometry",
     "The main window's geometry, in X11's form WxH+X+Y."},
    {"qwindowicon", AfxOptionValue::Next, "icon", "The icon of the windows."},
    {"qwindowtitle", AfxOptionValue::Next, "title", "The caption of the main window."},
    {"reverse", AfxOptionValue::None, nullptr, "Lays the windows out from right to left."},
    {"session", AfxOptionValue::Next, "session", "The session manager's name for this run."},
    {"style", AfxOptionValue::NextOrJoined, "style",
     "The widget style of the menus and the About box."},
    {"stylesheet", AfxOptionValue::NextOrJoined, "file", "A style sheet for those widgets."},
    {"widgetcount", AfxOptionValue::None, nullptr, "Says at the end how many widgets were left."},
    {"qmljsdebugger", AfxOptionValue::NextOrJoined, "value", "Settings of the QML debugger."},
    {"display", AfxOptionValue::Next, "display", "X11: The display to use instead of $DISPLAY."},
    {"name", AfxOptionValue::Next, "name", "X11: The instance name in the window class."},
    {"nograb", AfxOptionValue::None, nullptr, "X11: Never grabs the mouse or the keyboard."},
    {"dograb", AfxOptionValue::None, nullptr, "X11: Grabs them even under a debugger."},
    {"visual", AfxOptionValue::Next, "id", "X11: The visual to draw with."},
    {"geometry", AfxOptionValue::Next, "geometry", "X11: The same as --qwindowgeometry."},
    {"icon", AfxOptionValue::Next, "icon", "X11: The same as --qwindowicon."},
    {"title", AfxOptionValue::Next, "title", "X11: The same as --qwindowtitle."},
};

} // namespace

AfxWindowSystemOptions AfxGetWindowSystemOptions() {
    return {"Displays help including Qt specific options.", kQtOptions};
}
