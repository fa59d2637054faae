// Until the layer names its window system neutrally, the face finds the page's GdiImpl here.
#pragma once

#include "web/GdiImpl.h"
