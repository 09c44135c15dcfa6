#ifndef MULVO_MODEL_SORT_FIGURES_H
#define MULVO_MODEL_SORT_FIGURES_H

#include <string>

// The figures of the final report, exactly as it writes them: the final
// error count and the average Happy Number's text ("n/a" with no campers).
// The results workbook repeats them.
struct SortFigures {
    int finalErrors = 0;
    std::string averageHappyNumber;
};

#endif
