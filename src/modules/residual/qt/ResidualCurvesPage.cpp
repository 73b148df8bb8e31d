/*
 * Builds the curves page's widgets once and then redraws them from the logic object, which holds
 * the page's state. User actions go to the logic through connected lambdas, and those that change
 * the shown mode end in refresh(), which copies the controls again, rebuilds the headings and
 * replaces the line panels. The compare view, the details window and the calotte form are made on
 * first use, kept, and filled again on each opening. The picture getters share those fill
 * routines, so a picture does not need its window to have been shown. The logic must outlive the
 * page, because the destructor still writes to it.
 */
#include "modules/residual/qt/ResidualCurvesPage.h"

#include "data/curves/qt/CurveQualityViewForm.h"

#include "modules/modulus/qt/MultiCurveView.h"
#include "modules/modulus/qt/MultiDataView.h"
#include "modules/residual/qt/CalottePositionForm.h"
#include "modules/residual/qt/MeasurementDetailsWindow.h"
#include "persistence/ValueFormatting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace lamivex {

namespace {

// Carries over visibility and enabled state only. Captions of these widgets are read once, in the
// constructor; the headings differ, since refresh() makes them anew with their captions.
void apply(QWidget* aWidget, const TPageControl& aControl)
{
    aWidget->setVisible(aControl.visible);
    aWidget->setEnabled(aControl.enabled);
}

// Unpacks a colour stored as 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0. Bits above the
// lowest 24 are ignored and the colour is opaque.
QColor lineColour(std::uint32_t aRgb)
{
    return QColor((aRgb >> 16) & 0xFF, (aRgb >> 8) & 0xFF, aRgb & 0xFF);
}

} // namespace

TResidualCurvesPage::TResidualCurvesPage(TCurvesPageResidualStressReferenceLogic& aLogic,
                                         TCalottePositionLogic* aCalotte, QWidget* aParent)
    : QWidget(aParent), fLogic(aLogic), fCalotteLogic(aCalotte)
{
    setObjectName("emodProfileCurvesForm");
    // The error page lives in the details window, filled when it is asked for.
    fLogic.curveErrorPage = [this](bool aCreate) -> TCurveQualityViewLogic* {
        // With aCreate false nothing is built, and the caller gets null until the details window
        // exists. With true the window is made and filled before the return below looks at it.
        if (aCreate)
            fillDetails();
        return fDetailsWindow ? &fDetailsWindow->errorPage()->logic() : nullptr;
    };
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);

    auto* top = new QHBoxLayout;
    const TProfileCurvesControls& c = fLogic.controls();
    fMessage = new QLabel(QString::fromStdString(c.messageLabel.caption), this);
    QFont bold = fMessage->font();
    bold.setBold(true);
    fMessage->setFont(bold);
    top->addWidget(fMessage);
    fLoad = new QPushButton(QString::fromStdString(c.loadButton.caption), this);
    fCalotte = new QPushButton(QString::fromStdString(c.calotteButton.caption), this);
    fDetails = new QPushButton(QString::fromStdString(c.detailButton.caption), this);
    fCompare = new QPushButton(QString::fromStdString(c.compareCurveButton.caption), this);
    fCheck = new QPushButton(QString::fromStdString(c.checkButton.caption), this);
    // "load curves", "calotte options" and "curve details" side by side
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    for (QPushButton* b : {fLoad, fCalotte, fDetails, fCompare, fCheck})
        buttons->addWidget(b);
    top->addSpacing(16);
    top->addLayout(buttons);
    top->addStretch(1);
    fAreaRadio = new QRadioButton(QString::fromStdString(c.areaRadio.caption), this);
    fHardnessRadio = new QRadioButton(QString::fromStdString(c.hardnessRadio.caption), this);
    fUseCsm = new QCheckBox(QString::fromStdString(c.useCSM.caption), this);
    top->addWidget(fAreaRadio);
    top->addWidget(fHardnessRadio);
    top->addWidget(fUseCsm);
    root->addLayout(top);

    // The heading strip lies outside the scroll area, so the headings stay in place while the
    // lines scroll down.
    fHeadings = new QWidget(this);
    fHeadings->setFixedHeight(22);
    root->addWidget(fHeadings);

    fScroll = new QScrollArea(this);
    // The host keeps the size that buildLines() computes instead of being fitted to the viewport;
    // scroll bars appear when that size is larger.
    fScroll->setWidgetResizable(false);
    fLineHost = new QWidget;
    fLineHost->setAutoFillBackground(true);
    fScroll->setWidget(fLineHost);
    root->addWidget(fScroll, 1);

    auto* bottom = new QFrame(this);
    bottom->setFrameShape(QFrame::StyledPanel);
    auto* bl = new QHBoxLayout(bottom);
    fReferenceLabel = new QLabel(QString::fromStdString(c.referenceLabel.caption), bottom);
    fReference = new QComboBox(bottom);
    fReference->setMinimumWidth(180);
    fRefStressLabel = new QLabel(QString::fromStdString(c.label14.caption), bottom);
    fRefStress = new QLineEdit("0 GPa", bottom);
    fRefStress->setFixedWidth(120);
    fStart = new QPushButton(QString::fromStdString(c.startButton.caption), bottom);
    fHighRes = new QCheckBox(QString::fromStdString(c.highResolution.caption), bottom);
    fCalcErrors = new QCheckBox(QString::fromStdString(c.calcErrorCB.caption), bottom);
    fOK = new QPushButton(QString::fromStdString(c.okButton.caption), bottom);
    // The list type is spelled out because the widgets have different pointer types, from which a
    // plain braced list cannot deduce a common one.
    for (QWidget* w :
         std::initializer_list<QWidget*>{fReferenceLabel, fReference, fRefStressLabel, fRefStress})
        bl->addWidget(w);
    bl->addStretch(1);
    for (QWidget* w : std::initializer_list<QWidget*>{fHighRes, fCalcErrors, fStart, fOK})
        bl->addWidget(w);
    root->addWidget(bottom);

    connect(fCompare, &QPushButton::clicked, this, [this] { showCompareCurves(); });
    connect(fDetails, &QPushButton::clicked, this, [this] { showDetails(); });
    connect(fCalotte, &QPushButton::clicked, this, [this] { showCalotteOptions(); });
    connect(fStart, &QPushButton::clicked, this, [this] { startCalculation(); });
    // "load curves" and "check curves" hand their work to routines that do
    // nothing in this edition.
    connect(fReference, &QComboBox::currentIndexChanged, this,
            [this](int i) { fLogic.setReferenceIndex(i); });
    // clicked is not emitted by setChecked(), so the refresh() at the end of this handler cannot
    // start it again. updatePageView() runs before refresh(), which copies whatever the controls
    // hold at that moment.
    connect(fAreaRadio, &QRadioButton::clicked, this, [this] {
        fLogic.setUseArea(true);
        fLogic.updatePageView();
        refresh();
    });
    connect(fHardnessRadio, &QRadioButton::clicked, this, [this] {
        fLogic.setUseHardness(true);
        fLogic.updatePageView();
        refresh();
    });
    // Unlike clicked, toggled is also emitted when code changes the check, so refresh() has to
    // block this box's signals while it sets it.
    connect(fUseCsm, &QCheckBox::toggled, this, [this](bool aOn) {
        fLogic.setUseCSMData(aOn);
        fLogic.updatePageView();
        refresh();
    });
    // Has to stay last: refresh() uses the widgets made above without testing them for null.
    refresh();
}

TResidualCurvesPage::~TResidualCurvesPage()
{
    // The hook captured this page, so it is taken back before the page's members go; the logic
    // would otherwise call into a destroyed object.
    fLogic.curveErrorPage = nullptr;
}

// Makes the window once but fills it on each call, so that it follows the logic's present curves.
// The curves go in first, then the logic loads the errors into the window's error page, and
// updateErrorData() runs after both.
void TResidualCurvesPage::fillDetails()
{
    if (!fDetailsWindow) {
        // The window has both a unique_ptr owner and this page as Qt parent. That does not delete
        // it twice: members are destroyed before the QWidget base, and a deleted child removes
        // itself from its parent.
        fDetailsWindow = std::make_unique<TMeasurementDetailsWindow>(this);
        fDetailsWindow->onErrorDataChanged = [this] { fLogic.errorDataChanged(); };
    }
    fDetailsWindow->fillResultPages(fLogic.getMeasurementData(), fLogic);
    fLogic.loadCurveErrors(fDetailsWindow->errorPage()->logic());
    fDetailsWindow->updateErrorData();
}

// Places a label by its design box. A width or height of zero or less is replaced by 120 or 18, so
// a box 0 wide and 20 high gives a label of 120 x 20. The parent owns the label, so callers may
// ignore the result.
QLabel* TResidualCurvesPage::placeLabel(QWidget* aParent, const TLineLabel& aLabel, bool aBold)
{
    auto* label = new QLabel(QString::fromStdString(aLabel.text), aParent);
    if (aBold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    const int width = aLabel.box.width > 0 ? aLabel.box.width : 120;
    const int height = aLabel.box.height > 0 ? aLabel.box.height : 18;
    label->setGeometry(aLabel.box.left, aLabel.box.top, width, height);
    label->setWordWrap(aLabel.wordWrap);
    label->setVisible(aLabel.visible);
    return label;
}

void TResidualCurvesPage::buildLines()
{
    // Deleting a panel also deletes the check box and labels inside it. The pointers in fUseBoxes
    // are therefore only cleared, not deleted.
    for (QWidget* w : fLines)
        delete w;
    fLines.clear();
    fUseBoxes.clear();
    int height = 0;
    int width = 0;
    for (int i = 0; i < fLogic.getCurveCount(); ++i) {
        const TCurveLine& l = fLogic.getLine(i);
        auto* panel = new QFrame(fLineHost);
        panel->setAutoFillBackground(true);
        QPalette pal = panel->palette();
        pal.setColor(QPalette::Window, lineColour(l.p.colour));
        panel->setPalette(pal);
        panel->setGeometry(l.p.box.left, l.p.box.top, l.p.box.width, l.p.box.height);
        auto* use = new QCheckBox(panel);
        use->setGeometry(l.useCB.box.left, l.useCB.box.top, 18, 18);
        // The state is set before the connect below, so building a line is not reported to the
        // logic as a click.
        use->setChecked(l.useCB.checked);
        use->setVisible(l.useCB.visible);
        use->setEnabled(l.useCB.enabled);
        // The line index is captured by value and stays right because the boxes are rebuilt with
        // the lines. Do not call refresh() directly from this handler: it would delete the box
        // whose signal is still being delivered.
        connect(use, &QCheckBox::toggled, this, [this, i](bool aOn) { fLogic.clickUseCheckBox(i, aOn); });
        fUseBoxes.push_back(use);
        placeLabel(panel, l.nameLabel, true);
        for (const TLineLabel* label :
             {&l.redElabel, &l.effElabel, &l.hardnessLabel, &l.areaLabel, &l.xPosLabel, &l.yPosLabel,
              &l.zPosLabel, &l.matPartLabel, &l.depthLabel, &l.plasticdepthLabel, &l.forceLabel,
              &l.radiusLabel, &l.mLabel, &l.cLabel})
            if (!label->text.empty())
                placeLabel(panel, *label);
        // Needed even for a visible line, because a child added to a parent already on screen
        // stays hidden until it is shown. Coming last, it shows the panel together with its
        // finished contents.
        panel->setVisible(l.p.visible);
        fLines.push_back(panel);
        // Tracks the lowest and rightmost panel edges, hidden panels included. Panels 30 high at
        // tops 0, 30 and 60 give a height of 90; with no lines the minimum of 980 x 40 below
        // applies.
        height = std::max(height, l.p.box.top + l.p.box.height);
        width = std::max(width, l.p.box.left + l.p.box.width);
    }
    fLineHost->resize(std::max(width, 980), std::max(height, 40));
}

void TResidualCurvesPage::refresh()
{
    const TProfileCurvesControls& c = fLogic.controls();
    apply(fMessage, c.messageLabel);
    apply(fLoad, c.loadButton);
    apply(fCompare, c.compareCurveButton);
    apply(fCalotte, c.calotteButton);
    apply(fCheck, c.checkButton);
    apply(fDetails, c.detailButton);
    apply(fAreaRadio, c.areaRadio);
    apply(fHardnessRadio, c.hardnessRadio);
    apply(fUseCsm, c.useCSM);
    apply(fReferenceLabel, c.referenceLabel);
    apply(fReference, c.referenceCombo);
    apply(fRefStressLabel, c.label14);
    apply(fStart, c.startButton);
    apply(fHighRes, c.highResolution);
    apply(fCalcErrors, c.calcErrorCB);
    apply(fOK, c.okButton);
    // The reference stress edit follows the design control like the combo.
    fRefStress->setVisible(c.label14.visible);
    fRefStress->setEnabled(c.referenceCombo.enabled);
    fRefStress->setText(QString::fromStdString(formatGigaPascalValue(fLogic.getReferenceStress())));
    {
        const QSignalBlocker block(fAreaRadio);
        // Both radios have the same parent, so Qt keeps them exclusive and ignores
        // setChecked(false) on the checked one. Going from area to hardness, this line changes
        // nothing and the next one turns area off by turning hardness on.
        fAreaRadio->setChecked(c.areaRadio.checked);
        fHardnessRadio->setChecked(c.hardnessRadio.checked);
    }
    {
        // Without the blocker a changed check would emit toggled, and its handler would call
        // refresh() again from inside this one.
        const QSignalBlocker block(fUseCsm);
        fUseCsm->setChecked(c.useCSM.checked);
    }
    fHighRes->setChecked(c.highResolution.checked);
    fCalcErrors->setChecked(c.calcErrorCB.checked);
    {
        // clear() moves the current index to -1 and the first addItem() moves it to 0. Unblocked,
        // both would reach setReferenceIndex() as if the user had chosen them.
        const QSignalBlocker block(fReference);
        fReference->clear();
        for (const std::string& item : c.referenceItems)
            fReference->addItem(QString::fromStdString(item));
        fReference->setCurrentIndex(c.referenceIndex);
    }
    for (QLabel* l : fHeadingLabels)
        delete l;
    fHeadingLabels.clear();
    // Adds one heading unless its control is hidden. A left of zero or more from the control wins
    // over the fallback aLeft, and the scroll area's frame width is added to line up with the
    // panels inside it: left -1, fallback 224 and a frame of 1 give 225.
    auto heading = [&](const TPageControl& aControl, int aLeft) {
        if (!aControl.visible)
            return;
        auto* label = new QLabel(QString::fromStdString(aControl.caption), fHeadings);
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        label->move((aControl.left >= 0 ? aControl.left : aLeft) + fScroll->frameWidth(), 2);
        label->adjustSize();
        label->show();
        fHeadingLabels.push_back(label);
    };
    heading(c.label2, 24);
    heading(c.label3, 224);
    heading(c.label4, 352);
    heading(c.label5, 512);
    heading(c.label6, 512);
    heading(c.label7, 672);
    heading(c.label8, 832);
    heading(c.label9, 8);
    heading(c.label10, 512);
    // the position column of the lines (x, y, then z and the material part)
    TPageControl position = c.xLabel;
    // In position mode the x heading goes to 732 whatever left its control carries. The change is
    // made on a copy, so the logic's control keeps its own value.
    if (fLogic.usePositionMode())
        position.left = 732;
    heading(position, 732);
    heading(c.yLabel, 852);
    heading(c.distanceLabel, 852);
    buildLines();
}

void TResidualCurvesPage::showCompareCurves()
{
    // Set-up and the accepted connection belong to the first opening only. Connecting on each
    // opening would run the handler several times for one acceptance.
    if (!fCompareView) {
        fCompareView = std::make_unique<TMultiCurveView>(this);
        fCompareView->setWindowFlags(Qt::Window);
        fCompareView->initClass(-1, nullptr);
        fCompareView->setCompareMode();
        // "use selection": each line takes the view's usage of its curve.
        connect(fCompareView.get(), &QDialog::accepted, this, [this] {
            // Relies on curve i of the view being line i of the page. The page is refreshed once,
            // after the loop, and a dismissed dialog leaves the marks as they were.
            for (int i = 0; i < fLogic.getCurveCount(); ++i) {
                fLogic.line(i).useCB.checked = fCompareView->getCurveUsage(i);
                fLogic.clickUseCheckBox(i, fLogic.line(i).useCB.checked);
            }
            refresh();
        });
    }
    fCompareView->setCurveData(fLogic.getMeasurementData(), false, false);
    fCompareView->show();
    fCompareView->raise();
}

void TResidualCurvesPage::showDetails()
{
    fillDetails();
    fDetailsWindow->setSelection(fLogic.updateCurveUsage());
    fDetailsWindow->show();
    fDetailsWindow->raise();
}

// Returns null when the page was built without calotte logic. Otherwise the form is made once,
// while curves, layers and geometry are set on each call, the data before the geometry update.
TCalottePositionForm* TResidualCurvesPage::prepareCalotteForm()
{
    if (!fCalotteLogic)
        return nullptr;
    if (!fCalotteForm)
        fCalotteForm = std::make_unique<TCalottePositionForm>(*fCalotteLogic, this);
    fCalotteLogic->setLoadedDataAndStructure(fLogic, fLogic.getLayerBottoms());
    fCalotteLogic->geometryUpdate(kCalotteEditBall);
    return fCalotteForm.get();
}

IExportImagePtr TResidualCurvesPage::getCaloTopViewExportImage(int aWidth)
{
    // The curves are tested first, so without them no form is made and the result is null.
    TCalottePositionForm* form = fLogic.curvesLoaded() ? prepareCalotteForm() : nullptr;
    return form ? form->getTopViewExportImage(aWidth) : nullptr;
}

IExportImagePtr TResidualCurvesPage::getCaloSideViewExportImage(int aWidth)
{
    TCalottePositionForm* form = fLogic.curvesLoaded() ? prepareCalotteForm() : nullptr;
    return form ? form->getSideViewExportImage(aWidth) : nullptr;
}

IExportImagePtr TResidualCurvesPage::getCurveViewExportImage(int aWidth)
{
    if (!fLogic.curvesLoaded())
        return nullptr;
    // Fills the window again, making it if needed, so that the picture shows the present curves.
    fillDetails();
    return fDetailsWindow->curveView()->getExportImage(aWidth);
}

IExportImagePtr TResidualCurvesPage::getHardnessViewExportImage(int aWidth)
{
    if (!fLogic.curvesLoaded())
        return nullptr;
    fillDetails();
    return fDetailsWindow->hardnessView()->getExportImage(aWidth);
}

IExportImagePtr TResidualCurvesPage::getReducedEmodViewExportImage(int aWidth)
{
    if (!fLogic.curvesLoaded())
        return nullptr;
    fillDetails();
    return fDetailsWindow->modulusView()->getExportImage(aWidth);
}

void TResidualCurvesPage::showCalotteOptions()
{
    if (!prepareCalotteForm())
        return;
    // The design control keeps every input of this edition disabled.
    fCalotteForm->setInputMode(false);
    // The options go to the curves logic before refresh(), so the redrawn lines already reflect
    // them.
    fCalotteForm->showPage([this] {
        fLogic.takeCalotteOptions();
        refresh();
    });
}

void TResidualCurvesPage::startCalculation()
{
    // Disabled for the length of the call, so the button cannot start a second calculation
    // meanwhile. Afterwards it takes the logic's state rather than plain true, since the logic may
    // want it to stay disabled.
    fStart->setEnabled(false);
    fLogic.startCalculation();
    fStart->setEnabled(fLogic.controls().startButton.enabled);
}

} // namespace lamivex
