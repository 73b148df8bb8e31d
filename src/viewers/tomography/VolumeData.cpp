/*
 * Turns one component of one frame of a field into the float buffer of a volume texture, with its
 * size, proportions and gradients. The accessor fixes the frame and the value scale first; the
 * geometry picks a stride per axis that meets the texture and voxel limits; the fill then combines
 * both with the transparency cut. Non-finite values stay out of the scale and are counted once,
 * either by the accessor or by the fill, and the count ends up in the note for the user. Field
 * indices start at 1, buffer indices at 0.
 */
#include "viewers/tomography/VolumeData.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace lamivex {

TFieldDataAccess::TFieldDataAccess(const IQVField& aField, int aFieldCompIdx, int aAniIdx, bool aGlobalScale,
                                   bool aReverseData)
    : fField(aField), fFieldComp(aFieldCompIdx),
      fAniIdx(clampFrame(aAniIdx, aField.getCalculatedAniLength())), fReverse(aReverseData)
{
    // The global extremes span the whole animation, so a colour means the same value in each
    // frame; the local ones stretch the scale to this frame.
    if (aGlobalScale) {
        fMax = fField.getGlobalMaxValue(fFieldComp);
        fMin = fField.getGlobalMinValue(fFieldComp);
    } else {
        fMax = fField.getLocalMaxValue(fFieldComp, fAniIdx);
        fMin = fField.getLocalMinValue(fFieldComp, fAniIdx);
    }
    // An infinite value would make every other sample 0: the scale is taken
    // from the finite values of the frame, and the rest are counted. With
    // finite extremes a stored field's values are counted by the fill, which
    // reads them all anyway.
    const bool finiteExtremes = std::isfinite(fMax) && std::isfinite(fMin);
    // Fields of other types are counted here even when their extremes are finite, because the fill
    // counts only for a TQVField. The argument says whether the scale is replaced as well.
    if (!finiteExtremes || !dynamic_cast<const TQVField*>(&aField))
        scaleFromFiniteValues(!finiteExtremes);
    const double range = fMax - fMin;
    // A constant field has range 0, and extremes far apart can overflow to infinity; neither gives
    // a usable factor, so fInvRange keeps its initial value. For -50 to 150 the factor is 0.005.
    if (range != 0.0 && std::isfinite(range))
        fInvRange = 1.0 / range;
}

// Walks all points of the current frame. When it takes the scale, the extremes come from this
// frame alone, even if the global scale was asked for.
void TFieldDataAccess::scaleFromFiniteValues(bool aTakeScale)
{
    // Started the wrong way round, so mx >= mn holds later only if at least one finite value was
    // found. A frame without any gets the scale 0 to 0.
    double mx = -HUGE_VAL, mn = HUGE_VAL;
    std::int64_t skipped = 0;
    for (int x = 1; x <= fField.getXCount(); ++x)
        for (int y = 1; y <= fField.getYCount(); ++y)
            for (int z = 1; z <= fField.getZCount(); ++z) {
                const double v = fField.getValueFromRangeArray(x, y, z, fAniIdx, fFieldComp);
                if (!std::isfinite(v)) {
                    ++skipped;
                    continue;
                }
                mx = std::max(mx, v);
                mn = std::min(mn, v);
            }
    fSkippedValues = skipped;
    if (!aTakeScale)
        return;
    fMax = mx >= mn ? mx : 0.0;
    fMin = mx >= mn ? mn : 0.0;
}

// Takes indices from 0 and adds 1 for the field. Positions outside the field read as 0 instead of
// failing, which the general path of fillVolume relies on.
double TFieldDataAccess::getScaledFieldData(int aXIdx, int aYIdx, int aZIdx) const
{
    if (aXIdx < 0 || aYIdx < 0 || aZIdx < 0 || aXIdx >= fField.getXCount() || aYIdx >= fField.getYCount() ||
        aZIdx >= fField.getZCount())
        return 0.0;
    return scale(fField.getValueFromRangeArray(aXIdx + 1, aYIdx + 1, aZIdx + 1, fAniIdx, fFieldComp));
}

int clampFrame(int aFrame, int aLastStep)
{
    // The inner max keeps the upper bound at 0 or more, since std::clamp needs ordered bounds.
    // Frame 12 with last step 9 gives 9; a negative last step gives 0.
    return std::clamp(aFrame, 0, std::max(0, aLastStep));
}

TransparencyCut TransparencyCut::fromPercent(double aFromPercent, double aToPercent)
{
    return {aFromPercent / 100.0, aToPercent / 100.0};
}

namespace {

double extent(double aStart, double aEnd)
{
    // An axis may run downwards, so the sign is dropped. A non-finite extent counts as none and
    // later gets the substitute thickness.
    const double e = std::fabs(aEnd - aStart);
    return std::isfinite(e) ? e : 0.0;
}

} // namespace

// Limits and counts are raised to at least 1 first, so the divisions hold and an empty field still
// yields a volume of one sample.
VolumeGeometry volumeGeometry(const IQVField& aField, int aMaxTextureSize, std::size_t aVoxelBudget)
{
    VolumeGeometry g;
    const int cx = std::max(1, aField.getXCount());
    const int cy = std::max(1, aField.getYCount());
    const int cz = std::max(1, aField.getZCount());
    const int limit = std::max(1, aMaxTextureSize);
    const std::size_t budget = std::max<std::size_t>(1, aVoxelBudget);
    // Rounds up, so a last partial stride still gets its sample: 10 points at stride 3 are read at
    // 0, 3, 6 and 9.
    auto samples = [](int count, int stride) { return (count + stride - 1) / stride; };
    // The smallest stride that fits the texture limit: 1000 points with a limit of 256 give stride
    // 4 and 250 samples.
    g.strideX = (cx + limit - 1) / limit;
    g.strideY = (cy + limit - 1) / limit;
    g.strideZ = (cz + limit - 1) / limit;
    auto total = [&] {
        return static_cast<std::size_t>(samples(cx, g.strideX)) *
               static_cast<std::size_t>(samples(cy, g.strideY)) *
               static_cast<std::size_t>(samples(cz, g.strideZ));
    };
    // Thin out the axis with the most samples until the budget holds.
    while (total() > budget) {
        const int sx = samples(cx, g.strideX), sy = samples(cy, g.strideY), sz = samples(cz, g.strideZ);
        if (sx >= sy && sx >= sz)
            ++g.strideX;
        else if (sy >= sz)
            ++g.strideY;
        else
            ++g.strideZ;
    }
    g.nx = samples(cx, g.strideX);
    g.ny = samples(cy, g.strideY);
    g.nz = samples(cz, g.strideZ);
    g.downsampled = g.strideX > 1 || g.strideY > 1 || g.strideZ > 1;

    // Physical extents; an axis of one point (or of no extent) is as thick
    // as one sample spacing of the other axes.
    double ex = cx > 1 ? extent(aField.getXStart(), aField.getXEnd()) : 0.0;
    double ey = cy > 1 ? extent(aField.getYStart(), aField.getYEnd()) : 0.0;
    double ez = cz > 1 ? extent(aField.getZStart(), aField.getZEnd()) : 0.0;
    double spacingSum = 0;
    int spacingCount = 0;
    if (ex > 0) {
        // Uses the field's own point count, not the thinned one, so the proportions do not depend
        // on the strides.
        spacingSum += ex / (cx - 1);
        ++spacingCount;
    }
    if (ey > 0) {
        spacingSum += ey / (cy - 1);
        ++spacingCount;
    }
    if (ez > 0) {
        spacingSum += ez / (cz - 1);
        ++spacingCount;
    }
    // With spacings of 1 along x and 2 along y, a single z layer becomes 1.5 thick. If no axis has
    // an extent, all three get 1 and the box is a cube.
    const double spacing = spacingCount > 0 ? spacingSum / spacingCount : 1.0;
    if (ex <= 0)
        ex = spacing;
    if (ey <= 0)
        ey = spacing;
    if (ez <= 0)
        ez = spacing;
    // Each extent is positive by now, so this can divide. The longest axis gets the full kBoxEdge
    // and the others their share of it.
    const double longest = std::max({ex, ey, ez});
    g.boxX = kBoxEdge * ex / longest;
    g.boxY = kBoxEdge * ey / longest;
    g.boxZ = kBoxEdge * ez / longest;
    return g;
}

std::string downsampleNote(const IQVField& aField, const VolumeGeometry& aGeometry)
{
    if (!aGeometry.downsampled)
        return {};
    std::ostringstream s;
    s << "volume reduced from " << aField.getXCount() << " x " << aField.getYCount() << " x "
      << aField.getZCount() << " to " << aGeometry.nx << " x " << aGeometry.ny << " x " << aGeometry.nz
      << " points";
    return s.str();
}

std::string volumeNoteText(const IQVField& aField, const VolumeGeometry& aGeometry, std::int64_t aSkipped)
{
    std::string note = downsampleNote(aField, aGeometry);
    // A negative count, meaning not counted yet, adds no text, just like zero.
    if (aSkipped > 0) {
        if (!note.empty())
            note += "; ";
        note += std::to_string(aSkipped) + (aSkipped == 1 ? " value is" : " values are") +
                " not finite (NaN or infinity) and left out of the colour scale";
    }
    return note;
}

int defaultCameraPreset(const IQVField& aField)
{
    // The field's y is the scene's depth axis, its x the scene's x; "Front"
    // looks along the field's z.
    const bool flatX = aField.getXCount() == 1, flatY = aField.getYCount() == 1;
    if (flatY && !flatX)
        return 1; // "Right", along the field's y
    if (flatX && !flatY)
        return 4; // "Top", along the field's x
    // Reached when both x and y are flat or neither is, which includes a field flat only in z.
    return 2;
}

// Writes four floats per sample for the plane at x, with z running fastest. The values are plain
// differences between neighbours, not divided by the distance: a row of 0.2, 0.5, 0.9 gives 0.7 in
// the middle and 0.3 at its start.
void volumeGradientSlab(const std::vector<float>& aData, int nx, int ny, int nz, int x,
                        std::vector<float>& aOut)
{
    aOut.assign(static_cast<std::size_t>(ny) * static_cast<std::size_t>(nz) * 4, 0.0f);
    // An x outside the volume or a buffer of another size leaves the slab all zero.
    if (nx <= 0 || ny <= 0 || nz <= 0 || x < 0 || x >= nx ||
        aData.size() !=
            static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny) * static_cast<std::size_t>(nz))
        return;
    // Neighbours stop at the border, so the difference there spans one step instead of two, and an
    // axis of one sample gets 0.
    const int x0 = std::max(x - 1, 0), x1 = std::min(x + 1, nx - 1);
    float* out = aOut.data();
    for (int y = 0; y < ny; ++y) {
        const int y0 = std::max(y - 1, 0), y1 = std::min(y + 1, ny - 1);
        const float* row = &aData[volumeBufferIndex(x, y, 0, ny, nz)];
        const float* prevX = &aData[volumeBufferIndex(x0, y, 0, ny, nz)];
        const float* nextX = &aData[volumeBufferIndex(x1, y, 0, ny, nz)];
        const float* prevY = &aData[volumeBufferIndex(x, y0, 0, ny, nz)];
        const float* nextY = &aData[volumeBufferIndex(x, y1, 0, ny, nz)];
        for (int z = 0; z < nz; ++z, out += 4) {
            out[0] = nextX[z] - prevX[z];
            // The field's z goes second and its y third, because the field's y is the scene's
            // depth axis. The fourth float stays 0.
            out[1] = row[std::min(z + 1, nz - 1)] - row[std::max(z - 1, 0)];
            out[2] = nextY[z] - prevY[z];
        }
    }
}

std::int64_t fillVolume(const TFieldDataAccess& aAccess, const VolumeGeometry& g, const TransparencyCut& aCut,
                        std::vector<float>& aBuffer)
{
    const IQVField& field = aAccess.field();
    const auto* stored = dynamic_cast<const TQVField*>(&field);
    // True when the last sample of each axis still lies inside the field. Only then may the buffer
    // skip the zero fill; otherwise the samples passed over below would keep old contents.
    const bool covers = g.nx * g.strideX <= field.getXCount() + g.strideX - 1 &&
                        g.ny * g.strideY <= field.getYCount() + g.strideY - 1 &&
                        g.nz * g.strideZ <= field.getZCount() + g.strideZ - 1;
    if (stored && covers)
        aBuffer.resize(g.voxelCount()); // every sample is written below
    else
        aBuffer.assign(g.voxelCount(), 0.0f);
    float* out = aBuffer.data();
    if (stored) {
        // One plane of x at a time, read in a single pass over the store.
        const int cy = field.getYCount(), cz = field.getZCount();
        const double a = aAccess.scaleFactor(), b = aAccess.scaleOffset();
        const bool active = aCut.active();
        const double low = aCut.low, high = aCut.high;
        // A negative count means the accessor left the counting to this pass.
        const bool count = aAccess.skippedValues() < 0;
        std::int64_t skipped = 0;
        std::vector<double> slab;
        auto countSlab = [&] {
            std::int64_t n = 0;
            for (const double v : slab)
                n += !(v - v == 0.0);
            skipped += n;
        };
        for (int x = 0; x < g.nx; ++x) {
            const int xi = x * g.strideX;
            if (xi >= field.getXCount()) {
                out += static_cast<std::size_t>(g.ny) * static_cast<std::size_t>(g.nz);
                continue;
            }
            // The planes a thinned volume leaves out are read for the count only.
            for (int skippedPlane = 1;
                 count && skippedPlane < g.strideX && xi + skippedPlane < field.getXCount(); ++skippedPlane) {
                // At stride 3 the planes after the sampled one, two at most, are read too, so that
                // the count covers the whole frame.
                stored->getComponentSlab(xi + skippedPlane + 1, aAccess.getFrame(), aAccess.component(),
                                         slab);
                countSlab();
            }
            // Read after the skipped planes, because they share the slab buffer and the rows below
            // must come from this plane.
            stored->getComponentSlab(xi + 1, aAccess.getFrame(), aAccess.component(), slab);
            if (count)
                countSlab();
            // The output pointer advances in the loop header, so a row skipped by continue still
            // keeps its place in the buffer.
            for (int y = 0; y < g.ny; ++y, out += g.nz) {
                const int yi = y * g.strideY;
                if (yi >= cy)
                    continue;
                const double* row = slab.data() + static_cast<std::size_t>(yi) * static_cast<std::size_t>(cz);
                const int n = std::min(g.nz, (cz + g.strideZ - 1) / g.strideZ);
                for (int z = 0; z < n; ++z) {
                    // v * a + b is the scaled value; NaN and infinities read 0.
                    const double raw = row[static_cast<std::size_t>(z) * static_cast<std::size_t>(g.strideZ)];
                    double v = raw * a + b;
                    v = (v - v == 0.0) ? v : 0.0;
                    // Both bounds are exclusive: a cut from 0.1 to 0.4 clears 0.25 but keeps 0.1
                    // and 0.4 themselves. The single & evaluates all three conditions without
                    // branching in this innermost loop.
                    const bool cut = active & (low < v) & (v < high);
                    out[z] = static_cast<float>(cut ? 0.0 : v);
                }
            }
        }
        return count ? skipped : aAccess.skippedValues();
    }
    // Other field types are read point by point through the accessor, which already counted their
    // non-finite values when it was built.
    for (int x = 0; x < g.nx; ++x)
        for (int y = 0; y < g.ny; ++y)
            for (int z = 0; z < g.nz; ++z)
                *out++ = static_cast<float>(
                    aCut.apply(aAccess.getScaledFieldData(x * g.strideX, y * g.strideY, z * g.strideZ)));
    return aAccess.skippedValues();
}

} // namespace lamivex
