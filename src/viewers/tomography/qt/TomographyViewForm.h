#pragma once
// Varnel's view: the volume of one field component left, the option column
// right (options, camera and rotation, calculated data; clipping and
// animation exist but stay hidden), and the settings menu.

#include "data/fields/QVFieldWithFileAcces.h"
#include "viewers/tomography/TomographyView.h"
#include "viewers/tomography/VarnelSettings.h"
#include "viewers/tomography/qt/VolumeView.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QAction;

namespace lamivex {

// Chooses a file: (title, folder, filter) to a name, empty when cancelled.
using FileChooser = std::function<QString(const QString&, const QString&, const QString&)>;
// Shows a numbered error of the field services.
using ErrorReporter = std::function<void(int, const QString&)>;

class TomographyViewForm : public QMainWindow, public IVarnelSettingsTarget {
    Q_OBJECT

public:
    explicit TomographyViewForm(QWidget* aParent = nullptr);
    ~TomographyViewForm() override;

    IQVField& getStressField() { return *fStressField; }
    // Loads the project's field (errors go to the error reporter) and
    // prepares the view for it; false, with the view as it was, for a
    // project whose field cannot be loaded. loadProjectPath takes the path's
    // bytes as they are (a name need not be valid UTF-8).
    bool loadProject(const QString& aFileName);
    bool loadProjectPath(const std::string& aPath);
    void setLoadedData(const QString& aFileName);
    void setLoadedPath(const std::string& aPath);

    void setOpenFileChooser(FileChooser aChooser) { fOpenChooser = std::move(aChooser); }
    void setSaveFileChooser(FileChooser aChooser) { fSaveChooser = std::move(aChooser); }
    void setErrorReporter(ErrorReporter aReporter) { fErrorReporter = std::move(aReporter); }
    // Pause before the first step and between steps of the demo sequences.
    void setDemoTiming(int aFirstPauseMs, int aStepMs);

    VolumeView& volumeView() { return *fVolume; }
    const GamutTextureList& textures() const { return fTextures; }
    bool moveActive() const { return fMoveActive; }
    bool cutLowValues() const { return fCutLowValues; }
    bool playing() const { return fFrameTimer.isActive() || fPlayPending; }
    bool demoRunning() const { return fDemoTimer.isActive(); }
    QString headline() const;
    QString volumeNote() const;

    // IVarnelSettingsTarget
    double settingValue(VarnelSetting aSetting) const override;
    void setSettingValue(VarnelSetting aSetting, double aValue) override;

    // Handlers (each control runs exactly one of them).
    void colorComboBoxChange();
    void setGamutBySum();
    void setGamutByValue();
    void renderClick();
    void readVolumeParameters();
    void setCameraView(int aIndex);
    void applyCameraOrRotation();
    void cameraRadioButtonChange();
    void viewComboBoxChange();
    void clipSetButtonClick();
    void fieldCompComboBoxChange();
    void applyClick();
    void showFrameButtonClick();
    void nextFrameButtonClick();
    void nextTextButtonClick();
    void playClick();
    void moveClick();
    void askAndSaveScreenshot();
    bool saveScreenshot(const QString& aFileName);
    void askAndLoadSettings();
    void loadSettingsFromFile(const QString& aFileName);
    void loadSettingsFromPath(const std::string& aPath);
    void saveSettings();
    void startCutDemo();
    void startFadeDemo();

private:
    void reportError(int aNumber, const std::string& aText);
    void buildForm();
    void resetView();
    void prepareVolume();
    void updateFieldData();
    void showFieldComponent(int aComponent, bool aReverse);
    void recreateBlackMaxColorScale();
    int getFrameIndex() const;
    void frameTimerTick();
    void demoTick();
    void redrawDemoStep(int aStep);
    QDoubleSpinBox* settingBox(VarnelSetting aSetting) const;

    std::unique_ptr<TQVFieldWithFileAcces> fStressField;
    GamutTextureList fTextures;
    std::vector<IOrvikLoadSaveEntryPtr> fSettings;
    CaptionRotation fVideoTexts;
    FramePlayer fPlayer;
    bool fCutLowValues = false;
    bool fMoveActive = false;
    QString fProjectFolder;
    FileChooser fOpenChooser;
    FileChooser fSaveChooser;
    ErrorReporter fErrorReporter;

    QTimer fFrameTimer;
    bool fPlayPending = false;
    QTimer fDemoTimer;
    int fDemoStep = 0;
    bool fDemoFade = false;
    int fDemoFirstPauseMs = kDemoFirstPauseMs;
    int fDemoStepMs = kDemoStepMs;

    VolumeView* fVolume = nullptr;
    std::unique_ptr<VolumeView> fHiddenVolume; // without OpenGL: never shown
    QLabel* headLineLabel = nullptr;
    QLabel* fNoteLabel = nullptr;
    QComboBox* colorComboBox = nullptr;
    QDoubleSpinBox* colIntensNumberBox = nullptr;
    QDoubleSpinBox* alphaColIntensNumberBox = nullptr;
    QDoubleSpinBox* shadowIntensNumberBox = nullptr;
    QDoubleSpinBox* brightNumberBox = nullptr;
    QDoubleSpinBox* detailsNumberBox = nullptr;
    QDoubleSpinBox* isoSurfaceNumberBox = nullptr;
    QDoubleSpinBox* rayStopNumberBox = nullptr;
    QPushButton* Button8 = nullptr;
    QDoubleSpinBox* NumberBox7 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QDoubleSpinBox* NumberBox4 = nullptr;
    QComboBox* viewComboBox = nullptr;
    QDoubleSpinBox* NumberBox1 = nullptr;
    QDoubleSpinBox* NumberBox2 = nullptr;
    QDoubleSpinBox* NumberBox3 = nullptr;
    QRadioButton* cameraRadioButton = nullptr;
    QRadioButton* rotationRadioButton = nullptr;
    QComboBox* fieldCompComboBox = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QDoubleSpinBox* NumberBox6 = nullptr;
    QDoubleSpinBox* NumberBox5 = nullptr;
    QDoubleSpinBox* NumberBox12 = nullptr;
    QDoubleSpinBox* NumberBox8 = nullptr;
    QDoubleSpinBox* NumberBox9 = nullptr;
    QDoubleSpinBox* NumberBox10 = nullptr;
    QDoubleSpinBox* NumberBox11 = nullptr;
    QDoubleSpinBox* frameNumberBox = nullptr;
    QDoubleSpinBox* NumberBox13 = nullptr;
};

} // namespace lamivex
