/*
 * Checks how raw report bytes become UTF-8 text, first with decodeReportText alone on a table of
 * byte strings, then with drainReport on the stream `window`. A drain takes everything written so
 * far, decodes it, and leaves the stream empty and writable for the next writer.
 */
#include "model/report_drain.h"

#include "run/run_state.h"
#include "test_support.h"

namespace {

TEST(DecodeReportText, KeepsUtf8AndReadsEveryOtherByteAsWindows1252) {
    using namespace std::string_literals;
    // Bytes that do not form valid UTF-8 are read one at a time: E0 80 AF is overlong, so it
    // becomes U+00E0, U+20AC and U+00AF. Literals are split after some escapes because a following
    // "b" or "A" would be read as another hex digit.
    struct Case { const char* what; std::string bytes, text; } cases[] = {
        {"plain text", "Ann\n\n", "Ann\n\n"},
        {"bullet and star", "\xE2\x80\xA2 \xE2\x98\x85", "\xE2\x80\xA2 \xE2\x98\x85"},
        {"four-byte and edge code points", "\xF0\x9F\x98\x80 \xED\x9F\xBF \xF4\x8F\xBF\xBF",
         "\xF0\x9F\x98\x80 \xED\x9F\xBF \xF4\x8F\xBF\xBF"},
        {"Latin-1 letter", "Jos\xE9", "Jos\xC3\xA9"},
        {"Windows-1252 punctuation", "\x80\x93\x99\x9F",
         "\xE2\x82\xAC\xE2\x80\x9C\xE2\x84\xA2\xC5\xB8"},
        {"bytes Windows-1252 leaves undefined", "\x81\x8D\x8F\x90\x9D",
         "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        {"NUL", "a\0b"s, "a\xEF\xBF\xBD" "b"},
        {"overlong slash", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"overlong three-byte", "\xE0\x80\xAF", "\xC3\xA0\xE2\x82\xAC\xC2\xAF"},
        {"surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
        {"lead bytes F5 and FF", "\xF5\xFF", "\xC3\xB5\xC3\xBF"},
        {"lone continuation byte", "\xA0", "\xC2\xA0"},
        // A cut-off sequence must not swallow the character after it.
        {"truncated before ASCII", "\xE2\x82" "A", "\xC3\xA2\xE2\x80\x9A" "A"},
        {"truncated before a bullet", "\xC3\xE2\x80\xA2", "\xC3\x83\xE2\x80\xA2"},
        {"truncated at the end", "Jos\xC3", "Jos\xC3\x83"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeReportText(c.bytes), c.text) << c.what;
    }
}

class ReportDrain : public RunStateTest {};

TEST_F(ReportDrain, TakesTheWholeBufferPastANulAndLeavesItEmpty) {
    // The NUL is streamed as a single char, since a string literal would end there.
    window << "before" << '\0' << "after \xE9";
    EXPECT_EQ(drainReport(window), "before\xEF\xBF\xBD" "after \xC3\xA9");
    EXPECT_EQ(window.str(), "");
    EXPECT_TRUE(window.good());
}

TEST_F(ReportDrain, ClearsFlagsLeftSetByAReadOfTheBuffer) {
    // A read to the end sets the end-of-data and failure flags; left set,
    // every later write would be lost silently.
    std::string ignored;
    // With nothing to read, getline sets both eofbit and failbit.
    std::getline(window, ignored);
    // Without this check the test could pass with no flag ever set.
    ASSERT_FALSE(window.good());
    drainReport(window);
    window << "written";
    EXPECT_EQ(drainReport(window), "written");
}

}  // namespace
