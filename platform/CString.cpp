// Formatting for CString.
#include "CString.h"

#include <cstdarg>
#include <cstdio>

#if defined(__EMSCRIPTEN__)
// Emscripten's C library defines it without declaring it.
extern "C" int vsniprintf(char* buffer, std::size_t size, const char* format, va_list args);
#endif

namespace {

// The browser's C library has an integer-only vsnprintf, which leaves out the floating-point
// formatting that no format of ours converts (CString.h).
int FormatInto(char* buffer, std::size_t size, const char* format, va_list args) {
#if defined(__EMSCRIPTEN__)
    return vsniprintf(buffer, size, format, args);
#else
    return std::vsnprintf(buffer, size, format, args);
#endif
}

}  // namespace

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = FormatInto(nullptr, 0, format, args);
    va_end(args);
    if (length < 0) {
        // An encoding error leaves no sensible text; an empty one is better than a stale one.
        m_str.clear();
        va_end(again);
        return;
    }
    std::string out(static_cast<std::size_t>(length) + 1, '\0');
    FormatInto(out.data(), out.size(), format, again);
    va_end(again);
    out.resize(static_cast<std::size_t>(length));
    m_str = std::move(out);
}
