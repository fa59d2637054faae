// A Windows tool for the Wine tests: tells a top-level window that it has moved to a screen of
// another dpi, as Windows does when a window is dragged between monitors, which Wine itself never
// does since it gives every screen one dpi.
//
// Usage: send-dpi-change CAPTION DPI. The window is found by its exact caption; the rectangle
// suggested keeps its top-left corner and scales its size from the dpi it was made at to the new
// one. The rectangle is written into the window's own process, where the window procedure reads
// it, as the system's would be. Exits 0 once the window has handled the message.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fputs("usage: send-dpi-change CAPTION DPI\n", stderr);
        return 2;
    }
    HWND window = FindWindowW(nullptr, argv[1]);
    const int dpi = _wtoi(argv[2]);
    if (!window || dpi <= 0) {
        std::fputs("send-dpi-change: no such window, or no dpi\n", stderr);
        return 1;
    }
    RECT now{};
    GetWindowRect(window, &now);
    const int was = static_cast<int>(GetDpiForWindow(window));
    const RECT suggested{now.left, now.top, now.left + MulDiv(now.right - now.left, dpi, was),
                         now.top + MulDiv(now.bottom - now.top, dpi, was)};
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, id);
    void* there = process ? VirtualAllocEx(process, nullptr, sizeof suggested,
                                           MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)
                          : nullptr;
    if (!there || !WriteProcessMemory(process, there, &suggested, sizeof suggested, nullptr)) {
        std::fputs("send-dpi-change: cannot write into the window's process\n", stderr);
        return 1;
    }
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(there));
    VirtualFreeEx(process, there, 0, MEM_RELEASE);
    CloseHandle(process);
    return 0;
}
