// The final settlement's lines on together and apart pairs: what was kept,
// counted from the campers' tracks, and then after the sort rounds the
// advice, after an optimal method the price.
#include "camp_tables.h"
#include "model/tallies.h"
#include "requests_camp.h"
#include "sort/final_settlement.h"
#include "test_support.h"

namespace {

const std::string kBullet = "\xE2\x80\xA2 ";
// The camp has no pins or rules, so this line is the same in every case and marks where the pair
// lines end.
const std::string kPinsLine = kBullet + "Pins and rules kept: 0 of 0 pins, 0 of 0 rules.\n";

// Tests load the small camp with its placements fixed, then cut the pair lines out of the
// settlement's report.
class PairsSettlement : public RunStateTest {
protected:
    // Ann and Bob together, Ann and Cy apart; Ann and Bob share Art in
    // track A, Ann and Cy Bow in track B.
    void loadCamp(bool bobWithAnnInB) {
        Camp camp;
        camp.trackAs = {{"Art", 0, 9}, {"Cook", 0, 9}};
        camp.trackBs = {{"Bow", 0, 9}, {"Dance", 0, 9}};
        camp.campers = {{"Ann", "Art", "Bow", "blank", "blank", "blank"},
                        {"Bob", "Art", "Dance", "Bow", "blank", "blank"},
                        {"Cy", "Cook", "Bow", "blank", "blank", "blank"}};
        buildCamp(tables, camp);
        RawRequests requests;
        // Campers are numbered from 1 in row order, and true means together.
        requests.groups = {{true, {1, 2}}, {false, {1, 3}}};
        ASSERT_EQ(loadRequests(tables, requests, window), 0);
        // Clears what loading wrote, so that the next report holds the settlement alone.
        takeReport();
        tables.campers[1].assignTrackA("Art", 0);
        tables.campers[1].assignTrackB("Bow", 1);
        tables.campers[2].assignTrackA("Art", 0);
        // Bow is Bob's third choice and Dance his second, hence 2 points or 1. On Bow he is with
        // Ann in both track times; on Dance only in Track A.
        tables.campers[2].assignTrackB(bobWithAnnInB ? "Bow" : "Dance", bobWithAnnInB ? 2 : 1);
        tables.campers[3].assignTrackA("Cook", 0);
        tables.campers[3].assignTrackB("Bow", 1);
    }

    // The lines after the average, up to the pins' line.
    std::string pairLines(SortMethod method, const std::optional<RequestsPrice>& price) {
        // The placements were set directly on the campers, so the tracks are counted before the
        // settlement reads them.
        tracksUpdate(tables);
        giveUp(tables, window, method, price);
        const std::string report = takeReport();
        const std::size_t average = report.find(kBullet + "Average Happy Number");
        // After the rounds the pair lines follow the average; after an optimal method the choices
        // given stand in between. The search starts at the average, finds the last line before the
        // pairs and goes one past its line end.
        const std::size_t start = report.find('\n', report.find(method == SortMethod::StandardRounds
                                                                    ? kBullet + "Average"
                                                                    : kBullet + "Choices given",
                                                                average)) + 1;
        return report.substr(start, report.find(kPinsLine) - start);
    }
};

// The totals default to 0 for the figures whose line prints no totals.
RequestsPrice priced(RequestsPrice::Figure figure, long long with = 0, long long without = 0) {
    RequestsPrice price;
    price.figure = figure;
    price.happyWith = with;
    price.happyWithout = without;
    return price;
}

// Prices are made up and passed in, so the wording is tested without a search: the placed camp has
// 3 points in all, not the 9 or 6 in the lines.
TEST_F(PairsSettlement, TellsWhatWasKeptAndThenTheAdviceOrThePrice) {
    // What is kept with Bob on Dance: he shares Art with Ann but not Bow, and Cy is apart from Ann
    // in Track A but with her on Bow.
    const std::string keptOnce = kBullet + "Pairs kept: together 1 of 1 in track A and 0 of 1 in "
                                           "track B, apart 1 of 1 in track A and 0 of 1 in track "
                                           "B.\n";
    // Each pair counts once for each track time, so one pair of a kind makes 2. Together is kept
    // in Track A only, and so is apart, giving 1 of 2 for both.
    const std::string bothTimes = "keeping 1 of 2 together and 1 of 2 apart pairs, over both "
                                  "track times, cost ";
    struct Case {
        const char* what;
        bool bobWithAnnInB;
        SortMethod method;
        // Left empty after the rounds, where the advice takes the place of a price.
        std::optional<RequestsPrice> price;
        // The price is the difference of the two totals, 9 - 6 = 3 places; equal totals give the
        // line that says no places.
        std::string lines;
    } cases[] = {
        {"the rounds left an apart pair unkept", true, SortMethod::StandardRounds, std::nullopt,
         kBullet + "Pairs kept: together 1 of 1 in track A and 1 of 1 in track B, apart 1 of 1 "
                   "in track A and 0 of 1 in track B.\n" +
             kBullet + "The best assignment may keep more of these pairs: tick \"Find the best "
                       "assignment\" (mulvo-sort --best) and sort again.\n"},
        {"a price", false, SortMethod::BestTotal, priced(RequestsPrice::Figure::Worked, 9, 6),
         keptOnce + kBullet + "Price of the pairs: " + bothTimes +
             "3 places in total: a total Happy Number of 9, against 6 without these requests.\n"},
        {"no price", false, SortMethod::Fairest, priced(RequestsPrice::Figure::Worked, 6, 6),
         keptOnce + kBullet + "Price of the pairs: " + bothTimes +
             "no places: the total Happy Number is 6, as without these requests.\n"},
        {"no weight", false, SortMethod::BestTotal, priced(RequestsPrice::Figure::WeightZero),
         keptOnce + kBullet + "Price of the pairs: none, as the request weight is 0 and the best "
                              "assignment did not weigh them.\n"},
        {"a big camp", false, SortMethod::BestTotal, priced(RequestsPrice::Figure::CampTooLarge),
         keptOnce + kBullet + "Price of the pairs: not worked out for a camp of more than "
                              "100,000 campers.\n"},
        {"no proof without them", false, SortMethod::BestTotal,
         priced(RequestsPrice::Figure::WithoutUnproven),
         keptOnce + kBullet + "Price of the pairs: not worked out, as the best assignment "
                              "without these requests was not proven in the work allowed.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Builds the camp anew, so no placement from the case before remains.
        loadCamp(c.bobWithAnnInB);
        EXPECT_EQ(pairLines(c.method, c.price), c.lines);
    }
}

}  // namespace
