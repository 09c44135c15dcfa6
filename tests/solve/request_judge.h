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

class ExhaustiveWithRequests {
public:
    ExhaustiveWithRequests(const CampTables& tables, const RawRequests& requests)
        : tables_(tables),
          countA_(tables.numberOfTrackA + 1, 0),
          countB_(tables.numberOfTrackB + 1, 0) {
        for (int i = 1; i <= tables.numberOfCampers; ++i) {
            const camper& c = tables.campers[i];
            optionsA_.push_back(slotCandidates(requests, c, i, true, tables.trackAs.get(),
                                               tables.numberOfTrackA));
            optionsB_.push_back(slotCandidates(requests, c, i, false, tables.trackBs.get(),
                                               tables.numberOfTrackB));
            pinnedA_.push_back(rawPinOf(requests, i, true) != nullptr);
            pinnedB_.push_back(rawPinOf(requests, i, false) != nullptr);
        }
    }
    RawScore best() {
        visit(0, RawScore{});
        return best_;
    }

private:
    void visit(std::size_t camper, RawScore sofar) {
        using namespace raw_judge_detail;
        if (camper == optionsA_.size()) {
            sofar.unmet += tableUnmet(tables_.trackAs.get(), tables_.numberOfTrackA, countA_) +
                           tableUnmet(tables_.trackBs.get(), tables_.numberOfTrackB, countB_);
            if (!found_ || sofar < best_) best_ = sofar;
            found_ = true;
            return;
        }
        const auto& inA = optionsA_[camper];
        const auto& inB = optionsB_[camper];
        // A pinned slot always holds its pin.
        for (int a = pinnedA_[camper] ? 0 : -1; a < static_cast<int>(inA.size()); ++a) {
            for (int b = pinnedB_[camper] ? 0 : -1; b < static_cast<int>(inB.size()); ++b) {
                if (a >= 0 && b >= 0 && caseInsCompare(inA[a].name, inB[b].name)) continue;
                RawScore next = sofar;
                place(a >= 0 ? &inA[a] : nullptr, countA_, 1, next);
                place(b >= 0 ? &inB[b] : nullptr, countB_, 1, next);
                visit(camper + 1, next);
                place(a >= 0 ? &inA[a] : nullptr, countA_, -1, next);
                place(b >= 0 ? &inB[b] : nullptr, countB_, -1, next);
            }
        }
    }
    static void place(const Candidate* c, std::vector<long long>& counts, int step, RawScore& s) {
        if (!c) {
            s.unmet += step > 0 ? 1 : 0;
            return;
        }
        for (int t : c->entries) counts[t] += step;
        if (step > 0) s.happy += c->rank;
    }

    const CampTables& tables_;
    std::vector<std::vector<Candidate>> optionsA_, optionsB_;
    std::vector<bool> pinnedA_, pinnedB_;
    std::vector<long long> countA_, countB_;
    RawScore best_;
    bool found_ = false;
};

}  // namespace request_judge_detail

inline RawScore exhaustiveBestWithRequests(const CampTables& tables,
                                           const RawRequests& requests) {
    return request_judge_detail::ExhaustiveWithRequests(tables, requests).best();
}

// Every way the campers' current tracks go against the requests, one line
// each: a pin not held or held with the wrong points, a track a rule bars.
inline std::string requestFaults(const CampTables& tables, const RawRequests& requests) {
    std::string faults;
    for (int i = 1; i <= tables.numberOfCampers; ++i) {
        const camper& c = tables.campers[i];
        for (bool slotA : {true, false}) {
            const std::string& held = slotA ? c.currentTrackA() : c.currentTrackB();
            const int points = slotA ? c.trackAPoints() : c.trackBPoints();
            const std::string where = c.name() + (slotA ? " Track A: " : " Track B: ");
            if (const RawPin* pin = rawPinOf(requests, i, slotA)) {
                if (!caseInsCompare(held, pin->track)) faults += where + "pin not kept\n";
                if (points != request_judge_detail::pinnedRank(c, pin->track)) {
                    faults += where + "pinned points\n";
                }
            } else if (!rawMayTake(requests, c, slotA, held)) {
                faults += where + "a barred track\n";
            }
        }
    }
    return faults;
}

#endif
