// Checks the version block: version 1.0.0.1 of an application, described in Chinese (PRC).
#include "VersionInfo.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

TEST(VersionInfo, FixedPartNamesVersion1001OfAnApplication) {
    const VersionInfo& info = ZenkaroVersionInfo();
    EXPECT_EQ(info.id, 1u);
    const VersionFixedInfo& fixed = info.fixed;
    EXPECT_EQ(fixed.signature, 0xFEEF04BDu);
    EXPECT_EQ(fixed.structVersion, 0x00010000u);
    EXPECT_EQ(fixed.fileVersion, (std::array<WORD, 4>{1, 0, 0, 1}));
    EXPECT_EQ(fixed.productVersion, (std::array<WORD, 4>{1, 0, 0, 1}));
    EXPECT_EQ(fixed.flagsMask, 0x3Fu);
    EXPECT_EQ(fixed.flags, 0u);
    EXPECT_EQ(fixed.os, 4u);
    EXPECT_EQ(fixed.fileType, 1u);
    EXPECT_EQ(fixed.fileSubtype, 0u);
    EXPECT_EQ(fixed.dateMs, 0u);
    EXPECT_EQ(fixed.dateLs, 0u);
}

TEST(VersionInfo, StringBlockHoldsTheTwelveKeys) {
    const VersionInfo& info = ZenkaroVersionInfo();
    EXPECT_STREQ(info.stringBlock, "080404b0");
    EXPECT_EQ(info.translation.language, 0x0804);
    EXPECT_EQ(info.translation.codePage, 0x04B0);

    std::map<std::string, std::string> strings;
    for (const VersionString& entry : info.strings) {
        strings[entry.key] = entry.value;
    }
    const std::map<std::string, std::string> fixedValues{
        {"Comments", ""},
        {"FileDescription", "Vandrel - Zenkaro"},
        {"FileVersion", "1, 0, 0, 1"},
        {"LegalTrademarks", ""},
        {"PrivateBuild", ""},
        {"ProductName", "Vandrel - Zenkaro"},
        {"ProductVersion", "1, 0, 0, 1"},
        {"SpecialBuild", ""},
    };
    for (const auto& [key, value] : fixedValues) {
        EXPECT_EQ(strings[key], value) << key;
    }
    for (const char* key : {"CompanyName", "LegalCopyright", "InternalName", "OriginalFilename"}) {
        EXPECT_FALSE(strings[key].empty()) << key << " holds the makers' details or the file name";
    }
    EXPECT_EQ(strings.size(), 12u);
}
