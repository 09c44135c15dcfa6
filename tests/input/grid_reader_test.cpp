#include "input/grid_reader.h"

#include <string>
#include <vector>

#include "test_support.h"

namespace {

GridText textOf(const std::string& bytes) { return GridSource::fromBytes(bytes).read(); }

std::vector<std::string> linesOf(const std::string& bytes) {
    GridReader grid(textOf(bytes));
    std::vector<std::string> lines;
    std::string line;
    while (grid.readLine(line)) lines.push_back(line);
    return lines;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(GridReader, CutsLinesWithCrLfReadAsLineFeed) {
    const std::string block(64 * 1024 - 1, 'x');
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
    for (const auto& c : cases) {
        EXPECT_EQ(linesOf(c.bytes), c.lines)
            << "bytes: " << c.bytes.substr(0, 20);
    }
}

TEST(GridReader, CellsRunAcrossLineFeedsAndAreEmptyPastTheEnd) {
    GridReader grid(textOf("Ann\r\nBob,7,\r\nrest"));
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
    for (const auto& c : cases) {
        GridReader grid(textOf(c.bytes));
        grid.skipLine();
        EXPECT_FALSE(grid.atEnd());
        grid.skipLine();
        EXPECT_EQ(grid.atEnd(), c.endAfterFirstRow) << c.bytes;
    }
}

TEST(GridSource, UnopenableGridReadsAsEmptyAndAFileAsItsBytes) {
    TempDir dir;
    for (const std::string& path : {std::string(), dir.path() + "/missing.csv", dir.path()}) {
        GridText text = GridSource(path).read();
        EXPECT_FALSE(text.opened) << path;
        GridReader grid(text);
        EXPECT_TRUE(grid.atEnd());
        std::string line = "old";
        EXPECT_FALSE(grid.readLine(line));
        grid.readCell(line);
        EXPECT_EQ(line, "");
    }
    EXPECT_TRUE(GridSource(dir.write("empty.csv", "")).read().opened);
    const std::string bytes = std::string("h\r\nAnn,\0\xE9", 10) + std::string(200000, 'x');
    GridText file = GridSource(dir.write("grid.csv", bytes)).read();
    EXPECT_TRUE(file.opened);
    EXPECT_EQ(file.text(), bytes);
}
