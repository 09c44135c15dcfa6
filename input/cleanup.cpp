#include "input/cleanup.h"
void deleteTrailingSpacesAndAsterisks(track*, track*, camper*, track*, track*) {}  // TODO(stub)
void endingBlanks(track*, track*, camper*, camper*) {}
int anyLinesBlank(camper*, track*, track*) { return 0; }
