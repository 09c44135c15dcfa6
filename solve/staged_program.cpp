#include "solve/staged_program.h"

#include <algorithm>
#include <cmath>

namespace {

// The camper columns' costs in one stage, by column.
std::vector<double> stageCosts(const Program& p, const CampOptions& camp, int stage) {
    std::vector<double> cost(p.cost.size(), 0);
    for (std::size_t i = 0; i < camp.campers.size(); ++i) {
        const std::vector<NameOption>& names = camp.campers[i];
        for (std::size_t j = 0; j < names.size(); ++j) {
            for (int column : {p.columnA[i][j], p.columnB[i][j]}) {
                if (column >= 0) cost[column] = static_cast<double>(names[j].costIn(stage));
            }
        }
    }
    return cost;
}

bool isFixed(const FixedColumns& fixed, std::size_t column) {
    return column < fixed.size() && fixed[column] != kFree;
}

// A row over the free columns only: a row over every column of a large
// camp would touch all of them at each pivot of the LP.
void addFixedRow(Program& p, const std::vector<double>& cost, double value,
                 const FixedColumns& fixed) {
    std::vector<int> columns;
    std::vector<double> factors;
    for (std::size_t c = 0; c < cost.size(); ++c) {
        if (cost[c] == 0) continue;
        if (isFixed(fixed, c)) {
            value -= cost[c] * fixed[c];
            continue;
        }
        columns.push_back(static_cast<int>(c));
        factors.push_back(cost[c]);
    }
    // Nothing free costs anything there: every assignment left ties it.
    if (!columns.empty()) p.addRow(columns, factors, value, value);
}

// The tight program's first stage figure is its unmet, weighted, and its
// places' cost there, which never reaches the weight: so holding each at
// its part of the optimum holds the figure, in two rows of small numbers.
// One row of the weighted figure over the "no track" columns left CLP's
// primal simplex calling a feasible LP infeasible (the last stage of a hard
// camp of 10,200 participants), and the two take a third of its time or
// less (the same camp: 7.5 to 1.7 s for the whole run).
void holdFirstStageApart(Program& p, const CampOptions& camp, long long optimum,
                         const FixedColumns& fixed) {
    const long long weight = unmetWeight(camp);
    std::vector<double> unmet(p.cost.size(), 0);
    for (const std::vector<int>* noTrack : {&p.noTrackA, &p.noTrackB}) {
        for (int column : *noTrack) {
            if (column >= 0) unmet[column] = 1;
        }
    }
    for (const Program::Slack& slack : p.slacks) {
        for (int column : {slack.shortColumn, slack.excessColumn}) {
            if (column >= 0) unmet[column] = 1;
        }
    }
    const double forced = std::round(p.constant / static_cast<double>(weight));
    addFixedRow(p, unmet, static_cast<double>(optimum / weight) - forced, fixed);
    addFixedRow(p, stageCosts(p, camp, 0), static_cast<double>(optimum % weight), fixed);
}

}  // namespace

void restrictToStage(Program& p, const CampOptions& camp, int stage, const StagedCost& optima,
                     const FixedColumns& fixed) {
    for (std::size_t c = 0; c < fixed.size(); ++c) {
        if (fixed[c] == kFree) continue;
        p.columnLower[c] = fixed[c];
        p.columnUpper[c] = fixed[c];
    }
    if (stage == 0) return;
    if (!p.noTrackA.empty()) {
        holdFirstStageApart(p, camp, optima[0], fixed);
    } else {
        // The first stage's objective is the program's own, less its constant.
        addFixedRow(p, p.cost, static_cast<double>(optima[0]) - p.constant, fixed);
    }
    for (int earlier = 1; earlier < stage; ++earlier) {
        addFixedRow(p, stageCosts(p, camp, earlier), static_cast<double>(optima[earlier]), fixed);
    }
    p.cost = stageCosts(p, camp, stage);
    p.constant = 0;
}

void fixByReducedCosts(const LpOptimum& lp, long long optimum, FixedColumns& fixed) {
    // Every other column's part in lifting the objective is at least 0, so
    // one column alone may lift it by no more than the gap.
    double largest = 0;
    for (double d : lp.reducedCost) largest = std::max(largest, std::fabs(d));
    const double gap = static_cast<double>(optimum) - lp.objective + lp.slack +
                       1e-6 * (1 + largest);
    for (std::size_t c = 0; c < fixed.size() && c < lp.value.size(); ++c) {
        if (fixed[c] != kFree) continue;
        if (lp.value[c] < 1e-9 && lp.reducedCost[c] > gap) fixed[c] = 0;
        if (lp.value[c] > 1 - 1e-9 && lp.reducedCost[c] < -gap) fixed[c] = 1;
    }
}
