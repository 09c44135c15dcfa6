#include "check/first_row.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "check/row_cells.h"
#include "input/canceled_mark.h"
#include "input/grid_number.h"
#include "input/grid_reader.h"
#include "model/compare.h"
#include "model/name_fold.h"

namespace {

constexpr std::size_t kFirstChoiceCell = 5;  // cells 6 to 10 hold the choices
constexpr int kChoicesThatMakeARow = 2;

// A track grid's name as the choices would spell it: every asterisk and
// the trailing blanks gone.
std::string trackNameOf(std::string_view line) {
    std::string name(nameCellOf(line));
    name.erase(std::remove(name.begin(), name.end(), '*'), name.end());
    return foldedName(withoutTrailingBlanks(name));
}

// Marks the wanted names that the first cell of some line of the grid
// bears; stops once `enough` are marked.
void markTrackNames(const GridText& trackGrid, const std::vector<std::string>& wanted,
                    std::vector<bool>& marked, int& markedCount, int enough) {
    GridReader reader(trackGrid);
    std::string line;
    while (markedCount < enough && reader.readLine(line)) {
        const std::string name = trackNameOf(line);
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            if (!marked[i] && wanted[i] == name) {
                marked[i] = true;
                ++markedCount;
            }
        }
    }
}

// How many of the row's choice cells name a track of either grid (at most
// `enough` are counted). An empty cell or "blank" names none.
int choicesNamingTracks(const std::vector<std::string_view>& cells, const CampGrids& grids,
                        int enough) {
    std::vector<std::string> wanted;
    for (std::size_t cell = kFirstChoiceCell; cell < cells.size(); ++cell) {
        const std::string_view choice = withoutTrailingBlanks(cells[cell]);
        if (choice.empty() || caseInsCompare(std::string(choice), "blank")) continue;
        wanted.push_back(foldedName(choice));
    }
    std::vector<bool> marked(wanted.size(), false);
    int markedCount = 0;
    markTrackNames(grids.trackA, wanted, marked, markedCount, enough);
    markTrackNames(grids.trackB, wanted, marked, markedCount, enough);
    return markedCount;
}

bool isTrackRow(std::string_view line, const GridShape& grid) {
    if (static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) < grid.recordCommas) {
        return false;
    }
    const TrackCells cells = trackCellsOf(line);
    return !isBlankCell(cells.name) && readGridNumber(cells.minimum) &&
           readGridNumber(cells.rest);
}

bool isParticipantRow(std::string_view line, const GridShape& grid, const CampGrids& grids) {
    const std::vector<std::string_view> cells = commaEndedCells(line, grid.recordCommas);
    if (cells.size() < grid.recordCommas || isBlankCell(cells.front())) return false;
    return choicesNamingTracks(cells, grids, kChoicesThatMakeARow) >= kChoicesThatMakeARow;
}

}  // namespace

std::optional<std::string> firstRowFinding(std::string_view line, const GridShape& grid,
                                           const CampGrids& grids) {
    const bool data =
        grid.isTrackGrid ? isTrackRow(line, grid) : isParticipantRow(line, grid, grids);
    if (!data) return std::nullopt;
    return lineLabel(1, grid) + " holds " + (grid.isTrackGrid ? "a track (" : "a participant (") +
           std::string(withoutTrailingBlanks(nameCellOf(line))) +
           "), not column titles. The first row is always read as titles: insert a title row "
           "above it.\n";
}
