#ifndef MULVO_INPUT_GRID_READER_H
#define MULVO_INPUT_GRID_READER_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "input/grid_source.h"

// Cuts one grid's text front to back. Every CR LF pair is seen as a single
// LF, so a grid saved on Windows cuts into the same lines, records and cells
// as one saved on Linux; a lone CR is an ordinary character. A grid that
// could not be opened reads as one that holds no character.
class GridReader {
public:
    explicit GridReader(const GridText& grid) : bytes_(grid.bytes), text_(grid.text()) {}

    // No character is left to read.
    bool atEnd() const { return position_ == text_.size(); }
    // The line the next character stands on, the header being line 1, as a
    // spreadsheet numbers its rows; so the report can say where a record began.
    std::int64_t lineNumber() const { return lineNumber_; }
    // Where the next character stands in the grid's text.
    std::size_t offset() const { return position_; }

    // The text up to the next LF, which is consumed and not kept. False
    // only when not a single character was left.
    bool readLine(std::string& line);
    void skipLine();
    // The text up to the next comma, which is consumed and not kept; a line
    // feed does not end a cell. Empty once the text is exhausted.
    void readCell(std::string& cell);
    // What is left of the line after a record's last comma.
    void readRestOfLine(std::string& rest) { readLine(rest); }

private:
    bool consumeUntil(char stop, std::string* kept);

    std::shared_ptr<const std::string> bytes_;  // kept alive while they are cut
    std::string_view text_;
    std::size_t position_ = 0;
    std::int64_t lineNumber_ = 1;
};

#endif
