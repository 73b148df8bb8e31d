#pragma once
// The 3D view form: the scene of the project's field planes with the
// headline, the data choice (the component that colours the planes), the
// step chooser, the contour and transparency options.

#include "viewers/scene3d/New3DLogic.h"
#include "viewers/scene3d/PlaneMesh.h"

#include <QWidget>

class QComboBox;
class QSpinBox;
class QCheckBox;
class QLabel;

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

    SceneView* sceneView() const { return fView; }
    QComboBox* dataComboBox() const { return fData; }
    QSpinBox* stepSpinBox() const { return fStep; }
    QLabel* rangeLabel() const { return fRange; }
    ColorBarPanel* colorBar() const { return fBar; }
    int layerCount() const { return static_cast<int>(fLayers.size()); }

private:
    void rebuild();

    SceneView* fView = nullptr;
    QLabel* fNoGl = nullptr;
    QComboBox* fData = nullptr;
    QSpinBox* fStep = nullptr;
    QCheckBox* fContour = nullptr;
    QSpinBox* fTransparency = nullptr;
    QLabel* fRange = nullptr;
    ColorBarPanel* fBar = nullptr;
    IQVField* fField = nullptr;
    IQVField* fDefField = nullptr;
    TSceneFieldKind fKind = TSceneFieldKind::TwoSided;
    struct Layer {
        double e, ny, h, ys;
    };
    std::vector<Layer> fLayers;
    Layer fSubstrate{};
    std::shared_ptr<TAnimationList> fAniList;
};

} // namespace lamivex
