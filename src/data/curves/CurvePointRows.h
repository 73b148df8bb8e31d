#pragma once

#include "core/base/LamivexTypes.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace lamivex {

// A curve's points row by row, only as wide as the columns the curve uses;
// a column beyond the width reads 0. Copies share the values until one of
// them is changed (the first change takes a copy of its own).
class TCurvePointRows {
public:
    std::size_t size() const { return fRows; }
    bool empty() const { return fRows == 0; }
    int width() const { return fWidth; }

    double get(std::size_t k, int c) const
    {
        return c < fWidth ? values()[k * static_cast<std::size_t>(fWidth) + static_cast<std::size_t>(c)]
                          : 0.0;
    }
    // Column c (0 ... 25) of row k, widening the rows when needed.
    double& ref(std::size_t k, int c)
    {
        if (c >= fWidth)
            widen(c + 1);
        return own()[k * static_cast<std::size_t>(fWidth) + static_cast<std::size_t>(c)];
    }
    double* row(std::size_t k) { return own().data() + k * static_cast<std::size_t>(fWidth); }
    const double* row(std::size_t k) const { return values().data() + k * static_cast<std::size_t>(fWidth); }

    void clear()
    {
        fValues.reset();
        fRows = 0;
    }
    // n rows of zeros, `width` columns wide.
    void reset(std::size_t n, int width)
    {
        fWidth = std::clamp(width, 0, kCurveColumnCount);
        fRows = n;
        fValues = std::make_shared<std::vector<double>>(n * static_cast<std::size_t>(fWidth), 0.0);
    }
    // Takes n rows of `width` columns, row by row, as they are (`values`
    // holds n * width of them).
    void adopt(std::vector<double>&& values, std::size_t n, int width)
    {
        fWidth = std::clamp(width, 0, kCurveColumnCount);
        fRows = n;
        values.resize(n * static_cast<std::size_t>(fWidth));
        fValues = std::make_shared<std::vector<double>>(std::move(values));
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
        std::vector<double>& v = own();
        v.insert(v.end(), values.begin(), values.begin() + fWidth);
        ++fRows;
    }
    void copyRow(std::size_t to, std::size_t from) { std::copy_n(row(from), fWidth, row(to)); }
    void truncate(std::size_t n)
    {
        fRows = std::min(n, fRows);
        own().resize(fRows * static_cast<std::size_t>(fWidth));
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
            std::copy_n(values().data() + k * static_cast<std::size_t>(fWidth), fWidth,
                        wider.data() + k * static_cast<std::size_t>(width));
        fValues = std::make_shared<std::vector<double>>(std::move(wider));
        fWidth = width;
    }
    const std::vector<double>& values() const
    {
        static const std::vector<double> none;
        return fValues ? *fValues : none;
    }
    // The values for a change: shared ones are copied first.
    std::vector<double>& own()
    {
        if (!fValues)
            fValues = std::make_shared<std::vector<double>>();
        else if (fValues.use_count() > 1)
            fValues = std::make_shared<std::vector<double>>(*fValues);
        return *fValues;
    }

    std::shared_ptr<std::vector<double>> fValues;
    std::size_t fRows = 0;
    int fWidth = 0;
};

} // namespace lamivex
