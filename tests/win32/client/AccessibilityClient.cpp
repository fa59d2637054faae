// An MSAA client for the Wine tests: it listens, from outside the program, for the view telling
// assistive technology that its description has changed, and writes down what it then reads.
//
// a11y-client FILE writes "ready" once it listens, then one line for each description change of
// the program's view: the view's accessible name, a tab, and its description with each line break
// written as the two characters \n; and "gone" when the program the view belongs to has ended,
// after which it ends too. Lines are UTF-8 with bare line feeds.
#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <cwchar>
#include <deque>
#include <string>

namespace {

constexpr wchar_t kViewClass[] = L"ZenkaroView";

struct Heard {
    HWND window;
    LONG object;
    LONG child;
};

// Events are only noted as they come: reading them calls into the program, and while a call
// waits, COM lets further events in, which must not overtake the ones before them.
std::deque<Heard> g_heard;

void CALLBACK noteEvent(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
    g_heard.push_back(Heard{window, object, child});
}

bool isView(HWND window) {
    wchar_t name[32] = {};
    return window && GetClassNameW(window, name, 32) && std::wcscmp(name, kViewClass) == 0;
}

std::string utf8(const wchar_t* text) {
    if (!text || !*text) {
        return {};
    }
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(length > 0 ? length - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), length, nullptr, nullptr);
    return out;
}

std::string oneLine(const std::string& text) {
    std::string out;
    for (const char c : text) {
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return out;
}

// What the accessible object of the event says it is named and how it describes itself; a
// failure to read is written as such.
std::string readObject(const Heard& heard) {
    IAccessible* accessible = nullptr;
    VARIANT child;
    VariantInit(&child);
    const HRESULT found =
        AccessibleObjectFromEvent(heard.window, heard.object, heard.child, &accessible, &child);
    if (FAILED(found) || !accessible) {
        char line[64];
        std::snprintf(line, sizeof line, "no object (0x%08lx)", static_cast<unsigned long>(found));
        return line;
    }
    BSTR name = nullptr, description = nullptr;
    const HRESULT named = accessible->get_accName(child, &name);
    const HRESULT described = accessible->get_accDescription(child, &description);
    std::string line = FAILED(named) ? "(no name)" : utf8(name);
    line += '\t';
    line += FAILED(described) ? "(no description)" : oneLine(utf8(description));
    SysFreeString(name);
    SysFreeString(description);
    VariantClear(&child);
    accessible->Release();
    return line;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: a11y-client FILE\n", stderr);
        return 2;
    }
    // Binary, for a text-mode file would end its lines with CR LF.
    std::FILE* out = _wfopen(argv[1], L"wb");
    if (!out) {
        std::fputs("a11y-client: cannot open the file\n", stderr);
        return 1;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr,
                        noteEvent, 0, 0, WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    if (!hook) {
        std::fputs("a11y-client: cannot listen for events\n", stderr);
        return 1;
    }
    std::fputs("ready\n", out);
    std::fflush(out);

    // The program that the view belongs to, once the view has been heard: its end ends the run.
    HANDLE program = nullptr;
    while (MsgWaitForMultipleObjectsEx(program ? 1 : 0, &program, INFINITE, QS_ALLINPUT,
                                       MWMO_INPUTAVAILABLE) != WAIT_OBJECT_0 ||
           !program) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        while (!g_heard.empty()) {
            const Heard heard = g_heard.front();
            g_heard.pop_front();
            if (heard.object != OBJID_CLIENT || !isView(heard.window)) {
                continue;
            }
            if (!program) {
                DWORD id = 0;
                GetWindowThreadProcessId(heard.window, &id);
                program = OpenProcess(SYNCHRONIZE, FALSE, id);
            }
            std::fputs((readObject(heard) + "\n").c_str(), out);
            std::fflush(out);
        }
    }
    std::fputs("gone\n", out);
    CloseHandle(program);
    UnhookWinEvent(hook);
    CoUninitialize();
    return std::fclose(out) == 0 ? 0 : 1;
}
