#include "model/camp_tables.h"

#include <cstddef>

namespace {

template <typename Record>
std::unique_ptr<Record[]> tableOf(int count) {
    return std::unique_ptr<Record[]>(new Record[static_cast<std::size_t>(count) + 1]);
}

}  // namespace

CampTables& CampTables::operator=(CampTables&& other) {
    if (this == &other) return *this;
    // The tables held go first, in their fixed order.
    releaseTables();
    campers = std::move(other.campers);
    adults = std::move(other.adults);
    trackAs = std::move(other.trackAs);
    trackBs = std::move(other.trackBs);
    canceledTrackAs = std::move(other.canceledTrackAs);
    canceledTrackBs = std::move(other.canceledTrackBs);
    numberOfCampers = other.numberOfCampers;
    numberOfAdults = other.numberOfAdults;
    numberOfTrackA = other.numberOfTrackA;
    numberOfTrackB = other.numberOfTrackB;
    numberOfCanceledTrackA = other.numberOfCanceledTrackA;
    numberOfCanceledTrackB = other.numberOfCanceledTrackB;
    keys = std::move(other.keys);
    gridLines = std::move(other.gridLines);
    requests = std::move(other.requests);
    participantBytes = std::move(other.participantBytes);
    return *this;
}

void CampTables::createTables() {
    // Tables still held go first, in their fixed order, before the new
    // ones take memory.
    releaseTables();
    canceledTrackAs = tableOf<track>(numberOfCanceledTrackA);
    canceledTrackBs = tableOf<track>(numberOfCanceledTrackB);
    trackAs = tableOf<track>(numberOfTrackA);
    trackBs = tableOf<track>(numberOfTrackB);
    campers = tableOf<camper>(numberOfCampers);
    adults = tableOf<camper>(numberOfAdults);
}

void CampTables::releaseTables() {
    keys.reset();
    gridLines = EntryLines();
    requests.reset();
    campers.reset();
    trackAs.reset();
    trackBs.reset();
    canceledTrackAs.reset();
    canceledTrackBs.reset();
    adults.reset();
    // Only now: the records went, and no view of these bytes is left.
    participantBytes.reset();
}
