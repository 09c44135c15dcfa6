// Writes the hostile workbooks the tests refuse (tests/input/
// hostile_workbooks.cpp) as seeds of both fuzz targets: each as a workbook
// (fuzz/workbook_seeds/hostile_NAME) and as the Track B grid of a small camp
// (fuzz/seeds/hostile_NAME.grids), so that the fuzzers start from them and
// their short runs show that none of them, nor what they mutate them into,
// fills the memory. Run from the source folder after a change to them:
//   build-fuzz/fuzz/make_hostile_seeds fuzz
#include <fstream>
#include <iostream>
#include <string>

#include "input/hostile_workbooks.h"

namespace {

// The grid_readers target splits its input at the first two 0x1E bytes;
// the workbook comes last, so bytes of its own are never split.
const std::string kCampBefore =
    "Name,Gender,Grade,Church,Bible Study,Choice 1,Choice 2,Choice 3,Choice 4,Choice 5,\n"
    "Ann,F,7,Grace,Lee,Archery,Drama,Soccer,blank,blank,\n"
    "\x1e"
    "Track,Min,Max\nArchery,0,3\nDrama,0,3\nSoccer,0,3\n"
    "\x1e";

bool write(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_hostile_seeds FUZZ_FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    for (const HostileWorkbook& workbook : hostileWorkbooks()) {
        const std::string name = "hostile_" + workbook.name;
        if (!write(folder + "/workbook_seeds/" + name, workbook.bytes) ||
            !write(folder + "/seeds/" + name + ".grids", kCampBefore + workbook.bytes)) {
            std::cerr << "make_hostile_seeds: cannot write " << name << "\n";
            return 1;
        }
    }
    return 0;
}
