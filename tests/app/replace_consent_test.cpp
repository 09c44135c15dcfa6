// When a sort must ask before it replaces the file at its destination.
#include "app/replace_consent.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The two camps share no path, so a case that asks with the other camp's grids differs in all
// three at once.
const ReplaceConsent::Grids kSampleCamp = {"/camp/participants.csv", "/camp/track_a.csv",
                                           "/camp/track_b.csv"};
const ReplaceConsent::Grids kOtherCamp = {"/other/participants.csv", "/other/track_a.csv",
                                          "/other/track_b.csv"};
const std::string kResults = "/camp/results.xlsx";

// The first flag says a file is already at the path, the second that the path is one of the sort's
// input grids. This is the plain case of a file that might be lost.
ReplaceConsent::Destination existing(const std::string& path) { return {path, true, false}; }

}  // namespace

// Each row replays a history on a ReplaceConsent, then asks once whether a sort of the given grids
// into the given destination needs the organiser's word.
TEST(ReplaceConsent, AsksUnlessTheOrganiserAgreedOrTheFileHoldsThisWindowsOwnResults) {
    struct Case {
        const char* situation;
        std::function<void(ReplaceConsent&)> history;
        ReplaceConsent::Destination destination;
        ReplaceConsent::Grids grids;
        bool asks;
    };
    const Case cases[] = {
        {"nothing there yet", [](ReplaceConsent&) {}, {kResults, false, false}, kSampleCamp,
         false},
        {"a file there, never agreed to", [](ReplaceConsent&) {}, existing(kResults),
         kSampleCamp, true},
        {"agreed to in the destination dialog",
         [](ReplaceConsent& c) { c.confirmedInDialog(kResults); }, existing(kResults),
         kSampleCamp, false},
        {"agreed to, then a grid changed",
         [](ReplaceConsent& c) {
             // The destination stays the same here, yet the earlier agreement no longer counts
             // once a grid has changed.
             c.confirmedInDialog(kResults);
             c.gridsChanged();
         },
         existing(kResults), kOtherCamp, true},
        {"another file agreed to",
         [](ReplaceConsent& c) { c.confirmedInDialog("/camp/sorted.csv"); },
         existing(kResults), kSampleCamp, true},
        {"the last sort wrote it from the same grids",
         [](ReplaceConsent& c) { c.sortEnded(kResults, kSampleCamp); }, existing(kResults),
         kSampleCamp, false},
        {"the same grids picked again since that sort",
         [](ReplaceConsent& c) {
             // Notices of a change don't void a sort's own results: what counts is that the grids
             // now handed to mustAsk equal those the sort ended with.
             c.sortEnded(kResults, kSampleCamp);
             c.gridsChanged();
             c.gridsChanged();
         },
         existing(kResults), kSampleCamp, false},
        // Last week's camp: three other grids checked, the destination kept.
        {"the last sort wrote it from other grids",
         [](ReplaceConsent& c) {
             // The destination matches the last sort's, but the grids don't, so the file holds
             // results this sort would not reproduce.
             c.sortEnded(kResults, kSampleCamp);
             c.gridsChanged();
         },
         existing(kResults), kOtherCamp, true},
        {"an earlier sort wrote it, the last one another file",
         [](ReplaceConsent& c) {
             // Only the latest sort is remembered, so the second call displaces the record for
             // kResults, though its grids are the same.
             c.sortEnded(kResults, kSampleCamp);
             c.sortEnded("/camp/sorted.csv", kSampleCamp);
         },
         existing(kResults), kSampleCamp, true},
        {"the last sort wrote nothing",
         [](ReplaceConsent& c) {
             // A sort that wrote nothing still counts as the last one, so the earlier record for
             // kResults no longer spares the question.
             c.sortEnded(kResults, kSampleCamp);
             c.sortEnded("", kSampleCamp);
         },
         existing(kResults), kSampleCamp, true},
        {"an input grid, which the sort never writes", [](ReplaceConsent&) {},
         {"/camp/participants.csv", true, true}, kSampleCamp, false},
    };
    for (const Case& c : cases) {
        // A fresh object for each row keeps one row's agreements and sorts out of the next.
        ReplaceConsent consent;
        c.history(consent);
        EXPECT_EQ(consent.mustAsk(c.destination, c.grids), c.asks) << c.situation;
    }
}
