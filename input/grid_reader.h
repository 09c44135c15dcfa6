#ifndef MULVO_INPUT_GRID_READER_H
#define MULVO_INPUT_GRID_READER_H

#include <cstdio>
#include <memory>
#include <string>

// Reads one grid file front to back. Every CR LF pair is seen as a single
// LF, so a grid saved on Windows cuts into the same lines, records and cells
// as one saved on Linux; a lone CR is an ordinary character. Only the text
// asked for is kept, so a long line costs no more than its own length.
// A file that cannot be opened reads as one that holds no character.
class GridReader {
public:
    explicit GridReader(const std::string& path);

    bool isOpen() const { return file_ != nullptr; }
    // No character is left to read.
    bool atEnd();

    // The text up to the next LF, which is consumed and not kept. False
    // only when not a single character was left.
    bool readLine(std::string& line);
    void skipLine();
    // The text up to the next comma, which is consumed and not kept; a line
    // feed does not end a cell. Empty once the file is exhausted.
    void readCell(std::string& cell);
    // What is left of the line after a record's last comma.
    void readRestOfLine(std::string& rest) { readLine(rest); }

private:
    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    bool consumeUntil(char stop, std::string* kept);
    int peekByte();
    bool refill();

    std::unique_ptr<std::FILE, FileCloser> file_;
    std::unique_ptr<char[]> buffer_;
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
    bool exhausted_ = false;
};

#endif
