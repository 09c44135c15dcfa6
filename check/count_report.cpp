#include "check/data_check_sections.h"

#include "model/report_marks.h"
#include "model/run_state.h"

void writeCountReport() {
    window << "\nReporting counts (check these!) ...\n" << kSectionSeparator;
    window << kBullet << "Counted " << numberOfCampers << " campers. Hope that's right!\n";
    window << kBullet << "Counted " << numberOfAdults
           << " non-campers (adults and whatnot). Hope that's right!\n";
    window << kBullet << "Counted " << numberOfTrackA
           << " tracks for track A. Hope that's right.\n";
    window << kBullet << "Counted " << numberOfTrackB
           << " tracks for track B. Hope that's right, too!\n";
    window << "\n";
}
