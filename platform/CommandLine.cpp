// The command line: --help and --version, nothing else.
#include "qt/StartUp.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

std::optional<int> AfxHandleCommandLine(const QStringList& arguments, const AfxProgramInfo& info) {
    const QString name = QString::fromUtf8(info.name);
    // Usage lines and errors name the command as it was typed, the way other commands do.
    const QString command = arguments.isEmpty() ? name : QFileInfo(arguments.first()).fileName();
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setApplicationVersion(QString::fromUtf8(info.version));
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(info.summary));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const bool understood = parser.parse(arguments);
    // The parser also accepts --help-all, which would tell of Qt's options; ours are all there are.
    if (understood && (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))) {
        // Before the application exists the parser cannot know the program's name itself.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), command);
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (understood && parser.isSet(version)) {
        std::printf("%s %s\n", info.name, info.version);
        return 0;
    }
    QString error = parser.errorText();
    if (understood && !parser.positionalArguments().isEmpty()) {
        error =
            QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().first());
    }
    if (!error.isEmpty()) {
        const QByteArray commandText = command.toLocal8Bit();
        std::fprintf(stderr, "%s: %s Try '%s --help'.\n", commandText.constData(),
                     error.toLocal8Bit().constData(), commandText.constData());
        return 2;
    }
    return std::nullopt;
}
