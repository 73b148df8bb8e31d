#pragma once

#include "core/base/LamivexTypes.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace lamivex {

// A curve's points row by row, only as wide as the columns the curve uses;
// a column beyond the width reads 0.
class TCurvePointRows {
public:
    std::size_t size() const { return fRows; }
    bool empty() const { return fRows == 0; }
    int width() const { return fWidth; }

    double get(std::size_t k, int c) const
    {
        return c < fWidth ? fValues[k * static_cast<std::size_t>(fWidth) + static_cast<std::size_t>(c)] : 0.0;
    }
    // Column c (0 ... 25) of row k, widening the rows when needed.
    double& ref(std::size_t k, int c)
    {
        if (c >= fWidth)
            widen(c + 1);
        return fValues[k * static_cast<std::size_t>(fWidth) + static_cast<std::size_t>(c)];
    }
    double* row(std::size_t k) { return fValues.data() + k * static_cast<std::size_t>(fWidth); }
    const double* row(std::size_t k) const { return fValues.data() + k * static_cast<std::size_t>(fWidth); }

    void clear()
    {
        fValues.clear();
        fRows = 0;
    }
    // n rows of zeros, `width` columns wide.
    void reset(std::size_t n, int width)
    {
        fWidth = std::clamp(width, 0, kCurveColumnCount);
        fRows = n;
        fValues.assign(n * static_cast<std::size_t>(fWidth), 0.0);
    }
    // The first `width` columns of the rows.
    void assign(const TCurveValues& rows, int width)
    {
        reset(rows.size(), width);
        for (std::size_t k = 0; k < fRows; ++k)
            std::copy_n(rows[k].begin(), fWidth, row(k));
    }
    // Appends the first `width()` columns of a row; an empty table takes
    // the given width first.
    void append(const TCurveRow& values, int widthWhenEmpty)
    {
        if (fRows == 0)
            reset(0, widthWhenEmpty);
        fValues.insert(fValues.end(), values.begin(), values.begin() + fWidth);
        ++fRows;
    }
    void copyRow(std::size_t to, std::size_t from) { std::copy_n(row(from), fWidth, row(to)); }
    void truncate(std::size_t n)
    {
        fRows = std::min(n, fRows);
        fValues.resize(fRows * static_cast<std::size_t>(fWidth));
    }
    // The rows with all 26 columns.
    TCurveValues toRows() const
    {
        TCurveValues out(fRows, TCurveRow{});
        for (std::size_t k = 0; k < fRows; ++k)
            std::copy_n(row(k), fWidth, out[k].begin());
        return out;
    }

private:
    void widen(int width)
    {
        std::vector<double> wider(fRows * static_cast<std::size_t>(width), 0.0);
        for (std::size_t k = 0; k < fRows; ++k)
            std::copy_n(row(k), fWidth, wider.data() + k * static_cast<std::size_t>(width));
        fValues = std::move(wider);
        fWidth = width;
    }

    std::vector<double> fValues;
    std::size_t fRows = 0;
    int fWidth = 0;
};

} // namespace lamivex
