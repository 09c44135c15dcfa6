// write_pairs_camp PARTICIPANTS TRACKS_PER_SLOT SLOT_ONLY SEED HARD TOGETHER APART
// FOLDER: writes a generated camp's three grids (HARD 1: the benchmark's
// hard camps' bounds and popularity) and a requests grid of together and
// apart pairs into FOLDER and prints their paths (Track A, Track B,
// participants, requests), for timing mulvo-sort and checking it against
// scripts/check-requests.py.
#include <cstdio>
#include <cstdlib>

#include "camp_generator.h"
#include "pairs_requests.h"

int main(int argc, char** argv) {
    if (argc != 9) return 2;
    CampShape shape;
    shape.participants = std::atoi(argv[1]);
    shape.tracksPerSlot = std::atoi(argv[2]);
    shape.slotOnlyTracks = std::atoi(argv[3]);
    shape.seed = static_cast<unsigned>(std::atoi(argv[4]));
    shape.hard = std::atoi(argv[5]) != 0;
    CampFiles files = writeCamp(shape, argv[8]);
    files.requests = writePairsRequests(files, std::atoi(argv[6]), std::atoi(argv[7]), shape.seed);
    std::printf("%s %s %s %s\n", files.trackA.c_str(), files.trackB.c_str(),
                files.participants.c_str(), files.requests.c_str());
    return 0;
}
