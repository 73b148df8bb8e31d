#pragma once
// The cross sections of the field plot page: the two line graphs of the
// left column with their read-out labels, "add to compare window" and
// "save the curve" buttons, the topography line strip below them, the click on the plot and
// the position marks drawn over it. The rules are TCrossSectionLogic's; this
// class gathers what a section reads from the page and shows the result.

#include "views/fieldplot/CrossSections.h"
#include "views/fieldplot/DensityPlot.h"
#include "views/graphs/LineGraph.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <functional>
#include <memory>
#include <string>

class QLabel;
class QMouseEvent;
class QPainter;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace lamivex {

class FieldPlotView;
class FoldingPanel;
class GraphComplete;
class TQCPLineGraph;

class CrossSectionPanel : public QObject, public TQVFormWithGraphComp {
    Q_OBJECT

public:
    // Builds the two graph boxes and the topography strip into aColumn.
    CrossSectionPanel(GraphComplete& aPage, FieldPlotView& aPlot, QWidget& aLeftSide, QVBoxLayout& aColumn);
    ~CrossSectionPanel() override;

    TCrossSectionLogic& logic() { return fLogic; }
    // The graphs are built when the panel is first shown or used: the page
    // of a program that starts without a field costs less.
    TQCPLineGraph& upperGraph()
    {
        ensureGraphs();
        return *fUpper;
    }
    TQCPLineGraph& lowerGraph()
    {
        ensureGraphs();
        return *fLower;
    }
    bool graphsBuilt() const { return fUpper != nullptr; }
    static constexpr int kCurveLine = 0, kMarkerLine = 1;
    FoldingPanel* upperPanel() const { return fUpperBox; }
    FoldingPanel* lowerPanel() const { return fLowerBox; }
    QLabel* xLabel() const { return fXLabel; }
    QLabel* val1Label() const { return fVal1Label; }
    QLabel* yLabel() const { return fYLabel; }
    QLabel* val2Label() const { return fVal2Label; }
    QToolButton* addUpperButton() const { return fAddUpper; }
    QToolButton* addLowerButton() const { return fAddLower; }
    // "save the curve": the chooser names the text file (empty: nothing is
    // written), the graph writes its curve line there.
    QToolButton* saveUpperButton() const { return fSaveUpper; }
    QToolButton* saveLowerButton() const { return fSaveLower; }
    void setCurveFileChooser(std::function<std::string()> aChooser)
    {
        fCurveFileChooser = std::move(aChooser);
    }
    QLabel* topoImage() const { return fTopoImage; }
    QLabel* topoStartLabel() const { return fTopoStart; }
    QLabel* topoEndLabel() const { return fTopoEnd; }

    // Where the plot image lies inside the plot view.
    QRect imageRect() const;
    // A mouse press on the plot view: inside the image it sections there.
    void plotPressed(QMouseEvent* aEvent);
    void updateCrossSections(int aButton, int x, int y, bool aRepeatLast);
    // Axis texts and ranges of both graphs; aClear empties their lines.
    void setLineGraphAxes(bool aClear);
    // After the page drew its plot: axes, then the section again at the
    // selected pixel (cleared with aReset when the field was configured).
    // aValues are the page's plot values of this draw, when it has them.
    void pageDrawn(bool aReset, const TPlotValues* aValues = nullptr);
    // The field was configured anew: no pixel selected any more.
    void clearSelection();
    // The marks over the plot, from the plot's paint event.
    void paintMarks(QPainter& aPainter) const;
    void drawTopoLine();
    void addUpperClicked() { addToCompare(true); }
    void addLowerClicked() { addToCompare(false); }

    // The body's grid as last drawn, into the view kept; cleared when the
    // body drawing shows none. The view is taken from the body when first
    // asked for after a drawing (the body stays as drawn until the next).
    void setDeformedView(const TDeformedBody& aBody, bool aIndenterDrawn);
    void clearDeformedView()
    {
        fDeformedBody = nullptr;
        fDeformedView.reset();
    }
    const std::optional<TDeformedSectionView>& deformedView() const;
    void setStepContext(const TStepXContext& aContext) { fStepContext = aContext; }
    // Where a right click opens the page's popup menu (screen position).
    void setPopupHandler(std::function<void(QPoint)> aHandler) { fPopup = std::move(aHandler); }
    const TCrossSectionResult& lastResult() const { return fLast; }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    FoldingPanel* buildBox(QWidget& aParent, QVBoxLayout*& aColumn, QLabel*& aPosLabel, QLabel*& aValLabel,
                           QToolButton*& aAdd, QToolButton*& aSave);
    void ensureGraphs();
    void saveCurveClicked(bool aUpper);
    // aWithGrid false: the deformed view's extents only, the grid not
    // taken from the body (the axes need no more).
    TCrossSectionInput input(bool aWithGrid = true) const;
    void show(const TCrossSectionResult& r);
    void addToCompare(bool aUpper);
    double stepX() const;

    GraphComplete& fPage;
    FieldPlotView& fPlot;
    QWidget& fLeftSide;
    TCrossSectionLogic fLogic;
    std::unique_ptr<TQCPLineGraph> fUpper, fLower;
    QPointer<FieldPlotView> fPlotAlive;
    FoldingPanel *fUpperBox = nullptr, *fLowerBox = nullptr;
    QVBoxLayout *fUpperColumn = nullptr, *fLowerColumn = nullptr;
    QLabel *fXLabel = nullptr, *fVal1Label = nullptr, *fYLabel = nullptr, *fVal2Label = nullptr;
    QToolButton *fAddUpper = nullptr, *fAddLower = nullptr;
    QToolButton *fSaveUpper = nullptr, *fSaveLower = nullptr;
    std::function<std::string()> fCurveFileChooser;
    QLabel *fTopoImage = nullptr, *fTopoStart = nullptr, *fTopoEnd = nullptr;
    mutable std::optional<TDeformedSectionView> fDeformedView;
    mutable const TDeformedBody* fDeformedBody = nullptr; // drawn, not yet in the view
    bool fDeformedIndenter = false;
    TStepXContext fStepContext;
    std::function<void(QPoint)> fPopup;
    TCrossSectionResult fLast;
    TAxisExponents fExponents;
    QSize fImageSize;
    // The page's plot values while pageDrawn runs.
    const TPlotValues* fDrawValues = nullptr;
};

} // namespace lamivex
