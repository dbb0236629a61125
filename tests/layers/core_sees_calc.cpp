// Must not build: the core lies below every subsystem model.
#include "calc/Calculator.h"
