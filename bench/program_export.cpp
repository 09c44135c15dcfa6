#include "program_export.h"

#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

#include "model/run_state.h"
#include "output/atomic_file.h"
#include "solve/camp_options.h"
#include "solve/camp_solution.h"
#include "solve/exact_program.h"

extern char** environ;

namespace {

// Runs `cbc <lp> solve` with its output in `logPath`; false when it could
// not be started or failed.
bool runCbc(const std::string& lpPath, const std::string& logPath) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::string program = "cbc", solve = "solve";
    std::vector<char*> argv = {program.data(), const_cast<char*>(lpPath.c_str()), solve.data(),
                               nullptr};
    pid_t child = 0;
    int started = posix_spawnp(&child, "cbc", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return false;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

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
    CampOptions camp = extractCampOptions(tables);
    CampSolution flows = solveByFlows(camp);
    if (flows.provenOptimal) return figures;
    ProgramText program = exactProgramText(camp, flows.assignment);
    const std::string lpPath = folder + "/" + name + ".lp";
    if (!writeFileAtomically(lpPath, program.lp).written) return figures;
    figures.exported = true;

    auto start = std::chrono::steady_clock::now();
    bool ran = runCbc(lpPath, folder + "/" + name + ".cbc.log");
    figures.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double objective = 0;
    if (!ran || !objectiveOfLog(folder + "/" + name + ".cbc.log", objective)) return figures;
    figures.solved = true;
    long long total = std::llround(objective + program.constant);
    figures.unmet = total / unmetWeight(camp);
    figures.happy = total % unmetWeight(camp);
    return figures;
}
