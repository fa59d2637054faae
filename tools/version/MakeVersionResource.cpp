// Writes the program's version block as a resource script for the Windows build, from the same
// version data the program itself carries, so that Explorer shows what the About box says.
#include "ResourceIds.h"
#include "ToolMain.h"
#include "VersionInfo.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// A UTF-8 string as a wide string literal of the resource compiler, every character past ASCII
// written as its UTF-16 units in hexadecimal. A hexadecimal escape takes every hex digit after it,
// so a digit that follows one is escaped too.
std::string wideLiteral(const char* utf8) {
    std::string out = "L\"";
    const auto* s = reinterpret_cast<const unsigned char*>(utf8);
    bool afterEscape = false;
    auto unit = [&out, &afterEscape](unsigned value) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "\\x%04x", value);
        out += hex;
        afterEscape = true;
    };
    while (*s) {
        unsigned code = *s;
        int extra = code < 0x80 ? 0 : code < 0xE0 ? 1 : code < 0xF0 ? 2 : 3;
        code &= extra == 0 ? 0x7F : 0x3F >> extra;
        for (int i = 1; i <= extra; ++i) {
            if ((s[i] & 0xC0) != 0x80) {
                throw std::runtime_error("a version string is not UTF-8");
            }
            code = (code << 6) | (s[i] & 0x3F);
        }
        s += extra + 1;
        if (code >= 0x10000) {
            unit(0xD800 + ((code - 0x10000) >> 10));
            unit(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else if (code < 0x80 && code != '"' && code != '\\' &&
                   !(afterEscape && std::isxdigit(static_cast<int>(code)))) {
            out += static_cast<char>(code);
            afterEscape = false;
        } else {
            unit(code);
        }
    }
    // Each value ends with its terminating zero, as the version functions read it.
    return out + "\\0\"";
}

std::string dotted(const std::array<WORD, 4>& parts, const char* between) {
    std::string text;
    for (WORD part : parts) {
        text += (text.empty() ? "" : between) + std::to_string(part);
    }
    return text;
}

void writeVersionResource(const std::vector<std::string>& arguments) {
    const VersionInfo& info = ZenkaroVersionInfo();
    std::ofstream out(arguments[0], std::ios::trunc);
    char hex[16];
    auto hexOf = [&hex](unsigned value) {
        std::snprintf(hex, sizeof hex, "0x%X", value);
        return std::string(hex);
    };
    out << "// The version block, written by make-version-resource at build time.\n"
        << info.id << " VERSIONINFO\n"
        << "FILEVERSION " << dotted(info.fixed.fileVersion, ",") << '\n'
        << "PRODUCTVERSION " << dotted(info.fixed.productVersion, ",") << '\n'
        << "FILEFLAGSMASK " << hexOf(info.fixed.flagsMask) << '\n'
        << "FILEFLAGS " << hexOf(info.fixed.flags) << '\n'
        << "FILEOS " << hexOf(info.fixed.os) << '\n'
        << "FILETYPE " << hexOf(info.fixed.fileType) << '\n'
        << "FILESUBTYPE " << hexOf(info.fixed.fileSubtype) << '\n'
        << "BEGIN\n  BLOCK \"StringFileInfo\"\n  BEGIN\n    BLOCK \"" << info.stringBlock
        << "\"\n    BEGIN\n";
    for (const VersionString& entry : info.strings) {
        out << "      VALUE \"" << entry.key << "\", " << wideLiteral(entry.value) << '\n';
    }
    out << "    END\n  END\n  BLOCK \"VarFileInfo\"\n  BEGIN\n    VALUE \"Translation\", "
        << hexOf(info.translation.language) << ", " << hexOf(info.translation.codePage)
        << "\n  END\nEND\n";
    if (!out) {
        throw std::runtime_error("cannot write " + arguments[0]);
    }
}

} // namespace

int main(int argc, char** argv) {
    return runTool(argc, argv, 1, "make-version-resource OUTPUT.rc", writeVersionResource);
}
