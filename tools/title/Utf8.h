// Decodes UTF-8 text into code points, one for each character to render.
#pragma once

#include <string>
#include <string_view>

std::u32string decodeUtf8(std::string_view text);
