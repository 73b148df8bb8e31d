#pragma once
// Varnel's start window: "load project" and a status line. It lives for the
// whole run; the one view window is created with the first project.

#include "viewers/tomography/qt/TomographyViewForm.h"

#include <QWidget>

#include <memory>
#include <string>

class QLabel;
class QPushButton;

namespace lamivex {

class VarnelStartForm : public QWidget {
    Q_OBJECT

public:
    explicit VarnelStartForm(QWidget* aParent = nullptr);
    ~VarnelStartForm() override;

    void openProjectAndView(const QString& aFileName);
    // The same for a path given as its bytes (argument 1 need not be valid
    // UTF-8). The view opens only for a project whose field was loaded.
    void openProjectPath(const std::string& aPath);
    void loadProjectClick();

    // The view, once a project has been opened; nullptr before.
    TomographyViewForm* view() { return fView.get(); }
    QLabel* statusLabel() { return Label1; }
    void setOpenFileChooser(FileChooser aChooser) { fOpenChooser = std::move(aChooser); }
    // Given to the view when it is created.
    void setViewSetup(std::function<void(TomographyViewForm&)> aSetup) { fViewSetup = std::move(aSetup); }

protected:
    // Closing the start window ends the program, the view included.
    void closeEvent(QCloseEvent* aEvent) override;

private:
    QPushButton* Button1 = nullptr;
    QLabel* Label1 = nullptr;
    std::unique_ptr<TomographyViewForm> fView;
    FileChooser fOpenChooser;
    std::function<void(TomographyViewForm&)> fViewSetup;
};

} // namespace lamivex
