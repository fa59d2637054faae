// Everything the program uses of the window layer, in one include.
#pragma once

#include "AfxConstants.h"
#include "AfxTypes.h"
#include "CString.h"
#include "Dc.h"
#include "Dialog.h"
#include "FrameWnd.h"
#include "Gdi.h"
#include "Rect.h"
#include "Resources.h"
#include "System.h"
#include "WinApp.h"
#include "Wnd.h"
