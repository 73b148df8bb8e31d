#include "app/application/qt/CalculationConditionsView.h"

#include "app/widgets/MessageDialog.h"
#include "app/widgets/qt/GuiHelpersQt.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <qcustomplot.h>

namespace lamivex {

int TConditionsLineGraphQt::addLine(bool aVisible)
{
    QCPGraph* g = fPlot->addGraph();
    g->setVisible(aVisible);
    g->setPen(QPen(QColor(0, 0, 160), 2));
    return fPlot->graphCount() - 1;
}

void TConditionsLineGraphQt::clearLine(int aIndex)
{
    if (QCPGraph* g = fPlot->graph(aIndex))
        g->data()->clear();
}

void TConditionsLineGraphQt::addPoint(int aIndex, double x, double y)
{
    if (QCPGraph* g = fPlot->graph(aIndex))
        g->addData(x, y);
}

void TConditionsLineGraphQt::unlockLine(int aIndex)
{
    QCPGraph* g = fPlot->graph(aIndex);
    if (!g)
        return;
    fPlot->xAxis->rescale();
    if (fAutoMin || fAutoMax) {
        bool found = false;
        const QCPRange values = g->data()->valueRange(found);
        if (found) {
            QCPRange range = fPlot->yAxis->range();
            if (fAutoMin)
                range.lower = values.lower;
            if (fAutoMax)
                range.upper = values.upper;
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

void TConditionsLineGraphQt::setLeftAxisAutoMinMax(bool aAutoMin, bool aAutoMax)
{
    fAutoMin = aAutoMin;
    fAutoMax = aAutoMax;
}

void TConditionsLineGraphQt::setLeftAxisRange(double aMin, double aMax)
{
    fPlot->yAxis->setRange(aMin, aMax);
}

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
    fGraph = std::make_shared<TConditionsLineGraphQt>(fPlot);
}

void TCalculationConditionsView::showDialogModal()
{
    if (!modalDialogsAllowed())
        return;
    exec();
}

void installCalculationConditionsView(QWidget* aParent)
{
    auto view = std::shared_ptr<TCalculationConditionsView>(
        new TCalculationConditionsView(aParent), [](TCalculationConditionsView* v) { v->deleteLater(); });
    setCalculationConditionsViews(view->lineGraph(), nullptr);
    getCalculationConditionsDialog().setPresenter(view);
}

} // namespace lamivex
