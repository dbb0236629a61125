// Must not build: services lie below the windows.
#include "calc/FormRechner.h"
