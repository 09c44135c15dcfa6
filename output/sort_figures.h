#ifndef MULVO_OUTPUT_SORT_FIGURES_H
#define MULVO_OUTPUT_SORT_FIGURES_H

#include <string>

// The sort's figures the results workbook repeats, exactly as the final
// report writes them: the final error count and the average Happy Number's
// text ("n/a" with no campers).
struct SortFigures {
    int finalErrors = 0;
    std::string averageHappyNumber;
};

#endif
