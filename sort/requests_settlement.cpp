#include "sort/requests_settlement.h"

#include "model/report_marks.h"

RequestsKept reportRequestsKept(const CampRequests& requests, const CampKeys& keys,
                                const camper* campers, std::ostream& window) {
    // Counted from the assignment, not assumed: the line says what the
    // output grid holds.
    const RequestsKept kept = countRequestsKept(requests, keys, campers);
    window << kBullet << "Pins and rules kept: " << kept.pinsKept << " of " << kept.pins
           << " pins, " << kept.rulesKept << " of " << kept.rules << " rules.\n";
    return kept;
}
