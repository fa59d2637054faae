// The version block's contents: version 1.0.0.1 of an application for 32-bit Windows, described
// in Chinese (PRC) with the Unicode code page.
#include "VersionInfo.h"

#include "ResourceIds.h"

namespace {

constexpr VersionString kStrings[] = {
    {"Comments", ""},
    {"CompanyName", "Vandrel"},
    {"FileDescription", "Vandrel - Zenkaro"},
    {"FileVersion", "1, 0, 0, 1"},
    {"InternalName", "zenkaro"},
    {"LegalCopyright", "版权所有 (C) Vandrel"},
    {"LegalTrademarks", ""},
    {"OriginalFilename", "zenkaro"},
    {"PrivateBuild", ""},
    {"ProductName", "Vandrel - Zenkaro"},
    {"ProductVersion", "1, 0, 0, 1"},
    {"SpecialBuild", ""},
};

constexpr WORD kUnicodeCodePage = 0x04B0;

constexpr VersionInfo kVersionInfo{
    VS_VERSION_INFO,
    {
        .signature = 0xFEEF04BD,
        .structVersion = 0x00010000,
        .fileVersion = {1, 0, 0, 1},
        .productVersion = {1, 0, 0, 1},
        .flagsMask = 0x3F,
        .flags = 0,
        .os = 4,       // VOS__WINDOWS32
        .fileType = 1, // VFT_APP
        .fileSubtype = 0,
        .dateMs = 0,
        .dateLs = 0,
    },
    "080404b0",
    kStrings,
    {kResourceLanguage, kUnicodeCodePage},
};

} // namespace

const VersionInfo& ZenkaroVersionInfo() {
    return kVersionInfo;
}
