// Whole-file reading and writing for the build tools.
#include "FileIo.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

// Both functions work in binary mode, so no newline translation alters the bytes, and both report
// a stream failure as an exception naming the path.
Bytes readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path);
    }
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeWholeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed open also ends here, since writing to a failed stream leaves it failed.
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}
