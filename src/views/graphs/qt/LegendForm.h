/*
 * Declares a Qt widget that serves as the graph legend component, answering for the legend's
 * corner and visibility straight from its buttons and reporting changes to a caller that can be
 * set on its own or while the panel is placed.
 */
#pragma once
// The legend panel: four corner buttons and "draw legend". Every click
// tells the caller once.

#include "views/graphs/Legend.h"

#include <QWidget>

class QCheckBox;
class QRadioButton;

namespace lamivex {

class TGraphLegendForm : public QWidget, public IGraphLegendComponent {
    Q_OBJECT

public:
    explicit TGraphLegendForm(QWidget* parent = nullptr);

    bool drawLegend() const override;
    TQVLineGraphLegendPosition getLegendPosition() const override;
    void setCaller(IGraphLegendParent* aCaller) override { fCaller = aCaller; }
    void initComponentGUIAndSetCaller(QWidget* aParent, int aLeft, int aTop, IGraphLegendParent* aCaller);
    void setLegendPositionToUpperLeftCorner();
    void setDrawLegend(bool aDraw);

    QRadioButton* upperLeft() const { return fUL; }
    QRadioButton* upperRight() const { return fUR; }
    QRadioButton* lowerLeft() const { return fLL; }
    QRadioButton* lowerRight() const { return fLR; }
    QCheckBox* drawLegendCheckBox() const { return fDraw; }

private:
    void legendClick();

    QRadioButton* fUL;
    QRadioButton* fLL;
    QRadioButton* fUR;
    QRadioButton* fLR;
    QCheckBox* fDraw;
    // Not owned, so it must outlive the panel or be replaced; while it is null, changes go
    // unreported.
    IGraphLegendParent* fCaller = nullptr;
};

} // namespace lamivex
