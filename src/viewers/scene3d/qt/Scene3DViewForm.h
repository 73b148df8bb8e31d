#pragma once
// The 3D view form: the scene of the project's field planes with the
// headline, the data choice (the component that colours the planes), the
// step chooser, the contour and transparency options, the plane, sample
// and image-plane groups, the field's colour bar (one per layer with
// "different color scales") and the force bar of an animation.

#include "viewers/scene3d/DemoHandOver.h"
#include "viewers/scene3d/New3DLogic.h"
#include "viewers/scene3d/PlaneMesh.h"
#include "viewers/scene3d/SampleSurface.h"
#include "viewers/scene3d/SceneModel.h"

#include <QPointF>
#include <QWidget>

#include <array>
#include <memory>

class QComboBox;
class QSpinBox;
class QCheckBox;
class QLabel;
class QGroupBox;
class QVBoxLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace lamivex {

class SceneView;
class ColorBarPanel;
class ScriptEditorWindow;
class DemoPluginsGroup;
class QtSceneClock;

class Scene3DViewForm : public QWidget, public INew3DView, private IDemoViewHost {
    Q_OBJECT

public:
    explicit Scene3DViewForm(QWidget* aParent = nullptr);
    ~Scene3DViewForm() override;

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
    // The demonstration scenes and the droplet buttons. The "plugins" group
    // and the "move drop", "set drop" and "move end" buttons are hidden in
    // this edition.
    TDemoHandOver& demoHandOver() { return *fHandOver; }
    DemoPluginsGroup* pluginsGroup() const { return fPlugins; }
    QPushButton* moveDropButton() const { return fDropButtons[0]; }
    QPushButton* setDropButton() const { return fDropButtons[1]; }
    QPushButton* moveEndButton() const { return fDropButtons[2]; }
    ColorBarPanel* colorBar() const { return fBars.front(); }
    // The shown colour bars: one, or the substrate's and one per layer.
    int colorBarCount() const;
    ColorBarPanel* colorBar(int aIndex) const { return fBars.at(std::size_t(aIndex)); }
    ColorBarPanel* forceBar() const { return fForceBar; }
    QCheckBox* forceRedIsMaxBox() const { return fForceRedMax; }
    QCheckBox* differentScalesBox() const { return fDifferentScales; }
    // "xy", "xz", "yz" and the second faces "xy2", "xz2", "yz2".
    QCheckBox* planeBox(const QString& aName) const;
    // Whether one of "xy2", "xz2", "yz2" is ticked.
    bool secondFacesTicked() const;
    QGroupBox* imagePlanesGroup() const { return fImageGroup; }
    int layerCount() const { return static_cast<int>(fLayers.size()); }

    // The sample's colour type (0 rainbow, 1 grey, 2 "col 1", 3 "col 2")
    // and "show maximum" (the texture with the maximum marker).
    QRadioButton* colorTypeButton(int aType) const { return fColorTypes.at(std::size_t(aType)); }
    int colorType() const;
    QCheckBox* showMaximumBox() const { return fShowMax; }

    // Playback and scripts.
    QPushButton* button(const QString& aCaption) const;
    QComboBox* standardScriptBox() const { return fStdScript; }
    QCheckBox* endlessBox() const { return fEndless; }
    QCheckBox* tomographyBox() const { return fTomography; }
    QGroupBox* tomographyGroup() const { return fTomoGroup; }
    QRadioButton* tomoPlaneButton(TTomoPlane aPlane) const;
    QTimer* playTimer() const { return fPlayTimer; }
    ScriptEditorWindow* scriptWindow() const { return fScriptWindow; }
    // "play", one tick of its 500 ms timer, "reset", "play standard script".
    void play() override;
    void playbackTick();
    void resetPlayback();
    void playStandardScript();

    // The "view" group: X, Y, Z edits (Y holds the scene's Z, Z its Y) and
    // the mode of the edits and of a drag.
    QLineEdit* viewEdit(int aAxis) const { return fViewEdits.at(std::size_t(aAxis)); }
    QRadioButton* viewModeButton(TViewMode aMode) const { return fModeButtons.at(std::size_t(aMode)); }
    QLabel* viewMessage() const { return fViewMessage; }
    TViewMode viewMode() const;
    // Shows the view vector of the mode in the edits.
    void showViewValues();
    // "set": all three edits read, then applied; false (and a message) when
    // one is no number.
    bool applyViewValues();
    // A drag from the last press to aPos with the buttons held; the wheel.
    void pressAt(QPointF aPos);
    void dragTo(QPointF aPos, Qt::MouseButtons aButtons);
    void wheel(int aDelta);

protected:
    bool eventFilter(QObject* aObject, QEvent* aEvent) override;
    void showEvent(QShowEvent* aEvent) override;

private:
    void rebuild();
    // The initial size, within the screen's free area.
    void fitToScreen();
    // The field meshes' scale, told to the scene model.
    void applyMeshScale();
    // The view as the demonstration scenes' host.
    void setSamplePlaneBoxes(bool aChecked) override;
    void setImagePlaneBoxes(bool aChecked) override;
    bool playbackTimerActive() const override;
    void stopPlaybackTimer() override;
    void startPlaybackTimer() override;
    void repaintScene() override;
    double viewportWidth() const override;
    void sceneChanged();
    void updateForceBar();
    // The force of field step aStep marked.
    void updateForceBar(int aStep);
    void placeForceBar(bool aTop);
    // The field meshes' texture and the colour bars' scale from the colour
    // type, "contour plot" and "show maximum".
    void applySampleColors();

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
    QCheckBox* fForceRedMax = nullptr;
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
    QComboBox* fStdScript = nullptr;
    QCheckBox* fEndless = nullptr;
    QCheckBox* fTomography = nullptr;
    QGroupBox* fTomoGroup = nullptr;
    std::array<QRadioButton*, 3> fTomoButtons{}; // xz, xy, yz
    QTimer* fPlayTimer = nullptr;
    std::vector<QPushButton*> fButtons;
    ScriptEditorWindow* fScriptWindow = nullptr;
    std::array<QLineEdit*, 3> fViewEdits{};
    std::array<QRadioButton*, 3> fModeButtons{};
    QLabel* fViewMessage = nullptr;
    QPointF fDown;
    std::array<QRadioButton*, 4> fColorTypes{};
    TSampleSurfaces fSurfaces;
    bool fSampleFull = false;
    QCheckBox* fShowMax = nullptr;
    std::unique_ptr<QtSceneClock> fClock;
    std::unique_ptr<TDemoHandOver> fHandOver;
    DemoPluginsGroup* fPlugins = nullptr;
    std::array<QPushButton*, 3> fDropButtons{};
    QTimer* fFrameTick = nullptr;
    bool fFitted = false;
};

} // namespace lamivex
