#include "input/grid_reader.h"

#include <string>
#include <vector>

#include "test_support.h"

namespace {

std::vector<std::string> linesOf(const std::string& path) {
    GridReader grid(path);
    std::vector<std::string> lines;
    std::string line;
    while (grid.readLine(line)) lines.push_back(line);
    return lines;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(GridReader, CutsLinesWithCrLfReadAsLineFeed) {
    const std::string block(64 * 1024 - 1, 'x');  // a CR LF pair split across two reads
    struct Case { std::string bytes; Lines lines; } cases[] = {
        {"", {}},
        {"a\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"\n\n", {"", ""}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\n", {"a\rb"}},       // a lone CR is part of the line
        {"a\r\r\n", {"a\r"}},
        {"a\r", {"a\r"}},
        {"a\n\rb", {"a", "\rb"}},   // LF CR is no pair
        {std::string("x\0y\n", 4), {std::string("x\0y", 3)}},
        {block + "\r\nz", {block, "z"}},
        {block + "\rz", {block + "\rz"}},
    };
    TempDir dir;
    for (const auto& c : cases) {
        EXPECT_EQ(linesOf(dir.write("grid.csv", c.bytes)), c.lines)
            << "bytes: " << c.bytes.substr(0, 20);
    }
}

TEST(GridReader, CellsRunAcrossLineFeedsAndAreEmptyPastTheEnd) {
    TempDir dir;
    GridReader grid(dir.write("grid.csv", "Ann\r\nBob,7,\r\nrest"));
    std::string text;
    grid.readCell(text);
    EXPECT_EQ(text, "Ann\nBob");
    grid.readCell(text);
    EXPECT_EQ(text, "7");
    grid.readRestOfLine(text);
    EXPECT_EQ(text, "");
    EXPECT_FALSE(grid.atEnd());
    grid.readCell(text);
    EXPECT_EQ(text, "rest");
    EXPECT_TRUE(grid.atEnd());
    grid.readCell(text);
    EXPECT_EQ(text, "");
    grid.readRestOfLine(text);
    EXPECT_EQ(text, "");
}

TEST(GridReader, NothingIsLeftRightAfterTheLastLineFeed) {
    struct Case { std::string bytes; bool endAfterFirstRow; } cases[] = {
        {"h\nrow\n", true},
        {"h\nrow\r\n", true},
        {"h\nrow", true},
        {"h\nrow\n\n", false},  // an empty line is still a character
        {"h\nrow\n\r", false},
    };
    TempDir dir;
    for (const auto& c : cases) {
        GridReader grid(dir.write("grid.csv", c.bytes));
        grid.skipLine();
        EXPECT_FALSE(grid.atEnd());
        grid.skipLine();
        EXPECT_EQ(grid.atEnd(), c.endAfterFirstRow) << c.bytes;
    }
}

TEST(GridReader, UnopenableGridReadsAsEmpty) {
    TempDir dir;
    for (const std::string& path : {std::string(), dir.path() + "/missing.csv", dir.path()}) {
        GridReader grid(path);
        EXPECT_FALSE(grid.isOpen()) << path;
        EXPECT_TRUE(grid.atEnd());
        std::string text = "old";
        EXPECT_FALSE(grid.readLine(text));
        grid.readCell(text);
        EXPECT_EQ(text, "");
    }
    EXPECT_TRUE(GridReader(dir.write("empty.csv", "")).isOpen());
}
