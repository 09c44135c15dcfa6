/*
 * Keeps a track's running head count beside its bounds, using wrapping arithmetic so that extreme
 * figures never overflow a signed int.
 */
#include "model/track.h"

#include <utility>

#include "model/wrapping_arithmetic.h"

const std::string& track::name() const { return name_; }
int track::min() const { return min_; }
int track::max() const { return max_; }
int track::currentCount() const { return currentCount_; }
void track::addOne() { currentCount_ = wrappingSum(currentCount_, 1); }
void track::subtractOne() { currentCount_ = wrappingDifference(currentCount_, 1); }
void track::hasThisMany(int n) { currentCount_ = n; }
void track::setName(std::string name) { name_ = std::move(name); }

// The minimum is tested first, so it decides if the bounds cross. With bounds 5 and 10, a count of
// 3 gives -2 and 12 gives 2.
int track::happy() const {
    if (currentCount_ < min_) return wrappingDifference(currentCount_, min_);
    if (currentCount_ > max_) return wrappingDifference(currentCount_, max_);
    return 0;
}

void track::addNewTrack(std::string name, int minimum, int maximum) {
    name_ = std::move(name);
    min_ = minimum;
    max_ = maximum;
    currentCount_ = 0;
}
