#ifndef MULVO_SOLVE_LOOSE_CAMPERS_H
#define MULVO_SOLVE_LOOSE_CAMPERS_H

#include <vector>

#include "solve/request_program.h"

// Where a whole assignment near the pairs' LP optimum may differ from the
// LP: the free campers it splits between names, and the free campers it
// holds whole on a name where a split camper has a part in that slot and
// the name's head count is within one of a bound, as they may have to make
// room. `lp` is the assignment the columns above one half give.
std::vector<char> looseCampers(const RequestProgram& rp, const CampOptions& camp,
                               const Assignment& lp, const double* values);

#endif
