#include "input/adult_marker.h"

#include "model/compare.h"

bool isAdultMarker(const std::string& grade) {
    return caseInsCompare(grade, "adult") || caseInsCompare(grade, "na") ||
           caseInsCompare(grade, "n/a");
}
