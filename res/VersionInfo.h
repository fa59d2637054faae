// The program's version block: the fixed version numbers and the Chinese (PRC) string block.
#pragma once

#include "AfxTypes.h"

#include <array>
#include <span>

struct VersionFixedInfo {
    DWORD signature = 0;
    DWORD structVersion = 0;
    std::array<WORD, 4> fileVersion{};
    std::array<WORD, 4> productVersion{};
    DWORD flagsMask = 0;
    DWORD flags = 0;
    DWORD os = 0;
    DWORD fileType = 0;
    DWORD fileSubtype = 0;
    DWORD dateMs = 0;
    DWORD dateLs = 0;
};

struct VersionString {
    const char* key = "";
    const char* value = "";
};

struct VersionTranslation {
    WORD language = 0;
    WORD codePage = 0;
};

struct VersionInfo {
    UINT id = 0;
    VersionFixedInfo fixed;
    const char* stringBlock = ""; // language and code page in hexadecimal
    std::span<const VersionString> strings;
    VersionTranslation translation;
};

const VersionInfo& ZenkaroVersionInfo();
