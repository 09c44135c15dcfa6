#ifndef MULVO_TESTS_INPUT_HOSTILE_WORKBOOKS_H
#define MULVO_TESTS_INPUT_HOSTILE_WORKBOOKS_H

#include <cstdint>
#include <string>
#include <vector>

#include "input/grid_file_kind.h"

// Small workbooks made to cost a reader far more than their size (a cell a
// billion rows down, a billion repeated rows, a cell of a million
// characters, a zip bomb) or that a password protects, each with how it
// must be read: refused as `kind`, naming sheet row `line` for a refused
// cell. Each is a few kilobytes at most, so the fuzz targets take them as
// seeds too (fuzz/make_hostile_seeds.cpp writes them there).
struct HostileWorkbook {
    std::string name;  // a file name for it
    std::string bytes;
    GridFileKind kind;
    std::int64_t line = 0;
};

std::vector<HostileWorkbook> hostileWorkbooks();

#endif
