/*
 * Keeps a camper's ten texts as offsets and lengths over one block of bytes, text_, which is
 * either the grid's or the record's own copy in own_->cells. A current track is a small code in
 * held_ (slot 0 for A, slot 1 for B) that heldText turns back into text. A code naming a choice
 * follows that choice's text, so setTrack settles the codes before it edits a choice. Cells move
 * into own_ when an edit cannot reuse the bytes already there.
 */
#include "model/camper.h"

#include <limits>
#include <utility>

namespace {

constexpr std::string_view kBlank = "blank";

}  // namespace

// own_ may exist just for a current track's text while the cells still lie in the grid, so text_
// is redirected only when it pointed into the other's own cells. The offsets hold for either
// block, as the copied bytes are identical.
camper::camper(const camper& other)
    : text_(other.text_),
      start_(other.start_),
      length_(other.length_),
      held_(other.held_),
      trackAPoints_(other.trackAPoints_),
      trackBPoints_(other.trackBPoints_) {
    if (!other.own_) return;
    own_ = std::make_unique<OwnTexts>(*other.own_);
    // Cells kept in the other record's own texts are read from this one's.
    if (other.text_ == other.own_->cells.data()) text_ = own_->cells.data();
}

camper& camper::operator=(const camper& other) {
    // The temporary is then moved in: its OwnTexts stays at the same heap address, so the text_
    // taken from it still points at the right bytes.
    if (this != &other) *this = camper(other);
    return *this;
}

std::string_view camper::heldText(int slot) const {
    const std::uint8_t held = held_[static_cast<std::size_t>(slot)];
    // Resolved at the time of the call: code 3 gives whatever choice 3 says now, and needs no
    // stored text.
    if (held >= 1 && held <= kChoices) return choiceAt(held);
    if (held == kHeldBlank) return kBlank;
    return own_ ? std::string_view(own_->held[static_cast<std::size_t>(slot)]) : std::string_view();
}

// Offsets 0 to 3 name choices 2 to 5; any other offset stays on choice 5.
int camper::positionOf(int offset) { return offset >= 0 && offset <= 3 ? offset + 2 : kChoices; }

std::string_view camper::nextTrack(int offset) const { return choiceAt(positionOf(offset)); }

void camper::bumpTrackA(int offset) {
    if (offset < 0 || offset > 3) return;
    held_[0] = static_cast<std::uint8_t>(positionOf(offset));
    // The points are the places below the first choice: offset 1 moves to choice 3 and records 2.
    trackAPoints_ = offset + 1;
}

void camper::bumpTrackB(int offset) {
    if (offset < 0 || offset > 3) return;
    held_[1] = static_cast<std::uint8_t>(positionOf(offset));
    trackBPoints_ = offset + 1;
}

camper::OwnTexts& camper::ownTexts() {
    if (!own_) own_ = std::make_unique<OwnTexts>();
    return *own_;
}

void camper::keepOwnCells(int replaced, std::string_view value) {
    // Built aside because cell(i) may read from own_->cells through the current start_ and
    // length_; these are replaced after the last cell has been copied.
    std::string cells;
    std::array<std::uint32_t, kGridCells> starts{};
    std::array<std::uint32_t, kGridCells> lengths{};
    for (int i = 0; i < kGridCells; ++i) {
        const std::string_view text = i == replaced ? value : cell(i);
        starts[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(cells.size());
        lengths[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(text.size());
        cells.append(text);
    }
    OwnTexts& own = ownTexts();
    own.cells = std::move(cells);
    // Taken after the move, since a short string keeps its bytes inside the string object and the
    // local's address would be lost.
    text_ = own.cells.data();
    start_ = starts;
    length_ = lengths;
}

void camper::addNewCamper(std::string name, std::string gender, std::string grade,
                          std::string church, std::string bibleStudy,
                          std::string c1, std::string c2, std::string c3,
                          std::string c4, std::string c5) {
    const std::string* given[kGridCells] = {&name, &gender, &grade, &church, &bibleStudy,
                                            &c1,   &c2,     &c3,    &c4,     &c5};
    std::string cells;
    for (const std::string* text : given) cells += *text;
    // A fresh OwnTexts also drops current-track texts left from earlier use of the record.
    own_ = std::make_unique<OwnTexts>();
    own_->cells = std::move(cells);
    text_ = own_->cells.data();
    std::uint32_t at = 0;
    for (int i = 0; i < kGridCells; ++i) {
        // Cells lie end to end without separators: lengths 3, 1 and 2 give starts 0, 3 and 4.
        start_[static_cast<std::size_t>(i)] = at;
        length_[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(given[i]->size());
        at += length_[static_cast<std::size_t>(i)];
    }
    // Every camper starts on its first choice in both slots.
    held_ = {{1, 1}};
    trackAPoints_ = 0;
    trackBPoints_ = 0;
}

void camper::addNewCamperInPlace(const GridCells& cells) {
    const char* first = cells[0].data();
    bool fits = true;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto start = static_cast<std::uint64_t>(cells[i].data() - first);
        // Pointer order is tested as well as the sum, because a cell before the first wraps to a
        // huge start: 1 byte before with length 1 would add up to 0 and pass.
        fits = fits && cells[i].data() >= first &&
               start + cells[i].size() <= std::numeric_limits<std::uint32_t>::max();
        start_[i] = static_cast<std::uint32_t>(start);
        length_[i] = static_cast<std::uint32_t>(cells[i].size());
    }
    own_.reset();
    text_ = first;
    held_ = {{1, 1}};
    trackAPoints_ = 0;
    trackBPoints_ = 0;
    if (!fits) {
        // Not one block after all: the record keeps copies.
        addNewCamper(std::string(cells[0]), std::string(cells[1]), std::string(cells[2]),
                     std::string(cells[3]), std::string(cells[4]), std::string(cells[5]),
                     std::string(cells[6]), std::string(cells[7]), std::string(cells[8]),
                     std::string(cells[9]));
    }
}

// An unknown key changes nothing. The points stay as they are, even when key C1 puts both slots
// back on choice 1.
void camper::setTrack(std::string key, std::string value) {
    for (int position = 1; position <= kChoices; ++position) {
        if (key != choiceKey(position)) continue;
        // A current track on the choice being replaced keeps its old text;
        // a cleaned first choice must stay the starting track in both slots.
        for (int slot = 0; slot < 2; ++slot) {
            if (position == 1) {
                held_[static_cast<std::size_t>(slot)] = 1;
            } else if (held_[static_cast<std::size_t>(slot)] == position) {
                // Must come before the edit below, while choiceAt still gives the old text;
                // otherwise the slot would silently take on the new one.
                holdOwnText(slot, choiceAt(position));
            }
        }
        const std::string_view old = choiceAt(position);
        // Cutting trailing blanks off a choice lands here, so a grid-backed record stays without
        // copies; the shared bytes are untouched and only this record's length shrinks. An
        // unchanged or empty value takes this path too.
        if (value.size() <= old.size() && old.compare(0, value.size(), value) == 0) {
            // Only shorter: the same bytes serve.
            length_[static_cast<std::size_t>(kChoice1 + position - 1)] =
                static_cast<std::uint32_t>(value.size());
        } else {
            keepOwnCells(kChoice1 + position - 1, value);
        }
        return;
    }
}

void camper::shortenChoice(int position, std::size_t count) {
    // Going through setTrack keeps its slot rules: a slot holding choices 2 to 5 keeps the uncut
    // text. Outside 1 to 5 choiceAt clamps, but the empty key matches no choice, so nothing
    // changes.
    const std::string_view choice = choiceAt(position);
    setTrack(choiceKey(position), std::string(choice.substr(0, choice.size() - count)));
}

void camper::holdOwnText(int slot, std::string_view trackName) {
    // Copied first: the name may be a view of the text it replaces.
    std::string text(trackName);
    ownTexts().held[static_cast<std::size_t>(slot)] = std::move(text);
    held_[static_cast<std::size_t>(slot)] = kHeldOwnText;
}

// A current track is kept as the choice or the word it equals, byte for
// byte, and only otherwise as a text of its own.
void camper::holdInSlot(int slot, std::string_view trackName) {
    // The lowest position wins when two choices have the same text, and a choice spelled "blank"
    // is stored as that choice, not as kHeldBlank.
    for (int position = 1; position <= kChoices; ++position) {
        if (choiceAt(position) == trackName) {
            held_[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(position);
            return;
        }
    }
    if (trackName == kBlank) {
        held_[static_cast<std::size_t>(slot)] = kHeldBlank;
        return;
    }
    holdOwnText(slot, trackName);
}

void camper::assignTrackA(std::string_view trackName, int points) {
    holdInSlot(0, trackName);
    // Stored as given, not derived from the position found; happyPoints adds both slots' values.
    trackAPoints_ = points;
}

void camper::assignTrackB(std::string_view trackName, int points) {
    holdInSlot(1, trackName);
    trackBPoints_ = points;
}

const char* choiceKey(int position) {
    static const char* const kKeys[camper::kChoices] = {"C1", "C2", "C3", "C4", "C5"};
    if (position < 1 || position > camper::kChoices) return "";
    return kKeys[position - 1];
}
