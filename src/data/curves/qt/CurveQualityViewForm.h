#pragma once
// The curve quality page: the list of curves, the load-depth graph with the
// measured curve and its three part fits, the error range settings and the
// error figures of each part, over TCurveQualityViewLogic.

#include "data/curves/CurveQualityView.h"
#include "data/curves/LineGraphModel.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QFrame;

namespace lamivex {

class ICurveGraphView;

class TCurveQualityView : public QWidget, public ICurveQualityViewForm {
    Q_OBJECT
public:
    explicit TCurveQualityView(QWidget* aParent = nullptr, std::function<void()> aErrorUpdateProc = {},
                               TCurveFitErrorCalculator aCalculator = {});
    ~TCurveQualityView() override;

    // Builds the page; the calculation controls stay disabled unless allowed.
    void createPage(bool aCalculationAllowed = false);
    void disableCalculationOption() { setCalculationEnabled(false); }
    TCurveQualityViewLogic& logic() { return *fLogic; }
    QFrame* getPanelForPageControl() const { return fPanel1; }

    // ICurveQualityViewForm
    void addCurveName(const std::string& aName) override;
    void clearCurveNames() override;
    int getCurveNameCount() const override;
    int getSelectedCurveIndex() const override;
    void setSelectedCurveIndex(int aIdx) override;
    void drawLine(TCurveQualityLine aLine, const ExtNArray& aDepths, const ExtNArray& aLoads) override;
    void clearLine(TCurveQualityLine aLine) override;
    void setLineActive(TCurveQualityLine aLine, bool aActive) override;
    void setLineStyle(TCurveQualityLine aLine, int aLineColorIndex, int aPointWidth) override;
    void setLinePointWidth(TCurveQualityLine aLine, int aPointWidth) override;
    void rescaleActiveLines() override;
    bool isLineChecked(TCurveQualityLine aLine) const override;
    bool isDrawPointsChecked() const override;
    void setPartTextsVisible(bool aVisible) override;
    void setPartTexts(TCurveFitPart aPart, const TCurveQualityPartTexts& aTexts) override;
    std::array<int, 6> getRangeValues() const override;
    void setCalculationEnabled(bool aEnabled) override;

    QComboBox* curveList() const { return fComboBox1; }
    QCheckBox* lineCheckBox(TCurveQualityLine aLine) const;
    QCheckBox* drawPointsCheckBox() const { return fCheckBox5; }
    QPushButton* calculateButton() const { return fButton1; }
    // SpinEdit1 to SpinEdit6.
    QSpinBox* spinEdit(int aNumber) const { return fSpins.at(static_cast<std::size_t>(aNumber - 1)); }
    QGroupBox* partGroup(TCurveFitPart aPart) const { return fPartGroups[static_cast<std::size_t>(aPart)]; }
    // The seven lines of a part: load range, depth range, min, max, avg, dev, relative.
    QLabel* partLabel(TCurveFitPart aPart, int aLine) const;
    TLineGraphModel& graph() const { return *fGraphModel; }
    int graphLine(TCurveQualityLine aLine) const { return fLines[static_cast<std::size_t>(aLine)]; }

    // The colours behind the line colour indexes, 0x00BBGGRR.
    static TQVColor lineColor(int aIndex);

private:
    std::shared_ptr<TLineGraphModel> fGraphModel;
    std::unique_ptr<TCurveQualityViewLogic> fLogic;
    std::array<int, 4> fLines{};
    QFrame* fPanel1 = nullptr;
    std::unique_ptr<ICurveGraphView> fPlot;
    QComboBox* fComboBox1 = nullptr;
    QCheckBox* fCheckBox1 = nullptr;
    QCheckBox* fCheckBox2 = nullptr;
    QCheckBox* fCheckBox3 = nullptr;
    QCheckBox* fCheckBox4 = nullptr;
    QCheckBox* fCheckBox5 = nullptr;
    std::array<QSpinBox*, 6> fSpins{};
    QPushButton* fButton1 = nullptr;
    std::array<QGroupBox*, 3> fPartGroups{};
    std::array<std::array<QLabel*, 7>, 3> fPartLabels{};
};

} // namespace lamivex
