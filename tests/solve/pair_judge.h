#ifndef MULVO_TESTS_SOLVE_PAIR_JUDGE_H
#define MULVO_TESTS_SOLVE_PAIR_JUDGE_H

// The request judge with together and apart rows: every assignment that
// keeps the pins and rules tried, name by name, and each scored with the
// pairs it keeps, as an organiser would count them from the output grid.

#include <tuple>

#include "request_judge.h"

struct PairScoreRaw {
    RawScore raw;          // unmet, total Happy Number, places per rank
    long long notKept = 0;  // pairs not kept, over both track times
};

namespace pair_judge_detail {

using raw_judge_detail::Candidate;

// Every pair of the rows, each row's in its order: (together, first, second).
inline std::vector<std::tuple<bool, int, int>> pairsOf(const RawRequests& requests) {
    std::vector<std::tuple<bool, int, int>> pairs;
    for (const RawGroup& group : requests.groups) {
        for (std::size_t i = 0; i < group.campers.size(); ++i) {
            for (std::size_t j = i + 1; j < group.campers.size(); ++j) {
                pairs.emplace_back(group.together, group.campers[i], group.campers[j]);
            }
        }
    }
    return pairs;
}

// Two campers share a track when both hold one name a slot's table runs.
inline bool share(const std::string& a, const std::string& b) {
    return !a.empty() && caseInsCompare(a, b);
}

class PairExhaustive {
public:
    // weight: what a pair not kept adds to the Happy Number; fairest: the
    // fewest unmet, 5th, 4th, 3rd, 2nd choices, then pairs not kept.
    PairExhaustive(const CampTables& tables, const RawRequests& requests, long long weight,
                   bool fairest)
        : tables_(tables), weight_(weight), fairest_(fairest), pairs_(pairsOf(requests)),
          candidates_(request_judge_detail::requestCandidates(tables, requests)),
          heldA_(candidates_.a.size()), heldB_(candidates_.b.size()) {}

    PairScoreRaw best() {
        visit(0);
        return best_;
    }

private:
    void visit(std::size_t camper) {
        if (camper == candidates_.a.size()) {
            judge();
            return;
        }
        const auto& inA = candidates_.a[camper];
        const auto& inB = candidates_.b[camper];
        for (int a = candidates_.mustFillA[camper] ? 0 : -1; a < static_cast<int>(inA.size()); ++a) {
            for (int b = candidates_.mustFillB[camper] ? 0 : -1; b < static_cast<int>(inB.size());
                 ++b) {
                if (a >= 0 && b >= 0 && caseInsCompare(inA[a].name, inB[b].name)) continue;
                heldA_[camper] = a >= 0 ? &inA[a] : nullptr;
                heldB_[camper] = b >= 0 ? &inB[b] : nullptr;
                visit(camper + 1);
            }
        }
    }

    void judge() {
        using namespace raw_judge_detail;
        PairScoreRaw score;
        std::vector<long long> countA(tables_.numberOfTrackA + 1, 0),
            countB(tables_.numberOfTrackB + 1, 0);
        auto place = [&](const Candidate* c, std::vector<long long>& counts) {
            if (!c) {
                ++score.raw.unmet;
                return;
            }
            for (int t : c->entries) ++counts[t];
            score.raw.happy += c->rank;
            ++score.raw.places[static_cast<std::size_t>(c->rank)];
        };
        for (std::size_t i = 0; i < heldA_.size(); ++i) {
            place(heldA_[i], countA);
            place(heldB_[i], countB);
        }
        score.raw.unmet += tableUnmet(tables_.trackAs.get(), tables_.numberOfTrackA, countA) +
                           tableUnmet(tables_.trackBs.get(), tables_.numberOfTrackB, countB);
        auto nameOf = [](const Candidate* c) { return c ? c->name : std::string(); };
        for (const auto& [together, first, second] : pairs_) {
            const std::size_t u = static_cast<std::size_t>(first - 1);
            const std::size_t v = static_cast<std::size_t>(second - 1);
            score.notKept += share(nameOf(heldA_[u]), nameOf(heldA_[v])) != together;
            score.notKept += share(nameOf(heldB_[u]), nameOf(heldB_[v])) != together;
        }
        if (!found_ || keyOf(score) < keyOf(best_)) best_ = score;
        found_ = true;
    }

    std::tuple<long long, long long, long long, long long, long long, long long> keyOf(
        const PairScoreRaw& s) const {
        if (!fairest_) return {s.raw.unmet, s.raw.happy + weight_ * s.notKept, 0, 0, 0, 0};
        return {s.raw.unmet, s.raw.places[4], s.raw.places[3], s.raw.places[2], s.raw.places[1],
                s.notKept};
    }

    const CampTables& tables_;
    long long weight_;
    bool fairest_;
    std::vector<std::tuple<bool, int, int>> pairs_;
    raw_judge_detail::SlotCandidates candidates_;
    std::vector<const Candidate*> heldA_, heldB_;
    PairScoreRaw best_;
    bool found_ = false;
};

}  // namespace pair_judge_detail

// The best the pins, rules and pairs allow, for the best total at this
// weight or for the fairest.
inline PairScoreRaw exhaustiveBestWithPairs(const CampTables& tables, const RawRequests& requests,
                                            long long weight, bool fairest = false) {
    return pair_judge_detail::PairExhaustive(tables, requests, weight, fairest).best();
}

// The pairs the campers' current tracks do not keep, over both track times.
inline long long rawPairsNotKept(const CampTables& tables, const RawRequests& requests) {
    long long notKept = 0;
    auto held = [&](int c, bool slotA) {
        const camper& entry = tables.campers[c];
        const std::string name(slotA ? entry.currentTrackA() : entry.currentTrackB());
        const track* tracks = slotA ? tables.trackAs.get() : tables.trackBs.get();
        const int count = slotA ? tables.numberOfTrackA : tables.numberOfTrackB;
        return raw_judge_detail::entriesNamed(name, tracks, count).empty() ? std::string() : name;
    };
    for (const auto& [together, first, second] : pair_judge_detail::pairsOf(requests)) {
        for (bool slotA : {true, false}) {
            notKept += pair_judge_detail::share(held(first, slotA), held(second, slotA)) != together;
        }
    }
    return notKept;
}

#endif
