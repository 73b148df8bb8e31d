/*
 * Builds a panel with two stress graphs and a draw button. A click or a direct call to
 * drawStresses asks the page's input source for a distribution and a force setting and hands both
 * to the normal unit, then to the shear unit. Each unit lets its own logic calculate, then
 * rescales and repaints its graph. Until an input source is set, a draw request does nothing and
 * returns false.
 */
#include "pages/load/qt/ComplexStressForm.h"

#include "app/modules/InputPageInit.h"
#include "core/params/StressDistribution.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lamivex {

// Relies on the declaration order in the class: fGraph must exist before fFormular is built on it,
// and destruction runs the other way round.
TSurfaceStressGraphUnit::TSurfaceStressGraphUnit(std::unique_ptr<TSurfaceStressGraphLogic> aLogic,
                                                 QFrame& aParent)
    : fLogic(std::move(aLogic)), fGraph(std::make_unique<TQCPLineGraph>()),
      fFormular(std::make_unique<TLineGraphFormular>(*fGraph))
{
    fGraph->alignToFullParentSpace(&aParent, nullptr);
    fLogic->setFormular(*fFormular);
}

// Defaulted here because the header only forward-declares TQCPLineGraph, and unique_ptr needs the
// full type to delete it.
TSurfaceStressGraphUnit::~TSurfaceStressGraphUnit() = default;

bool TSurfaceStressGraphUnit::calcStressGraph(const TStressDistribution& aLoad, const TForceSetting& aForces)
{
    // When the calculation is refused, the axes and the painted picture stay as they are.
    if (!fLogic->calcStress(aLoad, aForces))
        return false;
    fGraph->setLeftAxisAutoMinMax(true, true);
    fGraph->setBottomAxisAutoMinMax(true, true);
    fGraph->replotNow();
    return true;
}

TComplexStressForm::TComplexStressForm(QWidget* aParent) : QWidget(aParent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* graphs = new QHBoxLayout;
    column->addLayout(graphs, 1);
    const auto area = [&](const char* aName) {
        auto* frame = new QFrame(this);
        frame->setObjectName(aName);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setMinimumSize(200, 120);
        auto* fill = new QVBoxLayout(frame);
        fill->setContentsMargins(0, 0, 0, 0);
        graphs->addWidget(frame, 1);
        return frame;
    };
    QFrame* normal = area("normalStressGraph");
    QFrame* shear = area("shearStressGraph");
    fNormal =
        std::make_unique<TSurfaceStressGraphUnit>(std::make_unique<TSurfaceGraphLogicNormalZZ>(), *normal);
    fShear = std::make_unique<TSurfaceStressGraphUnit>(std::make_unique<TSurfaceGraphLogicShearXZ>(), *shear);
    fDrawButton = new QPushButton("draw stresses", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(fDrawButton);
    column->addLayout(buttons);
    connect(fDrawButton, &QPushButton::clicked, this, [this] { drawStresses(); });
}

TComplexStressForm::~TComplexStressForm() = default;

bool TComplexStressForm::drawStresses()
{
    if (!fSource)
        return false;
    // The inputs belong to this local and are freed on return; the units only get references.
    const TInputs in = fSource();
    if (!in.load || !in.forces)
        return false;
    // The shear graph is drawn only when the normal one was.
    return fNormal->calcStressGraph(*in.load, *in.forces) && fShear->calcStressGraph(*in.load, *in.forces);
}

} // namespace lamivex
