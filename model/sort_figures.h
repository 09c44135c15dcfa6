#ifndef MULVO_MODEL_SORT_FIGURES_H
#define MULVO_MODEL_SORT_FIGURES_H

#include <array>
#include <optional>
#include <string>

#include "model/camper.h"
#include "model/request_pairs.h"
#include "model/requests_kept.h"

// Places held at each rank over both track times, campers only: index 0
// counts first choices, up to index camper::kChoices - 1 for fifth choices.
using ChoicesGiven = std::array<long long, camper::kChoices>;

// The figures of the final report, exactly as it writes them: the final
// error count, the average Happy Number's text ("n/a" with no campers),
// after an optimal method the choices given and, for a camp with a
// requests grid, the requests kept. The results workbook repeats them.
struct SortFigures {
    int finalErrors = 0;
    std::string averageHappyNumber;
    std::optional<ChoicesGiven> choicesGiven = std::nullopt;
    // After the fairest, the choices the best total would have given, for
    // the results workbook to set beside them; the report has no line for
    // them.
    std::optional<ChoicesGiven> bestTotalChoices = std::nullopt;
    std::optional<RequestsKept> requestsKept = std::nullopt;
    // With together or apart rows, the pairs they ask for and keep.
    std::optional<PairsKept> pairsKept = std::nullopt;
};

#endif
