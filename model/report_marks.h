#ifndef MULVO_MODEL_REPORT_MARKS_H
#define MULVO_MODEL_REPORT_MARKS_H

// The two marks every report section shares.
// Opens a section's report after its header line (23 hyphens).
inline constexpr const char* kSectionSeparator = "-----------------------\n";
// Starts a line about a single camper or track (U+2022 in UTF-8, a blank).
inline constexpr const char* kBullet = "\xE2\x80\xA2 ";

#endif
