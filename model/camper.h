#ifndef MULVO_MODEL_CAMPER_H
#define MULVO_MODEL_CAMPER_H

#include <array>
#include <string>

// One participant of the participant grid: five ranked choices and the two
// tracks currently held. Texts are 8-bit byte strings; the getters hand out
// the record's own text, which a caller copies where it must outlive a
// change to the record.
class camper {
public:
    // Choice positions run from 1 (the most wanted) to kChoices.
    static constexpr int kChoices = 5;

    const std::string& name() const;
    const std::string& getGender() const;
    const std::string& getGrade() const;
    const std::string& getChurch() const;
    const std::string& getBibleStudy() const;
    const std::string& getC1() const;
    const std::string& getC2() const;
    const std::string& getC3() const;
    const std::string& getC4() const;
    const std::string& getC5() const;
    // The choice at position 1 to kChoices; the one place the five are walked.
    const std::string& choiceAt(int position) const;
    const std::string& currentTrackA() const;
    const std::string& currentTrackB() const;

    // Choice (offset + 2); any offset outside 0..3 gives choice 5.
    const std::string& nextTrack(int offset) const;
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
    const std::string& laterChoice(int offset) const;

    std::string name_, gender_, grade_, church_, bibleStudy_;
    std::array<std::string, kChoices> choices_;
    std::string currentTrackA_, currentTrackB_;
    int trackAPoints_ = 0;
    int trackBPoints_ = 0;
};

// The key setTrack stores the choice at a position under: "C1" to "C5".
const char* choiceKey(int position);

#endif
