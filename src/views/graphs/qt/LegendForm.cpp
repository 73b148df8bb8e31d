/*
 * Builds a compact panel in which four corner radio buttons and a check box hold the legend's
 * place and visibility. The widgets themselves are the store of that state: the getters read them
 * on demand. User clicks and the programmatic setters both end in legendClick, which notifies the
 * caller if one is set.
 */
#include "views/graphs/qt/LegendForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QRadioButton>

namespace lamivex {

TGraphLegendForm::TGraphLegendForm(QWidget* parent) : QWidget(parent)
{
    setObjectName("LegendPanel");
    setMinimumHeight(33);
    fUL = new QRadioButton(this);
    fLL = new QRadioButton(this);
    fUR = new QRadioButton(this);
    fLR = new QRadioButton(this);
    fDraw = new QCheckBox("draw legend", this);
    auto* group = new QButtonGroup(this);
    for (auto* b : {fUL, fLL, fUR, fLR})
        group->addButton(b);
    fLR->setChecked(true);
    fDraw->setChecked(true);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(fUL, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(fLL, 1, 0, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(fDraw, 0, 1, 2, 1, Qt::AlignCenter);
    grid->addWidget(fUR, 0, 2, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(fLR, 1, 2, Qt::AlignRight | Qt::AlignBottom);
    setTabOrder(fUL, fLL);
    setTabOrder(fLL, fUR);
    setTabOrder(fUR, fLR);
    setTabOrder(fLR, fDraw);
    // The clicked signal comes from the user's action and not from setChecked, so the setters
    // below can change a button and notify by themselves without a second message.
    for (auto* b : {fUL, fLL, fUR, fLR})
        connect(b, &QRadioButton::clicked, this, [this] { legendClick(); });
    connect(fDraw, &QCheckBox::clicked, this, [this] { legendClick(); });
}

bool TGraphLegendForm::drawLegend() const
{
    return fDraw->isChecked();
}

TQVLineGraphLegendPosition TGraphLegendForm::getLegendPosition() const
{
    // The lower right button is not passed, being the case left when the other three are
    // unchecked.
    return legendPositionOf(fUL->isChecked(), fUR->isChecked(), fLL->isChecked());
}

void TGraphLegendForm::initComponentGUIAndSetCaller(QWidget* aParent, int aLeft, int aTop,
                                                    IGraphLegendParent* aCaller)
{
    setParent(aParent);
    move(aLeft, aTop);
    // setParent hides a widget, so it has to be shown again.
    show();
    fCaller = aCaller;
}

void TGraphLegendForm::setLegendPositionToUpperLeftCorner()
{
    fUL->setChecked(true);
    legendClick();
}

void TGraphLegendForm::setDrawLegend(bool aDraw)
{
    fDraw->setChecked(aDraw);
    legendClick();
}

void TGraphLegendForm::legendClick()
{
    if (fCaller)
        fCaller->legendChanged();
}

} // namespace lamivex
