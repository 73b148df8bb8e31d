#pragma once
// The ask-on-start dialog "Project Management Panel": start with a new
// project, the last used project, an existing project file, one of the
// personal example projects, or close the program. The reduced layout shows
// only the example list.

#include "app/project/ProjectManagement.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QWidget;

namespace lamivex {

struct TAskOnStartContext {
    // The data folder; example entries are read below it.
    std::string dataFolder;
    // The example list below the data folder.
    std::string exampleListFile;
    std::function<std::string()> lastUsedIni;
    std::function<bool()> allowNewProjects;
    // Runs the project open dialog; nothing when it was cancelled.
    std::function<std::optional<std::string>()> chooseExistingProject;
};

class TAskOnStartDialog : public QDialog, public IChooseProjectDlg {
    Q_OBJECT

public:
    explicit TAskOnStartDialog(TAskOnStartContext aContext, QWidget* aParent = nullptr);

    // Reads the example list (once) and the last used project; the dialog
    // does this itself when it is shown.
    void prepare();

    int showDialogModal() override;
    bool useDefaultProject() override;
    std::string getProjectName() override;
    bool closeApplication() override;
    void showOnlyPersonalProjects() override;
    void showCancelDesign() override;
    bool shouldOpenQST() override;
    std::string getQSTName() override;

    QListWidget* exampleList() const { return fList; }
    QRadioButton* personalButton() const { return fPersonalRB; }
    QRadioButton* lastUsedButton() const { return fLastUsedRB; }
    QPushButton* okButton() const { return fOK; }

protected:
    void showEvent(QShowEvent* aEvent) override;

private:
    void initialise();
    void updateChoice();
    void loadClicked();

    TAskOnStartContext fContext;
    bool fOnlyPersonal = false;
    bool fExistingProjectChoosen = false;
    bool fInitComplete = false;
    std::string fSelectedFileName;
    std::vector<std::string> fExampleList;
    std::vector<std::string> fNameList;

    QWidget* fPanel = nullptr;
    QLabel* fLastUsedLabel;
    QLabel* fLoadLabel;
    QRadioButton* fDefaultRB;
    QRadioButton* fLastUsedRB;
    QRadioButton* fLoadRB;
    QRadioButton* fPersonalRB;
    QRadioButton* fCloseRB;
    QPushButton* fLoadButton;
    QWidget* fLoadPanel;
    QCheckBox* fTutorialCB;
    QListWidget* fList;
    QPushButton* fOK;
    QPushButton* fCancel;
};

} // namespace lamivex
