#include <cstdint>
#include <string>
#include <vector>

#include "check/data_check_sections.h"
#include "model/report_marks.h"

namespace {

struct Advice {
    int errors = 0;
    int lines = 0;
};

struct SlotWording {
    const char* mustCancel;
    const char* shouldCancel;
    const char* grid;
};

const SlotWording kTrackA = {"You must cancel the track A version of ",
                             "You probably should cancel the track A version of ",
                             "track A grid"};
const SlotWording kTrackB = {"You must cancel the track B version of ",
                             "You probably should cancel the track B version of ",
                             "track B grid"};

// Why the advice was given, and how to follow it: a misspelt track name
// shows as a track nobody chose.
void writeHint(std::ostream& window, const SlotWording& wording, std::int64_t line, int demand,
               int minimum) {
    window << kHintOpen << "line " << line << " of the " << wording.grid << ": " << demand
           << " choices name it, and its minimum is " << minimum
           << "; an * before its name cancels it" << kHintClose;
}

// A track named by fewer choices than its minimum cannot run; one named by
// exactly its minimum runs only if nobody is moved out of it.
void adviseSlot(const track* tracks, int entries, const std::vector<std::int64_t>& lines,
                const SlotWording& wording, Advice& advice, std::ostream& window) {
    for (int i = 1; i <= entries; ++i) {
        int demand = tracks[i].currentCount();
        int minimum = tracks[i].min();
        if (demand > minimum) continue;
        if (demand < minimum) {
            window << kBullet << wording.mustCancel << tracks[i].name() << ".\n";
            ++advice.errors;
        } else {
            window << kBullet << wording.shouldCancel << tracks[i].name() << ".\n";
        }
        writeHint(window, wording, gridLineOf(lines, i), demand, minimum);
        ++advice.lines;
    }
}

}  // namespace

int adviseCancellations(const CampTables& tables, std::ostream& window) {
    window << "\nChecking for required or likely track time cancellations ...\n"
           << kSectionSeparator;
    Advice advice;
    adviseSlot(tables.trackAs.get(), tables.numberOfTrackA, tables.gridLines.trackAs, kTrackA,
               advice, window);
    adviseSlot(tables.trackBs.get(), tables.numberOfTrackB, tables.gridLines.trackBs, kTrackB,
               advice, window);
    if (advice.lines == 0) window << "Looks like all track times will run! Good deal.\n";
    return advice.errors;
}
