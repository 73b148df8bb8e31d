#pragma once
// The graph settings pages: the default line and point styles of the
// program settings, and the contour plot set-up and the user-defined colour
// scale of the project settings. Each is a thin form over its logic and
// paints its preview, scale or curve itself.

#include "views/graphs/ContourPlotSetup.h"
#include "views/graphs/LineGraphStyleSettings.h"
#include "views/graphs/UserDefinedColorLogic.h"

#include <QImage>
#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace lamivex {

class TQCPLineGraph;
class TLineGraphDrawer;

// Places aPage into the widget of a tab sheet, filling it.
void placeOnTab(QWidget& aPage, INativeTabSheet* aTab);

// The colour scale with its draggable border markers.
class TContourScaleImage : public QWidget {
    Q_OBJECT
public:
    explicit TContourScaleImage(TContourPlotSetupLogic& aLogic, QWidget* aParent = nullptr);
    QImage picture() const;
    QSize sizeHint() const override
    {
        return {TContourPlotSetupLogic::kImageWidth, TContourPlotSetupLogic::kImageHeight};
    }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    TContourPlotSetupLogic& fLogic;
};

class TContourPlotSetupForm : public QWidget {
    Q_OBJECT
public:
    explicit TContourPlotSetupForm(std::shared_ptr<TContourPlotSetupLogic> aLogic,
                                   QWidget* aParent = nullptr);
    ~TContourPlotSetupForm() override;
    TContourPlotSetupLogic& logic() { return *fLogic; }
    QSpinBox* numberSpinEdit() const { return fNumber; }
    TContourScaleImage* colorImage() const { return fImage; }

private:
    void showControls();

    std::shared_ptr<TContourPlotSetupLogic> fLogic;
    QSpinBox* fNumber;
    QComboBox* fNumberList;
    QRadioButton* fRadios[4];
    QCheckBox* fLive;
    TContourScaleImage* fImage;
};

// The vertical colour scale and the formula curve.
class TUserColorImages : public QWidget {
    Q_OBJECT
public:
    explicit TUserColorImages(TUserDefinedColorLogic& aLogic, QWidget* aParent = nullptr);
    QSize sizeHint() const override { return {665, 360}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TUserDefinedColorLogic& fLogic;
};

class TUserDefinedColorForm : public QWidget {
    Q_OBJECT
public:
    explicit TUserDefinedColorForm(std::shared_ptr<TUserDefinedColorLogic> aLogic,
                                   QWidget* aParent = nullptr);
    ~TUserDefinedColorForm() override;
    TUserDefinedColorLogic& logic() { return *fLogic; }
    QComboBox* formulaComboBox() const { return fFormula; }
    QPushButton* showButton() const { return fShow; }

private:
    void showControls();
    void showClicked();

    std::shared_ptr<TUserDefinedColorLogic> fLogic;
    QComboBox* fFormula;
    QPushButton* fShow;
    QRadioButton* fRadios[4];
    TUserColorImages* fImages;
    bool fFilling = false;
};

// One style editor: line colour and width, point colour, form and width.
class TStyleEditor : public QWidget {
    Q_OBJECT
public:
    explicit TStyleEditor(bool aWithLine, QWidget* aParent = nullptr);
    TLineGraphStyle getStyle() const;
    void setStyle(const TLineGraphStyle& aStyle);

private:
    QComboBox* fLineColor = nullptr;
    QSpinBox* fLineWidth = nullptr;
    QComboBox* fPointColor;
    QComboBox* fPointKind;
    QSpinBox* fPointWidth;
};

class TLineGraphStyleSetForm : public QWidget {
    Q_OBJECT
public:
    // aSeed seeds the preview's random line.
    explicit TLineGraphStyleSetForm(std::shared_ptr<TLineGraphStyleSettingsLogic> aLogic, std::uint32_t aSeed,
                                    QWidget* aParent = nullptr);
    ~TLineGraphStyleSetForm() override;
    TStyleEditor* linePage() const { return fLinePage; }
    TStyleEditor* pointPage() const { return fPointPage; }
    QPushButton* previewButton() const { return fPreviewButton; }
    QPushButton* applyButton() const { return fApplyButton; }
    TQCPLineGraph& preview() { return *fPreview; }
    TLineGraphDrawer& previewLine() { return *fLineDrawer; }

private:
    std::shared_ptr<TLineGraphStyleSettingsLogic> fLogic;
    TStyleEditor* fLinePage;
    TStyleEditor* fPointPage;
    QPushButton* fPreviewButton;
    QPushButton* fApplyButton;
    std::unique_ptr<TQCPLineGraph> fPreview;
    std::unique_ptr<TLineGraphDrawer> fLineDrawer;
    std::unique_ptr<TLineGraphDrawer> fPointDrawer;
};

// The three pages; the form of each is made on the tab the settings dialog
// hands over. The style page sends its styles at the start-up message.
std::shared_ptr<TLineGraphStyleSettingsLogic> createLineGraphStyleSettings();
std::shared_ptr<TContourPlotSetupLogic> createContourPlotSetup();
std::shared_ptr<TUserDefinedColorLogic> createUserDefinedColorSettings();

} // namespace lamivex
