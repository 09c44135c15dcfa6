/*
 * Builds the summary lines that tests expect in a report, bullet and line end included, for the
 * best total and the fairest assignment.
 */
#ifndef MULVO_TESTS_SOLVE_SUMMARY_LINES_H
#define MULVO_TESTS_SOLVE_SUMMARY_LINES_H

#include <string>

// The best assignment's one summary line, for a search that finished.
inline std::string provenLine(long long happy) {
    return "\xE2\x80\xA2 Best total Happy Number: " + std::to_string(happy) +
           ", proven optimal.\n";
}

// For one or more unmet requirements; the total Happy Number is left out of this line.
inline std::string fewestUnmetLine(long long unmet) {
    return "\xE2\x80\xA2 No assignment meets every minimum, maximum and choice; this one "
           "leaves " +
           std::to_string(unmet) + " unmet, the fewest possible.\n";
}

// The fairest assignment's, likewise.
inline std::string fairestProvenLine() {
    return "\xE2\x80\xA2 Fairest assignment: fewest 5th, 4th, 3rd and 2nd choices, proven "
           "optimal.\n";
}

// Unlike the best total's line, this one goes on to the choices, which are the fewest only among
// assignments with that many unmet.
inline std::string fairestFewestUnmetLine(long long unmet) {
    return "\xE2\x80\xA2 No assignment meets every minimum, maximum and choice; this one "
           "leaves " +
           std::to_string(unmet) +
           " unmet, the fewest possible, and then gives the fewest 5th, 4th, 3rd and 2nd "
           "choices.\n";
}

#endif
