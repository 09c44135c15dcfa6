// write_camp PARTICIPANTS TRACKS_PER_SLOT SEED FOLDER: writes a generated
// camp's three grids into FOLDER and prints their paths (Track A, Track B,
// participants), for scripts/floor-ratio.sh.
#include <cstdio>
#include <cstdlib>

#include "camp_generator.h"

int main(int argc, char** argv) {
    if (argc != 5) return 2;
    CampShape shape;
    shape.participants = std::atoi(argv[1]);
    shape.tracksPerSlot = std::atoi(argv[2]);
    shape.seed = static_cast<unsigned>(std::atoi(argv[3]));
    const CampFiles files = writeCamp(shape, argv[4]);
    std::printf("%s %s %s\n", files.trackA.c_str(), files.trackB.c_str(),
                files.participants.c_str());
    return 0;
}
