// Makes the desktop's PNG icons from the program's .ico: each size is a whole-factor enlargement
// of the largest icon image that divides it, written as SIZE.png into the output folder.
#include "FileIo.h"
#include "IcoImages.h"
#include "PngFile.h"
#include "ToolMain.h"

#include <stdexcept>

namespace {

const IndexedImage& sourceFor(const std::vector<IndexedImage>& images, int size) {
    const IndexedImage* best = nullptr;
    for (const IndexedImage& image : images) {
        if (size % image.width == 0 && (best == nullptr || image.width > best->width)) {
            best = &image;
        }
    }
    if (best == nullptr) {
        throw std::runtime_error("no icon image divides the size " + std::to_string(size));
    }
    return *best;
}

void makePngIcons(const std::vector<std::string>& arguments) {
    const std::vector<IndexedImage> images = decodeIco(readWholeFile(arguments[0]));
    for (std::size_t i = 2; i < arguments.size(); ++i) {
        const int size = std::stoi(arguments[i]);
        const IndexedImage& source = sourceFor(images, size);
        writeWholeFile(arguments[1] + "/" + arguments[i] + ".png",
                       encodePng(source, size / source.width));
    }
}

} // namespace

int main(int argc, char** argv) {
    return runTool(argc, argv, 3, "make-png-icons INPUT.ico OUTPUT-FOLDER SIZE...", makePngIcons);
}
