#include "sort/tallies.h"
void tracksUpdate(camper*, track*, track*) {}  // TODO(stub)
void tracksMove(std::string, std::string, std::string, track*) {}
int checkRemovalBuffer(std::string, std::string, track*) { return 1; }
int checkAdditionBuffer(std::string, std::string, track*) { return 0; }
