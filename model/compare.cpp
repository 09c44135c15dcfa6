#include "model/compare.h"

#include "model/name_fold.h"

bool caseInsCharCompareN(char a, char b) {
    return foldedByte(static_cast<unsigned char>(a)) == foldedByte(static_cast<unsigned char>(b));
}

bool caseInsCompare(const std::string& a, const std::string& b) {
    return caseInsCompare(std::string_view(a), std::string_view(b));
}

bool caseInsCompare(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::string_view::size_type i = 0; i < a.size(); ++i) {
        // Most bytes that meet are the same byte: the fold is needed only
        // where they differ.
        if (a[i] != b[i] && !caseInsCharCompareN(a[i], b[i])) return false;
    }
    return true;
}
