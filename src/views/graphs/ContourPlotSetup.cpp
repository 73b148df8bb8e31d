#include "views/graphs/ContourPlotSetup.h"

#include "core/base/Messages.h"
#include "core/base/TextHelpers.h"
#include "persistence/GlobalAccessors.h"
#include "persistence/ini/IniContent.h"
#include "persistence/ini/OrvikIniDiskFile.h"
#include "views/common/ColorSchemes.h"
#include "views/common/ContourBands.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <cstdlib>

namespace lamivex {

namespace {

constexpr int kMsgContourBordersDamaged = 1704;

// "cntr_<count>_colorString" (border 0) and "cntr_<count>_<border>", built
// once: the section has over 400 of them.
const std::string& countKey(int aCount, int aBorder)
{
    using Keys =
        std::array<std::array<std::string, kMaxContourCount>, kMaxContourCount - kMinContourCount + 1>;
    static const Keys keys = [] {
        Keys k;
        for (int n = kMinContourCount; n <= kMaxContourCount; ++n) {
            auto& row = k[static_cast<std::size_t>(n - kMinContourCount)];
            const std::string head = "cntr_" + std::to_string(n) + "_";
            row[0] = head + "colorString";
            for (int b = 1; b < n; ++b)
                row[static_cast<std::size_t>(b)] = head + std::to_string(b);
        }
        return k;
    }();
    return keys[static_cast<std::size_t>(aCount - kMinContourCount)][static_cast<std::size_t>(aBorder)];
}

// The default borders of every count, computed once.
const std::vector<int>& defaultsFor(int aCount)
{
    static const auto table = [] {
        std::array<std::vector<int>, kMaxContourCount - kMinContourCount + 1> t;
        for (int n = kMinContourCount; n <= kMaxContourCount; ++n)
            t[static_cast<std::size_t>(n - kMinContourCount)] = defaultContourBorders(n);
        return t;
    }();
    return table[static_cast<std::size_t>(aCount - kMinContourCount)];
}

// The count and border (0: the scheme) a stored key names; false for any
// other key. Found as the file finds keys: in any ASCII case.
bool parseCountKey(std::string_view aKey, int& aCount, int& aBorder)
{
    struct Named {
        int count, border;
    };
    struct Table {
        std::vector<Named> names;
        FoldedIndex index;
    };
    static const Table table = [] {
        Table t;
        for (int n = kMinContourCount; n <= kMaxContourCount; ++n)
            for (int b = 0; b < n; ++b)
                t.names.push_back({n, b});
        t.index.reserve(t.names.size());
        for (std::size_t i = 0; i < t.names.size(); ++i)
            t.index.insert(foldedHash(countKey(t.names[i].count, t.names[i].border)), i);
        return t;
    }();
    // "cntr_5_1" .. "cntr_30_colorString"
    if (aKey.size() < 8 || aKey.size() > 19)
        return false;
    const auto i = table.index.find(aKey, foldedHash(aKey), [](std::size_t aItem) -> std::string_view {
        return countKey(table.names[aItem].count, table.names[aItem].border);
    });
    if (i == FoldedIndex::npos)
        return false;
    aCount = table.names[i].count;
    aBorder = table.names[i].border;
    return true;
}

TBorderValues toBorderValues(const std::vector<int>& aBorders)
{
    TBorderValues values{};
    std::copy_n(aBorders.begin(), std::min(aBorders.size(), values.size()), values.begin());
    return values;
}

} // namespace

TContourPlotInfo::TContourPlotInfo(const TBorderValues& aBorders, int aCount)
    : fBorderCount(std::clamp(aCount, kMinContourCount, kMaxContourCount)), fBorders(aBorders)
{
}

int TContourPlotInfo::getBorderValue(int aBorder) const
{
    if (aBorder < 1 || aBorder > static_cast<int>(fBorders.size()))
        return 0;
    return fBorders[static_cast<std::size_t>(aBorder - 1)];
}

void TContourPlotInfo::setBorderValue(int aBorder, int aValue)
{
    if (aBorder >= 1 && aBorder <= static_cast<int>(fBorders.size()))
        fBorders[static_cast<std::size_t>(aBorder - 1)] = aValue;
}

std::vector<int> TContourPlotInfo::usedBorders() const
{
    return {fBorders.begin(), fBorders.begin() + std::max(fBorderCount - 1, 0)};
}

TColor TContourPlotInfo::getContourColor(double aValue) const
{
    const int band = contourBandOfValue(usedBorders(), fBorderCount, aValue);
    const auto user = colorString == "user" ? getUserDefinedColorSettings() : nullptr;
    return getColorForScheme(static_cast<float>(band) / static_cast<float>(fBorderCount), colorString,
                             user.get());
}

bool TContourPlotInfo::isEqual(const TContourPlotInfo& aInfo) const
{
    return fBorderCount == aInfo.fBorderCount && usedBorders() == aInfo.usedBorders();
}

TContourPlotSetupLogic::TContourPlotSetupLogic()
{
    for (int n = kMinContourCount; n <= kMaxContourCount; ++n)
        fInfos[static_cast<std::size_t>(n - 5)] = TContourPlotInfo(toBorderValues(defaultsFor(n)), n);
}

const TContourPlotInfo& TContourPlotSetupLogic::infoFor(int aCount) const
{
    return fInfos[static_cast<std::size_t>(std::clamp(aCount, kMinContourCount, kMaxContourCount) - 5)];
}

std::string TContourPlotSetupLogic::knownScheme(const std::string& aText)
{
    if (aText == "color2" || aText == "gray" || aText == "rainbow")
        return aText;
    return "color1";
}

void TContourPlotSetupLogic::save2ini(IOrvikIniFile& f)
{
    f.setActiveSection("contourplot");
    f.deleteSection();
    f.setActiveSection("contourplot");
    for (int n = kMinContourCount; n <= kMaxContourCount; ++n) {
        const TContourPlotInfo& info = infoFor(n);
        f.writeStringValue(countKey(n, 0), info.colorString);
        for (int k = 1; k < n; ++k)
            f.writeIntegerValue(countKey(n, k), info.getBorderValue(k));
    }
    f.writeIntegerValue("count", fCount);
}

void TContourPlotSetupLogic::loadfromini(IOrvikIniFile& f)
{
    f.setActiveSection("contourplot");
    // One pass over the section's lines; the first line of a key counts, as
    // in a look-up.
    constexpr std::size_t kLists = kMaxContourCount - kMinContourCount + 1;
    std::array<TBorderValues, kLists> stored{};
    std::array<std::bitset<kMaxContourCount>, kLists> seen{}; // bit 0: the scheme
    std::array<std::string, kLists> schemes;
    for (int n = kMinContourCount; n <= kMaxContourCount; ++n) {
        stored[static_cast<std::size_t>(n - 5)] = toBorderValues(defaultsFor(n));
        schemes[static_cast<std::size_t>(n - 5)] = "color1";
    }
    int count = 5;
    bool countSeen = false;
    f.visitSectionValues([&](std::string_view aKey, std::string_view aValue) {
        int n = 0, b = 0;
        if (parseCountKey(aKey, n, b)) {
            const auto list = static_cast<std::size_t>(n - 5);
            if (seen[list][static_cast<std::size_t>(b)])
                return;
            seen[list][static_cast<std::size_t>(b)] = true;
            int v = 0;
            if (b == 0)
                schemes[list] = std::string(aValue);
            else if (parseIniInteger(aValue, v))
                stored[list][static_cast<std::size_t>(b - 1)] = v;
        } else if (!countSeen && sameTextIgnoringCase(aKey, "count")) {
            countSeen = true;
            int v = 0;
            if (parseIniInteger(aValue, v))
                count = v;
        }
    });
    fCount = std::clamp(count, kMinContourCount, kMaxContourCount);
    std::string damaged;
    for (int n = kMinContourCount; n <= kMaxContourCount; ++n) {
        const auto list = static_cast<std::size_t>(n - 5);
        TContourPlotInfo& info = fInfos[list];
        if (!validContourBorders(std::vector<int>(stored[list].begin(), stored[list].begin() + (n - 1)), n)) {
            damaged += (damaged.empty() ? "" : ", ") + std::to_string(n);
            stored[list] = toBorderValues(defaultsFor(n));
        }
        info = TContourPlotInfo(stored[list], n);
        info.colorString = schemes[list];
    }
    fColorString = schemes[kLists - 1];
    if (!damaged.empty()) {
        if (reportLoadProblem)
            reportLoadProblem(kMsgContourBordersDamaged, damaged);
        else
            reportInputError(kMsgContourBordersDamaged, damaged);
    }
    // The radio button of the last scheme read decides the page's scheme.
    setScheme(knownScheme(fColorString));
    if (onShowControls)
        onShowControls();
}

void TContourPlotSetupLogic::assignPageControl(INativeTabSheet* aTab)
{
    if (onAssign)
        onAssign(aTab);
}

float TContourPlotSetupLogic::getColorvalueForValue(float aValue)
{
    return contourColorValue(getInfo().usedBorders(), fCount, aValue);
}

void TContourPlotSetupLogic::setCount(int aCount)
{
    fCount = std::clamp(aCount, kMinContourCount, kMaxContourCount);
    drawBorders(true);
}

void TContourPlotSetupLogic::setScheme(const std::string& aScheme)
{
    fColorString = aScheme;
    for (auto& info : fInfos)
        info.colorString = aScheme;
    drawBorders(true);
}

void TContourPlotSetupLogic::setLive(bool aLive)
{
    fLive = aLive;
    if (fLive)
        setSettingsTo2DGraph();
}

void TContourPlotSetupLogic::mouseDown(int aX, int aY)
{
    fBorderPoint = 0;
    fDoDrag = false;
    if (aX < 85 || aX >= 96)
        return;
    const TContourPlotInfo& info = getInfo();
    for (int k = 1; k < fCount; ++k)
        if (std::abs(315 - 3 * info.getBorderValue(k) - aY) < 5) {
            fBorderPoint = k;
            fDoDrag = true;
            return;
        }
}

void TContourPlotSetupLogic::mouseMove(int aY, int aHeight)
{
    if (fDoDrag)
        moveBorder(aY, false, aHeight);
}

void TContourPlotSetupLogic::mouseUp(int aY, int aHeight)
{
    if (!fDoDrag)
        return;
    fDoDrag = false;
    moveBorder(aY, true, aHeight);
}

bool TContourPlotSetupLogic::moveBorder(int aY, bool aNotify, int aHeight)
{
    const int k = fBorderPoint;
    if (k < 1 || k > fCount - 1)
        return false;
    TContourPlotInfo& info = getInfo();
    const int m = std::min(std::max(aY - 15, 0), aHeight - 30);
    if (k > 1 && 297 - 3 * info.getBorderValue(k - 1) < m)
        return false;
    if (k < fCount - 1 && m < 303 - 3 * info.getBorderValue(k + 1))
        return false;
    if (k == fCount - 1 && m < 3)
        return false;
    if (k == 1 && m > 297)
        return false;
    info.setBorderValue(k, static_cast<int>(std::nearbyint((300.0 - m) / 3.0)));
    drawBorders(aNotify);
    return true;
}

TColor TContourPlotSetupLogic::scaleRowColor(int aRow, int aHeight) const
{
    const int span = std::max(aHeight - 30, 1);
    return infoFor(fCount).getContourColor(static_cast<double>(span - aRow) / span);
}

TColor TContourPlotSetupLogic::markerColor(int aBorder) const
{
    return getColorForScheme(static_cast<float>(aBorder) / static_cast<float>(fCount), fColorString, nullptr);
}

void TContourPlotSetupLogic::drawBorders(bool aNotify)
{
    if (onRedraw)
        onRedraw();
    if (aNotify && fLive)
        setSettingsTo2DGraph();
}

void TContourPlotSetupLogic::setSettingsTo2DGraph()
{
    if (notifyGraph)
        notifyGraph();
}

} // namespace lamivex
