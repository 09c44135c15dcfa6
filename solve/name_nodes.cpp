#include "solve/name_nodes.h"

#include "solve/unmet_curves.h"

NameKind kindOf(const NameOption& name) {
    if (name.groupB < 0) return NameKind::TrackAOnly;
    if (name.groupA < 0) return NameKind::TrackBOnly;
    return NameKind::Shared;
}

NameNodes::NameNodes(const CampOptions& camp) {
    indexOfB_.assign(camp.groupsB.size(), -1);
    for (std::size_t g = 0; g < camp.groupsA.size(); ++g) {
        if (camp.sameNameB[g] >= 0) indexOfB_[camp.sameNameB[g]] = static_cast<int>(g);
    }
    int next = static_cast<int>(camp.groupsA.size());
    for (std::size_t g = 0; g < indexOfB_.size(); ++g) {
        if (indexOfB_[g] >= 0) continue;
        indexOfB_[g] = next++;
        onlyB_.push_back(static_cast<int>(g));
    }
    std::vector<int> demand(static_cast<std::size_t>(next), 0);
    for (const auto& options : camp.campers) {
        for (const NameOption& name : options) ++demand[indexOf(name)];
    }
    for (int n = 0; n < next; ++n) curves_.push_back(makeCurve(camp, n, demand[n]));
}

std::vector<long long> NameNodes::makeCurve(const CampOptions& camp, int index,
                                            int demand) const {
    int groupsA = static_cast<int>(camp.groupsA.size());
    if (index >= groupsA) return unmetCurve(camp.groupsB[onlyB_[index - groupsA]], demand);
    int sameB = camp.sameNameB[index];
    if (sameB < 0) return unmetCurve(camp.groupsA[index], demand);
    return sharedUnmetCurve(camp.groupsA[index], camp.groupsB[sameB], demand);
}
