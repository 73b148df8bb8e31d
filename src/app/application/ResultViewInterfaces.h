#pragma once
// The forms and result views as the shell sees them: the form base every
// page shares, the 2D field graph, the animation panel, the line graph,
// the 3D graph, the value browser and the field comparison. The views of
// the upper areas implement them; the result-view control hands them out.

#include "app/widgets/NativeControls.h"

#include <memory>
#include <string>

namespace lamivex {

class IQVField;
class TShapeParam;
class TAnimationList;
class IOrvikIniFile;

// Every page and dialog: reset before a project load, initial folders, and
// the project's load and save.
class IQVFormForFrame {
public:
    virtual ~IQVFormForFrame() = default;
};

class IQVForm : public IQVFormForFrame {
public:
    virtual void resetBeforeLoad() = 0;
    virtual void setInitialDirs(const std::string& aPath) = 0;
    virtual void assignPageControl(const INativeTabSheetPtr& aTab) = 0;
    virtual void saveData2Project() = 0;
    virtual void loadDataFromProject() = 0;
};

// A result view: its display settings and its page.
class IQVView : public virtual IQVForm {
public:
    virtual void saveDisplaySettings(IOrvikIniFile& aIni) = 0;
    virtual void loadDisplaySettings(IOrvikIniFile& aIni) = 0;
    virtual std::string getInstanceName() const = 0;
    virtual void showPage() = 0;
};

// The line graph of one field component along a grid line.
class ILineGraph : public IQVView {
public:
    virtual void setActualField(IQVField* aField) = 0;
    virtual void enablexyzbuttons() = 0;
    virtual void fillConfig() = 0;
    virtual void redrawGraph() = 0;
};

// The numbers of one field plane as a table.
class IValueBrowser : public IQVView {
public:
    virtual void redrawPage() = 0;
    virtual void setActualField(IQVField* aField) = 0;
    virtual void enablexyzbuttons() = 0;
    virtual void fillConfig() = 0;
};

// The 3D field graph.
class IGraph3D : public IQVView {
public:
    virtual bool isShowing() = 0;
    virtual void redrawForUserDefinedColor() = 0;
    // Turns the views to the view point, in degrees.
    virtual void setThetaAndPhi(int /*aTheta*/, int /*aPhi*/) {}
};

// The field comparison page; absent in this build.
class IFieldCompare {
public:
    virtual ~IFieldCompare() = default;
    virtual void showPage() = 0;
};

// The partner of a 3D view in a multi-view animation.
class IMultiAnimation3DConnection {
public:
    virtual ~IMultiAnimation3DConnection() = default;
    virtual void setIndenterDrawing(bool aDraw) = 0;
    virtual void setDrawRealIndenter(bool aDraw) = 0;
    virtual void setDrawEffectiveIndenter(bool aDraw) = 0;
    virtual void setColorDraw(bool aDraw) = 0;
    virtual void setSolidDraw(bool aDraw) = 0;
    virtual void setGlobalValues(bool aGlobal) = 0;
    virtual void setColorValueSelection(int aIndex) = 0;
    virtual void setIndenterMaxValue(double aValue) = 0;
    virtual void setIndenterDiffValue(double aValue) = 0;
    virtual void setMouseControlZoom(bool aZoom) = 0;
    virtual void setMouseControlRotate(bool aRotate) = 0;
    virtual void setViewPoint(int aIndex) = 0;
    virtual void exportImage(const std::string& aFileName) = 0;
    virtual void exportImageForWebService(const std::string& aFileName) = 0;
};

// The 2D field graph.
class IGraph2D {
public:
    virtual ~IGraph2D() = default;
    virtual std::string getInstanceName() const = 0;
    virtual int getClientWidth() = 0;
    virtual int getClientHeight() = 0;
    virtual int getrightSideGBWidth() = 0;
    virtual double getLayerThicknes(int aIndex) = 0;
    virtual double getActualContactRadius() = 0;
    virtual int getSelectedPosXIndex() = 0;
    virtual int getSelectedPosYIndex() = 0;
    virtual int getSelectedPosZIndex() = 0;
    virtual std::string getSaveDialogInitialDir() = 0;
    virtual TAnimationList* getAniList() = 0;
    virtual TShapeParam* getIndenter() = 0;
    virtual IQVField* getStressField() = 0;
    virtual bool useGlobalColor() = 0;
    virtual bool wasZoomed() = 0;
    virtual bool positionSelectionPossible() = 0;
    virtual bool isVMisesSelected() = 0;
    virtual int getPanelTop() = 0;
    virtual void setStressField(IQVField* aField) = 0;
    virtual void enableXYZButtons() = 0;
    virtual void fillConfig() = 0;
    virtual void hideLeftSideComponents() = 0;
    virtual void showLeftSideComponents() = 0;
    virtual void projectWasSaved() = 0;
    // Redraws the plot and its cross sections at the stored position.
    virtual void DrawWithReset() = 0;
    // Shows the graph's own window.
    virtual void showPage() = 0;
    // Saves the page's pictures: through the save-graph dialog, or without
    // user into aFileName.
    virtual void saveImage(bool aWithoutUser, const std::string& aFileName) = 0;
    // Lays the plot out in the panel's present size.
    virtual void resizePanel() {}
};

// The animation panel of a module; only what the page flows ask of it.
class IAnimationPanel {
public:
    virtual ~IAnimationPanel() = default;
    virtual void disableTimerAndHide() = 0;
    virtual bool is2DSelected() = 0;
    virtual bool is3DSelected() = 0;
    virtual bool is3DTwoSideSelected() = 0;
    virtual void resize2DView() = 0;
    virtual void show2DView() = 0;
    virtual void show3DView() = 0;
    virtual void showPanel() = 0;
    virtual void closePanel() = 0;
    virtual int getAniStepCount() = 0;
    virtual void hideLeftComponents2DView() = 0;
    virtual void showLeftComponents2DView() = 0;
    virtual void fillConfig2DView() = 0;
    virtual void setScratchImage(const std::string& aFileName) = 0;
    // What the load route and the calculation page hand a panel; a panel
    // without views ignores them.
    virtual void initPanel(TAnimationList* /*aAniList*/) {}
    virtual void setFrame(int /*aFrame*/) {}
    virtual void EnableXYZButtons2DView() {}
    virtual void setAniPanelConfig(int /*aDimension*/, IQVField* /*aActField*/) {}
    // The scratch side fields before and behind the region; not owned.
    virtual void setScratchFields(IQVField* /*aLeft*/, IQVField* /*aRight*/) {}
    virtual void setAddFieldsCalculated(bool /*aCalculated*/) {}
    virtual void fillConfig3DViews() {}
    virtual void setShowIndenterCBChecked(bool /*aCheck*/) {}
};

} // namespace lamivex
