/*
 * Keeps the percent borders for each number of contours, reads and writes them in the settings
 * section, and lets the user drag them on a colour scale. Static tables of key names and default
 * borders, built on first use, back construction, loading and saving. Changes of count, scheme or
 * border end in drawBorders, which redraws and, when live and asked to notify, tells the graph. A
 * drag runs through mouseDown, mouseMove and mouseUp, with fBorderPoint and fDoDrag carrying its
 * state between them.
 */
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
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <span>

namespace lamivex {

namespace {

constexpr int kMsgContourBordersDamaged = 1704;

// "cntr_<count>_colorString" (border 0) and "cntr_<count>_<border>", built
// once: the section has over 400 of them.
const std::string& countKey(int aCount, int aBorder)
{
    using Keys =
        std::array<std::array<std::string, kMaxContourCount>, kMaxContourCount - kMinContourCount + 1>;
    // Slots with a border number of n or more stay empty. The strings stay in place for the life
    // of the program, which the string views in CountKeys rely on.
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
    // Borders beyond the given ones stay 0, and input longer than the array is cut off.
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

std::uint64_t wordAt(const char* aText)
{
    // memcpy allows any alignment, but eight bytes must be readable. Byte order does not matter,
    // as both sides of a comparison are loaded the same way.
    std::uint64_t w;
    std::memcpy(&w, aText, sizeof w);
    return w;
}

// The count keys in their written order: for each count its scheme, then
// its borders.
constexpr std::size_t kCountKeys = (kMinContourCount + kMaxContourCount) * kLists / 2;

// "cntr_5_1" .. "cntr_30_colorString"
constexpr std::size_t kShortestCountKey = 8;
// "cntr_" has 5 characters, "30_" has 3 and "colorString" has 11. At up to 19 characters, three
// words of 8 bytes cover a whole key.
constexpr std::size_t kLongestCountKey = 19;

// A count key's text as three words (from its start, its middle and its
// end), so that a key is matched exactly in one comparison, the bit of its
// count and whether it is the scheme's.
struct CountKey {
    std::uint64_t size = 0;
    std::uint64_t head = 0, middle = 0, tail = 0;
    std::uint32_t countBit = 0;
    bool scheme = false;
};

struct CountKeys {
    std::array<std::string_view, kCountKeys> names;
    // Every name's words, and after them words no key has.
    std::array<CountKey, kCountKeys + 1> keys;
    // The default border of every border key.
    std::array<int, kCountKeys> defaults{};
    FoldedIndex index;
};

// Whether aKey is spelt exactly as aName.
inline bool isExactly(std::string_view aKey, const CountKey& aName)
{
    const std::size_t size = aKey.size();
    // One test for both ends of the range: a size below 8 wraps round to a huge unsigned value and
    // fails as well. It must come first, because wordAt would otherwise read outside a short key.
    if (size - kShortestCountKey > kLongestCountKey - kShortestCountKey)
        return false;
    const char* text = aKey.data();
    // The words may overlap. For 19 characters last is 11 and the middle starts at 5, so bytes 0
    // to 7, 5 to 12 and 11 to 18 leave no gap.
    const std::size_t last = size - 8;
    return ((size ^ aName.size) | (wordAt(text) ^ aName.head) | (wordAt(text + last / 2) ^ aName.middle) |
            (wordAt(text + last) ^ aName.tail)) == 0;
}

const CountKeys& countKeys()
{
    static const CountKeys table = [] {
        CountKeys t;
        std::size_t i = 0;
        for (int n = kMinContourCount; n <= kMaxContourCount; ++n)
            for (int b = 0; b < n; ++b, ++i) {
                const std::string_view name = countKey(n, b);
                const std::size_t last = name.size() - 8;
                t.names[i] = name;
                // The field order must match CountKey. The bit runs from 0 for 5 contours to 25
                // for 30, so 32 bits are enough.
                t.keys[i] = {name.size(),
                             wordAt(name.data()),
                             wordAt(name.data() + last / 2),
                             wordAt(name.data() + last),
                             std::uint32_t{1} << (n - kMinContourCount),
                             b == 0};
                if (b > 0)
                    t.defaults[i] = defaultsFor(n)[static_cast<std::size_t>(b - 1)];
            }
        t.index.reserve(kCountKeys);
        for (i = 0; i < kCountKeys; ++i)
            t.index.insert(foldedHash(t.names[i]), i);
        return t;
    }();
    return table;
}

// The number of the count key a stored key names, found as the file finds
// keys: in any ASCII case; npos for any other key.
std::size_t findCountKey(std::string_view aKey)
{
    // Keys of any other length cannot be count keys, so they are turned away without hashing.
    if (aKey.size() < kShortestCountKey || aKey.size() > kLongestCountKey)
        return FoldedIndex::npos;
    const CountKeys& table = countKeys();
    return table.index.find(aKey, foldedHash(aKey),
                            [&table](std::size_t aItem) { return table.names[aItem]; });
}

// A stored border: one or two digits, as borders are written, at once; any
// other text as the file reads integers.
bool parseBorder(std::string_view aText, int& aValue)
{
    const std::size_t size = aText.size();
    // An empty text wraps round to a huge value and skips the branch, so aText[0] is read only
    // when it exists.
    if (size - 1 < 2) {
        const unsigned first = static_cast<unsigned char>(aText[0]) - unsigned{'0'};
        const unsigned last = static_cast<unsigned char>(aText[size - 1]) - unsigned{'0'};
        if (first < 10 && last < 10) {
            // With one digit the factor size - 1 is 0 and first drops out; "47" gives 7 + 10 * 4 *
            // 1 = 47.
            aValue = static_cast<int>(last + 10 * first * (size - 1));
            return true;
        }
    }
    return parseIniInteger(aText, aValue);
}

} // namespace

// Mirrors what file holds, so that save2ini can compare values without reading the section back.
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
    // The array size is the limit, not the border count, so borders beyond the used ones can be
    // read and set too.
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
    // User settings are fetched for the "user" scheme only; the local pointer holds them until the
    // colour has been worked out.
    const auto user = colorString == "user" ? getUserDefinedColorSettings() : nullptr;
    return getColorForScheme(static_cast<float>(band) / static_cast<float>(fBorderCount), colorString,
                             user.get());
}

bool TContourPlotInfo::isEqual(const TContourPlotInfo& aInfo) const
{
    // Only the used borders are compared: with 5 contours the first 4 count. Leftover values
    // behind them and the colour scheme do not make two infos differ.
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
    // The first save writes every key. Later ones write just the differences: moving border 2 of 7
    // contours from 30 to 31 rewrites only "cntr_7_2".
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
    // in a look-up. The keys are tried in their written order first.
    const CountKeys& table = countKeys();
    // Starting from the defaults means that a border which is missing or cannot be parsed keeps
    // its default, while the others of its count come from the file.
    std::array<int, kCountKeys> values = table.defaults;
    std::array<bool, kCountKeys> seen{};
    std::uint32_t bordersSeen = 0;
    // The scheme of the last count is the page's, and setScheme gives it to
    // every count.
    std::string_view scheme = "color1";
    // Index of the last count's scheme key: that count owns the final 30 of the 455 keys, so this
    // is 425.
    constexpr std::size_t kPageScheme = kCountKeys - kMaxContourCount;
    std::size_t next = 0;
    int count = 5;
    bool countSeen = false;
    f.visitSectionValues([&](std::string_view aKey, std::string_view aValue) {
        std::size_t i = next;
        // After the last key next is 455, the extra entry of size 0. No key of valid length
        // matches it, so the look-up by name takes over.
        const CountKey* key = &table.keys[i];
        if (!isExactly(aKey, *key)) {
            i = findCountKey(aKey);
            if (i == FoldedIndex::npos) {
                if (!countSeen && sameTextIgnoringCase(aKey, "count")) {
                    countSeen = true;
                    int v = 0;
                    if (parseIniInteger(aValue, v))
                        count = v;
                }
                return;
            }
            key = &table.keys[i];
        }
        // Moves on from the key actually found, so after a gap in the file a single look-up brings
        // the sequence back into step.
        next = i + 1;
        if (seen[i])
            return;
        seen[i] = true;
        if (key->scheme) {
            if (i == kPageScheme)
                scheme = aValue;
            return;
        }
        // Set even when the value cannot be parsed; the count then goes through the validity check
        // with its default in that place.
        bordersSeen |= key->countBit;
        int v = 0;
        if (parseBorder(aValue, v))
            values[i] = v;
    });
    // A stored count of 40 becomes 30, and a missing or unreadable one stays at 5.
    fCount = std::clamp(count, kMinContourCount, kMaxContourCount);
    std::string damaged;
    std::size_t first = 0; // the scheme's key of count n
    // first must grow by the old n before n is raised: it is 0 for 5 contours, 5 for 6 and 11 for
    // 7.
    for (int n = kMinContourCount; n <= kMaxContourCount; first += static_cast<std::size_t>(n), ++n) {
        TContourPlotInfo& info = fInfos[static_cast<std::size_t>(n - kMinContourCount)];
        // A count without stored borders holds its defaults, which are valid.
        if ((bordersSeen & table.keys[first].countBit) == 0) {
            info = TContourPlotInfo(defaultsFor(n), n);
            continue;
        }
        // Skips the scheme's key: for 6 contours these are values 6 to 10. A single bad border
        // rejects the whole list of its count.
        const auto used = std::span(values).subspan(first + 1, static_cast<std::size_t>(n - 1));
        if (!validContourBorders(used, n)) {
            damaged += (damaged.empty() ? "" : ", ") + std::to_string(n);
            info = TContourPlotInfo(defaultsFor(n), n);
            continue;
        }
        TBorderValues borders{};
        std::copy(used.begin(), used.end(), borders.begin());
        // A new info has an empty colorString, here and in the default cases, so setScheme has to
        // run after this loop.
        info = TContourPlotInfo(borders, n);
    }
    fColorString = std::string(scheme);
    // All damaged counts go into one message, with a text such as "7, 12".
    if (!damaged.empty()) {
        if (reportLoadProblem)
            reportLoadProblem(kMsgContourBordersDamaged, damaged);
        else
            reportInputError(kMsgContourBordersDamaged, damaged);
    }
    // The radio button of the last scheme read decides the page's scheme.
    setScheme(knownScheme(fColorString));
    // Comes last, so the controls are shown with the loaded count, borders and scheme.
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
    // Each count has its own info, so borders changed for 8 contours are there again when the user
    // returns to 8.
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
    // Going live sends the current settings at once, since changes made before that did not reach
    // the graph; switching off sends nothing.
    if (fLive)
        setSettingsTo2DGraph();
}

void TContourPlotSetupLogic::mouseDown(int aX, int aY)
{
    // A press that hits no marker also forgets the border chosen earlier.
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
    // Takes off the 15 rows above the scale, so that at the standard height m runs from 0 for 100
    // percent to 300 for 0 percent.
    const int m = std::min(std::max(aY - 15, 0), aHeight - 30);
    // The four checks keep borders strictly increasing within 1 to 99, as loading demands. Between
    // neighbours at 20 and 40, m may run from 183 to 237, which is 39 down to 21 percent.
    if (k > 1 && 297 - 3 * info.getBorderValue(k - 1) < m)
        return false;
    if (k < fCount - 1 && m < 303 - 3 * info.getBorderValue(k + 1))
        return false;
    if (k == fCount - 1 && m < 3)
        return false;
    if (k == 1 && m > 297)
        return false;
    // Row 200 gives m = 185 and 115 / 3 = 38.33, stored as 38.
    info.setBorderValue(k, static_cast<int>(std::nearbyint((300.0 - m) / 3.0)));
    drawBorders(aNotify);
    return true;
}

TColor TContourPlotSetupLogic::scaleRowColor(int aRow, int aHeight) const
{
    // The limit of 1 avoids a division by zero for a picture of 30 rows or fewer. At height 330
    // row 0 stands for 1.0 and row 150 for 0.5.
    const int span = std::max(aHeight - 30, 1);
    return infoFor(fCount).getContourColor(static_cast<double>(span - aRow) / span);
}

TColor TContourPlotSetupLogic::markerColor(int aBorder) const
{
    // Takes the fraction directly, without a band look-up: marker 2 of 8 contours gets the colour
    // at 0.25.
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
    // Does not look at fLive itself; drawBorders and setLive check it before they call.
    if (notifyGraph)
        notifyGraph();
}

} // namespace lamivex
