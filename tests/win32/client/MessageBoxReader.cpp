// A test's eyes on a message box under Wine: prints the text of the one the program shows.
//
//   wine read-box.exe CAPTION
//
// Finds the top-level dialog captioned CAPTION that holds a message box's text (the static
// control numbered 0xFFFF, as both Windows and Wine number it) and writes that text to standard
// output in UTF-8, with no line end. Exits 1, having written nothing, when there is no such box.
// Built for the tests alone; it is never part of the program.
#include <windows.h>

#include <string>

namespace {

constexpr int kMessageTextId = 0xFFFF;

struct Search {
    const wchar_t* caption;
    HWND box = nullptr;
};

BOOL CALLBACK lookAt(HWND window, LPARAM context) {
    auto& search = *reinterpret_cast<Search*>(context);
    wchar_t className[16] = {};
    wchar_t caption[256] = {};
    GetClassNameW(window, className, 16);
    GetWindowTextW(window, caption, 256);
    if (std::wstring(className) == L"#32770" && std::wstring(caption) == search.caption &&
        GetDlgItem(window, kMessageTextId)) {
        search.box = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        return 2;
    }
    Search search{argv[1]};
    EnumWindows(lookAt, reinterpret_cast<LPARAM>(&search));
    if (!search.box) {
        return 1;
    }
    const HWND text = GetDlgItem(search.box, kMessageTextId);
    std::wstring wide(static_cast<std::size_t>(GetWindowTextLengthW(text)) + 1, L'\0');
    wide.resize(static_cast<std::size_t>(GetWindowTextW(text, wide.data(), static_cast<int>(wide.size()))));
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size,
                        nullptr, nullptr);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), utf8.data(), static_cast<DWORD>(utf8.size()),
              &written, nullptr);
    return 0;
}
