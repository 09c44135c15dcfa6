#include "input/cleanup.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "model/report_marks.h"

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

std::size_t trailingBlanks(std::string_view text) {
    std::size_t kept = text.size();
    while (kept > 0 && text[kept - 1] == ' ') --kept;
    return text.size() - kept;
}

// Storing "C1" also resets both current tracks, so only a choice that
// actually changed is stored (as setTrack would store it).
void cleanChoices(camper& entry) {
    for (int position = 1; position <= camper::kChoices; ++position) {
        if (std::size_t blanks = trailingBlanks(entry.choiceAt(position))) {
            entry.shortenChoice(position, blanks);
        }
    }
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
bool isBlankEntry(std::string_view name) {
    return name.find_first_not_of('\n') == std::string_view::npos;
}

template <typename Record>
void dropBlankEnd(Record* table, int& count) {
    while (count > 0 && isBlankEntry(table[count].name())) --count;
}

bool holdsLineFeed(std::string_view name) { return name.find('\n') != std::string_view::npos; }

// The first entry whose name holds a line feed, or 0 for none.
template <typename Record>
int firstEntryWithLineFeed(const Record* table, int count) {
    for (int i = 1; i <= count; ++i) {
        if (holdsLineFeed(table[i].name())) return i;
    }
    return 0;
}

// The record of such an entry began on the empty line, or the first of
// several: the line to delete.
void reportGrid(std::ostream& window, const char* grid, std::int64_t emptyLine) {
    window << kBullet << "Please open the " << grid << " grid and delete the empty line.\n";
    window << kHintOpen << "line " << emptyLine << kHintClose;
}

}  // namespace

void deleteTrailingSpacesAndAsterisks(CampTables& tables) {
    for (int i = 1; i <= tables.numberOfCampers; ++i) cleanChoices(tables.campers[i]);
    cleanOpenNames(tables.trackAs.get(), tables.numberOfTrackA);
    cleanOpenNames(tables.trackBs.get(), tables.numberOfTrackB);
    cleanCanceledNames(tables.canceledTrackAs.get(), tables.numberOfCanceledTrackA);
    cleanCanceledNames(tables.canceledTrackBs.get(), tables.numberOfCanceledTrackB);
}

void endingBlanks(CampTables& tables) {
    // The tables do not depend on each other, so trimming each to its last
    // real entry gives what repeated sweeps over all four would give. There
    // is no limit: an export may end in hundreds of comma-only rows.
    dropBlankEnd(tables.trackAs.get(), tables.numberOfTrackA);
    dropBlankEnd(tables.trackBs.get(), tables.numberOfTrackB);
    dropBlankEnd(tables.campers.get(), tables.numberOfCampers);
    dropBlankEnd(tables.adults.get(), tables.numberOfAdults);
}

int anyLinesBlank(const CampTables& tables, std::ostream& window) {
    window << "\nChecking for blank lines in data ...\n" << kSectionSeparator;
    const EntryLines& lines = tables.gridLines;
    int gridsWithBlankLines = 0;
    if (int entry = firstEntryWithLineFeed(tables.trackAs.get(), tables.numberOfTrackA)) {
        reportGrid(window, "track A", gridLineOf(lines.trackAs, entry));
        ++gridsWithBlankLines;
    }
    if (int entry = firstEntryWithLineFeed(tables.trackBs.get(), tables.numberOfTrackB)) {
        reportGrid(window, "track B", gridLineOf(lines.trackBs, entry));
        ++gridsWithBlankLines;
    }
    // An adult's line feed would reach the output grid and break its rows
    // just as a camper's would; the grid is still named once, campers first.
    if (int entry = firstEntryWithLineFeed(tables.campers.get(), tables.numberOfCampers)) {
        reportGrid(window, "participant", gridLineOf(lines.campers, entry));
        ++gridsWithBlankLines;
    } else if (int adult = firstEntryWithLineFeed(tables.adults.get(), tables.numberOfAdults)) {
        reportGrid(window, "participant", gridLineOf(lines.adults, adult));
        ++gridsWithBlankLines;
    }
    if (gridsWithBlankLines == 0) window << "No blank lines found. Good job!";
    return gridsWithBlankLines;
}
