#ifndef MULVO_SOLVE_NAME_NODES_H
#define MULVO_SOLVE_NAME_NODES_H

#include <vector>

#include "solve/camp_options.h"

enum class NameKind { Shared, TrackAOnly, TrackBOnly };

inline NameKind kindOf(const NameOption& name) {
    if (name.groupB < 0) return NameKind::TrackAOnly;
    if (name.groupA < 0) return NameKind::TrackBOnly;
    return NameKind::Shared;
}

// Whether one camper can hold both names, one per slot: not two names of
// one slot-only kind.
inline bool fitTwoSlots(const NameOption& first, const NameOption& second) {
    NameKind a = kindOf(first), b = kindOf(second);
    return a == NameKind::Shared || a != b;
}

// One node of the pair flow per track name: a Track A group, or a Track B
// group whose name Track A does not offer. A name's node stands for both
// slots when both offer it.
class NameNodes {
public:
    explicit NameNodes(const CampOptions& camp);

    int indexOf(const NameOption& name) const {
        return name.groupA >= 0 ? name.groupA : indexOfB_[name.groupB];
    }
    int count() const { return static_cast<int>(curves_.size()); }

    // Unmet requirements at each head count the campers can give the name,
    // unweighted, from 0 up to every camper who chose it.
    const std::vector<long long>& curveOf(int index) const { return curves_[index]; }

private:
    std::vector<int> indexOfB_;
    std::vector<std::vector<long long>> curves_;
};

#endif
