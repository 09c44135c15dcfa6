#include "model/compare.h"

#include <cctype>

bool caseInsCharCompareN(char a, char b) {
    // Under the "C" locale only a-z fold; every byte from 0x80 up must match
    // exactly. Passing the byte as unsigned keeps toupper defined for it.
    return std::toupper(static_cast<unsigned char>(a)) ==
           std::toupper(static_cast<unsigned char>(b));
}

bool caseInsCompare(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::string::size_type i = 0; i < a.size(); ++i) {
        if (!caseInsCharCompareN(a[i], b[i])) return false;
    }
    return true;
}
