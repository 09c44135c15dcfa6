#ifndef MULVO_TESTS_CAMP_TABLES_H
#define MULVO_TESTS_CAMP_TABLES_H

// Builds the run state's tables in memory, as a check run would leave them
// after loading and clean-up, without touching a grid file.

#include <string>
#include <utility>
#include <vector>

#include "model/camp_tables.h"

struct TrackRow {
    std::string name;
    int minimum;
    int maximum;
};

struct CamperRow {
    std::string name;
    std::string c1, c2, c3, c4, c5;
};

struct Camp {
    std::vector<CamperRow> campers;
    std::vector<TrackRow> trackAs;
    std::vector<TrackRow> trackBs;
    std::vector<TrackRow> canceledTrackAs;
    std::vector<TrackRow> canceledTrackBs;
    int adults = 0;
};

inline void fillTracks(track* table, const std::vector<TrackRow>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        table[i + 1].addNewTrack(rows[i].name, rows[i].minimum, rows[i].maximum);
    }
}

// Sets the six counts, creates the tables and fills them.
inline void buildCamp(CampTables& tables, const Camp& camp) {
    tables.numberOfCampers = static_cast<int>(camp.campers.size());
    tables.numberOfAdults = camp.adults;
    tables.numberOfTrackA = static_cast<int>(camp.trackAs.size());
    tables.numberOfTrackB = static_cast<int>(camp.trackBs.size());
    tables.numberOfCanceledTrackA = static_cast<int>(camp.canceledTrackAs.size());
    tables.numberOfCanceledTrackB = static_cast<int>(camp.canceledTrackBs.size());
    tables.createTables();
    for (std::size_t i = 0; i < camp.campers.size(); ++i) {
        const CamperRow& c = camp.campers[i];
        tables.campers[i + 1].addNewCamper(c.name, "F", "7", "Grace", "Smith", c.c1, c.c2,
                                           c.c3, c.c4, c.c5);
    }
    for (int i = 1; i <= camp.adults; ++i) {
        tables.adults[i].addNewCamper("Adult", "M", "adult", "", "", "blank", "blank", "blank",
                                      "blank", "blank");
    }
    fillTracks(tables.trackAs.get(), camp.trackAs);
    fillTracks(tables.trackBs.get(), camp.trackBs);
    fillTracks(tables.canceledTrackAs.get(), camp.canceledTrackAs);
    fillTracks(tables.canceledTrackBs.get(), camp.canceledTrackBs);
}

// A camp of tracks only, no campers.
inline Camp tracksOnly(std::vector<TrackRow> trackAs, std::vector<TrackRow> trackBs) {
    Camp camp;
    camp.trackAs = std::move(trackAs);
    camp.trackBs = std::move(trackBs);
    return camp;
}

// A camper who wants one track only: the other four choices are blank.
inline CamperRow camperOn(const std::string& name, const std::string& choice) {
    return {name, choice, "blank", "blank", "blank", "blank"};
}

inline std::vector<int> countsOf(const track* table, int entries) {
    std::vector<int> counts;
    for (int i = 1; i <= entries; ++i) counts.push_back(table[i].currentCount());
    return counts;
}

#endif
