#ifndef MULVO_TESTS_SOLVE_REQUEST_JUDGE_H
#define MULVO_TESTS_SOLVE_REQUEST_JUDGE_H

// The raw judge with requests: the best of the assignments that keep every
// pin and rule, found by trying them all, name by name, from the requests'
// plain names; and what an assignment does against them.

#include "raw_judge.h"
#include "requests_camp.h"

namespace request_judge_detail {

using raw_judge_detail::Candidate;

// The first position naming the track, less one; 4 for a track not chosen.
inline int pinnedRank(const camper& c, const std::string& track) {
    std::vector<std::string> choices = raw_judge_detail::choicesOf(c);
    for (int p = 0; p < 5; ++p) {
        if (caseInsCompare(choices[p], track)) return p;
    }
    return 4;
}

inline std::vector<Candidate> slotCandidates(const RawRequests& requests, const camper& c,
                                             int entry, bool slotA, const track* tracks,
                                             int entries) {
    if (const RawPin* pin = rawPinOf(requests, entry, slotA)) {
        return {{pin->track, pinnedRank(c, pin->track),
                 raw_judge_detail::entriesNamed(pin->track, tracks, entries)}};
    }
    std::vector<Candidate> allowed;
    for (Candidate& candidate : raw_judge_detail::candidatesOf(c, tracks, entries)) {
        if (rawMayTake(requests, c, slotA, candidate.name)) allowed.push_back(candidate);
    }
    return allowed;
}

// Pinned slots hold their pin alone; other slots the choices no rule bars.
inline raw_judge_detail::SlotCandidates requestCandidates(const CampTables& tables,
                                                          const RawRequests& requests) {
    raw_judge_detail::SlotCandidates all;
    for (int i = 1; i <= tables.numberOfCampers; ++i) {
        const camper& c = tables.campers[i];
        all.a.push_back(
            slotCandidates(requests, c, i, true, tables.trackAs.get(), tables.numberOfTrackA));
        all.b.push_back(
            slotCandidates(requests, c, i, false, tables.trackBs.get(), tables.numberOfTrackB));
        all.mustFillA.push_back(rawPinOf(requests, i, true) != nullptr);
        all.mustFillB.push_back(rawPinOf(requests, i, false) != nullptr);
    }
    return all;
}

}  // namespace request_judge_detail

inline RawScore exhaustiveBestWithRequests(const CampTables& tables,
                                           const RawRequests& requests) {
    using request_judge_detail::requestCandidates;
    return raw_judge_detail::Exhaustive(tables, requestCandidates(tables, requests)).best();
}

// Every way the campers' current tracks go against the requests, one line
// each: a pin not held or held with the wrong points, a track a rule bars.
inline std::string requestFaults(const CampTables& tables, const RawRequests& requests) {
    std::string faults;
    for (int i = 1; i <= tables.numberOfCampers; ++i) {
        const camper& c = tables.campers[i];
        for (bool slotA : {true, false}) {
            const std::string_view held = slotA ? c.currentTrackA() : c.currentTrackB();
            const int points = slotA ? c.trackAPoints() : c.trackBPoints();
            const std::string where =
                std::string(c.name()) + (slotA ? " Track A: " : " Track B: ");
            if (const RawPin* pin = rawPinOf(requests, i, slotA)) {
                if (!caseInsCompare(held, pin->track)) faults += where + "pin not kept\n";
                if (points != request_judge_detail::pinnedRank(c, pin->track)) {
                    faults += where + "pinned points\n";
                }
            } else if (!rawMayTake(requests, c, slotA, std::string(held))) {
                faults += where + "a barred track\n";
            }
        }
    }
    return faults;
}

#endif
