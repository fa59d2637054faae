// UTF-8, UTF-16 and code pages through the system's own conversions.
#include "win32/Utf16.h"

#include <windows.h>

namespace {

std::wstring wideFrom(std::string_view text, UINT codePage) {
    // The system's conversion treats a size of 0 as an error, so empty text never reaches it.
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    // The first call only measures: "确定", six bytes of UTF-8, gives 2. The size is passed
    // explicitly, so no terminator is needed or counted; a failed call gives 0 and so an empty
    // string.
    const int length = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string bytesFrom(std::wstring_view wide, UINT codePage) {
    if (wide.empty()) {
        return {};
    }
    const int size = static_cast<int>(wide.size());
    // Both null arguments at the end are required for CP_UTF8, which fails otherwise.
    const int length =
        WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

} // namespace

std::wstring AfxWide(std::string_view utf8) {
    return wideFrom(utf8, CP_UTF8);
}

std::string AfxUtf8(std::wstring_view wide) {
    return bytesFrom(wide, CP_UTF8);
}

std::string AfxUtf8FromCodePage(std::string_view text, unsigned codePage) {
    // UTF-16 is the middle step, since the system converts a code page only to or from it.
    return bytesFrom(wideFrom(text, codePage), CP_UTF8);
}

std::string AfxCodePageFromUtf8(std::string_view utf8, unsigned codePage) {
    return bytesFrom(wideFrom(utf8, CP_UTF8), codePage);
}
