#ifndef MULVO_MODEL_CAMP_REQUESTS_H
#define MULVO_MODEL_CAMP_REQUESTS_H

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/camp_keys.h"
#include "model/camper.h"
#include "model/request_weight.h"

// The participant grid column an only rule reads.
enum class RuleColumn { Gender, Grade };

// The camper's cell that rules on that column read.
std::string_view ruleCellOf(const camper& c, RuleColumn column);

// One value of an only rule. It matches a cell equal to it (both trimmed of
// blanks, in any letter case); a value "a-b" of two whole numbers also
// matches a cell that is a whole number from a to b, so "9-12" takes the
// grades 9, 10, 11 and 12.
struct RuleValue {
    std::string text;
    bool isRange = false;
    long long low = 0;
    long long high = 0;

    bool matches(std::string_view cell) const;
};

// The value a trimmed cell of an only row stands for.
RuleValue ruleValueOf(std::string text);

// A cell that is a whole number (digits only once trimmed), or -1.
long long wholeNumberOf(std::string_view cell);

// An only rule in one track time. A row for both times gives one rule per
// time, both with the row's number.
struct OnlyRule {
    std::int64_t line = 0;
    int row = 0;     // which only row of the grid, from 0
    int slot = kSlotA;
    int track = -1;  // the track's key in the slot's name index
    RuleColumn column = RuleColumn::Gender;
    std::vector<RuleValue> values;

    // The camper's cell in the rule's column matches one of its values.
    bool admits(const camper& c) const;
};

// A camper who must hold a track in one track time.
struct Pin {
    std::int64_t line = 0;
    int camper = 0;  // the camper's entry in the camper table
    int slot = kSlotA;
    int track = -1;  // the track's key in the slot's name index
};

enum class GroupKind { Together, Apart };

// A together or apart row: its campers, in the row's order. Every pair of
// them is a wish of its own in each track time.
struct CamperGroup {
    std::int64_t line = 0;
    GroupKind kind = GroupKind::Together;
    std::vector<int> campers;
};

// What a checked requests grid asks of the sort. Tracks are keys of the
// camp's name indexes (CampKeys), which give a track's name the same key
// however often they are built from the same tables.
class CampRequests {
public:
    std::vector<Pin> pins;
    std::vector<OnlyRule> rules;
    int onlyRows = 0;
    std::vector<CamperGroup> groups;
    // What a together or apart pair kept in a track time is worth to the
    // best assignment: the organiser's setting for the sort, which no grid
    // holds (kDefaultRequestWeight until the sort run sets it).
    int weight = kDefaultRequestWeight;

    // Builds the look-ups below, once pins and rules are in: for campers
    // 1..campers and each slot's track names.
    void index(int campers, std::array<int, 2> trackNames);

    // The pin of camper c in the slot, or null.
    const Pin* pinOf(int c, int slot) const;
    // The rules on a name of the slot, in grid order (none for a key that is
    // no track name).
    const std::vector<int>& rulesOn(int slot, int track) const;
    // Every rule on the name in that slot admits the camper.
    bool mayTake(const camper& c, int slot, int track) const;

private:
    std::array<std::vector<int>, 2> pinOfCamper_;
    std::array<std::vector<std::vector<int>>, 2> rulesOnTrack_;
};

// The camper's first choice that names the track in the slot (1 to 5), or
// 0 when the camper did not choose it.
int choosingPosition(const CamperKeys& keys, int slot, int track);

#endif
