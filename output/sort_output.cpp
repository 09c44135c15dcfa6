/*
 * Chooses the writer by the output file's name and passes its status back unchanged.
 */
#include "output/sort_output.h"

#include "output/output_grid.h"
#include "output/results_workbook.h"

WriteStatus writeSortOutput(const CampTables& tables, const SortFigures& figures,
                            const std::string& outputFile, const std::string& participantGrid,
                            std::ostream& window) {
    if (!namesResultsWorkbook(outputFile)) return writeCampersToFile(tables, outputFile, window);
    WriteStatus status = writeResultsWorkbook(tables, figures, outputFile, participantGrid);
    // The workbook writer is not given the window, unlike the CSV one, so its outcome is reported
    // here.
    reportOutputWritten(status.written, window);
    return status;
}
