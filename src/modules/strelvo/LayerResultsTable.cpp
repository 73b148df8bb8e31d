/*
 * Keeps the result cells of the layers and the substrate as finished texts with their marks, and
 * exports them as separated text. Setters format a value once and store the text, so the export
 * later splits value and unit again at the first blank. Setters given an index outside the rows
 * change nothing. Bold marks depend on the fitted layer and the mode, and for the yield cell also
 * on its red mark.
 */
#include "modules/strelvo/LayerResultsTable.h"

#include "core/base/AtomicFileWriter.h"
#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"

namespace lamivex {

std::string formatValueWithUnit(double aValue, int aExponent, const std::string& aUnit, int aDigits)
{
    // Scales aValue in place and returns the power of ten moved out of the exponent: 0.05 with
    // exponent 9 becomes 50 with exponent 6, shown as "50 MPa".
    const int change = normalizeToEngineeringRange(aValue, 3);
    const int exponent = aExponent - change;
    std::string prefix = getUnitPrefixUtf8(static_cast<std::int8_t>(exponent));
    // The blank stands for no prefix. Kept, it would put two blanks before the unit, and
    // splitAtFirstBlank would leave one of them in the unit.
    if (prefix == " ")
        prefix.clear();
    return formatFloatGeneral(aValue, aDigits, getDecimalSeparator()) + " " + prefix + aUnit;
}

std::pair<std::string, std::string> splitAtFirstBlank(const std::string& aText)
{
    const auto pos = aText.find(' ');
    if (pos == std::string::npos)
        return {aText, ""};
    return {aText.substr(0, pos), aText.substr(pos + 1)};
}

TLayerResultsTable::TLayerResultsTable(int aLayerAmount)
    : fRows(static_cast<std::size_t>(std::max(aLayerAmount, 0)) + 1)
{
    fRows[0].name = "substrate:";
    for (std::size_t i = 1; i < fRows.size(); ++i)
        fRows[i].name = "layer " + std::to_string(i) + ":";
}

TLayerResultRow* TLayerResultsTable::at(int aIndex)
{
    // The one range check of the setters; they skip their work on null.
    if (aIndex < 0 || aIndex > getLayerAmount())
        return nullptr;
    return &fRows[static_cast<std::size_t>(aIndex)];
}

const TLayerResultRow* TLayerResultsTable::row(int aIndex) const
{
    // The cast only shares the range check of at(), which changes nothing itself; the result is
    // const again.
    return const_cast<TLayerResultsTable*>(this)->at(aIndex);
}

std::vector<int> TLayerResultsTable::displayOrder() const
{
    std::vector<int> order;
    for (int i = 1; i <= getLayerAmount(); ++i)
        if (fRows[static_cast<std::size_t>(i)].visible)
            order.push_back(i);
    order.push_back(0);
    return order;
}

void TLayerResultsTable::setNyValue(int aIndex, double aValue)
{
    if (auto* r = at(aIndex))
        r->ny.text = formatFloatGeneral(aValue, 15, getDecimalSeparator());
}

void TLayerResultsTable::setEValueInGigaPascal(int aIndex, double aValue)
{
    if (auto* r = at(aIndex))
        r->e.text = formatValueWithUnit(aValue, 9, "Pa");
}

void TLayerResultsTable::setEValueAsText(int aIndex, const std::string& aText)
{
    if (auto* r = at(aIndex))
        r->e.text = aText;
}

void TLayerResultsTable::setHeightValueInMicrometer(int aIndex, double aValue)
{
    // The substrate has no thickness, and resultsText writes empty columns for it.
    if (aIndex == 0)
        return;
    if (auto* r = at(aIndex))
        r->h.text = formatValueWithUnit(aValue, -6, "m");
}

void TLayerResultsTable::setIntrXValueInGigaPascal(int aIndex, double aValue)
{
    if (auto* r = at(aIndex))
        r->inx.text = formatValueWithUnit(aValue, 9, "Pa");
}

void TLayerResultsTable::setIntrYValueInGigaPascal(int aIndex, double aValue)
{
    if (auto* r = at(aIndex))
        r->iny.text = formatValueWithUnit(aValue, 9, "Pa");
}

void TLayerResultsTable::setMaxXXValueInGigaPascal(int aIndex, double aValue)
{
    if (auto* r = at(aIndex))
        r->xx.text = formatValueWithUnit(aValue, 9, "Pa");
}

void TLayerResultsTable::setYieldStrengthValueInGigaPascal(int aIndex, double aValue, double aMaxValue)
{
    auto* r = at(aIndex);
    if (!r)
        return;
    r->yield.text = formatValueWithUnit(aValue, 9, "Pa");
    // A maximum of 0 or less never marks the cell. With a value of 5, a maximum of 4 turns it red,
    // one of 5 does not.
    r->yield.red = aMaxValue > 0 && aMaxValue < aValue;
    r->yield.bold = r->yield.red || r->e.bold;
}

void TLayerResultsTable::setTrueYieldStrength(double aValue, int aFittedLayer)
{
    // Replaces the text alone; the red and bold marks of the last
    // setYieldStrengthValueInGigaPascal or setFittedLayer stay.
    if (auto* r = at(aFittedLayer))
        r->yield.text = formatValueWithUnit(aValue, 9, "Pa");
}

void TLayerResultsTable::setMaterialName(int aIndex, const std::string& aName)
{
    if (auto* r = at(aIndex))
        r->name = aName;
}

void TLayerResultsTable::setFittedLayer(int aIndex)
{
    for (int i = 0; i <= getLayerAmount(); ++i) {
        auto& r = fRows[static_cast<std::size_t>(i)];
        const bool bold = i == aIndex;
        // Lateral mode marks other cells than normal mode, and the cells of the mode not in use
        // keep their marks. The mode must therefore be set before this call.
        if (fLateralMode) {
            r.ny.bold = r.inx.bold = r.iny.bold = bold;
        } else {
            r.e.bold = bold;
            // A red yield cell stays bold even when its layer is not the fitted one.
            r.yield.bold = bold || r.yield.red;
        }
    }
}

void TLayerResultsTable::hideLine(int aIndex)
{
    // Row 0 is left out, so this method cannot hide the substrate.
    if (aIndex > 0)
        if (auto* r = at(aIndex))
            r->visible = false;
}

void TLayerResultsTable::showLine(int aIndex)
{
    if (auto* r = at(aIndex))
        r->visible = true;
}

std::string TLayerResultsTable::resultsText() const
{
    const std::string sep(1, getExportSeparator());
    const auto split = [&sep](const TLayerResultCell& c) {
        const auto [value, unit] = splitAtFirstBlank(c.text);
        // Gives two columns, also for an empty cell, which keeps the row aligned with the header.
        return sep + value + sep + unit;
    };
    std::string out =
        "layer;Poisson's ratio;Young's modulus;Unit;layer thickness;Unit;intrinsic stress x;Unit;"
        "instrinsic stress y;Unit;max von Mises stress;Unit;max XX-stress;Unit\n";
    for (int i = 1; i <= getLayerAmount(); ++i) {
        const auto& r = fRows[static_cast<std::size_t>(i)];
        if (!r.visible)
            continue;
        // Writes the number without a blank and not the row's name, so a material name set for
        // display does not reach the export.
        out += "layer" + std::to_string(i) + sep + r.ny.text + split(r.e) + split(r.h) + split(r.inx) +
               split(r.iny) + split(r.yield) + split(r.xx) + "\n";
    }
    const auto& s = fRows[0];
    // The two bare separators stand for the thickness and its unit, so the substrate row has the
    // same 14 columns as a layer row.
    out += "substrate" + sep + s.ny.text + split(s.e) + sep + sep + split(s.inx) + split(s.iny) +
           split(s.yield) + split(s.xx) + "\n";
    return out;
}

void TLayerResultsTable::saveResults(const std::string& aFileName) const
{
    writeWholeFileAtomically(aFileName, resultsText());
}

} // namespace lamivex
