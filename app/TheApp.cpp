// The program's one application object, constructed before the entry point runs.
#include "TrickApp.h"

CTrickApp theApp;
