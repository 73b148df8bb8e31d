#pragma once
// The viewers' colour bar: a panel with the bar picture, the global minimum
// and maximum under its ends, the unit between them, an optional layer name
// on the left and marker lines with labels for zero and the local extremes.
// Places follow ColorBarGeometry.

#include "views/common/ColorBar.h"
#include "views/common/ColorBarLayout.h"
#include "views/common/ColorHandler.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <string>

class QLabel;

namespace lamivex {

class ColorBarPanel;

// Makes colour bar panels for the colour bar unit.
class ColorBarPanelFactory : public IColorBarFormFactory {
public:
    IColorBarComponentFormularPtr createColorBarComponentFormular() override;
    bool noColorBar() const { return false; }
};

class ColorBarPanel : public QWidget, public IColorBarComponentFormular {
    Q_OBJECT

public:
    explicit ColorBarPanel(QWidget* aParent = nullptr);

    // IColorBarComponentFormular
    void setGlobalMinMaxValuesAndUnit(const std::string& aMin, const std::string& aMax,
                                      const std::string& aUnit) override;
    void setLogicClass(IColorBarComponentLogic* aLogic) override { fLogic = aLogic; }
    // A TQtColorBarParent: the panel moves onto its widget.
    void setComponentParent(IColorBarParent* aParent) override;
    void setPosition(int aLeft, int aTop, int aWidth) override;
    void setVisibility(bool aVisible) override { setVisible(aVisible); }
    void updateBar(IColorHandler* aHandler) override;
    void showName(bool aShow) override;
    void setMaterialName(const std::string& aName) override;
    void drawZeroLineAndNumber(double aPosition) override;
    void drawLocalMin(double aPosition, const std::string& aText) override;
    void drawLocalMax(double aPosition, const std::string& aText) override;
    int getBarHeight() const override { return height(); }

    // The steps of updateBar are reported here when set.
    void setDebugCollector(IDebugInfoCollector* aCollector) { fDebug = aCollector; }
    // Fills the bar: column i of W gets the colour for i / W.
    void updateBarColours(const std::function<AlphaColor(double)>& aColorForPercentage);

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

    // Moves the local minimum and maximum labels apart.
    void separateLocalLabels();

    QLabel* fLayer = nullptr;
    QLabel* fMin = nullptr;
    QLabel* fMax = nullptr;
    QLabel* fUnit = nullptr;
    QLabel* fLocalMin = nullptr;
    QLabel* fLocalMax = nullptr;
    QLabel* fZero = nullptr;
    QImage fBar;
    IColorBarComponentLogic* fLogic = nullptr;
    IDebugInfoCollector* fDebug = nullptr;
    int fBarWidth = ColorBarGeometry::barWidth(ColorBarGeometry::kPanelWidth);
};

} // namespace lamivex
