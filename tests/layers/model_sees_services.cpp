// Must not build: a model does not reach the settings or any other service.
#include "services/Settings.h"
