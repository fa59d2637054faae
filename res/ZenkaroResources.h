// The program's resources, all held inside the executable, as the window layer takes them.
#pragma once

#include "ResourceIds.h"
#include "Resources.h"

const AfxResourceTable& ZenkaroResources();
