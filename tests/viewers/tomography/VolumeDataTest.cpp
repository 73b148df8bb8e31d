/*
 * Checks the path from a stored field to the float volume and its gradients. volumeGeometry picks
 * the sample counts, strides and box size; TFieldDataAccess selects a component and frame, scales
 * it to the range 0 to 1 and may reverse it; fillVolume then applies the TransparencyCut, writes
 * the buffer with z running fastest and returns how many non-finite values it met. Field points
 * count from 1, while indexes into the access and the volume count from 0, so expected positions
 * shift by one between the two.
 */
#include "viewers/tomography/VolumeData.h"

#include "TomographyTestFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace lamivex {
namespace {

using test::hotBallField;
using test::kVonMises;

TEST(TransparencyCut, Cases)
{
    struct Case {
        double from, to, value, expected;
    };
    const Case cases[] = {
        {0, 0, 0.1, 0.1},                           // "to" 0 switches the cut off
        {50, 0, 0.1, 0.1},                          // ... whatever "from" says
        {0, 20, 0.1, 0.0},                          // strictly between
        {0, 20, 0.0, 0.0},                          // 0 itself stays (it is 0)
        {0, 20, 0.2, 0.2},                          // the upper bound stays
        {0, 20, 0.5, 0.5},                          // above
        {10, 20, 0.1, 0.1},                         // the lower bound stays
        {10, 20, 0.05, 0.05}, {30, 20, 0.25, 0.25}, // from >= to: nothing lies between
        {20, 20, 0.2, 0.2},
    };
    for (const Case& c : cases) {
        // The bounds come in percent and the values run from 0 to 1, so 20 becomes 0.2. With 10
        // and 20 the value 0.1 stays, whereas 0.15 would become 0.
        const TransparencyCut cut = TransparencyCut::fromPercent(c.from, c.to);
        // "to" alone decides whether the cut is active; with 30 and 20 it is active and still
        // removes nothing.
        EXPECT_EQ(cut.active(), c.to != 0);
        EXPECT_DOUBLE_EQ(cut.apply(c.value), c.expected) << c.from << ".." << c.to << " at " << c.value;
    }
}

TEST(FieldDataAccess, ScalingReverseAndIndexesBeyondTheCounts)
{
    // With 5 points per axis the hot centre is field point (3, 3, 3), index (2, 2, 2) in the
    // access, and holds 1, 2 and 3 in frames 0, 1 and 2. The corner (0, 0, 0) lies outside the
    // ball and is 0.
    auto f = hotBallField(5, 2);
    ASSERT_TRUE(f);
    // Local scaling: every frame by its own extremes.
    TFieldDataAccess local(*f, kVonMises, 2, false, false);
    EXPECT_DOUBLE_EQ(local.getScaledFieldData(2, 2, 2), 1.0);
    EXPECT_DOUBLE_EQ(local.getScaledFieldData(0, 0, 0), 0.0);
    // Global scaling: frame 0 peaks at a third of the largest value.
    TFieldDataAccess global(*f, kVonMises, 0, true, false);
    EXPECT_DOUBLE_EQ(global.getScaledFieldData(2, 2, 2), 1.0 / 3.0);
    // Reverse before anything else.
    TFieldDataAccess reversed(*f, kVonMises, 0, false, true);
    EXPECT_DOUBLE_EQ(reversed.getScaledFieldData(2, 2, 2), 0.0);
    EXPECT_DOUBLE_EQ(reversed.getScaledFieldData(0, 0, 0), 1.0);
    // Beyond the counts: 0, not reversed.
    for (const auto& idx :
         {std::array{5, 0, 0}, std::array{0, 5, 0}, std::array{0, 0, 7}, std::array{-1, 0, 0}})
        EXPECT_EQ(reversed.getScaledFieldData(idx[0], idx[1], idx[2]), 0.0);
}

TEST(FieldDataAccess, FrameClampedAndConstantFieldWithoutNaN)
{
    auto f = hotBallField(4, 2);
    ASSERT_TRUE(f);
    struct Case {
        int asked, used;
    };
    // The frames run from 0 to 2; a request below or above them is moved to the nearest end.
    for (const Case c : {Case{-400, 0}, Case{-1, 0}, Case{0, 0}, Case{2, 2}, Case{3, 2}, Case{400, 2}}) {
        TFieldDataAccess a(*f, kVonMises, c.asked, false, false);
        EXPECT_EQ(a.getFrame(), c.used) << c.asked;
    }
    // Component 5 is 0 everywhere: min = max.
    for (bool reverse : {false, true}) {
        // With min equal to max a plain scaling would divide by 0. The result is 0 instead, and
        // reversing does not turn it into 1.
        TFieldDataAccess constant(*f, 5, 0, false, reverse);
        std::vector<float> buf;
        fillVolume(constant, volumeGeometry(*f, 2048), {}, buf);
        for (float v : buf)
            ASSERT_EQ(v, 0.0f);
    }
}

// One infinite value must not flatten the rest: the scale comes from the
// finite values, and the values left out are counted.
TEST(FieldDataAccess, NonFiniteValuesAreLeftOutOfTheScaleAndCounted)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<double> planted;
        std::int64_t skipped;
    };
    const Case cases[] = {{{}, 0}, {{nan}, 1}, {{inf}, 1}, {{-inf, nan}, 2}, {{inf, -inf, nan}, 3}};
    for (const Case& c : cases) {
        auto f = hotBallField(5);
        ASSERT_TRUE(f);
        // The planted points, at most (1, 1, 1) to (1, 1, 3), lie outside the ball and were 0, so
        // the finite extremes stay 0 and 1.
        for (std::size_t i = 0; i < c.planted.size(); ++i)
            f->setValue(1, 1, static_cast<int>(i) + 1, 0, kVonMises, c.planted[i]);
        // Runs after the planting, so that the search for the extremes meets the non-finite
        // values.
        f->FindMinMaxForRangeArray();
        TFieldDataAccess a(*f, kVonMises, 0, false, false);
        EXPECT_DOUBLE_EQ(a.getMax(), 1.0) << c.planted.size();
        EXPECT_DOUBLE_EQ(a.getMin(), 0.0) << c.planted.size();
        EXPECT_DOUBLE_EQ(a.getScaledFieldData(2, 2, 2), 1.0) << c.planted.size(); // the hot centre
        std::vector<float> buf;
        EXPECT_EQ(fillVolume(a, volumeGeometry(*f, 2048), {}, buf), c.skipped) << c.planted.size();
        EXPECT_FLOAT_EQ(*std::max_element(buf.begin(), buf.end()), 1.0f) << c.planted.size();
        // A thinned volume still counts the values of the planes it leaves out.
        for (int y = 1; y <= 5; ++y)
            for (int z = 1; z <= 5; ++z)
                f->setValue(2, y, z, 0, kVonMises, nan);
        // The NaN plane at x = 2 shares no point with the values planted at x = 1, so it adds
        // exactly 5 x 5 = 25 to the count.
        TFieldDataAccess thinned(*f, kVonMises, 0, false, false);
        // A budget of 27 voxels leaves 3 x 3 x 3 points, every second one per axis, which passes
        // over the plane x = 2. The count must still equal that of the full volume below.
        EXPECT_EQ(fillVolume(thinned, volumeGeometry(*f, 2048, 27), {}, buf), c.skipped + 25)
            << c.planted.size();
        EXPECT_EQ(fillVolume(thinned, volumeGeometry(*f, 2048), {}, buf), c.skipped + 25) << c.planted.size();
    }
}

TEST(VolumeFill, BufferIndexZFastestAndTheCut)
{
    // The index is (x * ny + y) * nz + z. With ny = 3 and nz = 4 the point (2, 2, 3) gives (2 * 3
    // + 2) * 4 + 3 = 35, the last place of a 3 x 3 x 4 buffer.
    EXPECT_EQ(volumeBufferIndex(0, 0, 1, 3, 4), 1u);
    EXPECT_EQ(volumeBufferIndex(0, 1, 0, 3, 4), 4u);
    EXPECT_EQ(volumeBufferIndex(1, 0, 0, 3, 4), 12u);
    EXPECT_EQ(volumeBufferIndex(2, 2, 3, 3, 4), 35u);

    // Component 1 is x: along the buffer x changes slowest.
    auto f = std::make_unique<TQVField>();
    // Three different counts, 3, 2 and 4, and a value that differs at each point make swapped axes
    // show up.
    f->init(makeRegionInputs(0, 2, 0, 1, 0, 3, 3, 2, 4));
    ASSERT_EQ(f->initField(0), 0);
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 2; ++y)
            for (int z = 1; z <= 4; ++z)
                f->setValue(x, y, z, 0, 1, 100.0 * x + 10.0 * y + z);
    f->FindMinMaxForRangeArray();
    TFieldDataAccess a(*f, 1, 0, false, false);
    const VolumeGeometry g = volumeGeometry(*f, 2048);
    ASSERT_EQ(g.voxelCount(), 24u);
    std::vector<float> buf;
    fillVolume(a, g, {}, buf);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y)
            for (int z = 0; z < 4; ++z)
                EXPECT_FLOAT_EQ(buf[volumeBufferIndex(x, y, z, 2, 4)],
                                static_cast<float>(a.getScaledFieldData(x, y, z)));

    // The cut applies after scaling and reversing: with "to" 20 % of a
    // reversed field the top fifth of the range disappears.
    TFieldDataAccess rev(*f, 1, 0, false, true);
    // The values run from 111 at the first point to 324 at the last, a range of 213. Reversed, 323
    // becomes 1 / 213, which lies between 0 and 0.2 and is cut, while 111 becomes 1 and stays.
    fillVolume(rev, g, TransparencyCut::fromPercent(0, 20), buf);
    const float top = buf[volumeBufferIndex(2, 1, 3, 2, 4)];
    EXPECT_EQ(top, 0.0f);                                   // reversed 0 stays 0
    EXPECT_EQ(buf[volumeBufferIndex(2, 1, 2, 2, 4)], 0.0f); // reversed ~0.005 cut away
    EXPECT_GT(buf[volumeBufferIndex(0, 0, 0, 2, 4)], 0.9f);
}

// The stored field's fill keeps a voxel exactly at "from" as the cut does.
TEST(VolumeFill, CutKeepsItsBoundsInTheStoredFieldFill)
{
    auto f = std::make_unique<TQVField>();
    f->init(makeRegionInputs(0, 1, 0, 1, 0, 4, 2, 2, 5));
    ASSERT_EQ(f->initField(0), 0);
    for (int x = 1; x <= 2; ++x)
        for (int y = 1; y <= 2; ++y)
            for (int z = 1; z <= 5; ++z)
                f->setValue(x, y, z, 0, 1, z - 1.0); // scaled 0, 0.25, 0.5, 0.75, 1
    f->FindMinMaxForRangeArray();
    TFieldDataAccess a(*f, 1, 0, false, false);
    const VolumeGeometry g = volumeGeometry(*f, 2048);
    // These bounds fall exactly on the scaled values 0.25 and 0.75, which float and double hold
    // without rounding, so the comparisons below can be exact. Only 0.5 lies between them and
    // becomes 0.
    const TransparencyCut cut = TransparencyCut::fromPercent(25, 75);
    std::vector<float> buf;
    fillVolume(a, g, cut, buf);
    const float expected[] = {0, 0.25f, 0, 0.75f, 1};
    for (int z = 0; z < 5; ++z) {
        EXPECT_EQ(buf[volumeBufferIndex(1, 1, z, 2, 5)], expected[z]) << z;
        // The cut applied point by point is held to the same table as the filled buffer, so the
        // two cannot drift apart.
        EXPECT_EQ(cut.apply(a.getScaledFieldData(1, 1, z)), expected[z]) << z;
    }
}

TEST(VolumeGeometry, SizePerAxisBoxFromExtentsAndDownsampling)
{
    struct Case {
        double x2, y2, z2;
        int xn, yn, zn;
        int maxTex;
        std::size_t budget;
        int nx, ny, nz;
        double bx, by, bz;
        bool down;
    };
    // The longest extent becomes 20 and the others follow in proportion: 4, 2 and 1 give 20, 10
    // and 5. With 300 points and a limit of 128, a stride of 2 would leave 150, so it takes 3 and
    // 100 remain. The last case has 262144 points for a budget of 65536; halving x and y is
    // enough, so z keeps its 64.
    const Case cases[] = {
        {1, 1, 1, 20, 20, 20, 2048, kDefaultVoxelBudget, 20, 20, 20, 20, 20, 20, false},
        // A plane stays a plane, one sample spacing thick.
        {63, 0, 63, 64, 1, 64, 2048, kDefaultVoxelBudget, 64, 1, 64, 20, 20.0 / 63, 20, false},
        // Physical extents, not counts, shape the box.
        {4, 2, 1, 9, 9, 9, 2048, kDefaultVoxelBudget, 9, 9, 9, 20, 10, 5, false},
        // Larger than the 3D texture limit.
        {1, 1, 1, 300, 20, 20, 128, kDefaultVoxelBudget, 100, 20, 20, 20, 20, 20, true},
        // Larger than the memory budget.
        {1, 1, 1, 64, 64, 64, 2048, 32 * 32 * 64, 32, 32, 64, 20, 20, 20, true},
    };
    for (const Case& c : cases) {
        // init alone supplies the counts and extents used here; no values are stored in these
        // fields.
        TQVField f;
        f.init(makeRegionInputs(0, c.x2, 0, c.y2, 0, c.z2, c.xn, c.yn, c.zn));
        const VolumeGeometry g = volumeGeometry(f, c.maxTex, c.budget);
        EXPECT_EQ(g.nx, c.nx) << c.xn;
        EXPECT_EQ(g.ny, c.ny) << c.yn;
        EXPECT_EQ(g.nz, c.nz) << c.zn;
        EXPECT_NEAR(g.boxX, c.bx, 1e-9);
        EXPECT_NEAR(g.boxY, c.by, 1e-9);
        EXPECT_NEAR(g.boxZ, c.bz, 1e-9);
        EXPECT_EQ(g.downsampled, c.down);
        EXPECT_LE(g.voxelCount(), c.budget);
        EXPECT_LE(std::max({g.nx, g.ny, g.nz}), c.maxTex);
        // The note is empty exactly when nothing was reduced.
        EXPECT_EQ(downsampleNote(f, g).empty(), !c.down);
    }
    TQVField big;
    big.init(makeRegionInputs(0, 1, 0, 1, 0, 1, 1024, 1024, 1024));
    const VolumeGeometry g = volumeGeometry(big, 2048);
    EXPECT_LE(g.voxelCount(), kDefaultVoxelBudget);
    EXPECT_EQ(downsampleNote(big, g), "volume reduced from 1024 x 1024 x 1024 to 512 x 512 x 512 points");
}

TEST(VolumeFill, DownsampledVolumeTakesEveryStrideThPoint)
{
    auto f = hotBallField(9);
    ASSERT_TRUE(f);
    // Nine points have to fit into 5 samples: a stride of 2 takes the points 1, 3, 5, 7 and 9, so
    // both edges are kept.
    const VolumeGeometry g = volumeGeometry(*f, 5);
    ASSERT_EQ(g.strideX, 2);
    ASSERT_EQ(g.nx, 5);
    TFieldDataAccess a(*f, kVonMises, 0, false, false);
    std::vector<float> buf;
    fillVolume(a, g, {}, buf);
    EXPECT_FLOAT_EQ(buf[volumeBufferIndex(2, 2, 2, 5, 5)], 1.0f); // field point (5, 5, 5)
    // Volume index i reads field index i * stride, so (4, 2, 2) comes from (8, 4, 4).
    EXPECT_FLOAT_EQ(buf[volumeBufferIndex(4, 2, 2, 5, 5)], static_cast<float>(a.getScaledFieldData(8, 4, 4)));
}

} // namespace
} // namespace lamivex

namespace lamivex {
namespace {

TEST(VolumeFill, PlaneReadsEqualPointReadsForStoredDerivedAndSymmetricFields)
{
    // A failing assertion in here leaves only the lambda, and the test goes on with the next
    // field; the label tells which field it was.
    auto check = [](const TQVField& f, const char* label) {
        std::vector<double> slab;
        // The fields below write components up to 28 at most; 29, 31, 32 and 33 are read without
        // being written, so both ways of reading must also agree on them.
        for (int c : {1, 10, 28, 29, 31, 32, 33})
            for (int s = 0; s <= f.getCalculatedAniLength(); ++s)
                for (int x = 1; x <= f.getXCount(); ++x) {
                    // A slab is one x plane with z running fastest. Here x and the component count
                    // from 1, the step from 0.
                    f.getComponentSlab(x, s, c, slab);
                    ASSERT_EQ(slab.size(), std::size_t(f.getYCount() * f.getZCount()));
                    std::size_t k = 0;
                    for (int y = 1; y <= f.getYCount(); ++y)
                        for (int z = 1; z <= f.getZCount(); ++z, ++k)
                            ASSERT_EQ(slab[k], f.getValueFromRangeArray(x, y, z, s, c))
                                << label << " c" << c << " s" << s << " (" << x << "," << y << "," << z
                                << ")";
                }
        // The slab still holds the last plane read. A read outside the field, at x = 0 or one step
        // past the end, has to replace it with a full-sized plane of zeros.
        f.getComponentSlab(0, 0, 1, slab);
        EXPECT_EQ(slab, std::vector<double>(std::size_t(f.getYCount() * f.getZCount()), 0.0));
        f.getComponentSlab(1, f.getCalculatedAniLength() + 1, 1, slab);
        EXPECT_EQ(slab, std::vector<double>(std::size_t(f.getYCount() * f.getZCount()), 0.0));
    };
    TQVField plain;
    plain.init(makeRegionInputs(0, 1, 0, 2, 0, 3, 3, 4, 5));
    ASSERT_EQ(plain.initField(1), 0);
    // Each index has its own decimal place: point (2, 3, 4) in step 1, component 10, holds 2341.1,
    // so a read from a wrong place gives a different number.
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 4; ++y)
            for (int z = 1; z <= 5; ++z)
                for (int s = 0; s <= 1; ++s)
                    for (int c = 1; c <= 28; ++c)
                        plain.setValue(x, y, z, s, c, 1000.0 * x + 100.0 * y + 10.0 * z + s + 0.01 * c);
    check(plain, "plain");

    TQVField symmetric;
    symmetric.init(makeRegionInputs(-1, 1, -1, 1, 0, 1, 5, 5, 2));
    symmetric.setXYSymmetry(true, true);
    ASSERT_EQ(symmetric.initField(0), 0);
    // The values written differ on mirrored points, 10 + y against 50 + y at x = 1 and x = 5,
    // apart from the z part. The check compares the two ways of reading with each other, not with
    // what was written here.
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 5; ++y)
            for (int z = 1; z <= 2; ++z)
                symmetric.setValue(x, y, z, 0, 10, 10.0 * x + y + 0.5 * z);
    check(symmetric, "symmetric");
}

TEST(VolumeGradients, CentralDifferencesInObjectAxisOrderWithClampedEdges)
{
    // v = 1 x + 10 y + 100 z: the differences along x, z and y are 2, 200
    // and 20 inside, half of that on an edge, 0 across a single sample.
    struct Case {
        int nx, ny, nz, x, y, z;
        // Listed in the order in which the slab holds them, so z comes before y.
        float dx, dz, dy;
    };
    // The second case sits on the x edge: the missing neighbour is replaced by the point itself,
    // so dx is v(1) - v(0) = 1, while y and z lie inside and give 20 and 200. With a single sample
    // both neighbours are the point itself, which gives 0.
    const Case cases[] = {
        {3, 4, 5, 1, 1, 1, 2, 200, 20}, {3, 4, 5, 0, 1, 2, 1, 200, 20}, {3, 4, 5, 2, 3, 4, 1, 100, 10},
        {3, 4, 5, 1, 0, 0, 2, 100, 10}, {1, 4, 5, 0, 2, 2, 0, 200, 20}, {3, 1, 5, 1, 0, 2, 2, 200, 0},
        {3, 4, 1, 1, 2, 0, 2, 0, 20},
    };
    for (const Case& c : cases) {
        std::vector<float> data(std::size_t(c.nx) * c.ny * c.nz);
        for (int x = 0; x < c.nx; ++x)
            for (int y = 0; y < c.ny; ++y)
                for (int z = 0; z < c.nz; ++z)
                    data[volumeBufferIndex(x, y, z, c.ny, c.nz)] = float(x + 10 * y + 100 * z);
        std::vector<float> slab;
        volumeGradientSlab(data, c.nx, c.ny, c.nz, c.x, slab);
        ASSERT_EQ(slab.size(), std::size_t(c.ny) * c.nz * 4);
        // The slab holds four floats per point, the three differences and a 0, again with z
        // running fastest.
        const float* g = &slab[(std::size_t(c.y) * c.nz + c.z) * 4];
        EXPECT_EQ(g[0], c.dx) << c.nx << "x" << c.ny << "x" << c.nz << " at " << c.x << "," << c.y << ","
                              << c.z;
        EXPECT_EQ(g[1], c.dz) << c.nx << "x" << c.ny << "x" << c.nz << " at " << c.x << "," << c.y << ","
                              << c.z;
        EXPECT_EQ(g[2], c.dy) << c.nx << "x" << c.ny << "x" << c.nz << " at " << c.x << "," << c.y << ","
                              << c.z;
        EXPECT_EQ(g[3], 0.0f);
    }
    // A buffer that does not fit the counts, or a slab outside: zeros.
    std::vector<float> slab;
    // Seven values cannot be 2 x 2 x 2 points, yet the slab still gets its 2 x 2 x 4 = 16 floats.
    volumeGradientSlab(std::vector<float>(7, 1.0f), 2, 2, 2, 0, slab);
    EXPECT_EQ(std::count(slab.begin(), slab.end(), 0.0f), 16);
    // The buffer fits now, but plane 2 is one past the last plane, 1.
    volumeGradientSlab(std::vector<float>(8, 1.0f), 2, 2, 2, 2, slab);
    EXPECT_EQ(std::count(slab.begin(), slab.end(), 0.0f), 16);
}

} // namespace
} // namespace lamivex
