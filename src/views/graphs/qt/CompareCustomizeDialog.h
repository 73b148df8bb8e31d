#pragma once
// "Customize this Graph": name and style of a curve just added to the
// compare graph. OK applies the style (and moves the line colour on);
// Cancel takes the curve out of the compare graph again.

#include "views/graphs/CompareGraphLogic.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace lamivex {

class TCompareCustomizeDialog : public QDialog {
    Q_OBJECT

public:
    explicit TCompareCustomizeDialog(QWidget* parent = nullptr);

    // The compare graph (not owned) and the item to customise (may be null).
    void setSelectedGraph(ICompareGraph* aGraph, PGraphListItem aItem, bool aAutoSetStandardValues);
    // Modal where modal dialogs are allowed; in test mode and automatic
    // runs the current choices are taken as if OK had been pressed.
    void showPageModal(const std::function<void()>& aOKProc, const std::function<void()>& aNotOKProc);
    // What the two buttons do; answers whether a curve was styled.
    bool okPressed();
    void cancelPressed();

    TCustomizeGraphLogic& logic() { return fLogic; }
    QLineEdit* descriptionEdit() const { return fDescription; }
    QComboBox* lineColorList() const { return fLineColor; }

private:
    void readControls();
    void writeControls();

    TCustomizeGraphLogic fLogic;
    ICompareGraph* fGraph = nullptr;
    PGraphListItem fItem = nullptr;
    QLineEdit* fDescription;
    QComboBox* fLineColor;
    QComboBox* fPointColor;
    QComboBox* fPointForm;
    QSpinBox* fLineWidth;
    QSpinBox* fPointWidth;
};

// The program's one customize dialog, created on first use and kept until
// the application object goes, so successive curves get successive colours.
TCompareCustomizeDialog& getCustomizeCompareGraphUnit();
void showCustomizeCompareGraphModal(const std::function<void()>& aOKProc,
                                    const std::function<void()>& aNotOKProc);

} // namespace lamivex
