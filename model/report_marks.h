#ifndef MULVO_MODEL_REPORT_MARKS_H
#define MULVO_MODEL_REPORT_MARKS_H

// The marks the report sections share.
// Opens a section's report after its header line (23 hyphens).
inline constexpr const char* kSectionSeparator = "-----------------------\n";
// Starts a line about a single camper or track (U+2022 in UTF-8, a blank).
inline constexpr const char* kBullet = "\xE2\x80\xA2 ";
// Around a hint: the line right after the line it explains, saying where
// to look or what was meant.
inline constexpr const char* kHintOpen = "  (";
inline constexpr const char* kHintClose = ")\n";

// Closes every sort run's report (U+2605 stars in UTF-8).
inline constexpr const char* kClosingLine =
    "\n\xE2\x98\x85 DONE - PLEASE READ THE SUMMARY ABOVE AND CHECK FOR PROBLEMS \xE2\x98\x85\n";

#endif
