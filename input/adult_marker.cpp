/*
 * Compares the whole cell, untrimmed, with each of three markers.
 */
#include "input/adult_marker.h"

#include "model/compare.h"

bool isAdultMarker(std::string_view grade) {
    return caseInsCompare(grade, "adult") || caseInsCompare(grade, "na") ||
           caseInsCompare(grade, "n/a");
}
