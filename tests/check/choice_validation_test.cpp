/*
 * Checks what validateChoices() reports, returns and leaves in the tables. It writes a line for
 * each choice that matches no open track in either slot, and each of these is an error. After
 * those lines for all campers come the duplicates, at most one line per camper and not counted as
 * errors. It also sets each track's demand, starting afresh and not adding to earlier counts.
 * Names match whatever their letter case, but spaces count.
 */
#include "check/data_check_sections.h"

#include "camp_tables.h"
#include "test_support.h"

namespace {

const std::string kHeader =
    "\nChecking for campers that have non-existent or duplicate track time choices ...\n"
    "-----------------------\n";
// Speaks of duplicates only: it also follows lines about non-existent choices, as long as no
// camper repeats one.
const std::string kKosher = "Track time selections look kosher!\n";
const std::string kBullet = "\xE2\x80\xA2 ";

// Tables built in memory put camper N on line N + 1, as a grid of those
// rows would.
std::string where(int line, const std::string& more = "") {
    // `more` goes inside the brackets, so callers pass it with its own leading punctuation.
    return "  (line " + std::to_string(line) + " of the participant grid" + more + ")\n";
}

// `p` and `q` are positions from 1 to 5, the earlier one first, and `text` is the choice as
// spelled at `p`: Archery then archery gives "Archery".
std::string duplicateLine(const std::string& name, int line, int p, int q,
                          const std::string& text) {
    return kBullet + name + " has a duplicate track time selection.\n" +
           where(line, ": choices " + std::to_string(p) + " and " + std::to_string(q) +
                           " are both " + text);
}

class ChoiceValidation : public RunStateTest {
protected:
    // Track A: Archery, Drama, Crafts, Music. Track B: Archery, Soccer.
    // Canceled: Eco in both slots.
    void build(std::vector<CamperRow> rows, std::vector<TrackRow> trackBRows = {
                                                {"Archery", 0, 9}, {"Soccer", 0, 9}}) {
        // The tables are the same for most tests, so a case differs from the next only in its
        // campers unless it passes its own Track B rows.
        Camp camp;
        camp.campers = std::move(rows);
        camp.trackAs = {{"Archery", 0, 9}, {"Drama", 0, 9}, {"Crafts", 0, 9}, {"Music", 0, 9}};
        camp.trackBs = std::move(trackBRows);
        camp.canceledTrackAs = {{"Eco", 0, 9}};
        camp.canceledTrackBs = {{"Eco", 0, 9}};
        buildCamp(tables, camp);
    }
    int validate() {
        return validateChoices(tables, window);
    }
};

TEST_F(ChoiceValidation, ReportsEachNonExistentChoiceAndEachCamperWithARepeat) {
    // A blank in any letter case is never a non-existent choice, but the duplicate search skips a
    // position only when it holds the exact word "blank". So BLANK at 1 and blank at 4 are
    // reported, while blank at 1 and BLANK at 5 are not. Of two repeated pairs, 1 and 3 before 2
    // and 5, only the first is named.
    struct Case {
        const char* what;
        CamperRow camper;
        std::string lines;
        // Counts non-existent choices by position, so Muzic written twice makes 2, and the
        // duplicate line that follows adds nothing.
        int errors;
    } cases[] = {
        {"letter case differs only", {"Ann", "archery", "DRAMA", "Crafts", "music", "Soccer"},
         kKosher, 0},
        {"blank in any case is no choice", {"Ann", "blank", "Drama", "blank", "Music", "bLaNk"},
         kKosher, 0},
        {"upper-case blank is no choice", {"Ann", "Archery", "BLANK", "Crafts", "Music", "Soccer"},
         kKosher, 0},
        {"empty text is a choice", {"Ann", "Archery", "", "Crafts", "Music", "Soccer"},
         kBullet + "Ann has  as his or her second choice.\n" + where(2) + kKosher, 1},
        {"a canceled track is not on offer", {"Ann", "Archery", "Drama", "Eco", "Music", "Soccer"},
         kBullet + "Ann has Eco as his or her third choice.\n" +
             where(2, "; Eco is a canceled track") + kKosher,
         1},
        {"trailing blank and misspelling, in position order",
         {"Ann", "Archery ", "Drama", "Crafts", "Muzic", "Soccer"},
         kBullet + "Ann has Archery  as his or her first choice.\n" +
             where(2, "; did you mean Archery?") + kBullet +
             "Ann has Muzic as his or her fourth choice.\n" + where(2, "; did you mean Music?") +
             kKosher,
         2},
        {"fifth position", {"Ann", "Archery", "Drama", "Crafts", "Music", "Swim"},
         kBullet + "Ann has Swim as his or her fifth choice.\n" + where(2) + kKosher, 1},
        {"exact lowercase blank twice", {"Ann", "Archery", "blank", "blank", "Music", "Soccer"},
         kKosher, 0},
        {"capitalised blank twice", {"Ann", "Archery", "Blank", "Blank", "Music", "Soccer"},
         duplicateLine("Ann", 2, 2, 3, "Blank"), 0},
        {"upper-case blank below the exact word", {"Ann", "BLANK", "Drama", "Crafts", "blank",
                                                   "Soccer"},
         duplicateLine("Ann", 2, 1, 4, "BLANK"), 0},
        {"exact word below upper-case blank", {"Ann", "blank", "Drama", "Crafts", "BLANK",
                                               "Soccer"},
         kKosher, 0},
        {"two repeated pairs, one line", {"Ann", "Archery", "Drama", "archery", "Music", "drama"},
         duplicateLine("Ann", 2, 1, 3, "Archery"), 0},
        {"a repeated misspelling counts each time",
         {"Ann", "Muzic", "Drama", "Crafts", "Muzic", "Soccer"},
         kBullet + "Ann has Muzic as his or her first choice.\n" +
             where(2, "; did you mean Music?") + kBullet +
             "Ann has Muzic as his or her fourth choice.\n" + where(2, "; did you mean Music?") +
             duplicateLine("Ann", 2, 1, 4, "Muzic"),
         2},
    };
    for (const Case& c : cases) {
        resetRunState();
        build({c.camper});
        int errors = validate();
        EXPECT_EQ(takeReport(), kHeader + c.lines) << c.what;
        EXPECT_EQ(errors, c.errors) << c.what;
    }
}

TEST_F(ChoiceValidation, NonExistentLinesOfAllCampersPrecedeDuplicateLines) {
    // Ann comes first in the grid, yet Bob's two lines precede hers because duplicates are written
    // in a second round. Cat's three blanks add nothing to her one line, and only Bob's choices
    // make up the 2 errors.
    build({
        {"Ann", "Archery", "Drama", "Archery", "Music", "Soccer"},
        {"Bob", "Swim", "Drama", "Crafts", "Hike", "Soccer"},
        {"Cat", "Music", "Music", "blank", "blank", "blank"},
    });
    EXPECT_EQ(validate(), 2);
    EXPECT_EQ(takeReport(), kHeader + kBullet + "Bob has Swim as his or her first choice.\n" +
                                where(3) + kBullet + "Bob has Hike as his or her fourth choice.\n" +
                                where(3) + duplicateLine("Ann", 2, 1, 3, "Archery") +
                                duplicateLine("Cat", 4, 1, 2, "Music"));
}

TEST_F(ChoiceValidation, ChoiceIsLookedUpInBothTablesEvenWhenOneIsEmpty) {
    // With no Track B entries, Soccer is on offer nowhere and becomes an error beside Swim, while
    // Archery and Drama are still found in Track A.
    build({{"Ann", "Soccer", "Swim", "Archery", "Drama", "blank"}}, {});
    EXPECT_EQ(validate(), 2);
    EXPECT_EQ(takeReport(), kHeader + kBullet + "Ann has Soccer as his or her first choice.\n" +
                                where(2) + kBullet + "Ann has Swim as his or her second choice.\n" +
                                where(2) + kKosher);
}

TEST_F(ChoiceValidation, DemandCountsEveryNonBlankChoiceInEveryMatchingEntry) {
    build({
        {"Ann", "Archery", "Drama", "archery", "Music", "drama"},
        {"Bob", "Soccer", "BLANK", "Eco", "Crafts", "ARCHERY"},
    }, {{"Archery", 0, 9}, {"Soccer", 0, 9}, {"SOCCER", 0, 9}});
    // Stale counts from before the check must not leak into the demand.
    for (int i = 1; i <= tables.numberOfTrackA; ++i) tables.trackAs[i].hasThisMany(5);
    // Bob chooses Eco, so a canceled entry must end at 0 both despite the 5 put here and despite
    // being named.
    tables.canceledTrackAs[1].hasThisMany(5);
    tables.canceledTrackBs[1].hasThisMany(5);

    // The returned error count is left aside; only the demand matters here.
    validate();

    // Archery: Ann twice and Bob once, in each slot's table.
    EXPECT_EQ(countsOf(tables.trackAs.get(), 4), (std::vector<int>{3, 2, 1, 1}));
    // Soccer and SOCCER are separate entries that match the same name, so Bob's single choice
    // counts once in each.
    EXPECT_EQ(countsOf(tables.trackBs.get(), 3), (std::vector<int>{3, 1, 1}));
    EXPECT_EQ(tables.canceledTrackAs[1].currentCount(), 0);
    EXPECT_EQ(tables.canceledTrackBs[1].currentCount(), 0);
}

}  // namespace
