// The system metrics as this layer's windows have them.
#include "System.h"

#include "AfxConstants.h"
#include "room/Window.h"

namespace {

constexpr int kEdgeWidth = 2;

} // namespace

int GetSystemMetrics(int nIndex) {
    switch (nIndex) {
    case SM_CXEDGE:
    case SM_CYEDGE:
        return kEdgeWidth;
    case SM_CYMENU:
        return AfxMenuBarHeight();
    case SM_CYCAPTION:
        return AfxCaptionHeight();
    default:
        return 0;
    }
}
