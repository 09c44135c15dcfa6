#include "input/grid_source.h"
#include "run/engine.h"
