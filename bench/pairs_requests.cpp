/*
 * Draws random pairs of campers from a generated participant grid and writes them as a requests
 * grid. The campers are read back first, then index pairs are drawn until the asked numbers of
 * together and apart rows are written. Both kinds share one set of taken pairs, and the seed fixes
 * the sequence of draws.
 */
#include "pairs_requests.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace {

struct Participant {
    std::string name;
    std::vector<std::string> choices;
};

// The generated grid's campers: no quoting, the grade in the third cell.
std::vector<Participant> campersOf(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);  // titles
    std::vector<Participant> campers;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
        // The name is cell 0 and the five choices are cells 5 to 9, so a shorter row cannot be
        // used.
        if (cells.size() < 10) continue;
        if (cells[2] == "adult" || cells[2] == "NA" || cells[2] == "n/a") continue;
        campers.push_back({cells[0], {cells.begin() + 5, cells.begin() + 10}});
    }
    return campers;
}

bool shareAChoice(const Participant& a, const Participant& b) {
    for (const std::string& choice : a.choices) {
        // Two campers who both have a blank have no choice in common by it.
        if (choice == "blank") continue;
        if (std::find(b.choices.begin(), b.choices.end(), choice) != b.choices.end()) return true;
    }
    return false;
}

}  // namespace

std::string writePairsRequests(const CampFiles& files, int together, int apart, unsigned seed) {
    const std::vector<Participant> campers = campersOf(files.participants);
    std::mt19937 rng(seed);
    // Needs at least one camper, as the upper bound is size() - 1.
    std::uniform_int_distribution<std::size_t> anyCamper(0, campers.size() - 1);
    std::set<std::pair<std::size_t, std::size_t>> taken;
    auto newPair = [&](std::size_t a, std::size_t b) {
        // The smaller index goes first, so (7, 3) and (3, 7) are one entry. insert reports whether
        // the pair is new.
        return a != b && taken.insert({std::min(a, b), std::max(a, b)}).second;
    };
    const std::string path = files.participants + ".pairs_" + std::to_string(together) + "_" +
                             std::to_string(apart) + ".csv";
    std::ofstream out(path);
    out << "Kind,Camper,Camper\n";
    for (int made = 0; made < together;) {
        const std::size_t a = anyCamper(rng);
        // After 50 failed partners another first camper is drawn, so one with rare choices cannot
        // hold up the loop.
        for (int attempt = 0; attempt < 50; ++attempt) {
            const std::size_t b = anyCamper(rng);
            // newPair comes last because it records the pair; asked first, it would use up pairs
            // that are never written.
            if (!shareAChoice(campers[a], campers[b]) || !newPair(a, b)) continue;
            out << "together," << campers[a].name << ',' << campers[b].name << '\n';
            ++made;
            break;
        }
    }
    // Ends only when enough rows are written, so the campers must offer that many pairs not yet
    // taken.
    for (int made = 0; made < apart;) {
        const std::size_t a = anyCamper(rng), b = anyCamper(rng);
        if (!newPair(a, b)) continue;
        out << "apart," << campers[a].name << ',' << campers[b].name << '\n';
        ++made;
    }
    return path;
}
