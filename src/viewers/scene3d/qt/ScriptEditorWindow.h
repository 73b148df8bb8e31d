#pragma once
// The animation script editor: the raw lines in a memo on the left, one line
// editor per command on the right, and load, save, play, add and delete.
// Playing and saving rebuild the lines from the line editors first. The view
// creates it once and gives itself as the script player; the window never
// owns the view.

#include "viewers/scene3d/AniScript3D.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace lamivex {

class INativeFileDialog;

// One line editor: action choice, time, value or hide/show choice, steps.
class ScriptLineEditor : public QWidget, public IAniScript3DLineInputView {
    Q_OBJECT

public:
    ScriptLineEditor(TAniScript3DInputParser& aParser, IAni3DScriptInput& aMessages, QWidget* aParent);

    TAniScript3DLineInputLogic& logic() { return fLogic; }
    QComboBox* methodCombo() const { return fMethod; }
    QComboBox* booleanCombo() const { return fBoolean; }
    QLineEdit* timeEdit() const { return fTime; }
    QLineEdit* valueEdit() const { return fValue; }
    QLineEdit* stepEdit() const { return fSteps; }
    QWidget* stepPanel() const { return fStepPanel; }

    void showScanError(const TAniScanError& aError) override;
    std::string getTimeInput() override;
    std::string getStepInput() override;
    std::string getTextValueInput() override;
    void setTimeInput(const std::string& aText) override;
    void setStepInput(const std::string& aText) override;
    void setTextInput(const std::string& aText) override;
    void setBooleanInputs(int aValue) override;
    void setActionList(const std::vector<std::string>& aLabels) override;
    void showTextInput(bool aOn) override;
    void showBooleanInput(bool aOn) override;
    void showStepInput(bool aOn) override;
    void setSelectedMethod(int aIndex) override;

private:
    IAni3DScriptInput& fMessages;
    QComboBox* fMethod = nullptr;
    QLineEdit* fTime = nullptr;
    QComboBox* fBoolean = nullptr;
    QLabel* fValueLabel = nullptr;
    QLineEdit* fValue = nullptr;
    QWidget* fStepPanel = nullptr;
    QLineEdit* fSteps = nullptr;
    TAniScript3DLineInputLogic fLogic;
};

class ScriptEditorWindow : public QWidget, public IAni3DScriptInput {
    Q_OBJECT

public:
    explicit ScriptEditorWindow(QWidget* aParent = nullptr);
    ~ScriptEditorWindow() override;

    void setScriptPlayer(IAni3DScriptPlayer* aPlayer) { fScript.setPlayer(aPlayer); }
    // Loads the lines of a prepared script into the memo and the editors.
    void setStandardScript(const std::vector<std::string>& aLines);
    // Rebuilds and scans the lines; plays them when the scan passes.
    bool playScript();
    // Rebuilds the memo from the line editors and scans it.
    bool buildScript();
    // Fills the line editors from lines; editors beyond them stay.
    void showScriptLines(const std::vector<std::string>& aLines);
    void addAction();
    void deleteAll();
    // File reading and writing (the buttons ask a dialog for the name).
    bool loadScriptFile(const std::string& aFileName);
    bool saveScriptFile(const std::string& aFileName);
    // The dialogs of "load" and "save"; tests give fakes.
    std::function<std::shared_ptr<INativeFileDialog>(bool aSave)> dialogFactory;

    void showScanError(const TAniScanError& aError) override;

    std::vector<std::string> memoLines() const;
    QPlainTextEdit* memo() const { return fMemo; }
    QLabel* messageLabel() const { return fMessage; }
    int lineEditorCount() const { return static_cast<int>(fEditors.size()); }
    ScriptLineEditor* lineEditor(int aIndex) const { return fEditors.at(static_cast<std::size_t>(aIndex)); }
    TScriptAni3D& script() { return fScript; }
    QPushButton* button(const QString& aCaption) const;

private:
    class Timer;
    void loadFromDialog();
    void saveFromDialog();
    void layoutEditors();

    QPlainTextEdit* fMemo = nullptr;
    QScrollArea* fScroll = nullptr;
    QWidget* fEditorPanel = nullptr;
    QLabel* fMessage = nullptr;
    std::vector<QPushButton*> fButtons;
    std::vector<ScriptLineEditor*> fEditors;
    TAniScript3DInputParser fParser;
    TScriptAni3D fScript;
    std::unique_ptr<Timer> fTimer;
};

} // namespace lamivex
