#pragma once
// The viewers' colour bar: a panel with the bar picture, the global minimum
// and maximum under its ends, the unit between them, an optional layer name
// on the left and marker lines with labels for zero and the local extremes.
// Places follow ColorBarGeometry.

#include "viewers/tomography/ColorBarLayout.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <string>

class QLabel;

namespace lamivex {

class ColorBarPanel : public QWidget {
    Q_OBJECT

public:
    explicit ColorBarPanel(QWidget* aParent = nullptr);

    void setGlobalMinMaxValuesAndUnit(const QString& aMin, const QString& aMax, const QString& aUnit);
    void setComponentParent(QWidget* aParent);
    void setPosition(int aLeft, int aTop, int aWidth);
    void setVisibility(bool aVisible) { setVisible(aVisible); }
    // Fills the bar: column i of W gets the colour for i / W. Each step is
    // reported to aDebug when one is given.
    void updateBar(const std::function<AlphaColor(double)>& aColorForPercentage,
                   const std::function<void(const std::string&)>& aDebug = {});
    void showName(bool aShow);
    void setMaterialName(const QString& aName);
    void drawZeroLineAndNumber(double aPosition);
    void drawLocalMin(const QString& aText, double aPosition);
    void drawLocalMax(const QString& aText, double aPosition);
    int getBarHeight() const { return height(); }

    int barWidth() const { return fBarWidth; }
    const QImage& barPicture() const { return fBar; }
    QLabel* minLabel() const { return fMin; }
    QLabel* maxLabel() const { return fMax; }
    QLabel* unitLabel() const { return fUnit; }
    QLabel* localMinLabel() const { return fLocalMin; }
    QLabel* localMaxLabel() const { return fLocalMax; }
    QLabel* zeroLabel() const { return fZero; }

protected:
    void paintEvent(QPaintEvent* aEvent) override;

private:
    void placeLabels();
    void drawMarkerLine(int aTopInset, int aBottomInset, QLabel* aLabel, double aPosition);

    QLabel* fLayer = nullptr;
    QLabel* fMin = nullptr;
    QLabel* fMax = nullptr;
    QLabel* fUnit = nullptr;
    QLabel* fLocalMin = nullptr;
    QLabel* fLocalMax = nullptr;
    QLabel* fZero = nullptr;
    QImage fBar;
    int fBarWidth = ColorBarGeometry::barWidth(ColorBarGeometry::kPanelWidth);
};

} // namespace lamivex
