#pragma once
// The start form of the 3D viewer: it names the project it opens (or says how
// the viewer is started), opens it in the view form and shows the load's
// numbered messages. The warning form reports a missing project. An
// animation script (".qvas") named in place of a project opens in the
// script editor, where it is read, checked, edited and saved; it plays in a
// project's scene.

#include "viewers/scene3d/IniFileCreators.h"
#include "viewers/scene3d/New3DLogic.h"

#include <QDialog>
#include <QWidget>

#include <memory>

class QLabel;

namespace lamivex {

class Scene3DViewForm;
class ScriptEditorWindow;

// One warning window, shown without blocking and reused.
class WarningForm : public QDialog, public IWarningPresenter {
    Q_OBJECT

public:
    explicit WarningForm(QWidget* aParent = nullptr);
    void showWarning(int aInfoNumber, const std::string& aAddText) override;
    QString text() const;

private:
    QLabel* fText = nullptr;
};

class DoralinStartForm : public QWidget {
    Q_OBJECT

public:
    explicit DoralinStartForm(QWidget* aParent = nullptr);
    ~DoralinStartForm() override;

    // Without a project: the text that says how the viewer is started.
    void showNoProject();
    // A path ending in ".qvas" opens as an animation script.
    void openProjectPath(const std::string& aPath);

    QString labelText() const;
    WarningForm* warningForm() const { return fWarning; }
    Scene3DViewForm* viewForm() const { return fView.get(); }
    ScriptEditorWindow* scriptEditor() const { return fScriptEditor.get(); }
    const TLoadReport& lastReport() const { return fReport; }

private:
    void openScriptPath(const std::string& aPath);

    TDoralinCreators fCreators;
    QLabel* fLabel = nullptr;
    WarningForm* fWarning = nullptr;
    std::unique_ptr<TTestNew3DLogic> fLogic;
    std::unique_ptr<Scene3DViewForm> fView;
    std::unique_ptr<ScriptEditorWindow> fScriptEditor;
    TLoadReport fReport;
};

} // namespace lamivex
