#include "app/application/qt/CalculationConditionsView.h"

#include "app/widgets/MessageDialog.h"
#include "app/widgets/qt/GuiHelpersQt.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <utility>
#include <vector>

namespace lamivex {

// The returned index is the one the other line methods take: 0 for the first graph of an empty
// plot, 1 for the next.
int TConditionsLineGraphQt::addLine(bool aVisible)
{
    QCPGraph* g = fPlot->addGraph();
    g->setVisible(aVisible);
    g->setPen(QPen(QColor(0, 0, 160), 2));
    return fPlot->graphCount() - 1;
}

// Removes the points but keeps the graph, its pen and its index. QCustomPlot gives null for an
// index it does not have, and the call then does nothing.
void TConditionsLineGraphQt::clearLine(int aIndex)
{
    if (QCPGraph* g = fPlot->graph(aIndex))
        g->data()->clear();
}

// Does not replot, so a long line costs one redraw in unlockLine and not one per point.
void TConditionsLineGraphQt::addPoint(int aIndex, double x, double y)
{
    if (QCPGraph* g = fPlot->graph(aIndex))
        g->addData(x, y);
}

// Fits the axes and redraws. The x axis is fitted to all graphs on it, the y axis to the line
// aIndex alone and just at the ends that are set to automatic.
void TConditionsLineGraphQt::unlockLine(int aIndex)
{
    QCPGraph* g = fPlot->graph(aIndex);
    if (!g)
        return;
    fPlot->xAxis->rescale();
    if (fAutoMin || fAutoMax) {
        bool found = false;
        const QCPRange values = g->data()->valueRange(found);
        // An empty line has no value range; the y axis then keeps the range it had.
        if (found) {
            // Starting from the present range keeps a fixed end. With 0 to 10 set, an automatic
            // minimum and values from -3 to 4, the axis becomes -3 to 10.
            QCPRange range = fPlot->yAxis->range();
            if (fAutoMin)
                range.lower = values.lower;
            if (fAutoMax)
                range.upper = values.upper;
            // A fixed end can lie on the wrong side of the data: an upper end of 10 with values
            // from 12 to 15 and an automatic minimum gives 12 to 10, which is turned into 10 to
            // 12.
            range.normalize();
            fPlot->yAxis->setRange(range);
        }
    }
    fPlot->replot();
}

void TConditionsLineGraphQt::setBottomAxisCaption(const std::string& aCaption)
{
    fPlot->xAxis->setLabel(QString::fromStdString(aCaption));
}

void TConditionsLineGraphQt::setLeftAxisCaption(const std::string& aCaption)
{
    fPlot->yAxis->setLabel(QString::fromStdString(aCaption));
}

// Takes effect at the next unlockLine; the axis is not touched here.
void TConditionsLineGraphQt::setLeftAxisAutoMinMax(bool aAutoMin, bool aAutoMax)
{
    fAutoMin = aAutoMin;
    fAutoMax = aAutoMax;
}

// An end that is still automatic is overwritten by the next unlockLine that finds values, so a
// fixed range also needs setLeftAxisAutoMinMax with false.
void TConditionsLineGraphQt::setLeftAxisRange(double aMin, double aMax)
{
    fPlot->yAxis->setRange(aMin, aMax);
}

// The plot is created with Panel1 as its parent, so Panel1 has to stay declared before fPlot in
// the class: members are initialised in the order of declaration.
TCalculationConditionsView::TCalculationConditionsView(QWidget* aParent)
    : QDialog(aParent), Panel1(new QFrame(this)), fPlot(new QCustomPlot(Panel1)),
      fClose(new QPushButton("close", this)), fWearDepth(new QPushButton("wear depth", this))
{
    dropQueuedFirstReplot(fPlot);
    setWindowTitle("calculation conditions");
    resize(838, 564);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(Panel1, 1);
    auto* panelLayout = new QHBoxLayout(Panel1);
    panelLayout->setContentsMargins(8, 8, 8, 8);
    panelLayout->addWidget(fPlot, 1);
    // The animation panel's place beside the graph.
    auto* aniPlace = new QWidget(Panel1);
    aniPlace->setObjectName("animationPanelPlace");
    aniPlace->setFixedWidth(300);
    panelLayout->addWidget(aniPlace);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(fClose);
    buttons->addStretch();
    buttons->addWidget(fWearDepth);
    layout->addLayout(buttons);
    fWearDepth->hide();
    connect(fClose, &QPushButton::clicked, this, &QDialog::accept);
    fPlot->setMinimumSize(300, 240);
    // The graph refers to the plot by a bare pointer and the plot belongs to the window, so
    // sharing the graph does not keep the plot alive.
    fGraph = std::make_shared<TConditionsLineGraphQt>(fPlot);
}

// exec() blocks until someone closes the window, which would stall a run without a user.
void TCalculationConditionsView::showDialogModal()
{
    if (!modalDialogsAllowed())
        return;
    exec();
}

namespace {

// The key by which findHolder finds the holder again; no other direct child of the parent may
// carry this name.
constexpr const char* kHolderName = "calculationConditionsViewHolder";

// Stands in for the window's graph until the window exists: the axis
// settings wait for it, a drawing builds it first.
class TDeferredConditionsLineGraph : public IConditionsLineGraph {
public:
    explicit TDeferredConditionsLineGraph(std::function<void()> aBuild) : fBuild(std::move(aBuild)) {}
    // Hands the settings made so far to aGraph, which takes every call from now on.
    void attach(std::shared_ptr<IConditionsLineGraph> aGraph)
    {
        // The graph is set before the replay, and the list is emptied as it is taken, so each call
        // is handed on once. The recorded order must be kept, since the line indices depend on it.
        fGraph = std::move(aGraph);
        for (const auto& call : std::exchange(fPending, {}))
            call(*fGraph);
    }
    // The index is predicted while there is no window: the first call gives 0, the second 1. This
    // agrees with the real graph because its plot starts without lines and the replay adds them in
    // the same order.
    int addLine(bool aVisible) override
    {
        if (fGraph)
            return fGraph->addLine(aVisible);
        fPending.emplace_back([aVisible](IConditionsLineGraph& g) { g.addLine(aVisible); });
        return fLines++;
    }
    // Drawing calls are not recorded; they build the window and go straight to its graph.
    void lockLine(int aIndex) override { drawing().lockLine(aIndex); }
    void clearLine(int aIndex) override { drawing().clearLine(aIndex); }
    void addPoint(int aIndex, double x, double y) override { drawing().addPoint(aIndex, x, y); }
    void unlockLine(int aIndex) override { drawing().unlockLine(aIndex); }
    void setBottomAxisCaption(const std::string& aCaption) override
    {
        // The caption is captured as a copy because the call may run long after the caller's
        // string is gone.
        setting([aCaption](IConditionsLineGraph& g) { g.setBottomAxisCaption(aCaption); });
    }
    void setLeftAxisCaption(const std::string& aCaption) override
    {
        setting([aCaption](IConditionsLineGraph& g) { g.setLeftAxisCaption(aCaption); });
    }
    void setLeftAxisAutoMinMax(bool aAutoMin, bool aAutoMax) override
    {
        setting(
            [aAutoMin, aAutoMax](IConditionsLineGraph& g) { g.setLeftAxisAutoMinMax(aAutoMin, aAutoMax); });
    }
    void setLeftAxisRange(double aMin, double aMax) override
    {
        setting([aMin, aMax](IConditionsLineGraph& g) { g.setLeftAxisRange(aMin, aMax); });
    }

private:
    using TCall = std::function<void(IConditionsLineGraph&)>;
    void setting(TCall aCall)
    {
        if (fGraph)
            aCall(*fGraph);
        else
            fPending.push_back(std::move(aCall));
    }
    // fBuild is expected to end in attach, which sets fGraph. If it does not, for example because
    // the holder is gone, the drawing goes to the null graph and has no effect.
    IConditionsLineGraph& drawing()
    {
        if (!fGraph && fBuild)
            fBuild();
        return fGraph ? *fGraph : fNull;
    }

    std::function<void()> fBuild;
    std::shared_ptr<IConditionsLineGraph> fGraph;
    std::vector<TCall> fPending;
    int fLines = 0;
    TNullConditionsLineGraph fNull;
};

// The program's window below its parent, built at its first use.
class TConditionsViewHolder : public QObject {
public:
    explicit TConditionsViewHolder(QWidget* aParent)
        : QObject(aParent), fParent(aParent), fGraph(std::make_shared<TDeferredConditionsLineGraph>(
                                                  [self = QPointer<TConditionsViewHolder>(this)] {
                                                      if (self)
                                                          self->view();
                                                  }))
    {
        setObjectName(kHolderName);
    }
    // The window is a child of fParent, not of the holder, and so would not go with it. The
    // QPointer is null if the parent has already deleted the window.
    ~TConditionsViewHolder() override
    {
        if (fView)
            fView->deleteLater();
    }
    // fView is set before anything else runs, so an action that asks for the view again gets this
    // window and does not start a second one. The graph is attached first, which lets the actions
    // find the recorded settings applied.
    TCalculationConditionsView& view()
    {
        if (!fView) {
            fView = new TCalculationConditionsView(fParent);
            fGraph->attach(fView->lineGraph());
            for (const auto& action : std::exchange(fWhenBuilt, {}))
                action(*fView);
        }
        return *fView;
    }
    void whenBuilt(std::function<void(TCalculationConditionsView&)> aAction)
    {
        if (fView)
            aAction(*fView);
        else
            fWhenBuilt.push_back(std::move(aAction));
    }
    std::shared_ptr<IConditionsLineGraph> lineGraph() const { return fGraph; }

private:
    QWidget* fParent;
    QPointer<TCalculationConditionsView> fView;
    std::shared_ptr<TDeferredConditionsLineGraph> fGraph;
    std::vector<std::function<void(TCalculationConditionsView&)>> fWhenBuilt;
};

// Shows the window, built first; in test mode and in an automatic run
// nothing is shown and nothing is built.
class TDeferredConditionsPresenter : public ICalculationConditionsPresenter {
public:
    explicit TDeferredConditionsPresenter(TConditionsViewHolder* aHolder) : fHolder(aHolder) {}
    // The holder lives as long as its presenter, unless the parent deletes it earlier; the
    // QPointer covers that case.
    ~TDeferredConditionsPresenter() override
    {
        if (fHolder)
            fHolder->deleteLater();
    }
    void showDialogModal() override
    {
        // The permission is asked before view(), because view() already builds the window.
        if (fHolder && modalDialogsAllowed())
            fHolder->view().showDialogModal();
    }

private:
    QPointer<TConditionsViewHolder> fHolder;
};

// The holder class has no Q_OBJECT, so Qt's own lookup cannot tell it from other objects; it is
// searched by name and then checked with dynamic_cast. The search stays with direct children, so a
// holder below a nested widget is not picked up.
TConditionsViewHolder* findHolder(QWidget& aParent)
{
    return dynamic_cast<TConditionsViewHolder*>(
        aParent.findChild<QObject*>(kHolderName, Qt::FindDirectChildrenOnly));
}

} // namespace

void installCalculationConditionsView(QWidget* aParent)
{
    auto* holder = new TConditionsViewHolder(aParent);
    setCalculationConditionsViews(holder->lineGraph(), nullptr);
    getCalculationConditionsDialog().setPresenter(std::make_shared<TDeferredConditionsPresenter>(holder));
}

// Asking here builds the window. Code that just wants to adjust it, should it ever appear, uses
// whenCalculationConditionsViewBuilt, which builds nothing.
TCalculationConditionsView* calculationConditionsView(QWidget& aParent)
{
    TConditionsViewHolder* holder = findHolder(aParent);
    return holder ? &holder->view() : nullptr;
}

// Without a holder aAction is dropped without being run, and the caller learns it from the false
// result.
bool whenCalculationConditionsViewBuilt(QWidget& aParent,
                                        std::function<void(TCalculationConditionsView&)> aAction)
{
    TConditionsViewHolder* holder = findHolder(aParent);
    if (holder)
        holder->whenBuilt(std::move(aAction));
    return holder != nullptr;
}

} // namespace lamivex
