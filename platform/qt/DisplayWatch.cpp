// Tells of a lost display connection in one line of the program's own and ends the run.
//
// When the X server goes away, Qt notices it in one of two places, and says so in both before it
// exits with status 1: its event loop finds the connection broken, or Xlib, used beside xcb,
// calls its I/O error handler, which Qt has print a warning before Xlib prints its own lines.
// Either way a message passes through Qt's message handler while the connection is broken; that
// is the moment to speak and end, which no native event filter sees. Nothing of the text is read:
// the connection's own error state decides.
#include "qt/DisplayWatch.h"

#include "qt/Terminal.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <atomic>
#include <cstdlib>

namespace {

struct Watch {
    std::atomic<xcb_connection_t*> connection{nullptr};
    QtMessageHandler previous = nullptr;
    QString line;       // what is said when the connection breaks
    QString memoryLine; // what is said when it breaks for lack of memory
};

Watch& watch() {
    static Watch w;
    return w;
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Watch& w = watch();
    xcb_connection_t* connection = w.connection.load();
    const int error = connection ? xcb_connection_has_error(connection) : 0;
    if (error) {
        // Nothing can be shown any more; ending here leaves out the rest of Qt's and Xlib's words.
        // The connection also breaks when its own buffers cannot be allocated, with the display
        // still there: that is a lack of memory, and is told as one.
        AfxSayLine(error == XCB_CONN_CLOSED_MEM_INSUFFICIENT ? w.memoryLine : w.line);
        std::_Exit(1);
    }
    w.previous(type, context, text);
}

} // namespace

AfxDisplayWatch::AfxDisplayWatch(const std::string& command, const QString& display) {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) {
        return;
    }
    Watch& w = watch();
    w.line = QStringLiteral("%1: the connection to the display '%2' was lost")
                 .arg(QString::fromStdString(command), display);
    w.memoryLine =
        QStringLiteral("%1: not enough memory: the connection to the display '%2' could not go on")
            .arg(QString::fromStdString(command), display);
    w.previous = qInstallMessageHandler(handleMessage);
    w.connection = x11->connection();
}

AfxDisplayWatch::~AfxDisplayWatch() {
    Watch& w = watch();
    if (w.connection.exchange(nullptr)) {
        qInstallMessageHandler(w.previous);
    }
}
