#include "model/track.h"

#include <utility>

const std::string& track::name() const { return name_; }
int track::min() const { return min_; }
int track::max() const { return max_; }
int track::currentCount() const { return currentCount_; }
void track::addOne() { ++currentCount_; }
void track::subtractOne() { --currentCount_; }
void track::hasThisMany(int n) { currentCount_ = n; }
void track::setName(std::string name) { name_ = std::move(name); }

int track::happy() const {
    if (currentCount_ < min_) return currentCount_ - min_;
    if (currentCount_ > max_) return currentCount_ - max_;
    return 0;
}

void track::addNewTrack(std::string name, int minimum, int maximum) {
    name_ = std::move(name);
    min_ = minimum;
    max_ = maximum;
    currentCount_ = 0;
}
