// Draws the title picture in the AR PL UMing CN face and writes it as a 4-bit .bmp file; it
// refuses to write a picture whose texts do not fill their boxes exactly.
#include "BmpFile.h"
#include "FileIo.h"
#include "FontFace.h"
#include "TextSetter.h"
#include "TitleLayout.h"
#include "ToolMain.h"

#include <stdexcept>

namespace {

void makeTitle(const std::vector<std::string>& arguments) {
    FontFace face("AR PL UMing CN");
    IndexedImage picture(kTitleWidth, kTitleHeight, kBackgroundIndex);
    for (const TextBlock& block : titleBlocks()) {
        if (setTextBlock(face, block, picture) != boxOf(block)) {
            throw std::runtime_error("the text \"" + block.lines.front().text +
                                     "\" misses its box");
        }
    }
    writeWholeFile(arguments[0], encodeBmp4(picture));
}

} // namespace

int main(int argc, char** argv) {
    return runTool(argc, argv, 1, "make-title OUTPUT.bmp", makeTitle);
}
