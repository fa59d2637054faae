// The desktop build's screens of one performance, for the browser and Wine tests to compare theirs
// with: every screen from the title to game over, each once it is painted, as binary PPM files,
// and what each tells assistive technology.
//
// desktop_screens SEED FOLDER writes FOLDER/screen-00.ppm to screen-13.ppm of the performance that
// a start in second SEED gives, one space bar press between screens, and FOLDER/announcements with
// one line per screen: the view's accessible name, a tab, and the screen's announcement with each
// line break written as the two characters \n.
#include "MainFrame.h"
#include "TrickApp.h"

#include "AfxTesting.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
constexpr int kPressesToGameOver = 13;

bool WriteScreen(CWnd* view, const std::string& path) {
    int width = 0, height = 0;
    const std::vector<COLORREF> pixels = AfxTestGrabClient(view, &width, &height);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    for (const COLORREF pixel : pixels) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(GetRValue(pixel)),
                                      static_cast<unsigned char>(GetGValue(pixel)),
                                      static_cast<unsigned char>(GetBValue(pixel))};
        std::fwrite(rgb, 1, 3, file);
    }
    return std::fclose(file) == 0;
}

std::string AnnouncementLine(CWnd* view) {
    const AfxTestAccessibleInfo heard = AfxTestDescribeAccessible(view);
    std::string line = heard.name + '\t';
    for (const char c : heard.announced)
        line += c == '\n' ? std::string("\\n") : std::string(1, c);
    return line + '\n';
}
} // namespace

int main(int argc, char** argv) {
    for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI"})
        unsetenv(name);
    AfxTestInit(argc, argv);
    if (argc != 3) {
        std::fputs("usage: desktop_screens SEED FOLDER\n", stderr);
        return 2;
    }
    const unsigned seed = static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10));
    const std::string folder = argv[2];
    CTrickApp app;
    AfxTestSetSleepHook([](DWORD) { return false; });
    if (!app.InitInstance()) {
        std::fputs("desktop_screens: the main window could not be created\n", stderr);
        return 1;
    }
    CTrickView& view = static_cast<CMainFrame*>(app.m_pMainWnd)->GetTrickView();
    // The same draws as a start in that second: the title screen draws none.
    view.GetTrick().SetUpTrickFromSeed(seed);
    AfxTestPumpUntilIdle();
    std::string announcements;
    for (int screen = 0; screen <= kPressesToGameOver; ++screen) {
        if (screen > 0) {
            AfxTestTypeChar(kSpaceChar);
            AfxTestPumpUntilIdle();
        }
        char name[32];
        std::snprintf(name, sizeof name, "/screen-%02d.ppm", screen);
        if (!WriteScreen(&view, folder + name)) {
            std::fprintf(stderr, "desktop_screens: cannot write %s%s\n", folder.c_str(), name);
            return 1;
        }
        announcements += AnnouncementLine(&view);
    }
    std::FILE* file = std::fopen((folder + "/announcements").c_str(), "wb");
    const bool written = file && std::fputs(announcements.c_str(), file) >= 0;
    if (!file || std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "desktop_screens: cannot write %s/announcements\n", folder.c_str());
        return 1;
    }
    return 0;
}
