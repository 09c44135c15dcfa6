/*
 * Builds a synthetic camp in memory from a shape and a seed, then writes it out as CSV grids.
 * Names and weights come first, then each camper's choices, then the track bounds, which need the
 * demand counted from those choices, and last the pins, which need the bounds. One random engine
 * is handed through the first three steps, so an added, dropped or moved draw changes everything
 * drawn after it. Tracks travel as indices into one list of names and become text only when a grid
 * is written.
 */
#include "camp_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>
#include <tuple>
#include <vector>

namespace {

struct TrackRow {
    std::string name;
    int min = 0;
    int max = 0;
};

struct Camp {
    std::vector<std::string> names;      // every track name a camper may choose
    std::vector<double> popularity;      // relative weight of each name
    std::vector<int> trackA, trackB;     // indices into names, per slot
    // Row t here belongs to entry t of trackA or trackB; pinnedTrack uses one position for both
    // lists.
    std::vector<TrackRow> rowsA, rowsB;
    std::vector<std::vector<int>> choices;  // per camper; -1 is "blank"
    int adults = 0;
};

// Pads to at least four digits: 7 gives "Camper 0007", while 12345 keeps all five.
std::string numbered(const char* prefix, int n) {
    char text[32];
    std::snprintf(text, sizeof text, "%s %04d", prefix, n);
    return text;
}

// Camp-like names of many lengths: big camps run several groups of one
// activity ("Archery 3").
std::string activityName(int n) {
    static const char* const kActivities[] = {
        "Archery", "Worship Band", "Drama", "Ultimate Frisbee", "Rock Climbing", "Photography",
        "Pottery", "Cooking", "Creative Writing", "Volleyball", "Creek Hiking", "Painting",
        "Basketball", "Soccer", "Canoeing", "Swimming", "Woodworking", "Robotics", "Dance",
        "Choir", "Film Making", "Chess", "Gardening", "Horseback Riding", "Fishing",
        "Orienteering", "Knitting", "Juggling", "Guitar", "Puppetry", "Stargazing", "Baking",
        "Tennis", "Kickball", "First Aid", "Sign Language", "Yoga", "Mural Art", "Debate",
        "Leather Craft"};
    const int kinds = static_cast<int>(sizeof kActivities / sizeof kActivities[0]);
    // n counts from 1. With the 40 names above, 40 is "Leather Craft", 41 wraps round to "Archery
    // 2" and 81 to "Archery 3".
    std::string name = kActivities[(n - 1) % kinds];
    int group = (n - 1) / kinds + 1;
    return n > kinds ? name + " " + std::to_string(group) : name;
}

// The names in a random order of popularity, the one at rank r weighing
// 1/r^exponent: a few tracks draw most first choices.
void rankPopularity(std::vector<double>& popularity, double exponent, std::mt19937& rng) {
    // After the shuffle, order[rank] is the index of the name that holds that rank.
    std::vector<int> order(popularity.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::shuffle(order.begin(), order.end(), rng);
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        double r = static_cast<double>(rank + 1);
        // The top rank weighs 1; at exponent 0.5 the fourth weighs 1/2 and the ninth 1/3.
        popularity[order[rank]] = 1 / (exponent == 0.5 ? std::sqrt(r) : std::pow(r, exponent));
    }
}

// Shared tracks run in both slots under one name; the slot-only ones are
// split evenly between the two slots.
void nameTracks(const CampShape& shape, Camp& camp, std::mt19937& rng) {
    // With 20 tracks per slot and 4 of them slot-only, 16 names are shared and each slot adds 4 of
    // its own: 24 names in all, 20 in each slot.
    int shared = shape.tracksPerSlot - shape.slotOnlyTracks;
    std::uniform_real_distribution<double> weight(0.5, 1.5);
    auto add = [&](std::string name) {
        camp.names.push_back(std::move(name));
        // Hard camps draw nothing here: the 0 only holds the place until rankPopularity weighs the
        // complete list at the end.
        camp.popularity.push_back(shape.hard ? 0 : weight(rng));
        return static_cast<int>(camp.names.size()) - 1;
    };
    for (int i = 1; i <= shared; ++i) {
        int index = add(activityName(i));
        camp.trackA.push_back(index);
        camp.trackB.push_back(index);
    }
    for (int i = 1; i <= shape.slotOnlyTracks; ++i) {
        camp.trackA.push_back(add("Morning " + activityName(i)));
    }
    for (int i = 1; i <= shape.slotOnlyTracks; ++i) {
        camp.trackB.push_back(add("Afternoon " + activityName(i)));
    }
    if (shape.hard) rankPopularity(camp.popularity, shape.popularityExponent, rng);
}

void chooseTracks(int campers, Camp& camp, std::mt19937& rng) {
    std::discrete_distribution<int> pick(camp.popularity.begin(), camp.popularity.end());
    std::uniform_int_distribution<int> percent(0, 99);
    // The cap lets the loop below end: with three names in the camp, a fourth distinct choice
    // would never turn up.
    int distinct = std::min<int>(5, static_cast<int>(camp.names.size()));
    camp.choices.assign(campers, {});
    for (auto& list : camp.choices) {
        // One camper in fifty leaves the last choice empty.
        int wanted = percent(rng) < 2 ? distinct - 1 : distinct;
        // A name already on the list is drawn again, so choices are distinct and popular names
        // tend to come first.
        while (static_cast<int>(list.size()) < wanted) {
            int name = pick(rng);
            if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
        }
        // Brings each list to the five choice columns of the participant grid; -1 is written as
        // "blank".
        list.resize(5, -1);
    }
}

// Bounds around the fair share, then lowered where demand would force a
// cancellation, so the check passes.
std::vector<TrackRow> boundTracks(const std::vector<int>& slot, const std::vector<int>& demand,
                                  const Camp& camp, int campers, const CampShape& shape,
                                  std::mt19937& rng) {
    double share = static_cast<double>(campers) / static_cast<double>(slot.size());
    std::uniform_real_distribution<double> low(0.3, 0.7), high(1.4, 1.9);
    std::vector<TrackRow> rows;
    // The slot gives the order of the rows, but demand and names are looked up by name index, not
    // by position in the slot.
    for (int index : slot) {
        const double least = shape.hard ? shape.minimumShare : low(rng);
        const double most = shape.hard ? shape.maximumShare : high(rng);
        // For 980 campers on 20 tracks the share is 49; parts of 0.25 and 1.6 give a minimum of 12
        // (12.25 cut down) and a maximum of 79 (78.4 rounded up).
        TrackRow row{camp.names[index], static_cast<int>(share * least),
                     static_cast<int>(std::ceil(share * most)) + shape.maximumPlus};
        // Keeps the minimum below the number of campers who chose the track: a minimum of 12 with
        // 10 choosers becomes 9. A track nobody chose gets 0, not -1.
        row.min = std::max(0, std::min(row.min, demand[index] - 1));
        rows.push_back(row);
    }
    return rows;
}

void writeTrackGrid(const std::string& path, const std::vector<TrackRow>& rows) {
    std::ofstream out(path);
    out << "Track,Minimum,Maximum\n";
    for (const TrackRow& row : rows) out << row.name << ',' << row.min << ',' << row.max << '\n';
}

void writeParticipantGrid(const std::string& path, const Camp& camp) {
    static const char* const kAdultMarks[] = {"adult", "NA", "n/a"};
    std::ofstream out(path);
    out << "Name,Gender,Grade,Church,Bible Study,Choice 1,Choice 2,Choice 3,Choice 4,Choice 5,"
           "Notes\n";
    int campers = static_cast<int>(camp.choices.size());
    for (int i = 0; i < campers; ++i) {
        // Gender and grade follow from the camper's number alone. The function admits repeats both
        // formulas instead of reading the grid, so the two places must change together.
        out << numbered("Camper", i + 1) << ',' << (i % 2 ? 'M' : 'F') << ',' << 6 + i % 7
            << ",Church " << i % 17 << ",Group " << i % 23;
        for (int choice : camp.choices[i])
            out << ',' << (choice < 0 ? std::string("blank") : camp.names[choice]);
        // Ends the row with an empty Notes cell, so campers have as many cells as the header and
        // the leaders.
        out << ",\n";
    }
    for (int i = 0; i < camp.adults; ++i) {
        out << numbered("Leader", i + 1) << ",F," << kAdultMarks[i % 3] << ",Church " << i % 17
            << ",Group " << i % 23 << ",blank,blank,blank,blank,blank,staff\n";
    }
}

// The rules on one slot's tracks: index r of the slot's track list, by
// gender for even r, by grade for odd r.
struct BenchRule {
    int track;  // index into the slot's track list
    bool byGender;
};

std::vector<BenchRule> rulesOf(int rulesPerSlot, std::size_t tracks) {
    std::vector<BenchRule> rules;
    // Stops at the slot's last track, so a track carries at most one rule. Two rules mean track 0
    // by gender and track 1 by grade.
    for (int r = 0; r < rulesPerSlot && static_cast<std::size_t>(r) < tracks; ++r) {
        rules.push_back({r, r % 2 == 0});
    }
    return rules;
}

// The participant grid's cells: camper i (from 0) is F when i is even, and
// in grade 6 + i % 7; the rules take F, and grades 9 to 12.
bool admits(const std::vector<BenchRule>& rules, int track, int camper) {
    for (const BenchRule& rule : rules) {
        if (rule.track != track) continue;
        // Grades run from 6 to 12, so the 9-12 rule needs only its lower bound tested. Camper 3 is
        // in grade 9 and passes it, but is M and fails a gender rule.
        if (rule.byGender ? camper % 2 != 0 : 6 + camper % 7 < 9) return false;
    }
    return true;
}

// A pinned camper's track: its best choice the slot runs, the rules allow
// and pins have not filled halfway, or else such a track it did not choose.
int pinnedTrack(const Camp& camp, const std::vector<int>& slot, const std::vector<TrackRow>& rows,
                const std::vector<BenchRule>& rules, std::vector<int>& pins, int camper) {
    auto fits = [&](std::size_t t) {
        // Pins fill at most half of the maximum, rounded up: a maximum of 79 takes 40 pins, one of
        // 78 takes 39.
        return admits(rules, static_cast<int>(t), camper) && 2 * pins[t] < rows[t].max;
    };
    for (int choice : camp.choices[static_cast<std::size_t>(camper)]) {
        // A blank choice needs no test of its own: -1 is never in the slot, whose indices start at
        // 0.
        auto at = std::find(slot.begin(), slot.end(), choice);
        if (at != slot.end() && fits(static_cast<std::size_t>(at - slot.begin()))) {
            return static_cast<int>(at - slot.begin());
        }
    }
    // Tries each track once, from a start that depends on the camper, so that fallbacks do not all
    // land on the first tracks. Camper 5 in a slot of 20 starts at 39595 % 20 = 15 and wraps round
    // after 19.
    for (std::size_t step = 0; step < slot.size(); ++step) {
        std::size_t t = (static_cast<std::size_t>(camper) * 7919 + step) % slot.size();
        if (fits(t)) return static_cast<int>(t);
    }
    return -1;
}

void writeRequestsGrid(const std::string& path, const CampShape& shape, const Camp& camp) {
    std::ofstream out(path);
    out << "Kind,Camper or time,Track,Column,Values\n";
    const int campers = static_cast<int>(camp.choices.size());
    const std::vector<BenchRule> rulesA = rulesOf(shape.rulesPerSlot, camp.trackA.size());
    const std::vector<BenchRule> rulesB = rulesOf(shape.rulesPerSlot, camp.trackB.size());
    std::vector<int> pinsA(camp.trackA.size(), 0), pinsB(camp.trackB.size(), 0);
    const int pinned = std::min(shape.pinnedCampers, campers);
    for (int k = 0; k < pinned; ++k) {
        // Spreads the pins evenly over the campers: 4,900 pins among 98,000 take campers 0, 20, 40
        // and so on. As pinned is never above campers, no camper comes up twice. The product is
        // formed in long long because 4,900 pins among 980,000 campers already pass the range of a
        // 32-bit int.
        const int camper = static_cast<int>(static_cast<long long>(k) * campers / pinned);
        const bool inA = k % 2 == 0;
        const std::vector<int>& slot = inA ? camp.trackA : camp.trackB;
        std::vector<int>& pins = inA ? pinsA : pinsB;
        const int t = pinnedTrack(camp, slot, inA ? camp.rowsA : camp.rowsB, inA ? rulesA : rulesB,
                                  pins, camper);
        // A camper no track can take is passed over, so the grid may hold fewer pins than the
        // shape asks for.
        if (t < 0) continue;
        // Counted at once, since the next pinnedTrack call for this slot reads it for the halfway
        // limit.
        ++pins[static_cast<std::size_t>(t)];
        out << "pin," << numbered("Camper", camper + 1) << ',' << (inA ? 'A' : 'B') << ','
            << camp.names[static_cast<std::size_t>(slot[static_cast<std::size_t>(t)])] << '\n';
    }
    // The tuples hold pointers, so the track lists and rules are not copied.
    for (const auto& [letter, slot, rules] :
         {std::make_tuple('A', &camp.trackA, &rulesA), std::make_tuple('B', &camp.trackB, &rulesB)}) {
        for (const BenchRule& rule : *rules) {
            // The values written here, F and 9-12, are the ones admits applies to the pins; if
            // they part, a pin could break a rule of the same grid.
            out << "only," << letter << ','
                << camp.names[static_cast<std::size_t>((*slot)[static_cast<std::size_t>(rule.track)])]
                << (rule.byGender ? ",Gender,F\n" : ",Grade,9-12\n");
        }
    }
}

}  // namespace

CampShape tightCamp(int participants, int tracksPerSlot, int slotOnlyTracks, unsigned seed,
                    double minimumShare, double maximumShare) {
    // The maximum share must not be 0: writeCamp takes that as unset and replaces both shares with
    // its own.
    CampShape shape{participants, tracksPerSlot, slotOnlyTracks, seed, true};
    shape.minimumShare = minimumShare;
    shape.maximumShare = maximumShare;
    return shape;
}

CampShape skewedCamp(int participants, int tracksPerSlot, unsigned seed) {
    CampShape shape{participants, tracksPerSlot, 0, seed, true};
    shape.popularityExponent = 0.7;
    shape.minimumShare = 0.3;
    // 306,000 participants on 60 tracks leave 299,880 campers and a share of 4,998, so the bounds
    // are 1,499 and 14,994 + 5 = 14,999.
    shape.maximumShare = 3;
    shape.maximumPlus = 5;
    return shape;
}

CampFiles writeCamp(const CampShape& input, const std::string& folder) {
    CampShape shape = input;
    // In a hard camp 0 stands for "not set". The defaults go into the copy, which every later step
    // must use instead of the input.
    if (shape.hard && shape.popularityExponent == 0) shape.popularityExponent = 0.5;
    if (shape.hard && shape.maximumShare == 0) {
        shape.minimumShare = 0.25;
        shape.maximumShare = 1.6;
    }
    std::mt19937 rng(shape.seed);
    Camp camp;
    // One participant in fifty is an adult: 1,000 give 20 adults and 980 campers, and fewer than
    // 50 give none.
    camp.adults = shape.participants / 50;
    int campers = shape.participants - camp.adults;
    nameTracks(shape, camp, rng);
    chooseTracks(campers, camp, rng);

    // Counted per name over both slots. A camper's choices are distinct, so each camper adds at
    // most one to a name.
    std::vector<int> demand(camp.names.size(), 0);
    for (const auto& list : camp.choices)
        for (int choice : list)
            if (choice >= 0) ++demand[choice];
    camp.rowsA = boundTracks(camp.trackA, demand, camp, campers, shape, rng);
    camp.rowsB = boundTracks(camp.trackB, demand, camp, campers, shape, rng);

    // The shares, the exponent and the added maximum are not in the name: shapes that differ only
    // in those overwrite each other within one folder.
    std::string stem = folder + "/camp_" + std::to_string(shape.participants) + "_" +
                       std::to_string(shape.tracksPerSlot) + "_" +
                       std::to_string(shape.slotOnlyTracks) + "_" + std::to_string(shape.seed) +
                       (shape.hard ? "_hard" : "");
    CampFiles files{stem + "_track_a.csv", stem + "_track_b.csv", stem + "_participants.csv"};
    writeTrackGrid(files.trackA, camp.rowsA);
    writeTrackGrid(files.trackB, camp.rowsB);
    writeParticipantGrid(files.participants, camp);
    if (shape.pinnedCampers > 0 || shape.rulesPerSlot > 0) {
        files.requests = stem + "_requests_" + std::to_string(shape.pinnedCampers) + "_" +
                         std::to_string(shape.rulesPerSlot) + ".csv";
        writeRequestsGrid(files.requests, shape, camp);
    }
    return files;
}
