// Builds the program's .ico file from its pixel-art text.
#include "FileIo.h"
#include "IcoFile.h"
#include "PixelArt.h"
#include "ToolMain.h"

#include <fstream>
#include <stdexcept>

namespace {

// Parsing and encoding finish before the output file is opened, so art that fails to parse leaves
// an existing icon as it was.
void makeIcon(const std::vector<std::string>& arguments) {
    std::ifstream in(arguments[0]);
    if (!in) {
        throw std::runtime_error("cannot open " + arguments[0]);
    }
    writeWholeFile(arguments[1], encodeIco(readPixelArt(in)));
}

} // namespace

int main(int argc, char** argv) {
    return runTool(argc, argv, 2, "make-icon ART.txt OUTPUT.ico", makeIcon);
}
