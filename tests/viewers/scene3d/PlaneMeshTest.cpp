#include "viewers/scene3d/PlaneMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace lamivex {
namespace {

// x in [0, 3], y in [10, 12], z (depth) in [0, 4]; component 10 = x index,
// components 14, 15, 16 = 0.1, 0.2, 0.3 (set per call).
std::unique_ptr<TQVField> grid(int xn, int yn, int zn, double dz = 0.3)
{
    auto f = std::make_unique<TQVField>();
    f->init(makeRegionInputs(0, 3, 10, 12, 0, 4, xn, yn, zn));
    EXPECT_EQ(f->initField(0), 0);
    for (int x = 1; x <= xn; ++x)
        for (int y = 1; y <= yn; ++y)
            for (int z = 1; z <= zn; ++z) {
                f->setValue(x, y, z, 0, 10, x);
                f->setValue(x, y, z, 0, 14, 0.1);
                f->setValue(x, y, z, 0, 15, 0.2);
                f->setValue(x, y, z, 0, 16, dz);
            }
    f->FindMinMaxForRangeArray();
    return f;
}

TPlaneMeshInput input(const IFieldForMeshAccess& a, TPlaneKind plane, int c = 10)
{
    TPlaneMeshInput in;
    in.values = &a;
    in.displacements = &a;
    in.plane = plane;
    in.component = c;
    in.range = globalColorRange(a, c);
    return in;
}

TEST(DoralinPlaneMesh, CountsIndexPatternAndAxes)
{
    auto f = grid(4, 3, 5);
    TFieldForMeshAccess a(*f);
    struct Case {
        TPlaneKind plane;
        std::size_t cells;
    };
    for (const Case& c :
         {Case{TPlaneKind::XY, 3 * 2}, Case{TPlaneKind::XZ, 3 * 4}, Case{TPlaneKind::YZ, 2 * 4}}) {
        TMesh m;
        buildPlaneMesh(m, input(a, c.plane));
        EXPECT_EQ(m.vertexCount(), 4 * c.cells);
        EXPECT_EQ(m.uv.size(), 8 * c.cells);
        ASSERT_EQ(m.indices.size(), 6 * c.cells);
        for (std::uint32_t k = 0; k < 2; ++k) {
            const std::uint32_t v = 4 * k;
            const std::vector<std::uint32_t> cell(m.indices.begin() + 6 * k, m.indices.begin() + 6 * k + 6);
            EXPECT_EQ(cell, (std::vector<std::uint32_t>{v + 1, v + 2, v + 3, v + 3, v, v + 1}));
        }
    }
    // First corner of the XY plane: grid point (1, 1, 1). Component 14 moves
    // scene X, 15 scene Z and 16 scene Y.
    TPlaneMeshInput in = input(a, TPlaneKind::XY);
    in.xOffset = 100;
    in.yOffset = 200;
    in.depthOffset = 300;
    TMesh m;
    buildPlaneMesh(m, in);
    EXPECT_FLOAT_EQ(m.positions[0], 0 + 100 + 0.1F);
    EXPECT_FLOAT_EQ(m.positions[1], 0 + 300 + 0.3F);
    EXPECT_FLOAT_EQ(m.positions[2], 10 + 200 + 0.2F);
    // Second corner (2, 1): x value 1.
    EXPECT_FLOAT_EQ(m.positions[3], 1 + 100 + 0.1F);
    // Colour: x index 1 is the minimum, x index 4 the maximum.
    EXPECT_FLOAT_EQ(m.uv[1], 0.0F);
    EXPECT_FLOAT_EQ(m.uv[3], 1.0F / 3.0F);
    // The second face of XY lies at the last z: depth 4.
    in.secondFace = true;
    buildPlaneMesh(m, in);
    EXPECT_FLOAT_EQ(m.positions[1], 4 + 300 + 0.3F);
}

TEST(DoralinPlaneMesh, EdgeCasesOfColourAndCells)
{
    // An undeformed top plane (all corners at scene Y 0) is left out: its
    // cells keep their texture coordinates and indices, but no positions;
    // the XZ and YZ planes through the same points are drawn.
    auto flat = grid(3, 3, 2, 0.0);
    TFieldForMeshAccess a(*flat);
    TMesh m;
    buildPlaneMesh(m, input(a, TPlaneKind::XY));
    ASSERT_EQ(m.vertexCount(), 16U);
    EXPECT_EQ(m.uv.size(), 32U);
    EXPECT_EQ(m.indices.size(), 24U);
    for (float p : m.positions)
        EXPECT_EQ(p, 0.0F);
    for (TPlaneKind plane : {TPlaneKind::XZ, TPlaneKind::YZ}) {
        TMesh side;
        buildPlaneMesh(side, input(a, plane));
        EXPECT_NE(std::count(side.positions.begin(), side.positions.end(), 0.0F),
                  static_cast<long>(side.positions.size()));
    }
    // One corner lifted: the cells through it are drawn, the others not.
    flat->setValue(2, 2, 1, 0, 16, 0.01);
    buildPlaneMesh(m, input(a, TPlaneKind::XY));
    EXPECT_FLOAT_EQ(m.positions[3 * 2], 1.5F + 0.1F) << "corner (2, 2) of the first cell";
    EXPECT_FLOAT_EQ(m.positions[3 * 2 + 1], 0.01F);
    // The second face at depth 4 is drawn.
    TPlaneMeshInput bottom = input(a, TPlaneKind::XY);
    bottom.secondFace = true;
    buildPlaneMesh(m, bottom);
    EXPECT_FLOAT_EQ(m.positions[1], 4.0F);
    flat->setValue(2, 2, 1, 0, 16, 0.0);
    // A constant component gives 0, never NaN.
    buildPlaneMesh(m, input(a, TPlaneKind::XY, 14));
    for (float t : m.uv)
        EXPECT_EQ(t, 0.0F);
    // NaN and infinite values give 0 too; finite ones keep their place.
    flat->setValue(2, 2, 1, 0, 10, std::numeric_limits<double>::quiet_NaN());
    flat->setValue(3, 3, 1, 0, 10, std::numeric_limits<double>::infinity());
    TPlaneMeshInput in = input(a, TPlaneKind::XY);
    in.range = {1, 3};
    buildPlaneMesh(m, in);
    for (float t : m.uv)
        EXPECT_TRUE(std::isfinite(t));
    // One point along an axis: no cells.
    auto line = grid(4, 1, 1);
    TFieldForMeshAccess l(*line);
    buildPlaneMesh(m, input(l, TPlaneKind::XY));
    EXPECT_TRUE(m.indices.empty());
    EXPECT_TRUE(m.positions.empty());
    // A sweep index outside the grid is clamped.
    auto cube = grid(3, 3, 3);
    TFieldForMeshAccess c(*cube);
    in = input(c, TPlaneKind::XY);
    in.fixedIndex = 99;
    buildPlaneMesh(m, in);
    EXPECT_FLOAT_EQ(m.positions[1], 4 + 0.3F);
    // Image planes stretch the picture over uv 0 ... 1.
    in.fixedIndex = 0;
    in.coloured = false;
    buildPlaneMesh(m, in);
    EXPECT_FLOAT_EQ(m.uv[0], 0);
    EXPECT_FLOAT_EQ(m.uv[4], 0.5F);
    EXPECT_FLOAT_EQ(m.uv[5], 0.5F);
}

TEST(DoralinPlaneMesh, MeshesPerFieldKindAndScale)
{
    auto f = grid(3, 3, 3);
    auto thin = grid(3, 3, 1);
    struct Case {
        const IQVField* field;
        TSceneFieldKind kind;
        std::size_t meshes;
    };
    for (const Case& c :
         {Case{f.get(), TSceneFieldKind::Cube, 3}, Case{thin.get(), TSceneFieldKind::Cube, 1},
          Case{f.get(), TSceneFieldKind::TwoSided, 4}, Case{f.get(), TSceneFieldKind::ThreeSided, 6},
          Case{f.get(), TSceneFieldKind::SixSided, 12}}) {
        const auto meshes = showStepMeshes(*c.field, *c.field, c.kind, 10, 0);
        EXPECT_EQ(meshes.size(), c.meshes);
    }
    // A cube's second faces, when asked for, lie at the last index of their axis.
    const auto closed = showStepMeshes(*f, *f, TSceneFieldKind::Cube, 10, 0, std::nullopt, 0, nullptr, true);
    ASSERT_EQ(closed.size(), 6u);
    EXPECT_EQ(closed[3].name, "fieldMeshYZRight");
    EXPECT_EQ(closed[4].name, "fieldMeshXZBack");
    EXPECT_EQ(closed[5].name, "fieldMeshXYBottom");
    EXPECT_FLOAT_EQ(closed[5].positions[1], 4 + 0.3F);
    EXPECT_FLOAT_EQ(closed[3].positions[0], 3 + 0.1F);
    EXPECT_EQ(
        showStepMeshes(*thin, *thin, TSceneFieldKind::Cube, 10, 0, std::nullopt, 0, nullptr, true).size(),
        1u);
    // A tomography cut moves the cube's plane of its kind to the index, clamped.
    const auto faces = showStepMeshes(*f, *f, TSceneFieldKind::Cube, 10, 0);
    const auto cut = showStepMeshes(*f, *f, TSceneFieldKind::Cube, 10, 0, TTomographyCut{TPlaneKind::XZ, 3});
    const auto far = showStepMeshes(*f, *f, TSceneFieldKind::Cube, 10, 0, TTomographyCut{TPlaneKind::XZ, 99});
    ASSERT_EQ(cut.size(), faces.size());
    for (std::size_t i = 0; i < cut.size(); ++i) {
        const bool xz = cut[i].name == "fieldMeshXZFront";
        EXPECT_EQ(cut[i].positions != faces[i].positions, xz) << cut[i].name;
        EXPECT_EQ(far[i].positions, cut[i].positions) << cut[i].name;
    }
    EXPECT_EQ(showStepMeshes(*f, *f, TSceneFieldKind::TwoSided, 10, 0, TTomographyCut{TPlaneKind::XZ, 3})[0]
                  .positions,
              showStepMeshes(*f, *f, TSceneFieldKind::TwoSided, 10, 0)[0].positions)
        << "cubes only";
    struct Scale {
        TSceneFieldKind kind;
        double xr, yr, zr;
        std::array<float, 3> expected;
    };
    for (const Scale& s : {Scale{TSceneFieldKind::Cube, 2, 4, 8, {2, 0.5F, 1}},
                           Scale{TSceneFieldKind::ThreeSided, 5, 10, 2, {1, 2, 0.5F}},
                           Scale{TSceneFieldKind::TwoSided, 3, 0, 1, {3, 3, 3}}}) {
        EXPECT_EQ(sceneScale(s.kind, s.xr, s.yr, s.zr), s.expected);
    }
}

} // namespace
} // namespace lamivex
