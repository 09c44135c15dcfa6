/*
 * Defines the tables, counts, paths and buffers the stages share, and creates, releases and resets
 * them. The counts must be set before createTables, which sizes the tables from them.
 */
#include "model/run_state.h"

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

bool checkSuccess = false;

std::string trackAfile;
std::string trackBfile;
std::string participantFile;
std::string outputFile;

const std::string noRead = "*";

std::string terminalOutput;

std::stringstream window(std::ios::in | std::ios::out);

bool useBestAssignment = false;

namespace {

template <typename Record>
std::unique_ptr<Record[]> tableOf(int count) {
    // The extra record lets entry N sit at index N; a count of 0 still gives a one-record table,
    // not a null pointer.
    return std::unique_ptr<Record[]>(new Record[static_cast<std::size_t>(count) + 1]);
}

}  // namespace

void createTables() {
    canceledTrackAs = tableOf<track>(numberOfCanceledTrackA);
    canceledTrackBs = tableOf<track>(numberOfCanceledTrackB);
    trackAs = tableOf<track>(numberOfTrackA);
    trackBs = tableOf<track>(numberOfTrackB);
    campers = tableOf<camper>(numberOfCampers);
    adults = tableOf<camper>(numberOfAdults);
}

void releaseTables() {
    campers.reset();
    trackAs.reset();
    trackBs.reset();
    canceledTrackAs.reset();
    canceledTrackBs.reset();
    adults.reset();
}

void resetRunState() {
    // Tables go along with their counts, so no count outlives the records it describes.
    releaseTables();
    numberOfCampers = numberOfAdults = 0;
    numberOfTrackA = numberOfTrackB = 0;
    numberOfCanceledTrackA = numberOfCanceledTrackB = 0;
    checkSuccess = false;
    trackAfile.clear();
    trackBfile.clear();
    participantFile.clear();
    outputFile.clear();
    terminalOutput.clear();
    window.str("");
    // Emptying the text leaves the stream's state flags alone; a leftover eof or fail flag would
    // make later writes fail.
    window.clear();
    useBestAssignment = false;
}
