// Makes the desktop's PNG icons from the program's .ico: each size is a whole-factor enlargement
// of the largest icon image that divides it, written as SIZE.png into the output folder. A size
// given as maskable-SIZE is written as maskable-SIZE.png: the icon in the middle half of an opaque
// white square, so that the round or rounded mask a launcher cuts from it leaves the whole train.
#include "FileIo.h"
#include "IcoImages.h"
#include "PngFile.h"
#include "ToolMain.h"

#include <stdexcept>
#include <string_view>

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

constexpr std::string_view kMaskable = "maskable-";
constexpr std::uint8_t kMaskableBackground = 15; // white in the standard palette

// The image on an opaque square twice its size, centred; its transparent pixels show the square.
IndexedImage onMaskableSquare(const IndexedImage& image) {
    IndexedImage square(2 * image.width, 2 * image.height, kMaskableBackground);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.isOpaque(x, y)) {
                square.at(x + image.width / 2, y + image.height / 2) = image.at(x, y);
            }
        }
    }
    return square;
}

void makePngIcons(const std::vector<std::string>& arguments) {
    const std::vector<IndexedImage> images = decodeIco(readWholeFile(arguments[0]));
    for (std::size_t i = 2; i < arguments.size(); ++i) {
        const std::string_view name = arguments[i];
        const bool maskable = name.starts_with(kMaskable);
        const int size = std::stoi(std::string(maskable ? name.substr(kMaskable.size()) : name));
        // The square is twice the image, so the image must divide half the size.
        const IndexedImage& source = sourceFor(images, maskable ? size / 2 : size);
        const IndexedImage picture = maskable ? onMaskableSquare(source) : source;
        writeWholeFile(arguments[1] + "/" + arguments[i] + ".png",
                       encodePng(picture, size / picture.width));
    }
}

} // namespace

int main(int argc, char** argv) {
    return runTool(argc, argv, 3, "make-png-icons INPUT.ico OUTPUT-FOLDER SIZE...", makePngIcons);
}
