/*
 * Turns the grid's rows into pins, only rules and camper groups, one row at a time. RowReader
 * first refuses a row whose form was misread, then picks a reader by the kind in the first cell,
 * and that reader resolves times, campers and tracks through shared helpers. The helpers report
 * their own error and return false, upon which the reader leaves at once; this gives a row one
 * error at most. Results are appended after the whole row has passed, so a refused row leaves
 * nothing half done.
 */
#include "check/request_rows.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <string_view>

#include "check/name_suggestion.h"
#include "model/name_fold.h"

namespace {

enum class Kind { Pin, Only, Together, Apart, Unknown };

// Times a cell names, as bits: 1 for Track A, 2 for Track B.
constexpr int kTimeA = 1;
constexpr int kTimeB = 2;

// Past this many lines, a list of participant lines says how many more.
constexpr std::size_t kMostListedLines = 10;

// The cell in any letter case against a word.
bool isWord(std::string_view cell, std::string_view word) { return equalFolded(cell, word); }

// An empty or unfamiliar cell comes out as Unknown, which is reported later.
Kind kindOf(std::string_view cell) {
    if (isWord(cell, "pin")) return Kind::Pin;
    if (isWord(cell, "only")) return Kind::Only;
    if (isWord(cell, "together")) return Kind::Together;
    if (isWord(cell, "apart")) return Kind::Apart;
    return Kind::Unknown;
}

// Gives the times as bits, or 0 for a cell that names none. Where both is not allowed it also
// gives 0, so a pin ends up with exactly one time.
int timesOf(std::string_view cell, bool bothAllowed) {
    if (isWord(cell, "a") || isWord(cell, "track a")) return kTimeA;
    if (isWord(cell, "b") || isWord(cell, "track b")) return kTimeB;
    if (bothAllowed && isWord(cell, "both")) return kTimeA | kTimeB;
    return 0;
}

// The search is binary, so the lines must be in ascending order.
bool holds(const std::vector<std::int64_t>& lines, std::int64_t line) {
    return std::binary_search(lines.begin(), lines.end(), line);
}

// "lines 4 and 9", "lines 4, 9 and 12"
std::string lineList(std::vector<std::int64_t> lines) {
    std::sort(lines.begin(), lines.end());
    const std::size_t listed = std::min(lines.size(), kMostListedLines);
    std::string list = "lines";
    for (std::size_t i = 0; i < listed; ++i) {
        // The closing "and" goes before the last line when the list is complete. With 12 lines,
        // ten are joined by commas and " and 2 more" follows, so the tenth must not get an "and"
        // of its own.
        const bool last = i + 1 == listed && listed == lines.size();
        list += i == 0 ? " " : last ? " and " : ", ";
        list += std::to_string(lines[i]);
    }
    if (listed < lines.size()) list += " and " + std::to_string(lines.size() - listed) + " more";
    return list;
}

// The cells a row of each kind needs after its kind, and how to say so.
const char* tooFewCells(Kind kind) {
    switch (kind) {
    case Kind::Pin: return " has too few cells: a pin needs a camper, a time and a track.";
    case Kind::Only:
        return " has too few cells: an only rule needs a time, a track, a column and a value.";
    case Kind::Together: return " has too few cells: a together request needs two campers or more.";
    default: return " has too few cells: an apart request needs two campers or more.";
    }
}

// Cells 1 to count must exist and hold text. Cell 0 is the kind, so a count of 3 needs at least
// four cells.
bool cellsPresent(const RequestRow& row, std::size_t count) {
    if (row.cells.size() <= count) return false;
    for (std::size_t i = 1; i <= count; ++i) {
        if (row.cells[i].empty()) return false;
    }
    return true;
}

// Keeps references to all it is given, so those must outlive it. One reader serves all rows, which
// lets the track names gathered for suggestions be reused.
class RowReader {
public:
    RowReader(const GridText& grid, const CampTables& tables, const CampKeys& keys,
              ParticipantNames& names, RequestsReport& report)
        : grid_(grid), tables_(tables), keys_(keys), names_(names), report_(report) {}

    // The form is checked before the kind, because cells split in the wrong place would give
    // misleading findings. The first cell is read without a size test, so a row needs at least one
    // cell.
    void read(const RequestRow& row, RowRequests& requests) {
        if (formFinding(row)) return;
        const Kind kind = kindOf(row.cells[0]);
        switch (kind) {
        case Kind::Pin: readPin(row, requests); break;
        case Kind::Only: readOnly(row, requests); break;
        case Kind::Together:
        case Kind::Apart: readGroup(row, kind, requests); break;
        case Kind::Unknown: unknownKind(row); break;
        }
    }

private:
    // What the comma format misread on the way in, as the row check says it.
    bool formFinding(const RequestRow& row) {
        // The causes are tried in this order and the first one found is the one reported. True
        // means the row is finished with.
        const std::string line = requestsLine(row.line);
        if (holds(grid_.linesWithComma, row.line)) {
            report_.error(line + " has a cell with a comma in it, which this format cannot "
                                 "read. Remove the comma from that cell.");
        } else if (holds(grid_.linesWithLineBreak, row.line)) {
            report_.error(line + " has a cell with a line break in it. Remove the line break "
                                 "from that cell.");
        } else if (row.quotedCell) {
            report_.error(line + " has a cell in double quotes, which this format cannot read. "
                                 "Remove the commas and quotes from that cell.");
        } else {
            return false;
        }
        return true;
    }

    void unknownKind(const RequestRow& row) {
        const std::string& kind = row.cells[0];
        if (kind.empty()) {
            report_.error(requestsLine(row.line) +
                          " has no kind in its first cell; write pin, only, together or apart.");
        } else {
            report_.error(requestsLine(row.line) + " has \"" + kind +
                          "\" as its kind; write pin, only, together or apart.");
        }
    }

    void readPin(const RequestRow& row, RowRequests& requests) {
        if (!cellsPresent(row, 3)) {
            report_.error(requestsLine(row.line) + tooFewCells(Kind::Pin));
            return;
        }
        Pin pin;
        pin.line = row.line;
        const int times = timesOf(row.cells[2], false);
        // The camper is tried before the time, and the short circuit keeps a row with both wrong
        // to one error.
        if (!camperNamed(row.cells[1], row.line, pin.camper) ||
            !timeNamed(row.cells[2], times, row.line, "; write A or B.")) {
            return;
        }
        pin.slot = times == kTimeA ? kSlotA : kSlotB;
        // The time has to be settled first, because the track name is looked up among that time's
        // tracks.
        if (!trackNamed(row.cells[3], pin.slot, row.line, pin.track)) return;
        requests.pins.push_back(pin);
    }

    void readOnly(const RequestRow& row, RowRequests& requests) {
        // Three cells are asked for here, though the rule also needs a value. A row that stops
        // after its column gets the more exact message about the missing value below.
        if (!cellsPresent(row, 3)) {
            report_.error(requestsLine(row.line) + tooFewCells(Kind::Only));
            return;
        }
        const int times = timesOf(row.cells[1], true);
        if (!timeNamed(row.cells[1], times, row.line, "; write A, B or both.")) return;
        OnlyRule rule;
        rule.line = row.line;
        // Both copies of a rule for two times carry this row number. It is the count of accepted
        // only rows so far, so refused rows leave no gaps.
        rule.row = requests.onlyRows;
        // Tracks are gathered here first, so that a row for both times whose track is missing in
        // one of them adds no rule for the other.
        std::vector<std::pair<int, int>> tracks;  // slot, key
        for (int slot : {kSlotA, kSlotB}) {
            if (!(times & (slot == kSlotA ? kTimeA : kTimeB))) continue;
            int key = -1;
            if (!trackNamed(row.cells[2], slot, row.line, key)) return;
            tracks.emplace_back(slot, key);
        }
        if (!columnNamed(row, rule.column)) return;
        // Values start after the column, in cell 4. Empty cells are passed over, so gaps and
        // trailing commas do no harm.
        for (std::size_t i = 4; i < row.cells.size(); ++i) {
            if (!row.cells[i].empty()) rule.values.push_back(ruleValueOf(row.cells[i]));
        }
        if (rule.values.empty()) {
            report_.error(requestsLine(row.line) + " gives no value for its " + row.cells[3] +
                          " rule.");
            return;
        }
        // A row "only, both, Chess, Grade, 5, 6" becomes two rules, one per time, with the same
        // row number and the same two values, and raises onlyRows by one.
        for (const auto& [slot, key] : tracks) {
            rule.slot = slot;
            rule.track = key;
            requests.rules.push_back(rule);
        }
        ++requests.onlyRows;
    }

    // Collects the filled cells first, then resolves them in order. The group is stored once all
    // its campers are known and distinct.
    void readGroup(const RequestRow& row, Kind kind, RowRequests& requests) {
        CamperGroup group;
        group.line = row.line;
        group.kind = kind == Kind::Together ? GroupKind::Together : GroupKind::Apart;
        std::vector<const std::string*> named;
        for (std::size_t i = 1; i < row.cells.size(); ++i) {
            // Points into the row's own cells, which stay put while the row is read.
            if (!row.cells[i].empty()) named.push_back(&row.cells[i]);
        }
        if (named.size() < 2) {
            report_.error(requestsLine(row.line) + tooFewCells(kind));
            return;
        }
        for (const std::string* name : named) {
            int entry = 0;
            if (!camperNamed(*name, row.line, entry)) return;
            // Compares the entries found, not the text, so two spellings that lead to the same
            // camper also count as a repeat.
            if (std::find(group.campers.begin(), group.campers.end(), entry) !=
                group.campers.end()) {
                report_.error(requestsLine(row.line) + " names " + *name +
                              " twice; name each camper once in a row.");
                return;
            }
            group.campers.push_back(entry);
        }
        requests.groups.push_back(std::move(group));
    }

    // Accepts a name that exactly one participant bears, and that one a camper. The entry is
    // written on success alone. A name shared by a camper and an adult is reported as shared,
    // since the number of bearers is tested before the adult flag.
    bool camperNamed(const std::string& name, std::int64_t line, int& entry) {
        const std::vector<ParticipantRef> bearers = names_.named(name);
        const std::string named = requestsLine(line) + " names " + name;
        if (bearers.empty()) {
            report_.error(named + ", who is not in the participant grid.");
            if (const std::string* meant = names_.suggestionFor(name)) {
                report_.hint("did you mean " + *meant + "?");
            }
            return false;
        }
        if (bearers.size() > 1) {
            report_.error(named + ", a name more than one participant holds. Give each "
                                  "participant a name of his or her own.");
            std::vector<std::int64_t> lines;
            for (const ParticipantRef& who : bearers) lines.push_back(names_.lineOf(who));
            report_.hint(lineList(std::move(lines)) + " of the participant grid");
            return false;
        }
        if (bearers.front().adult) {
            report_.error(named + ", an adult: only campers are sorted.");
            report_.hint(participantLine(names_.lineOf(bearers.front())));
            return false;
        }
        entry = bearers.front().entry;
        return true;
    }

    // Takes the bits already worked out by timesOf, where 0 means the cell was not understood; the
    // advice differs because a pin may not say both.
    bool timeNamed(const std::string& cell, int times, std::int64_t line, const char* advice) {
        if (times != 0) return true;
        report_.error(requestsLine(line) + " has \"" + cell + "\" as its time" + advice);
        return false;
    }

    bool columnNamed(const RequestRow& row, RuleColumn& column) {
        const std::string& cell = row.cells[3];
        if (isWord(cell, "gender")) {
            column = RuleColumn::Gender;
        } else if (isWord(cell, "grade")) {
            column = RuleColumn::Grade;
        } else {
            report_.error(requestsLine(row.line) + " has \"" + cell +
                          "\" as its column; write Gender or Grade.");
            return false;
        }
        return true;
    }

    // Looks the name up among the tracks of one time and leaves the key alone on failure. A
    // canceled track gets its own message without a hint, as the name itself was right.
    bool trackNamed(const std::string& name, int slot, std::int64_t line, int& key) {
        const int found = keys_.index(slot).find(name);
        if (keys_.isTrackName(slot, found)) {
            key = found;
            return true;
        }
        const std::string named = requestsLine(line) + " names " + name;
        if (keys_.canceledEntries(slot, found) > 0) {
            report_.error(named + ", which is canceled in " + trackTime(slot) + ".");
            return false;
        }
        report_.error(named + ", which is no track in " + trackTime(slot) + ".");
        // A track that runs in the other time is the likelier slip, so that hint comes before a
        // guess at the spelling.
        const int other = slot == kSlotA ? kSlotB : kSlotA;
        if (keys_.isTrackName(other, keys_.index(other).find(name))) {
            report_.hint(std::string("it runs in ") + trackTime(other));
        } else if (const std::string* meant = suggestName(name, openNames(slot))) {
            report_.hint("did you mean " + *meant + "?");
        }
        return false;
    }

    // Fills the list for a time the first time a suggestion is needed there, and reuses it
    // afterwards. Table entries count from 1.
    const std::vector<std::string>& openNames(int slot) {
        std::vector<std::string>& names = openNames_[static_cast<std::size_t>(slot)];
        if (names.empty()) {
            const track* tracks = slot == kSlotA ? tables_.trackAs.get() : tables_.trackBs.get();
            const int count = slot == kSlotA ? tables_.numberOfTrackA : tables_.numberOfTrackB;
            for (int t = 1; t <= count; ++t) names.push_back(tracks[t].name());
        }
        return names;
    }

    const GridText& grid_;
    const CampTables& tables_;
    const CampKeys& keys_;
    ParticipantNames& names_;
    RequestsReport& report_;
    // Indexed by slot, so the slot constants must be 0 and 1.
    std::array<std::vector<std::string>, 2> openNames_;
};

}  // namespace

RowRequests readRowRequests(const std::vector<RequestRow>& rows, const GridText& grid,
                            const CampTables& tables, const CampKeys& keys,
                            ParticipantNames& names, RequestsReport& report) {
    RowRequests requests;
    RowReader reader(grid, tables, keys, names, report);
    for (const RequestRow& row : rows) reader.read(row, requests);
    return requests;
}
