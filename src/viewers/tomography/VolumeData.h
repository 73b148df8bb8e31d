#pragma once
// One value component of one frame of a result field as volume data: values
// scaled to [0, 1] by the component's minimum and maximum, optionally
// reversed, with the transparency cut applied, as 32-bit floats with x
// outermost and z fastest.

#include "data/fields/QVField.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace lamivex {

// Scaled access to one component and frame of a field. The frame is clamped
// to the steps the field holds; a constant component reads 0 everywhere,
// reversed or not.
class TFieldDataAccess {
public:
    TFieldDataAccess(const IQVField& aField, int aFieldCompIdx, int aAniIdx, bool aGlobalScale,
                     bool aReverseData);
    // 0-based indexes; 0 for an index at or beyond the field's count.
    double getScaledFieldData(int aXIdx, int aYIdx, int aZIdx) const;
    int getFrame() const { return fAniIdx; }
    double getMin() const { return fMin; }
    double getMax() const { return fMax; }
    // The frame's values of the component that are not finite (the scale
    // comes from the finite values alone); -1 while not yet counted: the
    // values of a stored field with finite extremes are counted by the fill.
    std::int64_t skippedValues() const { return fSkippedValues; }
    // The scaled value of a raw field value.
    double scale(double aValue) const
    {
        // A constant component (or extremes not yet known) reads 0, reversed
        // or not: nothing in it stands out, and nothing becomes NaN.
        if (fInvRange == 0.0 || !(aValue - aValue == 0.0))
            return 0.0;
        const double v = (aValue - fMin) * fInvRange;
        return fReverse ? 1.0 - v : v;
    }
    // scale(v) = v * factor + offset for a finite v (both 0 for a constant
    // component).
    double scaleFactor() const { return fInvRange == 0.0 ? 0.0 : (fReverse ? -fInvRange : fInvRange); }
    double scaleOffset() const
    {
        return fInvRange == 0.0 ? 0.0 : (fReverse ? 1.0 + fMin * fInvRange : -fMin * fInvRange);
    }
    const IQVField& field() const { return fField; }
    int component() const { return fFieldComp; }

private:
    void scaleFromFiniteValues(bool aTakeScale);

    const IQVField& fField;
    std::int64_t fSkippedValues = -1;
    double fMax = 0;
    double fMin = 0;
    double fInvRange = 0; // 0 for a constant component
    int fFieldComp;
    int fAniIdx;
    bool fReverse;
};

// A frame index kept within the steps 0 ... aLastStep of a field.
int clampFrame(int aFrame, int aLastStep);

// The transparency cut: values strictly between low and high become 0. A
// high bound of 0 switches the cut off.
struct TransparencyCut {
    double low = 0;
    double high = 0;
    static TransparencyCut fromPercent(double aFromPercent, double aToPercent);
    bool active() const { return high != 0; }
    double apply(double aValue) const
    {
        // Without branches: the fill runs this once per sample.
        const bool inside = active() & (low < aValue) & (aValue < high);
        return inside ? 0.0 : aValue;
    }
};

// Size and box of the volume: one sample per field point and axis unless the
// volume would exceed the memory budget or the largest 3D texture, in which
// case every stride-th point is taken. The box edges follow the field's
// physical extents, the longest edge being kBoxEdge scene units.
struct VolumeGeometry {
    int nx = 0, ny = 0, nz = 0; // samples per field axis
    int strideX = 1, strideY = 1, strideZ = 1;
    double boxX = 0, boxY = 0, boxZ = 0; // edges along the field's x, y and z
    bool downsampled = false;
    std::size_t voxelCount() const
    {
        return static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny) * static_cast<std::size_t>(nz);
    }
};

constexpr double kBoxEdge = 20.0;
// 512 MiB of floats.
constexpr std::size_t kDefaultVoxelBudget = std::size_t(128) * 1024 * 1024;

VolumeGeometry volumeGeometry(const IQVField& aField, int aMaxTextureSize,
                              std::size_t aVoxelBudget = kDefaultVoxelBudget);

// The note shown in the view when the volume had to be reduced; empty when not.
std::string downsampleNote(const IQVField& aField, const VolumeGeometry& aGeometry);
// The view's note: the reduction, and how many values were left out of the
// colour scale because they are not finite; empty when neither applies.
std::string volumeNoteText(const IQVField& aField, const VolumeGeometry& aGeometry, std::int64_t aSkipped);

// The camera preset the view opens with: one that faces a field whose y or
// x axis has a single point, "Front" otherwise.
int defaultCameraPreset(const IQVField& aField);

// Position of sample (x, y, z) in the buffer: x outermost, z fastest.
constexpr std::size_t volumeBufferIndex(int x, int y, int z, int ny, int nz)
{
    return (static_cast<std::size_t>(x) * static_cast<std::size_t>(ny) + static_cast<std::size_t>(y)) *
               static_cast<std::size_t>(nz) +
           static_cast<std::size_t>(z);
}

// Central differences at every sample of slab x of a volume laid out as
// above, four floats per sample into aOut (resized to ny x nz x 4): the
// differences along x, z and y (the order of the view's object axes), then
// 0. A sample on an edge stands in for its missing neighbour, as a texture
// clamped to its edge does.
void volumeGradientSlab(const std::vector<float>& aData, int nx, int ny, int nz, int x,
                        std::vector<float>& aOut);

// Fills aBuffer (resized to the geometry) with the cut of the scaled values;
// returns how many of the frame's values of the component are not finite.
std::int64_t fillVolume(const TFieldDataAccess& aAccess, const VolumeGeometry& aGeometry,
                        const TransparencyCut& aCut, std::vector<float>& aBuffer);

} // namespace lamivex
