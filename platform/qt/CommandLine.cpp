// The command line: --help, --help-all and --version are the program's; Qt's own options are let
// through for Qt to read when the application is made; anything else is refused.
#include "qt/CommandLine.h"

#include "qt/Terminal.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr AfxQtOption kQtOptions[] = {
    {"platform", AfxQtValue::Next, false, "name[:options]",
     "The window system plugin: xcb, wayland or offscreen."},
    {"platformpluginpath", AfxQtValue::Next, false, "path",
     "A folder to look for window system plugins in."},
    {"platformtheme", AfxQtValue::Next, false, "theme", "The platform theme."},
    {"plugin", AfxQtValue::Next, false, "plugin", "A further plugin to load; may be repeated."},
    {"qwindowgeometry", AfxQtValue::Next, false, "geometry",
     "The main window's geometry, in X11's form WxH+X+Y."},
    {"qwindowicon", AfxQtValue::Next, false, "icon", "The icon of the windows."},
    {"qwindowtitle", AfxQtValue::Next, false, "title", "The caption of the main window."},
    {"reverse", AfxQtValue::None, false, nullptr, "Lays the windows out from right to left."},
    {"session", AfxQtValue::Next, false, "session", "The session manager's name for this run."},
    {"style", AfxQtValue::NextOrJoined, false, "style",
     "The widget style of the menus and the About box."},
    {"stylesheet", AfxQtValue::NextOrJoined, false, "file", "A style sheet for those widgets."},
    {"widgetcount", AfxQtValue::None, false, nullptr,
     "Says at the end how many widgets were left."},
    {"qmljsdebugger", AfxQtValue::NextOrJoined, false, "value", "Settings of the QML debugger."},
    {"display", AfxQtValue::Next, true, "display", "The display to use instead of $DISPLAY."},
    {"name", AfxQtValue::Next, true, "name", "The instance name in the window class."},
    {"nograb", AfxQtValue::None, true, nullptr, "Never grabs the mouse or the keyboard."},
    {"dograb", AfxQtValue::None, true, nullptr, "Grabs them even under a debugger."},
    {"visual", AfxQtValue::Next, true, "id", "The visual to draw with."},
    {"geometry", AfxQtValue::Next, true, "geometry", "The same as --qwindowgeometry."},
    {"icon", AfxQtValue::Next, true, "icon", "The same as --qwindowicon."},
    {"title", AfxQtValue::Next, true, "title", "The same as --qwindowtitle."},
};

// The arguments once Qt's options are taken out, with the choices the display check needs.
struct SplitArguments {
    QStringList own; // the command first, then what the program's own parser is to read
    QString platform;
    QString display;
    QString problem; // why a Qt option as written would not reach Qt; empty when all would
};

// Finds the Qt option an argument names; *joined gets the value written after '=' in it.
const AfxQtOption* qtOptionNamed(const QString& argument, std::optional<QString>* joined) {
    if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("--")) {
        return nullptr;
    }
    const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype equals = name.indexOf(QLatin1Char('='));
    for (const AfxQtOption& option : kQtOptions) {
        const QLatin1String optionName(option.name);
        if (name == optionName) {
            return &option;
        }
        if (equals > 0 && QStringView(name).left(equals) == optionName) {
            *joined = name.mid(equals + 1);
            return &option;
        }
    }
    return nullptr;
}

SplitArguments splitArguments(int argc, char** argv) {
    SplitArguments split;
    split.own << (argc > 0 ? AfxFromTerminal(argv[0]) : QString());
    for (int i = 1; i < argc; ++i) {
        const QString argument = AfxFromTerminal(argv[i]);
        std::optional<QString> value;
        const AfxQtOption* option = qtOptionNamed(argument, &value);
        if (!option) {
            split.own << argument;
            continue;
        }
        // Qt would pass over these without a word, so they are refused here.
        if (value && option->value != AfxQtValue::NextOrJoined) {
            const QString written = argument.section(QLatin1Char('='), 0, 0);
            split.problem =
                option->value == AfxQtValue::None
                    ? QStringLiteral("'%1' takes no value.").arg(written)
                    : QStringLiteral("'%1' takes its value as the next argument, not after '='.")
                          .arg(written);
            break;
        }
        if (option->value != AfxQtValue::None && !value) {
            if (i + 1 == argc) {
                split.problem = QStringLiteral("Missing value after '%1'.").arg(argument);
                break;
            }
            value = AfxFromTerminal(argv[++i]);
        }
        if (std::strcmp(option->name, "platform") == 0) {
            split.platform = *value;
        } else if (std::strcmp(option->name, "display") == 0) {
            split.display = *value;
        }
    }
    return split;
}

// The display check reads the window system from the environment; Qt lets the command line win
// over the environment, so the choice made there is what the check must look at.
void chooseWindowSystem(const SplitArguments& split) {
    if (!split.platform.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", AfxToTerminal(split.platform));
    }
    if (!split.display.isEmpty()) {
        qputenv("DISPLAY", AfxToTerminal(split.display));
    }
}

// Writes the text on standard output. A text that cannot be written there, as to a full disk or
// a closed descriptor, is a failure with its reason on standard error, as other commands say it.
int writeOut(const QByteArray& text, const QString& command) {
    errno = 0;
    const bool written = std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()),
                                     stdout) == static_cast<std::size_t>(text.size());
    const bool flushed = std::fflush(stdout) == 0;
    if (written && flushed && !std::ferror(stdout)) {
        return 0;
    }
    const int error = errno;
    if (error != 0) {
        AfxSayLine(QStringLiteral("%1: write error: %2")
                       .arg(command, AfxFromTerminal(std::strerror(error))));
    } else {
        AfxSayLine(QStringLiteral("%1: write error").arg(command));
    }
    return 1;
}

void addQtOptions(QCommandLineParser* parser) {
    for (const AfxQtOption& option : kQtOptions) {
        const QString description = (option.x11 ? QStringLiteral("X11: ") : QString()) +
                                    QString::fromUtf8(option.description);
        parser->addOption(QCommandLineOption(QString::fromLatin1(option.name), description,
                                             QString::fromLatin1(option.valueName)));
    }
}

} // namespace

std::string AfxCommandName(int argc, char** argv, const char* fallback) {
    if (argc <= 0) {
        return fallback;
    }
    return QFileInfo(AfxFromTerminal(argv[0])).fileName().toStdString();
}

std::optional<int> AfxHandleCommandLine(int argc, char** argv, const char* programName,
                                        const char* version, const char* summary) {
    const SplitArguments split = splitArguments(argc, argv);
    // Usage lines and errors name the command as it was typed, the way other commands do.
    const QString command = QString::fromStdString(AfxCommandName(argc, argv, programName));
    QCommandLineParser parser;
    // Qt's options are words after one dash, so the program's own are read the same way.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QString::fromUtf8(summary));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const bool understood = parser.parse(split.own);
    // Asked for help or the version, the program gives it, whatever else the line holds.
    const bool helpAll = understood && parser.isSet(QStringLiteral("help-all"));
    if (helpAll || (understood && parser.isSet(help))) {
        if (helpAll) {
            addQtOptions(&parser);
        }
        // Before the application exists the parser cannot know the program's name itself.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), command);
        return writeOut(AfxToTerminal(text), command);
    }
    if (understood && parser.isSet(versionOption)) {
        return writeOut(AfxToTerminal(QString::fromUtf8(programName) + QLatin1Char(' ') +
                                      QString::fromUtf8(version) + QLatin1Char('\n')),
                        command);
    }
    QString error = parser.errorText();
    if (understood && !split.problem.isEmpty()) {
        error = split.problem;
    } else if (understood && !parser.positionalArguments().isEmpty()) {
        error =
            QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().first());
    }
    if (!error.isEmpty()) {
        AfxSayLine(QStringLiteral("%1: %2 Try '%1 --help'.").arg(command, error));
        return 2;
    }
    chooseWindowSystem(split);
    return std::nullopt;
}

std::span<const AfxQtOption> AfxQtOptions() {
    return kQtOptions;
}
