// The version block: the project's own version, of an application, described in the language of
// the resources with the Unicode code page.
#include "VersionInfo.h"
#include "ResourceIds.h"
#include "ZenkaroResources.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

namespace {
// The version the build declares for the project, as four numbers.
std::array<WORD, 4> ProjectVersion() {
    std::array<WORD, 4> parts{};
    std::istringstream in(ZENKARO_PROJECT_VERSION);
    char dot = '.';
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            in >> dot;
        in >> parts[i];
        EXPECT_EQ(dot, '.');
    }
    EXPECT_TRUE(in && in.peek() == EOF) << ZENKARO_PROJECT_VERSION;
    return parts;
}

std::string FrameTitle() {
    for (const AfxStringResource& entry : ZenkaroResources().strings) {
        if (entry.id == IDR_MAINFRAME)
            return entry.text;
    }
    return {};
}
} // namespace

// The numbers are the project's version, which is also what the program says with --version.
TEST(VersionInfo, NamesTheProjectsVersion) {
    const VersionInfo& info = ZenkaroVersionInfo();
    const std::array<WORD, 4> version = ProjectVersion();
    EXPECT_EQ(info.fixed.fileVersion, version);
    EXPECT_EQ(info.fixed.productVersion, version);

    std::map<std::string, std::string> strings;
    for (const VersionString& entry : info.strings)
        strings[entry.key] = entry.value;
    const std::string written = std::to_string(version[0]) + ", " + std::to_string(version[1]) +
                                ", " + std::to_string(version[2]) + ", " +
                                std::to_string(version[3]);
    EXPECT_EQ(strings["FileVersion"], written);
    EXPECT_EQ(strings["ProductVersion"], written);
}

// The fixed part's format and kind: a version resource of a 32-bit Windows application, no
// special flags, no date.
TEST(VersionInfo, FixedPartDescribesAnApplication) {
    const VersionFixedInfo& fixed = ZenkaroVersionInfo().fixed;
    EXPECT_EQ(ZenkaroVersionInfo().id, VS_VERSION_INFO);
    EXPECT_EQ(fixed.signature, 0xFEEF04BDu);
    EXPECT_EQ(fixed.structVersion, 0x00010000u);
    EXPECT_EQ(fixed.flagsMask, 0x3Fu);
    EXPECT_EQ(fixed.flags, 0u);
    EXPECT_EQ(fixed.os, 4u);
    EXPECT_EQ(fixed.fileType, 1u);
    EXPECT_EQ(fixed.fileSubtype, 0u);
    EXPECT_EQ(fixed.dateMs, 0u);
    EXPECT_EQ(fixed.dateLs, 0u);
}

// The string block is named by its translation; it holds each of the twelve standard keys once,
// the program's title as its description and name, and the makers' details.
TEST(VersionInfo, StringBlockHoldsTheStandardKeys) {
    const VersionInfo& info = ZenkaroVersionInfo();
    EXPECT_EQ(info.translation.language, kResourceLanguage);
    EXPECT_EQ(info.translation.codePage, 0x04B0) << "the Unicode code page";
    char name[9];
    std::snprintf(name, sizeof name, "%04x%04x", info.translation.language,
                  info.translation.codePage);
    EXPECT_STREQ(info.stringBlock, name);

    std::map<std::string, std::string> strings;
    for (const VersionString& entry : info.strings)
        EXPECT_TRUE(strings.emplace(entry.key, entry.value).second) << entry.key << " twice";
    EXPECT_EQ(strings.size(), 12u);
    EXPECT_EQ(strings["FileDescription"], FrameTitle());
    EXPECT_EQ(strings["ProductName"], FrameTitle());
    for (const char* key : {"Comments", "LegalTrademarks", "PrivateBuild", "SpecialBuild"}) {
        EXPECT_EQ(strings[key], "") << key;
    }
    for (const char* key : {"CompanyName", "LegalCopyright", "InternalName", "OriginalFilename"}) {
        EXPECT_FALSE(strings[key].empty()) << key << " holds the makers' details or the file name";
    }
}
