#include "solve/best_assignment.h"
void findBestAssignment(camper*, track*, track*) {}  // TODO(stub)
