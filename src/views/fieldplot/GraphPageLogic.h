#pragma once
// The field plot page without widgets: the field in view, the option
// states with their availability rules, the display settings of section
// "graph2d" and the forwarding of every option change to the page's
// multi-animation receiver. The widget page (qt/GraphComplete) owns one,
// shows its state in its controls and draws through IGraphPageView.
//
// Every user change applies its own effect (a redraw) first and then sends
// one notification. A receiver that calls a setter of the page back while
// it is being notified changes the page but sends nothing again, so two
// pages that forward to each other never keep calling back and forth.

#include "views/fieldplot/DensityPlot.h"
#include "views/fieldplot/Graph2DLogic.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace lamivex {

class IQVField;
class IOrvikIniFile;
class TMaterialParam;
class TShapeParam;

// The receiver of the page's option changes.
class IMultiAnimation2DConnection {
public:
    virtual ~IMultiAnimation2DConnection() = default;
    virtual void setUseLocalMinMax(bool aUse) = 0;
    virtual void setLayeredView(bool aLayered) = 0;
    virtual void setUseGlobalValues(bool aUse) = 0;
    virtual void showPosition(bool aShow) = 0;
    virtual void showInterface(bool aShow) = 0;
    virtual void showDeformedBody(bool aDeformed, bool aCrossDef) = 0;
    virtual void setIndenterDrawing(bool aDraw, bool aReal) = 0;
    virtual void changeDimension(bool aXY, bool aXZ, bool aYZ) = 0;
    virtual void changeFieldValue(int aIndex) = 0;
    virtual void changePosition(int aIndex) = 0;
    virtual void changeSelectedColor(const std::string& aScheme) = 0;

    // Animation mode and remaining options: highlight components,
    // interface colour, topography, scratch image, column fold. A receiver
    // overrides what it forwards.
    virtual void showMaximum(bool) {}
    virtual void showMinimum(bool) {}
    virtual void showPlasticRegion(bool) {}
    virtual void changeMaxColor(int /*aColorIndex*/, int /*aSize*/) {}
    virtual void changeMinColor(int, int) {}
    virtual void changePlasticRegionColor(int, int) {}
    virtual void selectMaxPoint() {}
    virtual void selectMinPoint() {}
    virtual void selectPlasticRegionPoint() {}
    virtual void selectMaxCross() {}
    virtual void selectMinCross() {}
    virtual void selectPlasticRegionCross() {}
    virtual void changeInterfaceColor(int /*aColorIndex*/) {}
    virtual void showAdditionalTopography(bool) {}
    virtual void showScratchImage(bool) {}
    virtual void resizeChilds() {}
    // The user zoom: the six grid indexes of the sub-range, and its end.
    virtual void zoomIn(int /*aXStart*/, int /*aXEnd*/, int /*aYStart*/, int /*aYEnd*/, int /*aZStart*/,
                        int /*aZEnd*/)
    {
    }
    virtual void zoomOut() {}
};

// The receiver of a page outside a multi-animation view: does nothing.
class TNullMultiAnimation2DConnection : public IMultiAnimation2DConnection {
public:
    void setUseLocalMinMax(bool) override {}
    void setLayeredView(bool) override {}
    void setUseGlobalValues(bool) override {}
    void showPosition(bool) override {}
    void showInterface(bool) override {}
    void showDeformedBody(bool, bool) override {}
    void setIndenterDrawing(bool, bool) override {}
    void changeDimension(bool, bool, bool) override {}
    void changeFieldValue(int) override {}
    void changePosition(int) override {}
    void changeSelectedColor(const std::string&) override {}
};

// What the logic asks of the widget page.
class IGraphPageView {
public:
    virtual ~IGraphPageView() = default;
    // The main draw of the plot; the cross sections are cleared with aReset.
    virtual void drawPlot(bool aReset) = 0;
    // The option controls show the logic's state again.
    virtual void updateControls() = 0;
    // The component and position lists are filled for the field in view.
    virtual void fillLists() = 0;

    // Animation mode: the animation redraw path (layer details, plot,
    // axes, cross sections, topography and scratch picture).
    virtual void redrawForAnimation() {}
    // The layout routine and the coordinate system.
    virtual void layoutPanel() {}
};

// The colours of the page's colour boxes in list order (0x00BBGGRR): the
// 16 standard colours and 4 extended ones; white stands at index 15.
inline constexpr TColor kColorBoxColors[] = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080, 0xC0C0C0, 0x0000FF,
    0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF, 0xC0DCC0, 0xF0CAA6, 0xF0FBFF, 0xA4A0A0};

// The highlight components by kind.
enum class THighlightKind { maximum = 0, minimum = 1, plasticRegion = 2 };

// The option states, as the page starts.
struct TGraphPageOptions {
    bool localMinMax = true;
    bool contourPlot = false;
    bool showPosition = true;
    bool globalScaling = false;
    bool globalScalingEnabled = false;
    bool deformedBody = true;
    bool crossDef = true;
    bool drawIndenter = true;
    bool realIndenter = true;
    bool showInterface = true;
    bool xy = false, xz = false, yz = true;
    bool xyEnabled = false, xzEnabled = false, yzEnabled = false;
    std::string scheme = "rainbow";
    int componentIndex = 9; // from 0; 9 is the von Mises stress
    int positionIndex = 0;
    TMarkerOptions showMax, showMin, plasticRegion;
    int maxColorIndex = 0, minColorIndex = 0, plasticColorIndex = 0;

    // Animation mode and remaining options.
    int interfaceColorIndex = 15; // white in the colour box
    bool additionalTopography = false;
    bool keepIndenterAtCenter = true;
    bool showScratchImage = false;
    bool scratchImageLoaded = false;
    bool drawIndenterVisible = true;
    bool fieldCompareEnabled = false; // popup entry "add to field compare view"
};

class TGraphPageLogic {
public:
    explicit TGraphPageLogic(IGraphPageView& aView);
    ~TGraphPageLogic();
    TGraphPageLogic(const TGraphPageLogic&) = delete;
    TGraphPageLogic& operator=(const TGraphPageLogic&) = delete;

    // Data inputs; none of them draws.
    void setStressField(IQVField* aField);
    void invalidateField() { fFieldWasSet = false; }
    void resetBeforeLoad() { fFieldWasSet = false; }
    void setMaterialParameters(const TMaterialParam* aMaterial) { fMaterial = aMaterial; }
    // The page keeps its own copy; nullptr drops it.
    void setIndenter(const TShapeParam* aIndenter);
    // In animation mode the current step's own indenter when it has one.
    TShapeParam* getIndenter() const;
    void setContactRadius(double aRadius) { fContactRadius = aRadius; }
    void setProjectFileName(const std::string& aName) { fProjectFileName = aName; }
    void setContourSettings(IContourPlotSettings* aSettings) { fContour = aSettings; }

    bool fieldWasSet() const { return fFieldWasSet; }
    // Before a draw: a holder may redraw a field that was sized anew before
    // it is handed over again (the animation panel on its first frame).
    void fitPositionToField();
    IQVField* getStressField() const { return fFieldWasSet ? fField : nullptr; }
    const TGraphPageOptions& options() const { return fOptions; }
    // End depth of layer aIndex (1 the top coating); 0 without material or
    // outside the used layers.
    double getLayerThicknes(int aIndex) const;
    // In scratch mode with animation steps the current step's radius.
    double getActualContactRadius() const;

    // The plane choices the field offers, one of them selected.
    void enableXYZButtons();
    // Lists, availability and a redraw with reset, for the field in view.
    void fillConfig();
    // The state the plot is drawn from.
    TFieldPlotState plotState() const;

    // User changes: own effect, then one notification.
    void localMinMaxClicked(bool aChecked);
    void contourPlotClicked(bool aChecked);
    void showPositionClicked(bool aChecked);
    void globalScalingClicked(bool aChecked);
    void showInterfaceClicked(bool aChecked);
    void deformedBodyClicked(bool aDeformed, bool aCrossDef);
    void indenterDrawingClicked(bool aDraw, bool aReal);
    void planeClicked(bool aXY, bool aXZ, bool aYZ);
    void componentSelected(int aIndex);
    void positionSelected(int aIndex);
    void schemeChosen(const std::string& aScheme);

    // Availability.
    bool showInterfaceEnabled() const;
    bool interfaceColorEnabled() const { return showInterfaceEnabled() && fOptions.showInterface; }
    bool plasticRegionEnabled() const { return fOptions.componentIndex == 9; }

    void setMultiAnimationParent(std::shared_ptr<IMultiAnimation2DConnection> aParent);
    // The page has zoomed in to the sub-range, or out: the receiver hears it.
    void userZoomTaken(int aXStart, int aXEnd, int aYStart, int aYEnd, int aZStart, int aZEnd);
    void userZoomEnded();
    void enableGlobalScaling();

    // Section "graph2d".
    void saveDisplaySettings(IOrvikIniFile& aIni) const;
    void loadDisplaySettings(IOrvikIniFile& aIni);

    // Component shortcuts: select without a redraw.
    void selectComponentIndex(int aIndex);

    // Animation mode and remaining options.
    TGraph2DLogic& graph2DLogic() { return fGraph2D; }
    const TGraph2DLogic& graph2DLogic() const { return fGraph2D; }
    // Receiver replaced by the do-nothing one, global scaling enabled and
    // checked, local max/min checked, maximum and minimum marked with
    // points, animation mode on with aPanel as the step's source.
    void initDesignForAnimation(std::shared_ptr<IAnimationPanelAccess> aPanel);
    bool animationMode() const { return fGraph2D.animode; }
    // Highlight components: own effect (a redraw), then one notification.
    void highlightActiveChanged(THighlightKind aKind, bool aActive);
    void highlightColorChanged(THighlightKind aKind, int aColorIndex, int aSize);
    void highlightPointSelected(THighlightKind aKind);
    void highlightCrossSelected(THighlightKind aKind);
    const TMarkerOptions& highlight(THighlightKind aKind) const;
    int highlightColorIndex(THighlightKind aKind) const;
    void interfaceColorChanged(int aColorIndex);
    void additionalTopographyClicked(bool aChecked);
    // Runs as a click on "deformed body".
    void keepIndenterAtCenterClicked(bool aChecked);
    void showScratchImageClicked(bool aChecked);
    // The right column was folded: the page was laid out, other pages follow.
    void rightSideFolded();
    // A scratch picture was read (or not).
    void setScratchImageLoaded(bool aLoaded);
    // The topography fields of a scratch animation are calculated ones.
    void setAddFieldsCalculated(bool aCalculated) { fAddFieldsCalculated = aCalculated; }
    // Offered only with the deformed body, a scratch animation with
    // topography, animation mode and calculated topography fields.
    bool additionalTopographyEnabled() const;
    bool keepIndenterAtCenterEnabled() const
    {
        return additionalTopographyEnabled() && fOptions.additionalTopography;
    }
    // "effective" needs "draw indenter".
    bool effectiveIndenterEnabled() const { return fOptions.drawIndenter; }
    // The material in view: the one handed in, else the calculated field's;
    // in animation mode a step with material of its own gives that one.
    const TMaterialParam* materialInView() const;
    // What the deformed body asks of the page: whether the topography
    // fields beside the field are drawn, the animation panel's scales (1
    // outside animation mode or without steps) and the surface height at
    // (x, y) in step aStep (0 unless a scratch with topography is shown
    // deformed).
    bool showAdditionalFields() const;
    double getanimationScaleXFactor() const;
    double getanimationScaleYFactor() const;
    double getanimationScaleZFactor() const;
    double getSurfaceValue(double aX, double aY, int aStep) const;
    // Held false while the page moves, so that the move draws nothing.
    void setFieldWasSet(bool aSet);
    // The indenter the page draws, where it is kept outside this logic;
    // "draw indenter" is offered for it.
    void setIndenterInView(std::function<const TIndenterListItem*()> aQuery)
    {
        fIndenterInView = std::move(aQuery);
    }
    // Whether the field compare view exists in this build.
    void setFieldCompareAvailable(bool aAvailable) { fFieldCompareAvailable = aAvailable; }
    // Deformed body and indenter drawing: availability changes of the
    // options, without a redraw or a notification.
    void setDeformedBodyChecked(bool aChecked) { fOptions.deformedBody = aChecked; }
    void setDrawIndenterChecked(bool aChecked) { fOptions.drawIndenter = aChecked; }

private:
    template <class F> void notify(F&& aCall);
    void redraw(bool aReset);
    int componentCount() const;

    IGraphPageView& fView;
    IQVField* fField = nullptr;
    bool fFieldWasSet = false;
    const TMaterialParam* fMaterial = nullptr;
    std::unique_ptr<TShapeParam> fIndenter;
    IContourPlotSettings* fContour = nullptr;
    double fContactRadius = 0;
    std::string fProjectFileName = "default.ini";
    TGraphPageOptions fOptions;
    std::shared_ptr<IMultiAnimation2DConnection> fParent;
    bool fNotifying = false;
    bool fLoading = false;
    // The grid and step count the plane position was chosen on: a field of
    // another shape starts again at the first position.
    std::array<int, 4> fChosenOn{};

    // Animation mode and remaining options.
    TMarkerOptions& highlightRef(THighlightKind aKind);
    int& highlightColorRef(THighlightKind aKind);
    void updateDrawIndenterVisibility();
    mutable TGraph2DLogic fGraph2D; // builds step indenters on demand
    bool fAddFieldsCalculated = false;
    bool fFieldCompareAvailable = true;
    std::function<const TIndenterListItem*()> fIndenterInView;
};

} // namespace lamivex
