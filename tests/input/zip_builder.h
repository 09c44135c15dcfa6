#ifndef MULVO_TESTS_INPUT_ZIP_BUILDER_H
#define MULVO_TESTS_INPUT_ZIP_BUILDER_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The bytes of a zip archive holding these entries (name, content), made
// with libzip, so a test can write a workbook's XML by hand.
using ZipEntries = std::vector<std::pair<std::string, std::string>>;
std::string zipBytes(const ZipEntries& entries);

// These entries and then one of `size` zero bytes, deflated: about a
// thousandth of `size` that unpacks to whatever size the test asks for.
std::string zipWithZeros(const ZipEntries& entries, const std::string& name, std::uint64_t size);

// These entries and then `name`, encrypted with a password the traditional
// PKWARE way ("ZipCrypto"), as zip tools protect a file.
std::string zipWithEncryptedEntry(const ZipEntries& entries, const std::string& name,
                                  const std::string& content);

// The archive with `name`'s unpacked size, in its local header and the
// central directory, made to read `size` (less than 4 GiB), whatever the
// entry really holds.
std::string withDeclaredSize(std::string archive, const std::string& name, std::uint32_t size);

// The parts of a minimal .xlsx whose first sheet has this sheetData
// content, with these shared strings (<si> items).
ZipEntries xlsxEntries(const std::string& sheetData, const std::string& sharedItems = "");

// A minimal .xlsx whose first sheet has this sheetData content, with
// these shared strings (<si> items).
std::string xlsxWithSheet(const std::string& sheetData, const std::string& sharedItems = "");

// A minimal .ods whose content.xml body holds these tables.
std::string odsWithTables(const std::string& tables);

#endif
