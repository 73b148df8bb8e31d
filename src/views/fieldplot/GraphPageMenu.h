#pragma once
// The field plot page's popup menu: its entries in menu order with what
// this build shows and offers.

#include <string>
#include <vector>

namespace lamivex {

struct TGraphPageMenuEntry {
    std::string name;    // the entry's name ("changedesign1", ...)
    std::string caption; // empty for a separator
    bool visible = true;
    bool enabled = true;
    bool separator() const { return caption.empty(); }
};

struct TGraphPageMenuContext {
    bool intrinsicStressOffered = false; // the tool control offers the determination
    bool styleSelectorAvailable = false; // a 2D graph style selector answers
    bool fieldCompareEnabled = false;    // set up by the page for a field
};

// Every entry, hidden ones included.
std::vector<TGraphPageMenuEntry> graphPageMenu(const TGraphPageMenuContext& aContext);

} // namespace lamivex
