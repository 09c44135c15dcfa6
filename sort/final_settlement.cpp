#include "sort/final_settlement.h"
void giveUp(camper*, track*, track*) {}  // TODO(stub)
