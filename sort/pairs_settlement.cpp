/*
 * Writes the settlement's lines on together and apart pairs from a single count taken off the
 * camp's keys. That count feeds the kept line, the test for the advice and the price line, so they
 * agree with each other and with the figures returned. In the count's two tables the first index
 * is the kind, in the order of kKinds, and the second the track time.
 */
#include "sort/pairs_settlement.h"

#include "model/report_marks.h"

namespace {

const char* const kKinds[] = {"together", "apart"};

// The track A figure alone decides: where it is 0, both lines leave the kind out.
bool asked(const PairsKept& kept, std::size_t kind) { return kept.asked[kind][kSlotA] > 0; }

// "together 46 of 50 in track A and 44 of 50 in track B, apart ..."
void writeKept(const PairsKept& kept, std::ostream& window) {
    window << kBullet << "Pairs kept:";
    const char* between = " ";
    for (std::size_t kind = 0; kind < 2; ++kind) {
        if (!asked(kept, kind)) continue;
        window << between << kKinds[kind] << " " << kept.kept[kind][kSlotA] << " of "
               << kept.asked[kind][kSlotA] << " in track A and " << kept.kept[kind][kSlotB]
               << " of " << kept.asked[kind][kSlotB] << " in track B";
        between = ", ";
    }
    window << ".\n";
}

// "90 of 100 together and 19 of 20 apart pairs", over both track times.
void writeBothTimes(const PairsKept& kept, std::ostream& window) {
    const char* between = "";
    for (std::size_t kind = 0; kind < 2; ++kind) {
        if (!asked(kept, kind)) continue;
        window << between << kept.kept[kind][kSlotA] + kept.kept[kind][kSlotB] << " of "
               << kept.asked[kind][kSlotA] + kept.asked[kind][kSlotB] << " " << kKinds[kind];
        between = " and ";
    }
    window << " pairs";
}

void writePrice(const PairsKept& kept, const RequestsPrice& price, std::ostream& window) {
    window << kBullet << "Price of the pairs: ";
    // The totals are read only for Worked; each other case writes its reason and returns first.
    switch (price.figure) {
    case RequestsPrice::Figure::WeightZero:
        window << "none, as the request weight is 0 and the best assignment did not weigh "
                  "them.\n";
        return;
    case RequestsPrice::Figure::CampTooLarge:
        window << "not worked out for a camp of more than 100,000 campers.\n";
        return;
    case RequestsPrice::Figure::WithoutUnproven:
        window << "not worked out, as the best assignment without these requests was not "
                  "proven in the work allowed.\n";
        return;
    case RequestsPrice::Figure::Worked:
        break;
    }
    // A higher Happy Number is worse, as a first choice scores 0, so a positive difference is the
    // cost: 130 with the pairs against 118 without gives 12 places. A negative one is still told
    // as no places, with both totals shown.
    const long long places = price.happyWith - price.happyWithout;
    window << "keeping ";
    writeBothTimes(kept, window);
    window << ", over both track times, cost ";
    if (places > 0) {
        window << places << " places in total: a total Happy Number of " << price.happyWith
               << ", against " << price.happyWithout << " without these requests.\n";
    } else if (places == 0) {
        window << "no places: the total Happy Number is " << price.happyWith
               << ", as without these requests.\n";
    } else {
        window << "no places: the total Happy Number is " << price.happyWith << ", against "
               << price.happyWithout << " without these requests.\n";
    }
}

bool anyNotKept(const PairsKept& kept) {
    for (std::size_t kind = 0; kind < 2; ++kind) {
        for (int slot : {kSlotA, kSlotB}) {
            // A kind with nothing asked needs no skip here, as a kept count cannot be below 0.
            if (kept.kept[kind][slot] < kept.asked[kind][slot]) return true;
        }
    }
    return false;
}

}  // namespace

PairsKept reportPairsKept(const CampRequests& requests, const CampKeys& keys, bool sortedInRounds,
                          const std::optional<RequestsPrice>& price, std::ostream& window) {
    // Counted from the assignment, so that the line says what the output
    // grid holds.
    const PairsKept kept = countPairsKept(requests, keys);
    writeKept(kept, window);
    if (sortedInRounds && anyNotKept(kept)) {
        window << kBullet
               << "The best assignment may keep more of these pairs: tick \"Find the best "
                  "assignment\" (mulvo-sort --best) and sort again.\n";
    }
    // After the sort rounds a price is left out even if one is passed in; without one, an optimal
    // method's report ends at the kept line.
    if (!sortedInRounds && price) writePrice(kept, *price, window);
    return kept;
}
