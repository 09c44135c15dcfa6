#include "run/engine.h"
#include "run/run_state.h"
