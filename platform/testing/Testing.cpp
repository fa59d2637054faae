// The test and benchmark hooks over the Qt room: typing, exposing, closing, reading pixels, fonts
// and what the window system and assistive technology were told.
#include "AfxTesting.h"

#include "Gdi.h"
#include "System.h"
#include "WinApp.h"
#include "qt/Accessibility.h"
#include "qt/Fonts.h"
#include "qt/GdiImpl.h"
#include "qt/PlatformChoice.h"
#include "qt/QtWindow.h"
#include "qt/StartUp.h"
#include "room/EventQueue.h"
#include "room/StartUp.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QBackingStore>
#include <QChildEvent>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QTemporaryFile>
#include <QWindow>

#include <cmath>

#include <memory>
#include <string_view>
#include <utility>

namespace {

// The strings are read as UTF-8, and their order is kept, since the order of font families is
// their order of preference.
QStringList toQt(const std::vector<std::string>& names) {
    QStringList list;
    for (const std::string& n : names) {
        list << QString::fromStdString(n);
    }
    return list;
}

// The Qt side of a window; nullptr while it has none.
AfxQtWindow* qtWindowOf(const CWnd* wnd) {
    // The cast is unchecked: it relies on every platform window in this room being an AfxQtWindow.
    // The pointer is only borrowed from the shared one the CWnd hands out, so it must not be kept
    // beyond the window's life.
    return wnd ? static_cast<AfxQtWindow*>(wnd->GetPlatformWindow().get()) : nullptr;
}

QWidget* widgetOf(const CWnd* wnd) {
    // A window can outlive its widget, as after AfxTestDeleteWidget, so null here means either no
    // window or no widget, and callers check for it.
    const AfxQtWindow* window = qtWindowOf(wnd);
    return window ? window->widget() : nullptr;
}

// Falls back to the main window's widget while no widget has the focus, so typing works before
// anything has been focused. It gives nullptr when there is no application object or no main
// window, and the key press is then dropped.
QWidget* focusTarget() {
    if (QWidget* focus = QApplication::focusWidget()) {
        return focus;
    }
    const CWinApp* app = AfxGetApp();
    return app ? widgetOf(app->m_pMainWnd) : nullptr;
}

// Qt's codes for letters and digits are their upper-case ASCII codes: 'a' (97) becomes 65, which
// is Qt::Key_A, and '5' (53) stays 53, which is Qt::Key_5. For other characters, Chinese ones
// among them, the key is unknown and only the event's text tells what was typed.
Qt::Key keyFor(UINT nChar) {
    if (nChar == ' ') {
        return Qt::Key_Space;
    }
    if (nChar == '\r') {
        return Qt::Key_Return;
    }
    if (nChar == 27) {
        return Qt::Key_Escape;
    }
    if (nChar < 128 && QChar(nChar).isLetterOrNumber()) {
        return static_cast<Qt::Key>(QChar(nChar).toUpper().unicode());
    }
    return Qt::Key_unknown;
}

// Walks the menus depth first, carrying the path so far in prefix. A menu "File" holding an item
// "Exit" with id 7 yields "File" and then "File>Exit=7"; a menu nested in it yields "File>title"
// before its own items. Separators yield nothing.
void describeMenu(const QList<QAction*>& actions, const QString& prefix,
                  std::vector<std::string>& out) {
    for (QAction* action : actions) {
        if (QMenu* sub = action->menu()) {
            out.push_back((prefix + action->text()).toStdString());
            describeMenu(sub->actions(), prefix + action->text() + QLatin1Char('>'), out);
        } else if (!action->isSeparator()) {
            out.push_back((prefix + action->text() + QLatin1Char('=') + action->data().toString())
                              .toStdString());
        }
    }
}

// Searches depth first and returns the first match. An action that opens a menu is only descended
// into and is never returned itself, whatever data it carries.
QAction* findAction(const QList<QAction*>& actions, UINT id) {
    for (QAction* action : actions) {
        if (QMenu* sub = action->menu()) {
            if (QAction* found = findAction(sub->actions(), id)) {
                return found;
            }
        } else if (action->data().toUInt() == id) {
            return action;
        }
    }
    return nullptr;
}

// A key press for the window with the keyboard focus, as the window system would post it.
void postKeyPress(UINT nChar, bool autoRepeat, UINT nRepCnt) {
    if (QWidget* target = focusTarget()) {
        // The UINT is read in place as one UCS-4 code unit, which works because both are 32 bits
        // wide. A character beyond U+FFFF becomes a surrogate pair in the text.
        const QString text = QString::fromUcs4(reinterpret_cast<const char32_t*>(&nChar), 1);
        // The event is posted, not sent, so nothing happens until the loop runs; the queue then
        // owns the event and deletes it. The repeat count travels in 16 bits, so it has to stay
        // below 65536.
        QCoreApplication::postEvent(target,
                                    new QKeyEvent(QEvent::KeyPress, keyFor(nChar), Qt::NoModifier,
                                                  text, autoRepeat, static_cast<quint16>(nRepCnt)));
    }
}

AfxTestScreen& screenAsked() {
    static AfxTestScreen screen;
    return screen;
}

// The image's pixels as COLORREF values, row by row.
std::vector<COLORREF> colourRefs(const QImage& image) {
    std::vector<COLORREF> pixels;
    // One factor is widened before the multiplication, so that the product is not computed in int.
    pixels.reserve(static_cast<std::size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            // The two layouts hold red and blue in opposite places: opaque red is 0xFFFF0000 as a
            // QRgb and 0x000000FF as a COLORREF. The alpha is dropped.
            pixels.push_back(RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)));
        }
    }
    return pixels;
}

// The window's client area as its top-level window's backing store holds it, in device pixels:
// what the presents so far have put on the screen, not the widget rendered afresh, so that
// drawing a present left out is missing. The client area starts at the device pixel nearest to
// where it lies in the window.
QImage presentedClient(const AfxQtWindow& window) {
    // Child widgets draw into the backing store of their top-level window, so the pixels are
    // looked up there and cut out by position.
    QWidget* top = window.widget()->window();
    QBackingStore* store = top->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    // There may be no store yet, as before the window is first shown, or one that does not paint
    // on an image. The null image returned then has no width, no height and no pixels. The check
    // is also what permits the cast below.
    if (!device || device->devType() != QInternal::Image) {
        return QImage();
    }
    const QImage& shown = *static_cast<const QImage*>(device);
    const double ratio = shown.devicePixelRatio();
    // Positions and sizes are logical and the stored image is in device pixels, so both are
    // multiplied by the ratio and rounded on their own. At a ratio of 1.25 an origin of (10, 21)
    // gives (12.5, 26.25) and so device pixel (13, 26), and a width of 101 gives 126.
    const QPointF at = QPointF(window.widget()->mapTo(top, window.clientOrigin())) * ratio;
    const QSize size = window.clientSize();
    QImage client = shown.copy(
        QRect(QPoint(static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y()))),
              QSize(static_cast<int>(std::lround(size.width() * ratio)),
                    static_cast<int>(std::lround(size.height() * ratio)))));
    client.setDevicePixelRatio(ratio);
    return client;
}

} // namespace

const AfxTestScreen& AfxTestScreenAsked() {
    return screenAsked();
}

void AfxTestInit(int& argc, char** argv, const AfxTestScreen& screen) {
    // Kept before anything else, so that AfxTestScreenAsked answers with the request itself even
    // where the platform in use cannot honour it.
    screenAsked() = screen;
    // Everything put into the environment here has to be there before the QApplication is made,
    // since Qt reads it while starting. A platform already named in the environment is left as it
    // is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Scaling inherited from the desktop is cleared first, so that pixel results depend only on
    // the screens asked for; the factor set below would be lost if this came after it.
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                             "QT_SCALE_FACTOR_ROUNDING_POLICY"}) {
        qunsetenv(name);
    }
    if (!screen.scaleFactor.empty()) {
        qputenv("QT_SCALE_FACTOR", screen.scaleFactor.c_str());
    }
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Qt warns without one; a private folder like the one it would fall back to keeps it quiet.
        const QString runtime = QDir::tempPath() + QStringLiteral("/runtime-zenkaro-tests");
        QDir().mkpath(runtime);
        // The runtime folder is made accessible to its owner alone, as Qt expects of
        // XDG_RUNTIME_DIR; with wider permissions it would warn again.
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
    // The offscreen platform reads its screens from a file named with the platform, once, as
    // the application is made.
    QTemporaryFile screens(qEnvironmentVariable("XDG_RUNTIME_DIR") +
                           QStringLiteral("/screens-XXXXXX.json"));
    // The screens are described only when the platform is plainly "offscreen"; with any other
    // platform, or if the file cannot be opened, the dots per inch have no effect.
    if (!screen.dotsPerInch.empty() && qgetenv("QT_QPA_PLATFORM") == "offscreen" &&
        screens.open()) {
        QStringList entries;
        for (std::size_t i = 0; i < screen.dotsPerInch.size(); ++i) {
            // Screen i starts at 1600 times i, so the second lies at x = 1600, directly right of
            // the first. The scale comes from logicalDpi over the base of 96: 144 dots per inch
            // make a factor of 1.5, while the screen's own device pixel ratio stays 1.
            entries << QStringLiteral("{\"name\": \"screen%1\", \"x\": %2, \"y\": 0, "
                                      "\"width\": 1600, \"height\": 1200, \"logicalDpi\": %3, "
                                      "\"logicalBaseDpi\": 96, \"dpr\": 1}")
                           .arg(i)
                           .arg(1600 * static_cast<int>(i))
                           .arg(screen.dotsPerInch[i]);
        }
        screens.write(
            QStringLiteral("{\"screens\": [%1]}").arg(entries.join(QStringLiteral(", "))).toUtf8());
        // Qt opens the file by its name, so the buffered text must reach the disk first. The
        // temporary file is removed when this function returns, by which time the application has
        // been made and has read it.
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    }
    // Qt keeps a reference to the count for the application's whole life. The application is
    // left for the process's end to reclaim: destroying it after main has returned crashes Qt.
    static int qtArgc = 0;
    // A further call finds the application already made and keeps it: the environment and the
    // remembered screens change, but the running application does not.
    if (!QCoreApplication::instance()) {
        qtArgc = argc;
        AfxPrepareApplicationAttributes();
        AfxKeepToExistingSessionBus();
        new QApplication(qtArgc, argv);
        AfxInstallAccessibleInterfaces();
    }
}

std::vector<std::string> AfxTestApplicationArguments() {
    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments()) {
        arguments.push_back(argument.toStdString());
    }
    return arguments;
}

std::vector<AfxTestQtOption> AfxTestQtOptions() {
    std::vector<AfxTestQtOption> options;
    // An option of kind None takes no value, and one of kind NextOrJoined sets both takesValue and
    // joinable. A kind that is neither takes its value from the next argument only.
    for (const AfxWindowSystemOption& option : AfxGetWindowSystemOptions().options) {
        // The help tells the X11 plugin's own options by the start of their description.
        options.push_back({option.name, option.value != AfxOptionValue::None,
                           option.value == AfxOptionValue::NextOrJoined,
                           std::string_view(option.description).starts_with("X11: ")});
    }
    return options;
}

void AfxTestWatchWindowSystem(std::function<void()> atTurn, std::function<void()> atWait) {
    // The connections outlive the call so that the next one can end the previous watch;
    // disconnecting one that was never made does nothing.
    static QMetaObject::Connection turns;
    static QMetaObject::Connection waits;
    QObject::disconnect(turns);
    QObject::disconnect(waits);
    // This is the dispatcher of the calling thread, so the watch must be set on the thread that
    // runs the loop, after AfxTestInit has made the application. The functions are called directly
    // from within the dispatcher's turn.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (atTurn) {
        turns = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, std::move(atTurn));
    }
    if (atWait) {
        waits = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock,
                                 std::move(atWait));
    }
}

void AfxTestTypeChar(UINT nChar, UINT nRepCnt) {
    // A count above one is marked as autorepeat, because a key pressed once cannot stand for
    // several characters. A count of 3 still posts a single event, carrying the 3.
    postKeyPress(nChar, nRepCnt > 1, nRepCnt);
}

void AfxTestTypeRepeat(UINT nChar) {
    postKeyPress(nChar, true, 1);
}

void AfxTestChooseCommand(UINT nID) {
    const CWinApp* app = AfxGetApp();
    CWnd* main = app ? app->m_pMainWnd : nullptr;
    QWidget* widget = widgetOf(main);
    if (!widget) {
        return;
    }
    // A command that is in the menu goes through its action, and one that is not is posted to the
    // main window directly. Both are queued, so the command runs from the loop and not inside this
    // call.
    QMenuBar* bar = widget->findChild<QMenuBar*>();
    if (QAction* action = bar ? findAction(bar->actions(), nID) : nullptr) {
        QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
        return;
    }
    // The window may be gone by the time the command would be posted; it then goes nowhere.
    std::weak_ptr<AfxPlatformWindow> target = main->GetPlatformWindow();
    QMetaObject::invokeMethod(
        qApp,
        [target, nID] {
            if (const std::shared_ptr<AfxPlatformWindow> window = target.lock()) {
                AfxPostCommand(window.get(), nID);
            }
        },
        Qt::QueuedConnection);
}

void AfxTestExpose(CWnd* pWnd) {
    QWidget* widget = widgetOf(pWnd);
    if (!widget) {
        return;
    }
    // The handle is null until the native window has been created, and nothing is posted then. The
    // expose covers the whole top-level window, not just the part where pWnd lies.
    QWindow* window = widget->window()->windowHandle();
    if (window) {
        QCoreApplication::postEvent(window,
                                    new QExposeEvent(QRegion(QRect(QPoint(0, 0), window->size()))));
    }
}

void AfxTestDeleteWidget(CWnd* pWnd) {
    // The widget goes at once, not through the queue; for a window without one this deletes a null
    // pointer, which does nothing.
    delete widgetOf(pWnd);
}

void AfxTestPostWhileWidgetIsDeleted(CWnd* pWnd, UINT nChar) {
    AfxQtWindow* window = qtWindowOf(pWnd);
    if (!window || !window->widget()) {
        return;
    }
    // QObject's destructor emits destroyed, when the QWidget part is already gone, so the
    // character arrives at the very moment the window is losing its widget. The lambda holds a
    // bare pointer: the layer's window must still exist when its widget is deleted.
    QObject::connect(window->widget(), &QObject::destroyed,
                     [window, nChar] { AfxPostChar(window, nChar); });
}

void AfxTestRequestClose(CWnd* pWnd) {
    if (QWidget* widget = widgetOf(pWnd)) {
        QCoreApplication::postEvent(widget->window(), new QCloseEvent);
    }
}

std::vector<COLORREF> AfxTestGrabClient(CWnd* pWnd, int* pWidth, int* pHeight) {
    const AfxQtWindow* window = qtWindowOf(pWnd);
    QImage image;
    if (window && window->widget()) {
        // Brings the device pixels back to logical size: at a ratio of 2, a client of 300 by 200
        // is stored as 600 by 400 and shrunk to 300 by 200. The default scaling picks pixels
        // without blending them, so each value is one that was really shown.
        image = presentedClient(*window).scaled(window->clientSize());
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    std::vector<COLORREF> pixels = colourRefs(image);
    if (pWidth) {
        *pWidth = image.width();
    }
    if (pHeight) {
        *pHeight = image.height();
    }
    return pixels;
}

std::vector<COLORREF> AfxTestGrabClientDevice(CWnd* pWnd, int* pWidth, int* pHeight,
                                              double* pScale) {
    const AfxQtWindow* window = qtWindowOf(pWnd);
    QImage image;
    if (window && window->widget()) {
        // Here the device pixels are kept unscaled. *pScale is written only when the window has a
        // widget, so a caller that may pass a window without one must set it beforehand; the width
        // and height are then 0.
        image = presentedClient(*window).convertToFormat(QImage::Format_RGB32);
        *pScale = image.devicePixelRatio();
    }
    *pWidth = image.width();
    *pHeight = image.height();
    return colourRefs(image);
}

std::vector<COLORREF> AfxTestTextInk(const char* face, int tenthsOfPoint, double scale,
                                     const char* text, int* pWidth, int* pHeight) {
    const QFont font =
        AfxMakeFont(QString::fromUtf8(face),
                    static_cast<int>(std::lround(AfxPointsToPixels(tenthsOfPoint) * scale)));
    const QString line = QString::fromUtf8(text);
    const QFontMetrics metrics(font);
    // A margin of one line height on each side leaves room for glyphs that reach beyond their
    // advance or line. With a height of 16, an ascent of 14 and an advance of 48, the image is 80
    // by 48 and the baseline lies at y = 30.
    const int margin = metrics.height();
    QImage image(metrics.horizontalAdvance(line) + 2 * margin, 3 * metrics.height(),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(margin, margin + metrics.ascent()), line);
    }
    // Grows from a null rectangle to the smallest one that holds every pixel that is not white.
    // Text that leaves no ink keeps it null, and copy() with a null rectangle returns the whole
    // image.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != QColor(Qt::white).rgb()) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    image = image.copy(ink);
    *pWidth = image.width();
    *pHeight = image.height();
    return colourRefs(image);
}

void AfxTestMoveTopLevel(CWnd* pWnd, int x, int y) {
    if (QWidget* widget = widgetOf(pWnd)) {
        widget->window()->move(x, y);
    }
}

void AfxTestPressInModal(int nKey) {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) {
        return;
    }
    // The key goes to the dialog's own focus widget, which it has even while the application
    // reports no focus; without one the dialog itself gets the key. Any value of nKey other than
    // IDOK is sent as Escape.
    QWidget* target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    const bool ok = nKey == IDOK;
    QCoreApplication::postEvent(
        target, new QKeyEvent(QEvent::KeyPress, ok ? Qt::Key_Return : Qt::Key_Escape,
                              Qt::NoModifier, ok ? QStringLiteral("\r") : QStringLiteral("\x1b")));
}

int AfxTestFontPixelSize(CFont* pFont) {
    return AfxQtFont(pFont->GetImpl()->font.get()).pixelSize();
}

std::string AfxTestFamiliesThatDraw(CFont* pFont, const char* text) {
    return AfxFamiliesThatDraw(AfxQtFont(pFont->GetImpl()->font.get()), QString::fromUtf8(text))
        .toStdString();
}

AfxTestPlatformChoice AfxTestChoosePlatform(const AfxTestPlatformSources& sources) {
    const AfxPlatformChoice choice = AfxChoosePlatform(
        {QByteArray::fromStdString(sources.platformOption),
         QByteArray::fromStdString(sources.displayOption),
         QByteArray::fromStdString(sources.qpaPlatform), QByteArray::fromStdString(sources.display),
         QByteArray::fromStdString(sources.waylandDisplay),
         QByteArray::fromStdString(sources.sessionType)});
    // Indexed by the numeric value of waylandFirst, so the words must stand in the order of that
    // enumeration, and a value added to it needs its word here.
    const char* const waylandFirst[] = {"no", "asked", "suggested"};
    return {choice.named.toStdString(), waylandFirst[static_cast<int>(choice.waylandFirst)],
            choice.display.toStdString()};
}

void AfxTestSetMissingFontAdvice(const char* advice) {
    AfxSetMissingFontAdvice(advice);
}

std::vector<std::string> AfxTestChooseFontFamilies(const char* face,
                                                   const std::vector<std::string>& installed,
                                                   const std::vector<std::string>& chinese,
                                                   std::string* warning) {
    QString message;
    const QStringList families =
        AfxChooseFamilies(QString::fromUtf8(face), toQt(installed), toQt(chinese), &message);
    // The message is always collected locally, so a caller with no interest in it may pass null.
    if (warning) {
        *warning = message.toStdString();
    }
    std::vector<std::string> out;
    for (const QString& f : families) {
        out.push_back(f.toStdString());
    }
    return out;
}

AfxTestWindowInfo AfxTestDescribeWindow(CWnd* pWnd) {
    AfxTestWindowInfo info;
    const QWidget* w = widgetOf(pWnd);
    if (!w) {
        return info;
    }
    const Qt::WindowFlags flags = w->windowFlags();
    info.caption = w->windowTitle().toStdString();
    info.width = w->width();
    info.height = w->height();
    // Equal minimum and maximum sizes alone do not count as fixed: the window must also carry the
    // hint that tells the window manager.
    info.fixedSize =
        w->minimumSize() == w->maximumSize() && (flags & Qt::MSWindowsFixedSizeDialogHint);
    info.closeButton = flags.testFlag(Qt::WindowCloseButtonHint);
    info.minimizeButton = flags.testFlag(Qt::WindowMinimizeButtonHint);
    info.maximizeButton = flags.testFlag(Qt::WindowMaximizeButtonHint);
    // A window without an icon of its own reports the application's, so having one is not enough:
    // its cache key must also differ from that of the application's icon.
    info.hasIcon = !w->windowIcon().isNull() &&
                   w->windowIcon().cacheKey() != QApplication::windowIcon().cacheKey();
    if (const QMenuBar* bar = w->findChild<QMenuBar*>()) {
        info.menuBarHeight = bar->height();
        describeMenu(bar->actions(), QString(), info.menu);
    }
    return info;
}

AfxTestAccessibleInfo AfxTestDescribeAccessible(CWnd* pWnd) {
    AfxTestAccessibleInfo info;
    QWidget* widget = widgetOf(pWnd);
    if (!widget) {
        return info;
    }
    // Read back through the accessibility interface, as a screen reader would.
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget)) {
        info.name = accessible->text(QAccessible::Name).toStdString();
        info.description = accessible->text(QAccessible::Description).toStdString();
    }
    if (const AfxQtWindow* window = AfxQtWindow::ofWidget(widget)) {
        info.announced = window->announcement().text().toStdString();
    }
    return info;
}

// A notification is a child widget of the window's widget, made anew for every announcement; the
// widget of a child window has no other children.
class AfxTestAnnouncementCounter::Watch : public QObject {
public:
    // A null widget is accepted, as for a window without one; the count then stays 0.
    explicit Watch(QWidget* widget) : m_widget(widget) {
        if (m_widget) {
            m_widget->installEventFilter(this);
        }
    }
    ~Watch() override {
        // The widget may be deleted before the counter. The QPointer is null by then, so the
        // filter is not taken off a dead object.
        if (m_widget) {
            m_widget->removeEventFilter(this);
        }
    }

    bool eventFilter(QObject*, QEvent* event) override {
        // Qt sends ChildAdded while the child is still being constructed, so little more can be
        // asked of it than whether it is a widget. That is enough to leave out children that are
        // plain objects.
        if (event->type() == QEvent::ChildAdded &&
            static_cast<QChildEvent*>(event)->child()->isWidgetType()) {
            ++m_count;
        }
        // Nothing is swallowed: the widget handles the event as it would without the counter.
        return false;
    }

    int count() const { return m_count; }

private:
    QPointer<QWidget> m_widget;
    int m_count = 0;
};

AfxTestAnnouncementCounter::AfxTestAnnouncementCounter(CWnd* pWnd)
    : m_watch(std::make_unique<Watch>(widgetOf(pWnd))) {}

// Defined here and not in the header, because destroying the unique_ptr needs the complete Watch,
// which only this file has.
AfxTestAnnouncementCounter::~AfxTestAnnouncementCounter() = default;

int AfxTestAnnouncementCounter::count() const {
    return m_watch->count();
}
