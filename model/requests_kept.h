#ifndef MULVO_MODEL_REQUESTS_KEPT_H
#define MULVO_MODEL_REQUESTS_KEPT_H

#include "model/camp_keys.h"
#include "model/camp_requests.h"

// How many of the requests grid's pins and only rows the assignment keeps:
// a pin is kept when its camper holds its track in its time, an only row
// when, in each time it names, every camper holding the track meets it.
struct RequestsKept {
    int pins = 0;
    int pinsKept = 0;
    int rules = 0;
    int rulesKept = 0;
};

RequestsKept countRequestsKept(const CampRequests& requests, const CampKeys& keys,
                               const camper* campers);

#endif
