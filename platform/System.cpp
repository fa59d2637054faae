// The system metrics as this layer's windows have them.
#include "System.h"

#include "AfxConstants.h"
#include "room/Window.h"

int GetSystemMetrics(int nIndex) {
    switch (nIndex) {
    case SM_CXEDGE:
    case SM_CYEDGE:
        return kAfxSunkenEdgeWidth;
    case SM_CYMENU:
        return AfxMenuBarHeight();
    case SM_CYCAPTION:
        return AfxCaptionHeight();
    default:
        return 0;
    }
}
