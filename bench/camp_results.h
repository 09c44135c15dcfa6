#ifndef MULVO_BENCH_CAMP_RESULTS_H
#define MULVO_BENCH_CAMP_RESULTS_H

#include <string>
#include <vector>

#include "program_export.h"

// What one method did on one camp, gathered while the benchmarks run and
// printed as one table at the end.
struct MethodFigures {
    int runs = 0;
    double checkSeconds = 0;  // summed over the runs
    double sortSeconds = 0;
    long happyTotal = -1;     // -1: not measured
    int finalErrors = -1;
    std::string choicesGiven;  // the report's line after "Choices given: ", or ""

    void add(double check, double sort) {
        ++runs;
        checkSeconds += check;
        sortSeconds += sort;
    }
    double meanCheck() const { return runs ? checkSeconds / runs : 0; }
    double meanSort() const { return runs ? sortSeconds / runs : 0; }
};

struct CampFigures {
    std::string camp;  // "10000 x 200"
    MethodFigures checkOnly, sortRounds, best, fairest;
    MethodFigures floor;  // the floor program, its time as the sort's
    CbcFigures cbc;       // with --export-lp only
};

// The sum of the output grid's Happy Number column.
long happyTotalOfGrid(const std::string& path);

// The count of the final settlement's "final errors found" line, or -1.
int finalErrorsOfReport(const std::string& report);

// The 4th and 5th choices of the final settlement's "Choices given" line
// (an optimal method's), as "4th/5th", or "".
std::string choicesGivenOfReport(const std::string& report);

// The run's own figures, then the ratios that hold from machine to machine.
void printFiguresTable(const std::vector<CampFigures>& camps);
void printRatiosTable(const std::vector<CampFigures>& camps);

#endif
