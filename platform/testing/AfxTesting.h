// Hooks for tests and benchmarks: drive the message loop, type characters as the window system
// would deliver them, read back pixels, and watch or shorten the pauses of animations.
#pragma once

#include "AfxConstants.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CFont;
class CWnd;

// The screens a test process runs on: one unscaled screen unless it names a factor of device
// pixels to logical ones, as QT_SCALE_FACTOR would, or the logical dots per inch a desktop gives
// each screen, as Xft.dpi would (offscreen only; the screens stand side by side, 1600 device
// pixels wide each, the first one at the left).
struct AfxTestScreen {
    std::string scaleFactor;
    std::vector<int> dotsPerInch;
};

// Makes the window system usable in a test process (offscreen unless a platform is named);
// call once in the test's main() before anything else of the layer.
void AfxTestInit(int& argc, char** argv, const AfxTestScreen& screen = {});
// The screens that AfxTestInit was asked for.
const AfxTestScreen& AfxTestScreenAsked();

// The arguments that Qt's application left of its command line once it took its own options
// out, the command first.
std::vector<std::string> AfxTestApplicationArguments();

// Qt's options as the program's command line lets them through to Qt.
struct AfxTestQtOption {
    std::string name; // without the dash
    bool takesValue = false;
    bool joinable = false; // the value may also follow '=' in the same argument
    bool x11 = false;      // read by the X11 plugin alone
};
std::vector<AfxTestQtOption> AfxTestQtOptions();

// The platform Qt is to try, chosen from a command line's -platform and -display and an
// environment, before any display is asked whether it answers.
struct AfxTestPlatformSources {
    std::string platformOption, displayOption; // empty when not given
    std::string qpaPlatform, display, waylandDisplay, sessionType;
};
struct AfxTestPlatformChoice {
    std::string named;        // the platforms named, passed on to Qt as they are
    std::string waylandFirst; // otherwise "asked", "suggested" or "no"
    std::string display;      // the X display
};
AfxTestPlatformChoice AfxTestChoosePlatform(const AfxTestPlatformSources& sources);

// Handles every waiting message and repaint, in the order the loop would, until nothing waits.
void AfxTestPumpUntilIdle();

// Calls atTurn each time the thread lets the window system deliver what it has, waiting or not,
// and atWait each time the thread is about to block until the window system has more. Empty
// functions stop the watch.
void AfxTestWatchWindowSystem(std::function<void()> atTurn, std::function<void()> atWait);

// Queues a typed character for the window that has the keyboard focus, through the same path
// as a real key press (nRepCnt > 1 is one message with that repeat count).
void AfxTestTypeChar(UINT nChar, UINT nRepCnt = 1);
// Queues one autorepeat of a key held down, as the window system delivers each one: a press
// marked as a repeat, with a repeat count of one.
void AfxTestTypeRepeat(UINT nChar);

// Queues a menu command, as choosing it from the menu bar would.
void AfxTestChooseCommand(UINT nID);

// Deletes the window's widget behind the layer's back, as Qt deletes a parent widget's children,
// leaving the layer's window without one.
void AfxTestDeleteWidget(CWnd* pWnd);
// Has the window's widget post a typed character for the window while the widget is deleted.
void AfxTestPostWhileWidgetIsDeleted(CWnd* pWnd, UINT nChar);
// Takes every event waiting in the queue without delivering it; returns how many there were.
int AfxTestDiscardWaitingEvents();

// Has the window system uncover the whole window: an erase and a paint follow.
void AfxTestExpose(CWnd* pWnd);

// Asks to close the top-level window as its close button would; the request waits its turn.
void AfxTestRequestClose(CWnd* pWnd);

// The window's client area pixels as COLORREF values, row by row, in logical pixels.
std::vector<COLORREF> AfxTestGrabClient(CWnd* pWnd, int* pWidth = nullptr, int* pHeight = nullptr);
COLORREF AfxTestGetPixel(CWnd* pWnd, int x, int y);
// Moves the window's top-level window to a place on the desktop, in the first screen's logical
// pixels, as a user dragging it there would.
void AfxTestMoveTopLevel(CWnd* pWnd, int x, int y);
// The client area as the window system shows it, in device pixels, and how many device pixels
// one logical pixel spans.
std::vector<COLORREF> AfxTestGrabClientDevice(CWnd* pWnd, int* pWidth, int* pHeight,
                                              double* pScale);

// The ink of a line of text in the face at a size in tenths of a point, rendered by the font
// engine at that size times scale: black on white, cropped to the ink.
std::vector<COLORREF> AfxTestTextInk(const char* face, int tenthsOfPoint, double scale,
                                     const char* text, int* pWidth, int* pHeight);

// Called at every Sleep with its argument; when it returns false the wait itself is skipped
// (what was drawn is still shown). An empty function restores real sleeping.
void AfxTestSetSleepHook(std::function<bool(DWORD)> hook);

// Runs fn from inside the next modal loop once the dialog is up (to inspect or close it).
void AfxTestWhenModal(std::function<void()> fn);
// Sends a key to the active modal dialog: IDOK for Enter, IDCANCEL for Escape.
void AfxTestPressInModal(int nKey);

// The pixel size the font was made with.
int AfxTestFontPixelSize(CFont* pFont);

// Families that actually drew the text when laid out in the font, joined by ", ".
std::string AfxTestFamiliesThatDraw(CFont* pFont, const char* text);

// What the program tells its user to install when no font with Simplified Chinese is found, as
// the start of the window system hands it to the fonts.
void AfxTestSetMissingFontAdvice(const char* advice);

// The families a font for face would ask for, given the installed families and those with
// Simplified Chinese; *warning gets the message shown when no Chinese face is among them.
std::vector<std::string> AfxTestChooseFontFamilies(const char* face,
                                                   const std::vector<std::string>& installed,
                                                   const std::vector<std::string>& chinese,
                                                   std::string* warning);

// What the window system was told about a top-level window.
struct AfxTestWindowInfo {
    std::string caption;
    int width = 0, height = 0; // the top-level widget, without the window manager's frame
    bool fixedSize = false;    // neither the user nor the window manager can resize it
    bool closeButton = false, minimizeButton = false, maximizeButton = false;
    bool hasIcon = false;
    int menuBarHeight = 0;
    std::vector<std::string> menu; // "title" for a menu, "title>item=id" for its items
};
AfxTestWindowInfo AfxTestDescribeWindow(CWnd* pWnd);

// What assistive technology learns of a window: its accessible name and description as its
// accessibility interface gives them, and the text it last announced.
struct AfxTestAccessibleInfo {
    std::string name;
    std::string description;
    std::string announced;
};
AfxTestAccessibleInfo AfxTestDescribeAccessible(CWnd* pWnd);

// Counts the announcements a child window makes while the counter lives, whether or not it has
// the focus: each is a new notification for assistive technology.
class AfxTestAnnouncementCounter {
public:
    explicit AfxTestAnnouncementCounter(CWnd* pWnd);
    ~AfxTestAnnouncementCounter();
    AfxTestAnnouncementCounter(const AfxTestAnnouncementCounter&) = delete;
    AfxTestAnnouncementCounter& operator=(const AfxTestAnnouncementCounter&) = delete;

    int count() const;

private:
    class Watch;
    std::unique_ptr<Watch> m_watch;
};
