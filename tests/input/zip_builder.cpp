/*
 * Builds zip archives, and from them small .xlsx and .ods workbooks, wholly in memory with libzip.
 * The builders pass a function that adds entries to buildArchive, which opens the archive, runs
 * the function, closes the archive and copies out the bytes. libzip reads the entries' data on
 * closing, so whatever an entry points to must live until buildArchive returns. Changing a
 * declared size works on the finished bytes instead.
 */
#include "input/zip_builder.h"

#include <zip.h>

#include <algorithm>
#include <cstring>

namespace {

// The length of the zero-filled entry and how much of it has been handed out since the last open.
struct ZerosState {
    std::uint64_t size;
    std::uint64_t given = 0;
};

// A libzip source callback that makes zeros on demand, so a huge entry never has to exist in
// memory. libzip calls it once for each step, with the step in command.
zip_int64_t zeros(void* userdata, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    auto* state = static_cast<ZerosState*>(userdata);
    switch (command) {
    // Starting again at 0 lets libzip read the source more than once.
    case ZIP_SOURCE_OPEN: state->given = 0; return 0;
    case ZIP_SOURCE_READ: {
        // For a size of 10 and reads of 8 this gives 8, then 2, then 0, and 0 tells libzip that
        // the data has ended.
        const zip_uint64_t left = state->size - state->given;
        const zip_uint64_t now = std::min(left, length);
        std::memset(data, 0, now);
        state->given += now;
        return static_cast<zip_int64_t>(now);
    }
    case ZIP_SOURCE_CLOSE: return 0;
    case ZIP_SOURCE_STAT: {
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        stat->size = state->size;
        // Marks the size as the one field that is filled in; libzip ignores fields without their
        // flag.
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:  // never fails: no error, no system error
        std::memset(data, 0, 2 * sizeof(int));
        return 2 * sizeof(int);
    case ZIP_SOURCE_FREE: return 0;
    case ZIP_SOURCE_SUPPORTS:
        // Tells libzip which commands it may send; the -1 ends the argument list.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              -1);
    default: return -1;
    }
}

// Runs `add` on a new in-memory archive and returns the archive's bytes.
template <typename AddFn>
std::string buildArchive(AddFn add) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    // The archive takes over one reference to the buffer and drops it on closing. This second
    // reference keeps the buffer alive so that the finished bytes can be read below.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    add(archive);
    // Writes the archive into the buffer; until here the entries are merely registered.
    zip_close(archive);
    std::string bytes;
    zip_stat_t stat;
    // The result stays empty if the buffer cannot be examined or opened.
    if (zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0) {
        bytes.resize(stat.size);
        zip_source_read(buffer, bytes.data(), stat.size);
        zip_source_close(buffer);
    }
    // Gives back the reference kept above, which frees the buffer.
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

// The first sheet listed has the higher sheetId and the relation rId7, so a reader that goes by id
// or file name instead of list order picks the wrong one.
const char* kXlsxWorkbook =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<sheets><sheet name=\"Grid\" sheetId=\"2\" r:id=\"rId7\"/>"
    "<sheet name=\"Other\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";

// Mixes target styles on purpose: sheet1.xml is given relative to xl/, grid.xml as an absolute
// path, and the shared strings have a file name of their own.
const char* kXlsxRelations =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
    "<Relationship Id=\"rId7\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/worksheet\" Target=\"/xl/worksheets/grid.xml\"/>"
    "<Relationship Id=\"rId9\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
    "relationships/sharedStrings\" Target=\"strings.xml\"/></Relationships>";

// The body goes in unescaped, so a test can also pass malformed XML.
std::string xmlPart(const std::string& root, const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + root +
           " xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" + body + "</" +
           root + ">";
}

void addEntries(zip_t* archive, const ZipEntries& entries) {
    for (const auto& [name, content] : entries) {
        // The final 0 leaves the content owned by the caller, and libzip does not copy it.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        // An entry with a name already present replaces the earlier one.
        zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
    }
}

}  // namespace

std::string zipBytes(const ZipEntries& entries) {
    return buildArchive([&entries](zip_t* archive) { addEntries(archive, entries); });
}

std::string zipWithZeros(const ZipEntries& entries, const std::string& name, std::uint64_t size) {
    ZerosState state{size};
    return buildArchive([&](zip_t* archive) {
        addEntries(archive, entries);
        zip_source_t* source = zip_source_function(archive, zeros, &state);
        // Without ZIP_FL_OVERWRITE libzip refuses a name that is already there, so name must not
        // be among the entries.
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, 0);
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    });
}

std::string zipWithEncryptedEntry(const ZipEntries& entries, const std::string& name,
                                  const std::string& content) {
    return buildArchive([&](zip_t* archive) {
        addEntries(archive, entries);
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE);
        // Applies to this one entry; the entries added before it stay readable without a password.
        zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_TRAD_PKWARE,
                                "camp");
    });
}

namespace {

// Writes the lowest byte first, as zip does: 300, or 0x12C, becomes 2C 01 00 00. The four bytes
// must already exist.
void putLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int byte = 0; byte < 4; ++byte) bytes[at + byte] = static_cast<char>(value >> (8 * byte));
}

// The casts to unsigned char keep bytes from 0x80 up from turning negative. 2C 01 gives 44 + 256 =
// 300.
std::uint16_t littleEndian16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// Every header of the given signature that names the entry: its offsets of
// the name's length and of the unpacked size.
void patchHeaders(std::string& archive, const std::string& signature, std::size_t nameLengthAt,
                  std::size_t nameAt, std::size_t sizeAt, const std::string& name,
                  std::uint32_t size) {
    for (std::size_t at = archive.find(signature); at != std::string::npos;
         at = archive.find(signature, at + 1)) {
        // Later matches lie even closer to the end, so the search can stop here.
        if (at + nameAt + name.size() > archive.size()) break;
        // Comparing the length too keeps out a longer name that merely begins with this one.
        if (littleEndian16(archive, at + nameLengthAt) == name.size() &&
            archive.compare(at + nameAt, name.size(), name) == 0) {
            putLittleEndian(archive, at + sizeAt, size);
        }
    }
}

}  // namespace

std::string withDeclaredSize(std::string archive, const std::string& name, std::uint32_t size) {
    // Offsets count from the signature. In a local header the unpacked size is at 22, the name's
    // length at 26 and the name at 30.
    patchHeaders(archive, std::string("PK\x03\x04", 4), 26, 30, 22, name, size);
    // The central directory's record has more fields in front, which moves the same three to 24,
    // 28 and 46.
    patchHeaders(archive, std::string("PK\x01\x02", 4), 28, 46, 24, name, size);
    return archive;
}

// The grid goes into the sheet that the workbook lists first. The other sheet holds the text
// "wrong sheet", so reading it by mistake shows up in the result.
ZipEntries xlsxEntries(const std::string& sheetData, const std::string& sharedItems) {
    return {
        {"xl/workbook.xml", kXlsxWorkbook},
        {"xl/_rels/workbook.xml.rels", kXlsxRelations},
        {"xl/worksheets/sheet1.xml", xmlPart("worksheet",
                                             "<sheetData><row r=\"1\"><c r=\"A1\" "
                                             "t=\"inlineStr\"><is><t>wrong sheet"
                                             "</t></is></c></row></sheetData>")},
        {"xl/worksheets/grid.xml",
         xmlPart("worksheet", "<sheetData>" + sheetData + "</sheetData>")},
        {"xl/strings.xml", xmlPart("sst", sharedItems)},
    };
}

std::string xlsxWithSheet(const std::string& sheetData, const std::string& sharedItems) {
    return zipBytes(xlsxEntries(sheetData, sharedItems));
}

// The tables may use the prefixes declared here: office, table, text and draw. Another prefix
// would be undeclared.
std::string odsWithTables(const std::string& tables) {
    const std::string content =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<office:document-content "
        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\">"
        "<office:body><office:spreadsheet>" +
        tables + "</office:spreadsheet></office:body></office:document-content>";
    // OpenDocument places the mimetype entry first in the archive.
    return zipBytes({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                     {"content.xml", content}});
}
