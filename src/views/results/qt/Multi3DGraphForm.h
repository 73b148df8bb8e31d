#pragma once
// The "3D graph" page: the surface view of one plane, the stacked-plane
// view and the two-side view on pages without tabs, switched by buttons;
// "tomography" asks for the field in the volume viewer, "new 3d" starts
// the 3D viewer.

#include "app/application/ResultViewInterfaces.h"
#include "views/results/Graph3DTwoSide.h"

#include <QWidget>

class QPushButton;
class QStackedWidget;

namespace lamivex {

class TStackedPlaneForm;
class TSurfaceViewForm;

class TMulti3DGraphForm : public QWidget, public IGraph3D {
public:
    explicit TMulti3DGraphForm(QWidget* aParent = nullptr);

    void resetBeforeLoad() override;
    void setInitialDirs(const std::string& aPath) override;
    void assignPageControl(const INativeTabSheetPtr&) override {}
    void saveData2Project() override {}
    void loadDataFromProject() override {}
    void saveDisplaySettings(IOrvikIniFile& aIni) override;
    void loadDisplaySettings(IOrvikIniFile& aIni) override;
    std::string getInstanceName() const override { return "TmultiGraph3DForm"; }
    void showPage() override { show(); }
    bool isShowing() override { return isVisible(); }
    void redrawForUserDefinedColor() override;

    // The views take aField (the program's field when null).
    void usePublicField(bool aIsInit, IQVField* aField = nullptr);
    void enableXYZButtons();
    void fillConfig();
    void setThetaAndPhi(int aTheta, int aPhi) override;
    void redrawGraphs();

    TSurfaceViewForm* surfaceView() const { return fSurface; }
    TStackedPlaneForm* planeView() const { return fPlane; }
    TGraph3DTwoSide& twoSideView() { return fTwoSide; }
    QStackedWidget* pages() const { return fPages; }
    QPushButton* button(const char* aName) const;

private:
    // Bold for the shown view's button: 0 single plane, 1 multi plane, 2 two side, 3 three side.
    void setButtonFonts(int aShown);
    void tomographyClicked();
    void newThreeDClicked();

    TSurfaceViewForm* fSurface;
    TStackedPlaneForm* fPlane;
    TGraph3DTwoSide fTwoSide;
    QStackedWidget* fPages;
    QPushButton* fButtons[4];
    QPushButton* fNew3D;
    QPushButton* fTomography;
};

} // namespace lamivex
