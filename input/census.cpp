#include "input/census.h"
int countStuff() { return 0; }  // TODO(stub)
