/*
 * Remembers one agreed path and the last sort's file with its grids, and compares paths by their
 * exact text.
 */
#include "app/replace_consent.h"

void ReplaceConsent::gridsChanged() { confirmed_.clear(); }

void ReplaceConsent::confirmedInDialog(const std::string& path) { confirmed_ = path; }

void ReplaceConsent::sortEnded(const std::string& path, const Grids& grids) {
    lastWritten_ = path;
    lastWrittenFrom_ = grids;
}

bool ReplaceConsent::mustAsk(const Destination& destination, const Grids& grids) const {
    if (!destination.holdsFile || destination.isInputGrid) return false;
    if (destination.path == confirmed_) return false;
    // The same path, last written from other grids, still asks.
    const bool ownResults = destination.path == lastWritten_ && grids == lastWrittenFrom_;
    return !ownResults;
}
