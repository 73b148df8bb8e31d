#pragma once
// The plain value types passed around the whole system, and TRegionInputs,
// the grid of a result field.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lamivex {

constexpr int kFieldComponentCount = 33; // stored and derived components of a field point
constexpr int kCurveColumnCount = 26;    // columns of a measured curve

using ExtNArray = std::vector<double>;
using ExtNNArray = std::vector<ExtNArray>;
using ExtNNNArray = std::vector<ExtNNArray>;
using ExtNNNNArray = std::vector<ExtNNNArray>;
using ExtNNNNNArray = std::vector<ExtNNNNArray>;
using Ext33Array = std::array<double, kFieldComponentCount>;
using ExtN33Array = std::vector<Ext33Array>;
using IntNArray = std::vector<std::int32_t>;
using BoolNArray = std::vector<bool>;

struct TGraphPoint {
    double x = 0;
    double y = 0;
};
using GraphPointArray = std::vector<TGraphPoint>;

struct fitgraphpoint {
    double p = 0;
    double h = 0;
    double t = 0;
};
using TFitGraphArray = std::vector<fitgraphpoint>;

enum class TCalcType { emodulus, inxstress, inystress };

enum class TOPFitResultAnswer { SEARCH_REGION, ABORT_FIT, KEEP_REGION, DO_CREEP, SERIES };

struct TLoadDotItem {
    double x = 0, y = 0, d = 0, f = 0, a = 0;
    double c0 = 0, c2 = 0, c4 = 0, c6 = 0, h0 = 0;
    double tx = 0, ty = 0, mt = 0, mta = 0, rot = 0, fric = 0;
};
using TLoadDotArray = std::vector<TLoadDotItem>;

struct TCListItem {
    double f = 0, a = 0, c0 = 0, c2 = 0, c4 = 0, c6 = 0, t = 0, e = 0, ny = 0;
    bool isOPCreepFit = false;
    double drawf = 0, drawh = 0;
    TCListItem* prev = nullptr; // links of a list owned elsewhere
    TCListItem* next = nullptr;
    std::int8_t calculated = 0;
};

struct TPlasticParameter {
    double b = 0, cxx = 0, cxxx = 0, cy = 0, h0 = 0, pileUpXFac = 0;
    BoolNArray layerWasCritical;
};

struct TTimeDepEmodParams {
    bool useTime = false;
    bool isCreep = false;
    double e0 = 0, e1 = 0, c = 0, t0 = 0, e2 = 0, c2 = 0, kappa = 0;
    ExtNArray indenterBValues;
    ExtNArray indenterNValues;
    ExtNArray timeValues;
    double fmax = 0;
    double forceTimeDerivativeAtMaxForce = 0;
    std::int32_t fcreepholdtimetype = 0;
    std::int32_t fcreepoptype = 0;
};

struct TIndenterItem {
    double f = 0, a = 0, c0 = 0, c2 = 0, c4 = 0, c6 = 0;
};
using TIndenterItemArray = std::vector<TIndenterItem>;

struct TExpShapedIndItem {
    double f = 0, b = 0, n = 0, e = 0, t = 0;
};
using TExpShapedIndItemArray = std::vector<TExpShapedIndItem>;

struct TTimeDependingForceResults {
    double f = 0, t = 0, a = 0, h = 0, c0 = 0, c2 = 0, c4 = 0, c6 = 0;
};

using TCurveFactors = std::array<std::int32_t, kCurveColumnCount>;
using TCurveRow = std::array<double, kCurveColumnCount>;
using TCurveValues = std::vector<TCurveRow>;

// Rows of curve columns stored as wide as the widest row, not all 26
// columns: a column beyond the width reads 0.
class TCurveTable {
public:
    // Row k, read-only; any column from 0 to 25 may be read.
    class Row {
    public:
        Row(const double* values, int width) : fValues(values), fWidth(width) {}
        double operator[](std::size_t c) const { return c < fWidth ? fValues[c] : 0.0; }

    private:
        const double* fValues;
        std::size_t fWidth;
    };

    TCurveTable() = default;
    TCurveTable(const TCurveValues& rows); // 26 columns wide
    std::size_t size() const { return fRows; }
    bool empty() const { return fRows == 0; }
    int width() const { return fWidth; }
    Row operator[](std::size_t k) const
    {
        return {fValues.data() + k * static_cast<std::size_t>(fWidth), fWidth};
    }
    // Raises std::out_of_range for a row beyond the end.
    Row at(std::size_t k) const;
    // n copies of row, 26 columns wide.
    void assign(std::size_t n, const TCurveRow& row);
    // Sets column c (0 ... 25) of row k, widening the table when needed.
    void set(std::size_t k, int c, double value);
    // Appends a row of its first `columns` values (the rest 0), widening the
    // table when needed.
    void append(const double* values, int columns)
    {
        if (columns == fWidth && fValues.size() + static_cast<std::size_t>(columns) <= fValues.capacity()) {
            fValues.insert(fValues.end(), values, values + columns);
            ++fRows;
            return;
        }
        appendWidening(values, columns);
    }
    // Appends `rows` rows of `columns` values each, one after the other.
    void appendRows(const double* values, std::size_t rows, int columns);
    // Room for rows of the given width without reallocating.
    void reserve(std::size_t rows, int width);
    // The values row by row, width() to a row; the table is left empty.
    std::vector<double> releaseValues()
    {
        std::vector<double> out = std::move(fValues);
        fValues.clear();
        fRows = 0;
        fWidth = 0;
        return out;
    }
    bool operator==(const TCurveTable& other) const;
    // The rows with all 26 columns.
    TCurveValues toRows() const;

private:
    void appendWidening(const double* values, int columns);
    void widen(int width);

    std::vector<double> fValues;
    std::size_t fRows = 0;
    int fWidth = 0;
};

struct TASCIIColumns {
    TCurveTable values;
    std::vector<std::int32_t> positions;
};
using TASCIIColumnArray = std::vector<TASCIIColumns>;

enum class TQVLineGraphLegendPosition {
    LEGEND_UPPER_LEFT,
    LEGEND_UPPER_RIGHT,
    LEGEND_LOWER_LEFT,
    LEGEND_LOWER_RIGHT
};

// The grid of a result field. A plane is a range from 0 to 0 with one point;
// depth z counts from the surface (0) into the material.
struct TRegionInputs {
    double x1 = 0, x2 = 0;
    double y1 = 0, y2 = 0;
    double z1 = 0, z2 = 0;
    std::int32_t xn = 0, yn = 0, zn = 0;

    TRegionInputs copy() const { return *this; }

    // Symmetric grids with aSize points over the half width aBoundary:
    // x and y from -aBoundary to aBoundary, z from 0 to aBoundary; the
    // other axes are planes at 0.
    static TRegionInputs createX(std::int32_t aSize, double aBoundary);
    static TRegionInputs createY(std::int32_t aSize, double aBoundary);
    static TRegionInputs createZ(std::int32_t aSize, double aBoundary);
    static TRegionInputs createXZSym(std::int32_t aSize, double aBoundary);
    static TRegionInputs createXYSym(std::int32_t aSize, double aBoundary);
    static TRegionInputs createYZSym(std::int32_t aSize, double aBoundary);
    static TRegionInputs createCubeSym(std::int32_t aSize, double aBoundary);

    bool operator==(const TRegionInputs&) const = default;
};

TRegionInputs makeRegionInputs(double x1, double x2, double y1, double y2, double z1, double z2,
                               std::int32_t xn, std::int32_t yn, std::int32_t zn);

} // namespace lamivex
