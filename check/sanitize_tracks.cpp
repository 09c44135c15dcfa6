#include "check/sanitize_tracks.h"

#include "check/data_check_sections.h"
#include "sort/tallies.h"

int sanitizeTracks(camper* campers, track* trackAs, track* trackBs,
                   track* canceledTrackAs, track* canceledTrackBs) {
    // Every section runs whatever the earlier ones found, so the organiser
    // sees all problems in one check.
    writeCountReport();
    int errors = checkCapacity(trackAs, trackBs);
    errors += validateChoices(campers, trackAs, trackBs, canceledTrackAs, canceledTrackBs);
    errors += adviseCancellations(trackAs, trackBs);
    // The demand counts have served; the tallies go back to placed campers.
    tracksUpdate(campers, trackAs, trackBs);
    return errors;
}
