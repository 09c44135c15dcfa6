#ifndef MULVO_MODEL_CAMPER_H
#define MULVO_MODEL_CAMPER_H

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// One participant of the participant grid: five ranked choices and the two
// tracks currently held. Texts are 8-bit byte strings. The getters hand out
// views of the record's own text, valid until the record changes or goes;
// a caller copies what must outlive that.
//
// A loaded record's texts stay in the grid's bytes, which the tables keep
// (addNewCamperInPlace): a million campers would otherwise cost a dozen
// strings each. A record given its texts (addNewCamper) keeps copies.
class camper {
public:
    // Choice positions run from 1 (the most wanted) to kChoices.
    static constexpr int kChoices = 5;
    // Name, gender, grade, church, Bible study and the five choices.
    static constexpr int kGridCells = 10;
    using GridCells = std::array<std::string_view, kGridCells>;

    camper() = default;
    camper(const camper& other);
    camper& operator=(const camper& other);
    camper(camper&&) noexcept = default;
    camper& operator=(camper&&) noexcept = default;
    ~camper() = default;

    std::string_view name() const { return cell(kName); }
    std::string_view getGender() const { return cell(kGender); }
    std::string_view getGrade() const { return cell(kGrade); }
    std::string_view getChurch() const { return cell(kChurch); }
    std::string_view getBibleStudy() const { return cell(kBibleStudy); }
    std::string_view getC1() const { return choiceAt(1); }
    std::string_view getC2() const { return choiceAt(2); }
    std::string_view getC3() const { return choiceAt(3); }
    std::string_view getC4() const { return choiceAt(4); }
    std::string_view getC5() const { return choiceAt(5); }
    // The choice at position 1 to kChoices; the one place the five are walked.
    std::string_view choiceAt(int position) const {
        if (position < 1) position = 1;
        if (position > kChoices) position = kChoices;
        return cell(kChoice1 + position - 1);
    }
    std::string_view currentTrackA() const { return heldText(0); }
    std::string_view currentTrackB() const { return heldText(1); }

    // Choice (offset + 2); any offset outside 0..3 gives choice 5.
    std::string_view nextTrack(int offset) const;
    // Moves the slot's current track to the choice nextTrack(offset) names
    // and records its rank; offsets outside 0..3 change nothing.
    void bumpTrackA(int offset);
    void bumpTrackB(int offset);

    void addNewCamper(std::string name, std::string gender, std::string grade,
                      std::string church, std::string bibleStudy,
                      std::string c1, std::string c2, std::string c3,
                      std::string c4, std::string c5);
    // As addNewCamper, over texts that stay where they are for as long as
    // this record: all in one block of bytes (a grid's), none more than
    // 4 GiB past the first.
    void addNewCamperInPlace(const GridCells& cells);
    int happyPoints() const { return trackAPoints_ + trackBPoints_; }
    // Key "C1".."C5", case-sensitive; "C1" also resets both current tracks.
    void setTrack(std::string key, std::string value);
    // The choice at a position without its last `count` bytes.
    void shortenChoice(int position, std::size_t count);

    // Direct placement, used by the best-assignment solver only.
    void assignTrackA(std::string_view trackName, int points);
    void assignTrackB(std::string_view trackName, int points);
    int trackAPoints() const { return trackAPoints_; }
    int trackBPoints() const { return trackBPoints_; }

private:
    enum Cell { kName, kGender, kGrade, kChurch, kBibleStudy, kChoice1 };
    // What a current track holds: a choice (1 to kChoices), the word
    // "blank", or a text of the record's own.
    static constexpr std::uint8_t kHeldOwnText = 0;
    static constexpr std::uint8_t kHeldBlank = kChoices + 1;

    // Texts a record keeps itself: all ten cells, when it was given them,
    // and a current track that is none of its choices.
    struct OwnTexts {
        std::string cells;
        std::array<std::string, 2> held;
    };

    std::string_view cell(int index) const {
        return {text_ + start_[static_cast<std::size_t>(index)],
                length_[static_cast<std::size_t>(index)]};
    }
    std::string_view heldText(int slot) const;
    static int positionOf(int offset);
    void holdInSlot(int slot, std::string_view trackName);
    void holdOwnText(int slot, std::string_view trackName);
    // Copies the cells into the record's own texts, with cell `replaced`
    // (if any) given the text `value`.
    void keepOwnCells(int replaced, std::string_view value);
    OwnTexts& ownTexts();

    const char* text_ = "";  // the cells' bytes: a grid's, or own_->cells
    std::array<std::uint32_t, kGridCells> start_{};
    std::array<std::uint32_t, kGridCells> length_{};
    std::array<std::uint8_t, 2> held_{{1, 1}};
    int trackAPoints_ = 0;
    int trackBPoints_ = 0;
    std::unique_ptr<OwnTexts> own_;
};

// The key setTrack stores the choice at a position under: "C1" to "C5".
const char* choiceKey(int position);

#endif
