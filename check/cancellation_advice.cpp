#include <string>

#include "check/data_check_sections.h"
#include "model/report_marks.h"
#include "model/run_state.h"

namespace {

struct Advice {
    int errors = 0;
    int lines = 0;
};

struct SlotWording {
    const char* mustCancel;
    const char* shouldCancel;
};

const SlotWording kTrackA = {"You must cancel the track A version of ",
                             "You probably should cancel the track A version of "};
const SlotWording kTrackB = {"You must cancel the track B version of ",
                             "You probably should cancel the track B version of "};

// A track named by fewer choices than its minimum cannot run; one named by
// exactly its minimum runs only if nobody is moved out of it.
void adviseSlot(track* tracks, int entries, const SlotWording& wording, Advice& advice) {
    for (int i = 1; i <= entries; ++i) {
        int demand = tracks[i].currentCount();
        int minimum = tracks[i].min();
        if (demand < minimum) {
            window << kBullet << wording.mustCancel << tracks[i].name() << ".\n";
            ++advice.errors;
            ++advice.lines;
        } else if (demand == minimum) {
            window << kBullet << wording.shouldCancel << tracks[i].name() << ".\n";
            ++advice.lines;
        }
    }
}

}  // namespace

int adviseCancellations(track* trackAs, track* trackBs) {
    window << "\nChecking for required or likely track time cancellations ...\n"
           << kSectionSeparator;
    Advice advice;
    adviseSlot(trackAs, numberOfTrackA, kTrackA, advice);
    adviseSlot(trackBs, numberOfTrackB, kTrackB, advice);
    if (advice.lines == 0) window << "Looks like all track times will run! Good deal.\n";
    return advice.errors;
}
