// The program's entry: its one application object, and the framework's entry point with the
// program's name, version, summary and desktop entry.
#include "Framework.h"
#include "TrickApp.h"
#include "VersionInfo.h"

#include <string>
#include <string_view>

namespace {
// The program's names in English and in Chinese, as the menu entry and the window give them.
constexpr const char* kSummary =
    "Vandrel - Zenkaro (车厢魔术): a parlour trick with nine train carriages.\n"
    "用九节火车车厢表演的小魔术。";

// What to install for the Chinese text when no font has it: the font package that the program's
// Debian package depends on.
constexpr const char* kFontAdvice = "install the package fonts-arphic-uming";

// The name the version block gives the product.
const char* ProductName(const VersionInfo& info) {
    for (const VersionString& entry : info.strings) {
        if (std::string_view(entry.key) == "ProductName")
            return entry.value;
    }
    return "";
}

// The product version written with dots, as a command line shows it.
std::string DottedVersion(const VersionInfo& info) {
    std::string text;
    for (const WORD part : info.fixed.productVersion) {
        if (!text.empty())
            text += '.';
        text += std::to_string(part);
    }
    return text;
}
} // namespace

// The one application object is constructed before the entry point runs. It belongs to the
// program alone, so that tests can make their own.
CTrickApp theApp;

int main(int argc, char** argv) {
    const VersionInfo& info = ZenkaroVersionInfo();
    const std::string version = DottedVersion(info);
    return AfxWinMain(argc, argv,
                      {ProductName(info), version.c_str(), kSummary, ZENKARO_APP_ID, kFontAdvice});
}
