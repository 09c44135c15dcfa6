#include "output/print_scale.h"

#include <gtest/gtest.h>

namespace {

double pixelsOf(const std::vector<double>& widths) {
    double pixels = 0;
    for (double width : widths) pixels += columnPixels(width);
    return pixels;
}

}  // namespace

// The scale is the largest whole percent at which the columns take no more
// than their share of the page, and never below 10 %.
TEST(PrintScale, IsTheLargestAtWhichTheColumnsFitTheirShareOfThePage) {
    const double room = kPrintablePagePixels * kPrintableShareUsed;
    struct Case {
        const char* what;
        std::vector<double> widths;
    } cases[] = {
        {"a roster of short cells", {14, 8, 7, 14, 13, 8}},
        {"just within the share", {(room - 5) / 7}},
        {"just beyond it", {(room - 5) / 7 + 0.2}},
        {"a long church name", {20, 8, 7, 60, 20, 8}},
        {"every column at its widest", {60, 60, 60, 60, 60, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double pixels = pixelsOf(c.widths);
        const int scale = printScaleToFitWidth(c.widths);
        ASSERT_GE(scale, 10);
        ASSERT_LE(scale, 100);
        EXPECT_LE(pixels * scale / 100, room);
        if (scale < 100) {
            EXPECT_GT(pixels * (scale + 1) / 100, room);
        }
    }
    EXPECT_EQ(printScaleToFitWidth({14, 8, 7, 14, 13, 8}), 100);
    EXPECT_LT(printScaleToFitWidth({20, 8, 7, 60, 20, 8}), 100);
    // Columns no page could take are printed as small as spreadsheets allow.
    EXPECT_EQ(printScaleToFitWidth(std::vector<double>(40, 60)), 10);
}

// Columns that would just fill the page in one spreadsheet spill over in
// another: they are printed smaller, by a margin of some percent.
TEST(PrintScale, KeepsAMarginOnAPageTheColumnsWouldJustFill) {
    const std::vector<double> fillingThePage = {(kPrintablePagePixels - 5) / 7};
    EXPECT_LE(printScaleToFitWidth(fillingThePage), 95);
    EXPECT_GE(printScaleToFitWidth(fillingThePage), 85);
}
