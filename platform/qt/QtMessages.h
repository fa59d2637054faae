// Qt's messages for the length of a run: held back while the application object is made, then
// written like the program's own lines; a lack of memory ends the program in either stage.
#pragma once

#include <QString>
#include <QtGlobal>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

// While one lives, Qt's messages go through it; made before the application object, destroyed
// after it, when Qt's threads have ended and no message can come any more. When it is destroyed,
// the handler it found is put back.
//
// Until start-up is over, a message is held, since only then is it known whether the window
// system started: when Qt cannot start the one named (an unknown name, a plugin that fails), it
// says so in lines of its own and aborts, and the line given to the constructor says so instead,
// ending the program with status 1; what Qt had said before is left out with it. Afterwards, what
// was held is said, and every later message at once, in Qt's format, in the terminal's encoding
// and never held up by a standard error that nobody reads.
//
// In both stages a thread that Qt cannot start, or an image it cannot allocate, ends the program
// at once with one line, instead of a window that waits or stays blank for ever.
class AfxQtMessages {
public:
    explicit AfxQtMessages(QString startFailedLine);
    ~AfxQtMessages();
    AfxQtMessages(const AfxQtMessages&) = delete;
    AfxQtMessages& operator=(const AfxQtMessages&) = delete;

    // The window system has started: what Qt said on the way is said after all.
    void startUpIsOver();

private:
    // A text of a message's context, which Qt may leave out (null) and which Qt's format tells
    // apart from an empty one.
    using ContextText = std::optional<std::string>;

    struct HeldMessage {
        QtMsgType type;
        ContextText file, function, category;
        int line;
        QString text;
    };

    // Qt's hook is a plain function; it finds the one object that lives.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QString m_startFailedLine;
    QtMessageHandler m_previous = nullptr;
    std::mutex m_guard;
    std::vector<HeldMessage> m_held;
    // Set once start-up is over: a message that comes later, from another thread, is said at once.
    bool m_over = false;
};
