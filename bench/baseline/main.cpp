// A bare Qt 6 program shaped like Zenkaro's title screen, to measure what Qt itself costs.
//
// It is a fixed-size main window with a two-menu menu bar over a 320 × 420 widget that paints the
// title picture, decoded once, and takes the keyboard focus. With ZENKARO_TRACE naming a file it
// writes the lines Zenkaro writes around a paint and when it takes a typed character, in
// Zenkaro's format, so that bench/run reads both programs alike.
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

std::FILE* traceFile() {
    static std::FILE* file = [] {
        const char* path = std::getenv("ZENKARO_TRACE");
        std::FILE* f = (path && *path) ? std::fopen(path, "w") : nullptr;
        if (f) {
            std::setvbuf(f, nullptr, _IOLBF, 0);
        }
        return f;
    }();
    return file;
}

void trace(const char* event) {
    if (std::FILE* f = traceFile()) {
        using namespace std::chrono;
        const auto now = duration_cast<microseconds>(steady_clock::now().time_since_epoch());
        std::fprintf(f, "%lld %s\n", static_cast<long long>(now.count()), event);
    }
}

// Set while a paint of the picture has begun and the pixels have not yet left for the screen.
bool paintUnfinished = false;

class PictureView : public QWidget {
public:
    PictureView() : m_picture(QImage(":/TitlePicture.bmp").convertToFormat(QImage::Format_RGB32)) {
        setFixedSize(320, 420);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    // Zenkaro's trace says "present" just before its widget copies the finished picture out; this
    // is the same moment here, since Qt pushes what this handler draws once it returns.
    void paintEvent(QPaintEvent* event) override {
        trace("paint-begin");
        trace("present");
        paintUnfinished = true;
        QPainter painter(this);
        painter.drawImage(event->rect(), m_picture, event->rect());
    }

    // Where Zenkaro's loop would take the character the key makes; nothing else is done with it.
    void keyPressEvent(QKeyEvent* event) override {
        if (!event->text().isEmpty()) {
            trace("take char");
            trace("done char");
        }
    }

private:
    QImage m_picture;
};

// Qt flushes a window's painted pixels to the window system before the expose or update event of
// that window returns, so the end of such an event is when the paint has reached the screen.
class TracingApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        const bool handled = QApplication::notify(receiver, event);
        if (paintUnfinished && receiver->isWindowType()) {
            paintUnfinished = false;
            trace("paint-end");
        }
        return handled;
    }
};

// Whether a session bus is there to be used: one named in the environment, or the user's own
// in the runtime folder, where libdbus looks for it.
bool sessionBusKnown() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return true;
    }
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo(QString::fromLocal8Bit(runtime + "/bus")).exists();
}

} // namespace

int main(int argc, char** argv) {
    // What Zenkaro does too, so that neither program pays for what the other skips: the menu bar
    // stays in the window rather than going to a desktop's global menu, and without a session bus
    // none is started (libdbus would otherwise run dbus-launch on every start, for the
    // accessibility bridge and the global menu). An address of no kind libdbus knows makes it
    // refuse at once.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    if (!sessionBusKnown()) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
    TracingApplication application(argc, argv);

    QMainWindow window(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                    Qt::WindowCloseButtonHint);
    window.setWindowTitle("Vandrel - Baseline");
    QMenu* game = window.menuBar()->addMenu("游戏(&G)");
    game->addAction("退出(&X)", &application, &QApplication::quit);
    QMenu* help = window.menuBar()->addMenu("帮助(&H)");
    help->addAction("关于 Zenkaro(&A)...");
    auto* view = new PictureView;
    window.setCentralWidget(view);
    view->setFocus();
    window.setFixedSize(window.sizeHint());
    window.show();

    return application.exec();
}
