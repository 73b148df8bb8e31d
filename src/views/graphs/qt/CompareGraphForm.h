#pragma once
// The compare window: the line graph at the left, the filters, legend and
// picture export at the right. The rules live in TCompareGraphLogic; the
// form copies its controls into the logic's filter state and forwards.

#include "views/graphs/CompareGraphLogic.h"
#include "views/graphs/qt/LegendForm.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QWidget>

#include <map>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace lamivex {

class IPDFExportGraph2D;

class TCompareGraphForm : public QWidget {
    Q_OBJECT

public:
    explicit TCompareGraphForm(QWidget* parent = nullptr);
    ~TCompareGraphForm() override;

    TCompareGraphLogic& logic() { return *fLogic; }
    TQCPLineGraph& graph() { return fGraph; }
    TGraphLegendForm& legend() { return *fLegend; }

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

    QCheckBox* checkBox(const char* aName) const;
    QRadioButton* radioButton(const char* aName) const;
    QComboBox* componentList() const { return fComponents; }

private:
    void controlChanged(int aTag);
    void readControls();

    TQCPLineGraph fGraph;
    std::unique_ptr<TCompareGraphLogic> fLogic;
    TGraphLegendForm* fLegend = nullptr;
    QLabel* fUnitLabel = nullptr;
    QComboBox* fComponents = nullptr;
    QCheckBox* fShowProject = nullptr;
    QGroupBox* fDimensionBox = nullptr;
    std::map<std::string, QCheckBox*> fChecks;
    std::map<std::string, QRadioButton*> fRadios;
};

} // namespace lamivex
