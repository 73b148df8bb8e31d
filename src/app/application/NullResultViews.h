#pragma once
// The null result views: what a build, a module or a page answers where a
// view is absent. Every call does nothing or answers the default value,
// except for the fixed answers below that keep callers on their normal
// road. Every creator answers a new object.

#include "app/application/ResultViewInterfaces.h"

#include <memory>
#include <string>

namespace lamivex {

class IAnimationPanelAccess;

// The base of the null pages: every form operation does nothing.
class TNullQVClass : public virtual IQVForm {
public:
    void resetBeforeLoad() override {}
    void setInitialDirs(const std::string&) override {}
    void assignPageControl(const INativeTabSheetPtr&) override {}
    void saveData2Project() override {}
    void loadDataFromProject() override {}
};

class TNullGraph2D : public TNullQVClass, public IGraph2D {
public:
    std::string getInstanceName() const override { return "TNullGraph2D"; }
    int getClientWidth() override { return 800; }
    int getClientHeight() override { return 600; }
    int getrightSideGBWidth() override { return 100; }
    double getLayerThicknes(int) override { return 1.0; }
    double getActualContactRadius() override { return 0.0; }
    int getSelectedPosXIndex() override { return 1; }
    int getSelectedPosYIndex() override { return 1; }
    int getSelectedPosZIndex() override { return 1; }
    std::string getSaveDialogInitialDir() override { return std::string(); }
    TAnimationList* getAniList() override { return nullptr; }
    TShapeParam* getIndenter() override { return nullptr; }
    IQVField* getStressField() override { return nullptr; }
    bool useGlobalColor() override { return false; }
    bool wasZoomed() override { return false; }
    bool positionSelectionPossible() override { return false; }
    bool isVMisesSelected() override { return false; }
    int getPanelTop() override { return 0; }
    void setStressField(IQVField*) override {}
    void enableXYZButtons() override {}
    void fillConfig() override {}
    void hideLeftSideComponents() override {}
    void showLeftSideComponents() override {}
    void projectWasSaved() override {}
    void DrawWithReset() override {}
    void showPage() override {}
    void saveImage(bool, const std::string&) override {}
};

std::shared_ptr<IAnimationPanel> createNullAnimationPanel();
std::shared_ptr<IAnimationPanelAccess> createNullAnimationPanelAccess();
std::shared_ptr<IValueBrowser> createNullValueBrowser();
std::shared_ptr<IFieldCompare> createNullFieldCompare();
std::shared_ptr<IMultiAnimation3DConnection> createNullMultiAnimation3DConnection();
// The views a control offers before its pages exist.
std::shared_ptr<ILineGraph> createNullLineGraph();
std::shared_ptr<IGraph3D> createNullGraph3D();

} // namespace lamivex
