#pragma once
// The value browser's choices around the field data grid: the plane, its
// position, the component, and section "value browser".

#include "views/results/FieldDataGrid.h"

namespace lamivex {

class IOrvikIniFile;

// The plane offered first: xy, xz, yz where the field allows one; else by
// the grid counts (x: xy, y or z: yz); a single point keeps aCurrent.
TFieldPlane chooseValueBrowserPlane(const IQVField& aField, TFieldPlane aCurrent);
// How many positions the plane has across it.
int planePositionCount(const IQVField& aField, TFieldPlane aPlane);

struct TValueBrowserChoice {
    TFieldPlane plane = TFieldPlane::xy;
    bool anyPlane = true; // false when xy, xz and yz were all stored false
    int valueIndex = 0;
    int depthIndex = 0;
};

void saveValueBrowserSection(IOrvikIniFile& aIni, const TValueBrowserChoice& aChoice);
// Indexes clamped to aComponentCount and the plane's positions.
TValueBrowserChoice loadValueBrowserSection(IOrvikIniFile& aIni, const IQVField& aField, int aComponentCount);

} // namespace lamivex
