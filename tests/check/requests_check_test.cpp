// The requests section of the check, finding by finding, through the whole
// check run so that every line number is the grid's own.
#include "check/requests_check.h"

#include "run/engine.h"
#include "test_support.h"

namespace {

// Each row serves a finding: Archery's maximum of 2 can be exceeded by three pins, Climbing's
// minimum of 2 can be missed under a rule, and Pottery is canceled here but open in track B.
// Changing a number or a row changes which cases fire.
const char* kTrackA =
    "Track,Minimum,Maximum\n"
    "Archery,0,2\n"
    "Dance,0,5\n"
    "Climbing,2,9\n"
    "*Pottery,0,5\n";
// Dance is absent here, which lets a rule for both times find it in track A only. Soccer is absent
// from track A in the same way.
const char* kTrackB =
    "Track,Minimum,Maximum\n"
    "Archery,0,3\n"
    "Soccer,0,5\n"
    "Pottery,0,5\n";
// Line 5 is an adult; lines 6 and 7 hold one name in two spellings.
const char* kParticipants =
    "Name,Gender,Grade,Church,Bible Study,Choice 1,Choice 2,Choice 3,Choice 4,Choice 5,Notes\n"
    "Ann Lee,F,9,Grace,Ruth,Archery,Dance,Soccer,Climbing,blank,\n"
    "Bob Ray,M,10,Grace,Ruth,Dance,Archery,Soccer,Pottery,blank,\n"
    "Cy Dow,M,7,Grace,Ruth,Climbing,Archery,Soccer,Dance,Pottery,\n"
    "Pat Kim,F,adult,Grace,Ruth,blank,blank,blank,blank,blank,\n"
    "Di Fox,F,12,Grace,Ruth,Dance,Soccer,Archery,blank,blank,\n"
    "di fox ,f,11,Grace,Ruth,Soccer,Dance,Climbing,blank,blank,\n";

// The section is cut out of the pane right after this text, so it must match the report's heading
// exactly, newlines included.
const std::string kHeader = "\nChecking the requests ...\n-----------------------\n";
const std::string kBullet = "\xE2\x80\xA2 ";
// The leading newline belongs to the closing, so the section before it ends with the newline of
// its own last line.
const std::string kPassed = "\nNo *fatal* errors found!";

class RequestsCheck : public RunStateTest {
protected:
    // The requests section as the pane shows it, and the check's closing.
    struct Checked {
        // Empty when the heading was not found; the closing then holds the whole pane, so a failed
        // comparison prints what the run wrote.
        std::string section;
        std::string closing;
    };

    Checked check(const std::string& requestRows,
                  const std::string& titles = "Kind,Who,What,Column,Values\n") {
        resetRunState();
        state.trackAfile = GridSource::fromBytes(kTrackA);
        state.trackBfile = GridSource::fromBytes(kTrackB);
        state.participantFile = GridSource::fromBytes(kParticipants);
        state.requestsFile = GridSource::fromBytes(titles + requestRows);
        checkRun(state, paneFlush(), [] {});
        const std::string& pane = state.terminalOutput;
        const std::size_t start = pane.find(kHeader);
        if (start == std::string::npos) return {"", pane};
        const std::size_t body = start + kHeader.size();
        // The search starts at the body, so text from earlier sections cannot be taken for the
        // closing. A passing check and a failing one close with different words, so the second is
        // tried when the first is absent. One of them must be there, because substr throws when
        // its start is npos.
        std::size_t end = pane.find(kPassed, body);
        if (end == std::string::npos) end = pane.find("\nFound ", body);
        return {pane.substr(body, end - body), pane.substr(end)};
    }
};

// Compared with the whole closing, so it also requires that the track and participant grids add no
// error of their own and that nothing follows the total.
const std::string kFailedOnce = "\nFound 1 errors. Please fix them, then try again.\n";

struct FindingCase {
    const char* what;
    std::string rows;
    std::string section;
};

// Every case here yields exactly one error, also where several rows take part in it.
TEST_F(RequestsCheck, ErrorsNameTheirLineAndFailTheCheck) {
    const FindingCase cases[] = {
        {"unknown kind", "pinn,Ann Lee,A,Archery\n",
         kBullet + "Line 2 of the requests grid has \"pinn\" as its kind; write pin, only, "
                   "together or apart.\n"},
        {"no kind", ",Ann Lee,A,Archery\n",
         kBullet + "Line 2 of the requests grid has no kind in its first cell; write pin, only, "
                   "together or apart.\n"},
        {"a pin short of its track", "\nPIN,Ann Lee,A\n",
         kBullet + "Line 3 of the requests grid has too few cells: a pin needs a camper, a time "
                   "and a track.\n"},
        {"a pin with an empty camper", "pin,,A,Archery\n",
         kBullet + "Line 2 of the requests grid has too few cells: a pin needs a camper, a time "
                   "and a track.\n"},
        {"an only rule short of its column", "only,A,Dance,,,\n",
         kBullet + "Line 2 of the requests grid has too few cells: an only rule needs a time, a "
                   "track, a column and a value.\n"},
        {"a together row of one", "together,Ann Lee\n",
         kBullet + "Line 2 of the requests grid has too few cells: a together request needs two "
                   "campers or more.\n"},
        {"unknown camper, with a suggestion", "pin,Ann Le,A,Archery\n",
         kBullet + "Line 2 of the requests grid names Ann Le, who is not in the participant "
                   "grid.\n  (did you mean Ann Lee?)\n"},
        {"unknown camper, nobody close", "pin,Zed,A,Archery\n",
         kBullet + "Line 2 of the requests grid names Zed, who is not in the participant "
                   "grid.\n"},
        {"a name two participants hold", "pin,DI FOX,A,Dance\n",
         kBullet + "Line 2 of the requests grid names DI FOX, a name more than one participant "
                   "holds. Give each participant a name of his or her own.\n"
                   "  (lines 6 and 7 of the participant grid)\n"},
        {"an adult", "apart,Ann Lee,Pat Kim\n",
         kBullet + "Line 2 of the requests grid names Pat Kim, an adult: only campers are "
                   "sorted.\n  (line 5 of the participant grid)\n"},
        {"unknown time", "pin,Ann Lee,Track C,Archery\n",
         kBullet + "Line 2 of the requests grid has \"Track C\" as its time; write A or B.\n"},
        {"both is for rules only", "pin,Ann Lee,both,Archery\n",
         kBullet + "Line 2 of the requests grid has \"both\" as its time; write A or B.\n"},
        {"an only rule's time", "only,C,Dance,Gender,F\n",
         kBullet + "Line 2 of the requests grid has \"C\" as its time; write A, B or both.\n"},
        {"a track canceled in that time", "pin,Ann Lee,A,pottery\n",
         kBullet + "Line 2 of the requests grid names pottery, which is canceled in track A.\n"},
        {"a misspelt track", "pin,Ann Lee,B,Socer\n",
         kBullet + "Line 2 of the requests grid names Socer, which is no track in track B.\n"
                   "  (did you mean Soccer?)\n"},
        {"a track of the other time", "only,both,Dance,Gender,F\n",
         kBullet + "Line 2 of the requests grid names Dance, which is no track in track B.\n"
                   "  (it runs in track A)\n"},
        {"unknown column", "only,A,Dance,Age,12\n",
         kBullet + "Line 2 of the requests grid has \"Age\" as its column; write Gender or "
                   "Grade.\n"},
        {"no value", "only,A,Dance,grade\n",
         kBullet + "Line 2 of the requests grid gives no value for its grade rule.\n"},
        {"a quoted cell", "pin,\"Lee, Ann\",A,Archery\n",
         kBullet + "Line 2 of the requests grid has a cell in double quotes, which this format "
                   "cannot read. Remove the commas and quotes from that cell.\n"},
        {"two pins for one camper and time", "pin,Ann Lee,A,Archery\npin,ann lee,a,Dance\n",
         kBullet + "Line 3 of the requests grid pins Ann Lee to Dance in track A, but line 2 "
                   "pins him or her to Archery there.\n"},
        {"one track in both times", "pin,Ann Lee,B,Archery\npin,Ann Lee,Track A,archery\n",
         kBullet + "Line 3 of the requests grid pins Ann Lee to Archery in track A, and line 2 "
                   "pins him or her to it in track B: no camper may hold one track in both "
                   "track times.\n"},
        {"a pin a rule forbids", "pin,Cy Dow,A,Dance\nonly,A,Dance,Grade,9-12\n",
         kBullet + "Line 2 of the requests grid pins Cy Dow to Dance in track A, which the only "
                   "rule on line 3 does not let him or her take.\n"},
        {"more pins than the maximum",
         "pin,Ann Lee,A,Archery\npin,Bob Ray,A,Archery\npin,Ann Lee,A,Archery\n"
         "pin,Cy Dow,A,Archery\n",
         kBullet + "Line 5 of the requests grid pins more campers to Archery in track A than its "
                   "maximum of 2: 3 pins in all.\n"},
    };
    for (const FindingCase& c : cases) {
        SCOPED_TRACE(c.what);
        Checked checked = check(c.rows);
        EXPECT_EQ(checked.section, c.section);
        EXPECT_EQ(checked.closing, kFailedOnce);
        // The success flag is read from the run that just ended, so the caller's view and the
        // printed closing have to agree.
        EXPECT_FALSE(state.checkSuccess());
    }
}

// The form of the grid is judged before its rows: two rows with semicolons give one sentence, not
// one for each row.
TEST_F(RequestsCheck, AGridSavedInTheWrongFormGetsOneSentence) {
    // The UTF-16 sample is built with its length, 10 bytes, because a string made from the pointer
    // alone would end at the first zero byte, after the K.
    const struct {
        std::string titles, rows, section;
    } cases[] = {
        {"Kind;Who;What\n", "pin;Ann Lee;A;Archery\npin;Bob Ray;A;Dance\n",
         kBullet + "The requests grid separates its cells with semicolons. Save it with commas "
                   "instead.\n"},
        {std::string("K\0i\0n\0d\0\n\0", 10), "",
         kBullet + "The requests grid is saved as UTF-16 text. Save it as CSV (comma-separated "
                   "values) instead.\n"},
        {"\x89PNG\r\n", "",
         kBullet + "The requests grid is not a spreadsheet or a text file. Pick the grid saved "
                   "as CSV, .xlsx or .ods.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        Checked checked = check(c.rows, c.titles);
        EXPECT_EQ(checked.section, c.section);
        EXPECT_EQ(checked.closing, kFailedOnce);
    }
}

// These findings describe requests that can be obeyed but may disappoint someone, so they are
// printed and the check still succeeds.
TEST_F(RequestsCheck, WarningsLetTheCheckPass) {
    // The rule on Climbing for M leaves 1 camper, not 2: Cy chose Climbing, while Bob is a boy who
    // did not. In the last case all three open tracks of track A are kept for F. Bob's and Cy's
    // other choices are Soccer, which runs in track B only, and Pottery, which is canceled in
    // track A, so nothing is left for them. Climbing keeps two girls who chose it, which meets its
    // minimum of 2, so no shortage is reported beside them.
    const FindingCase cases[] = {
        {"a rule nobody meets", "only,A,Dance,Grade,1-5\n",
         kBullet + "Line 2 of the requests grid lets no camper take Dance: no camper's Grade "
                   "matches it.\n"},
        {"a ruled track short of campers", "only,A,Climbing,Gender,M\n",
         kBullet + "Line 2 of the requests grid leaves 1 campers who may take Climbing in track "
                   "A, fewer than its minimum of 2.\n"},
        {"campers barred from every choice",
         "only,A,Climbing,Gender,F\nonly,A,Archery,Gender,F\nonly,A,Dance,Gender,F\n",
         kBullet + "Line 3 of the participant grid: Bob Ray can take none of his or her choices "
                   "in track A under the only rules.\n"
                   "  (pin a track there, or the sort leaves him or her without one)\n" +
             kBullet + "Line 4 of the participant grid: Cy Dow can take none of his or her "
                       "choices in track A under the only rules.\n"
                       "  (pin a track there, or the sort leaves him or her without one)\n"},
    };
    for (const FindingCase& c : cases) {
        SCOPED_TRACE(c.what);
        Checked checked = check(c.rows);
        EXPECT_EQ(checked.section, c.section);
        // Only the start of the closing is compared, so whatever the report prints after the
        // passing sentence does not matter here.
        EXPECT_EQ(checked.closing.substr(0, kPassed.size()), kPassed);
        EXPECT_TRUE(state.checkSuccess());
    }
}

// Together and apart rows on a camp of their own: Art takes two campers
// in either time; Dee and Eve choose nothing alike.
class GroupsCheck : public RequestsCheck {
protected:
    // Works as the base fixture's check does, but with its own three grids, and returns the
    // section alone. The short title row is enough, since the rows may have more cells than it
    // has.
    std::string section(const std::string& rows) {
        resetRunState();
        state.trackAfile = GridSource::fromBytes("Track,Min,Max\nArt,0,2\nBow,0,9\nCook,0,9\n");
        state.trackBfile = GridSource::fromBytes("Track,Min,Max\nArt,0,2\nDance,0,9\nCook,0,9\n");
        state.participantFile = GridSource::fromBytes(
            "Name,Gender,Grade,Church,Study,C1,C2,C3,C4,C5,Notes\n"
            "Ann,F,9,Grace,Ruth,Art,Bow,Dance,blank,blank,\n"
            "Bob,M,9,Grace,Ruth,Art,Cook,Dance,blank,blank,\n"
            "Cy,M,9,Grace,Ruth,Art,Bow,Cook,blank,blank,\n"
            "Dee,F,9,Grace,Ruth,Cook,blank,blank,blank,blank,\n"
            "Eve,F,9,Grace,Ruth,Bow,Dance,blank,blank,blank,\n");
        state.requestsFile = GridSource::fromBytes("Kind,Who\n" + rows);
        checkRun(state, paneFlush(), [] {});
        const std::string& pane = state.terminalOutput;
        const std::size_t start = pane.find(kHeader);
        // Returning the whole pane makes the comparison fail with the full report in its message.
        if (start == std::string::npos) return pane;
        const std::size_t body = start + kHeader.size();
        std::size_t end = pane.find(kPassed, body);
        if (end == std::string::npos) end = pane.find("\nFound ", body);
        return pane.substr(body, end - body);
    }
};

// Expected where the group lacks a shared track in one time only. When both times lack one, the
// hint asks for pins in each time instead.
const std::string kNeverTogether = "  (pins to one track there would keep them together)\n";

TEST_F(GroupsCheck, FindingsNameTheirLine) {
    // The last field separates rows that contradict themselves, another row or a track's maximum,
    // which fail the check, from groups that merely share no choice, which only warn. Ann, Bob and
    // Cy share just Art in track A, and its maximum of 2 is below 3. With Eve pinned to Cook in
    // track A she meets Dee there, so only track B is reported. One together pair and the three
    // pairs among Cy, Dee and Eve make the 4 pairs of the last case.
    struct GroupCase {
        const char* what;
        std::string rows;
        std::string section;
        bool passes;
    } cases[] = {
        {"a camper named twice", "together,Ann,Bob,ANN\n",
         kBullet + "Line 2 of the requests grid names ANN twice; name each camper once in a "
                   "row.\n",
         false},
        {"more campers than any track they share takes", "together,Ann,Bob,Cy\n",
         kBullet + "Line 2 of the requests grid puts 3 campers together, but the largest track "
                   "they could all share, Art in track A, takes at most 2.\n",
         false},
        {"a pair kept apart after together", "together,Ann,Bob\napart,Bob,Cy,ann\n",
         kBullet + "Line 3 of the requests grid keeps Bob and Ann apart, but line 2 puts them "
                   "together.\n",
         false},
        {"a pair put together after apart", "apart,Ann,Bob\n\ntogether,bob,Ann\n",
         kBullet + "Line 4 of the requests grid puts Bob and Ann together, but line 2 keeps "
                   "them apart.\n",
         false},
        {"a pair that shares no choice", "together,Dee,Eve\n",
         kBullet + "Line 2 of the requests grid: Dee and Eve share no choice in either track "
                   "time, so they can never be together.\n"
                   "  (pins to one track in each time would keep them together)\n",
         true},
        {"three who share nothing in one time", "together,Ann,Bob,Eve\n",
         kBullet + "Line 2 of the requests grid: Ann, Bob and Eve share no choice in track A, "
                   "so they can never all be together there.\n" + kNeverTogether,
         true},
        {"a pin gives them a track to share", "together,Dee,Eve\npin,Eve,A,Cook\n",
         kBullet + "Line 2 of the requests grid: Dee and Eve share no choice in track B, so "
                   "they can never be together there.\n" + kNeverTogether,
         true},
        {"rules take the track they share", "together,Ann,Cy\nonly,A,Art,Gender,F\n"
                                            "only,A,Bow,Gender,F\n",
         kBullet + "Line 2 of the requests grid: Ann and Cy share no choice in track A, so "
                   "they can never be together there.\n" + kNeverTogether,
         true},
        {"wishes that can be kept", "together,Ann,Bob\napart,Cy,Dee,Eve\n",
         "All 0 pins and 0 rules can be kept, and the together and apart requests ask for 4 "
         "pairs in each track time. Good deal.\n",
         true},
    };
    // The order of the cases matters: the assertions after the loop read the tables left by the
    // last one, so the case with two kept groups must stay at the end.
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(section(c.rows), c.section);
        EXPECT_EQ(state.checkSuccess(), c.passes);
    }
    // The rows' campers, in their order, for the sort.
    ASSERT_TRUE(state.checkSuccess());
    // Stops the test before the second group is read if fewer were stored.
    ASSERT_EQ(state.tables.requests->groups.size(), 2u);
    // Campers are numbered from 1 in grid order, so Cy, Dee and Eve are 3, 4 and 5.
    EXPECT_EQ(state.tables.requests->groups[1].campers, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(state.tables.requests->groups[1].kind, GroupKind::Apart);
}

// Each boy chose Dance and Soccer. Dance is kept for girls and Soccer does not run in track A, so
// all twelve have nothing there. The report names the first ten and counts the remaining 2.
TEST_F(RequestsCheck, TenCampersBarredFromEveryChoiceAreNamedThenCounted) {
    resetRunState();
    std::string participants = "Name,Gender,Grade,Church,Study,C1,C2,C3,C4,C5,Notes\n";
    for (int i = 1; i <= 12; ++i) {
        participants +=
            "Boy " + std::to_string(i) + ",M,8,Grace,Ruth,Dance,Soccer,blank,blank,blank,\n";
    }
    // Room for them all.
    state.trackAfile = GridSource::fromBytes("Track,Min,Max\nArchery,0,9\nDance,0,20\n");
    state.trackBfile = GridSource::fromBytes("Track,Min,Max\nSoccer,0,20\n");
    state.participantFile = GridSource::fromBytes(participants);
    state.requestsFile = GridSource::fromBytes("Kind\nonly,A,Dance,Gender,F\n");
    // However many campers are barred, these stay warnings, so the outcome is a pass.
    EXPECT_EQ(checkRun(state, paneFlush(), [] {}), CheckOutcome::Passed);
    const std::string& pane = state.terminalOutput;
    // The words after the name are needed: "Boy 1" alone would also be found in "Boy 10".
    EXPECT_NE(pane.find("Line 2 of the participant grid: Boy 1 can take none"), std::string::npos);
    EXPECT_NE(pane.find("Line 11 of the participant grid: Boy 10 can take none"),
              std::string::npos);
    // The whole pane is searched, so the eleventh boy may not be named in another section either.
    EXPECT_EQ(pane.find("Boy 11"), std::string::npos);
    EXPECT_NE(pane.find(kBullet + "And 2 more campers who can take none of their choices in a "
                                  "track time.\n"),
              std::string::npos);
}

TEST_F(RequestsCheck, KeptRequestsEndTheSectionWithAnAllClearLine) {
    // A pin given twice is one pin twice; a track the camper did not
    // choose may be pinned; empty lines and trailing cells are nothing.
    Checked checked = check(
        "pin, Ann Lee ,a,ARCHERY,,,\n"
        "\n"
        "pin,Ann Lee,Track A,Archery\n"
        "pin,Bob Ray,B,Pottery\n"
        "only,B,Soccer,Gender,m,f\n"
        ",,,\n");
    // The total counts pin rows, so Ann's repeated pin makes it 3, although only two different
    // pins were asked for.
    EXPECT_EQ(checked.section, "All 3 pins and 1 rules can be kept. Good deal.\n");
    // This must stop the test on failure, since the lines below dereference the stored requests.
    ASSERT_TRUE(state.checkSuccess());
    const CampRequests& requests = *state.tables.requests;
    ASSERT_EQ(requests.pins.size(), 3u);
    EXPECT_EQ(requests.pins[2].line, 5);
    EXPECT_EQ(requests.pins[2].camper, 2);
    EXPECT_EQ(requests.pins[2].slot, kSlotB);
    // One row with two values, m and f, is still one rule.
    EXPECT_EQ(requests.onlyRows, 1);
}

TEST_F(RequestsCheck, ErrorsAddToTheChecksTotal) {
    // Two errors of its own beside the participant grid's unknown choice.
    resetRunState();
    state.trackAfile = GridSource::fromBytes(kTrackA);
    state.trackBfile = GridSource::fromBytes(kTrackB);
    state.participantFile = GridSource::fromBytes(
        std::string(kParticipants) + "Eve Orr,F,8,Grace,Ruth,Danse,Soccer,Archery,blank,blank,\n");
    state.requestsFile = GridSource::fromBytes("Kind\npin,Eve Orr,A,Danse\npin,Eve,A,Dance\n");
    EXPECT_EQ(checkRun(state, paneFlush(), [] {}), CheckOutcome::DataErrors);
    const std::string& pane = state.terminalOutput;
    EXPECT_NE(pane.find("Danse as his or her first choice."), std::string::npos);
    // The heading is joined to the first finding here, so nothing may be printed between them.
    EXPECT_NE(pane.find(kHeader + kBullet + "Line 2 of the requests grid names Danse, which is "
                                            "no track in track A.\n  (did you mean Dance?)\n"),
              std::string::npos);
    EXPECT_NE(pane.find("\nFound 3 errors. Please fix them, then try again.\n"),
              std::string::npos);
}

TEST_F(RequestsCheck, ARequestsGridThatCannotBeReadFailsTheCensus) {
    resetRunState();
    TempDir dir;
    state.trackAfile = GridSource::fromBytes(kTrackA);
    state.trackBfile = GridSource::fromBytes(kTrackB);
    state.participantFile = GridSource::fromBytes(kParticipants);
    // This source is a path and not bytes: the directory is new, so the file in it cannot be found
    // and the read fails.
    state.requestsFile = GridSource(dir.path() + "/missing.csv");
    EXPECT_EQ(checkRun(state, paneFlush(), [] {}), CheckOutcome::CensusFailed);
    // The message is the whole output, so a grid that cannot be read stops the run before any
    // section of the report is written.
    EXPECT_EQ(state.terminalOutput, "Oh snap! Couldn't find the requests file. Fail.\n\n");
    // The failed grid is also recorded with its path, and the three readable ones must not be
    // listed beside it.
    ASSERT_EQ(state.unreadGrids.size(), 1u);
    EXPECT_EQ(state.unreadGrids[0].path, dir.path() + "/missing.csv");
}

// The reset leaves the requests source unset, and this test relies on that. The same grids pass
// without it, since requests are optional.
TEST_F(RequestsCheck, WithoutARequestsGridTheReportHasNoSuchSection) {
    resetRunState();
    state.trackAfile = GridSource::fromBytes(kTrackA);
    state.trackBfile = GridSource::fromBytes(kTrackB);
    state.participantFile = GridSource::fromBytes(kParticipants);
    EXPECT_EQ(checkRun(state, paneFlush(), [] {}), CheckOutcome::Passed);
    // The plain word is searched for, not the heading, so no other sentence may mention requests
    // either.
    EXPECT_EQ(state.terminalOutput.find("requests"), std::string::npos);
    // No grid leaves the holder empty, which differs from holding a set of requests with no rows.
    EXPECT_FALSE(state.tables.requests);
}

}  // namespace
