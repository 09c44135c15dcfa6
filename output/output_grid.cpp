#include "output/output_grid.h"
bool writeCampersToFile(camper*, camper*) { return true; }  // TODO(stub)
