/*
 * Goes over the pins twice. The first pass has PinFitter judge each pin against the ones already
 * accepted and counts the places taken per track; the second reports in the order given and
 * gathers the pins that fit. PinFitter grows its record of accepted pins as it answers, so the
 * pins must reach it one by one in grid order. The rules must be indexed beforehand, since a pin
 * is held against the only rules on its track.
 */
#include "check/request_pins.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "model/compare.h"

namespace {

using CamperSlot = std::pair<int, int>;
using SlotTrack = std::pair<int, int>;

// Remembers the first accepted pin of each camper in each time. It holds references, so rules,
// tables and keys must outlive it.
class PinFitter {
public:
    PinFitter(const CampRequests& rules, const CampTables& tables, const CampKeys& keys)
        : rules_(rules), tables_(tables), keys_(keys) {}

    // Why the pin cannot stand beside the pins before it, or nothing.
    std::optional<std::string> misfit(const Pin& pin) {
        const auto earlier = firstPins_.find({pin.camper, pin.slot});
        if (earlier != firstPins_.end()) {
            if (earlier->second.track == pin.track) return std::nullopt;  // the same pin twice
            return pinned(pin) + ", but line " + std::to_string(earlier->second.line) +
                   " pins him or her to " + trackName(earlier->second) + " there.";
        }
        // Track keys are looked up per time, so the two times are compared by track name, not by
        // key.
        const int other = pin.slot == kSlotA ? kSlotB : kSlotA;
        const auto inOther = firstPins_.find({pin.camper, other});
        if (inOther != firstPins_.end() &&
            caseInsCompare(trackName(inOther->second), trackName(pin))) {
            return pinned(pin) + ", and line " + std::to_string(inOther->second.line) +
                   " pins him or her to it in " + trackTime(other) +
                   ": no camper may hold one track in both track times.";
        }
        // Each rule on the track must admit the camper; the first that refuses gives the message.
        for (int r : rules_.rulesOn(pin.slot, pin.track)) {
            const OnlyRule& rule = rules_.rules[static_cast<std::size_t>(r)];
            if (rule.admits(tables_.campers[pin.camper])) continue;
            return pinned(pin) + ", which the only rule on line " + std::to_string(rule.line) +
                   " does not let him or her take.";
        }
        // A refused pin is not recorded, so it cannot make a later pin of the same camper a
        // misfit.
        firstPins_.emplace(CamperSlot{pin.camper, pin.slot}, pin);
        return std::nullopt;
    }

    const track& trackOf(const Pin& pin) const {
        const track* tracks = pin.slot == kSlotA ? tables_.trackAs.get() : tables_.trackBs.get();
        return tracks[keys_.index(pin.slot).firstEntryOf(pin.track)];
    }

private:
    const std::string& trackName(const Pin& pin) const { return trackOf(pin).name(); }

    std::string pinned(const Pin& pin) const {
        return requestsLine(pin.line) + " pins " + std::string(tables_.campers[pin.camper].name()) + " to " +
               trackName(pin) + " in " + trackTime(pin.slot);
    }

    const CampRequests& rules_;
    const CampTables& tables_;
    const CampKeys& keys_;
    std::map<CamperSlot, Pin> firstPins_;
};

}  // namespace

std::vector<Pin> fitPins(const std::vector<Pin>& pins, const CampRequests& rules,
                         const CampTables& tables, const CampKeys& keys,
                         RequestsReport& report) {
    // Whether a pin fits depends on the pins before it alone, so every
    // track's pins are counted before the findings go out in line order.
    PinFitter fitter(rules, tables, keys);
    std::vector<std::optional<std::string>> misfits;
    std::vector<char> takesPlace;  // a pin given twice takes one place
    std::map<CamperSlot, bool> placed;
    std::map<SlotTrack, int> totals;
    for (const Pin& pin : pins) {
        misfits.push_back(fitter.misfit(pin));
        // The map starts a new camper and time at false, and a pin that fits turns it true. The
        // repeat of an accepted pin therefore fits but takes no second place.
        bool& camperPlaced = placed[{pin.camper, pin.slot}];
        takesPlace.push_back(!misfits.back() && !camperPlaced);
        if (takesPlace.back()) ++totals[{pin.slot, pin.track}];
        camperPlaced = camperPlaced || !misfits.back();
    }
    std::vector<Pin> kept;
    std::map<SlotTrack, int> counted;
    for (std::size_t p = 0; p < pins.size(); ++p) {
        const Pin& pin = pins[p];
        if (misfits[p]) {
            report.error(*misfits[p]);
            continue;
        }
        // A pin past the maximum stays in the result; the excess is an error in the report, not a
        // reason to drop the pin.
        kept.push_back(pin);
        if (!takesPlace[p]) continue;
        // Reported once, at the pin that takes the track past its maximum.
        const track& pinnedTo = fitter.trackOf(pin);
        // With a maximum of 2 and four pinned campers, the third pin brings the count to 3 and is
        // reported with the total of 4; the fourth does not equal 3 and stays quiet. The wider
        // type keeps the addition from overflowing.
        const long long past = static_cast<long long>(pinnedTo.max()) + 1;
        if (++counted[{pin.slot, pin.track}] != past) continue;
        report.error(requestsLine(pin.line) + " pins more campers to " + pinnedTo.name() +
                     " in " + trackTime(pin.slot) + " than its maximum of " +
                     std::to_string(pinnedTo.max()) + ": " +
                     std::to_string(totals[{pin.slot, pin.track}]) + " pins in all.");
    }
    return kept;
}
