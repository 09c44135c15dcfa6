#include "input/track_loader.h"
void loadTracks(camper*, track*, track*, track*, track*) {}  // TODO(stub)
