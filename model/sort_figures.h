#ifndef MULVO_MODEL_SORT_FIGURES_H
#define MULVO_MODEL_SORT_FIGURES_H

#include <optional>
#include <string>

#include "model/requests_kept.h"

// The figures of the final report, exactly as it writes them: the final
// error count, the average Happy Number's text ("n/a" with no campers) and,
// for a camp with a requests grid, the requests kept. The results workbook
// repeats them.
struct SortFigures {
    int finalErrors = 0;
    std::string averageHappyNumber;
    std::optional<RequestsKept> requestsKept{};
};

#endif
