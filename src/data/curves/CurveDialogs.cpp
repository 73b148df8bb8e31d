/*
 * Holds the state behind two dialogs, one assigning file columns to measured quantities and one
 * assigning units, independent of the widgets. Both models share a base that keeps one selected
 * item, caption and visibility per quantity, and both draw their defaults and ini keys from one
 * table. An init method chooses the visible rows, the dialog may then be shown, and getColumn or
 * getDimension turns the selection into a column number or a power of ten. In hidden mode the init
 * methods change nothing and the dialog counts as accepted. A list at the end hands out dialog
 * pairs by file extension.
 */
#include "data/curves/CurveDialogs.h"

#include <stdexcept>

namespace lamivex {

namespace {

using Q = TCurveQuantity;
using F = TUnitFamily;

// Unit item indexes used below.
constexpr int kN = 1, kmN = 2;
// These numbers are positions in the lists of unitFamilyItems, and so depend on the order there: 2
// is the third length entry, the micrometre.
constexpr int kMicroMetre = 2, kMilliMetre = 1, kNanoMetre = 3;
constexpr int kSecond = 0, kMilliSecond = 1;
// kPa here selects "Pa", the last entry of the modulus list; the entry "kPa" has index 3.
constexpr int kGPa = 1, kPa = 4;
constexpr int kMicroMetre2 = 2, kMilliMetre2 = 1;
constexpr int kNPerM = 1;

// Rows are found by the numeric value of TCurveQuantity, so their order has to match the enum. A
// row of family none has a null unit key and therefore must stay out of kUnitKeyOrder.
const TCurveQuantityInfo kQuantities[kCurveQuantityCount] = {
    {"depth", "depth", 1, 2, F::length, "depth", kMicroMetre, kNanoMetre},
    {"force", "load", 2, 3, F::force, "force", kN, kmN},
    {"time", "time", 4, 4, F::time, "time", kSecond, kSecond},
    {"path", "path", 3, 1, F::length, "path", kMicroMetre, kMilliMetre},
    {"friction", "friction", 4, 1, F::none, nullptr, 0, 0},
    {"Young's modulus", "effemod", 2, 8, F::modulus, "effemod", kGPa, kGPa},
    {"contact area", "area", 1, 0, F::area, "area", kMicroMetre2, kMilliMetre2},
    {"hardness", "hardness", 1, 9, F::modulus, "hardness", kPa, kGPa},
    {"contact radius", "radius", 1, 0, F::length, "radius", kMicroMetre, kMilliMetre},
    {"plastic depth", "plastic", 4, 1, F::length, "plastic", kMicroMetre, kMilliMetre},
    {"stiffness", "stiff", 5, 1, F::stiffness, "stiff", kNPerM, kNPerM},
    {"lateral force", "latforce", 1, 0, F::force, "latforce", kN, kN},
    {"m", "m", 3, 1, F::none, nullptr, 0, 0},
    {"post scan", "postscan", 5, 1, F::length, "postscan", kMicroMetre, kMilliMetre},
    {"penetration depth", "penetration", 6, 1, F::length, "penetration", kMicroMetre, kMilliMetre},
    {"c", "c", 3, 1, F::none, nullptr, 0, 0},
    {"lateral depth", "latdepth", 1, 0, F::length, "latdepth", kMicroMetre, kMilliMetre},
    {"lateral time", "lattime", 1, 0, F::time, "lattime", kSecond, kMilliSecond},
    {"reduced Young's modulus", "redemod", 2, 0, F::modulus, "redemod", kGPa, kGPa},
    {"Poisson's ratio", "ny", 3, 0, F::none, nullptr, 0, 0},
    {"x position", "posx", 2, 2, F::length, "posx", kMicroMetre, kMicroMetre},
    {"y position", "posy", 3, 3, F::length, "posy", kMicroMetre, kMicroMetre},
};

// Key order of the two dialogs' sections.
const Q kColumnKeyOrder[] = {Q::area,
                             Q::c,
                             Q::depth,
                             Q::force,
                             Q::youngsModulus,
                             Q::friction,
                             Q::hardness,
                             Q::lateralDepth,
                             Q::lateralTime,
                             Q::lateralForce,
                             Q::m,
                             Q::poissonsRatio,
                             Q::path,
                             Q::penetrationDepth,
                             Q::plasticDepth,
                             Q::postScan,
                             Q::radius,
                             Q::reducedYoungsModulus,
                             Q::stiffness,
                             Q::time,
                             Q::xPosition,
                             Q::yPosition};
// Holds just the quantities that have a unit; friction, m, c and Poisson's ratio are left out
// because their unit key is null.
const Q kUnitKeyOrder[] = {Q::area,          Q::depth,
                           Q::youngsModulus, Q::force,
                           Q::hardness,      Q::lateralDepth,
                           Q::lateralTime,   Q::lateralForce,
                           Q::path,          Q::penetrationDepth,
                           Q::plasticDepth,  Q::postScan,
                           Q::radius,        Q::reducedYoungsModulus,
                           Q::stiffness,     Q::time,
                           Q::xPosition,     Q::yPosition};

const char* const kEffectiveYoungsModulus = "effective Young's modulus";

} // namespace

// The value is used as an array index without a check, so it has to be a real quantity below
// kCurveQuantityCount.
const TCurveQuantityInfo& curveQuantityInfo(TCurveQuantity q)
{
    return kQuantities[static_cast<int>(q)];
}

// The lists are static, so the returned references stay valid. Their order is bound to
// unitFamilyExponent, to the index constants above and to the indexes stored in ini files; a new
// unit in the middle would shift the meaning of all three.
const std::vector<std::string>& unitFamilyItems(TUnitFamily family)
{
    static const std::vector<std::string> none;
    static const std::vector<std::string> force{"kN", "N", "mN", "\u00B5N", "nN"};
    static const std::vector<std::string> stiffness{"kN/m", "N/m", "mN/m", "\u00B5N/m", "nN/m"};
    static const std::vector<std::string> length{"m", "mm", "\u00B5m", "nm"};
    static const std::vector<std::string> area{"m\u00B2", "mm\u00B2", "\u00B5m\u00B2", "nm\u00B2"};
    static const std::vector<std::string> modulus{"TPa", "GPa", "MPa", "kPa", "Pa"};
    static const std::vector<std::string> time{"s", "ms", "\u00B5s", "ns"};
    switch (family) {
    case F::force:
        return force;
    case F::stiffness:
        return stiffness;
    case F::length:
        return length;
    case F::area:
        return area;
    case F::modulus:
        return modulus;
    case F::time:
        return time;
    case F::none:
        break;
    }
    return none;
}

// Gives the power of ten that leads from unit i to the unit of its family with exponent 0: N, N/m,
// µm, µm², Pa or s. The index is not checked, so callers pass only a valid item.
int unitFamilyExponent(TUnitFamily family, int i)
{
    switch (family) {
    case F::force:
    case F::stiffness:
        // "kN" (0) gives 3, "N" (1) gives 0 and "mN" (2) gives -3.
        return (1 - i) * 3;
    case F::length:
        // Lengths count from the micrometre, not the metre: "m" gives 6, "mm" 3 and "nm" -3.
        return (2 - i) * 3;
    case F::area:
        // Area steps are twice as wide as length steps: "mm²" (1) gives 6 and "nm²" (3) gives -6.
        return 12 - 6 * i;
    case F::modulus:
        // The list ends at the base unit, so "Pa" (4) gives 0 and "GPa" (1) gives 9.
        return (4 - i) * 3;
    case F::time:
        return -3 * i;
    case F::none:
        break;
    }
    return 0;
}

// --- common model -----------------------------------------------------------

TCurveDialogModelBase::TCurveDialogModelBase()
{
    // -1 stands for no selection. The defaults are set by the derived constructors, since
    // selectItem needs their itemCount, which cannot be reached while the base is being built.
    fSelected.fill(-1);
    for (int q = 0; q < kCurveQuantityCount; ++q)
        fCaptions[q] = kQuantities[q].caption;
}

// An index outside the list clears the selection instead of keeping the former one.
void TCurveDialogModelBase::selectItem(TCurveQuantity q, int aItemIndex)
{
    fSelected[index(q)] = (aItemIndex >= 0 && aItemIndex < itemCount(q)) ? aItemIndex : -1;
}

// Without a show procedure, or in hidden mode, the answer is mrOK, so code that only tests for
// cancel goes on with the current selections.
TModalResult TCurveDialogModelBase::showDialogModal()
{
    if (fHiddenMode || !fShowProc)
        return TModalResult::mrOK;
    return fShowProc();
}

// Also drops the result layout, which is why initOPResults sets that flag only after its setUp
// call.
void TCurveDialogModelBase::showOnly(std::initializer_list<TCurveQuantity> rows)
{
    fResultLayout = false;
    fVisible.fill(false);
    showAlso(rows);
}

void TCurveDialogModelBase::showAlso(std::initializer_list<TCurveQuantity> rows)
{
    for (auto q : rows)
        fVisible[index(q)] = true;
}

// --- column dialog ----------------------------------------------------------

TColumnDialogModel::TColumnDialogModel(bool aUseLettersNotDigits)
    : fLabelText("You selected an ASCII file, please assign the columns.")
{
    initGUI(aUseLettersNotDigits, false);
}

// A further call puts every column back to its creation default and ends hidden mode; the visible
// rows stay as they are.
void TColumnDialogModel::initGUI(bool aUseLettersNotDigits, bool /*aWithSkin: the widget's corners*/)
{
    fUseLetters = aUseLettersNotDigits;
    for (int q = 0; q < kCurveQuantityCount; ++q)
        selectColumn(static_cast<Q>(q), kQuantities[q].columnAtCreation);
    fHiddenMode = false;
}

std::vector<std::string> TColumnDialogModel::getColumnItems() const
{
    std::vector<std::string> items;
    // Items 0 to 25 are the columns and item 26 is "no column". With letters, 64 + k runs from 'A'
    // for k = 1 to 'Z' for k = 26.
    for (int k = 1; k <= 26; ++k)
        items.push_back("column " +
                        (fUseLetters ? std::string(1, static_cast<char>(64 + k)) : std::to_string(k)));
    items.push_back("no column");
    return items;
}

// Turns the item index into a column number from 1: item 2 is column 3. Both "no column" (26) and
// no selection (-1) give 0.
int TColumnDialogModel::getColumn(TCurveQuantity q)
{
    const int item = getSelectedItem(q);
    return (item >= 0 && item < 26) ? item + 1 : 0;
}

// Returns false in hidden mode; an init method that does more than show rows has to stop then, or
// it would alter the presets of setHiddenMode.
bool TColumnDialogModel::setUp(std::initializer_list<TCurveQuantity> rows)
{
    if (fHiddenMode)
        return false;
    showOnly(rows);
    return true;
}

void TColumnDialogModel::initLoadDepthCurve()
{
    setUp({Q::depth, Q::force, Q::time});
}

void TColumnDialogModel::initLoadDepthCurveLateral()
{
    // The lateral rows are added only if setUp went through, since showAlso itself does not look
    // at hidden mode.
    if (setUp({Q::depth, Q::force, Q::time}))
        showAlso({Q::lateralDepth, Q::lateralTime, Q::lateralForce});
}

void TColumnDialogModel::initPathScan()
{
    setUp({Q::depth, Q::force, Q::path, Q::friction});
}
void TColumnDialogModel::initPathScan2ColumnDepth()
{
    setUp({Q::depth, Q::path});
}
void TColumnDialogModel::initPathScan2ColumnForce()
{
    setUp({Q::depth, Q::force});
}
void TColumnDialogModel::initPathScan2ColumnFriction()
{
    setUp({Q::path, Q::friction});
}
void TColumnDialogModel::initYoungsModulusAreaAndM()
{
    setUp({Q::youngsModulus, Q::area, Q::m});
}
void TColumnDialogModel::initYoungsModulusHardnessAndM()
{
    setUp({Q::youngsModulus, Q::hardness, Q::m});
}

void TColumnDialogModel::initCSMValues()
{
    setUp({Q::depth, Q::force, Q::youngsModulus, Q::radius, Q::plasticDepth, Q::stiffness, Q::c});
}

void TColumnDialogModel::initForceLateralForcePath()
{
    setUp({Q::force, Q::path, Q::lateralForce});
}
void TColumnDialogModel::initForceFrictionPath()
{
    setUp({Q::force, Q::path, Q::friction});
}

void TColumnDialogModel::initTembrikMeasurement()
{
    setUp({Q::force, Q::path, Q::friction, Q::lateralForce, Q::postScan, Q::penetrationDepth});
}

// Besides choosing rows, this presets the columns of a result table, so each call outside hidden
// mode replaces earlier selections of these quantities.
void TColumnDialogModel::initOPResults(int /*aDiff: the widgets' offset*/)
{
    if (!setUp({Q::youngsModulus, Q::area, Q::hardness, Q::radius, Q::reducedYoungsModulus, Q::poissonsRatio,
                Q::xPosition, Q::yPosition}))
        return;
    fResultLayout = true;
    fCaptions[index(Q::youngsModulus)] = kEffectiveYoungsModulus;
    selectColumn(Q::hardness, 9);
    selectColumn(Q::youngsModulus, 8);
    selectColumn(Q::xPosition, 2);
    selectColumn(Q::yPosition, 3);
    for (auto q : {Q::area, Q::radius, Q::reducedYoungsModulus, Q::poissonsRatio})
        selectColumn(q, 0);
}

// False also when no dialog appeared, because showDialogModal then answers mrOK.
bool TColumnDialogModel::dialogShownAndCancelled()
{
    return showDialogModal() == TModalResult::mrCancel;
}

// For use without a dialog: depth is read from column 2 and force from column 3, without lateral
// columns. Other quantities, time among them, keep their selection. The flag blocks later init
// methods until initGUI clears it.
void TColumnDialogModel::setHiddenMode()
{
    fHiddenMode = true;
    selectColumn(Q::depth, 2);
    selectColumn(Q::force, 3);
    for (auto q : {Q::lateralForce, Q::lateralDepth, Q::lateralTime})
        selectColumn(q, 0);
}

// The section stays active in the ini object after the call.
void TColumnDialogModel::loadFromIni(IOrvikIniFile& aIni, const std::string& aSection)
{
    aIni.setActiveSection(aSection);
    for (Q q : kColumnKeyOrder) {
        const auto& info = curveQuantityInfo(q);
        // The table counts columns from 1 with 0 for none, while the file holds item indexes from
        // 0: a default of 3 becomes item 2, and 0 becomes item 26, "no column".
        const int missing = info.columnIfKeyMissing == 0 ? 26 : info.columnIfKeyMissing - 1;
        selectItem(q, aIni.readIntegerValue(info.columnKey, missing));
    }
}

// Writes item indexes as loadFromIni expects them, not column numbers. A quantity without
// selection is stored as -1 and is again without selection after loading.
void TColumnDialogModel::save2ini(IOrvikIniFile& aIni, const std::string& aSection) const
{
    aIni.setActiveSection(aSection);
    for (Q q : kColumnKeyOrder)
        aIni.writeIntegerValue(curveQuantityInfo(q).columnKey, getSelectedItem(q));
}

// --- unit dialog ------------------------------------------------------------

TDimensionsModel::TDimensionsModel()
{
    // Quantities without a unit keep -1 from the base, for which getDimension gives 0.
    for (int q = 0; q < kCurveQuantityCount; ++q)
        if (kQuantities[q].family != F::none)
            selectItem(static_cast<Q>(q), kQuantities[q].unitAtCreation);
}

// Is 0 for a quantity without a unit, so selectItem can never set anything there.
int TDimensionsModel::itemCount(TCurveQuantity q) const
{
    return static_cast<int>(unitFamilyItems(curveQuantityInfo(q).family).size());
}

std::vector<std::string> TDimensionsModel::getUnitItems(TCurveQuantity q) const
{
    return unitFamilyItems(curveQuantityInfo(q).family);
}

int TDimensionsModel::getDimension(TCurveQuantity q)
{
    const int item = getSelectedItem(q);
    // The test for no selection must come first: for a force, item -1 would otherwise yield (1 +
    // 1) * 3 = 6. With "mN" selected the result is -3.
    return item < 0 ? 0 : unitFamilyExponent(curveQuantityInfo(q).family, item);
}

// As in the column model, false tells the caller that hidden mode is on and nothing may be
// changed.
bool TDimensionsModel::setUp(std::initializer_list<TCurveQuantity> rows)
{
    if (fHiddenMode)
        return false;
    showOnly(rows);
    return true;
}

void TDimensionsModel::initLoadDepthTime()
{
    setUp({Q::force, Q::depth, Q::time});
}

void TDimensionsModel::initLoadDepthTimeWithLateral()
{
    if (setUp({Q::force, Q::depth, Q::time}))
        showAlso({Q::lateralForce, Q::lateralTime, Q::lateralDepth});
}

void TDimensionsModel::initLoadDepthTimeWithPosition()
{
    if (setUp({Q::force, Q::depth, Q::time}))
        showAlso({Q::xPosition, Q::yPosition});
}

// Friction has a row in the column dialog's path scan but none here, as it carries no unit.
void TDimensionsModel::initPathScan()
{
    setUp({Q::force, Q::depth, Q::path});
}
void TDimensionsModel::initPathScan2ColumnDepth()
{
    setUp({Q::depth, Q::path});
}
void TDimensionsModel::initPostImpact()
{
    setUp({Q::depth, Q::path});
}
void TDimensionsModel::initYoungsModulusArea()
{
    setUp({Q::youngsModulus, Q::area});
}
void TDimensionsModel::initYoungsModulusHardness()
{
    setUp({Q::youngsModulus, Q::hardness});
}

void TDimensionsModel::initCSMValues()
{
    setUp({Q::force, Q::depth, Q::youngsModulus, Q::radius, Q::stiffness, Q::plasticDepth});
}

void TDimensionsModel::initForceLateralForcePath()
{
    setUp({Q::force, Q::path, Q::lateralForce});
}
void TDimensionsModel::initForceFrictionPath()
{
    setUp({Q::force, Q::path});
}

void TDimensionsModel::initTembrikMeasurement()
{
    setUp({Q::force, Q::path, Q::lateralForce, Q::postScan, Q::penetrationDepth});
}

// The counterpart of the column model's method, without Poisson's ratio, which has no unit.
// Hardness and the two positions get fixed units; the other rows keep their selection.
void TDimensionsModel::initOPResults()
{
    if (!setUp({Q::youngsModulus, Q::area, Q::hardness, Q::radius, Q::reducedYoungsModulus, Q::xPosition,
                Q::yPosition}))
        return;
    fResultLayout = true;
    fCaptions[index(Q::youngsModulus)] = kEffectiveYoungsModulus;
    selectItem(Q::hardness, kGPa);
    selectItem(Q::xPosition, kMicroMetre);
    selectItem(Q::yPosition, kMicroMetre);
}

bool TDimensionsModel::dialogShownModalAndCancelled()
{
    return showDialogModal() == TModalResult::mrCancel;
}

// Fixes force to mN and depth to nm for use without a dialog; the remaining units keep their
// selection, and later init methods have no effect while the flag is set.
void TDimensionsModel::setHiddenMode()
{
    fHiddenMode = true;
    selectItem(Q::force, kmN);
    selectItem(Q::depth, kNanoMetre);
}

void TDimensionsModel::loadFromIni(IOrvikIniFile& aIni, const std::string& aSection)
{
    aIni.setActiveSection(aSection);
    for (Q q : kUnitKeyOrder) {
        const auto& info = curveQuantityInfo(q);
        // The default goes into the read as well as the range test, so a missing key and an
        // unusable index end at the same unit.
        const int stored = aIni.readIntegerValue(info.unitKey, info.unitIfKeyMissing);
        // A stored index outside the list counts as a missing key.
        selectItem(q, (stored >= 0 && stored < itemCount(q)) ? stored : info.unitIfKeyMissing);
    }
}

// An unselected unit is stored as -1, which loadFromIni replaces by the default, unlike the column
// model, where it stays unselected.
void TDimensionsModel::save2ini(IOrvikIniFile& aIni, const std::string& aSection) const
{
    aIni.setActiveSection(aSection);
    for (Q q : kUnitKeyOrder)
        aIni.writeIntegerValue(curveQuantityInfo(q).unitKey, getSelectedItem(q));
}

// --- dialog pairs by extension ----------------------------------------------

TCurveDataStructureList::TCurveDataStructureList(ICurveDimensionsPtr aDataStdDimensions,
                                                 ICurveDimensionsPtr aOPResultStdDimensions,
                                                 ICurveColumnsPtr aDataStdColumns,
                                                 ICurveColumnsPtr aOPResultStdColumns)
    : fDataStdDims(std::move(aDataStdDimensions)), fOPResultStdDims(std::move(aOPResultStdDimensions)),
      fDataStdCols(std::move(aDataStdColumns)), fOPResultStdCols(std::move(aOPResultStdColumns))
{
}

namespace {
// The extension is compared exactly, so case and dot matter. The standard pointer serves only for
// an absent key; a null pointer registered for an extension is returned as it is.
template <class Map, class Ptr> Ptr lookup(const Map& map, const std::string& key, const Ptr& std)
{
    auto it = map.find(key);
    return it == map.end() ? std : it->second;
}

// emplace leaves an existing entry unchanged, so the exception does not cost the dialog registered
// before.
template <class Map, class Ptr> void addUnique(Map& map, const std::string& key, Ptr value)
{
    if (!map.emplace(key, std::move(value)).second)
        throw std::invalid_argument("Duplicates not allowed: " + key);
}
} // namespace

ICurveDimensionsPtr TCurveDataStructureList::getDataDimensionsDialogByExtension(const std::string& aExt) const
{
    return lookup(fDataDimList, aExt, fDataStdDims);
}

ICurveColumnsPtr TCurveDataStructureList::getDataColumnsDialogByExtension(const std::string& aExt) const
{
    return lookup(fDataColList, aExt, fDataStdCols);
}

ICurveDimensionsPtr
TCurveDataStructureList::getOPResultDimensionsDialogByExtension(const std::string& aExt) const
{
    return lookup(fOPResultDimList, aExt, fOPResultStdDims);
}

ICurveColumnsPtr TCurveDataStructureList::getOPResultColumnsDialogByExtension(const std::string& aExt) const
{
    return lookup(fOPResultColList, aExt, fOPResultStdCols);
}

void TCurveDataStructureList::addDataStructureDialogs(const std::string& aExt, ICurveDimensionsPtr aDimDialog,
                                                      ICurveColumnsPtr aColDialog)
{
    // Both maps are tested before either is changed; otherwise a duplicate in the second one would
    // leave the extension with a new unit dialog and no matching column dialog.
    if (fDataDimList.count(aExt) || fDataColList.count(aExt))
        throw std::invalid_argument("Duplicates not allowed: " + aExt);
    addUnique(fDataDimList, aExt, std::move(aDimDialog));
    addUnique(fDataColList, aExt, std::move(aColDialog));
}

// Result files have maps of their own, so one extension can be registered here and for measurement
// data with different dialogs.
void TCurveDataStructureList::addOPResultStructureDialogs(const std::string& aExt,
                                                          ICurveDimensionsPtr aDimDialog,
                                                          ICurveColumnsPtr aColDialog)
{
    if (fOPResultDimList.count(aExt) || fOPResultColList.count(aExt))
        throw std::invalid_argument("Duplicates not allowed: " + aExt);
    addUnique(fOPResultDimList, aExt, std::move(aDimDialog));
    addUnique(fOPResultColList, aExt, std::move(aColDialog));
}

} // namespace lamivex
