/*
 * Writes four counts straight from the tables; nothing is tested or returned, so a wrong figure
 * stops nothing here.
 */
#include "check/data_check_sections.h"

#include "model/report_marks.h"

void writeCountReport(const CampTables& tables, std::ostream& window) {
    window << "\nReporting counts (check these!) ...\n" << kSectionSeparator;
    window << kBullet << "Counted " << tables.numberOfCampers
           << " campers. Hope that's right!\n";
    window << kBullet << "Counted " << tables.numberOfAdults
           << " non-campers (adults and whatnot). Hope that's right!\n";
    // Open tracks only: canceled ones are counted apart in CampTables and do not show here.
    window << kBullet << "Counted " << tables.numberOfTrackA
           << " tracks for track A. Hope that's right.\n";
    window << kBullet << "Counted " << tables.numberOfTrackB
           << " tracks for track B. Hope that's right, too!\n";
    window << "\n";
}
