/*
 * Checks how request rows are picked out of CSV text: which lines count as requests, how cells are
 * trimmed and how quotes are noted.
 */
#include "input/requests_grid.h"

#include <gtest/gtest.h>

namespace {

GridText textOf(const std::string& bytes) { return GridSource::fromBytes(bytes).read(); }

TEST(RequestsGrid, RowsKeepTheirLinesAndTrimmedCells) {
    std::vector<RequestRow> rows = readRequestRows(
        textOf("Kind,Camper\r\npin , Ann Lee ,A,Archery,,\r\n\r\n,,\nonly,B,Dance,Grade,9-12\n"
               "together,\"Lee, Ann\",Bob"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].line, 2);
    EXPECT_EQ(rows[0].cells, (std::vector<std::string>{"pin", "Ann Lee", "A", "Archery"}));
    EXPECT_FALSE(rows[0].quotedCell);
    EXPECT_EQ(rows[1].line, 5);
    EXPECT_EQ(rows[1].cells.size(), 5u);
    EXPECT_EQ(rows[2].line, 6);
    EXPECT_TRUE(rows[2].quotedCell);
}

TEST(RequestsGrid, TheTitleRowIsNeverARequest) {
    EXPECT_TRUE(readRequestRows(textOf("pin,Ann Lee,A,Archery\n")).empty());
    EXPECT_TRUE(readRequestRows(textOf("")).empty());
}

}  // namespace
