#include "model/camper.h"

#include <utility>

const std::string& camper::name() const { return name_; }
const std::string& camper::getGender() const { return gender_; }
const std::string& camper::getGrade() const { return grade_; }
const std::string& camper::getChurch() const { return church_; }
const std::string& camper::getBibleStudy() const { return bibleStudy_; }
const std::string& camper::getC1() const { return choiceAt(1); }
const std::string& camper::getC2() const { return choiceAt(2); }
const std::string& camper::getC3() const { return choiceAt(3); }
const std::string& camper::getC4() const { return choiceAt(4); }
const std::string& camper::getC5() const { return choiceAt(5); }
const std::string& camper::currentTrackA() const { return currentTrackA_; }
const std::string& camper::currentTrackB() const { return currentTrackB_; }

const std::string& camper::choiceAt(int position) const {
    if (position < 1) position = 1;
    if (position > kChoices) position = kChoices;
    return choices_[static_cast<std::size_t>(position - 1)];
}

// Offsets 0 to 3 name choices 2 to 5; any other offset stays on choice 5.
const std::string& camper::laterChoice(int offset) const {
    return choiceAt(offset >= 0 && offset <= 3 ? offset + 2 : kChoices);
}

const std::string& camper::nextTrack(int offset) const { return laterChoice(offset); }

void camper::bumpTrackA(int offset) {
    if (offset < 0 || offset > 3) return;
    currentTrackA_ = laterChoice(offset);
    trackAPoints_ = offset + 1;
}

void camper::bumpTrackB(int offset) {
    if (offset < 0 || offset > 3) return;
    currentTrackB_ = laterChoice(offset);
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
    choices_ = {std::move(c1), std::move(c2), std::move(c3), std::move(c4), std::move(c5)};
    // Every camper starts on its first choice in both slots.
    currentTrackA_ = choices_[0];
    currentTrackB_ = choices_[0];
    trackAPoints_ = 0;
    trackBPoints_ = 0;
}

int camper::happyPoints() const { return trackAPoints_ + trackBPoints_; }

void camper::setTrack(std::string key, std::string value) {
    for (int position = 1; position <= kChoices; ++position) {
        if (key != choiceKey(position)) continue;
        // A cleaned first choice must stay the starting track in both slots.
        if (position == 1) {
            currentTrackA_ = value;
            currentTrackB_ = value;
        }
        choices_[static_cast<std::size_t>(position - 1)] = std::move(value);
        return;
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

const char* choiceKey(int position) {
    static const char* const kKeys[camper::kChoices] = {"C1", "C2", "C3", "C4", "C5"};
    if (position < 1 || position > camper::kChoices) return "";
    return kKeys[position - 1];
}
