#include "input/participant_loader.h"
void loadCampers(camper*, camper*, track*, track*) {}  // TODO(stub)
