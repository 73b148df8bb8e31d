#pragma once
// The window "measured values" of a scratch measurement.

#include "data/curves/CurveGraphParent.h"
#include "data/curves/TembrikMeasurementView.h"

#include <QDialog>
#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QRadioButton;
class QPushButton;
class QToolButton;
class QFrame;

namespace lamivex {

class ICurveGraphView;

class TTembrikMeasurementForm : public QDialog, public ITembrikMeasurementForm {
    Q_OBJECT
public:
    explicit TTembrikMeasurementForm(QWidget* aParent = nullptr);
    ~TTembrikMeasurementForm() override;

    // Shows the measurement; the separate path curves are not needed.
    void setMeasurementData(const ITembrikCurve& aMeasurementCurve);
    int addVerticalDottedLine(const std::string& aName) { return fLogic->addVerticalDottedLine(aName); }
    void initVerticalLine(int aLineIdx, double aPos) { fLogic->initVerticalLine(aLineIdx, aPos); }
    void setVerticalLinePosition(int aLineIdx, double aPos)
    {
        fLogic->setVerticalLinePosition(aLineIdx, aPos);
    }
    // May be null; it then gets no clicks.
    void setExternGraphUser(IQVLineGraphParent* aUser) { fExternGraphUser = aUser; }
    void showLegendOnUpperLeftCorner() { fGraphModel->showLegendOnUpperLeftCorner(); }
    // Modal; answers at once in an automatic run.
    void showDialogModal();
    void legendChanged() { fGraphModel->redraw(); }
    void lineGraphMouseDown(int aGraphIndex, double aXValue, double aYValue);
    // The graph scaled to aWidth × aHeight, written as a picture (PNG, JPEG,
    // BMP by extension). False when it cannot be written.
    bool saveGraphToFile(const QString& aFileName, int aWidth, int aHeight, int aDpi = 96) const;
    QFrame* panel() const { return fPanel; }

    // ITembrikMeasurementForm
    bool isChecked(TTembrikSeries aBox) const override;
    bool isCheckEnabled(TTembrikSeries aBox) const override;
    void setCheckEnabled(TTembrikSeries aBox, bool aEnabled) override;
    void setCheckVisible(TTembrikSeries aBox, bool aVisible) override;
    bool isFrictionAxisSelected() const override;

    QCheckBox* checkBox(TTembrikSeries aBox) const { return fChecks[static_cast<std::size_t>(aBox)]; }
    QRadioButton* frictionAxisButton() const { return fRadioButton1; }
    QRadioButton* depthAxisButton() const { return fRadioButton2; }
    QRadioButton* colorButton() const { return fColorRB; }
    QRadioButton* grayButton() const { return fGrayRB; }
    QToolButton* saveGraphButton() const { return fSaveGraphButton; }
    QPushButton* closeButton() const { return fButton1; }
    TLineGraphModel& graph() const { return *fGraphModel; }
    QWidget* graphWidget() const;
    TTembrikMeasurementViewLogic& logic() const { return *fLogic; }

private:
    void saveGraphButtonClick();

    std::shared_ptr<TLineGraphModel> fGraphModel;
    std::unique_ptr<TTembrikMeasurementViewLogic> fLogic;
    IQVLineGraphParent* fExternGraphUser = nullptr;
    QFrame* fPanel = nullptr;
    std::unique_ptr<ICurveGraphView> fGraph;
    std::array<QCheckBox*, kTembrikSeriesCount> fChecks{};
    QRadioButton* fRadioButton1 = nullptr;
    QRadioButton* fRadioButton2 = nullptr;
    QFrame* fPanel1 = nullptr;
    QRadioButton* fColorRB = nullptr;
    QRadioButton* fGrayRB = nullptr;
    QToolButton* fSaveGraphButton = nullptr;
    QPushButton* fButton1 = nullptr;
};

} // namespace lamivex
