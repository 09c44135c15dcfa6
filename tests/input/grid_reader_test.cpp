#include "input/grid_reader.h"

#include <cerrno>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/stat.h>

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

// Lines are numbered as a spreadsheet numbers its rows, the header being
// line 1, also where a cell runs across line feeds or a CR LF ends a line.
TEST(GridReader, NumbersTheLineTheNextCharacterStandsOn) {
    GridReader grid(textOf("h\r\nAnn\n\nBob,7\r,\r\nrest\n\r\n"));
    std::string text;
    EXPECT_EQ(grid.lineNumber(), 1);
    grid.skipLine();
    EXPECT_EQ(grid.lineNumber(), 2);
    grid.readCell(text);
    EXPECT_EQ(text, "Ann\n\nBob");
    EXPECT_EQ(grid.lineNumber(), 4);
    grid.readCell(text);  // a lone CR is no line end
    EXPECT_EQ(grid.lineNumber(), 4);
    grid.readCell(text);
    EXPECT_EQ(text, "\nrest\n\n");
    EXPECT_EQ(grid.lineNumber(), 7);
    EXPECT_EQ(grid.offset(), 24u);
    EXPECT_TRUE(grid.atEnd());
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
    const std::pair<std::string, int> unopenable[] = {
        {"", ENOENT}, {dir.path() + "/missing.csv", ENOENT}, {dir.path(), EISDIR}};
    for (const auto& [path, error] : unopenable) {
        GridText text = GridSource(path).read();
        EXPECT_FALSE(text.opened) << path;
        EXPECT_EQ(text.error, error) << path;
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

// A FIFO gives its bytes once: the grid is read front to back a single time.
TEST(GridSource, FifoAndDeviceReadOnceAndStopPastTheLimit) {
    TempDir dir;
    const std::string fifo = dir.path() + "/grid.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string bytes = "Track,Min,Max\n" + std::string(100000, 'x');
    std::thread writer([&] {
        std::ofstream(fifo, std::ios::binary) << bytes;
    });
    GridText grid = GridSource(fifo).read();
    writer.join();
    EXPECT_TRUE(grid.opened);
    EXPECT_FALSE(grid.tooLarge);
    EXPECT_EQ(grid.text(), bytes);

    // A stream without end stops one chunk past the limit, keeping nothing.
    GridText endless = GridSource("/dev/zero").read(1000);
    EXPECT_TRUE(endless.opened);
    EXPECT_TRUE(endless.tooLarge);
    EXPECT_EQ(endless.text(), "");

    const std::string file = dir.write("grid.csv", std::string(1000, 'y'));
    EXPECT_FALSE(GridSource(file).read(1000).tooLarge);
    EXPECT_TRUE(GridSource(file).read(999).tooLarge);
}

TEST(GridSource, BlankEndIsDroppedByWholeLinesAndNeverTheHeader) {
    struct Case {
        std::string bytes, kept;
    } cases[] = {
        {"h\nAnn,Eco,\n\n\n", "h\nAnn,Eco,\n"},
        {"h\nAnn,Eco,\r\n,,,\r\n\r\n,", "h\nAnn,Eco,\r\n"},
        {"h\nAnn,Eco,", "h\nAnn,Eco,"},  // its own last comma stays
        {"h\nAnn,Eco,\n,,\n,", "h\nAnn,Eco,\n"},
        {"h\n\n,\n", "h\n"},
        {",,\n,,\n", ",,\n"},  // a header of commas alone stays
        {",,,", ",,,"},
        {"", ""},
        {"h\nAnn\n\r", "h\nAnn\n\r"},        // a lone CR is an ordinary character
        {"h\nAnn\n\r\r\n", "h\nAnn\n\r\r\n"},
        {"h\nAnn\n \n", "h\nAnn\n \n"},      // so is a blank
        {"h\n\nAnn\n,\nBen\n", "h\n\nAnn\n,\nBen\n"},  // empty lines before a row stay
    };
    for (const Case& c : cases) {
        GridText grid = withoutBlankEnd(textOf(c.bytes));
        EXPECT_EQ(grid.text(), c.kept) << c.bytes;
        EXPECT_EQ(grid.bytes->size(), c.bytes.size());
    }
}
