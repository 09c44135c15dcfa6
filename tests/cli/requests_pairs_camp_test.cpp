// The sample camp with together and apart rows through the real
// mulvo-sort: every pair the report and the workbook call kept or not kept
// is so in the output grid.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "output/workbook_reader.h"
#include "output_grid_rows.h"
#include "test_support.h"

namespace {

const std::string kBullet = "\xE2\x80\xA2 ";

// The requests grid is fixed here, since kRows below repeats its rows and has to match it line for
// line.
std::vector<std::string> pairsCampArgs(const std::string& output) {
    const std::string examples = MULVO_EXAMPLES_DIR;
    return {"--track-a",      examples + "/track_a.csv",
            "--track-b",      examples + "/track_b.csv",
            "--participants", examples + "/participants.csv",
            "--requests",     fixturePath("cli/requests_camp/pairs.csv"),
            "--output",       output};
}

struct Row {
    bool together;
    std::vector<std::string> campers;
};
// pairs.csv's together and apart rows, with their lines.
const std::map<int, Row> kRows = {
    {3, {true, {"Xavier Ramirez", "Micah Ramirez"}}},
    {4, {true, {"Lily Henderson", "Isaac Walker", "Grace Bennett"}}},
    {5, {false, {"Isaiah Reed", "Mateo Collins", "Daniel Lopez"}}},
    {6, {true, {"Zoe Thompson", "Benjamin Peterson"}}},
};

// Each camper's Track A and Track B cells in an output grid.
std::map<std::string, std::pair<std::string, std::string>> tracksOf(const std::string& grid) {
    // Keyed by name, so a name that came twice would keep its last row.
    std::map<std::string, std::pair<std::string, std::string>> tracks;
    for (const std::vector<std::string>& cells : outputGridRows(grid)) {
        tracks[cells[0]] = {cells[10], cells[11]};
    }
    return tracks;
}

// Kept in a slot, read off the grid: together pairs share a track there.
struct Pair {
    int line;
    bool together;
    std::string first, second;
    // For an apart pair, kept means that the two tracks differ in that slot.
    bool keptA, keptB;
};
std::vector<Pair> pairsOf(const std::string& grid) {
    // Lookups go through at(), so a camper missing from the grid throws instead of comparing as
    // two equal empty tracks.
    const auto tracks = tracksOf(grid);
    std::vector<Pair> pairs;
    // The map runs in line order and j starts after i, so each pair comes once, in the order the
    // Requests sheet is expected to list them. The four rows give 1 + 3 + 3 + 1 = 8 pairs.
    for (const auto& [line, row] : kRows) {
        for (std::size_t i = 0; i < row.campers.size(); ++i) {
            for (std::size_t j = i + 1; j < row.campers.size(); ++j) {
                const auto& a = tracks.at(row.campers[i]);
                const auto& b = tracks.at(row.campers[j]);
                pairs.push_back({line, row.together, row.campers[i], row.campers[j],
                                 (a.first == b.first) == row.together,
                                 (a.second == b.second) == row.together});
            }
        }
    }
    return pairs;
}

// The report's line, as the grid gives it.
std::string pairsKeptLine(const std::vector<Pair>& pairs) {
    // The first index is the kind, 0 for together and 1 for apart; the second is the slot, 0 for
    // Track A and 1 for Track B. A pair is asked once but can be kept in either slot, so asked has
    // no slot index.
    int kept[2][2] = {{0, 0}, {0, 0}}, asked[2] = {0, 0};
    for (const Pair& p : pairs) {
        const int kind = p.together ? 0 : 1;
        ++asked[kind];
        kept[kind][0] += p.keptA;
        kept[kind][1] += p.keptB;
    }
    auto part = [&](int kind) {
        return std::to_string(kept[kind][0]) + " of " + std::to_string(asked[kind]) +
               " in track A and " + std::to_string(kept[kind][1]) + " of " +
               std::to_string(asked[kind]) + " in track B";
    };
    return kBullet + "Pairs kept: together " + part(0) + ", apart " + part(1) + ".\n";
}

TEST(RequestsPairsCamp, TheReportsPairsAreTheGrids) {
    TempDir dir;
    const std::string output = dir.path() + "/sorted.csv";
    // The empty string stands for a run without a method option. The runs share one output path,
    // so the grid has to be read before the next run replaces it.
    for (const char* method : {"", "--best", "--fairest"}) {
        SCOPED_TRACE(method);
        std::vector<std::string> args = pairsCampArgs(output);
        if (*method) args.push_back(method);
        CompanionRun result = runCompanion(args);
        ASSERT_EQ(result.status, 0) << result.out;
        // The expected counts are worked out from the grid just written, so the test holds
        // whichever pairs a method manages to keep.
        EXPECT_NE(result.out.find(pairsKeptLine(pairsOf(readFile(output)))), std::string::npos)
            << result.out;
    }
}

TEST(RequestsPairsCamp, TheWorkbookListsEveryPairAndMarksFriendsLeftApart) {
    TempDir dir;
    const std::string output = dir.path() + "/results.xlsx";
    std::vector<std::string> args = pairsCampArgs(output);
    args.insert(args.end(), {"--best", "--request-weight", "1"});
    CompanionRun result = runCompanion(args);
    ASSERT_EQ(result.status, 0) << result.out;
    Workbook book = readWorkbook(output);
    ASSERT_TRUE(book.read);
    // The pairs come from the workbook's own grid sheet, so the report and the other sheets are
    // checked against the assignment saved beside them.
    const std::vector<Pair> pairs = pairsOf(book.sheet("Output grid")->joinedRows(13));
    EXPECT_NE(result.out.find(pairsKeptLine(pairs)), std::string::npos) << result.out;

    const WorkbookSheet* sheet = book.sheet("Requests");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(book.sheetNames().back(), "Requests");
    EXPECT_EQ(sheet->joinedRows(6).substr(0, sheet->joinedRows(6).find('\n')),
              "Line,Request,Camper,Camper,Track A,Track B");
    // Row 0 holds the titles, so the last row's number equals the number of pairs, and pair k
    // stands in row k + 1.
    ASSERT_EQ(sheet->lastRow, static_cast<int>(pairs.size()));
    int notKept = 0;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const Pair& p = pairs[k];
        const int row = static_cast<int>(k) + 1;
        EXPECT_EQ(sheet->at(row, 0), std::to_string(p.line));
        EXPECT_EQ(sheet->at(row, 1), p.together ? "together" : "apart");
        EXPECT_EQ(sheet->at(row, 2), p.first);
        EXPECT_EQ(sheet->at(row, 3), p.second);
        EXPECT_EQ(sheet->at(row, 4), p.keptA ? "kept" : "not kept") << p.first;
        EXPECT_EQ(sheet->at(row, 5), p.keptB ? "kept" : "not kept") << p.first;
        // A together pair counts once for each track time in which it is split; apart pairs are
        // left out.
        notKept += (p.together && !p.keptA) + (p.together && !p.keptB);
    }
    EXPECT_GT(notKept, 0);  // at weight 1 some friends are left apart

    // A roster marks each camper left without a friend asked for.
    for (const char* rosters : {"Track A rosters", "Track B rosters"}) {
        // Character 6 of "Track A rosters" is the slot's letter.
        const bool inA = rosters[6] == 'A';
        std::map<std::string, std::string> request;
        const WorkbookSheet& roster = *book.sheet(rosters);
        for (int row = 0; row <= roster.lastRow; ++row) {
            // Heading rows go into the map as well; the lookups below use camper names only.
            request[roster.at(row, 0)] = roster.at(row, 6);
        }
        for (const Pair& p : pairs) {
            if (!p.together) continue;
            const bool kept = inA ? p.keptA : p.keptB;
            // The mark goes both ways: each of the two has the other's name in the Request cell
            // exactly when the pair is split in this slot. The name is searched for within the
            // cell, since a camper from a row of three can miss two friends.
            EXPECT_EQ(request[p.first].find(p.second) != std::string::npos, !kept) << p.first;
            EXPECT_EQ(request[p.second].find(p.first) != std::string::npos, !kept) << p.second;
        }
        if (inA) {
            // Only the start is compared, because the cell may go on after the pin. The pin is for
            // Track A, so the other roster is not asked.
            EXPECT_EQ(request["Paige Reed"].substr(0, 6), "pinned");
        }
    }
    // The Summary counts the pairs beside the pins and rules.
    const WorkbookSheet& summary = *book.sheet("Summary");
    EXPECT_EQ(summary.at(15, 4), "Together pairs");
    EXPECT_EQ(summary.at(15, 6), "10");
    EXPECT_EQ(summary.at(16, 4), "Apart pairs");
    EXPECT_EQ(summary.at(16, 6), "6");
}

TEST(RequestsPairsCamp, TheWeightIsAWholeNumberFromNothingToTwenty) {
    TempDir dir;
    // 21 and -1 lie just outside the range, 2.5 and "two" are not whole numbers, and the last is
    // an empty argument.
    for (const char* weight : {"21", "-1", "2.5", "two", ""}) {
        SCOPED_TRACE(weight);
        std::vector<std::string> args = pairsCampArgs(dir.path() + "/sorted.csv");
        args.insert(args.end(), {"--best", "--request-weight", weight});
        CompanionRun result = runCompanion(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err, "mulvo-sort: --request-weight needs a whole number from 0 to 20\n");
        // An empty standard output shows that the run stopped at its options, before any report.
        EXPECT_EQ(result.out, "");
    }
}

}  // namespace
