// Turns a file into a C++ source that returns its bytes, so that the program carries the file
// inside its executable and reads nothing from disk.
#include "FileIo.h"
#include "ToolMain.h"

#include <fstream>
#include <stdexcept>

namespace {

void embedFile(const std::vector<std::string>& arguments) {
    const Bytes bytes = readWholeFile(arguments[0]);
    const std::string& function = arguments[2];
    std::ofstream out(arguments[1], std::ios::trunc);
    out << "// The bytes of one resource file, written by embed-file at build time.\n"
           "#include <span>\n\n"
           "namespace {\n\nconst unsigned char kBytes[] = {";
    constexpr char digits[] = "0123456789abcdef";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out << (i % 16 == 0 ? "\n    " : " ") << "0x" << digits[bytes[i] >> 4]
            << digits[bytes[i] & 0x0F] << ',';
    }
    out << "\n};\n\n} // namespace\n\n"
        << "std::span<const unsigned char> " << function << "() { return kBytes; }\n";
    if (!out) {
        throw std::runtime_error("cannot write " + arguments[1]);
    }
}

} // namespace

int main(int argc, char** argv) {
    return runTool(argc, argv, 3, "embed-file INPUT OUTPUT.cpp FUNCTION", embedFile);
}
