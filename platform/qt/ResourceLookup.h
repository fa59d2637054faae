// Finds the application's resources by id and decodes their pictures.
#pragma once

#include "Resources.h"

#include <QIcon>
#include <QImage>

const AfxMenuResource* AfxFindMenu(UINT id);
const AfxDialogResource* AfxFindDialog(UINT id);
const AfxStringResource* AfxFindString(UINT id);
// The bitmap resource decoded into 32-bit pixels; null when there is none or it does not decode.
QImage AfxLoadBitmapImage(UINT id);
// Every image of the icon group, so each use can take the size it needs; null when there is none.
QIcon AfxLoadIconGroup(UINT id);
