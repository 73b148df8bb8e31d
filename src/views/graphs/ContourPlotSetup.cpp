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

TBorderValues toBorderValues(const std::vector<int>& aBorders)
{
    TBorderValues values{};
    std::copy_n(aBorders.begin(), std::min(aBorders.size(), values.size()), values.begin());
    return values;
}

// The default borders of every count, computed once.
const TBorderValues& defaultsFor(int aCount)
{
    static const auto table = [] {
        std::array<TBorderValues, kMaxContourCount - kMinContourCount + 1> t;
        for (int n = kMinContourCount; n <= kMaxContourCount; ++n)
            t[static_cast<std::size_t>(n - kMinContourCount)] = toBorderValues(defaultContourBorders(n));
        return t;
    }();
    return table[static_cast<std::size_t>(aCount - kMinContourCount)];
}

constexpr std::size_t kLists = kMaxContourCount - kMinContourCount + 1;

// The count keys in their written order: for each count its scheme, then
// its borders.
struct CountKeys {
    struct Named {
        std::string_view key;
        int count, border;
    };
    std::vector<Named> names;
    FoldedIndex index;
};

const CountKeys& countKeys()
{
    static const CountKeys table = [] {
        CountKeys t;
        for (int n = kMinContourCount; n <= kMaxContourCount; ++n)
            for (int b = 0; b < n; ++b)
                t.names.push_back({countKey(n, b), n, b});
        t.index.reserve(t.names.size());
        for (std::size_t i = 0; i < t.names.size(); ++i)
            t.index.insert(foldedHash(t.names[i].key), i);
        return t;
    }();
    return table;
}

// The count and border (0: the scheme) a stored key names; false for any
// other key. Found as the file finds keys: in any ASCII case. aNext is the
// key after the last one found: a written section has them in order, so
// it is tried first.
bool parseCountKey(std::string_view aKey, int& aCount, int& aBorder, std::size_t& aNext)
{
    const CountKeys& table = countKeys();
    // "cntr_5_1" .. "cntr_30_colorString"
    if (aKey.size() < 8 || aKey.size() > 19)
        return false;
    std::size_t i = aNext;
    if (i >= table.names.size() || aKey != table.names[i].key) {
        i = table.index.find(aKey, foldedHash(aKey),
                             [&table](std::size_t aItem) { return table.names[aItem].key; });
        if (i == FoldedIndex::npos)
            return false;
    }
    aNext = i + 1;
    aCount = table.names[i].count;
    aBorder = table.names[i].border;
    return true;
}

// A stored border: plain digits at once, any other text as the file reads
// integers.
bool parseBorder(std::string_view aText, int& aValue)
{
    if (aText.empty() || aText.size() > 9)
        return parseIniInteger(aText, aValue);
    int value = 0;
    for (char c : aText) {
        if (c < '0' || c > '9')
            return parseIniInteger(aText, aValue);
        value = 10 * value + (c - '0');
    }
    aValue = value;
    return true;
}

} // namespace

struct TContourPlotSetupLogic::TWrittenSection {
    TOrvikIniDiskFile file;
    std::array<TBorderValues, kLists> borders{};
    std::array<std::string, kLists> schemes;
    int count = 0;
};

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
    const auto used = static_cast<std::ptrdiff_t>(std::max(fBorderCount - 1, 0));
    return fBorderCount == aInfo.fBorderCount &&
           std::equal(fBorders.begin(), fBorders.begin() + used, aInfo.fBorders.begin());
}

TContourPlotSetupLogic::TContourPlotSetupLogic()
{
    for (int n = kMinContourCount; n <= kMaxContourCount; ++n)
        fInfos[static_cast<std::size_t>(n - 5)] = TContourPlotInfo(defaultsFor(n), n);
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
    const bool fresh = !fWritten;
    if (fresh)
        fWritten = std::make_shared<TWrittenSection>();
    TWrittenSection& w = *fWritten;
    w.file.setActiveSection("contourplot");
    // Each value is noted once written: a write that fails leaves the
    // section telling what it holds.
    for (int n = kMinContourCount; n <= kMaxContourCount; ++n) {
        const auto list = static_cast<std::size_t>(n - kMinContourCount);
        const TContourPlotInfo& info = infoFor(n);
        if (fresh || w.schemes[list] != info.colorString) {
            w.file.writeStringValue(countKey(n, 0), info.colorString);
            w.schemes[list] = info.colorString;
        }
        for (int k = 1; k < n; ++k) {
            int& written = w.borders[list][static_cast<std::size_t>(k - 1)];
            const int value = info.getBorderValue(k);
            if (fresh || written != value) {
                w.file.writeIntegerValue(countKey(n, k), value);
                written = value;
            }
        }
    }
    if (fresh || w.count != fCount) {
        w.file.writeIntegerValue("count", fCount);
        w.count = fCount;
    }
    f.setActiveSection("contourplot");
    f.replaceSectionWith(w.file);
}

void TContourPlotSetupLogic::loadfromini(IOrvikIniFile& f)
{
    f.setActiveSection("contourplot");
    // One pass over the section's lines; the first line of a key counts, as
    // in a look-up.
    std::array<TBorderValues, kLists> stored{};
    std::array<std::bitset<kMaxContourCount>, kLists> seen{}; // bit 0: the scheme
    std::array<std::string, kLists> schemes;
    for (int n = kMinContourCount; n <= kMaxContourCount; ++n) {
        stored[static_cast<std::size_t>(n - 5)] = defaultsFor(n);
        schemes[static_cast<std::size_t>(n - 5)] = "color1";
    }
    int count = 5;
    bool countSeen = false;
    std::size_t next = 0;
    f.visitSectionValues([&](std::string_view aKey, std::string_view aValue) {
        int n = 0, b = 0;
        if (parseCountKey(aKey, n, b, next)) {
            const auto list = static_cast<std::size_t>(n - 5);
            if (seen[list][static_cast<std::size_t>(b)])
                return;
            seen[list][static_cast<std::size_t>(b)] = true;
            int v = 0;
            if (b == 0)
                schemes[list] = std::string(aValue);
            else if (parseBorder(aValue, v))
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
    std::vector<int> used; // one list for every check
    used.reserve(kMaxContourCount);
    for (int n = kMinContourCount; n <= kMaxContourCount; ++n) {
        const auto list = static_cast<std::size_t>(n - 5);
        TContourPlotInfo& info = fInfos[list];
        // A list without stored borders holds its defaults, which are valid.
        const bool anyBorder = (seen[list] >> 1).any();
        if (anyBorder)
            used.assign(stored[list].begin(), stored[list].begin() + (n - 1));
        if (anyBorder && !validContourBorders(used, n)) {
            damaged += (damaged.empty() ? "" : ", ") + std::to_string(n);
            stored[list] = defaultsFor(n);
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
