#pragma once
// The field data grid: one plane of a field (xy, xz or yz) at one step, one
// component, as a table with the axis positions as headers. Values are
// read from the field when a cell is asked for; nothing is copied. The
// plane's extremes (for the unit and its scale) are found when a value or
// the unit is first asked for, and kept while the field's values and the
// choice stay the same.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lamivex {

class IQVField;

enum class TFieldPlane { xy, xz, yz };

class TFieldDataGrid {
public:
    // aComponent counts from 1, aPlaneIdx from 0 (the plane position).
    void fillGrid(const IQVField& aField, TFieldPlane aPlane, int aComponent, int aPlaneIdx, int aAniIdx);

    int columnCount() const { return static_cast<int>(fColumns.size()); } // value columns
    int rowCount() const { return static_cast<int>(fRows.size()); }       // value rows
    // Cell (c, r) for c, r >= 1 is a value; row 0 and column 0 the headers.
    double value(int aColumn, int aRow) const;
    std::string cellText(int aColumn, int aRow) const;
    const std::vector<double>& columnPositions() const { return fColumns; }
    const std::vector<double>& rowPositions() const { return fRows; }

    const std::string& unitLabel() const
    {
        scanExtremes();
        return fUnitLabel;
    }
    const std::string& horizontalCaption() const { return fHorizontal; }
    const std::string& verticalCaption() const { return fVertLabel; }
    int fixedIndex() const { return fFixed; }

    std::string csvText() const;
    std::string xyzText() const;
    std::string mthText() const;
    // ".csv" (in any case) writes one file, any other name the ".xyz" and
    // ".mth" pair, each through a temporary file renamed over the target.
    // An empty answer on success, else message 117 with the reason.
    std::string exportData(const std::string& aName) const;

private:
    // The unit label and the scale of the plane's values, from its extremes.
    void scanExtremes() const;

    const IQVField* fField = nullptr;
    TFieldPlane fPlane = TFieldPlane::xy;
    int fComponent = 1;
    int fStep = 0;
    int fFixed = 1;
    mutable double fFactor = 1.0;
    std::vector<double> fColumns;
    std::vector<double> fRows;
    mutable std::string fUnitLabel;
    // What the last scan read: the field, the choice and the field's values
    // mark (none when the field cannot tell).
    struct TScanKey {
        const IQVField* field = nullptr;
        TFieldPlane plane = TFieldPlane::xy;
        int component = 0, fixed = 0, step = 0;
        std::optional<std::pair<std::pair<std::uint64_t, std::uint64_t>, double>> mark;
        bool operator==(const TScanKey&) const = default;
    };
    mutable std::optional<TScanKey> fScanned;
    static TScanKey scanKey(const IQVField& aField, TFieldPlane aPlane, int aComponent, int aFixed,
                            int aStep);
    std::string fHorizontal;
    std::string fVertLabel;
};

} // namespace lamivex
