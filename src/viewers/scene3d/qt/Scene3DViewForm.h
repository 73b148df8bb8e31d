#pragma once
// The 3D view form: the scene of the project's field planes with the
// headline, the data choice (the component that colours the planes), the
// step chooser, the contour and transparency options, the plane, sample
// and image-plane groups, the field's colour bar (one per layer with
// "different color scales") and the force bar of an animation.

#include "viewers/scene3d/New3DLogic.h"
#include "viewers/scene3d/PlaneMesh.h"
#include "viewers/scene3d/SceneModel.h"

#include <QWidget>

class QComboBox;
class QSpinBox;
class QCheckBox;
class QLabel;
class QGroupBox;
class QVBoxLayout;

namespace lamivex {

class SceneView;
class ColorBarPanel;

class Scene3DViewForm : public QWidget, public INew3DView {
    Q_OBJECT

public:
    explicit Scene3DViewForm(QWidget* aParent = nullptr);

    void resetMaterial() override;
    void setSubstrateValues(double aEmodGPa, double aNy, double aYieldGPa) override;
    void addLayerValues(double aEmodGPa, double aNy, double aThickness, double aYieldGPa) override;
    void setFields(IQVField* aField, IQVField* aDefField, IQVField* aIndField, IQVField* aIndDefField,
                   bool a3Sided, bool aCube, bool a6Sided) override;
    void setAniData(const std::shared_ptr<TAnimationList>& aAniList) override;

    void showStep(int aStep);
    void setHeadline(const QString& aText);
    // Transparency 0 ... 100 (percent of the field meshes let through).
    void setTransparency(int aPercent);
    void setContour(bool aOn);

    // The nodes, headline and step the scene is drawn from; scripts play
    // against it.
    TSceneModel& sceneModel() { return fModel; }
    SceneView* sceneView() const { return fView; }
    QComboBox* dataComboBox() const { return fData; }
    QSpinBox* stepSpinBox() const { return fStep; }
    QLabel* rangeLabel() const { return fRange; }
    ColorBarPanel* colorBar() const { return fBars.front(); }
    // The shown colour bars: one, or the substrate's and one per layer.
    int colorBarCount() const;
    ColorBarPanel* colorBar(int aIndex) const { return fBars.at(std::size_t(aIndex)); }
    ColorBarPanel* forceBar() const { return fForceBar; }
    QCheckBox* differentScalesBox() const { return fDifferentScales; }
    // "xy", "xz", "yz" and the second faces "xy2", "xz2", "yz2".
    QCheckBox* planeBox(const QString& aName) const;
    QGroupBox* imagePlanesGroup() const { return fImageGroup; }
    int layerCount() const { return static_cast<int>(fLayers.size()); }

private:
    void rebuild();
    void updateForceBar();
    void placeForceBar(bool aTop);

    SceneView* fView = nullptr;
    QLabel* fNoGl = nullptr;
    QComboBox* fData = nullptr;
    QSpinBox* fStep = nullptr;
    QCheckBox* fContour = nullptr;
    QSpinBox* fTransparency = nullptr;
    QLabel* fRange = nullptr;
    std::vector<ColorBarPanel*> fBars;
    QVBoxLayout* fBarLayout = nullptr;
    QWidget* fColorPanel = nullptr;
    ColorBarPanel* fForceBar = nullptr;
    QVBoxLayout* fMainLayout = nullptr;
    QCheckBox* fDifferentScales = nullptr;
    QCheckBox* fShowBars = nullptr;
    QCheckBox* fShowForceBar = nullptr;
    QCheckBox* fForceBarTop = nullptr;
    std::vector<std::pair<QString, QCheckBox*>> fPlaneBoxes;
    QGroupBox* fImageGroup = nullptr;
    std::vector<double> fStepForces;
    IQVField* fField = nullptr;
    IQVField* fDefField = nullptr;
    TSceneFieldKind fKind = TSceneFieldKind::TwoSided;
    struct Layer {
        double e, ny, h, ys;
    };
    std::vector<Layer> fLayers;
    Layer fSubstrate{};
    std::shared_ptr<TAnimationList> fAniList;
    TSceneModel fModel;
    bool fDataFromForm = false;
};

} // namespace lamivex
