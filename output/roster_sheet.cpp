#include "output/roster_sheet.h"

#include <algorithm>
#include <memory>
#include <string>

#include "model/name_fold.h"
#include "model/request_pairs.h"
#include "output/print_scale.h"
#include "output/printed_pages.h"

namespace {

const char* const kColumns[] = {"Name",        "Gender", "Grade",  "Church",
                                "Bible Study", "Choice", "Request"};
// The last column is there only for a camp with a requests grid.
const int kColumnCount = 6;
const int kColumnCountWithRequests = 7;
// Spreadsheets keep no more manual page breaks than this.
const std::size_t kMostPageBreaks = LXW_BREAKS_MAX;
// A printed page holds a block's three heading rows and this many campers
// with room to spare on A4 and Letter, at the tallest rows a spreadsheet
// gives Arial 10 (Google Sheets' 21 pixels). A longer block goes on over
// pages of its own, each headed again, so that every page names its track
// and shows the column titles once.
const std::size_t kCampersPerPage = 36;
// Between a track's name and its track time.
const char* const kEmDash = " \xE2\x80\x94 ";

// The order a reader looks a name up in: letters without regard to case,
// then the bytes, then the grid's order.
bool listedBefore(const camper* campers, int a, int b) {
    const std::string_view nameA = campers[a].name();
    const std::string_view nameB = campers[b].name();
    std::size_t common = std::min(nameA.size(), nameB.size());
    for (std::size_t i = 0; i < common; ++i) {
        unsigned char foldedA = foldedByte(static_cast<unsigned char>(nameA[i]));
        unsigned char foldedB = foldedByte(static_cast<unsigned char>(nameB[i]));
        if (foldedA != foldedB) return foldedA < foldedB;
    }
    if (nameA.size() != nameB.size()) return nameA.size() < nameB.size();
    if (nameA != nameB) return nameA < nameB;
    return a < b;
}

// Campers per block: index 0 holds those no running track holds, index t
// those under open track t, each sorted by name.
std::vector<std::vector<int>> blocksOf(const CampTables& tables, int trackCount,
                                       const std::vector<Placement>& placements) {
    std::vector<std::vector<int>> blocks(static_cast<std::size_t>(trackCount) + 1);
    for (int c = 1; c <= tables.numberOfCampers; ++c) {
        blocks[static_cast<std::size_t>(placements[static_cast<std::size_t>(c)].entry)]
            .push_back(c);
    }
    for (std::vector<int>& block : blocks) {
        std::sort(block.begin(), block.end(), [&tables](int a, int b) {
            return listedBefore(tables.campers.get(), a, b);
        });
    }
    return blocks;
}

// For each camper (by entry), the campers of a together row the assignment
// does not put with him or her in the slot: "not with Bob Lee, Cy Dow".
std::vector<std::string> notWithLines(const CampTables& tables, int slot) {
    std::vector<std::string> lines(static_cast<std::size_t>(tables.numberOfCampers) + 1);
    if (!tables.requests) return lines;
    std::unique_ptr<CampKeys> built;
    const CampKeys& keys = keysOf(tables, built);
    auto add = [&](int c, int other) {
        std::string& line = lines[static_cast<std::size_t>(c)];
        line += line.empty() ? "not with " : ", ";
        line += tables.campers[other].name();
    };
    for (const RequestPair& pair : requestPairsOf(tables.requests->groups)) {
        if (pair.kind != GroupKind::Together || pairKept(pair, keys, slot)) continue;
        add(pair.first, pair.second);
        add(pair.second, pair.first);
    }
    return lines;
}

std::string countLine(std::size_t campers, const track* open) {
    std::string line = std::to_string(campers) + " campers";
    if (open) {
        line += " (minimum " + std::to_string(open->min()) + ", maximum " +
                std::to_string(open->max()) + ")";
    }
    return line;
}

class RosterWriter {
public:
    RosterWriter(lxw_worksheet* sheet, const WorkbookFormats& formats,
                 const CampTables& tables, Slot slot, const std::vector<Placement>& placements)
        : columns_(tables.requests ? kColumnCountWithRequests : kColumnCount),
          cells_(sheet, columns_), formats_(formats), tables_(tables),
          slot_(slot == Slot::A ? kSlotA : kSlotB), placements_(placements),
          notWith_(notWithLines(tables, slot_)) {}

    // open is null for the last block. The title names the track time, so
    // that a printed Track A page never passes for Track B's.
    void block(const std::string& title, const track* open, const std::vector<int>& members) {
        const std::string count = countLine(members.size(), open);
        std::size_t next = 0;
        do {
            pageHead(next == 0 ? title : title + " (continued)", count);
            const std::size_t end = std::min(members.size(), next + kCampersPerPage);
            for (; next < end; ++next) camperRow(members[next]);
            ++row_;  // the empty row that closes the page's part of the block
        } while (next < members.size());
    }

    bool finish(const std::string& participantGrid) {
        lxw_worksheet* sheet = cells_.sheet();
        worksheet_set_print_scale(sheet, static_cast<uint16_t>(
                                             printScaleToFitWidth(cells_.fitColumnWidths())));
        cells_.check(setPageHeadings(sheet, participantGrid));
        if (!pageBreaks_.empty()) {
            pageBreaks_.push_back(0);  // the library's end mark
            cells_.check(worksheet_set_h_pagebreaks(sheet, pageBreaks_.data()));
        }
        return cells_.ok();
    }

private:
    // A new page: the title, the count line and the column titles.
    void pageHead(const std::string& title, const std::string& count) {
        if (row_ > 0 && pageBreaks_.size() < kMostPageBreaks) pageBreaks_.push_back(row_);
        cells_.overflowingText(row_++, 0, title, formats_.title);
        cells_.overflowingText(row_++, 1, count);
        for (lxw_col_t column = 0; column < static_cast<lxw_col_t>(columns_); ++column) {
            cells_.text(row_, column, kColumns[column], formats_.header);
        }
        ++row_;
    }

    void camperRow(int c) {
        const camper& member = tables_.campers[c];
        cells_.text(row_, 0, member.name());
        cells_.text(row_, 1, member.getGender());
        // Centred, so that a number does not run into the church's name.
        cells_.wholeNumberOrText(row_, 2, member.getGrade(), formats_.centred);
        cells_.text(row_, 3, member.getChurch());
        cells_.text(row_, 4, member.getBibleStudy());
        int choice = placements_[static_cast<std::size_t>(c)].choice;
        if (choice > 0) cells_.number(row_, 5, choice, formats_.centred);
        // A counsellor sees who was placed on purpose, not by the sort, and
        // who is without a friend asked for.
        if (tables_.requests) {
            std::string request = tables_.requests->pinOf(c, slot_) ? "pinned" : "";
            const std::string& notWith = notWith_[static_cast<std::size_t>(c)];
            if (!notWith.empty()) request += (request.empty() ? "" : "; ") + notWith;
            cells_.text(row_, 6, request);
        }
        ++row_;
    }

    int columns_;
    SheetWriter cells_;
    const WorkbookFormats& formats_;
    const CampTables& tables_;
    int slot_;
    const std::vector<Placement>& placements_;
    const std::vector<std::string> notWith_;
    lxw_row_t row_ = 0;
    std::vector<lxw_row_t> pageBreaks_;
};

}  // namespace

bool writeRosterSheet(lxw_worksheet* sheet, const WorkbookFormats& formats,
                      const CampTables& tables, Slot slot,
                      const std::vector<Placement>& placements,
                      const std::string& participantGrid) {
    const track* tracks = slotTracks(tables, slot);
    int trackCount = slotTrackCount(tables, slot);
    std::vector<std::vector<int>> blocks = blocksOf(tables, trackCount, placements);
    RosterWriter roster(sheet, formats, tables, slot, placements);
    const std::string trackTime = kEmDash + std::string(slot == Slot::A ? "Track A" : "Track B");
    for (int t = 1; t <= trackCount; ++t) {
        roster.block(tracks[t].name() + trackTime, &tracks[t],
                     blocks[static_cast<std::size_t>(t)]);
    }
    roster.block("No running track" + trackTime, nullptr, blocks[0]);
    return roster.finish(participantGrid);
}
