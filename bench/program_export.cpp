/*
 * Has the cbc command solve the exact program of a camp that the flow solver could not prove
 * optimal. The steps run in a fixed order, and a failed one returns the figures filled in so far,
 * so the flags tell how far the camp came.
 */
#include "program_export.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "output/atomic_file.h"
#include "solve/camp_options.h"
#include "solve/camp_solution.h"
#include "solve/exact_program.h"
#include "spawned_process.h"

namespace {

// cbc's "Objective value:" line, or false.
bool objectiveOfLog(const std::string& logPath, double& objective) {
    std::ifstream in(logPath);
    std::string line;
    static const std::string kLabel = "Objective value:";
    while (std::getline(in, line)) {
        if (line.compare(0, kLabel.size(), kLabel) != 0) continue;
        objective = std::atof(line.c_str() + kLabel.size());
        return true;
    }
    return false;
}

}  // namespace

CbcFigures exportAndTimeCbc(const CampTables& tables, const std::string& folder,
                            const std::string& name) {
    CbcFigures figures;
    figures.tried = true;
    CampOptions camp = extractCampOptions(tables);
    CampSolution flows = solveByFlows(camp);
    if (flows.provenOptimal) return figures;
    ProgramText program = exactProgramText(camp, flows.assignment);
    const std::string lpPath = folder + "/" + name + ".lp";
    if (!writeFileAtomically(lpPath, program.lp).written) return figures;
    figures.exported = true;

    auto start = std::chrono::steady_clock::now();
    bool ran = runToCompletion({"cbc", lpPath, "solve"}, folder + "/" + name + ".cbc.log");
    // Taken before the result is tested, so seconds is set even when cbc fails.
    figures.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double objective = 0;
    if (!ran || !objectiveOfLog(folder + "/" + name + ".cbc.log", objective)) return figures;
    figures.solved = true;
    // Rounded before it is split: with a weight of 1000, 2999.9999 must count as 3000, or it would
    // read as 2 unmet and 999 happy.
    long long total = std::llround(objective + program.constant);
    // The total holds both scores as unmet * weight + happy. With a weight of 1000, 3007 gives 3
    // unmet and 7 happy.
    figures.unmet = total / unmetWeight(camp);
    figures.happy = total % unmetWeight(camp);
    return figures;
}
