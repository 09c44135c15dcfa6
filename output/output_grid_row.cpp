#include "output/output_grid_row.h"

const std::array<const char*, kOutputGridColumns> kOutputGridHeader = {
    "Name",     "Gender",   "Grade",    "Church",  "Bible Study", "Choice 1",    "Choice 2",
    "Choice 3", "Choice 4", "Choice 5", "Track A", "Track B",     "Happy Number"};

std::array<std::string, kOutputGridColumns - 1> outputGridTextCells(const camper& c) {
    return {c.name(),  c.getGender(), c.getGrade(), c.getChurch(),      c.getBibleStudy(),
            c.getC1(), c.getC2(),     c.getC3(),    c.getC4(),          c.getC5(),
            c.currentTrackA(),        c.currentTrackB()};
}
