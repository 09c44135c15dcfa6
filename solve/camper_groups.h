#ifndef MULVO_SOLVE_CAMPER_GROUPS_H
#define MULVO_SOLVE_CAMPER_GROUPS_H

#include <cstdint>
#include <vector>

#include "solve/name_nodes.h"

// Where one of a camper's units may go in a grouped pair flow: a contested
// name's own node, or, for a name nobody contests, the node that every such
// name of its kind shares (uncontested names all cost the same, nothing),
// with what the option costs and in which stage, and the slots it may
// take (its kind: the requests may leave a name both slots offer to one).
struct GroupEntry {
    int target;
    std::int16_t cost;
    std::uint8_t stage;
    NameKind kind;
};

// Targets 0 .. names - 1 are the name nodes; these three follow them.
inline int uncontestedTarget(int names, NameKind kind) { return names + static_cast<int>(kind); }

// Campers with the same entries are interchangeable: the flow needs only
// how many of them take each entry, so each group is one node with their
// count. Groups come in the order of their first camper, members in camper
// order, so the same camp always gives the same network.
class CamperGroups {
public:
    // Only the campers marked grouped take part.
    CamperGroups(const std::vector<std::vector<NameOption>>& campers, const NameNodes& names,
                 const std::vector<char>& contested, const std::vector<std::uint8_t>& kept,
                 const std::vector<char>& grouped);

    int count() const { return static_cast<int>(memberStart_.size()) - 1; }
    int entryCount(int group) const { return entryStart_[group + 1] - entryStart_[group]; }
    const GroupEntry* entries(int group) const { return &entries_[entryStart_[group]]; }
    int memberCount(int group) const { return memberStart_[group + 1] - memberStart_[group]; }
    const int* members(int group) const { return &members_[memberStart_[group]]; }
    // The camper's option that its group's entry k stands for. A camper's
    // entries come in the order of its options: those it keeps, but of its
    // names nobody contests only its best two shared ones and its best one
    // of each slot-only kind (no pair holds more, and the others cost no
    // less, stage by stage).
    int optionOf(int camper, int entry) const { return optionMap_[camper] >> (3 * entry) & 7; }

private:
    // Each group's members in camper order, by a counting sort.
    void listMembers(const std::vector<int>& groupOf, const std::vector<int>& sizes,
                     const std::vector<char>& grouped);

    std::vector<int> entryStart_, memberStart_, members_;
    std::vector<std::uint32_t> optionMap_;  // three bits an entry
    std::vector<GroupEntry> entries_;
};

#endif
