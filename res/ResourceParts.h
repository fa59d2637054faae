// The pieces from which the resource table is assembled, one source file for each kind.
#pragma once

#include "Resources.h"

#include <span>

std::span<const AfxMenuResource> menuResources();
std::span<const AfxDialogResource> dialogResources();
std::span<const AfxStringResource> stringResources();

// Whole files embedded at build time: the title picture's .bmp and the icon's .ico.
std::span<const unsigned char> titlePictureFile();
std::span<const unsigned char> iconFile();
