// Folders named in any script: a path the picker shows is a path that opens.
#include <filesystem>

#include "gui_support.h"

namespace fs = std::filesystem;

using UnicodePathTest = WindowTest;

TEST_F(UnicodePathTest, GridsInAFolderBeyondLatin1CheckAndSort) {
    const std::string folder = workDir_.path() + "/Camp Gr\xC3\xBC\xC3\x9F" "e \xE2\x9C\x93";
    fs::create_directory(fs::u8path(folder));
    for (const char* name : {"track_a.csv", "track_b.csv", "participants.csv"}) {
        fs::copy_file(appFixture(name), fs::u8path(folder + "/" + name));
    }
    choose(ID_TRACKAFILEBUTTON, folder + "/track_a.csv");
    choose(ID_TRACKBFILEBUTTON, folder + "/track_b.csv");
    choose(ID_PARTICIPANTFILEBUTTON, folder + "/participants.csv");
    choose(ID_FILECTRL, folder + "/sorted.csv");
    EXPECT_EQ(runState().trackAfile.path(),
              folder + "/track_a.csv");  // UTF-8 bytes, as the file system has them
    EXPECT_EQ(runState().outputFile, folder + "/sorted.csv");

    click(ID_CHECKDATA);
    EXPECT_TRUE(runState().checkSuccess()) << shownText();
    click(ID_SORTDATA);

    // The companion writes to the same destination, which the report names.
    const std::string ours = readFile(folder + "/sorted.csv");
    std::vector<std::string> args = companionArgs();
    args.insert(args.end(), {"--output", folder + "/sorted.csv"});
    std::string expected = runCompanion(args).out;
    EXPECT_EQ(asCompanionPrints(shownText()), expected);
    EXPECT_EQ(readFile(folder + "/sorted.csv"), ours);
}
