// Must not build: the windows do not know the start-up.
#include "app/Program.h"
