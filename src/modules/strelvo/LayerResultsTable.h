#pragma once
// The per-layer results table: one row per coating layer and one for the
// substrate (row 0), each cell a text with its bold and red marks, and the
// table's CSV export.

#include <string>
#include <vector>

namespace lamivex {

// value x 10^aExponent, brought into 1 .. 1000 by powers of 1000, in the
// general format with aDigits significant digits, a blank, the SI prefix and
// aUnit: (221.456, 9, "Pa", 4) -> "221.5 GPa"; 0 stays "0 GPa".
std::string formatValueWithUnit(double aValue, int aExponent, const std::string& aUnit, int aDigits = 4);

// "221 GPa" -> {"221", "GPa"}; a text without a blank gives an empty unit.
std::pair<std::string, std::string> splitAtFirstBlank(const std::string& aText);

struct TLayerResultCell {
    std::string text;
    bool bold = false;
    bool red = false;
};

struct TLayerResultRow {
    std::string name;
    TLayerResultCell ny, e, h, inx, iny, yield, xx;
    bool visible = true;
};

class TLayerResultsTable {
public:
    // Rows 0 (the substrate) .. aLayerAmount.
    explicit TLayerResultsTable(int aLayerAmount);

    int getLayerAmount() const { return static_cast<int>(fRows.size()) - 1; }
    // Null for an index outside the rows.
    const TLayerResultRow* row(int aIndex) const;
    // The visible layer rows in order, then the substrate row.
    std::vector<int> displayOrder() const;

    void setNyValue(int aIndex, double aValue);
    void setEValueInGigaPascal(int aIndex, double aValue);
    void setEValueAsText(int aIndex, const std::string& aText);
    void setHeightValueInMicrometer(int aIndex, double aValue); // layers only
    void setIntrXValueInGigaPascal(int aIndex, double aValue);
    void setIntrYValueInGigaPascal(int aIndex, double aValue);
    void setMaxXXValueInGigaPascal(int aIndex, double aValue);
    // Red and bold when 0 < aMaxValue < aValue; otherwise black with the
    // style of the row's Young's modulus cell.
    void setYieldStrengthValueInGigaPascal(int aIndex, double aValue, double aMaxValue);
    void setTrueYieldStrength(double aValue, int aFittedLayer);
    void setMaterialName(int aIndex, const std::string& aName);
    void setFittedLayer(int aIndex);
    void setStrelvoLateralMode(bool aValue) { fLateralMode = aValue; }
    void hideLine(int aIndex);
    void showLine(int aIndex);

    char getExportSeparator() const { return ';'; }
    std::string resultsText() const;
    // Writes resultsText atomically. Raises AtomicFileError.
    void saveResults(const std::string& aFileName) const;

private:
    TLayerResultRow* at(int aIndex);

    std::vector<TLayerResultRow> fRows;
    bool fLateralMode = false;
};

} // namespace lamivex
