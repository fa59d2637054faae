// Until the layer names its window system neutrally, the face finds the page's StartUp here.
#pragma once

#include "web/StartUp.h"
