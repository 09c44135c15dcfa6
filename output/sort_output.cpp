#include "output/sort_output.h"

#include "output/output_grid.h"
#include "output/results_workbook.h"

bool writeSortOutput(const CampTables& tables, const SortFigures& figures,
                     const std::string& outputFile, std::ostream& window) {
    if (!namesResultsWorkbook(outputFile)) return writeCampersToFile(tables, outputFile, window);
    bool written = writeResultsWorkbook(tables, figures, outputFile).written;
    reportOutputWritten(written, window);
    return written;
}
