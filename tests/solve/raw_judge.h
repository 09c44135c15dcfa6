#ifndef MULVO_TESTS_SOLVE_RAW_JUDGE_H
#define MULVO_TESTS_SOLVE_RAW_JUDGE_H

// Judges assignments straight from the run state's tables, with nothing of
// the best-assignment method: name by name, as the recount and an organiser
// reading the grids would.

#include <algorithm>
#include <array>
#include <ostream>
#include <tuple>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/camp_tables.h"
#include "model/compare.h"

struct RawScore {
    long long unmet = 0;
    long long happy = 0;
    // Places held at each rank, 0 for a first choice, over both slots.
    using Places = std::array<long long, 5>;
    Places places{};
    bool operator==(const RawScore& o) const { return unmet == o.unmet && happy == o.happy; }
    bool operator<(const RawScore& o) const {
        return unmet != o.unmet ? unmet < o.unmet : happy < o.happy;
    }
};

// The order the fairest assignment asks for: the fewest unmet, then the
// fewest 5th, 4th, 3rd and 2nd choices.
inline auto fairestKey(const RawScore& s) {
    return std::make_tuple(s.unmet, s.places[4], s.places[3], s.places[2], s.places[1]);
}

inline std::ostream& operator<<(std::ostream& out, const RawScore& s) {
    out << "{unmet " << s.unmet << ", happy " << s.happy << ", places";
    for (long long p : s.places) out << " " << p;
    return out << "}";
}

namespace raw_judge_detail {

inline std::vector<std::string> choicesOf(const camper& c) {
    std::vector<std::string> choices;
    for (int p = 1; p <= camper::kChoices; ++p) choices.emplace_back(c.choiceAt(p));
    return choices;
}

// Entries of a table that bear the name: the recount counts a camper in each.
inline std::vector<int> entriesNamed(std::string_view name, const track* tracks,
                                     int entries) {
    std::vector<int> named;
    for (int t = 1; t <= entries; ++t) {
        if (caseInsCompare(tracks[t].name(), name)) named.push_back(t);
    }
    return named;
}

inline long long entryUnmet(const track& t, long long count) {
    return std::max(0LL, t.min() - count) + std::max(0LL, count - t.max());
}

inline long long tableUnmet(const track* tracks, int entries,
                            const std::vector<long long>& counts) {
    long long unmet = 0;
    for (int t = 1; t <= entries; ++t) unmet += entryUnmet(tracks[t], counts[t]);
    return unmet;
}

// A slot's candidates for one camper: its first position of each distinct
// non-blank name that the slot's table bears, with that position as rank.
struct Candidate {
    std::string name;
    int rank;
    std::vector<int> entries;
};

inline std::vector<Candidate> candidatesOf(const camper& c, const track* tracks, int entries) {
    std::vector<Candidate> candidates;
    std::vector<std::string> choices = choicesOf(c);
    for (int p = 0; p < 5; ++p) {
        if (caseInsCompare(choices[p], "blank")) continue;
        bool earlier = false;
        for (int q = 0; q < p; ++q) earlier = earlier || caseInsCompare(choices[q], choices[p]);
        std::vector<int> named = entriesNamed(choices[p], tracks, entries);
        if (!earlier && !named.empty()) candidates.push_back({choices[p], p, named});
    }
    return candidates;
}

// Every camper's candidates in each slot; a slot it must fill offers no
// "no track".
struct SlotCandidates {
    std::vector<std::vector<Candidate>> a, b;
    std::vector<bool> mustFillA, mustFillB;
};

inline SlotCandidates choiceCandidates(const CampTables& tables) {
    SlotCandidates all;
    for (int i = 1; i <= tables.numberOfCampers; ++i) {
        const camper& c = tables.campers[i];
        all.a.push_back(candidatesOf(c, tables.trackAs.get(), tables.numberOfTrackA));
        all.b.push_back(candidatesOf(c, tables.trackBs.get(), tables.numberOfTrackB));
    }
    all.mustFillA.assign(all.a.size(), false);
    all.mustFillB.assign(all.b.size(), false);
    return all;
}

class Exhaustive {
public:
    explicit Exhaustive(const CampTables& tables, bool fairest = false)
        : Exhaustive(tables, choiceCandidates(tables), fairest) {}
    Exhaustive(const CampTables& tables, SlotCandidates candidates, bool fairest = false)
        : tables_(tables),
          fairest_(fairest),
          optionsA_(std::move(candidates.a)),
          optionsB_(std::move(candidates.b)),
          mustFillA_(std::move(candidates.mustFillA)),
          mustFillB_(std::move(candidates.mustFillB)),
          countA_(tables.numberOfTrackA + 1, 0),
          countB_(tables.numberOfTrackB + 1, 0) {}
    RawScore best() {
        visit(0, RawScore{});
        return best_;
    }

private:
    void visit(std::size_t camper, RawScore sofar) {
        if (camper == optionsA_.size()) {
            sofar.unmet += tableUnmet(tables_.trackAs.get(), tables_.numberOfTrackA, countA_) +
                           tableUnmet(tables_.trackBs.get(), tables_.numberOfTrackB, countB_);
            if (!found_ || better(sofar, best_)) best_ = sofar;
            found_ = true;
            return;
        }
        const auto& inA = optionsA_[camper];
        const auto& inB = optionsB_[camper];
        for (int a = mustFillA_[camper] ? 0 : -1; a < static_cast<int>(inA.size()); ++a) {
            for (int b = mustFillB_[camper] ? 0 : -1; b < static_cast<int>(inB.size()); ++b) {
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
    bool better(const RawScore& a, const RawScore& b) const {
        return fairest_ ? fairestKey(a) < fairestKey(b) : a < b;
    }
    static void place(const Candidate* c, std::vector<long long>& counts, int step, RawScore& s) {
        if (!c) {
            s.unmet += step > 0 ? 1 : 0;
            return;
        }
        for (int t : c->entries) counts[t] += step;
        if (step > 0) {
            s.happy += c->rank;
            ++s.places[static_cast<std::size_t>(c->rank)];
        }
    }

    const CampTables& tables_;
    bool fairest_;
    std::vector<std::vector<Candidate>> optionsA_, optionsB_;
    std::vector<bool> mustFillA_, mustFillB_;
    std::vector<long long> countA_, countB_;
    RawScore best_;
    bool found_ = false;
};

// A fault in one camper's slot, or "".
inline std::string slotFault(const camper& c, std::string_view current, int points,
                             const track* tracks,
                             int entries) {
    if (current == "blank") return points == 0 ? "" : "blank with points";
    std::vector<std::string> choices = choicesOf(c);
    for (int p = 0; p < 5; ++p) {
        if (!caseInsCompare(choices[p], current)) continue;
        if (caseInsCompare(current, "blank")) return "a blank choice as a track";
        if (p != points) return "points are not the rank of the first position";
        if (entriesNamed(current, tracks, entries).empty()) return "no track of this slot";
        return "";
    }
    return "not one of the camper's choices";
}

}  // namespace raw_judge_detail

// The best score any assignment of the loaded camp can reach.
inline RawScore exhaustiveBest(const CampTables& tables) {
    return raw_judge_detail::Exhaustive(tables, false).best();
}

// The fairest score any assignment of the loaded camp can reach (compare
// by fairestKey: its Happy Number is that of one fairest assignment).
inline RawScore exhaustiveFairest(const CampTables& tables) {
    return raw_judge_detail::Exhaustive(tables, true).best();
}

// The campers' current tracks scored: a slot holding "blank" is one unmet
// requirement, and every entry counts the campers whose track bears its name.
inline RawScore rawScore(const CampTables& tables) {
    using namespace raw_judge_detail;
    const track* trackAs = tables.trackAs.get();
    const track* trackBs = tables.trackBs.get();
    RawScore score;
    std::vector<long long> countA(tables.numberOfTrackA + 1, 0),
        countB(tables.numberOfTrackB + 1, 0);
    for (int i = 1; i <= tables.numberOfCampers; ++i) {
        const camper& c = tables.campers[i];
        score.happy += c.happyPoints();
        score.unmet += (c.currentTrackA() == "blank") + (c.currentTrackB() == "blank");
        // Points outside the ranks are assignmentFaults' to name.
        auto countPlace = [&score](std::string_view track, int points) {
            if (track != "blank" && points >= 0 && points < 5) ++score.places[points];
        };
        countPlace(c.currentTrackA(), c.trackAPoints());
        countPlace(c.currentTrackB(), c.trackBPoints());
        for (int t :
             entriesNamed(tables.campers[i].currentTrackA(), trackAs, tables.numberOfTrackA))
            ++countA[t];
        for (int t :
             entriesNamed(tables.campers[i].currentTrackB(), trackBs, tables.numberOfTrackB))
            ++countB[t];
    }
    score.unmet += tableUnmet(trackAs, tables.numberOfTrackA, countA) +
                   tableUnmet(trackBs, tables.numberOfTrackB, countB);
    return score;
}

// Every way the campers' current tracks break the rules, one line each.
inline std::string assignmentFaults(const CampTables& tables) {
    using namespace raw_judge_detail;
    const track* trackAs = tables.trackAs.get();
    const track* trackBs = tables.trackBs.get();
    std::string faults;
    for (int i = 1; i <= tables.numberOfCampers; ++i) {
        const camper& c = tables.campers[i];
        std::string a =
            slotFault(c, c.currentTrackA(), c.trackAPoints(), trackAs, tables.numberOfTrackA);
        std::string b =
            slotFault(c, c.currentTrackB(), c.trackBPoints(), trackBs, tables.numberOfTrackB);
        const std::string name(c.name());
        if (!a.empty()) faults += name + " Track A: " + a + "\n";
        if (!b.empty()) faults += name + " Track B: " + b + "\n";
        if (c.currentTrackA() != "blank" && caseInsCompare(c.currentTrackA(), c.currentTrackB())) {
            faults += name + ": one track in both slots\n";
        }
    }
    return faults;
}

#endif
