/*
 * Turns planes of a three-dimensional field into quad meshes with positions, texture coordinates
 * and triangle indices. showStepMeshes lists the planes for a field kind, then fills one
 * TPlaneMeshInput and passes it to buildPlaneMesh plane after plane, changing just the members
 * that differ, so a value set for one plane carries over to the next. buildPlaneMesh colours by
 * one range or by the row ranges of a TLayerColorScales, which layerColorScales prepares
 * beforehand. Grid indices start at 1, while the coordinate getters take indices from 0.
 */
#include "viewers/scene3d/PlaneMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lamivex {

namespace {

struct GridPoint {
    int x, y, z;
};

// Maps the range linearly to 0 ... 1 without clamping: for a range of 2 to 6, the value 3 gives
// 0.25 and 8 gives 1.5.
float texCoord(double value, const TColorRange& r)
{
    const double span = r.max - r.min;
    if (!std::isfinite(value) || !std::isfinite(span) || span == 0)
        return 0.0F;
    // The quotient can overflow when the span is tiny, so it is checked again after the division.
    const double t = (value - r.min) / span;
    return std::isfinite(t) ? static_cast<float>(t) : 0.0F;
}

// A displacement that is not finite leaves its grid point undisplaced on that axis instead of
// spoiling the vertex.
double finiteOr0(double v)
{
    return std::isfinite(v) ? v : 0.0;
}

} // namespace

// Takes the first end strictly below the depth asked for. With ends 2 and 5, depth 0 gives layer
// 1, depth 2 gives layer 2 and depth 5 gives 0, the substrate: a depth exactly on a boundary
// belongs to what lies beneath it. Without ends everything is substrate.
int TLayerColorScales::layerAt(double aDepth) const
{
    for (std::size_t i = 0; i < ends.size(); ++i)
        if (ends[i] - aDepth > 0)
            return int(i) + 1;
    return 0;
}

TColorRange TLayerColorScales::rangeAt(double aDepth) const
{
    const auto i = std::size_t(layerAt(aDepth));
    // A layer without an entry falls back to the default range 0 to 1.
    return i < ranges.size() ? ranges[i] : TColorRange{};
}

TLayerColorScales layerColorScales(const IQVField& aField, int aComponent,
                                   const std::vector<double>& aThicknesses,
                                   const std::vector<double>& aYieldsGPa)
{
    TLayerColorScales s;
    double end = 0;
    // Thicknesses 2 and 3 become the ends 2 and 5. The ends must be complete before layerAt is
    // used below.
    for (double h : aThicknesses)
        s.ends.push_back(end += h);
    const std::size_t n = s.ends.size() + 1;
    // One slot for the substrate and one per layer. Infinity marks a slot that has met no finite
    // value yet; it becomes 0 at the end, also when the component number is out of range.
    std::vector<double> mins(n, std::numeric_limits<double>::infinity());
    if (aComponent >= 1 && aComponent <= aField.getValueCount())
        for (int z = 1; z <= aField.getZCount(); ++z) {
            // All points of one z index share a depth, so the layer is looked up once per z.
            // layerAt returns at most the number of ends, which keeps the index below n.
            double& m = mins[std::size_t(s.layerAt(aField.getZValue(z - 1)))];
            for (int y = 1; y <= aField.getYCount(); ++y)
                for (int x = 1; x <= aField.getXCount(); ++x) {
                    const double v = aField.getValueFromRangeArray(x, y, z, 0, aComponent);
                    if (std::isfinite(v))
                        m = std::min(m, v);
                }
        }
    for (std::size_t i = 0; i < n; ++i) {
        // A missing yield counts as 0. A yield of 7 gives the maximum 0.007.
        const double yield = i < aYieldsGPa.size() ? aYieldsGPa[i] : 0.0;
        s.ranges.push_back({std::isfinite(mins[i]) ? mins[i] : 0.0, yield / 1000});
    }
    return s;
}

TColorRange globalColorRange(const IFieldForMeshAccess& aField, int aComponent)
{
    return {aField.getGlobalMinValue(aComponent), aField.getGlobalMaxValue(aComponent)};
}

// Works in two passes: the first computes position and colour of each grid point, the second
// copies them into four separate vertices per cell. in.values must not be null. The mesh's name,
// scale, visibility and picture are left to the caller.
void buildPlaneMesh(TMesh& aMesh, const TPlaneMeshInput& in)
{
    aMesh.positions.clear();
    aMesh.uv.clear();
    aMesh.indices.clear();
    aMesh.coloured = in.coloured;
    const IFieldForMeshAccess& f = *in.values;
    // Without a displacement field the value field's own components serve as displacements.
    const IFieldForMeshAccess& d = in.displacements ? *in.displacements : f;
    int na = 0, nb = 0, fixedCount = 0;
    switch (in.plane) {
    case TPlaneKind::XY:
        na = f.getXCount(), nb = f.getYCount(), fixedCount = f.getZCount();
        break;
    case TPlaneKind::XZ:
        na = f.getXCount(), nb = f.getZCount(), fixedCount = f.getYCount();
        break;
    case TPlaneKind::YZ:
        na = f.getYCount(), nb = f.getZCount(), fixedCount = f.getXCount();
        break;
    }
    // A plane needs two points each way to hold a cell; otherwise the mesh stays empty, as cleared
    // above.
    if (na < 2 || nb < 2)
        return;
    int w = in.secondFace ? fixedCount : 1;
    // An index of 50 on an axis of 20 points becomes 20. The clamp needs an axis of at least one
    // point.
    if (in.fixedIndex != 0)
        w = std::clamp(in.fixedIndex, 1, fixedCount);
    const int valueStep = in.valueStep >= 0 ? in.valueStep : in.step;
    const auto cells = static_cast<std::size_t>(na - 1) * static_cast<std::size_t>(nb - 1);
    // Per cell: 4 vertices of 3 coordinates, 4 pairs of u and v, and 2 triangles of 3 indices. A
    // grid of 3 by 3 points has 4 cells and so 48 positions, 32 texture values and 24 indices.
    aMesh.positions.reserve(cells * 12);
    aMesh.uv.reserve(cells * 8);
    aMesh.indices.reserve(cells * 6);
    const int dc = d.getValueCount();
    // Maps the plane's two running indices to a grid point, with w on the remaining axis. On the
    // XZ and YZ planes b runs along the depth, which the row ranges rely on.
    auto point = [&](int a, int b) -> GridPoint {
        switch (in.plane) {
        case TPlaneKind::XY:
            return {a, b, w};
        case TPlaneKind::XZ:
            return {a, w, b};
        case TPlaneKind::YZ:
            break;
        }
        return {w, a, b};
    };
    // Every grid point of the plane is read once; its four cells share it.
    const auto points = static_cast<std::size_t>(na) * static_cast<std::size_t>(nb);
    std::vector<float> pos(points * 3);
    std::vector<float> tex(in.coloured ? points : 0);
    // Per-layer scales colour each cell row by the range at its depth; the
    // values are kept and mapped per row below.
    const bool byRow = in.coloured && in.layerScales;
    std::vector<double> raw(byRow ? points : 0);
    std::vector<TColorRange> rowRange;
    // Entry j - 1 belongs to the cells between b = j and b = j + 1 and uses the depth of the first
    // of these two points.
    if (byRow)
        for (int j = 1; j < nb; ++j)
            rowRange.push_back(in.plane == TPlaneKind::XY ? in.layerScales->rangeAt(0)
                                                          : in.layerScales->rangeAt(f.getZValue(j - 1)));
    for (int a = 1; a <= na; ++a)
        for (int b = 1; b <= nb; ++b) {
            const GridPoint g = point(a, b);
            const double dx = dc > 13 ? d.getValue(g.x, g.y, g.z, in.step, 14) : 0.0;
            const double dy = dc > 14 ? d.getValue(g.x, g.y, g.z, in.step, 15) : 0.0;
            // With fewer than 16 components, component 1 supplies the depth displacement, while
            // the missing x and y displacements stay 0.
            const double dz = d.getValue(g.x, g.y, g.z, in.step, dc > 15 ? 16 : 1);
            // Points are stored with b running fastest: for nb = 4, the point a = 2, b = 3 has
            // index 1 * 4 + 2 = 6.
            const std::size_t k = static_cast<std::size_t>(a - 1) * static_cast<std::size_t>(nb) +
                                  static_cast<std::size_t>(b - 1);
            pos[3 * k] = static_cast<float>(f.getXValue(g.x - 1) + in.xOffset + finiteOr0(dx));
            // Scene Y carries the field's depth and scene Z its y, so the z and y terms change
            // places here.
            pos[3 * k + 1] = static_cast<float>(f.getZValue(g.z - 1) + in.depthOffset + finiteOr0(dz));
            pos[3 * k + 2] = static_cast<float>(f.getYValue(g.y - 1) + in.yOffset + finiteOr0(dy));
            if (byRow)
                raw[k] = f.getValue(g.x, g.y, g.z, valueStep, in.component);
            else if (in.coloured)
                tex[k] = texCoord(f.getValue(g.x, g.y, g.z, valueStep, in.component), in.range);
        }
    for (int i = 1; i < na; ++i)
        for (int j = 1; j < nb; ++j) {
            // Read before the corners are appended, so it is the number of this cell's first
            // vertex.
            const auto v = static_cast<std::uint32_t>(aMesh.vertexCount());
            const int corners[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
            const auto cornerIndex = [nb](const int* aCorner) {
                return static_cast<std::size_t>(aCorner[0] - 1) * static_cast<std::size_t>(nb) +
                       static_cast<std::size_t>(aCorner[1] - 1);
            };
            // An XY cell lying wholly at scene Y 0 is left out: its corners
            // collapse to one point, so its triangles draw nothing.
            const bool leftOut = in.plane == TPlaneKind::XY &&
                                 std::all_of(std::begin(corners), std::end(corners), [&](const int* aCorner) {
                                     return pos[3 * cornerIndex(aCorner) + 1] == 0.0F;
                                 });
            for (const auto& c : corners) {
                const std::size_t k = cornerIndex(c);
                // The cell still gets its four vertices, all at the origin, so the counts and v
                // stay the same as for a drawn cell.
                if (leftOut)
                    aMesh.positions.insert(aMesh.positions.end(), 3, 0.0F);
                else
                    aMesh.positions.insert(aMesh.positions.end(), pos.begin() + static_cast<long>(3 * k),
                                           pos.begin() + static_cast<long>(3 * k + 3));
                if (byRow) {
                    aMesh.uv.push_back(0.0F);
                    // All four corners use the range of their own row. A grid point on a layer
                    // boundary can thus have different colours in the cells above and below, which
                    // a shared vertex could not hold.
                    aMesh.uv.push_back(texCoord(raw[k], rowRange[std::size_t(j - 1)]));
                } else if (in.coloured) {
                    aMesh.uv.push_back(0.0F);
                    aMesh.uv.push_back(tex[k]);
                } else {
                    // Spreads the picture once over the whole plane: with na = 5, the corner a = 3
                    // gets u = 0.5. The early return for na or nb below 2 rules out a zero
                    // divisor.
                    aMesh.uv.push_back(static_cast<float>(c[0] - 1) / static_cast<float>(na - 1));
                    aMesh.uv.push_back(static_cast<float>(c[1] - 1) / static_cast<float>(nb - 1));
                }
            }
            // Two triangles with the same winding, joined along the diagonal from v + 1 to v + 3.
            for (std::uint32_t k : {v + 1, v + 2, v + 3, v + 3, v, v + 1})
                aMesh.indices.push_back(k);
        }
}

std::vector<TMesh> showStepMeshes(const IQVField& aField, const IQVField& aDefField, TSceneFieldKind aKind,
                                  int aComponent, int aStep, std::optional<TTomographyCut> aCut,
                                  double aDepthOffset, const TLayerColorScales* aLayerScales,
                                  bool aCubeSecondFaces)
{
    // Later code relies on this: without a cut, the plane loop leaves fixedIndex at 0 and
    // valueStep at -1, which the image planes then reuse.
    if (aKind != TSceneFieldKind::Cube)
        aCut.reset();
    // Both adapters must outlive the buildPlaneMesh calls, since the input holds plain pointers to
    // them.
    const TFieldForMeshAccess values(aField);
    const TFieldForMeshAccess displacements(aDefField);
    TPlaneMeshInput in;
    in.values = &values;
    in.displacements = &displacements;
    in.component = aComponent;
    in.step = std::clamp(aStep, 0, aField.getCalculatedAniLength());
    // Shifts the field so that its x and y start at scene 0. The depth gets no such shift, just
    // the caller's offset.
    in.xOffset = -aField.getXStart();
    in.yOffset = -aField.getYStart();
    in.depthOffset = aDepthOffset;
    in.range = globalColorRange(values, aComponent);
    in.layerScales = aLayerScales;
    struct Plane {
        const char* name;
        TPlaneKind kind;
        bool second;
    };
    std::vector<Plane> planes;
    switch (aKind) {
    case TSceneFieldKind::Cube:
        planes.push_back({"fieldMeshXYTop", TPlaneKind::XY, false});
        if (aField.getZCount() > 1) {
            planes.push_back({"fieldMeshXZFront", TPlaneKind::XZ, false});
            planes.push_back({"fieldMeshYZLeft", TPlaneKind::YZ, false});
            // the opposite faces only when asked for: they close the cube
            if (aCubeSecondFaces)
                for (const Plane& p : {Plane{"fieldMeshYZRight", TPlaneKind::YZ, true},
                                       Plane{"fieldMeshXZBack", TPlaneKind::XZ, true},
                                       Plane{"fieldMeshXYBottom", TPlaneKind::XY, true}})
                    planes.push_back(p);
        }
        break;
    case TSceneFieldKind::TwoSided:
    case TSceneFieldKind::ThreeSided:
        planes.push_back({"fieldMeshXZFront", TPlaneKind::XZ, false});
        planes.push_back({"fieldMeshXYTop", TPlaneKind::XY, false});
        if (aKind == TSceneFieldKind::ThreeSided)
            planes.push_back({"fieldMeshYZLeft", TPlaneKind::YZ, false});
        break;
    case TSceneFieldKind::SixSided:
        for (const Plane& p :
             {Plane{"fieldMeshXZFront", TPlaneKind::XZ, false},
              Plane{"fieldMeshXYTop", TPlaneKind::XY, false}, Plane{"fieldMeshYZLeft", TPlaneKind::YZ, false},
              Plane{"fieldMeshYZRight", TPlaneKind::YZ, true}, Plane{"fieldMeshXZBack", TPlaneKind::XZ, true},
              Plane{"fieldMeshXYBottom", TPlaneKind::XY, true}})
            planes.push_back(p);
        break;
    }
    std::vector<TMesh> meshes;
    for (const Plane& p : planes) {
        TMesh m;
        m.name = p.name;
        in.plane = p.kind;
        in.secondFace = p.second;
        in.coloured = true;
        const bool cut = aCut && aCut->plane == p.kind && !p.second;
        // 0 would mean "take the index from the face", so a cut index below 1 is raised to 1. The
        // upper limit is applied in buildPlaneMesh.
        in.fixedIndex = cut ? std::max(1, aCut->index) : 0;
        // A cut colours with step 0, but its displacements still come from in.step.
        in.valueStep = cut ? 0 : -1;
        buildPlaneMesh(m, in);
        meshes.push_back(std::move(m));
    }
    if (aKind != TSceneFieldKind::Cube) {
        // An image plane (hidden) over each field plane, its picture stretched over it.
        for (const Plane& p : planes) {
            TMesh m;
            // Skips the nine characters of "fieldMesh": "fieldMeshXZFront" becomes
            // "imageMeshXZFront".
            m.name = std::string("imageMesh") + (p.name + 9);
            in.plane = p.kind;
            in.secondFace = p.second;
            in.coloured = false;
            const double keep = in.xOffset;
            // Moves this picture 0.02 field units in x away from its field plane. The old offset
            // is restored after the build, or the planes that follow would be shifted too.
            if (m.name == "imageMeshYZRight")
                in.xOffset -= 0.02;
            buildPlaneMesh(m, in);
            in.xOffset = keep;
            m.visible = false;
            m.picture = m.name == "imageMeshYZLeft"    ? "TextureMaterialSource7"
                        : m.name == "imageMeshYZRight" ? "TextureMaterialSource8"
                                                       : "TextureMaterialSource6";
            meshes.push_back(std::move(m));
        }
    }
    const float sx = static_cast<float>(aField.getXEnd() - aField.getXStart());
    const float sy = static_cast<float>(aField.getYEnd() - aField.getYStart());
    const float sz = static_cast<float>(aField.getZEnd() - aField.getZStart());
    const auto scale = sceneScale(aKind, sx, sy, sz);
    for (TMesh& m : meshes)
        m.scale = scale;
    return meshes;
}

// Scales each axis by itself, so a nonzero range ends up with a fixed scene length. Three sides
// with ranges x 10, y 20 and z 2 give (0.5, 2, 0.25); the depth factor comes second because depth
// is scene Y.
std::array<float, 3> sceneScale(TSceneFieldKind aKind, double aXRange, double aYRange, double aZRange)
{
    auto range = [](double r) { return r == 0 ? 1.0 : r; };
    double kx = 9, kz = 3, ky = 3;
    if (aKind == TSceneFieldKind::Cube)
        kx = 4, kz = 4, ky = 4;
    else if (aKind == TSceneFieldKind::ThreeSided)
        kx = 5, kz = 4, ky = 5;
    return {static_cast<float>(kx / range(aXRange)), static_cast<float>(kz / range(aZRange)),
            static_cast<float>(ky / range(aYRange))};
}

} // namespace lamivex
