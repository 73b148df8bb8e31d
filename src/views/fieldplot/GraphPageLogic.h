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
};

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
    TShapeParam* getIndenter() const { return fIndenter.get(); }
    void setContactRadius(double aRadius) { fContactRadius = aRadius; }
    void setProjectFileName(const std::string& aName) { fProjectFileName = aName; }
    void setContourSettings(IContourPlotSettings* aSettings) { fContour = aSettings; }

    bool fieldWasSet() const { return fFieldWasSet; }
    IQVField* getStressField() const { return fFieldWasSet ? fField : nullptr; }
    const TGraphPageOptions& options() const { return fOptions; }
    // End depth of layer aIndex (1 the top coating); 0 without material or
    // outside the used layers.
    double getLayerThicknes(int aIndex) const;
    double getActualContactRadius() const { return fContactRadius; }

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
    void enableGlobalScaling();

    // Section "graph2d".
    void saveDisplaySettings(IOrvikIniFile& aIni) const;
    void loadDisplaySettings(IOrvikIniFile& aIni);

    // Component shortcuts: select without a redraw.
    void selectComponentIndex(int aIndex);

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
};

} // namespace lamivex
