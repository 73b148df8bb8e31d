/*
 * Keeps the option state of a field plot page, decides what may be drawn and passes changes on to
 * linked pages. A field comes in through setStressField, enableXYZButtons picks the plane and
 * position for it, and fillConfig then fills the lists and draws, so the three belong in that
 * order. A click handler changes fOptions, lets the view redraw and then reports through notify().
 * plotState() packs the options, material and animation step for drawing. fFieldWasSet gates the
 * drawing, while fLoading holds back both drawing and reports during a settings load. In animation
 * mode the step held by fGraph2D can replace the page's material, indenter and contact radius.
 */
#include "views/fieldplot/GraphPageLogic.h"

#include "app/modules/FlowControl.h"
#include "core/params/MaterialParam.h"
#include "core/params/ShapeParam.h"
#include "data/calculated/CalculatedField.h"
#include "data/fields/QVField.h"
#include "persistence/ini/OrvikIniFile.h"
#include "views/fieldplot/AnimationServices.h"
#include "views/fieldplot/Graph2DInit.h"

#include <algorithm>

namespace lamivex {

namespace {
constexpr const char* kSection = "graph2d";
// Bounds the component index to 0 to 32; plotState() hands it on counted from 1, so as 1 to 33.
constexpr int kComponentCount = 33;

// Paired by position with kSchemeNames: key i in the ini file stands for name i. Both tables must
// keep the same length and order, and loadDisplaySettings relies on "color_rainbow" standing at
// index 3.
const char* const kSchemeKeys[] = {"color_gray", "color_1", "color_2", "color_rainbow", "color_user"};
const char* const kSchemeNames[] = {"gray", "color1", "color2", "rainbow", "user"};

// Compared with fChosenOn to tell whether a new field still fits the plane position chosen
// earlier. The step count is part of it, so a change in the number of steps alone also counts as
// another shape.
std::array<int, 4> shapeOf(const IQVField& aField)
{
    return {aField.getXCount(), aField.getYCount(), aField.getZCount(), aField.getCalculatedAniLength()};
}

// Tests xy first, then xz, and takes yz when neither is set, the same order as in plotState(), so
// that count and drawn plane agree.
int planePositionCount(const IQVField& aField, const TGraphPageOptions& aOptions)
{
    return aOptions.xy   ? aField.getXYPlaneCount()
           : aOptions.xz ? aField.getXZPlaneCount()
                         : aField.getYZPlaneCount();
}

// Derives five keys from one name: "show_max" gives "show_max" itself for the active flag, then
// "show_max_color_index", "show_max_cross", "show_max_point" and "show_max_size". loadMarker must
// use the same suffixes.
void saveMarker(IOrvikIniFile& aIni, const std::string& aName, const TMarkerOptions& aMarker, int aColorIndex)
{
    aIni.writeBooleanValue(aName, aMarker.active);
    aIni.writeIntegerValue(aName + "_color_index", aColorIndex);
    aIni.writeBooleanValue(aName + "_cross", aMarker.cross);
    aIni.writeBooleanValue(aName + "_point", aMarker.point);
    aIni.writeIntegerValue(aName + "_size", aMarker.size);
}

// A missing key falls back to its own default, so an empty group gives an inactive marker drawn as
// a cross of size 5 with colour index 0.
void loadMarker(const IOrvikIniFile& aIni, const std::string& aName, TMarkerOptions& aMarker,
                int& aColorIndex)
{
    aMarker.active = aIni.readBooleanValue(aName, false);
    aColorIndex = aIni.readIntegerValue(aName + "_color_index", 0);
    aMarker.cross = aIni.readBooleanValue(aName + "_cross", true);
    aMarker.point = aIni.readBooleanValue(aName + "_point", false);
    aMarker.size = aIni.readIntegerValue(aName + "_size", 5);
}
} // namespace

// Starts with the do-nothing receiver, because notify() dereferences fParent without testing it.
TGraphPageLogic::TGraphPageLogic(IGraphPageView& aView)
    : fView(aView), fParent(std::make_shared<TNullMultiAnimation2DConnection>())
{
}

// Defined here and not in the header, where TShapeParam is only declared: destroying the
// unique_ptr to it needs the complete type.
TGraphPageLogic::~TGraphPageLogic() = default;

void TGraphPageLogic::setStressField(IQVField* aField)
{
    // No field (or a single line) leaves nothing to show.
    fField = aField;
    // A field of dimension 1 stays in fField but is not counted as set. getStressField() then
    // returns nullptr and redraw() does nothing, while enableXYZButtons can still read the field.
    // The pointer is not owned, so the field has to outlive its use here.
    fFieldWasSet = aField && aField->getDimension() > 1;
}

void TGraphPageLogic::setIndenter(const TShapeParam* aIndenter)
{
    fIndenter = aIndenter ? aIndenter->copy() : nullptr;
}

double TGraphPageLogic::getLayerThicknes(int aIndex) const
{
    const TMaterialParam* material = materialInView();
    if (!material || aIndex < 1 || aIndex > material->getUsedLayers())
        return 0;
    return material->getLayerEndValue(aIndex);
}

void TGraphPageLogic::enableXYZButtons()
{
    if (!fField)
        return;
    // Overwrites a plane the user picked before: the selection follows from the field each time
    // this runs.
    const TPlaneChoice c = choosePlane(*fField);
    fOptions.xyEnabled = c.xyEnabled;
    fOptions.xzEnabled = c.xzEnabled;
    fOptions.yzEnabled = c.yzEnabled;
    fOptions.xy = c.selected == TPlaneKind::xy;
    fOptions.xz = c.selected == TPlaneKind::xz;
    fOptions.yz = c.selected == TPlaneKind::yz;
    // Keeps the position for a field of the same shape, so that stepping through similar fields
    // does not jump back. With position 7 chosen, another field of equal counts stays at 7, and
    // one with a different x count starts again at 0.
    if (const auto shape = shapeOf(*fField); shape != fChosenOn) {
        fChosenOn = shape;
        fOptions.positionIndex = 0;
    }
    // Needed even when the shape is unchanged, because the plane selected above may offer fewer
    // positions than the one the index was chosen on.
    fitPositionToField();
    // Animation mode: a scratch animation shows the real indenter.
    if (fGraph2D.isTembrikScratch())
        fOptions.realIndenter = true;
    fView.updateControls();
}

void TGraphPageLogic::fitPositionToField()
{
    // With 20 positions an index of 25 becomes 19. With none, the inner max turns the upper bound
    // -1 into 0, since std::clamp requires a lower bound that does not exceed the upper one.
    if (IQVField* f = getStressField())
        fOptions.positionIndex =
            std::clamp(fOptions.positionIndex, 0, std::max(0, planePositionCount(*f, fOptions) - 1));
}

void TGraphPageLogic::fillConfig()
{
    if (!fFieldWasSet)
        return;
    // Animation mode: popup entry and "draw indenter" for the new field.
    fOptions.fieldCompareEnabled = fFieldCompareAvailable;
    // Runs before updateControls, since it may hide and uncheck "draw indenter" and the controls
    // should already show that.
    updateDrawIndenterVisibility();
    fView.fillLists();
    fView.updateControls();
    redraw(true);
}

TFieldPlotState TGraphPageLogic::plotState() const
{
    TFieldPlotState s;
    s.field = getStressField();
    s.plane = fOptions.xy ? TPlaneKind::xy : fOptions.xz ? TPlaneKind::xz : TPlaneKind::yz;
    s.planePosition = fOptions.positionIndex;
    // The option index counts from 0 and the plot state from 1: index 9 is passed on as component
    // 10.
    s.component = fOptions.componentIndex + 1;
    s.planeChoiceEnabled = fOptions.xyEnabled || fOptions.xzEnabled || fOptions.yzEnabled;
    s.localMinMax = fOptions.localMinMax;
    s.globalScaling = fOptions.globalScaling;
    s.contourPlot = fOptions.contourPlot;
    s.contourSettings = fContour;
    s.scheme = fOptions.scheme;
    s.showMax = fOptions.showMax;
    s.showMin = fOptions.showMin;
    s.plasticRegion = fOptions.plasticRegion;
    // The region is drawn only while component index 9 is chosen. Only this copy is switched off;
    // the user's own setting stays in fOptions and takes effect again once that component is back.
    s.plasticRegion.active = fOptions.plasticRegion.active && plasticRegionEnabled();
    s.material = materialInView();
    s.projectIniFileName = fProjectFileName;
    // Animation mode: the step shown.
    s.step = fGraph2D.getAnimationStep();
    return s;
}

// Calls that arrive during a notification or a load are dropped, not queued. If page A informs
// page B and B calls a setter of A in return, A changes and redraws but sends nothing, which ends
// the round.
template <class F> void TGraphPageLogic::notify(F&& aCall)
{
    // A receiver calling back changes this page without a second round.
    if (fNotifying || fLoading)
        return;
    fNotifying = true;
    // The flag has to be cleared on an exception too, or the page would never notify again. The
    // exception itself goes on to the caller.
    try {
        aCall(*fParent);
    } catch (...) {
        fNotifying = false;
        throw;
    }
    fNotifying = false;
}

void TGraphPageLogic::redraw(bool aReset)
{
    if (fFieldWasSet && !fLoading)
        fView.drawPlot(aReset);
}

void TGraphPageLogic::localMinMaxClicked(bool aChecked)
{
    fOptions.localMinMax = aChecked;
    redraw(false);
    notify([&](IMultiAnimation2DConnection& p) { p.setUseLocalMinMax(aChecked); });
}

void TGraphPageLogic::contourPlotClicked(bool aChecked)
{
    fOptions.contourPlot = aChecked;
    redraw(false);
    notify([&](IMultiAnimation2DConnection& p) { p.setLayeredView(aChecked); });
}

void TGraphPageLogic::showPositionClicked(bool aChecked)
{
    fOptions.showPosition = aChecked;
    redraw(false);
    notify([&](IMultiAnimation2DConnection& p) { p.showPosition(aChecked); });
}

void TGraphPageLogic::globalScalingClicked(bool aChecked)
{
    fOptions.globalScaling = aChecked;
    redraw(false);
    notify([&](IMultiAnimation2DConnection& p) { p.setUseGlobalValues(aChecked); });
}

void TGraphPageLogic::showInterfaceClicked(bool aChecked)
{
    fOptions.showInterface = aChecked;
    // Refreshes the controls because the availability of the interface colour depends on this
    // option.
    fView.updateControls();
    redraw(false);
    notify([&](IMultiAnimation2DConnection& p) { p.showInterface(aChecked); });
}

void TGraphPageLogic::deformedBodyClicked(bool aDeformed, bool aCrossDef)
{
    fOptions.deformedBody = aDeformed;
    fOptions.crossDef = aCrossDef;
    // The interface option and the additional topography are offered only with the deformed body,
    // so their controls change along with it.
    fView.updateControls();
    redraw(false);
    notify([&](IMultiAnimation2DConnection& p) { p.showDeformedBody(aDeformed, aCrossDef); });
}

void TGraphPageLogic::indenterDrawingClicked(bool aDraw, bool aReal)
{
    fOptions.drawIndenter = aDraw;
    fOptions.realIndenter = aReal;
    redraw(false);
    notify([&](IMultiAnimation2DConnection& p) { p.setIndenterDrawing(aDraw, aReal); });
}

void TGraphPageLogic::planeClicked(bool aXY, bool aXZ, bool aYZ)
{
    fOptions.xy = aXY;
    fOptions.xz = aXZ;
    fOptions.yz = aYZ;
    if (fFieldWasSet) {
        // The index counts planes along the chosen direction, so the old value means nothing for
        // the new one. Without a field the choice is still stored and reported, but lists and plot
        // are left alone.
        fOptions.positionIndex = 0;
        fView.fillLists();
        fView.updateControls();
        redraw(true);
    }
    notify([&](IMultiAnimation2DConnection& p) { p.changeDimension(aXY, aXZ, aYZ); });
}

void TGraphPageLogic::componentSelected(int aIndex)
{
    selectComponentIndex(aIndex);
    fView.updateControls();
    redraw(true);
    // Reports the clamped index, not the argument: a selection of -1 is stored and sent as 0.
    notify([&](IMultiAnimation2DConnection& p) { p.changeFieldValue(fOptions.componentIndex); });
}

void TGraphPageLogic::positionSelected(int aIndex)
{
    // Turns -1, the usual "nothing selected" of a list, into the first position. The upper end is
    // not checked here; fitPositionToField limits it to the field.
    fOptions.positionIndex = std::max(0, aIndex);
    redraw(false);
    notify([&](IMultiAnimation2DConnection& p) { p.changePosition(fOptions.positionIndex); });
}

void TGraphPageLogic::schemeChosen(const std::string& aScheme)
{
    fOptions.scheme = aScheme;
    redraw(false);
    notify([&](IMultiAnimation2DConnection& p) { p.changeSelectedColor(aScheme); });
}

bool TGraphPageLogic::showInterfaceEnabled() const
{
    const TMaterialParam* material = materialInView();
    // Offered only with the deformed body, at least one used layer and a plane other than xy.
    return fOptions.deformedBody && material && material->getUsedLayers() >= 1 && !fOptions.xy;
}

void TGraphPageLogic::userZoomTaken(int aXStart, int aXEnd, int aYStart, int aYEnd, int aZStart, int aZEnd)
{
    notify([&](IMultiAnimation2DConnection& p) { p.zoomIn(aXStart, aXEnd, aYStart, aYEnd, aZStart, aZEnd); });
}

void TGraphPageLogic::userZoomEnded()
{
    notify([](IMultiAnimation2DConnection& p) { p.zoomOut(); });
}

void TGraphPageLogic::setMultiAnimationParent(std::shared_ptr<IMultiAnimation2DConnection> aParent)
{
    // Replaces nullptr by the do-nothing receiver, which keeps fParent valid for notify().
    fParent = aParent ? std::move(aParent) : std::make_shared<TNullMultiAnimation2DConnection>();
}

void TGraphPageLogic::enableGlobalScaling()
{
    fOptions.globalScalingEnabled = true;
    fView.updateControls();
}

int TGraphPageLogic::componentCount() const
{
    return kComponentCount;
}

void TGraphPageLogic::selectComponentIndex(int aIndex)
{
    // Keeps the index within 0 to 32: 40 becomes 32 and -3 becomes 0. Draws and reports nothing,
    // so componentSelected and loadDisplaySettings each do that in their own way.
    fOptions.componentIndex = std::clamp(aIndex, 0, componentCount() - 1);
}

// Global scaling, "show interface" and the choice of the real indenter are not among the stored
// options; a load leaves them as they are.
void TGraphPageLogic::saveDisplaySettings(IOrvikIniFile& aIni) const
{
    aIni.setActiveSection(kSection);
    aIni.writeBooleanValue("cont_plot", fOptions.contourPlot);
    aIni.writeBooleanValue("local_max", fOptions.localMinMax);
    aIni.writeBooleanValue("show_pos", fOptions.showPosition);
    aIni.writeIntegerValue("value_index", fOptions.componentIndex);
    aIni.writeIntegerValue("depth_index", fOptions.positionIndex);
    aIni.writeBooleanValue("deformed_body", fOptions.deformedBody);
    aIni.writeBooleanValue("def_cross_section", fOptions.crossDef);
    aIni.writeBooleanValue("draw_indenter", fOptions.drawIndenter);
    aIni.writeBooleanValue("xy", fOptions.xy);
    aIni.writeBooleanValue("xz", fOptions.xz);
    aIni.writeBooleanValue("yz", fOptions.yz);
    saveMarker(aIni, "show_max", fOptions.showMax, fOptions.maxColorIndex);
    saveMarker(aIni, "show_min", fOptions.showMin, fOptions.minColorIndex);
    saveMarker(aIni, "plastic_region", fOptions.plasticRegion, fOptions.plasticColorIndex);
    // The scheme is stored as one boolean per name, of which the current one is true. A scheme
    // name outside the table writes false for all five.
    for (std::size_t i = 0; i < std::size(kSchemeKeys); ++i)
        aIni.writeBooleanValue(kSchemeKeys[i], fOptions.scheme == kSchemeNames[i]);
}

void TGraphPageLogic::loadDisplaySettings(IOrvikIniFile& aIni)
{
    // Without a field, or without the section, the current options stay untouched and nothing is
    // drawn.
    if (!fFieldWasSet)
        return;
    aIni.setActiveSection(kSection);
    if (!aIni.sectionExists())
        return;
    // The settings arrive without intermediate redraws or notifications;
    // the page is drawn once at the end.
    fLoading = true;
    fOptions.contourPlot = aIni.readBooleanValue("cont_plot", false);
    fOptions.localMinMax = aIni.readBooleanValue("local_max", false);
    fOptions.showPosition = aIni.readBooleanValue("show_pos", true);
    loadMarker(aIni, "show_max", fOptions.showMax, fOptions.maxColorIndex);
    loadMarker(aIni, "show_min", fOptions.showMin, fOptions.minColorIndex);
    loadMarker(aIni, "plastic_region", fOptions.plasticRegion, fOptions.plasticColorIndex);
    fOptions.deformedBody = aIni.readBooleanValue("deformed_body", true);
    fOptions.crossDef = aIni.readBooleanValue("def_cross_section", true);
    fOptions.drawIndenter = aIni.readBooleanValue("draw_indenter", false);
    const bool xy = aIni.readBooleanValue("xy", false);
    const bool xz = aIni.readBooleanValue("xz", true);
    const bool yz = aIni.readBooleanValue("yz", false);
    // Only a plane the field offers can be chosen.
    if ((xy && fOptions.xyEnabled) || (xz && fOptions.xzEnabled) || (yz && fOptions.yzEnabled)) {
        // Leaves at most one plane set, with xy before xz before yz: if the file holds true for
        // both xz and yz, xz is taken. When the test above fails, the plane chosen so far stays.
        fOptions.xy = xy;
        fOptions.xz = xz && !xy;
        fOptions.yz = yz && !xy && !xz;
    }
    // Of several true keys the last one wins. If none of the keys exists, only index 3 reads true
    // and gives "rainbow"; if all five are stored as false, the scheme stays as it was.
    for (std::size_t i = 0; i < std::size(kSchemeKeys); ++i)
        if (aIni.readBooleanValue(kSchemeKeys[i], i == 3))
            fOptions.scheme = kSchemeNames[i];
    selectComponentIndex(aIni.readIntegerValue("value_index", 9));
    fOptions.positionIndex = std::max(0, aIni.readIntegerValue("depth_index", 0));
    // Must be cleared before the redraw below, which would otherwise be suppressed.
    fLoading = false;
    fView.fillLists();
    fView.updateControls();
    redraw(true);
}

} // namespace lamivex

// Animation mode and remaining options.
namespace lamivex {

void TGraphPageLogic::initDesignForAnimation(std::shared_ptr<IAnimationPanelAccess> aPanel)
{
    // Drops the receiver set so far, so a caller that wants one has to call
    // setMultiAnimationParent after this method.
    fParent = std::make_shared<TNullMultiAnimation2DConnection>();
    fOptions.globalScalingEnabled = true;
    fOptions.globalScaling = true;
    fOptions.localMinMax = true;
    // Maximum and minimum only; the plastic region marker keeps its settings.
    for (TMarkerOptions* m : {&fOptions.showMax, &fOptions.showMin}) {
        m->active = true;
        m->point = true;
        m->cross = false;
    }
    fGraph2D.setAniMode(true);
    fGraph2D.setAnimationPanel(std::move(aPanel));
    // Has to follow setAniMode, because it looks at the step's own indenter only in animation
    // mode.
    updateDrawIndenterVisibility();
    fView.updateControls();
}

// The default branch serves the plastic region. highlightColorRef follows the same mapping, so a
// new kind needs a case in both and in the switches of the notifying methods.
TMarkerOptions& TGraphPageLogic::highlightRef(THighlightKind aKind)
{
    switch (aKind) {
    case THighlightKind::maximum:
        return fOptions.showMax;
    case THighlightKind::minimum:
        return fOptions.showMin;
    default:
        return fOptions.plasticRegion;
    }
}

int& TGraphPageLogic::highlightColorRef(THighlightKind aKind)
{
    switch (aKind) {
    case THighlightKind::maximum:
        return fOptions.maxColorIndex;
    case THighlightKind::minimum:
        return fOptions.minColorIndex;
    default:
        return fOptions.plasticColorIndex;
    }
}

const TMarkerOptions& TGraphPageLogic::highlight(THighlightKind aKind) const
{
    // Shares the switch of the non-const version. The cast does no harm because the result is only
    // handed out as a const reference.
    return const_cast<TGraphPageLogic*>(this)->highlightRef(aKind);
}

int TGraphPageLogic::highlightColorIndex(THighlightKind aKind) const
{
    return const_cast<TGraphPageLogic*>(this)->highlightColorRef(aKind);
}

void TGraphPageLogic::highlightActiveChanged(THighlightKind aKind, bool aActive)
{
    highlightRef(aKind).active = aActive;
    fView.updateControls();
    redraw(false);
    notify([&](IMultiAnimation2DConnection& p) {
        switch (aKind) {
        case THighlightKind::maximum:
            return p.showMaximum(aActive);
        case THighlightKind::minimum:
            return p.showMinimum(aActive);
        default:
            return p.showPlasticRegion(aActive);
        }
    });
}

void TGraphPageLogic::highlightColorChanged(THighlightKind aKind, int aColorIndex, int aSize)
{
    highlightColorRef(aKind) = aColorIndex;
    // The box has 20 colours, so 0 to 19 change the marker's colour: 9 gives 0x0000FF, which is
    // red in this byte order. With -1 or 20 the marker keeps its colour, yet index and size are
    // still stored and reported.
    if (aColorIndex >= 0 && aColorIndex < static_cast<int>(std::size(kColorBoxColors)))
        highlightRef(aKind).color = kColorBoxColors[aColorIndex];
    highlightRef(aKind).size = aSize;
    fView.updateControls();
    redraw(false);
    notify([&](IMultiAnimation2DConnection& p) {
        switch (aKind) {
        case THighlightKind::maximum:
            return p.changeMaxColor(aColorIndex, aSize);
        case THighlightKind::minimum:
            return p.changeMinColor(aColorIndex, aSize);
        default:
            return p.changePlasticRegionColor(aColorIndex, aSize);
        }
    });
}

void TGraphPageLogic::highlightPointSelected(THighlightKind aKind)
{
    // Point and cross exclude each other, so both flags are set together here and in
    // highlightCrossSelected. Whether the marker is active is not touched.
    highlightRef(aKind).point = true;
    highlightRef(aKind).cross = false;
    fView.updateControls();
    redraw(false);
    notify([&](IMultiAnimation2DConnection& p) {
        switch (aKind) {
        case THighlightKind::maximum:
            return p.selectMaxPoint();
        case THighlightKind::minimum:
            return p.selectMinPoint();
        default:
            return p.selectPlasticRegionPoint();
        }
    });
}

void TGraphPageLogic::highlightCrossSelected(THighlightKind aKind)
{
    highlightRef(aKind).cross = true;
    highlightRef(aKind).point = false;
    fView.updateControls();
    redraw(false);
    notify([&](IMultiAnimation2DConnection& p) {
        switch (aKind) {
        case THighlightKind::maximum:
            return p.selectMaxCross();
        case THighlightKind::minimum:
            return p.selectMinCross();
        default:
            return p.selectPlasticRegionCross();
        }
    });
}

void TGraphPageLogic::interfaceColorChanged(int aColorIndex)
{
    // An index outside the colour box keeps the colour.
    if (aColorIndex < 0 || aColorIndex >= static_cast<int>(std::size(kColorBoxColors)))
        return;
    // Reached only with a valid index. Unlike highlightColorChanged, an index outside the box is
    // neither stored nor drawn nor reported.
    fOptions.interfaceColorIndex = aColorIndex;
    fView.updateControls();
    redraw(false);
    notify([&](IMultiAnimation2DConnection& p) { p.changeInterfaceColor(aColorIndex); });
}

void TGraphPageLogic::additionalTopographyClicked(bool aChecked)
{
    fOptions.additionalTopography = aChecked;
    fView.updateControls();
    // Same condition as in redraw(), but with the animation's redraw path, which covers the
    // topography besides the plot.
    if (fFieldWasSet && !fLoading)
        fView.redrawForAnimation();
    notify([&](IMultiAnimation2DConnection& p) { p.showAdditionalTopography(aChecked); });
}

void TGraphPageLogic::keepIndenterAtCenterClicked(bool aChecked)
{
    fOptions.keepIndenterAtCenter = aChecked;
    // Borrows the refresh, redraw and notification of that click. The receiver therefore hears
    // showDeformedBody with unchanged values, not the new centre setting.
    deformedBodyClicked(fOptions.deformedBody, fOptions.crossDef);
}

void TGraphPageLogic::showScratchImageClicked(bool aChecked)
{
    // The picture can be shown only once it is loaded. The notification carries the request
    // itself, so a receiver with a picture of its own can still show it when this page has none.
    fOptions.showScratchImage = aChecked && fOptions.scratchImageLoaded;
    fView.layoutPanel();
    notify([&](IMultiAnimation2DConnection& p) { p.showScratchImage(aChecked); });
}

void TGraphPageLogic::rightSideFolded()
{
    fView.layoutPanel();
    notify([](IMultiAnimation2DConnection& p) { p.resizeChilds(); });
}

void TGraphPageLogic::setScratchImageLoaded(bool aLoaded)
{
    fOptions.scratchImageLoaded = aLoaded;
    // Hides the picture when it is gone. Loading one does not show it; that takes a click.
    if (!aLoaded)
        fOptions.showScratchImage = false;
    fView.updateControls();
}

const TMaterialParam* TGraphPageLogic::materialInView() const
{
    const TMaterialParam* material = fMaterial;
    if (!material && fGraph2D.getCalculatedField())
        material = fGraph2D.getCalculatedField()->getMaterialParams();
    // A step's material replaces the page's, and the one meant for viewing comes before the one it
    // was calculated with. Each needs both its flag and its object; otherwise the next is tried,
    // down to the material found above. The returned pointer stays owned by its source.
    if (fGraph2D.animode)
        if (const TAniListItem* step = fGraph2D.getActualAniItem()) {
            if (step->useDifferentMatParamsForView && step->materialParamsForView)
                return step->materialParamsForView.get();
            if (step->useDifferentMaterialParameters && step->materialParamClass)
                return step->materialParamClass.get();
        }
    return material;
}

double TGraphPageLogic::getActualContactRadius() const
{
    // Outside scratch and SAC mode the radius handed in always applies. Within them it is the
    // fallback when there are no animation steps or no current one.
    if (!fGraph2D.scratchMode() && !isSACMode())
        return fContactRadius;
    if (animationAvailable())
        if (const TAniListItem* step = fGraph2D.getActualAniItem())
            return step->a;
    return fContactRadius;
}

bool TGraphPageLogic::showAdditionalFields() const
{
    return animationAvailable() && fOptions.additionalTopography && additionalTopographyEnabled() &&
           fOptions.xz && fOptions.drawIndenter && fOptions.drawIndenterVisible;
}

namespace {
// Takes the getter as a member pointer so that the three scale methods share one guard. The factor
// 1.0 leaves sizes unchanged, and it also covers a panel that has not been set.
double panelScale(const TGraph2DLogic& aLogic, double (IAnimationPanelAccess::*aFactor)())
{
    IAnimationPanelAccess* panel = aLogic.getAnimationPanel();
    if (!animationAvailable() || !aLogic.animode || !panel)
        return 1.0;
    return (panel->*aFactor)();
}
} // namespace

double TGraphPageLogic::getanimationScaleXFactor() const
{
    return panelScale(fGraph2D, &IAnimationPanelAccess::getScaleXFactor);
}

double TGraphPageLogic::getanimationScaleYFactor() const
{
    return panelScale(fGraph2D, &IAnimationPanelAccess::getScaleYFactor);
}

double TGraphPageLogic::getanimationScaleZFactor() const
{
    return panelScale(fGraph2D, &IAnimationPanelAccess::getScaleZFactor);
}

double TGraphPageLogic::getSurfaceValue(double aX, double aY, int aStep) const
{
    if ((!fGraph2D.scratchMode() && !isSACMode()) || !fGraph2D.isTembrikScratch() || !fOptions.deformedBody)
        return 0.0;
    if (const TQVCalculatedField* calculated = fGraph2D.getCalculatedField()) {
        const TAniListItem* step = fGraph2D.getAniItemForStep(aStep);
        // The calculated surface is asked at the point shifted by the step's position: with a step
        // at x = 2, aX = 0.5 asks for 2.5. Without a step the height is 0. The animation input
        // below gets the unshifted point and the step number instead.
        return step ? calculated->getSurfaceValue(aX + step->x, aY + step->y) : 0.0;
    }
    return getActiveAniInput().getSurfaceValueAtXY(aX, aY, aStep, false);
}

void TGraphPageLogic::setFieldWasSet(bool aSet)
{
    // Setting true has no effect without a field of more than one dimension, so the flag can be
    // restored after a move without a further check.
    fFieldWasSet = aSet && fField && fField->getDimension() > 1;
}

bool TGraphPageLogic::additionalTopographyEnabled() const
{
    return fOptions.deformedBody && fGraph2D.isTembrikScratch() && fGraph2D.animode && fAddFieldsCalculated;
}

void TGraphPageLogic::updateDrawIndenterVisibility()
{
    // Shown with an indenter or in animation mode; hidden and unchecked
    // without an indenter or with one of undefined shape.
    bool usable = false;
    const TIndenterListItem* item = fIndenterInView ? fIndenterInView() : nullptr;
    const TIndenterListItem* step =
        fGraph2D.animode ? fGraph2D.getStepIndenter(fGraph2D.getAnimationStep(),
                                                    TInitGraph2D::fromApplication().getMaxLayers())
                         : nullptr;
    // The first indenter found decides: the step's, then the one in view, then the page's own
    // copy. For the first two an item without a shape object still counts as usable; only an
    // undefined type rules it out.
    if (step)
        usable = !(step->shapeClass && step->shapeClass->noTypeDefined());
    else if (item)
        usable = !(item->shapeClass && item->shapeClass->noTypeDefined());
    else
        usable = fIndenter && !fIndenter->noTypeDefined();
    // Hiding also unchecks the option, but becoming usable again does not check it; that is left
    // to the user or the caller.
    fOptions.drawIndenterVisible = usable;
    if (!usable)
        fOptions.drawIndenter = false;
}

TShapeParam* TGraphPageLogic::getIndenter() const
{
    // In animation mode a step with an indenter of its own shows that one.
    if (fGraph2D.animode)
        if (TIndenterListItem* step = fGraph2D.getStepIndenter(
                fGraph2D.getAnimationStep(), TInitGraph2D::fromApplication().getMaxLayers()))
            return step->shapeClass.get();
    // Reached only when no step indenter exists. A step indenter without a shape returns nullptr
    // above and does not fall back to this copy. Either way the caller does not own the result.
    return fIndenter.get();
}

} // namespace lamivex
