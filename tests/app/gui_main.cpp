// Runs the GUI tests inside a real toolkit session (under xvfb-run in CI).
#include <cstdio>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include "app/mulvotoolkitapp.h"
#include "gui_support.h"

wxIMPLEMENT_APP_NO_MAIN(MulvotoolkitApp);

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // CTest lists the tests while building, where there may be no display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "gui_tests: cannot start the toolkit; run under xvfb-run\n");
        return 1;
    }
    installToolkitHooks();
    // The tests open and close many windows; none of them ends the session.
    wxTheApp->SetExitOnFrameDelete(false);
    int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
