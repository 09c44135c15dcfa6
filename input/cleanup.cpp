#include "input/cleanup.h"

#include <string>

#include "model/report_marks.h"
#include "model/run_state.h"

namespace {

// Only the space is a blank here: a choice typed "Archery " must meet the
// track "Archery", while tabs and leading blanks stay as written.
bool removeTrailingBlanks(std::string& text) {
    std::size_t kept = text.size();
    while (kept > 0 && text[kept - 1] == ' ') --kept;
    if (kept == text.size()) return false;
    text.resize(kept);
    return true;
}

// Storing "C1" also resets both current tracks, so only a choice that
// actually changed is stored.
void cleanChoice(camper& entry, const char* key, std::string choice) {
    if (removeTrailingBlanks(choice)) entry.setTrack(key, choice);
}

void cleanChoices(camper& entry) {
    cleanChoice(entry, "C1", entry.getC1());
    cleanChoice(entry, "C2", entry.getC2());
    cleanChoice(entry, "C3", entry.getC3());
    cleanChoice(entry, "C4", entry.getC4());
    cleanChoice(entry, "C5", entry.getC5());
}

void cleanOpenNames(track* table, int count) {
    for (int i = 1; i <= count; ++i) {
        std::string name = table[i].name();
        if (removeTrailingBlanks(name)) table[i].setName(name);
    }
}

// The first character is the canceled mark as the organiser writes it.
void cleanCanceledNames(track* table, int count) {
    for (int i = 1; i <= count; ++i) {
        std::string name = table[i].name();
        if (!name.empty()) name.erase(0, 1);
        removeTrailingBlanks(name);
        table[i].setName(name);
    }
}

// Empty lines and comma-only rows at a grid's end load as entries whose
// name is empty or only line feeds. A line feed followed by a name is a
// real row after an empty line: it stays, so the blank-line check finds it.
bool isBlankEntry(const std::string& name) {
    return name.find_first_not_of('\n') == std::string::npos;
}

template <typename Record>
void dropBlankEnd(Record* table, int& count) {
    while (count > 0 && isBlankEntry(table[count].name())) --count;
}

bool holdsLineFeed(const std::string& name) { return name.find('\n') != std::string::npos; }

template <typename Record>
bool anyNameHoldsLineFeed(Record* table, int count) {
    for (int i = 1; i <= count; ++i) {
        if (holdsLineFeed(table[i].name())) return true;
    }
    return false;
}

void reportGrid(const char* grid) {
    window << kBullet << "Please open the " << grid << " grid and delete the empty line.\n";
}

}  // namespace

void deleteTrailingSpacesAndAsterisks(track* trackAs, track* trackBs, camper* campers,
                                      track* canceledTrackAs, track* canceledTrackBs) {
    for (int i = 1; i <= numberOfCampers; ++i) cleanChoices(campers[i]);
    cleanOpenNames(trackAs, numberOfTrackA);
    cleanOpenNames(trackBs, numberOfTrackB);
    cleanCanceledNames(canceledTrackAs, numberOfCanceledTrackA);
    cleanCanceledNames(canceledTrackBs, numberOfCanceledTrackB);
}

void endingBlanks(track* trackAs, track* trackBs, camper* campers, camper* adults) {
    // The tables do not depend on each other, so trimming each to its last
    // real entry gives what repeated sweeps over all four would give. There
    // is no limit: an export may end in hundreds of comma-only rows.
    dropBlankEnd(trackAs, numberOfTrackA);
    dropBlankEnd(trackBs, numberOfTrackB);
    dropBlankEnd(campers, numberOfCampers);
    dropBlankEnd(adults, numberOfAdults);
}

int anyLinesBlank(camper* campers, track* trackAs, track* trackBs) {
    window << "\nChecking for blank lines in data ...\n" << kSectionSeparator;
    int gridsWithBlankLines = 0;
    if (anyNameHoldsLineFeed(trackAs, numberOfTrackA)) {
        reportGrid("track A");
        ++gridsWithBlankLines;
    }
    if (anyNameHoldsLineFeed(trackBs, numberOfTrackB)) {
        reportGrid("track B");
        ++gridsWithBlankLines;
    }
    // An adult's line feed would reach the output grid and break its rows
    // just as a camper's would; the grid is still named once.
    if (anyNameHoldsLineFeed(campers, numberOfCampers) ||
        anyNameHoldsLineFeed(adults.get(), numberOfAdults)) {
        reportGrid("participant");
        ++gridsWithBlankLines;
    }
    if (gridsWithBlankLines == 0) window << "No blank lines found. Good job!";
    return gridsWithBlankLines;
}
