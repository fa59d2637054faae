// Until the layer names its window system neutrally, the face finds the page's DcImpl here.
#pragma once

#include "web/DcImpl.h"
