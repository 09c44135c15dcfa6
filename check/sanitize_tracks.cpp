#include "check/sanitize_tracks.h"

#include "check/data_check_sections.h"
#include "model/tallies.h"

int sanitizeTracks(CampTables& tables, std::ostream& window) {
    // Every section runs whatever the earlier ones found, so the organiser
    // sees all problems in one check.
    writeCountReport(tables, window);
    int errors = checkCapacity(tables, window);
    errors += validateChoices(tables, window);
    errors += adviseCancellations(tables, window);
    // The demand counts have served; the tallies go back to placed campers.
    tracksUpdate(tables);
    return errors;
}
