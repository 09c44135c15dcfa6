#include "solve/name_nodes.h"

#include "solve/unmet_curves.h"

namespace {

// The unmet curve of node index: a Track A group (with its Track B twin if
// both slots offer the name), or, past them, the Track B group onlyB.
std::vector<long long> curveOfNode(const CampOptions& camp, int index, int onlyB, int demand) {
    if (onlyB >= 0) return unmetCurve(camp.groupsB[onlyB], demand);
    int sameB = camp.sameNameB[index];
    if (sameB < 0) return unmetCurve(camp.groupsA[index], demand);
    return sharedUnmetCurve(camp.groupsA[index], camp.groupsB[sameB], demand);
}

}  // namespace

NameNodes::NameNodes(const CampOptions& camp) {
    indexOfB_.assign(camp.groupsB.size(), -1);
    for (std::size_t g = 0; g < camp.groupsA.size(); ++g) {
        if (camp.sameNameB[g] >= 0) indexOfB_[camp.sameNameB[g]] = static_cast<int>(g);
    }
    const int groupsA = static_cast<int>(camp.groupsA.size());
    // For each node, its Track B group when Track A does not offer the name.
    std::vector<int> onlyB(static_cast<std::size_t>(groupsA), -1);
    for (std::size_t g = 0; g < indexOfB_.size(); ++g) {
        if (indexOfB_[g] >= 0) continue;
        indexOfB_[g] = static_cast<int>(onlyB.size());
        onlyB.push_back(static_cast<int>(g));
    }
    std::vector<int> demand(onlyB.size(), 0);
    for (const auto& options : camp.campers) {
        for (const NameOption& name : options) ++demand[indexOf(name)];
    }
    for (std::size_t n = 0; n < onlyB.size(); ++n) {
        curves_.push_back(curveOfNode(camp, static_cast<int>(n), onlyB[n], demand[n]));
    }
}
