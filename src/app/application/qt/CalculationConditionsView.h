#pragma once
// The "calculation conditions" window: the surface topography along y of the
// calculation region for the animation step the panel shows, in a line
// graph beside the animation panel. The calculation page opens it; the
// logic is TCalculationConditionsViewLogic.

#include "app/application/CalculationConditions.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCustomPlot;
class QFrame;
class QPushButton;

namespace lamivex {

// The depth line of the window on a QCustomPlot.
class TConditionsLineGraphQt : public IConditionsLineGraph {
public:
    explicit TConditionsLineGraphQt(QCustomPlot* aPlot) : fPlot(aPlot) {}
    int addLine(bool aVisible) override;
    void lockLine(int) override {}
    void clearLine(int aIndex) override;
    void addPoint(int aIndex, double x, double y) override;
    void unlockLine(int aIndex) override;
    void setBottomAxisCaption(const std::string& aCaption) override;
    void setLeftAxisCaption(const std::string& aCaption) override;
    void setLeftAxisAutoMinMax(bool aAutoMin, bool aAutoMax) override;
    void setLeftAxisRange(double aMin, double aMax) override;

private:
    QCustomPlot* fPlot;
    bool fAutoMin = true;
    bool fAutoMax = true;
};

class TCalculationConditionsView : public QDialog, public ICalculationConditionsPresenter {
public:
    explicit TCalculationConditionsView(QWidget* aParent = nullptr);
    // Shown modally; in test mode and in an automatic run nothing is shown.
    void showDialogModal() override;

    std::shared_ptr<IConditionsLineGraph> lineGraph() const { return fGraph; }
    QCustomPlot* plot() const { return fPlot; }
    QPushButton* closeButton() const { return fClose; }

private:
    QFrame* Panel1;
    QCustomPlot* fPlot;
    QPushButton* fClose;
    QPushButton* fWearDepth;
    std::shared_ptr<TConditionsLineGraphQt> fGraph;
};

// Prepares the program's window below aParent and hands its graph to the
// dialog unit; the animation panel stays the null object until the
// animation views exist. The window is built at its first use: when shown,
// when its graph draws or when calculationConditionsView asks for it; the
// unit's axis settings made before reach it then.
void installCalculationConditionsView(QWidget* aParent);
// The window installCalculationConditionsView prepared below aParent, built
// now if it was not yet; null without one.
TCalculationConditionsView* calculationConditionsView(QWidget& aParent);
// aAction runs on that window once it is built (at once if it is); false
// without one.
bool whenCalculationConditionsViewBuilt(QWidget& aParent,
                                        std::function<void(TCalculationConditionsView&)> aAction);

} // namespace lamivex
