// Qt's messages for the length of a run: held while the application is made, then said, with a
// lack of memory told in one line and ending the program.
#include "qt/QtMessages.h"

#include "qt/Memory.h"
#include "qt/Terminal.h"

#include <cstdlib>
#include <utility>

namespace {

// Qt gives no error code, signal or status for the three failures below, only a warning, so they
// are known by the start of its text, word for word as Qt 6.4 (Debian 12's) writes it. A Qt that
// words one differently goes unrecognised: its warning is written like any other and the run
// carries on as Qt leaves it, waiting or blank for ever, except for the program's own images,
// which AfxRequireImage checks itself. reliability.LowMemory sees the thread's warning on every
// run (its case with thread stacks larger than memory); the image warnings come only at some of
// its limits, so a change to those may pass unseen.

// Qt tells of a thread it could not start only with this warning, and then waits for the thread
// for ever: the D-Bus connection's requests are answered on a thread of their own, and the X
// connection is read on another. Short of memory, the window comes up and never paints.
const QLatin1String kThreadNotStarted("QThread::start: Thread creation error");
// Qt tells of an image it could not allocate only with this warning, and hands out a null image
// that nothing can paint on: the view's picture, the title picture and the window's backing
// store alike. Short of memory, the window comes up and stays blank for ever.
const QLatin1String kImageNotMade("QImage: out of memory, returning null image");
// Qt tells of a shared-memory picture of the window it could not map with this warning (12 is
// ENOMEM), and the window then has nothing to paint on either.
const QLatin1String kSegmentNotMapped("failed to mmap segment from X server (12:");

// What of the program could not be made for lack of memory, by Qt's warning; empty for any other
// message.
QString memoryRunOut(const QString& message) {
    if (message.startsWith(kThreadNotStarted)) {
        // Qt adds the system's reason in parentheses.
        return QStringLiteral("a thread could not be started ") +
               message.mid(kThreadNotStarted.size()).trimmed();
    }
    if (message.startsWith(kImageNotMade) || message.startsWith(kSegmentNotMapped)) {
        return QStringLiteral("an image could not be allocated");
    }
    return QString();
}

// Qt's messages written as Qt writes them, in its format, but like the program's own lines.
void say(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    AfxSayLine(qFormatLogMessage(type, context, message));
}

AfxQtMessages*& liveMessages() {
    static AfxQtMessages* messages = nullptr;
    return messages;
}

std::optional<std::string> keep(const char* text) {
    return text ? std::optional<std::string>(text) : std::nullopt;
}

const char* given(const std::optional<std::string>& text) {
    return text ? text->c_str() : nullptr;
}

} // namespace

AfxQtMessages::AfxQtMessages(QString startFailedLine)
    : m_startFailedLine(std::move(startFailedLine)) {
    liveMessages() = this;
    m_previous = qInstallMessageHandler(handle);
}

AfxQtMessages::~AfxQtMessages() {
    qInstallMessageHandler(m_previous);
    liveMessages() = nullptr;
}

void AfxQtMessages::startUpIsOver() {
    const std::lock_guard<std::mutex> lock(m_guard);
    for (const HeldMessage& held : m_held) {
        const QMessageLogContext context(given(held.file), held.line, given(held.function),
                                         given(held.category));
        say(held.type, context, held.text);
    }
    m_held.clear();
    m_over = true;
}

void AfxQtMessages::handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (const QString what = memoryRunOut(text); !what.isEmpty()) {
        AfxEndShortOfMemory(what);
    }
    AfxQtMessages& messages = *liveMessages();
    std::unique_lock<std::mutex> lock(messages.m_guard);
    if (messages.m_over) {
        lock.unlock();
        say(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        AfxSayLine(messages.m_startFailedLine);
        std::_Exit(1);
    }
    messages.m_held.push_back({type, keep(context.file), keep(context.function),
                               keep(context.category), context.line, text});
}
