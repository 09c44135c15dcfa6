#ifndef MULVO_MODEL_CAMP_TABLES_H
#define MULVO_MODEL_CAMP_TABLES_H

#include <memory>
#include <string>

#include "model/camp_keys.h"
#include "model/camp_requests.h"
#include "model/camper.h"
#include "model/entry_lines.h"
#include "model/track.h"

// The six record tables of one check with their counts. Each table holds
// its count + 1 records and is indexed from 1 (entry 0 is never used); the
// counts bound every stage's loops and may be lowered after loading, while
// the tables keep their size.
struct CampTables {
    std::unique_ptr<camper[]> campers;
    std::unique_ptr<camper[]> adults;
    std::unique_ptr<track[]> trackAs;
    std::unique_ptr<track[]> trackBs;
    std::unique_ptr<track[]> canceledTrackAs;
    std::unique_ptr<track[]> canceledTrackBs;

    int numberOfCampers = 0;
    int numberOfAdults = 0;
    int numberOfTrackA = 0;
    int numberOfTrackB = 0;
    int numberOfCanceledTrackA = 0;
    int numberOfCanceledTrackB = 0;

    // The campers' names as track keys, once the check has cleaned them;
    // none for tables built any other way (stages then key them afresh).
    std::unique_ptr<CampKeys> keys;

    // Where the loaders found each camper, adult and open track.
    EntryLines gridLines;

    // What a requests grid asks of the sort, once checked; none without one.
    std::unique_ptr<CampRequests> requests;

    // The participant grid's bytes, in which the loaded campers and adults
    // keep their texts: held as long as the records are.
    std::shared_ptr<const std::string> participantBytes;

    CampTables() = default;
    CampTables(CampTables&&) = default;
    CampTables& operator=(CampTables&& other);
    ~CampTables() { releaseTables(); }

    // Creates the six tables from the current counts, in the fixed order
    // canceledTrackAs, canceledTrackBs, trackAs, trackBs, campers, adults;
    // keys of earlier tables are dropped.
    void createTables();
    // Releases whatever tables are held, in the fixed order campers,
    // trackAs, trackBs, canceledTrackAs, canceledTrackBs, adults (and the
    // keys, lines, requests and grid bytes that stood for them).
    void releaseTables();
    bool holdsTables() const { return campers != nullptr; }
};

#endif
