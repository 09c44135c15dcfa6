/*
 * Reads a run's results back from its output grid and report text, and prints the gathered figures
 * of all camps as two aligned tables. The report is searched from its end, so the last settlement
 * in it counts. Table rows are plain lists of cells whose order must match the header row given
 * beside them, and a figure that was not measured shows as "-".
 */
#include "camp_results.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "model/report_marks.h"

long happyTotalOfGrid(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);  // header
    long total = 0;
    while (std::getline(in, line)) {
        // The number is taken from the last cell, so commas earlier in the line do no harm. A line
        // without a comma is skipped, and a last cell that is no number adds 0. A file that cannot
        // be opened gives 0, not -1.
        std::string::size_type comma = line.rfind(',');
        if (comma != std::string::npos) total += std::atol(line.c_str() + comma + 1);
    }
    return total;
}

int finalErrorsOfReport(const std::string& report) {
    static const std::string kTail = " final errors found.";
    std::string::size_type tail = report.rfind(kTail);
    if (tail == std::string::npos) return -1;
    // Steps back from the phrase to the nearest bullet before it; the count stands right after
    // that bullet, and atoi stops at the space that follows the digits.
    std::string::size_type bullet = report.rfind(kBullet, tail);
    if (bullet == std::string::npos) return -1;
    return std::atoi(report.c_str() + bullet + std::char_traits<char>::length(kBullet));
}

std::string choicesGivenOfReport(const std::string& report) {
    static const std::string kLine = "Choices given: ";
    std::string::size_type at = report.rfind(kLine);
    if (at == std::string::npos) return "";
    std::string::size_type fourth = report.find("4th ", at);
    std::string::size_type fifth = report.find("5th ", at);
    // If "5th " was not found, this search starts past the end and finds nothing either, so one
    // test below covers all three.
    std::string::size_type end = report.find('.', fifth);
    if (fourth == std::string::npos || fifth == std::string::npos || end == std::string::npos) {
        return "";
    }
    // The 4 skips "4th " or "5th " itself. The first number runs to the comma, the second to the
    // full stop: "4th 12, 5th 3." gives "12/3".
    return report.substr(fourth + 4, report.find(',', fourth) - fourth - 4) + "/" +
           report.substr(fifth + 4, end - fifth - 4);
}

namespace {

std::string seconds(double value, bool measured) {
    if (!measured) return "-";
    char text[32];
    // Short times keep three decimals and longer ones a single one: 0.1234 prints as 0.123 and
    // 12.34 as 12.3.
    std::snprintf(text, sizeof text, value < 10 ? "%.3f" : "%.1f", value);
    return text;
}

// Negative values are the -1 of a figure that was not measured; a real 0 is still printed.
std::string number(long value) { return value < 0 ? "-" : std::to_string(value); }

using Row = std::vector<std::string>;

// Adding the two means is sound because both are taken over the same number of runs.
double whole(const MethodFigures& figures) { return figures.meanCheck() + figures.meanSort(); }

Row figuresRow(const CampFigures& camp) {
    const MethodFigures& s = camp.sortRounds;
    const MethodFigures& b = camp.best;
    const MethodFigures& f = camp.fairest;
    auto given = [](const MethodFigures& m) {
        return m.choicesGiven.empty() ? std::string("-") : m.choicesGiven;
    };
    // Thirteen cells in the order of the header in printFiguresTable; a cell added or moved here
    // must be added or moved there too.
    return {camp.camp,
            seconds(camp.checkOnly.meanCheck(), camp.checkOnly.runs > 0),
            seconds(s.meanSort(), s.runs > 0),
            seconds(whole(s), s.runs > 0),
            seconds(b.meanSort(), b.runs > 0),
            seconds(whole(b), b.runs > 0),
            seconds(f.meanSort(), f.runs > 0),
            seconds(whole(f), f.runs > 0),
            seconds(camp.floor.meanSort(), camp.floor.runs > 0),
            seconds(camp.cbc.seconds, camp.cbc.solved),
            number(s.happyTotal) + " / " + number(b.happyTotal) + " / " +
                (camp.cbc.solved ? number(static_cast<long>(camp.cbc.happy)) : "-") + " / " +
                number(f.happyTotal),
            number(s.finalErrors) + " / " + number(b.finalErrors) + " / " +
                number(f.finalErrors),
            given(b) + " / " + given(f)};
}

std::string ratio(double part, double whole, bool measured) {
    // The second test guards the division when the measured time is 0.
    if (!measured || whole <= 0) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", part / whole);
    return text;
}

Row ratiosRow(const CampFigures& camp) {
    const MethodFigures& s = camp.sortRounds;
    const MethodFigures& b = camp.best;
    const MethodFigures& f = camp.fairest;
    const bool floor = camp.floor.runs > 0;
    // The floor's time is read with meanSort alone, as its runs are recorded with a check time of
    // 0.
    return {camp.camp,
            ratio(whole(s), camp.floor.meanSort(), s.runs > 0 && floor),
            ratio(whole(b), camp.floor.meanSort(), b.runs > 0 && floor),
            ratio(whole(b), whole(s), b.runs > 0 && s.runs > 0),
            ratio(whole(f), whole(b), f.runs > 0 && b.runs > 0),
            ratio(whole(b), camp.cbc.seconds, b.runs > 0 && camp.cbc.solved)};
}

void printRow(const Row& row, const std::vector<std::size_t>& widths) {
    std::string line = "|";
    for (std::size_t i = 0; i < row.size(); ++i) {
        // Each width must be at least the cell's size, or the unsigned subtraction wraps round to
        // a huge padding. The camp's name is set to the left and figures to the right, so that
        // digits line up.
        std::string pad(widths[i] - row[i].size(), ' ');
        line += " " + (i == 0 ? row[i] + pad : pad + row[i]) + " |";
    }
    std::printf("%s\n", line.c_str());
}

void printTable(const std::vector<Row>& rows) {
    // Needs a header row, and no row may have more cells than it, since the header sets the number
    // of widths. Sizes are counted in bytes, which fits columns of plain ASCII text.
    std::vector<std::size_t> widths(rows[0].size(), 0);
    for (const Row& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
    printRow(rows[0], widths);
    std::string rule = "|";
    // The 2 covers the spaces printRow puts on either side of a cell.
    for (std::size_t width : widths) rule += std::string(width + 2, '-') + "|";
    std::printf("%s\n", rule.c_str());
    for (std::size_t i = 1; i < rows.size(); ++i) printRow(rows[i], widths);
    std::fflush(stdout);
}

}  // namespace

void printFiguresTable(const std::vector<CampFigures>& camps) {
    std::vector<Row> rows = {{"Camp (participants x tracks per slot)", "check", "sort",
                              "check+sort", "best", "check+best", "fairest", "check+fairest",
                              "floor", "cbc", "Happy total (sort / best / cbc / fairest)",
                              "final errors (sort / best / fairest)",
                              "4th/5th choices (best / fairest)"}};
    for (const CampFigures& camp : camps) rows.push_back(figuresRow(camp));
    std::printf("\nMean seconds per run. check: read and check the grids; sort: the sort run with "
                "the sort rounds\n(final report and output grid included); best: the sort run "
                "with the best assignment; fairest: the sort run\nwith the fairest; floor: the "
                "floor program (read the grids, split them at commas, write the output\ngrid); "
                "cbc: the cbc command alone on the best assignment's exact program "
                "(--export-lp; - where\nthe flows prove the camp).\n\n");
    printTable(rows);
}

void printRatiosTable(const std::vector<CampFigures>& camps) {
    // Six headings for the six cells of ratiosRow, in the same order; each names the dividend
    // first, so below 1 means the first one was faster.
    std::vector<Row> rows = {{"Camp (participants x tracks per slot)", "check+sort / floor",
                              "check+best / floor", "check+best / check+sort",
                              "check+fairest / check+best", "check+best / cbc"}};
    for (const CampFigures& camp : camps) rows.push_back(ratiosRow(camp));
    std::printf("\nThe same runs as ratios.\n\n");
    printTable(rows);
}
