#ifndef MULVO_INPUT_GRID_READER_H
#define MULVO_INPUT_GRID_READER_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "input/grid_source.h"

// Cuts one grid's text front to back. Every CR LF pair is seen as a single
// LF, so a grid saved on Windows cuts into the same lines, records and cells
// as one saved on Linux; a lone CR is an ordinary character. A grid that
// could not be opened reads as one that holds no character.
//
// Lines and cells come as views of the grid's own bytes wherever those
// bytes are what is read (a line always; a cell unless a CR LF stands in
// it), so that cutting a big grid copies nothing.
class GridReader {
public:
    // A grid without bytes reads as empty text that still has an address,
    // so every view cut from it has one too.
    explicit GridReader(const GridText& grid)
        : bytes_(grid.bytes), text_(grid.bytes ? grid.text() : std::string_view("", 0)) {}

    // No character is left to read.
    bool atEnd() const { return position_ == text_.size(); }
    // The line the next character stands on, the header being line 1, as a
    // spreadsheet numbers its rows; so the report can say where a record began.
    std::int64_t lineNumber() const { return lineNumber_; }
    // Where the next character stands in the grid's text.
    std::size_t offset() const { return position_; }

    // The text up to the next LF, which is consumed and not kept. False
    // only when not a single character was left.
    bool readLine(std::string_view& line);
    bool readLine(std::string& line);
    void skipLine();
    // The text up to the next comma, which is consumed and not kept; a line
    // feed does not end a cell. Empty once the text is exhausted. A view of
    // the grid's text, or, for a cell in which a CR LF reads as LF, of
    // `converted`.
    std::string_view cutCell(std::string& converted);
    // `count` cells in a row, as cutCell cuts them, with a string for each
    // that may need converting.
    void cutCells(std::string_view* cells, std::size_t count, std::string* converted);
    void readCell(std::string& cell);
    // What is left of the line after a record's last comma.
    void readRestOfLine(std::string& rest) { readLine(rest); }

private:
    std::shared_ptr<const std::string> bytes_;  // kept alive while they are cut
    std::string_view text_;
    std::size_t position_ = 0;
    std::int64_t lineNumber_ = 1;
};

#endif
