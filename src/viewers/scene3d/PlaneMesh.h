#pragma once
// The meshes of the 3D scene: every plane of a field is a grid of quads whose
// corners sit at the plane's grid points, moved by the displacement field
// (components 14, 15, 16 to scene X, Z, Y) and coloured through a colour
// texture by the value of one component (texture coordinate v).

#include "viewers/scene3d/DoralinFields.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lamivex {

enum class TPlaneKind { XY, XZ, YZ };

struct TMesh {
    std::string name;
    std::vector<float> positions; // x, y, z per vertex (scene axes)
    std::vector<float> uv;        // u, v per vertex
    std::vector<std::uint32_t> indices;
    std::array<float, 3> scale{1, 1, 1};
    bool visible = true;
    bool coloured = true;
    // Not coloured: the picture of this key is stretched over the mesh by
    // (u, v); without that picture the mesh is not drawn.
    std::string picture;
    // Placed by the scene layout's node; else only by its own node (the
    // objects of a demonstration scene).
    bool inLayout = true;
    std::size_t vertexCount() const { return positions.size() / 3; }
};

// The colour range of a component: min and max; a zero range maps to 0.
struct TColorRange {
    double min = 0;
    double max = 1;
};

// The colour range of each layer ("different color scales"): index 0 the
// substrate, 1 ... L the layers from the top. Layer i reaches down to
// ends[i - 1] (the thicknesses summed); the substrate lies below the last.
struct TLayerColorScales {
    std::vector<double> ends;
    std::vector<TColorRange> ranges;
    // 0 the substrate, else the layer holding the depth.
    int layerAt(double aDepth) const;
    TColorRange rangeAt(double aDepth) const;
};

// Per layer: max its yield strength (GPa) / 1000, the field's stress unit;
// min the least value of the component among the field's grid points in the
// layer at step 0 (0 when the layer holds none). aYieldsGPa: the substrate's
// first, then the layers'.
TLayerColorScales layerColorScales(const IQVField& aField, int aComponent,
                                   const std::vector<double>& aThicknesses,
                                   const std::vector<double>& aYieldsGPa);

struct TPlaneMeshInput {
    const IFieldForMeshAccess* values = nullptr;
    const IFieldForMeshAccess* displacements = nullptr;
    bool coloured = true;
    double depthOffset = 0, yOffset = 0, xOffset = 0;
    int component = 1;
    int step = 0;
    bool secondFace = false;
    TPlaneKind plane = TPlaneKind::XY;
    // The fixed index of the plane, overriding the face (a tomography sweep);
    // clamped to the grid. 0: from the face.
    int fixedIndex = 0;
    // Step of the values (the sweep reads step 0); -1: the mesh's step.
    int valueStep = -1;
    TColorRange range;
    // Per-layer ranges instead of range: the XY plane takes the range at depth
    // 0, the XZ and YZ planes that at the depth of each cell row. Not owned.
    const TLayerColorScales* layerScales = nullptr;
};

// Rebuilds the mesh: 4 (na - 1)(nb - 1) vertices and 6 (na - 1)(nb - 1)
// indices, the cell's corners (i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1)
// and its indices v + 1, v + 2, v + 3, v + 3, v, v + 1. A value that is not
// finite, or a zero colour range, gives the texture coordinate 0.
void buildPlaneMesh(TMesh& aMesh, const TPlaneMeshInput& aInput);

// The global colour range of a component of a field.
TColorRange globalColorRange(const IFieldForMeshAccess& aField, int aComponent);

// The field planes shown for one step: a cube its top plane and, with more
// than one point in z, the front XZ and left YZ planes; a plane field its XZ
// and XY planes (and YZ when three-sided), six faces all six, each of these
// with a hidden image plane (pictures "TextureMaterialSource6" on the xy and
// xz planes, "TextureMaterialSource7" and "TextureMaterialSource8" on the
// left and right yz planes). Positions are in field units, the scale of
// sceneScale on each mesh.
// The depth offset moves every plane along the depth (a droplet extension's
// offset of the step).
// A tomography cut draws the cube's plane of that kind at the 1-based grid
// index given (clamped to the grid) with the values of step 0.
// aCubeSecondFaces adds a cube's three opposite faces (yz right, xz back,
// xy bottom), which the view draws when their boxes are ticked.
enum class TSceneFieldKind { Cube, TwoSided, ThreeSided, SixSided };
struct TTomographyCut {
    TPlaneKind plane = TPlaneKind::XZ;
    int index = 1;
};
std::vector<TMesh> showStepMeshes(const IQVField& aField, const IQVField& aDefField, TSceneFieldKind aKind,
                                  int aComponent, int aStep,
                                  std::optional<TTomographyCut> aCut = std::nullopt, double aDepthOffset = 0,
                                  const TLayerColorScales* aLayerScales = nullptr,
                                  bool aCubeSecondFaces = false);

// The scene scale (X, Y, Z) of the meshes for the field's x, y and z ranges:
// (kx / x range, kz / z range, ky / y range) with (kx, kz, ky) = (4, 4, 4) for
// a cube, (5, 4, 5) for three sides and (9, 3, 3) otherwise. A zero range
// counts as 1.
std::array<float, 3> sceneScale(TSceneFieldKind aKind, double aXRange, double aYRange, double aZRange);

} // namespace lamivex
