// Text between the program's UTF-8 and the UTF-16 that the Windows API takes, and the system's
// code pages.
#pragma once

#include <string>
#include <string_view>

std::wstring AfxWide(std::string_view utf8);
std::string AfxUtf8(std::wstring_view wide);

// Text in a code page (the ANSI one for CP_ACP, 0) as UTF-8, and UTF-8 in a code page; a character
// the code page lacks becomes its default character.
std::string AfxUtf8FromCodePage(std::string_view text, unsigned codePage);
std::string AfxCodePageFromUtf8(std::string_view utf8, unsigned codePage);
