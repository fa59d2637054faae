// The command line: --help, --help-all and --version are the program's; the window system's own
// options are let through for it to read as it starts; anything else is refused. Help, errors and
// their wording follow the conventions of GNU and Qt programs, so that the program answers as
// the commands around it do.
#include "CommandLine.h"

#include "WinApp.h"
#include "room/Terminal.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// One of the program's own options: its names, one letter after one dash or a word after two,
// and what --help says of it.
struct OwnOption {
    std::vector<std::string> names;
    std::string description;
};

// The arguments once the window system's options are taken out.
struct SplitArguments {
    std::vector<std::string> own; // what the program's own options are read from, in UTF-8
    std::vector<AfxOptionGiven> given;
    std::string problem; // why a window system's option as written would not reach it
};

// The program's own options read from the arguments left to it.
struct ParsedArguments {
    std::vector<std::string> found; // the names of the program's options given
    std::vector<std::string> unknown;
    std::vector<std::string> positional;
    std::string error; // for an option given a value it does not take
    bool understood = true;
};

// Finds the window system's option an argument names; *joined gets the value written after '='
// in it, as it was typed.
const AfxWindowSystemOption* windowSystemOptionNamed(std::span<const AfxWindowSystemOption> options,
                                                     std::string_view argument,
                                                     std::optional<std::string>* joined) {
    if (!argument.starts_with('-') || argument == "--") {
        return nullptr;
    }
    const std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
    const std::size_t equals = name.find('=');
    for (const AfxWindowSystemOption& option : options) {
        if (name == option.name) {
            return &option;
        }
        if (equals != std::string_view::npos && equals > 0 &&
            name.substr(0, equals) == option.name) {
            *joined = std::string(name.substr(equals + 1));
            return &option;
        }
    }
    return nullptr;
}

SplitArguments splitArguments(int argc, char** argv,
                              std::span<const AfxWindowSystemOption> options) {
    SplitArguments split;
    split.own.push_back(argc > 0 ? AfxUtf8FromTerminal(argv[0]) : std::string());
    for (int i = 1; i < argc; ++i) {
        std::optional<std::string> value;
        const AfxWindowSystemOption* option = windowSystemOptionNamed(options, argv[i], &value);
        if (!option) {
            split.own.push_back(AfxUtf8FromTerminal(argv[i]));
            continue;
        }
        // The window system would pass over these without a word, so they are refused here.
        if (value && option->value != AfxOptionValue::NextOrJoined) {
            const std::string argument = AfxUtf8FromTerminal(argv[i]);
            const std::string written = argument.substr(0, argument.find('='));
            split.problem = option->value == AfxOptionValue::None
                                ? "'" + written + "' takes no value."
                                : "'" + written +
                                      "' takes its value as the next argument, not "
                                      "after '='.";
            break;
        }
        if (option->value != AfxOptionValue::None && !value) {
            if (i + 1 == argc) {
                split.problem = "Missing value after '" + AfxUtf8FromTerminal(argv[i]) + "'.";
                break;
            }
            value = argv[++i];
        }
        if (value) {
            split.given.push_back({option->name, *value});
        }
    }
    return split;
}

// Reads the program's options as Qt's command line parser reads words after one dash: as long
// options, so that they are read the same way as the window system's. "--" ends the options; a
// lone "-" is an argument.
ParsedArguments parseOwn(const std::vector<std::string>& own, const std::vector<OwnOption>& known) {
    ParsedArguments parsed;
    const auto take = [&](const std::string& argument, std::size_t dashes) {
        const std::size_t equals = argument.find('=');
        const std::string name = equals == std::string::npos
                                     ? argument.substr(dashes)
                                     : argument.substr(dashes, equals - dashes);
        const bool isKnown = std::any_of(known.begin(), known.end(), [&](const OwnOption& o) {
            return std::find(o.names.begin(), o.names.end(), name) != o.names.end();
        });
        if (!isKnown) {
            parsed.unknown.push_back(name);
            parsed.understood = false;
            return;
        }
        parsed.found.push_back(name);
        if (equals != std::string::npos) {
            parsed.error = "Unexpected value after '" + argument.substr(0, equals) + "'.";
            parsed.understood = false;
        }
    };
    bool onlyArguments = false;
    for (std::size_t i = 1; i < own.size(); ++i) {
        const std::string& argument = own[i];
        if (onlyArguments || !argument.starts_with('-') || argument == "-") {
            parsed.positional.push_back(argument);
        } else if (argument == "--") {
            onlyArguments = true;
        } else {
            take(argument, argument.starts_with("--") ? 2 : 1);
        }
    }
    return parsed;
}

std::string errorText(const ParsedArguments& parsed) {
    if (!parsed.error.empty()) {
        return parsed.error;
    }
    if (parsed.unknown.size() == 1) {
        return "Unknown option '" + parsed.unknown.front() + "'.";
    }
    if (parsed.unknown.empty()) {
        return {};
    }
    std::string names;
    for (const std::string& name : parsed.unknown) {
        names += (names.empty() ? "" : ", ") + name;
    }
    return "Unknown options: " + names + ".";
}

bool isSet(const ParsedArguments& parsed, const OwnOption& option) {
    return std::any_of(option.names.begin(), option.names.end(), [&](const std::string& name) {
        return std::find(parsed.found.begin(), parsed.found.end(), name) != parsed.found.end();
    });
}

// One option's rows of the help: its names in a column of the width given, its description
// beside them, broken at spaces into lines that end before the 80th column, as Qt's parser lays
// out its help. The descriptions are ASCII, so a byte is a column.
std::string helpRows(const std::string& names, std::size_t width, const std::string& description) {
    constexpr std::size_t kNone = std::string::npos;
    const std::string indentation = "  ";
    const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    const std::size_t most = 79 - (indentation.size() + width + 1);
    const std::size_t length = description.size();
    std::string text;
    std::size_t nameIndex = 0;
    std::size_t lineStart = 0;
    std::size_t lastBreakable = kNone;
    std::size_t column = 0;
    for (std::size_t i = 0; i < length; ++i) {
        ++column;
        const char c = description[i];
        if (isSpace(c)) {
            lastBreakable = i;
        }
        std::size_t breakAt = kNone;
        std::size_t nextLineStart = 0;
        if (column > most && lastBreakable != kNone) {
            breakAt = lastBreakable;
            nextLineStart = lastBreakable + 1;
        } else if ((column > most - 1 && lastBreakable == kNone) || i == length - 1) {
            // A word too long for a line is cut; the last line ends with the text.
            breakAt = i + 1;
            nextLineStart = i + 1;
        } else if (c == '\n') {
            breakAt = i;
            nextLineStart = i + 1;
        }
        if (breakAt == kNone) {
            continue;
        }
        std::string section = names.substr(std::min(nameIndex, names.size()), width);
        nameIndex += section.size();
        section.resize(std::max(section.size(), width), ' ');
        text +=
            indentation + section + ' ' + description.substr(lineStart, breakAt - lineStart) + '\n';
        column = 0;
        lastBreakable = kNone;
        lineStart = nextLineStart;
        // A line never starts with a space. The loop's step then passes over the line's first
        // character, so later lines may be one column longer, as in Qt's layout.
        if (lineStart < length && isSpace(description[lineStart])) {
            ++lineStart;
        }
        i = lineStart;
    }
    // Names too long for their column go on in lines of their own.
    for (; nameIndex < names.size(); nameIndex += width) {
        text += indentation + names.substr(nameIndex, width) + '\n';
    }
    return text;
}

// The option's names as the help lists them: "-h, --help", with its value after them.
std::string namesOf(const std::vector<std::string>& names, const char* valueName) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + std::string(name.size() == 1 ? "-" : "--") + name;
    }
    if (valueName && *valueName) {
        text += " <" + std::string(valueName) + ">";
    }
    return text;
}

std::string helpText(const std::string& command, const char* summary,
                     const std::vector<OwnOption>& own,
                     std::span<const AfxWindowSystemOption> windowSystem) {
    struct Row {
        std::string names;
        std::string description;
    };
    std::vector<Row> rows;
    for (const OwnOption& option : own) {
        rows.push_back({namesOf(option.names, nullptr), option.description});
    }
    for (const AfxWindowSystemOption& option : windowSystem) {
        rows.push_back({namesOf({option.name}, option.valueName), option.description});
    }
    std::size_t longest = 0;
    for (const Row& row : rows) {
        longest = std::max(longest, row.names.size());
    }
    const std::size_t width = std::min<std::size_t>(50, longest + 1);
    std::string text = "Usage: " + command + " [options]\n";
    if (summary && *summary) {
        text += std::string(summary) + '\n';
    }
    text += "\nOptions:\n";
    for (const Row& row : rows) {
        text += helpRows(row.names, width, row.description);
    }
    return text;
}

void sayProblem(const std::string& command, const std::string& problem) {
    AfxSayLine(command + ": " + problem);
}

// Writes the text on standard output, unless the system shows it its own way. A text that
// cannot be written, as to a full disk or a closed descriptor, is a failure with its reason on
// standard error, as other commands say it.
int writeOut(const std::string& text, const std::string& command) {
    if (AfxShowAnswer(text)) {
        return 0;
    }
    const std::string bytes = AfxTerminalFromUtf8(text);
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    const bool flushed = std::fflush(stdout) == 0;
    if (written && flushed && !std::ferror(stdout)) {
        return 0;
    }
    const int error = errno;
    sayProblem(command, error != 0 ? "write error: " + AfxUtf8FromTerminal(std::strerror(error))
                                   : "write error");
    return 1;
}

} // namespace

std::string AfxCommandName(int argc, char** argv, const char* fallback) {
    if (argc <= 0) {
        return fallback;
    }
    // Windows names the program by its full path with either slash and the ".exe" its file ends
    // in; the name a refusal starts with is the file's name alone, as it is on Linux.
    const std::string typed = AfxUtf8FromTerminal(argv[0]);
    std::string name = typed.substr(typed.find_last_of("/\\") + 1);
    constexpr std::string_view extension = ".exe";
    if (name.size() > extension.size() &&
        std::equal(extension.begin(), extension.end(), name.end() - extension.size(),
                   [](char wanted, char found) {
                       return wanted == (found >= 'A' && found <= 'Z' ? found - 'A' + 'a' : found);
                   })) {
        name.resize(name.size() - extension.size());
    }
    return name;
}

AfxCommandLine AfxReadCommandLine(int argc, char** argv, const std::string& command,
                                  const AfxProgramInfo& info) {
    const AfxWindowSystemOptions windowSystem = AfxGetWindowSystemOptions();
    const OwnOption help{{"h", "help"}, "Displays help on commandline options."};
    const OwnOption helpAll{{"help-all"}, windowSystem.helpAllDescription};
    const OwnOption version{{"v", "version"}, "Displays version information."};
    std::vector<OwnOption> own{help};
    if (!windowSystem.options.empty()) {
        own.push_back(helpAll);
    }
    own.push_back(version);

    SplitArguments split = splitArguments(argc, argv, windowSystem.options);
    const ParsedArguments parsed = parseOwn(split.own, own);
    // Asked for help or the version, the program gives it, whatever else the line holds.
    const bool understood = parsed.understood;
    const bool all = understood && isSet(parsed, helpAll);
    if (all || (understood && isSet(parsed, help))) {
        return {writeOut(
                    helpText(command, info.summary, own,
                             all ? windowSystem.options : std::span<const AfxWindowSystemOption>()),
                    command),
                {}};
    }
    if (understood && isSet(parsed, version)) {
        return {writeOut(std::string(info.name) + ' ' + info.version + '\n', command), {}};
    }
    std::string error = errorText(parsed);
    if (understood && !split.problem.empty()) {
        error = split.problem;
    } else if (understood && !parsed.positional.empty()) {
        error = "unexpected argument '" + parsed.positional.front() + "'.";
    }
    if (!error.empty()) {
        sayProblem(command, error + " Try '" + command + " --help'.");
        return {2, {}};
    }
    return {std::nullopt, std::move(split.given)};
}
