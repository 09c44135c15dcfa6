#include "input/grid_reader.h"

#include <algorithm>

bool GridReader::consumeUntil(char stop, std::string* kept) {
    if (kept) kept->clear();
    if (atEnd()) return false;
    while (!atEnd()) {
        // Ordinary characters are taken a run at a time.
        std::size_t runEnd = position_;
        while (runEnd < text_.size() && text_[runEnd] != stop && text_[runEnd] != '\r') ++runEnd;
        // A cell runs across line feeds; a line stops at the first one.
        if (stop != '\n') {
            lineNumber_ += std::count(text_.data() + position_, text_.data() + runEnd, '\n');
        }
        if (kept) kept->append(text_.data() + position_, runEnd - position_);
        position_ = runEnd;
        if (atEnd()) break;

        char c = text_[position_++];
        if (c == '\r' && !atEnd() && text_[position_] == '\n') {
            ++position_;
            c = '\n';
        }
        if (c == '\n') ++lineNumber_;
        if (c == stop) break;
        if (kept) kept->push_back(c);
    }
    return true;
}

bool GridReader::readLine(std::string& line) { return consumeUntil('\n', &line); }

void GridReader::skipLine() { consumeUntil('\n', nullptr); }

void GridReader::readCell(std::string& cell) { consumeUntil(',', &cell); }
