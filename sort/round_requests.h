#ifndef MULVO_SORT_ROUND_REQUESTS_H
#define MULVO_SORT_ROUND_REQUESTS_H

#include <vector>

#include "model/camp_requests.h"
#include "sort/round_campers.h"

// What the requests take from a round: a camper pinned in the slot has no
// destination at all, so no pass moves it, and a choice the rules bar the
// camper from is no destination. A destination taken away is kUnknown, the
// key of no name.
void keepRequests(std::vector<RoundCamper>& keyed, const CampRequests& requests,
                  const camper* campers, int slot);

#endif
