#include "sort/sort_rounds.h"
void sortTrackA(camper*, track*, track*) {}  // TODO(stub)
void sortTrackB(camper*, track*, track*) {}
