// The texts of the title picture and the boxes that each of them fills.
#pragma once

#include "TextBlock.h"

#include <vector>

inline constexpr int kTitleWidth = 320;
inline constexpr int kTitleHeight = 420;
inline constexpr std::uint8_t kBackgroundIndex = 2; // dark green
inline constexpr std::uint8_t kYellowIndex = 11;
inline constexpr std::uint8_t kWhiteIndex = 15;

std::vector<TextBlock> titleBlocks();
