#include "model/camper.h"

#include <utility>

std::string camper::name() const { return name_; }
std::string camper::getGender() const { return gender_; }
std::string camper::getGrade() const { return grade_; }
std::string camper::getChurch() const { return church_; }
std::string camper::getBibleStudy() const { return bibleStudy_; }
std::string camper::getC1() const { return c1_; }
std::string camper::getC2() const { return c2_; }
std::string camper::getC3() const { return c3_; }
std::string camper::getC4() const { return c4_; }
std::string camper::getC5() const { return c5_; }
std::string camper::currentTrackA() const { return currentTrackA_; }
std::string camper::currentTrackB() const { return currentTrackB_; }

std::string camper::choice(int offset) {
    switch (offset) {
        case 0: return c2_;
        case 1: return c3_;
        case 2: return c4_;
        default: return c5_;
    }
}

std::string camper::nextTrack(int offset) { return choice(offset); }

void camper::bumpTrackA(int offset) {
    if (offset < 0 || offset > 3) return;
    currentTrackA_ = choice(offset);
    trackAPoints_ = offset + 1;
}

void camper::bumpTrackB(int offset) {
    if (offset < 0 || offset > 3) return;
    currentTrackB_ = choice(offset);
    trackBPoints_ = offset + 1;
}

void camper::addNewCamper(std::string name, std::string gender, std::string grade,
                          std::string church, std::string bibleStudy,
                          std::string c1, std::string c2, std::string c3,
                          std::string c4, std::string c5) {
    name_ = std::move(name);
    gender_ = std::move(gender);
    grade_ = std::move(grade);
    church_ = std::move(church);
    bibleStudy_ = std::move(bibleStudy);
    c1_ = std::move(c1);
    c2_ = std::move(c2);
    c3_ = std::move(c3);
    c4_ = std::move(c4);
    c5_ = std::move(c5);
    // Every camper starts on its first choice in both slots.
    currentTrackA_ = c1_;
    currentTrackB_ = c1_;
    trackAPoints_ = 0;
    trackBPoints_ = 0;
}

int camper::happyPoints() const { return trackAPoints_ + trackBPoints_; }

void camper::setTrack(std::string key, std::string value) {
    if (key == "C1") {
        // A cleaned first choice must stay the starting track in both slots.
        currentTrackA_ = value;
        currentTrackB_ = value;
        c1_ = std::move(value);
    } else if (key == "C2") {
        c2_ = std::move(value);
    } else if (key == "C3") {
        c3_ = std::move(value);
    } else if (key == "C4") {
        c4_ = std::move(value);
    } else if (key == "C5") {
        c5_ = std::move(value);
    }
}

void camper::assignTrackA(std::string trackName, int points) {
    currentTrackA_ = std::move(trackName);
    trackAPoints_ = points;
}

void camper::assignTrackB(std::string trackName, int points) {
    currentTrackB_ = std::move(trackName);
    trackBPoints_ = points;
}
