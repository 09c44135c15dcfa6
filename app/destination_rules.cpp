#include "app/destination_rules.h"

#include "run/engine.h"

namespace {

const char* const kExtensions[] = {".csv", ".xlsx"};

std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool endsWithAnyCase(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && caseInsCompare(text.substr(text.size() - end.size()), end);
}

// A dot after the name's first character; a leading dot only marks a
// hidden file (".results" has no extension).
bool hasExtension(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    return dot != std::string::npos && dot > 0 && dot + 1 < name.size();
}

bool isFolderName(const std::string& name) { return name.empty() || name == "." || name == ".."; }

}  // namespace

OutputFilter outputFilterOf(const std::string& path) {
    return endsWithAnyCase(path, kExtensions[1]) ? OutputFilter::Workbook : OutputFilter::Csv;
}

std::string withOutputExtension(const std::string& path, OutputFilter filter) {
    const std::string name = fileNameOf(path);
    if (isFolderName(name) || hasExtension(name)) return path;
    std::string extension = kExtensions[static_cast<int>(filter)];
    // "results." already carries the dot.
    if (name.back() == '.') extension.erase(0, 1);
    return path + extension;
}

std::string inParticipantGridFolder(const std::string& typed,
                                    const std::string& participantGrid) {
    if (typed.empty() || typed.front() == '/' || participantGrid.empty()) return typed;
    const std::size_t slash = participantGrid.rfind('/');
    if (slash == std::string::npos) return typed;  // the grid itself sits in the working folder
    return participantGrid.substr(0, slash + 1) + typed;
}
