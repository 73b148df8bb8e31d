/*
 * Builds region inputs for lines, planes and cubes, and holds curve rows in a table that stores
 * only as many columns as were needed. The table's values lie row after row in one vector, fWidth
 * to a row, so fValues holds fRows * fWidth numbers. Writing beyond the stored width goes through
 * widen, which lays all rows out anew with zeros in the added columns. fWidth stays within
 * kCurveColumnCount, which lets toRows copy each stored row into a full one.
 */
#include "core/base/LamivexTypes.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace lamivex {

TRegionInputs makeRegionInputs(double x1, double x2, double y1, double y2, double z1, double z2,
                               std::int32_t xn, std::int32_t yn, std::int32_t zn)
{
    TRegionInputs r;
    r.x1 = x1;
    r.x2 = x2;
    r.y1 = y1;
    r.y2 = y2;
    r.z1 = z1;
    r.z2 = z2;
    r.xn = xn;
    r.yn = yn;
    r.zn = zn;
    return r;
}

// In this and the following functions an axis that is not used gets the range 0 to 0 and one
// point.
TRegionInputs TRegionInputs::createX(std::int32_t aSize, double aBoundary)
{
    return makeRegionInputs(-aBoundary, aBoundary, 0, 0, 0, 0, aSize, 1, 1);
}

TRegionInputs TRegionInputs::createY(std::int32_t aSize, double aBoundary)
{
    return makeRegionInputs(0, 0, -aBoundary, aBoundary, 0, 0, 1, aSize, 1);
}

// The z range starts at 0, not at -aBoundary, here and in the plane and cube forms below: a
// boundary of 5 gives z from 0 to 5, but x or y from -5 to 5.
TRegionInputs TRegionInputs::createZ(std::int32_t aSize, double aBoundary)
{
    return makeRegionInputs(0, 0, 0, 0, 0, aBoundary, 1, 1, aSize);
}

TRegionInputs TRegionInputs::createXZSym(std::int32_t aSize, double aBoundary)
{
    return makeRegionInputs(-aBoundary, aBoundary, 0, 0, 0, aBoundary, aSize, 1, aSize);
}

TRegionInputs TRegionInputs::createXYSym(std::int32_t aSize, double aBoundary)
{
    return makeRegionInputs(-aBoundary, aBoundary, -aBoundary, aBoundary, 0, 0, aSize, aSize, 1);
}

TRegionInputs TRegionInputs::createYZSym(std::int32_t aSize, double aBoundary)
{
    return makeRegionInputs(0, 0, -aBoundary, aBoundary, 0, aBoundary, 1, aSize, aSize);
}

TRegionInputs TRegionInputs::createCubeSym(std::int32_t aSize, double aBoundary)
{
    return makeRegionInputs(-aBoundary, aBoundary, -aBoundary, aBoundary, 0, aBoundary, aSize, aSize, aSize);
}

TCurveTable::TCurveTable(const TCurveValues& rows)
{
    reserve(rows.size(), kCurveColumnCount);
    for (const TCurveRow& row : rows)
        append(row.data(), kCurveColumnCount);
}

TCurveTable::Row TCurveTable::at(std::size_t k) const
{
    if (k >= fRows)
        throw std::out_of_range("curve table row " + std::to_string(k));
    return (*this)[k];
}

void TCurveTable::assign(std::size_t n, const TCurveRow& row)
{
    fValues.clear();
    fRows = 0;
    // The width is set while the table is empty, so no stored rows need moving.
    fWidth = kCurveColumnCount;
    reserve(n, kCurveColumnCount);
    for (std::size_t k = 0; k < n; ++k)
        append(row.data(), kCurveColumnCount);
}

void TCurveTable::set(std::size_t k, int c, double value)
{
    if (k >= fRows || c < 0 || c >= kCurveColumnCount)
        throw std::out_of_range("curve table cell " + std::to_string(k) + ", " + std::to_string(c));
    // Widening must come before the index is computed, as it changes where every row starts. With
    // fWidth 2, set(1, 2, v) widens to 3 and writes element 1 * 3 + 2 = 5.
    if (c >= fWidth)
        widen(c + 1);
    fValues[k * static_cast<std::size_t>(fWidth) + static_cast<std::size_t>(c)] = value;
}

// The new row is zero-filled to the full width before the given columns are copied over it;
// columns beyond kCurveColumnCount are dropped. The values must not point into this table, because
// resize may move its storage.
void TCurveTable::appendWidening(const double* values, int columns)
{
    columns = std::clamp(columns, 0, kCurveColumnCount);
    if (columns > fWidth)
        widen(columns);
    const std::size_t at = fValues.size();
    fValues.resize(at + static_cast<std::size_t>(fWidth), 0.0);
    std::memcpy(fValues.data() + at, values, static_cast<std::size_t>(columns) * sizeof(double));
    ++fRows;
}

void TCurveTable::appendRows(const double* values, std::size_t rows, int columns)
{
    const auto width = static_cast<std::size_t>(std::max(columns, 0));
    // With equal widths the block already has the table's layout and is inserted in one piece.
    // Otherwise each row is appended singly, stepping through the source by the caller's column
    // count.
    if (columns == fWidth) {
        fValues.insert(fValues.end(), values, values + rows * width);
        fRows += rows;
        return;
    }
    for (std::size_t k = 0; k < rows; ++k)
        append(values + k * width, columns);
}

void TCurveTable::reserve(std::size_t rows, int width)
{
    // Takes the larger of the present and the announced width, so the room also suffices after
    // widening to it. Only capacity changes, not fRows or fWidth.
    const auto w = static_cast<std::size_t>(std::max(fWidth, std::clamp(width, 0, kCurveColumnCount)));
    fValues.reserve(std::max(fValues.size(), rows * w));
}

// The width must not be below fWidth, or the row copies would overrun. Rows {1, 2} and {3, 4}
// widened to 3 become 1, 2, 0, 3, 4, 0.
void TCurveTable::widen(int width)
{
    if (fRows == 0) {
        fWidth = width;
        return;
    }
    std::vector<double> wider(fRows * static_cast<std::size_t>(width), 0.0);
    for (std::size_t k = 0; k < fRows; ++k)
        std::memcpy(wider.data() + k * static_cast<std::size_t>(width),
                    fValues.data() + k * static_cast<std::size_t>(fWidth),
                    static_cast<std::size_t>(fWidth) * sizeof(double));
    fValues = std::move(wider);
    fWidth = width;
}

TCurveValues TCurveTable::toRows() const
{
    // The rows start zeroed, so columns the table does not store come out as 0.
    TCurveValues rows(fRows, TCurveRow{});
    for (std::size_t k = 0; k < fRows; ++k)
        std::memcpy(rows[k].data(), fValues.data() + k * static_cast<std::size_t>(fWidth),
                    static_cast<std::size_t>(fWidth) * sizeof(double));
    return rows;
}

bool TCurveTable::operator==(const TCurveTable& other) const
{
    if (fRows != other.fRows)
        return false;
    for (std::size_t k = 0; k < fRows; ++k)
        for (std::size_t c = 0; c < static_cast<std::size_t>(kCurveColumnCount); ++c) {
            const double a = (*this)[k][c], b = other[k][c];
            // Bits are compared, not values: a NaN equals the same NaN, while 0.0 and -0.0 differ.
            if (std::memcmp(&a, &b, sizeof a) != 0)
                return false;
        }
    return true;
}

} // namespace lamivex
