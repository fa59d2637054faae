// Parses the pixel-art text of the icon and checks that every row and character is as declared.
#include "PixelArt.h"

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// Parses line by line, with rowsLeft deciding what a line means: above zero it is a pixel row of
// the newest image, otherwise a blank, comment or keyword line. Colour lines fill the legend and
// pixel rows look characters up in it, so a colour must be declared before the first row that uses
// it. Calls to fail end the parse with an exception that gives the line number.
struct Paint {
    std::uint8_t index = 0;
    bool opaque = false;
};

[[noreturn]] void fail(int lineNumber, const std::string& what) {
    throw std::runtime_error("pixel art line " + std::to_string(lineNumber) + ": " + what);
}

Paint readLegendEntry(std::istringstream& words, int lineNumber) {
    std::string value;
    words >> value;
    if (value == "transparent") {
        return {};
    }
    const int index = std::stoi(value);
    if (index < 0 || index > 15) {
        fail(lineNumber, "palette index out of range");
    }
    return {static_cast<std::uint8_t>(index), true};
}

} // namespace

std::vector<IndexedImage> readPixelArt(std::istream& in) {
    std::map<char, Paint> legend;
    std::vector<IndexedImage> images;
    int rowsLeft = 0;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        // Tested before blanks and comments, so inside an image '#' is an ordinary pixel character
        // and an empty line is a row of the wrong width.
        if (rowsLeft > 0) {
            IndexedImage& image = images.back();
            // Rows fill from the top: in an image of height 32, 32 rows left gives y = 0 and 1 row
            // left gives y = 31.
            const int y = image.height - rowsLeft--;
            if (static_cast<int>(line.size()) != image.width) {
                fail(lineNumber, "row of the wrong width");
            }
            for (int x = 0; x < image.width; ++x) {
                const auto paint = legend.find(line[x]);
                if (paint == legend.end()) {
                    fail(lineNumber, std::string("character not in the legend: ") + line[x]);
                }
                image.at(x, y) = paint->second.index;
                image.opaque[static_cast<std::size_t>(y) * image.width + x] = paint->second.opaque;
            }
            continue;
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword == "colour") {
            char symbol = 0;
            words >> symbol;
            // Words after the index are not read. Declaring a symbol again replaces its paint for
            // later rows only.
            legend[symbol] = readLegendEntry(words, lineNumber);
        } else if (keyword == "image") {
            int size = 0;
            words >> size;
            images.emplace_back(size, size, 0);
            // The constructor fills only pixels, and the rows write their flags by position, so
            // the mask needs its full size first.
            images.back().opaque.assign(static_cast<std::size_t>(size) * size, 0);
            rowsLeft = size;
        } else {
            fail(lineNumber, "unknown keyword " + keyword);
        }
    }
    if (rowsLeft > 0) {
        fail(lineNumber, "image cut short");
    }
    return images;
}
