#pragma once
// The Qt side of the demonstration scenes: the clock their pauses run on
// (single-shot QTimers, so nothing waits in a loop), the 3D view's "plugins"
// group, and the small control windows of the riots and external-object
// scenes.

#include "viewers/scene3d/DemoHandOver.h"

#include <QGroupBox>
#include <QPointer>
#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace lamivex {

class QtSceneClock : public ISceneClock {
public:
    // The pending steps end with aContext.
    explicit QtSceneClock(QObject* aContext) : fContext(aContext) {}
    void after(int aMs, std::function<void()> aThen) override;

private:
    QObject* fContext;
};

class RiotsControlWindow : public QWidget {
    Q_OBJECT
public:
    RiotsControlWindow(TDemoHandOver& aHandOver, TSceneModel& aModel, QWidget* aParent = nullptr);
    QComboBox* people() const { return fPeople; }
    QComboBox* government() const { return fGovernment; }
    QCheckBox* hideBox() const { return fHide; }
    QLineEdit* textEdit() const { return fText; }
    QPlainTextEdit* memoEdit() const { return fMemo; }
    QPushButton* setTextButton() const { return fSetText; }
    QPushButton* setMemoButton() const { return fSetMemo; }
    // Shows the current riots scene's texts and textures (a new scene starts
    // with its own).
    void showScene();

private:
    TRiotsScene* scene() const { return fHandOver.riotsScene(); }
    TDemoHandOver& fHandOver;
    TSceneModel& fModel;
    QComboBox* fPeople = nullptr;
    QComboBox* fGovernment = nullptr;
    QLineEdit* fText = nullptr;
    QPlainTextEdit* fMemo = nullptr;
    QCheckBox* fHide = nullptr;
    QPushButton* fSetText = nullptr;
    QPushButton* fSetMemo = nullptr;
};

class SingleObjectWindow : public QWidget {
    Q_OBJECT
public:
    explicit SingleObjectWindow(TDemoHandOver& aHandOver, QWidget* aParent = nullptr);
    // "start" with the window's values.
    void start();
    // "load image" with a chosen file: shown in the window and wrapped round
    // the sphere. False for a file that is no picture.
    bool loadImage(const QString& aFile);
    std::array<QSpinBox*, 7> numberBoxes{}; // x from, to; y from, to; z from, to; seconds

private:
    TDemoHandOver& fHandOver;
    QDoubleSpinBox* fSize = nullptr;
    QCheckBox* fReverse = nullptr;
    QCheckBox* fEndless = nullptr;
    QLabel* fImage = nullptr;
};

// "plugins": "market calc" and "riots" are disabled as designed; the eight
// position edits hold x and z of the market scene's spheres.
class DemoPluginsGroup : public QGroupBox {
    Q_OBJECT
public:
    DemoPluginsGroup(TDemoHandOver& aHandOver, TSceneModel& aModel, QWidget* aParent = nullptr);
    QPushButton* marketButton() const { return fMarket; }
    QPushButton* riotsButton() const { return fRiots; }
    QPushButton* externalObjectButton() const { return fExternal; }
    QCheckBox* fastBox() const { return fFast; }
    QLabel* messageLabel() const { return fMessage; }
    std::array<QLineEdit*, 8> positionEdits{};
    RiotsControlWindow* riotsWindow() const { return fRiotsWindow; }
    SingleObjectWindow* singleObjectWindow() const { return fSingleWindow; }

    // The buttons' work; a position that is no number stops "market calc"
    // with message 738 before any scene is made.
    bool marketCalc();
    void riots();
    void externalObject();

private:
    TDemoHandOver& fHandOver;
    TSceneModel& fModel;
    QPushButton* fMarket = nullptr;
    QPushButton* fRiots = nullptr;
    QPushButton* fExternal = nullptr;
    QCheckBox* fFast = nullptr;
    QSpinBox* fSpeed = nullptr;
    QLabel* fMessage = nullptr;
    QPointer<RiotsControlWindow> fRiotsWindow;
    QPointer<SingleObjectWindow> fSingleWindow;
};

} // namespace lamivex
