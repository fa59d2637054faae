// Windows as the window system: it reads no options of its own from the command line, and its
// start checks that the system can make a window before the program makes its first one.
#include "room/StartUp.h"

#include "room/Terminal.h"
#include "win32/Utf16.h"

#include <windows.h>

namespace {

// The system's own words for an error code, without the line end it puts after them.
std::string describeError(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring words(text ? text : L"", length);
    LocalFree(text);
    while (!words.empty() && (words.back() == L'\r' || words.back() == L'\n' ||
                              words.back() == L' ' || words.back() == L'.')) {
        words.pop_back();
    }
    return words.empty() ? "error " + std::to_string(error) : AfxUtf8(words);
}

} // namespace

AfxWindowSystemOptions AfxGetWindowSystemOptions() {
    return {};
}

// A session without a desktop (a service's, or Wine's with no X display to show on) cannot make
// windows; a hidden window of the system's own class, made and destroyed at once, finds that out
// here, so that the run ends with one line saying so instead of a frame that fails later. The
// line is in Windows' terms, which is where the program runs; Wine tells of the X display in
// its own diagnostics, and ./windows before it starts Wine.
std::unique_ptr<AfxRunningWindowSystem> AfxStartWindowSystem(const AfxStartParameters& start) {
    SetLastError(0);
    HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    if (!probe) {
        const DWORD error = GetLastError();
        AfxSayLine(start.command + ": Windows cannot make a window here (no desktop to show it on" +
                   (error != 0 ? ": " + describeError(error) : std::string()) + ")");
        return nullptr;
    }
    DestroyWindow(probe);
    return std::make_unique<AfxRunningWindowSystem>();
}
