/*
 * Picks the plane the value browser offers, counts the positions across it, and stores and reloads
 * the choice as three plane flags and two indexes. Loading settles the plane first, because
 * planePositionCount for that plane limits the depth index.
 */
#include "views/results/ValueBrowser.h"

#include "data/fields/QVField.h"
#include "persistence/ini/OrvikIniFile.h"

#include <algorithm>

namespace lamivex {

TFieldPlane chooseValueBrowserPlane(const IQVField& f, TFieldPlane aCurrent)
{
    if (f.xyPossible())
        return TFieldPlane::xy;
    if (f.xzPossible())
        return TFieldPlane::xz;
    if (f.yzPossible())
        return TFieldPlane::yz;
    // Reached when the field allows none of the planes: counts of 8, 1, 1 then give xy, and 1, 1,
    // 8 give yz.
    if (f.getXCount() > 1)
        return TFieldPlane::xy;
    if (f.getYCount() > 1 || f.getZCount() > 1)
        return TFieldPlane::yz;
    return aCurrent;
}

int planePositionCount(const IQVField& f, TFieldPlane aPlane)
{
    switch (aPlane) {
    case TFieldPlane::xy:
        return f.getXYPlaneCount();
    case TFieldPlane::xz:
        return f.getXZPlaneCount();
    case TFieldPlane::yz:
        return f.getYZPlaneCount();
    }
    return 0;
}

void saveValueBrowserSection(IOrvikIniFile& aIni, const TValueBrowserChoice& c)
{
    aIni.setActiveSection("value browser");
    // With anyPlane false all three flags are written false, whatever c.plane holds; loading turns
    // that into anyPlane false with plane xy.
    aIni.writeBooleanValue("xy", c.anyPlane && c.plane == TFieldPlane::xy);
    aIni.writeBooleanValue("xz", c.anyPlane && c.plane == TFieldPlane::xz);
    aIni.writeBooleanValue("yz", c.anyPlane && c.plane == TFieldPlane::yz);
    aIni.writeIntegerValue("value_index", c.valueIndex);
    aIni.writeIntegerValue("depth_index", c.depthIndex);
}

TValueBrowserChoice loadValueBrowserSection(IOrvikIniFile& aIni, const IQVField& aField, int aComponentCount)
{
    TValueBrowserChoice c;
    aIni.setActiveSection("value browser");
    const bool xy = aIni.readBooleanValue("xy", true);
    const bool xz = aIni.readBooleanValue("xz", false);
    const bool yz = aIni.readBooleanValue("yz", false);
    c.anyPlane = xy || xz || yz;
    // yz wins over xz, and xz over xy, so a section holding just a true yz gives yz although the
    // missing xy reads as true.
    c.plane = yz ? TFieldPlane::yz : xz ? TFieldPlane::xz : TFieldPlane::xy;
    c.valueIndex = std::clamp(aIni.readIntegerValue("value_index", 0), 0, std::max(0, aComponentCount - 1));
    // With 5 positions a stored 7 becomes 4; with none the depth is 0.
    c.depthIndex = std::clamp(aIni.readIntegerValue("depth_index", 0), 0,
                              std::max(0, planePositionCount(aField, c.plane) - 1));
    return c;
}

} // namespace lamivex
