// The best-assignment method against exhaustive search on many tiny camps.
#include <random>

#include "camp_tables.h"
#include "raw_judge.h"
#include "solve/best_assignment.h"
#include "solve/camp_options.h"
#include "solve/camp_solution.h"
#include "solve/exact_program.h"
#include "solve/orientation_flow.h"
#include "solve/pair_flow.h"
#include "four_track_camp.h"
#include "summary_lines.h"
#include "test_support.h"

namespace {

// A few names in several spellings, so that letter case, names in one
// slot only, tracks listed twice and choices naming no track all occur.
const std::vector<std::string> kTrackNames = {"Art", "art", "Bow", "Cook", "COOK", "Dance"};
const std::vector<std::string> kChoiceWords = {"Art",   "ART", "Bow",   "bow",  "Cook",
                                               "Dance", "Zoo", "blank", "Blank"};

TrackRow randomTrack(std::mt19937& random) {
    auto upTo = [&](int n) { return std::uniform_int_distribution<int>(0, n)(random); };
    std::string name = kTrackNames[upTo(static_cast<int>(kTrackNames.size()) - 1)];
    int kind = upTo(3), k = upTo(2);
    if (kind == 0) return {name, 0, 4};            // loose
    if (kind == 1) return {name, k, k};            // exact
    if (kind == 2) return {name, 2 + k, upTo(2)};  // minimum above the maximum, mostly
    return {name, upTo(3), upTo(3)};               // anything, often tight
}

Camp randomTinyCamp(std::mt19937& random) {
    auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    Camp camp;
    for (int t = between(0, 3); t > 0; --t) camp.trackAs.push_back(randomTrack(random));
    for (int t = between(0, 3); t > 0; --t) camp.trackBs.push_back(randomTrack(random));
    for (int i = between(1, 4); i > 0; --i) {
        auto word = [&] {
            return kChoiceWords[between(0, static_cast<int>(kChoiceWords.size()) - 1)];
        };
        camp.campers.push_back(
            {"Camper" + std::to_string(i), word(), word(), word(), word(), word()});
    }
    return camp;
}

std::string expectedSummary(const RawScore& best) {
    return best.unmet == 0 ? provenLine(best.happy) : fewestUnmetLine(best.unmet);
}

// The best score any choice of slots for the given pairs reaches.
long long bestOrientation(const CampOptions& camp, const std::vector<NamePair>& pairs) {
    long long best = -1;
    for (int flips = 0; flips < (1 << camp.camperCount()); ++flips) {
        Assignment a;
        for (int i = 0; i < camp.camperCount(); ++i) {
            bool flip = (flips >> i) & 1;
            a.trackA.push_back(flip ? pairs[i].second : pairs[i].first);
            a.trackB.push_back(flip ? pairs[i].first : pairs[i].second);
        }
        if (!isAllowed(camp, a)) continue;
        long long score = weighted(camp, scoreOf(camp, a))[0];
        if (best < 0 || score < best) best = score;
    }
    return best;
}

// The options a camper may hold in one slot; a slot that none of its
// names fits stays without a track.
std::vector<int> slotOptions(const std::vector<NameOption>& names, bool slotA) {
    std::vector<int> options;
    for (int j = 0; j < static_cast<int>(names.size()); ++j) {
        if ((slotA ? names[j].groupA : names[j].groupB) >= 0) options.push_back(j);
    }
    if (options.empty()) options.push_back(kNoTrack);
    return options;
}

long long unmetForcedByChoices(const CampOptions& camp) {
    long long forced = 0;
    for (const auto& names : camp.campers) {
        forced += slotOptions(names, true)[0] == kNoTrack;
        forced += slotOptions(names, false)[0] == kNoTrack;
    }
    return forced;
}

// Some assignment with no more unmet than the choices force, found by
// plain enumeration in camper order; the camp must have one.
bool completeBest(const CampOptions& camp, long long forced, Assignment& a, int camper) {
    if (camper == camp.camperCount()) return scoreOf(camp, a).unmet == forced;
    for (int trackA : slotOptions(camp.campers[camper], true)) {
        for (int trackB : slotOptions(camp.campers[camper], false)) {
            if (trackA != kNoTrack && trackA == trackB) continue;
            a.trackA[camper] = trackA;
            a.trackB[camper] = trackB;
            if (completeBest(camp, forced, a, camper + 1)) return true;
        }
    }
    return false;
}

Assignment firstAssignmentMeetingTheRest(const CampOptions& camp) {
    Assignment a{std::vector<int>(camp.camperCount(), kNoTrack),
                 std::vector<int>(camp.camperCount(), kNoTrack)};
    EXPECT_TRUE(completeBest(camp, unmetForcedByChoices(camp), a, 0));
    return a;
}

long long weightedScore(const RawScore& s, int campers) {
    return s.unmet * (8LL * campers + 1) + s.happy;
}

class BestAssignmentProperty : public RunStateTest {};

TEST_F(BestAssignmentProperty, MatchesExhaustiveSearchOnTinyCamps) {
    std::mt19937 random(20240611);
    int provenByFlows = 0, provenByProgram = 0;
    for (int round = 0; round < 300; ++round) {
        Camp camp = randomTinyCamp(random);
        buildCamp(tables, camp);
        SCOPED_TRACE("camp " + std::to_string(round));
        RawScore best = exhaustiveBest(tables);
        CampOptions options = extractCampOptions(tables);

        // The pair flow's bound never promises more than exists, and the
        // orientation gives its pairs their best slots.
        PairFlow pairFlow = solvePairFlow(options);
        EXPECT_LE(pairFlow.bound[0], weightedScore(best, tables.numberOfCampers));
        // Settling campers first, and grouping them (what big camps do),
        // reach the same optimum.
        EXPECT_EQ(solvePairFlowSettlingFirst(options).bound, pairFlow.bound);
        EXPECT_EQ(solvePairFlowByGroups(options).bound, pairFlow.bound);
        Assignment oriented = orientPairs(options, pairFlow.pairs);
        EXPECT_TRUE(isAllowed(options, oriented));
        EXPECT_EQ(weighted(options, scoreOf(options, oriented))[0],
                  bestOrientation(options, pairFlow.pairs));
        // The exact program alone, from nothing, finds the best too.
        Assignment nobodyPlaced{std::vector<int>(tables.numberOfCampers, kNoTrack),
                                std::vector<int>(tables.numberOfCampers, kNoTrack)};
        for (ExactMethod method : {ExactMethod::ForSmallCamps, ExactMethod::ForLargeCamps}) {
            ExactResult exact =
                solveExactly(options, nobodyPlaced, StagedCost{}, SolveControl(), method);
            EXPECT_TRUE(exact.provenOptimal);
            Score exactScore = scoreOf(options, exact.assignment);
            EXPECT_EQ((RawScore{exactScore.unmet, exactScore.happy}), best);
        }
        (solveCamp(options).usedExactProgram ? provenByProgram : provenByFlows) += 1;
        findBestAssignment(tables, SortMethod::BestTotal, window);
        EXPECT_EQ(assignmentFaults(tables), "");
        EXPECT_EQ(rawScore(tables), best);
        EXPECT_EQ(takeReport(), expectedSummary(best));
        if (HasFailure()) break;
    }
    // Both ways to a proof were taken.
    EXPECT_GT(provenByFlows, 0);
    EXPECT_GT(provenByProgram, 0);
}

// Tracks with room to spare in both slots and campers with real choices,
// so that an assignment meeting everything often exists.
Camp randomRoomyTinyCamp(std::mt19937& random) {
    return randomFourTrackCamp(random, {1, 1, 4});
}

TEST_F(BestAssignmentProperty, DemandingProgramMatchesExhaustiveSearchWhereOnlyChoicesForceUnmet) {
    std::mt19937 random(20261221);
    int meetEverything = 0, forcedOnly = 0;
    for (int round = 0; round < 300 && !HasFailure(); ++round) {
        buildCamp(tables, randomRoomyTinyCamp(random));
        SCOPED_TRACE("camp " + std::to_string(round));
        RawScore best = exhaustiveBest(tables);
        CampOptions options = extractCampOptions(tables);
        const long long forced = unmetForcedByChoices(options);
        if (best.unmet > forced) continue;
        (forced == 0 ? meetEverything : forcedOnly) += 1;

        // From the first such assignment found, and no bound.
        ExactResult exact = solveExactly(options, firstAssignmentMeetingTheRest(options),
                                         StagedCost{}, SolveControl(), ExactMethod::ForLargeCamps);

        EXPECT_TRUE(exact.provenOptimal);
        EXPECT_EQ(exact.bound[0], weightedScore(best, tables.numberOfCampers));
        Score score = scoreOf(options, exact.assignment);
        EXPECT_EQ((RawScore{score.unmet, score.happy}), best);
    }
    EXPECT_GT(meetEverything, 10);
    EXPECT_GT(forcedOnly, 10);
}

std::string expectedFairestSummary(const RawScore& fairest) {
    return fairest.unmet == 0 ? fairestProvenLine() : fairestFewestUnmetLine(fairest.unmet);
}

// What the fairest's lexicographic order makes of a score, stage by stage,
// as the solvers weigh it.
StagedCost stagedFairest(const RawScore& s, const CampOptions& camp) {
    return {s.unmet * unmetWeight(camp) + s.places[4], s.places[3], s.places[2], s.places[1]};
}

TEST_F(BestAssignmentProperty, FairestMatchesExhaustiveSearchOnTinyCamps) {
    std::mt19937 random(20270127);
    int provenByFlows = 0, provenByProgram = 0;
    for (int round = 0; round < 400 && !HasFailure(); ++round) {
        buildCamp(tables, round % 2 ? randomTinyCamp(random) : randomRoomyTinyCamp(random));
        SCOPED_TRACE("camp " + std::to_string(round));
        RawScore fairest = exhaustiveFairest(tables);
        CampOptions options = extractCampOptions(tables, SortMethod::Fairest);

        // The staged pair flow's bound never promises more than exists, and
        // settling campers first and grouping them reach the same one.
        PairFlow pairFlow = solvePairFlow(options);
        EXPECT_LE(pairFlow.bound, stagedFairest(fairest, options));
        EXPECT_EQ(solvePairFlowSettlingFirst(options).bound, pairFlow.bound);
        EXPECT_EQ(solvePairFlowByGroups(options).bound, pairFlow.bound);
        // The staged exact program alone, from nothing, finds the fairest.
        Assignment nobodyPlaced{std::vector<int>(tables.numberOfCampers, kNoTrack),
                                std::vector<int>(tables.numberOfCampers, kNoTrack)};
        for (ExactMethod method : {ExactMethod::ForSmallCamps, ExactMethod::ForLargeCamps}) {
            ExactResult exact =
                solveExactly(options, nobodyPlaced, StagedCost{}, SolveControl(), method);
            EXPECT_TRUE(exact.provenOptimal);
            EXPECT_EQ(exact.bound, stagedFairest(fairest, options));
            EXPECT_EQ(weighted(options, scoreOf(options, exact.assignment)), exact.bound);
        }
        (solveCamp(options).usedExactProgram ? provenByProgram : provenByFlows) += 1;
        findBestAssignment(tables, SortMethod::Fairest, window);
        EXPECT_EQ(assignmentFaults(tables), "");
        EXPECT_EQ(fairestKey(rawScore(tables)), fairestKey(fairest)) << rawScore(tables);
        EXPECT_EQ(takeReport(), expectedFairestSummary(fairest));
    }
    EXPECT_GT(provenByFlows, 0);
    EXPECT_GT(provenByProgram, 0);
}

}  // namespace
