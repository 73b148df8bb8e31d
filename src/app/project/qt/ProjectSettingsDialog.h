#pragma once
// The project settings dialog: one tab per project page (contour plot,
// user-defined colours, animation definition, animation view), OK and
// cancel. Its rules are TProjectSettingsLogic's.

#include "app/project/ProjectSettingsLogic.h"

#include <QDialog>

#include <functional>

class QPushButton;
class QTabWidget;

namespace lamivex {

// The widgets of the animation tabs ("animation definition", "animation
// view"), made by the program once; null leaves the empty place.
struct TProjectSettingsAnimationWidgets {
    std::function<QWidget*()> definition;
    std::function<QWidget*()> view;
};
void setProjectSettingsAnimationWidgets(TProjectSettingsAnimationWidgets aWidgets);

class TProjectSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit TProjectSettingsDialog(TProjectSettingsLogic& aLogic, QWidget* aParent = nullptr);
    ~TProjectSettingsDialog() override;

    QTabWidget* tabs() const { return fTabs; }
    QPushButton* okButton() const { return fOk; }
    QPushButton* cancelButton() const { return fCancel; }

private:
    void show(bool aModal);
    void placeAnimationPages();

    TProjectSettingsLogic& fLogic;
    QTabWidget* fTabs;
    QPushButton* fOk;
    QPushButton* fCancel;
};

} // namespace lamivex
