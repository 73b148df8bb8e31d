#pragma once
// The compare window: the line graph at the left, the filters, legend and
// picture export at the right. The rules live in TCompareGraphLogic; the
// form copies its controls into the logic's filter state and forwards.
// The logic is there from the start; the graph and the controls are made at
// the form's first show or when a call first needs them, and then show the
// logic's filters.

#include "views/graphs/CompareGraphLogic.h"
#include "views/graphs/qt/LegendForm.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QWidget>

#include <functional>
#include <map>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class QPixmap;

namespace lamivex {

class IPDFExportGraph2D;
class IPixelDimensionDialog;

class TCompareGraphForm : public QWidget {
    Q_OBJECT

public:
    explicit TCompareGraphForm(QWidget* parent = nullptr);
    ~TCompareGraphForm() override;

    TCompareGraphLogic& logic() { return *fLogic; }
    TQCPLineGraph& graph()
    {
        build();
        return *fGraph;
    }
    TGraphLegendForm& legend()
    {
        build();
        return *fLegend;
    }
    // Whether the graph and the controls are made.
    bool isBuilt() const { return fGraph != nullptr; }

    // Re-reads the controls and shows the lines that pass (no sender).
    void changeGraphs() { controlChanged(-1); }
    // Writes the graph as a picture of aWidth x aHeight pixels; each line
    // keeps its own point size and width afterwards. False and message 1405
    // when writing fails.
    bool savePictureWithSize(int aWidth, int aHeight, int aDpi, const std::string& aFileName,
                             IPDFExportGraph2D* aPdfExport = nullptr);

    // The layouts of the critical-load pages, the wear pages and the
    // critical-load optimum; hidden controls leave their place to the rest.
    void setCLDesign();
    void setGlimvarDesign();
    void setCritLoadOptimumDesign();
    // 106..110 check Poisson's ratio, Young's modulus, yield strength,
    // thickness or radius; other values do nothing. No refresh.
    void selectValue(int aValue);

    // The save image: the chooser names the file (empty: nothing); a
    // picture name asks the picture size dialog, ".emf" writes a metafile
    // of the graph's size, other names save nothing.
    bool saveGraphToFile();
    bool saveGraphAsMetafile(const std::string& aFileName);
    void setSaveFileChooser(std::function<std::string()> aChooser) { fSaveFileChooser = std::move(aChooser); }
    // The size dialog used instead of the program's (not owned).
    void setPictureSizeDialog(IPixelDimensionDialog* aDialog) { fSizeDialog = aDialog; }
    // "manage graphs" opens the graph manager the program hands in.
    void setManageGraphsProc(std::function<void()> aProc) { fManageGraphs = std::move(aProc); }
    QPushButton* manageButton() const
    {
        build();
        return fManageButton;
    }
    QToolButton* saveButton() const
    {
        build();
        return fSaveButton;
    }
    QPushButton* switchButton() const
    {
        build();
        return fSwitchButton;
    }
    // The font size (points) of the graph panel: captions, labels and buttons.
    void setFontSize(int aSize);

    QCheckBox* checkBox(const char* aName) const;
    QRadioButton* radioButton(const char* aName) const;
    QComboBox* componentList() const
    {
        build();
        return fComponents;
    }

private:
    // Makes the graph and the controls once.
    void build() const;
    void buildContents();
    void putFiltersIntoControls();
    void controlChanged(int aTag);
    void readControls();
    // Puts the logic's dimension and value choice into the controls, then
    // redraws.
    void writeFilterControls();
    static QPixmap saveFigurePicture();

    // Declared before the logic, which uses it to the end.
    std::unique_ptr<TQCPLineGraph> fGraph;
    std::unique_ptr<TCompareGraphLogic> fLogic;
    TGraphLegendForm* fLegend = nullptr;
    QLabel* fUnitLabel = nullptr;
    QComboBox* fComponents = nullptr;
    QCheckBox* fShowProject = nullptr;
    QGroupBox* fDimensionBox = nullptr;
    std::map<std::string, QCheckBox*> fChecks;
    std::map<std::string, QRadioButton*> fRadios;
    QPushButton *fManageButton = nullptr, *fSwitchButton = nullptr;
    QToolButton* fSaveButton = nullptr;
    std::function<std::string()> fSaveFileChooser;
    std::function<void()> fManageGraphs;
    IPixelDimensionDialog* fSizeDialog = nullptr;
};

} // namespace lamivex
