#pragma once
// The multi-data view: an option column of folding boxes (values, average,
// options, errors, chart region) with the check list of measurements, and
// either the point chart (points, error bars, average line with the band of
// one standard deviation) or the value table.

#include "app/widgets/NativeControls.h"
#include "modules/modulus/ExportImage.h"
#include "modules/modulus/MultiDataLogic.h"
#include "modules/modulus/SelectionSyncList.h"

#include <QColor>
#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QColorDialog;
class QPushButton;
class QCPCurve;
class QCPGraph;
class QCustomPlot;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTableView;

namespace lamivex {

class FoldingPanel;
class IPixelDimensionDialog;
class IFoldingImageList;
class TChartOverlayLayer;
class TListDetailModel;

class TMultiDataView : public QWidget, public IMultiSelectionSync {
    Q_OBJECT

public:
    explicit TMultiDataView(QWidget* aParent = nullptr);
    ~TMultiDataView() override;

    TMultiDataViewLogic& logic() { return fLogic; }
    // Changes of the check list go to the list (which repeats them here)
    // instead of straight to this view.
    void setSyncList(IMultiSelectionSyncList* aList) { fSyncList = aList; }

    void setAverageFunction(IAverageFunctionPtr aAll, IAverageFunctionPtr aSelected);
    void setData(IDataContainerPtr aX, IDataContainerPtr aY, const std::vector<std::string>& aNames);
    void updateErrorData(IDataContainerPtr aXRelErr, IDataContainerPtr aYRelErr);

    // IMultiSelectionSync: the marks change without raising the list's event.
    void selectAll() override;
    void deselectAll() override;
    void syncSelection(int aIndex, bool aValue) override;

    // Chart or table.
    void showTable(bool aTable);
    // "set" of the chart region; with automatic scale the boxes are ignored.
    void applyChartRegion();
    // The chart as a picture aScaleX × aScaleY times the view's size, with
    // point and line sizes scaled by sqrt(aScaleX · aScaleY); the view keeps
    // its sizes. By extension: ".emf" through the metafile writer, else the
    // picture formats. False, with message 1405, when the file cannot be
    // written; false for a scale of 0 or less (a cancelled size choice).
    // aDpi is stored in the bitmap files.
    bool exportPicture(const QString& aFileName, double aScaleX, double aScaleY, int aDpi = 96);
    // "export image to file": the save dialog, then for a picture the size
    // dialog with the chart's size. A cancelled dialog exports nothing.
    bool saveCurveImage(INativeFileDialog& aSave, IPixelDimensionDialog& aSize);
    // The chart scaled by aWidth / chart width in both directions, for a report.
    IExportImagePtr getExportImage(int aWidth);

    QCustomPlot* plot() const { return fPlot; }
    QListWidget* checkList() const { return fCheckList; }
    QCheckBox* autoScaleBox() const { return fAutoScale; }
    QDoubleSpinBox* regionBox(int aIdx) const { return fRegion[aIdx]; }
    QLabel* valueLabel(int aIdx) const { return fValueLabels[aIdx]; }
    QCheckBox* errorBarsBox() const { return fShowErrors; }
    QCheckBox* ellipseFrameBox() const { return fEllipseFrame; }
    QCheckBox* ellipseColouredBox() const { return fEllipseColoured; }
    QCheckBox* averageBox() const { return fShowAverage; }
    QCheckBox* bandBox() const { return fShowBand; }
    // "linear", "exponential", "inverse exp": the average line's function.
    QComboBox* averageKindBox() const { return fAverageKind; }
    QRadioButton* selectedRadio() const { return fForSelected; }
    QDoubleSpinBox* errorScaleBox(int aIdx) const { return aIdx == 0 ? fXScale : fYScale; }
    QList<FoldingPanel*> panels() const { return fPanels; }
    QSpinBox* bandBlendBox() const { return fBandBlend; }
    QSpinBox* ellipseBlendBox() const { return fEllipseBlend; }
    // Colours: 0 band inner, 1 band outer, 2 ellipse inner, 3 ellipse outer.
    QColor colour(int aWhich) const { return fColours[aWhich]; }
    void setColour(int aWhich, const QColor& aColour);
    QPushButton* colourButton(int aWhich) const { return fColourButtons[aWhich]; }
    // The colour dialog of a colour button, open without blocking; a colour
    // taken in it is used at once.
    QColorDialog* chooseColour(int aWhich);
    // Refills the chart from the logic's lines.
    void replot();

private:
    void buildOptionColumn(QWidget* aColumn);
    QWidget* colourRow(int aFirst, QSpinBox* aBlend);
    void showColourOnButton(int aWhich);
    void fillCheckList();
    void onItemChanged(QListWidgetItem* aItem);
    void updateValueTexts();
    void updateShownParts();
    bool forAll() const;
    // Two new averages of the kind chosen, for all and for the selected.
    void applyAverageFunction();

    std::unique_ptr<IFoldingImageList> fFoldImages;
    TMultiDataViewLogic fLogic;
    IMultiSelectionSyncList* fSyncList = nullptr;
    QCustomPlot* fPlot = nullptr;
    QCPGraph* fPoints = nullptr;
    QCPCurve* fBars = nullptr;
    QCPGraph* fAvgLine = nullptr;
    TChartOverlayLayer* fBand = nullptr;
    QStackedWidget* fPages = nullptr;
    TListDetailModel* fTableModel = nullptr;
    QTableView* fTable = nullptr;
    QListWidget* fCheckList = nullptr;
    QLabel* fValueLabels[4] = {};
    QRadioButton* fChartRadio = nullptr;
    QRadioButton* fTableRadio = nullptr;
    QRadioButton* fForAll = nullptr;
    QRadioButton* fForSelected = nullptr;
    QCheckBox* fShowAverage = nullptr;
    QCheckBox* fShowBand = nullptr;
    QComboBox* fAverageKind = nullptr;
    QSpinBox* fPointSize = nullptr;
    QSpinBox* fLineSize = nullptr;
    QCheckBox* fShowErrors = nullptr;
    QCheckBox* fEllipseFrame = nullptr;
    QCheckBox* fEllipseColoured = nullptr;
    QSpinBox* fEllipseBlend = nullptr;
    QSpinBox* fBandBlend = nullptr;
    QColor fColours[4] = {QColor(0, 0, 255), QColor(255, 255, 0), QColor(128, 255, 128), QColor(255, 0, 0)};
    QPushButton* fColourButtons[4] = {};
    QDoubleSpinBox* fXScale = nullptr;
    QDoubleSpinBox* fYScale = nullptr;
    QCheckBox* fAutoScale = nullptr;
    QDoubleSpinBox* fRegion[4] = {}; // x min, x max, y min, y max
    QList<FoldingPanel*> fPanels;
};

} // namespace lamivex
