/*
 * Keeps the column titles and the matching text cells of one record in the same order; the cells
 * are views of the record's text, so the record must outlive them.
 */
#include "output/output_grid_row.h"

const std::array<const char*, kOutputGridColumns> kOutputGridHeader = {
    "Name",     "Gender",   "Grade",    "Church",  "Bible Study", "Choice 1",    "Choice 2",
    "Choice 3", "Choice 4", "Choice 5", "Track A", "Track B",     "Happy Number"};

OutputGridTextCells outputGridTextCells(const camper& c) {
    OutputGridTextCells cells = {c.name(), c.getGender(), c.getGrade(), c.getChurch(),
                                 c.getBibleStudy()};
    for (int position = 1; position <= camper::kChoices; ++position) {
        // Choice 1 goes to index 5, right after the Bible study at 4.
        cells[static_cast<std::size_t>(4 + position)] = c.choiceAt(position);
    }
    cells[10] = c.currentTrackA();
    cells[11] = c.currentTrackB();
    return cells;
}
