#ifndef MULVO_MODEL_CAMPER_H
#define MULVO_MODEL_CAMPER_H

#include <string>

// One participant of the participant grid: five ranked choices and the two
// tracks currently held. Texts are 8-bit byte strings, copied by value.
class camper {
public:
    std::string name() const;
    std::string getGender() const;
    std::string getGrade() const;
    std::string getChurch() const;
    std::string getBibleStudy() const;
    std::string getC1() const;
    std::string getC2() const;
    std::string getC3() const;
    std::string getC4() const;
    std::string getC5() const;
    std::string currentTrackA() const;
    std::string currentTrackB() const;

    // Choice (offset + 2); any offset outside 0..3 gives choice 5.
    std::string nextTrack(int offset);
    // Moves the slot's current track to the choice nextTrack(offset) names
    // and records its rank; offsets outside 0..3 change nothing.
    void bumpTrackA(int offset);
    void bumpTrackB(int offset);

    void addNewCamper(std::string name, std::string gender, std::string grade,
                      std::string church, std::string bibleStudy,
                      std::string c1, std::string c2, std::string c3,
                      std::string c4, std::string c5);
    int happyPoints() const;
    // Key "C1".."C5", case-sensitive; "C1" also resets both current tracks.
    void setTrack(std::string key, std::string value);

    // Direct placement, used by the best-assignment solver only.
    void assignTrackA(std::string trackName, int points);
    void assignTrackB(std::string trackName, int points);
    int trackAPoints() const { return trackAPoints_; }
    int trackBPoints() const { return trackBPoints_; }

private:
    std::string choice(int offset);

    std::string name_, gender_, grade_, church_, bibleStudy_;
    std::string c1_, c2_, c3_, c4_, c5_;
    std::string currentTrackA_, currentTrackB_;
    int trackAPoints_ = 0;
    int trackBPoints_ = 0;
};

#endif
