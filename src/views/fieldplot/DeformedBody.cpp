/*
 * Shifts the nodes of a plane section through a field by their scaled displacements and turns them
 * into colours and pixels. TDeformedBody::build has the builder lay out the grid, then fills the
 * component values and the extents; mapToPixels comes next, and interfaceLines reads the pixels it
 * leaves in the nodes. Displacements, grid, extents and pixels are each held together with a key
 * of what they were made from, so for a field with a values mark a change of component alone
 * refills values and colours. The builder's edit counter tells whether a held grid is still the
 * one last built.
 */
#include "views/fieldplot/DeformedBody.h"

#include "core/base/ColorValue.h"
#include "core/base/NumericHelpers.h"
#include "core/params/AnimationList.h"
#include "core/params/IndenterList.h"
#include "core/params/MaterialParam.h"
#include "data/fields/QVField.h"
#include "persistence/SettingsInterfaces.h"
#include "views/common/ColorSchemes.h"
#include "views/graphs/DeformationUtil.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace lamivex {

namespace {

// Component numbers handed to getValueFromRangeArray and getLocalMaxValue to select the
// displacement along one axis.
constexpr int kDisplacementX = 14, kDisplacementY = 15, kDisplacementZ = 16;
constexpr double kMaxDouble = std::numeric_limits<double>::max();

// Distance between neighbouring nodes when count nodes include both ends: 0 to 10 with 5 nodes
// gives 2.5. Fewer than two nodes span no interval, so 1.0 stands in for a division by 0.
double gridStep(double start, double end, int count)
{
    return count < 2 ? 1.0 : (end - start) / (count - 1);
}

// Material layer of handler index i: i + 1, the substrate (0) past the
// used layers.
int materialLayer(int i, int used)
{
    // With used = 2 the indices 0, 1, 2 give layers 1, 2, 0.
    return i + 1 > used ? 0 : i + 1;
}

// Weight of the surface height at depth z: 1 in the top layer, falling
// linearly to 0 at the bottom of the coating.
double layerWeight(const TMaterialParam* m, double z)
{
    // Without a coating the surface height counts in full at every depth.
    if (!m || m->getUsedLayers() < 1)
        return 1.0;
    const double h1 = m->getHeightValue(1);
    const double d = m->getCompleteThickness();
    if (h1 == 0 || z < h1)
        return 1.0;
    if (z > d)
        return 0.0;
    // Starts at 1 for z == h1, so the weight has no jump there. With h1 = 2 and d = 10, depth 4
    // gives (10 - 4) / 8 = 0.75. When d equals h1 the only depth that gets here is that boundary
    // itself, and the test avoids 0 / 0.
    return d == h1 ? 1.0 : (d - z) / (d - h1);
}

} // namespace

void TGraph2DDeformedField::setDimensions(int x, int y)
{
    // Negative sizes become 0, since the casts below would turn them into huge unsigned ones.
    x = std::max(x, 0);
    y = std::max(y, 0);
    fxdim = x;
    fydim = y;
    // Resizing keeps the nodes that still fit, with their old coordinates. A caller that changes
    // the grid therefore has to write every node itself.
    fpoints.resize(static_cast<std::size_t>(x));
    for (auto& column : fpoints)
        column.resize(static_cast<std::size_t>(y));
}

// Prepares the tables per layer that getPlastDefValue reads. Entry i describes the material
// between the depths fThickness[i] and fThickness[i + 1], so its material comes from layer i + 1,
// and the last entry is the substrate. A kappa or zfac of 0 selects the default, which is what
// createDeformedField asks for.
void TPlastDeformationHandler::init(double plastmax, const TMaterialParam* material, bool isPlast,
                                    double zfac, double kappa)
{
    fLayerDeformed = false;
    fIsElasticDef = !isPlast;
    fKappaAbs = kappa == 0 ? 1.8 : kappa;
    fZFac = zfac == 0 ? 0.001 : zfac;
    const int n = material ? material->getUsedLayers() : 0;
    // One entry more than there are layers, for the substrate. Without a material this leaves a
    // single entry with modulus 0, so the tables are not empty after init.
    const std::size_t entries = static_cast<std::size_t>(n) + 1;
    fThickness.assign(entries, 0.0);
    fKappa.assign(entries, 0.0);
    fFactors.assign(entries, 0.0);
    // Set only for a single layer whose yield strength lies below that of the substrate:
    // materialLayer(1, 1) is the substrate and materialLayer(0, 1) the layer.
    if (material && n == 1)
        fLayerDeformed = material->getYieldStrengthValueInGigaPascal(materialLayer(1, n)) >
                         material->getYieldStrengthValueInGigaPascal(materialLayer(0, n));
    for (int i = 0; i <= n; ++i) {
        const auto u = static_cast<std::size_t>(i);
        fThickness[u] = (i == 0 || !material) ? 0.0 : material->getHeightValue(i);
        // The rate starts from the modulus; a plastic handler replaces it by yield strength over
        // modulus where both are non-zero.
        double c = material ? material->getPureEmodValueInGigaPascal(materialLayer(i, n), 0) : 0.0;
        const double y = material ? material->getYieldStrengthValueInGigaPascal(materialLayer(i, n)) : 0.0;
        // A layer without modulus stays elastic instead of dividing by 0.
        if (isPlast && y != 0 && c != 0)
            c = y / c;
        fKappa[u] = fKappaAbs * c * std::exp(-fZFac * fThickness[u]);
    }
    // Dividing by fKappaAbs cancels the multiplication in getPlastDefValue, so the elastic curve
    // starts at plastmax at depth 0, before the L2 factor.
    fFactors[0] = plastmax / fKappaAbs;
    // Each factor is chosen so that the exponentials of two neighbouring layers agree at their
    // boundary depth t: F[j-1] * exp(-K[j-1] * t * zfac) equals F[j] * exp(-K[j] * t * zfac). The
    // loop has to run upwards, as each entry builds on the one before it, and needs fKappa
    // complete.
    for (std::size_t j = 1; j < entries; ++j)
        fFactors[j] = fFactors[j - 1] * std::exp((fKappa[j] - fKappa[j - 1]) * fZFac * fThickness[j]);
}

int TPlastDeformationHandler::getLayerIndex(double z) const
{
    // Relies on depths that ascend with the index. A depth exactly on a boundary belongs to the
    // layer above it: with the table 0, 2, 5 a z of 2 gives 0, 3 gives 1 and 9 gives 2.
    std::size_t i = 0;
    while (i + 1 < fThickness.size() && z > fThickness[i + 1])
        ++i;
    return static_cast<int>(i);
}

// Takes the layer that holds z and evaluates one of two curves. The elastic one decays
// exponentially and includes the L2 factor in any case; the other is a shape of 1 at the surface,
// to which withL2 adds that factor on request.
double TPlastDeformationHandler::getPlastDefValue(double z, double a, double r, double k, double s,
                                                  bool withL2) const
{
    // Before init the tables are empty and fFactors[i] below would read past their end.
    if (fThickness.empty())
        return 0.0;
    const auto i = static_cast<std::size_t>(getLayerIndex(z));
    double l = getL2DecayFactor(a, r, z, k, s, 1.0);
    if (!std::isfinite(l))
        l = 0.0; // no contact radius: nothing to decay from
    const bool zeroTopLayer = fThickness.size() > 1 && fThickness[1] == 0;
    // A top layer without thickness is elastic, not a division by 0.
    if (fIsElasticDef || (fLayerDeformed && (fThickness.size() < 2 || zeroTopLayer)))
        return fFactors[i] * fKappaAbs * std::exp(-fKappa[i] * z * fZFac) * l;
    // In a deformed single layer the value falls linearly from 1 at the surface to 0 at the
    // boundary: thickness 2 and z = 0.5 give 0.75. Otherwise the top layer moves as a whole with
    // 1, and the layers below decay from the first boundary downwards.
    double v = 0;
    if (fLayerDeformed)
        v = i == 0 ? 1.0 - z / fThickness[1] : 0.0;
    else if (i == 0)
        v = 1.0;
    else
        v = std::exp(-2 * fKappa[i] * (z - (fThickness.size() > 1 ? fThickness[1] : 0.0)) * fZFac);
    return withL2 ? v * l : v;
}

TGraph2DDeformationBuilder::TGraph2DDeformationBuilder(IDeformBuilderCaller& aCaller) : fCaller(aCaller)
{
    // Starts with one node, so the grid has a row and a column before the first field arrives.
    setFieldDimensions(1, 1);
}

// Raises fEdits even when the size stays the same, because callers go on to overwrite the nodes.
// Keys that hold an older count then no longer match.
void TGraph2DDeformationBuilder::setFieldDimensions(int x, int y)
{
    ++fEdits;
    fXDim = std::max(x, 0);
    fYDim = std::max(y, 0);
    fField.setDimensions(fXDim, fYDim);
    fIndenter.setDimensions(fXDim, 1);
}

// Reads the first row alone, which is the lowest one as long as y grows along each column;
// orderedRow sees to that in createDeformedField. An empty grid yields kMaxDouble, and yRange
// copes with the result.
double TGraph2DDeformationBuilder::getMinimumDeformedYPos() const
{
    double result = kMaxDouble;
    if (fYDim > 0)
        for (int i = 0; i < fXDim; ++i)
            result = std::min(result, fField.getYValue(i, 0));
    return result;
}

// Counterpart of the minimum: takes the last row alone and yields -kMaxDouble for an empty grid.
double TGraph2DDeformationBuilder::getMaximumDeformedYPos() const
{
    double result = -kMaxDouble;
    if (fYDim > 0)
        for (int i = 0; i < fXDim; ++i)
            result = std::max(result, fField.getYValue(i, fYDim - 1));
    return result;
}

// Keeps a column from folding over itself when displacements push a node past its predecessor.
// Such a node is put just beyond it: above = 2, y = 1.5 and step = 0.5 give 2.002. The step keeps
// the gap from vanishing when above is 0. A NaN y fails the comparison too and is replaced in the
// same way.
double TGraph2DDeformationBuilder::orderedRow(double above, double y, double step)
{
    if (above <= y)
        return y;
    return above + 0.001 * std::max(std::fabs(above), std::fabs(step));
}

// Returns the two in-plane displacements of every node, column after column, so node (i, k)
// counted from 0 sits at i * aRows + k. The result refers to a member that the next call may
// overwrite, so it must be used up before then.
const TGraph2DDeformationBuilder::TPlaneDisplacements&
TGraph2DDeformationBuilder::planeDisplacements(const IQVField& f, TPlaneKind aPlane, int aPosition, int aStep,
                                               int aColumns, int aRows)
{
    TDisplacementKey key;
    key.field = &f;
    // Only a TQVField with a values mark can prove that its values are unchanged. For other fields
    // the key stays unmarked and the displacements are read again on each call, even for the same
    // address.
    if (const auto* stored = dynamic_cast<const TQVField*>(&f))
        if (const auto mark = stored->valuesMark()) {
            key.marked = true;
            key.generation = mark->store.first;
            key.writes = mark->store.second;
            key.factor = mark->factor;
        }
    key.plane = aPlane;
    key.position = aPosition;
    key.step = aStep;
    key.columns = aColumns;
    key.rows = aRows;
    if (key.marked && key == fDisplacementKey)
        return fDisplacements;
    // Forgets the old key before the arrays are touched. Should a read or an allocation throw
    // halfway, the mixed contents are not taken for a match later.
    fDisplacementKey = TDisplacementKey{};
    // The pair is X and Z for xz, Y and Z for yz, X and Y for xy; first goes along the columns,
    // second along the rows.
    int a = kDisplacementX, b = kDisplacementZ;
    if (aPlane == TPlaneKind::yz)
        a = kDisplacementY;
    else if (aPlane == TPlaneKind::xy)
        b = kDisplacementY;
    const std::size_t n =
        static_cast<std::size_t>(std::max(aColumns, 0)) * static_cast<std::size_t>(std::max(aRows, 0));
    fDisplacements.first.resize(n);
    fDisplacements.second.resize(n);
    // The field counts its nodes from 1, the position from 0. In a yz plane at position 3, column
    // 2 and row 5 read the node (4, 2, 5).
    const int p = aPosition + 1;
    std::size_t at = 0;
    for (int i = 1; i <= aColumns; ++i)
        for (int k = 1; k <= aRows; ++k, ++at) {
            const int gx = aPlane == TPlaneKind::yz ? p : i;
            const int gy = aPlane == TPlaneKind::xz ? p : aPlane == TPlaneKind::yz ? i : k;
            const int gz = aPlane == TPlaneKind::xy ? p : k;
            fDisplacements.first[at] = f.getValueFromRangeArray(gx, gy, gz, aStep, a);
            fDisplacements.second[at] = f.getValueFromRangeArray(gx, gy, gz, aStep, b);
        }
    fDisplacementKey = key;
    return fDisplacements;
}

// A missing field leaves the previous grid as it is. The interface lines come last because they
// are interpolated between the nodes placed just before.
void TGraph2DDeformationBuilder::createDeformedField(const TDeformationParams& params)
{
    if (!params.field)
        return;
    fPlastHandler.init(params.h0, fCaller.getMaterialParams(), true, 0, 0);
    if (params.xzView)
        createXZDeformedField(params);
    else
        createYZDeformedField(params);
    createInterfaceLines(*params.field);
}

void TGraph2DDeformationBuilder::createXZDeformedField(const TDeformationParams& p)
{
    const IQVField& f = *p.field;
    const int nx = f.getXCount(), nz = f.getZCount();
    // Has to run before the key below is formed, as it sets fDisplacementKey, which stands for the
    // field, its values, the plane and the step.
    const TPlaneDisplacements& d = planeDisplacements(f, TPlaneKind::xz, fZPosIndex, p.anistep, nx, nz);
    const double sx = fCaller.getanimationScaleXFactor(), sz = fCaller.getanimationScaleZFactor();
    const bool scratch = fCaller.isTembrikScratch();
    const TMaterialParam* material = fCaller.getMaterialParams();
    // The surface's weight depends on the row only.
    fRowWeights.resize(static_cast<std::size_t>(std::max(nz, 0)));
    for (int k = 0; k < nz; ++k)
        fRowWeights[static_cast<std::size_t>(k)] = layerWeight(material, f.getZValue(k));
    // Another component of the same plane: the grid built last time stands.
    const TXZKey key{
        fDisplacementKey, f.getXStart(), f.getXEnd(), f.getZStart(), f.getZEnd(), sx, sz, fEdits};
    // Scratch and roughness heights are not part of the key, so a grid that contains them is built
    // anew each time. The material counts through the row weights, which are compared by value.
    const bool keepable = fDisplacementKey.marked && !scratch && !(p.indItem && p.indItem->isRoughness);
    if (keepable && fXZKept && key == fXZKey && fRowWeights == fXZWeights && fXDim == std::max(nx, 0) &&
        fYDim == std::max(nz, 0))
        return;
    // Dropped before the nodes change and set again only after the last one is written.
    fXZKept = false;
    setFieldDimensions(nx, nz);
    const double dx = gridStep(f.getXStart(), f.getXEnd(), nx);
    const double dz = gridStep(f.getZStart(), f.getZEnd(), nz);
    for (int i = 0; i < nx; ++i) {
        // The surface is looked up at the true coordinate, while the nodes are measured from the
        // field's start: with a start of -5 and a step of 1, column 3 looks up -2 but lies at 3
        // before displacement.
        const double x = i * dx + f.getXStart();
        double s = scratch ? fCaller.getSurfaceValue(x, 0, p.anistep) : 0.0;
        // A roughness indenter replaces the scratch height rather than adding to it.
        if (p.indItem && p.indItem->isRoughness)
            s = p.indItem->roughnessValues.getSurfaceProfile(x);
        for (int k = 0; k < nz; ++k) {
            const std::size_t at = static_cast<std::size_t>(i) * static_cast<std::size_t>(nz) + k;
            const double ux = d.first[at];
            const double uz = d.second[at];
            fField.setXValue(i, k, i * dx + ux * sx);
            // A quarter of the vertical displacement.
            double y = k * dz + (uz / 4) * sz + s * fRowWeights[static_cast<std::size_t>(k)];
            // Compares with the row above after that row was corrected itself, so k has to run
            // upwards.
            if (k >= 1)
                y = orderedRow(fField.getYValue(i, k - 1), y, dz);
            fField.setYValue(i, k, y);
        }
    }
    if (keepable) {
        fXZKey = key;
        // setFieldDimensions raised fEdits after the key was formed. Storing the new count lets
        // the next call match, until something edits the grid again.
        fXZKey.edits = fEdits;
        fXZWeights = fRowWeights;
        fXZKept = true;
    }
}

// Places the nodes of a yz section from values read straight from the field, without a held copy.
// Here uz counts in full and the surface height s shifts all rows of a column alike, apart from
// the correction by orderedRow.
void TGraph2DDeformationBuilder::createYZDeformedField(const TDeformationParams& p)
{
    const IQVField& f = *p.field;
    const int ny = f.getYCount(), nz = f.getZCount();
    setFieldDimensions(ny, nz);
    const double dy = gridStep(f.getYStart(), f.getYEnd(), ny);
    const double dz = gridStep(f.getZStart(), f.getZEnd(), nz);
    const int plane = fZPosIndex + 1;
    const double sy = fCaller.getanimationScaleYFactor(), sz = fCaller.getanimationScaleZFactor();
    const bool scratch = fCaller.isTembrikScratch();
    for (int j = 0; j < ny; ++j) {
        const double y0 = j * dy + f.getYStart();
        double s = scratch ? fCaller.getSurfaceValue(0, y0, p.anistep) : 0.0;
        if (p.indItem && p.indItem->isRoughness)
            s = p.indItem->roughnessValues.getSurfaceProfile(y0);
        for (int k = 0; k < nz; ++k) {
            const double uy = f.getValueFromRangeArray(plane, j + 1, k + 1, p.anistep, kDisplacementY);
            const double uz = f.getValueFromRangeArray(plane, j + 1, k + 1, p.anistep, kDisplacementZ);
            fField.setXValue(j, k, j * dy + uy * sy);
            double y = k * dz + uz * sz + s;
            if (k >= 1)
                y = orderedRow(fField.getYValue(j, k - 1), y, dz);
            fField.setYValue(j, k, y);
        }
    }
}

// Places each layer boundary in the deformed grid by interpolating between the two grid rows
// around its depth. The undeformed depths give the proportion, the deformed nodes the positions:
// depth 3 between rows at 2 and 4 lies halfway between their nodes.
void TGraph2DDeformationBuilder::createInterfaceLines(const IQVField& f)
{
    const TMaterialParam* m = fCaller.getMaterialParams();
    const int n = m ? m->getUsedLayers() : 0;
    // Boundary 0 is the surface at depth 0, which gets no row when the field starts below it. With
    // three layers and first = 1, boundaries 1 to 3 go to rows 0 to 2.
    const int first = f.getZStart() > 0 ? 1 : 0;
    fInterfaces.setDimensions(fXDim, std::max(n - first + 1, 0));
    for (int b = first; b <= n; ++b) {
        // Without a material n is 0, so the loop reaches b = 0 at most and m is not dereferenced.
        const double d = b == 0 ? 0.0 : m->getHeightValue(b);
        if (!(f.getZStart() < d && d < f.getZEnd()))
            continue;
        // Both row g and row g + 1 must exist in the grid, as the interpolation reads the two.
        const int g = f.findLowerIndexForZPos(d);
        if (g < 0 || g + 1 >= fYDim)
            continue;
        const double z0 = f.getZValue(g), z1 = f.getZValue(g + 1);
        for (int c = 0; c < fXDim; ++c) {
            fInterfaces.setXValue(
                c, b - first,
                interpolateLinear(z0, z1, d, fField.getXValue(c, g), fField.getXValue(c, g + 1)));
            fInterfaces.setYValue(
                c, b - first,
                interpolateLinear(z0, z1, d, fField.getYValue(c, g), fField.getYValue(c, g + 1)));
        }
    }
}

// Collects everything the grid depends on and returns false when that cannot be compared: a field
// without a mark, a topography callback, a roughness indenter or a scratch surface. The component
// is left out on purpose, because it changes the node values but not their places.
bool TDeformedBody::gridKey(const TDeformedBodyInput& in, TGridKey& key) const
{
    const auto* stored = dynamic_cast<const TQVField*>(in.field);
    const auto mark = stored ? stored->valuesMark() : std::nullopt;
    if (!mark || in.stepTopography || (in.indenter && in.indenter->isRoughness) || fCaller.isTembrikScratch())
        return false;
    key.field = in.field;
    key.generation = mark->store.first;
    key.writes = mark->store.second;
    key.factor = mark->factor;
    key.plane = in.plane;
    key.position = in.planePosition;
    key.step = in.step;
    key.sx = fCaller.getanimationScaleXFactor();
    key.sy = fCaller.getanimationScaleYFactor();
    key.sz = fCaller.getanimationScaleZFactor();
    key.material = fCaller.getMaterialParams();
    // The material's numbers are stored as well as its address, since the object can be edited in
    // place.
    key.layers.clear();
    if (const TMaterialParam* m = key.material) {
        const int n = m->getUsedLayers();
        key.layers.push_back(n);
        for (int i = 0; i <= n; ++i)
            key.layers.insert(key.layers.end(), {m->getHeightValue(i), m->getPureEmodValueInGigaPascal(i, 0),
                                                 m->getYieldStrengthValueInGigaPascal(i)});
        key.layers.push_back(m->getCompleteThickness());
    }
    key.useZStart = in.useZStart;
    key.useZEnd = in.useZEnd;
    // An unused limit is stored as 0, so that a change to it does not force a rebuild.
    key.zStart = in.useZStart ? in.zStart : 0.0;
    key.zEnd = in.useZEnd ? in.zEnd : 0.0;
    key.edits = fBuilder.edits();
    return true;
}

// Builds the grid, values and extents for one plane and returns whether there are any nodes.
// aPlaneValues may supply the component values ready-made. The input is stored with its pointers,
// and interfaceLines goes back to the field later, so that field has to outlive its use here.
bool TDeformedBody::build(const TDeformedBodyInput& in, const std::vector<double>* aPlaneValues)
{
    // The key and the decision to keep the grid need the state of the last build, so they come
    // before fInput and fBuilt are overwritten.
    TGridKey key;
    const bool keyed = in.field && gridKey(in, key);
    // The grid of the last build stands while nothing it is built from
    // changed and nothing moved its nodes since.
    const bool keep = keyed && fGridKept && key == fGridKey && fBuilt;
    fInput = in;
    fBuilt = false;
    if (!in.field) {
        fSettings = TDeformedSettings{};
        fPoints.clear();
        fGridKept = false;
        return false;
    }
    // Nodes, extents and settings stay; just the component may differ, so the values alone are
    // filled again.
    if (keep) {
        fBuilt = true;
        fillValues(aPlaneValues);
        return fSettings.defi > 0 && fSettings.defj > 0;
    }
    fGridKept = false;
    fSettings = TDeformedSettings{};
    if (in.plane == TPlaneKind::xz) {
        TDeformationParams p;
        p.anistep = in.step;
        p.xzView = true;
        p.realIndenter = in.realIndenter;
        p.indItem = in.indenter;
        p.field = in.field;
        p.h0 = 0;
        fBuilder.setZComboIndex(in.planePosition);
        fBuilder.createDeformedField(p);
    } else {
        fillPlaneGrid();
    }
    const int ni = fBuilder.getFieldXDimension(), nj = fBuilder.getFieldYDimension();
    fSettings.defi = ni;
    fSettings.defj = nj;
    // Nodes in the columns' present storage; every value is written below,
    // colours and pixels by mapToPixels. Fresh nodes for a grid of another
    // shape.
    const auto columns = static_cast<std::size_t>(std::max(ni, 0)),
               rows = static_cast<std::size_t>(std::max(nj, 0));
    // Every column is checked, not just the first.
    bool sameShape = fPoints.size() == columns;
    for (std::size_t i = 0; sameShape && i < columns; ++i)
        sameShape = fPoints[i].size() == rows;
    if (!sameShape) {
        fPoints.resize(columns);
        for (auto& column : fPoints)
            column.assign(rows, TDefPointItem{});
    }
    fillValues(aPlaneValues);
    buildExtents();
    if (keyed) {
        fGridKey = key;
        // Building raised the edit count since gridKey read it. The count after the build is the
        // one that the next call will find if nobody touches the grid.
        fGridKey.edits = fBuilder.edits();
        fGridKept = true;
    }
    return ni > 0 && nj > 0;
}

void TDeformedBody::fillValues(const std::vector<double>* aPlaneValues)
{
    const TDeformedBodyInput& in = fInput;
    const IQVField& f = *in.field;
    const int ni = fSettings.defi, nj = fSettings.defj;
    const std::size_t cells =
        static_cast<std::size_t>(std::max(ni, 0)) * static_cast<std::size_t>(std::max(nj, 0));
    // Values of another size cannot belong to this grid and are passed over; the field is then
    // read node by node. The plot stores row after row while fPoints stores columns: with ni = 4,
    // column 1 and row 2 take entry 2 * 4 + 1 = 9.
    if (aPlaneValues && aPlaneValues->size() == cells && cells > 0) {
        // Row k of the plot's values is grid row k + 1, column i grid column i + 1.
        const double* values = aPlaneValues->data();
        for (int i = 0; i < ni; ++i) {
            TDefPointItem* column = fPoints[i].data();
            for (int k = 0; k < nj; ++k)
                column[k].value = values[static_cast<std::size_t>(k) * ni + i];
        }
        return;
    }
    for (int i = 0; i < ni; ++i)
        for (int k = 0; k < nj; ++k) {
            // Field indices count from 1; the axis across the plane takes the fixed position.
            int gx = 0, gy = 0, gz = 0;
            switch (in.plane) {
            case TPlaneKind::xz:
                gx = i + 1, gy = in.planePosition + 1, gz = k + 1;
                break;
            case TPlaneKind::yz:
                gx = in.planePosition + 1, gy = i + 1, gz = k + 1;
                break;
            case TPlaneKind::xy:
                gx = i + 1, gy = k + 1, gz = in.planePosition + 1;
                break;
            }
            fPoints[i][k].value = f.getValueFromRangeArray(gx, gy, gz, in.step, in.component);
        }
}

// Tells whether the builder's nodes equal those in last, and leaves last as a copy of the present
// nodes either way. The comparison is by bytes, so 0.0 and -0.0 count as different, which merely
// costs a recalculation.
bool TDeformedBody::sameGeometry(std::vector<double>& last) const
{
    const int ni = std::max(fBuilder.getFieldXDimension(), 0),
              nj = std::max(fBuilder.getFieldYDimension(), 0);
    const std::size_t n = 2 * static_cast<std::size_t>(ni) * static_cast<std::size_t>(nj);
    bool same = last.size() == n;
    last.resize(n);
    const std::size_t columnBytes = static_cast<std::size_t>(nj) * sizeof(TDeformedPoint);
    // The copy treats a point as two doubles in a row; padding or a further member would break
    // both its size and the comparison.
    static_assert(sizeof(TDeformedPoint) == 2 * sizeof(double));
    for (int i = 0; i < ni; ++i) {
        double* to = last.data() + 2 * static_cast<std::size_t>(i) * static_cast<std::size_t>(nj);
        const TDeformedPoint* from = fBuilder.deformedColumn(i);
        if (same && std::memcmp(to, from, columnBytes) == 0)
            continue;
        // After the first difference the remaining columns are copied without comparing, since the
        // answer is settled.
        same = false;
        std::memcpy(to, from, columnBytes);
    }
    return same;
}

// Finds the extents or takes over the last ones when nodes and limits are the same. fGridSerial
// rises with each change of the nodes, which spares mapToPixels its own comparison.
void TDeformedBody::buildExtents()
{
    TExtentsKey key;
    key.useZStart = fInput.useZStart;
    key.useZEnd = fInput.useZEnd;
    key.zStart = fInput.useZStart ? fInput.zStart : 0.0;
    key.zEnd = fInput.useZEnd ? fInput.zEnd : 0.0;
    // Belongs to the key because computeExtents may lower minDefY to 0 for a roughness indenter.
    key.roughness = fInput.indenter && fInput.indenter->isRoughness;
    const bool same = sameGeometry(fExtentsGeometry);
    if (!same)
        ++fGridSerial;
    fBuiltEdits = fBuilder.edits();
    fBuilt = true;
    if (same && fExtentsKept && key == fExtentsKey) {
        // Equal nodes are recognised by their total number and bytes, not by columns and rows, so
        // the current counts are put into the held settings before these replace fSettings.
        fExtents.defi = fSettings.defi;
        fExtents.defj = fSettings.defj;
        fSettings = fExtents;
        return;
    }
    computeExtents();
    fExtents = fSettings;
    fExtentsKey = key;
    fExtentsKept = true;
}

// Lays out the yz and xy planes; build sends xz through createDeformedField instead. Nodes are
// measured from the field's start and moved by the scaled displacements, without the ordering of
// rows done there.
void TDeformedBody::fillPlaneGrid()
{
    const IQVField& f = *fInput.field;
    const bool yz = fInput.plane == TPlaneKind::yz;
    const int ni = yz ? f.getYCount() : f.getXCount();
    const int nj = yz ? f.getZCount() : f.getYCount();
    fBuilder.setFieldDimensions(ni, nj);
    const double stepx =
        yz ? gridStep(f.getYStart(), f.getYEnd(), ni) : gridStep(f.getXStart(), f.getXEnd(), ni);
    const double stepy =
        yz ? gridStep(f.getZStart(), f.getZEnd(), nj) : gridStep(f.getYStart(), f.getYEnd(), nj);
    const double sx = fCaller.getanimationScaleXFactor(), sy = fCaller.getanimationScaleYFactor(),
                 sz = fCaller.getanimationScaleZFactor();
    const int p = fInput.planePosition + 1;
    const bool topo = yz && fCaller.isAniMode() && fInput.stepTopography;
    // A position outside the field's x nodes falls back to 0 instead of reading past them.
    const double planeX = yz && p >= 1 && p <= f.getXCount() ? f.getXValue(p - 1) : 0.0;
    const auto& d = fBuilder.planeDisplacements(f, fInput.plane, fInput.planePosition, fInput.step, ni, nj);
    for (int i = 0; i < ni; ++i)
        for (int k = 0; k < nj; ++k) {
            const std::size_t at = static_cast<std::size_t>(i) * static_cast<std::size_t>(nj) + k;
            if (yz) {
                const double uy = d.first[at];
                double uz = d.second[at];
                if (topo)
                    uz -= fInput.stepTopography(planeX, f.getYValue(i)) *
                          (1.0 - (nj > 1 ? double(k) / (nj - 1) : 0.0));
                fBuilder.setDeformedPointXPositionValue(i, k, i * stepx + uy * sy);
                fBuilder.setDeformedPointYPositionValue(i, k, k * stepy + uz * sz);
            } else {
                const double ux = d.first[at];
                const double uy = d.second[at];
                fBuilder.setDeformedPointXPositionValue(i, k, i * stepx + ux * sx);
                fBuilder.setDeformedPointYPositionValue(i, k, k * stepy + uy * sy);
            }
        }
}

// The x range covers only the nodes whose deformed y lies within the limits in use, the y range
// covers all nodes. A NaN coordinate leaves the ranges unchanged, as both comparisons with it
// fail.
void TDeformedBody::computeExtents()
{
    TDeformedSettings& s = fSettings;
    s.minDefX = s.minDefY = kMaxDouble;
    s.maxDefX = s.maxDefY = -kMaxDouble;
    const int ni = fBuilder.getFieldXDimension(), nj = fBuilder.getFieldYDimension();
    for (int i = 0; i < ni; ++i)
        for (int k = 0; k < nj; ++k) {
            const double x = fBuilder.getDeformedPointXPositionValue(i, k);
            const double y = fBuilder.getDeformedPointYPositionValue(i, k);
            const bool inside =
                (!fInput.useZStart || y >= fInput.zStart) && (!fInput.useZEnd || y <= fInput.zEnd);
            if (inside) {
                s.minDefX = std::min(s.minDefX, x);
                s.maxDefX = std::max(s.maxDefX, x);
            }
            s.minDefY = std::min(s.minDefY, y);
            s.maxDefY = std::max(s.maxDefY, y);
        }
    if (ni == 0 || nj == 0) {
        s.maxDefX = 0;
        s.maxDefY = 0;
    }
    if (fInput.indenter && fInput.indenter->isRoughness && s.minDefY > 0)
        s.minDefY = 0;
    // No node passed the limits: keep the extents finite.
    if (s.minDefX > s.maxDefX)
        s.minDefX = s.maxDefX = 0;
    if (s.minDefY > s.maxDefY)
        s.minDefY = s.maxDefY = 0;
    s.defstepx = s.maxDefX - s.minDefX;
    s.defstepy = s.maxDefY - s.minDefY;
    // The steps serve as divisors in mapToPixels, so a range of no width becomes 1.
    if (s.defstepx == 0)
        s.defstepx = 1;
    if (s.defstepy == 0)
        s.defstepy = 1;
}

// Divisor for yPixelOf. A flat grid gives 0 and an empty one minus infinity from the two sentinel
// values; both become 1.
double TDeformedBody::yRange() const
{
    const double r = fBuilder.getMaximumDeformedYPos() - fBuilder.getMinimumDeformedYPos();
    return r == 0 || !std::isfinite(r) ? 1.0 : r;
}

int TDeformedBody::yPixelOf(double y) const
{
    return yPixelOf(y, fBuilder.getMinimumDeformedYPos(), yRange());
}

int TDeformedBody::yPixelOf(double y, double aMinY, double aRange) const
{
    const int h = fPaint.height;
    // The lowest y goes to pixel 0 and the highest to h - 1.
    int py = roundHalfEven((y - aMinY) / aRange * (h - 1));
    // Squeezes the grid to leave the first h / f pixels to the indenter. With h = 400 and f = 4,
    // pixel 0 moves to 100 and 399 stays 399. Multiplying before the integer division keeps the
    // precision, and a factor of 1 would send every node to h.
    if (fPaint.indenterDrawn && fPaint.indenterPartFactor > 1) {
        const int f = fPaint.indenterPartFactor;
        py = py * (f - 1) / f + h / f;
    }
    return py;
}

// Gives each node its colour and pixel for one picture size, and needs a preceding build for nodes
// and extents. Colours are worked out on each call, pixels only when grid or layout changed. The
// stored paint input also serves later calls of yPixelOf.
void TDeformedBody::mapToPixels(const TDeformedPaintInput& paint)
{
    fPaint = paint;
    const double minY = fBuilder.getMinimumDeformedYPos();
    const double range = yRange();
    // The amount by which the grid reaches below 0, or 0 if it does not.
    fGlobalDefY = minY < 0 ? -minY : 0.0;
    const double vrange = paint.vrange == 0 ? 1.0 : paint.vrange;
    const TColorSchemeRamp ramp(paint.scheme, paint.userColors);
    const int ni = std::max(fSettings.defi, 0), nj = std::max(fSettings.defj, 0);
    // The pixels follow from the grid, its extents and the layout only: the
    // same grid in the same picture (another component) keeps them.
    const TPixelKey key{paint.width,         paint.height,      paint.indenterPartFactor,
                        paint.indenterDrawn, fSettings.minDefX, fSettings.defstepx};
    const std::size_t count = 2 * static_cast<std::size_t>(ni) * static_cast<std::size_t>(nj);
    const bool untouched = fBuilt && fBuilder.edits() == fBuiltEdits;
    // The short test holds if the last mapping used this same untouched grid; fPixelGeometry is
    // then already up to date. Otherwise sameGeometry compares the nodes and refreshes that copy,
    // so the order of the two operands matters.
    const bool sameGrid =
        (untouched && fMappedBuilt && fMappedSerial == fGridSerial && fPixelGeometry.size() == count) ||
        sameGeometry(fPixelGeometry);
    fMappedBuilt = untouched;
    fMappedSerial = fGridSerial;
    // The y range is missing from the key because it follows from the nodes already compared. This
    // has to be decided before fPixelKey and the size of fPixels are overwritten.
    const bool keep = sameGrid && key == fPixelKey && fPixels.size() == count &&
                      fBuilder.getFieldXDimension() == ni && fBuilder.getFieldYDimension() == nj;
    fPixelKey = key;
    fPixels.resize(count);
    // Column by column, the nodes' colours and pixels in one pass over the
    // nodes: a column's values are read and its colours written while it is
    // at hand.
    const auto rows = static_cast<std::size_t>(nj);
    fShades.resize(rows);
    fColours.resize(rows);
    int* pixel = fPixels.data();
    for (int i = 0; i < ni; ++i) {
        TDefPointItem* column = fPoints[i].data();
        TColor* colour = fColours.data();
        if (paint.empty) {
            std::fill(colour, colour + rows, kColorBlack);
        } else {
            float* shade = fShades.data();
            for (std::size_t k = 0; k < rows; ++k) {
                // Position of the value on the colour scale: vmin = 2, vrange = 8 and a value of 4
                // give 0.25. Values beyond the scale are passed on without clamping.
                float t = static_cast<float>((column[k].value - paint.vmin) / vrange);
                if (paint.contour)
                    t = paint.contour->getColorvalueForValue(t);
                shade[k] = t;
            }
            ramp(shade, rows, colour);
            // A node of no finite value is black, as the density plot's cell.
            for (std::size_t k = 0; k < rows; ++k)
                if (!std::isfinite(column[k].value))
                    colour[k] = kColorBlack;
        }
        for (std::size_t k = 0; k < rows; ++k, pixel += 2) {
            TDefPointItem& n = column[k];
            n.colorvalue = colour[k];
            if (!keep) {
                const int kk = static_cast<int>(k);
                const double x = fBuilder.getDeformedPointXPositionValue(i, kk);
                // Nodes outside the z limits did not count for minDefX and defstepx, so their
                // pixels can lie outside 0 to width - 1.
                pixel[0] = roundHalfEven((x - fSettings.minDefX) / fSettings.defstepx * (paint.width - 1));
                pixel[1] = yPixelOf(fBuilder.getDeformedPointYPositionValue(i, kk), minY, range);
            }
            // Copied even when the pixels are kept, as build may have replaced the nodes with
            // fresh ones.
            n.xpixel = pixel[0];
            n.ypixel = pixel[1];
        }
    }
}

// Follows each layer boundary through the node pixels, so mapToPixels has to run first. An xy
// plane has no depth axis and gives no lines. Boundaries outside the field are left out, so the
// index of a line need not match its layer.
std::vector<TInterfaceLine> TDeformedBody::interfaceLines(const TMaterialParam& m) const
{
    std::vector<TInterfaceLine> lines;
    if (!fInput.field || fInput.plane == TPlaneKind::xy)
        return lines;
    const IQVField& f = *fInput.field;
    for (int layer = 1; layer <= m.getUsedLayers(); ++layer) {
        const double d = m.getHeightValue(layer);
        if (!(f.getZStart() < d && d < f.getZEnd()))
            continue;
        const int g = f.findLowerIndexForZPos(d);
        if (g < 0 || g + 1 >= fSettings.defj)
            continue;
        const double z0 = f.getZValue(g), z1 = f.getZValue(g + 1);
        TInterfaceLine line;
        for (int i = 0; i < fSettings.defi; ++i) {
            const TDefPointItem& a = fPoints[i][g];
            const TDefPointItem& b = fPoints[i][g + 1];
            line.x.push_back(roundHalfEven(interpolateLinear(z0, z1, d, a.xpixel, b.xpixel)));
            line.y.push_back(roundHalfEven(interpolateLinear(z0, z1, d, a.ypixel, b.ypixel)));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Returns the largest ratio of displacement to field length over the three axes, or 0 if none is
// positive. Maximum, length and ratio are each rounded to four decimals: 0.12344 over a length of
// 3 becomes 0.1234 / 3, hence 0.0411.
double deformedBendingRatio(const IQVField& f, int step)
{
    const auto keep4 = [](double v) { return std::nearbyint(v * 10000.0) / 10000.0; };
    double q = 0;
    const struct {
        int component;
        double start, end;
    } axes[] = {{kDisplacementX, f.getXStart(), f.getXEnd()},
                {kDisplacementY, f.getYStart(), f.getYEnd()},
                {kDisplacementZ, f.getZStart(), f.getZEnd()}};
    for (const auto& a : axes) {
        if (a.end == a.start)
            continue;
        const double ratio = keep4(keep4(f.getLocalMaxValue(a.component, step)) / keep4(a.end - a.start));
        // A tiny length can round to 0 in keep4 although start and end differ; the infinite or NaN
        // ratio is then dropped.
        if (std::isfinite(ratio))
            q = std::max(q, ratio);
    }
    return q;
}

} // namespace lamivex
