/*
 * Adds up estimated column pixels and turns the sum into a whole print percentage.
 */
#include "output/print_scale.h"

#include <algorithm>
#include <cmath>

double columnPixels(double width) { return width < 1 ? width * 12 : width * 7 + 5; }

int printScaleToFitWidth(const std::vector<double>& columnWidths) {
    double pixels = 0;
    for (double width : columnWidths) pixels += columnPixels(width);
    const double room = kPrintablePagePixels * kPrintableShareUsed;
    if (pixels <= room) return 100;
    // With 593.568 pixels of room, 800 give 74.196, rounded down to 74 to stay inside.
    return std::max(10, static_cast<int>(std::floor(100 * room / pixels)));
}
