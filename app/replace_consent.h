#ifndef MULVO_APP_REPLACE_CONSENT_H
#define MULVO_APP_REPLACE_CONSENT_H

#include <array>
#include <string>

// Whether a sort may replace the file at its destination without asking.
// A workbook from last week's camp must not give way to this week's sort
// unseen: the window asks first, unless the organiser already agreed to
// replace that very file, or it holds this window's own last results from
// the same grids. Kept apart from the toolkit, so that the rule is tested on
// its own.
class ReplaceConsent {
public:
    // The participant grid, the Track A grid and the Track B grid, as chosen.
    using Grids = std::array<std::string, 3>;

    // What stands at the destination when the sort is asked for.
    struct Destination {
        std::string path;
        bool holdsFile = false;  // an ordinary file is there (through any links)
        bool isInputGrid = false;  // the sort refuses to write there anyway
    };

    // A grid was picked that differs from the one before: agreements to
    // replace a file were given for the earlier grids.
    void gridsChanged();
    // The organiser picked an existing file in the destination dialog and
    // agreed there to replace it.
    void confirmedInDialog(const std::string& path);
    // The end of a sort: it wrote `path` from `grids`, or (path "") nothing.
    void sortEnded(const std::string& path, const Grids& grids);

    // Whether the window must ask before a sort from `grids` writes there.
    bool mustAsk(const Destination& destination, const Grids& grids) const;

private:
    std::string confirmed_;
    std::string lastWritten_;
    Grids lastWrittenFrom_;
};

#endif
