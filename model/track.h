#ifndef MULVO_MODEL_TRACK_H
#define MULVO_MODEL_TRACK_H

#include <string>

// One row of a Track A or Track B grid with its head-count bounds and a
// running count (demand during the check, placed campers during the sort).
class track {
public:
    const std::string& name() const;
    int min() const;
    int max() const;
    int currentCount() const;
    void addOne();
    void subtractOne();
    // Negative: campers missing below the minimum; positive: campers too
    // many above the maximum; 0 within bounds (both bounds inclusive).
    int happy() const;
    void hasThisMany(int n);
    void addNewTrack(std::string name, int minimum, int maximum);
    void setName(std::string name);

private:
    std::string name_;
    int min_ = 0;
    int max_ = 0;
    int currentCount_ = 0;
};

#endif
