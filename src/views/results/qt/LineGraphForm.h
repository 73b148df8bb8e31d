#pragma once
// The line graph view: one field component along x, y or z through two grid
// positions, at one animation frame, with its extremes, a read-out of a
// clicked point and the curve saved as a table.

#include "app/application/ResultViewInterfaces.h"
#include "views/results/LineGraphView.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QToolButton;

namespace lamivex {

class TQCPLineGraph;
class TAniFrameSelectForm;

class TLineGraphForm : public QWidget, public ILineGraph {
public:
    explicit TLineGraphForm(QWidget* aParent = nullptr);
    ~TLineGraphForm() override;

    // IQVForm
    void resetBeforeLoad() override {}
    void setInitialDirs(const std::string& aPath) override { fInitialDir = aPath; }
    void assignPageControl(const INativeTabSheetPtr&) override {}
    void saveData2Project() override {}
    void loadDataFromProject() override {}
    // IQVView
    void saveDisplaySettings(IOrvikIniFile& aIni) override;
    void loadDisplaySettings(IOrvikIniFile& aIni) override;
    std::string getInstanceName() const override { return "TLineGraphForm"; }
    void showPage() override { show(); }
    // ILineGraph
    void setActualField(IQVField* aField) override;
    void enablexyzbuttons() override;
    void fillConfig() override;
    void redrawGraph() override;

    // The curve as a table into aFileName; an empty answer or the message.
    std::string saveCurve(const std::string& aFileName) const;
    // Copies the curve into the compare graph in use; false for an empty
    // curve or without compare graph.
    bool addToCompareGraph();
    // The read-out of a point given in displayed axis units.
    void showReadOut(double aX, double aY);
    int getSelectedAxis() const;
    TLineGraphChoice choice() const;

    TQCPLineGraph& graph() const { return *fGraph; }
    QComboBox* componentBox() const { return fComponent; }
    QComboBox* yComboBox() const { return fYCombo; }
    QComboBox* zComboBox() const { return fZCombo; }
    QRadioButton* directionButton(int aAxis) const { return fDir[aAxis - 1]; }
    QCheckBox* localMaxMinCheckBox() const { return fLocal; }
    QLabel* minLabel() const { return fMin; }
    QLabel* maxLabel() const { return fMax; }
    QLabel* posLabel() const { return fPos; }
    QLabel* valueLabel() const { return fValue; }
    TAniFrameSelectForm* frameSelector() const { return fFrames; }

private:
    // aSketch false: the cut the cube sketch shows is unchanged (another
    // component, frame or scaling), so it is not painted again.
    void draw(bool aSketch = true);
    // The curve and its labels again for the same cut.
    void redrawValues();
    void showMinMaxLabels();
    void directionClicked(int aAxis);
    void saveCurveClicked();
    std::string unitOfShownValues() const;

    std::unique_ptr<TQCPLineGraph> fGraph;
    IQVField* fField = nullptr;
    int fCurveIdx = 0;
    int fBottomExp = 0;
    int fUExp = 0;
    std::string fUnitCaption;
    int fUnitExp = 0;
    std::string fInitialDir;
    QLabel* fProject;
    QComboBox* fComponent;
    QComboBox* fYCombo;
    QWidget* fSketch = nullptr;
    QComboBox* fZCombo;
    QLabel* fYLabel;
    QLabel* fZLabel;
    QRadioButton* fDir[3];
    QCheckBox* fLocal;
    QLabel* fMin;
    QLabel* fMax;
    QLabel* fPos;
    QLabel* fValue;
    QLabel* fMessage;
    TAniFrameSelectForm* fFrames;
};

} // namespace lamivex
