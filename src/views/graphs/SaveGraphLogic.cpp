/*
 * Holds the settings for saving one or more graphs in two parallel lists: a row of edit state and
 * a property record for each graph. init fills both lists and setVars prepares the sizes; the
 * change handlers then edit the rows and keep width and height coupled through aspectFactor.
 * storeRecords checks the sizes and copies the rows into the records, which getProperty hands out.
 * While fAdvanced is false, row 0 alone counts. init has to run before the handlers, whose row
 * access throws for an unknown index.
 */
#include "views/graphs/SaveGraphLogic.h"

#include "core/base/Messages.h"
#include "core/base/TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace lamivex {

namespace {

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
// Values beyond int saturate.
int roundEven(double v)
{
    const double r = std::nearbyint(v);
    // Written as a negated range so that NaN, which fails every comparison, also lands here; it
    // yields the negative limit, which pictureSizeProblem rejects.
    if (!(r > -2147483648.0 && r < 2147483647.0))
        return r > 0 ? 2147483647 : -2147483647;
    return static_cast<int>(r);
}

std::string trimmed(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

constexpr int kWrongDimension = 103;

} // namespace

const char* const kResolutionItems[5] = {"screen/web (96 dpi)", "print/press (300 dpi)",
                                         "picture for publication (500 dpi)",
                                         "graph for publication (1000 dpi)", "custom:"};

// Reports the first limit that is broken, or an empty text if the size fits. The sides are checked
// before the product, which is computed in long long.
std::string pictureSizeProblem(long long w, long long h)
{
    if (w < 1 || h < 1)
        return "The picture needs at least one pixel in each direction";
    if (w > kMaxPictureSide)
        return "Width need to be <= " + std::to_string(kMaxPictureSide);
    if (h > kMaxPictureSide)
        return "Height need to be <= " + std::to_string(kMaxPictureSide);
    if (w * h > kMaxPicturePixels)
        return "The picture may hold at most " + std::to_string(kMaxPicturePixels) + " pixels";
    return {};
}

int dpiOfResolutionIndex(int aIndex, int aCustomDpi)
{
    switch (aIndex) {
    case 0:
        return 96;
    case 1:
        return 300;
    case 3:
        return 1000;
    case 4:
        return aCustomDpi;
    // Index 2 and any index outside the list mean 500 dpi.
    default:
        return 500;
    }
}

void TSaveGraphLogic::init(const std::vector<TSaveGraphProperty>& aProps, int)
{
    // With fKeepSettings set, both init and setVars do nothing, so the rows and records of the
    // previous use stay in place.
    if (fKeepSettings)
        return;
    fValuesChangedInCode = false;
    fRows.assign(aProps.size(), TSaveGraphRow{});
    fProperties.clear();
    for (std::size_t i = 0; i < aProps.size(); ++i) {
        // Fields not copied here, such as name, dpi and landScape, keep their defaults until
        // storeRecords fills them.
        TSaveGraphProperty p;
        p.doSave = aProps[i].doSave;
        p.orientFacs = aProps[i].orientFacs;
        p.orientNames = aProps[i].orientNames;
        p.graphName = aProps[i].graphName;
        p.width = aProps[i].width;
        p.height = aProps[i].height;
        p.minwidth = aProps[i].minwidth;
        p.minheight = aProps[i].minheight;
        fProperties.push_back(p);
        fRows[i].checked = p.doSave;
        // -1 marks a graph without orientations. Otherwise the second one is preselected, or the
        // first if there is just one.
        fRows[i].orientation = p.orientNames.empty() ? -1 : std::min<int>(1, int(p.orientNames.size()) - 1);
    }
}

// Width divided by height for the row's orientation. Without a usable factor (none given, zero,
// negative or not finite) the result is 1.0, so callers can divide by it.
double TSaveGraphLogic::aspectFactor(int aRow) const
{
    const auto& facs = fProperties.at(aRow).orientFacs;
    const int k = std::max(0, fRows.at(aRow).orientation);
    if (facs.empty())
        return 1.0;
    const double f = facs[std::min<std::size_t>(k, facs.size() - 1)];
    return f > 0 && std::isfinite(f) ? f : 1.0;
}

// Derives the free side from the fixed one, in pixels and in the unit fields alike: with factor
// 1.5 and a fixed width of 900 pixels the height becomes 600.
void TSaveGraphLogic::alignOther(int i)
{
    TSaveGraphRow& r = fRows.at(i);
    const double f = aspectFactor(i);
    // While this flag is set, the spin handlers store their value without recalculating the other
    // side, which keeps the two sides from driving each other in turn.
    fValuesChangedInCode = true;
    if (r.widthFixed) {
        r.heightPx = roundEven(r.widthPx / f);
        r.heightField = r.widthField / f;
    } else {
        r.widthPx = roundEven(r.heightPx * f);
        r.widthField = r.heightField * f;
    }
    fValuesChangedInCode = false;
}

void TSaveGraphLogic::setVars(const std::string& aExt)
{
    if (fKeepSettings)
        return;
    fNoEMF = !sameTextIgnoringCase(aExt, ".emf");
    for (std::size_t i = 0; i < fRows.size(); ++i)
        fRows[i].checked = fProperties[i].doSave;
    // In simple mode row 0 is left out: it keeps its unit and size, and below just its dependent
    // field is fitted to the aspect factor.
    for (std::size_t i = fAdvanced ? 0 : 1; i < fRows.size(); ++i) {
        fRows[i].lastUnit = unitCm;
        fRows[i].unit = unitCm;
        fRows[i].widthPx = fProperties[i].width;
        fRows[i].heightPx = fProperties[i].height;
    }
    fValuesChangedInCode = false;
    if (!fAdvanced) {
        if (!fRows.empty()) {
            TSaveGraphRow& r = fRows[0];
            const double f = aspectFactor(0);
            if (r.widthFixed)
                r.heightField = r.widthField / f;
            else
                r.widthField = r.heightField * f;
        }
        return;
    }
    for (int i = 0; i < rowCount(); ++i)
        alignOther(i);
}

// A row holds its size twice, as whole pixels and as fields in cm or inch; lastUnit tells which
// pair is current. At 500 dpi, 10 cm becomes 10 * 500 / 2.54 = 1968.5, rounded to 1969 pixels.
void TSaveGraphLogic::convertUnit(TSaveGraphRow& r, int a)
{
    // Without a change of unit the numbers stay untouched, so repeated calls add no rounding.
    if (a == r.lastUnit) {
        r.unit = a;
        return;
    }
    const double d = dpi();
    fValuesChangedInCode = true;
    if (a == unitPixels) {
        const double f = r.lastUnit == unitCm ? d / 2.54 : d;
        r.widthPx = roundEven(r.widthField * f);
        r.heightPx = roundEven(r.heightField * f);
    } else if (r.lastUnit != unitPixels) {
        // Between cm and inch the fields are scaled directly, without passing through whole
        // pixels: 5 inch gives 12.7 cm.
        const double f = a == unitInch ? 0.39370078740157477 : 2.54;
        r.widthField *= f;
        r.heightField *= f;
    } else {
        // The pixels were rounded, so the way back is not exact: the 1969 pixels above return as
        // about 10.0025 cm.
        const double f = a == unitCm ? d / 2.54 : d;
        r.widthField = r.widthPx / f;
        r.heightField = r.heightPx / f;
    }
    fValuesChangedInCode = false;
    r.unit = a;
    r.lastUnit = a;
}

void TSaveGraphLogic::unitChanged(int aRow, int aUnit)
{
    convertUnit(fRows.at(aRow), std::clamp(aUnit, 0, 2));
}

void TSaveGraphLogic::widthSpinChanged(int i, int v)
{
    TSaveGraphRow& r = fRows.at(i);
    r.widthPx = v;
    if (fValuesChangedInCode)
        return;
    fValuesChangedInCode = true;
    // The height follows whichever side is marked as fixed, since the user has just edited the
    // width.
    r.heightPx = roundEven(v / aspectFactor(i));
    fValuesChangedInCode = false;
}

void TSaveGraphLogic::heightSpinChanged(int i, int v)
{
    TSaveGraphRow& r = fRows.at(i);
    r.heightPx = v;
    if (fValuesChangedInCode)
        return;
    fValuesChangedInCode = true;
    r.widthPx = roundEven(v * aspectFactor(i));
    fValuesChangedInCode = false;
}

void TSaveGraphLogic::fieldLeft(int i)
{
    TSaveGraphRow& r = fRows.at(i);
    // Just the cm or inch pair is aligned; the pixel pair follows at the next conversion to
    // pixels.
    if (r.widthFixed)
        r.heightField = r.widthField / aspectFactor(i);
    else
        r.widthField = r.heightField * aspectFactor(i);
}

void TSaveGraphLogic::orientationChanged(int i, int k)
{
    TSaveGraphRow& r = fRows.at(i);
    if (r.orientation < 0)
        return;
    // An orientation of 0 or more implies at least one name, so the upper bound of the clamp
    // cannot fall below 0.
    r.orientation = std::clamp<int>(k, 0, static_cast<int>(fProperties[i].orientNames.size()) - 1);
    alignOther(i);
}

void TSaveGraphLogic::fixedSideChosen(int i, bool aWidthFixed)
{
    fRows.at(i).widthFixed = aWidthFixed;
}

void TSaveGraphLogic::checkClicked(int i, bool c)
{
    fRows.at(i).checked = c;
    // Passing the row's own unit converts its numbers only if lastUnit differs from it.
    unitChanged(i, fRows[i].unit);
}

void TSaveGraphLogic::fileChosen(int i, const std::string& aFileName)
{
    fRows.at(i).fileName = aFileName;
}

void TSaveGraphLogic::setCustomDpi(int aDpi)
{
    fCustomDpi = std::clamp(aDpi, 10, 10000);
}

void TSaveGraphLogic::setAdvanced(bool aAdvanced)
{
    fAdvanced = aAdvanced;
}

// Simple mode asks just for a file name in row 0, whether checked or not. Advanced mode needs at
// least one checked row and a name in each checked one.
bool TSaveGraphLogic::canSave() const
{
    if (fRows.empty())
        return false;
    if (!fAdvanced)
        return !trimmed(fRows[0].fileName).empty();
    bool any = false;
    for (const TSaveGraphRow& r : fRows) {
        if (!r.checked)
            continue;
        any = true;
        if (trimmed(r.fileName).empty())
            return false;
    }
    return any;
}

TSaveGraphRowState TSaveGraphLogic::rowState(int i) const
{
    const TSaveGraphRow& r = fRows.at(i);
    TSaveGraphRowState s;
    s.visible = fAdvanced || i == 0;
    s.fileNameEnabled = r.checked || !fAdvanced;
    s.browseVisible = trimmed(r.fileName).empty();
    s.optionsEnabled = r.checked;
    // At most one of the two sides can be edited; the other is computed from it.
    s.widthEnabled = r.checked && r.widthFixed;
    s.heightEnabled = r.checked && !r.widthFixed;
    s.showPixels = r.unit == unitPixels;
    return s;
}

std::string withDefaultPictureExtension(const std::string& aFileName)
{
    // A blank name is returned unchanged instead of becoming a bare ".jpg". Otherwise "plot" gives
    // "plot.jpg", while "run1.2" counts as having an extension and stays.
    if (aFileName.find_first_not_of(" \t") == std::string::npos)
        return aFileName;
    return std::filesystem::path(aFileName).has_extension() ? aFileName : aFileName + ".jpg";
}

bool TSaveGraphLogic::storeRecords()
{
    // Every row to be saved is measured before anything is stored.
    for (int i = 0; i < rowCount(); ++i) {
        // Converted on a copy, so a refused size leaves the row with its unit and numbers as they
        // were.
        TSaveGraphRow probe = fRows[i];
        convertUnit(probe, unitPixels);
        const bool saved = fAdvanced ? probe.checked : i == 0;
        if (!saved)
            continue;
        const std::string problem = pictureSizeProblem(probe.widthPx, probe.heightPx);
        if (!problem.empty()) {
            showInputError(kWrongDimension, fProperties[i].graphName + ": " + problem);
            return false;
        }
    }
    for (int i = 0; i < rowCount(); ++i) {
        TSaveGraphRow& r = fRows[i];
        TSaveGraphProperty& p = fProperties[i];
        // The records need pixels, but the row goes back to this unit at the end of the pass. A
        // size in cm or inch returns from whole pixels and may differ slightly from what was
        // typed.
        const int previous = r.unit;
        p.doSave = r.checked;
        p.name = withDefaultPictureExtension(r.fileName);
        convertUnit(r, unitPixels);
        p.width = r.widthPx;
        p.height = r.heightPx;
        p.completeFileName = true;
        // The detour refreshes the cm fields even for a row shown in pixels; setVars computes from
        // those fields in simple mode.
        if (!fAdvanced)
            convertUnit(r, unitCm);
        p.dpi = dpi();
        p.landScape = !(i == 0 && r.orientation == 0);
        convertUnit(r, previous);
    }
    return true;
}

TSaveGraphProperty TSaveGraphLogic::getProperty(int aIndex, int) const
{
    if (fProperties.empty())
        return {};
    // An index outside the rows falls back to row 0. In simple mode doSave is then set by
    // position, overriding the row's check mark.
    const int i = aIndex >= 0 && aIndex < rowCount() ? aIndex : 0;
    TSaveGraphProperty p = fProperties[i];
    if (!fAdvanced)
        p.doSave = i == 0;
    return p;
}

// Fills in the dialog's choices by code and stores them, returning false if a size is refused.
// Each row gets the same file name, and advanced mode makes the check marks count.
bool TSaveGraphLogic::setNoUserInteraction(const std::string& aFileName, int aDpiIndex)
{
    fAdvanced = true;
    for (int i = 0; i < rowCount(); ++i) {
        fRows[i].fileName = aFileName;
        // With more than two graphs just the second one is saved; with one or two the existing
        // check marks stand.
        if (rowCount() > 2)
            fRows[i].checked = i == 1;
        checkClicked(i, fRows[i].checked);
    }
    fDpiIndex = std::clamp(aDpiIndex, 0, 4);
    return storeRecords();
}

} // namespace lamivex
