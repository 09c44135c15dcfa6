/*
 * Moves the text written to the shared window buffer into the pane text, either appending or
 * replacing, and returns the part it moved. The buffer is emptied by each flush.
 */
#include "run/report_flush.h"

#include "run/run_state.h"
#include "test_support.h"

namespace {

class ReportFlush : public RunStateTest {};

TEST_F(ReportFlush, FlushReplacesOrAppendsThePaneText) {
    window << "first";
    EXPECT_EQ(flushReport(state, false), "first");
    window << " second";
    flushReport(state, false);
    EXPECT_EQ(state.terminalOutput, "first second");
    window << "new";
    EXPECT_EQ(flushReport(state, true), "new");
    EXPECT_EQ(state.terminalOutput, "new");
    EXPECT_EQ(flushReport(state, true), "");  // the check run's first flush clears the pane
    EXPECT_EQ(state.terminalOutput, "");
}

TEST_F(ReportFlush, EmptyBufferInAppendModeChangesNothingAndStaysUsable) {
    state.terminalOutput = "kept";
    EXPECT_EQ(flushReport(state, false), "");
    EXPECT_EQ(state.terminalOutput, "kept");
    // An error flag left by flushing nothing would make the stream silently drop later writes.
    EXPECT_TRUE(window.good());
    window << "later " << 42;
    EXPECT_EQ(flushReport(state, false), "later 42");
    EXPECT_EQ(state.terminalOutput, "keptlater 42");
}

}  // namespace
