#include "check/sanitize_tracks.h"
int sanitizeTracks(camper*, track*, track*, track*, track*) { return 0; }  // TODO(stub)
