// The string table: every id once, every text in the form its kind needs, and the strings the
// program reads under the ids it reads them by.
#include "AfxConstants.h"
#include "ResourceIds.h"
#include "ZenkaroResources.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {
std::map<UINT, std::string> StringsById() {
    std::map<UINT, std::string> strings;
    for (const AfxStringResource& entry : ZenkaroResources().strings) {
        EXPECT_TRUE(strings.emplace(entry.id, entry.text).second) << "id " << entry.id << " twice";
    }
    return strings;
}

// The framework keeps the ids from 0xE000 on for its own strings; below them, only the frame's.
bool IsKnownId(UINT id) {
    return id == IDR_MAINFRAME || (id >= 0xE000 && id <= 0xEFFF);
}
} // namespace

// A text with a newline is a command's status-bar prompt and then its tool tip; neither may be
// empty, and there is no third part.
TEST(StringTable, EveryIdOnceAndEveryTextWhole) {
    for (const auto& [id, text] : StringsById()) {
        EXPECT_TRUE(IsKnownId(id)) << "id " << id;
        EXPECT_FALSE(text.empty()) << "id " << id;
        const std::size_t newline = text.find('\n');
        if (newline != std::string::npos) {
            EXPECT_GT(newline, 0u) << "id " << id << " has no prompt";
            EXPECT_LT(newline + 1, text.size()) << "id " << id << " has no tool tip";
            EXPECT_EQ(text.find('\n', newline + 1), std::string::npos) << "id " << id;
        }
    }
}

// The frame's caption comes from its own id and the application's title from the framework's;
// both are the program's title. The program's two commands have their prompts.
TEST(StringTable, TheProgramsStringsAreThere) {
    const std::map<UINT, std::string> strings = StringsById();
    ASSERT_TRUE(strings.contains(IDR_MAINFRAME));
    EXPECT_EQ(strings.at(IDR_MAINFRAME), "Vandrel - Zenkaro");
    ASSERT_TRUE(strings.contains(AFX_IDS_APP_TITLE));
    EXPECT_EQ(strings.at(AFX_IDS_APP_TITLE), strings.at(IDR_MAINFRAME));
    for (const UINT command : {ID_APP_ABOUT, ID_APP_EXIT}) {
        ASSERT_TRUE(strings.contains(command)) << "command " << command;
        EXPECT_NE(strings.at(command).find('\n'), std::string::npos) << "command " << command;
    }
    EXPECT_EQ(strings.at(ID_APP_ABOUT), "显示程序信息，版本号和版权\n关于");
    EXPECT_EQ(strings.at(ID_APP_EXIT), "退出应用程序；提示保存文档\n退出");
}
