#include "output/print_scale.h"

#include <algorithm>

namespace {

// A4 is the narrower of the two: 8.27 in less the default 0.7 in margins on
// each side, at the 96 pixels per inch that column widths are measured in.
const double kPrintablePixels = (8.27 - 2 * 0.7) * 96;

// A width of w characters shows as w digits of 7 pixels plus 5 of padding.
double columnPixels(double width) { return width < 1 ? width * 12 : width * 7 + 5; }

}  // namespace

int printScaleToFitWidth(const std::vector<double>& columnWidths) {
    double pixels = 0;
    for (double width : columnWidths) pixels += columnPixels(width);
    if (pixels <= kPrintablePixels) return 100;
    return std::max(10, static_cast<int>(100 * kPrintablePixels / pixels));
}
