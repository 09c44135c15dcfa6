/*
 * Counts kept pins directly, and kept only rows by marking those that some track holder breaks.
 */
#include "model/requests_kept.h"

#include <vector>

RequestsKept countRequestsKept(const CampRequests& requests, const CampKeys& keys,
                               const camper* campers) {
    RequestsKept kept;
    kept.pins = static_cast<int>(requests.pins.size());
    for (const Pin& pin : requests.pins) {
        kept.pinsKept += keys.camperAt(pin.camper).held[pin.slot][pin.slot] == pin.track;
    }
    // A row is broken by any holder its rule in either time does not admit.
    std::vector<char> broken(static_cast<std::size_t>(requests.onlyRows), 0);
    // Camper entries start at 1, for keys and campers alike.
    for (int c = 1; c <= keys.camperCount(); ++c) {
        for (int slot : {kSlotA, kSlotB}) {
            for (int r : requests.rulesOn(slot, keys.camperAt(c).held[slot][slot])) {
                const OnlyRule& rule = requests.rules[static_cast<std::size_t>(r)];
                if (!rule.admits(campers[c])) broken[static_cast<std::size_t>(rule.row)] = 1;
            }
        }
    }
    kept.rules = requests.onlyRows;
    // A row whose tracks nobody holds was never marked, so it counts as kept: 3 rows with 1 broken
    // give 2.
    for (char rowBroken : broken) kept.rulesKept += !rowBroken;
    return kept;
}
