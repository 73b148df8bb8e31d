/*
 * Shows the evaluation of a measured curve on the load page: fit-range, try-fit and O&P lines in
 * the page's graph, with panels for results, creep, stiffness series and lateral load. curveFilled
 * is the main entry; it makes the lines with the first curve, caches the curve's maxima and picks
 * the lines active in the current view. A spin change passes through fRange into the form state
 * and then redraws one line. A negative fLowerLine means that the lines are not made yet, so
 * methods that write to lines call ensureLines first.
 */
#include "pages/load/qt/CurveEvaluationView.h"

#include "app/services/DirectoryAccess.h"
#include "app/services/StartUpServices.h"
#include "app/widgets/FileFilter.h"
#include "app/widgets/qt/NativeControlsQt.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/base/TextHelpers.h"
#include "pages/load/LoadPage.h"
#include "pages/load/LoadPageDialogs.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>
#include <filesystem>

namespace lamivex {

namespace {

// The order fixes the indices used by setResultText and resultText: 0 and 1 are c and m, correctM
// reads 3 as hp, and addXY2OpLine reads 5 as ε.
constexpr std::array<const char*, 6> kResultLabels{"c:", "m", "hc:", "hp:", "S:", "ε:"};

QString text(const std::string& aText)
{
    return QString::fromStdString(aText);
}

// One format for the numbers this view writes, both in its edits and in the b and n texts of the
// form state.
std::string number(double aValue)
{
    return formatFloatGeneral(aValue, 6, getDecimalSeparator());
}

// The law pictures: a power-law unloading curve over depth, and the same
// law with a hold time over time.
QPixmap lawPicture(bool aOverTime)
{
    QPixmap pixmap(92, 56);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(8, 48, 88, 48);
    p.drawLine(8, 48, 8, 4);
    QPainterPath path;
    if (!aOverTime) {
        // F = c (h - hp)^m from hp to hmax.
        for (int i = 0; i <= 40; ++i) {
            const double s = i / 40.0;
            // Pixel rows grow downwards, so the load is subtracted: s = 0 gives (34, 48) on the
            // depth axis, s = 1 gives (84, 6) near the top right.
            const QPointF pt(34 + 50 * s, 48 - 42 * std::pow(s, 1.5));
            i == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        p.setPen(QPen(QColor(0, 0, 200), 2));
        p.drawPath(path);
        p.setPen(QPen(Qt::darkGray, 1, Qt::DotLine));
        // A short tick below the axis at x = 34, where the curve starts, marks hp.
        p.drawLine(34, 48, 34, 52);
    } else {
        // Loading, the hold time and the unloading over time.
        path.moveTo(8, 48);
        path.lineTo(36, 10);
        path.lineTo(62, 8);
        for (int i = 0; i <= 20; ++i) {
            const double s = i / 20.0;
            // Continues from the end of the hold time: s = 0 gives (62, 8), the last point drawn,
            // and s = 1 gives (86, 48) on the time axis.
            path.lineTo(62 + 24 * s, 8 + 40 * std::pow(s, 0.7));
        }
        p.setPen(QPen(QColor(0, 0, 200), 2));
        p.drawPath(path);
        p.setPen(QPen(QColor(200, 0, 0), 1, Qt::DashLine));
        // The two dashed lines stand at the start and the end of the hold time, x = 36 and x = 62
        // of the path above.
        p.drawLine(36, 4, 36, 48);
        p.drawLine(62, 4, 62, 48);
    }
    return pixmap;
}

QLineEdit* readOnlyEdit(QWidget* aParent, int aWidth)
{
    auto* edit = new QLineEdit(aParent);
    edit->setReadOnly(true);
    edit->setFixedWidth(aWidth);
    return edit;
}

} // namespace

// Builds all controls once and wires them. The widgets get aParent or one of the panels as their
// Qt parent, which deletes them. The three spins come from the form and may be null, so each is
// set up only when present, and later methods test them again.
TCurveEvaluationView::TCurveEvaluationView(TQCPLineGraph& aGraph, TLoadPage& aPage, TSpinEdits aSpins,
                                           QWidget* aParent)
    : QObject(aParent), fGraph(aGraph), fPage(aPage), fSpins(aSpins)
{
    // The try panel's controls, with the Part's limits on the form's spins.
    if (fSpins.lower) {
        // The range is set before the signal is connected, so a value moved by the new limits does
        // not run the handler while the view is still being built.
        fSpins.lower->setRange(kLowerPercentMin, kLowerPercentMax);
        connect(fSpins.lower, &QSpinBox::valueChanged, this, [this] { lowerProcentChanged(); });
    }
    if (fSpins.upper) {
        fSpins.upper->setRange(kUpperPercentMin, kUpperPercentMax);
        connect(fSpins.upper, &QSpinBox::valueChanged, this, [this] { upperProcentChanged(); });
    }
    if (fSpins.points)
        fSpins.points->setRange(kFitPointsMin, kFitPointsMax);
    fTryControls = new QWidget(aParent);
    auto* tc = new QHBoxLayout(fTryControls);
    tc->setContentsMargins(0, 0, 0, 0);
    tc->setSpacing(0);
    fRmsLabel = new QLabel("rms-dev.:", fTryControls);
    fRmsLabel->setToolTip("root-mean-square deviation");
    // The row keeps the page's width: the label gives way first.
    fRmsLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    fRmsLabel->setMinimumWidth(0);
    tc->addWidget(fRmsLabel);
    fSaveTryGraphButton = new QPushButton("save graph", fTryControls);
    connect(fSaveTryGraphButton, &QPushButton::clicked, this, [this] { saveTryGraphClicked(); });
    fSaveTryGraphButton->setEnabled(false);
    fSaveTryGraphButton->setToolTip("fit the curve first");
    tc->addWidget(fSaveTryGraphButton);
    // A factory instead of a finished dialog: saveTryGraphClicked asks it for a dialog on each
    // save.
    fDialogFactory = [aParent] { return TFileDialogQt::create(aParent, QFileDialog::AcceptSave); };

    // The result panel.
    fResultPanel = new QGroupBox("O&&P results", aParent);
    fResultPanel->setObjectName("opPanel");
    auto* rp = new QGridLayout(fResultPanel);
    rp->setContentsMargins(6, 4, 6, 4);
    rp->setVerticalSpacing(2);
    // Two rows of three edits: c, m, hc and hp, S, eps.
    for (std::size_t i = 0; i < fResultEdits.size(); ++i) {
        // Label and edit take two grid columns per result. Index 4, the S field, gives row 4 / 3 =
        // 1 and column (4 % 3) * 2 = 2, so its label sits in column 2 and its edit in column 3.
        const int row = static_cast<int>(i) / 3, col = (static_cast<int>(i) % 3) * 2;
        rp->addWidget(new QLabel(kResultLabels[i], fResultPanel), row, col, Qt::AlignRight);
        fResultEdits[i] = readOnlyEdit(fResultPanel, 86);
        rp->addWidget(fResultEdits[i], row, col + 1);
    }
    fUseOPResultButton = new QPushButton("use evaluated values", fResultPanel);
    connect(fUseOPResultButton, &QPushButton::clicked, this, [this] { useEvaluatedValues(); });
    rp->addWidget(fUseOPResultButton, 0, 6);
    // Nothing to take before an evaluation.
    fUseOPResultButton->setEnabled(false);
    fLawLabel = new QLabel("F=c*(h-h0)^x", fResultPanel);
    fLawLabel->setObjectName("Label70");
    rp->addWidget(fLawLabel, 1, 6, Qt::AlignCenter);
    fPowerLawImage = new QLabel(fResultPanel);
    fPowerLawImage->setPixmap(lawPicture(false));
    fPowerLawTimeImage = new QLabel(fResultPanel);
    fPowerLawTimeImage->setPixmap(lawPicture(true));
    for (QLabel* image : {fPowerLawImage, fPowerLawTimeImage}) {
        image->setToolTip("set viscosity parameters");
        // Both pictures share one grid cell, so only one may be visible at a time; creepLawClicked
        // switches between them.
        rp->addWidget(image, 0, 7, 2, 1);
    }
    fPowerLawTimeImage->hide();
    fCorrectMButton = new QPushButton("correct m", fResultPanel);
    connect(fCorrectMButton, &QPushButton::clicked, this, [this] { correctM(); });
    fCorrectMEdit = readOnlyEdit(fResultPanel, 86);
    fCorrectMEdit->setText("1");
    fUseCorrectedM = new QCheckBox("use corrected m", fResultPanel);
    rp->addWidget(fCorrectMButton, 2, 0, 1, 2);
    rp->addWidget(fCorrectMEdit, 2, 3);
    rp->addWidget(fUseCorrectedM, 2, 4, 1, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{fCorrectMButton, fCorrectMEdit, fUseCorrectedM})
        w->hide();
    rp->setColumnStretch(8, 1);
    // The series analysis belongs to the Strelvo series; the load page's
    // own analysis is empty.
    fSeriesButton = new QPushButton("start series analyzis", fResultPanel);
    connect(fSeriesButton, &QPushButton::clicked, this, [this] {
        // No exception may leave a slot.
        try {
            runSeriesAnalysis();
        } catch (const std::exception& e) {
            logInfo(std::string("series analysis failed: ") + e.what());
        }
    });
    rp->addWidget(fSeriesButton, 2, 6);
    fSeriesButton->hide();
    // The switch between the creep O&P method and the standard fit, which
    // Strelvo mode shows where the build offers the creep method.
    fOpCreepButton = new QPushButton("use creep O&&P method", fResultPanel);
    fOpCreepButton->setObjectName("opCreepButton");
    connect(fOpCreepButton, &QPushButton::clicked, this, [this] {
        fPage.selectCreepOandPView();
        fPage.updateLoadMethodView();
    });
    fStandardButton = new QPushButton("use standard method", fResultPanel);
    fStandardButton->setObjectName("standardButton");
    connect(fStandardButton, &QPushButton::clicked, this, [this] {
        // Without a curve that can be fitted the present view stays selected.
        if (!fPage.logic().isFitCurvePossible())
            return;
        fPage.selectFitCurveView();
        fPage.updateLoadMethodView();
    });
    rp->addWidget(fOpCreepButton, 3, 0, 1, 3);
    rp->addWidget(fStandardButton, 3, 3, 1, 3);
    fOpCreepButton->hide();
    fStandardButton->hide();
    fLawLabelCopy = new QLabel(fLawLabel->text(), aParent);
    fLawLabelCopy->setObjectName("Label88");
    fLawLabelCopy->hide();

    // The creep groups; this edition offers no creep method, so they stay hidden.
    fCreepPanel = new QGroupBox("creep", aParent);
    auto* cp = new QHBoxLayout(fCreepPanel);
    // Builds one titled box of radio buttons, filled column by column, and hands the button group
    // back through aGroup. The rows are rounded up: 9 items in 2 columns give (9 + 1) / 2 = 5
    // rows, so item 6 lands in row 1, column 1. aColumns must be positive.
    const auto radioGroup = [&](const char* aTitle, const std::vector<std::string>& aItems, int aColumns,
                                int aChecked, QButtonGroup*& aGroup) {
        auto* box = new QGroupBox(aTitle, fCreepPanel);
        auto* grid = new QGridLayout(box);
        aGroup = new QButtonGroup(box);
        const int rows = (static_cast<int>(aItems.size()) + aColumns - 1) / aColumns;
        for (int i = 0; i < static_cast<int>(aItems.size()); ++i) {
            auto* radio = new QRadioButton(text(aItems[static_cast<std::size_t>(i)]), box);
            // The item's index becomes the button's id, so checkedId() gives the index straight
            // back.
            aGroup->addButton(radio, i);
            grid->addWidget(radio, i % rows, i / rows);
        }
        // An aChecked beyond the list finds no button; the group then starts with nothing checked
        // and checkedId() is -1.
        if (QAbstractButton* b = aGroup->button(aChecked))
            b->setChecked(true);
        cp->addWidget(box);
        return box;
    };
    const std::vector<std::string> laws(creepLawItems().begin(), creepLawItems().end());
    const std::vector<std::string> targets(creepHoldTimeItems().begin(), creepHoldTimeItems().end());
    // A doubled ampersand shows as a single one in Qt titles; a lone one would mark a shortcut
    // letter.
    radioGroup("o&&p fit method", laws, 2, 8, fCreepLawGroup);
    fCreepVariantBox = radioGroup("o&&p fit method", creepVariantItems(), 5, 8, fCreepVariantGroup);
    fCreepVariantBox->hide();
    radioGroup("Apply elastic modulus fit to", targets, 2, 1, fHoldTimeGroup);
    // A click in either group refreshes the law display, but the index passed on is that of the
    // law group, never that of the variant. Setting a check from code does not emit idClicked, so
    // the defaults above need no care.
    for (QButtonGroup* group : {fCreepLawGroup, fCreepVariantGroup})
        connect(group, &QButtonGroup::idClicked, this,
                [this](int) { creepLawClicked(fCreepLawGroup->checkedId()); });
    // The user's hold-time region: "define region" opens the edit-curve
    // dialog, which in this build never confirms, so the region stays
    // undefined and its check box disabled; this build has no creep results.
    auto* region = new QVBoxLayout;
    fDefineRegionButton = new QPushButton("define region", fCreepPanel);
    fDefineRegionButton->setObjectName("Button4");
    fUserHoldTimeCheckBox = new QCheckBox("use defined hold time fit region", fCreepPanel);
    fUserHoldTimeCheckBox->setObjectName("useUserHoldTimeCheckBox");
    fUserHoldTimeCheckBox->setEnabled(false);
    fCreepResultsButton = new QPushButton("show results", fCreepPanel);
    fCreepResultsButton->setObjectName("creepResultsButton");
    fCreepResultsButton->setEnabled(false);
    region->addWidget(fDefineRegionButton);
    region->addWidget(fUserHoldTimeCheckBox);
    region->addWidget(fCreepResultsButton);
    region->addStretch(1);
    cp->addLayout(region);
    fCreepPanel->hide();

    // The continuous stiffness series.
    fCsmPanel = new QGroupBox("profile", aParent);
    auto* sp = new QGridLayout(fCsmPanel);
    // This order is also that of fSeriesEdits, and so of the widgets that seriesEdits() returns.
    const char* series[4] = {"stiffness (N/m)", "force (mN)", "h (nm)", "hc (nm)"};
    for (int i = 0; i < 4; ++i) {
        sp->addWidget(new QLabel(series[i], fCsmPanel), 0, i);
        fSeriesEdits[static_cast<std::size_t>(i)] = readOnlyEdit(fCsmPanel, 78);
        sp->addWidget(fSeriesEdits[static_cast<std::size_t>(i)], 1, i);
    }
    sp->addWidget(new QLabel("c", fCsmPanel), 0, 4);
    // calcBAndN reads this edit and the m edit beside it as the fit's constants.
    fProfileCEdit = new QLineEdit(fCsmPanel);
    sp->addWidget(fProfileCEdit, 1, 4);
    sp->addWidget(new QLabel("m", fCsmPanel), 0, 5);
    fProfileMEdit = new QLineEdit(fCsmPanel);
    sp->addWidget(fProfileMEdit, 1, 5);
    auto* findM = new QPushButton("find m", fCsmPanel);
    auto* calcBN = new QPushButton("calc B + n", fCsmPanel);
    connect(calcBN, &QPushButton::clicked, this, [this] { calcBAndN(); });
    sp->addWidget(findM, 1, 6);
    sp->addWidget(calcBN, 1, 7);
    findM->hide();
    calcBN->hide();
    fCsmPanel->hide();

    // The lateral panel.
    fLateralPanel = new QGroupBox("lateral load", aParent);
    fLateralPanel->setObjectName("strelvoLateralPanel");
    auto* lp = new QGridLayout(fLateralPanel);
    lp->addWidget(new QLabel("select the position where the lateral load was applied", fLateralPanel), 0, 0,
                  1, 3);
    fLateralPositionSpin = new QSpinBox(fLateralPanel);
    fLateralPositionSpin->setRange(1, 100);
    // The defaults here and below are set before the change signals are connected, so building the
    // panel writes nothing into the page's state.
    fLateralPositionSpin->setValue(70);
    lp->addWidget(fLateralPositionSpin, 1, 0);
    lp->addWidget(new QLabel("% of maximum normal load", fLateralPanel), 1, 1, 1, 2);
    lp->addWidget(new QLabel("lateral animation steps", fLateralPanel), 2, 0);
    fLateralStepsSpin = new QSpinBox(fLateralPanel);
    fLateralStepsSpin->setRange(1, 100);
    fLateralStepsSpin->setValue(11);
    lp->addWidget(fLateralStepsSpin, 2, 1);
    fLateralMethodBox = new QComboBox(fLateralPanel);
    // This edition has no third lateral load method.
    for (const std::string& item : lateralLoadMethodItems(true))
        fLateralMethodBox->addItem(text(item));
    fLateralMethodBox->setCurrentIndex(1);
    lp->addWidget(fLateralMethodBox, 3, 0, 1, 3);
    fWithLateralForces = new QCheckBox("with lateral forces for complete unloading", fLateralPanel);
    lp->addWidget(fWithLateralForces, 4, 0, 1, 3);
    auto* calibrationLabel = new QLabel("calibration data:", fLateralPanel);
    fCalibrationEdit = new QLineEdit("0", fLateralPanel);
    lp->addWidget(calibrationLabel, 5, 0);
    lp->addWidget(fCalibrationEdit, 5, 1);
    calibrationLabel->hide();
    fCalibrationEdit->hide();
    auto* help = new QPushButton("?", fLateralPanel);
    help->setToolTip("mixed load indentation types");
    help->setFixedWidth(24);
    // The directory is looked up at each click, not once when the panel is built.
    connect(help, &QPushButton::clicked, this, [this] { openLateralHelp(getApplicationDataDir()); });
    lp->addWidget(help, 0, 3);
    // The lateral inputs keep their values in the page's state.
    connect(fLateralPositionSpin, &QSpinBox::valueChanged, this,
            [this](int aValue) { fPage.form().state().lateralLoadPosition = aValue; });
    connect(fLateralStepsSpin, &QSpinBox::valueChanged, this,
            [this](int aValue) { fPage.form().state().lateralAnimationSteps = aValue; });
    connect(fLateralMethodBox, &QComboBox::currentIndexChanged, this,
            [this](int aIndex) { fPage.form().state().lateralLoadMethod = aIndex; });
    for (QWidget* w : std::initializer_list<QWidget*>{fLateralPositionSpin, fLateralStepsSpin,
                                                      fLateralMethodBox, fWithLateralForces})
        w->setEnabled(false);
    fLateralPanel->hide();
}

TCurveEvaluationView::~TCurveEvaluationView() = default;

// Safe to call repeatedly: the first call adds the lines to the graph and later ones return at
// once. The members hold the graph's line indices, so the lines must stay in the graph as long as
// this view uses them.
void TCurveEvaluationView::ensureLines()
{
    // Made once, in the table's order, after the form's curve lines so
    // that they are drawn over the curve.
    if (fLowerLine >= 0)
        return;
    fLowerLine = makeLine(kLowerFitRangeLine);
    fUpperLine = makeLine(kUpperFitRangeLine);
    for (int i = 0; i < 3; ++i) {
        // The offset i is later compared with the integer value of TCurveView, so the three table
        // entries of each kind must follow that enum's order.
        fTryLines[static_cast<std::size_t>(i)] = makeLine(kFirstTryLine + i);
        fHoldTimeLines[static_cast<std::size_t>(i)] = makeLine(kHoldTimeLoadDepthTryLine + i);
    }
    fOpLine = makeLine(kOPLine);
    fOpEpsLine = makeLine(kOPLineEps);
    fOpFitLine = makeLine(kOPFitLine);
    fForceTimeLine = makeLine(kForceTimeLine);
    fRadiusTimeLine = makeLine(kRadiusTimeLine);
    fDepthTimeLine = makeLine(kDepthTimeLine);
    fTimeLoadDepthLine = makeLine(kLoadDepthLine);
    for (int line : {fLowerLine, fUpperLine})
        fGraph.setLineColor(line, 0x0000E0); // red: the program's colours hold red in the lowest byte
    for (int line : {fLowerLine, fUpperLine}) {
        fGraph.setLineWidth(line, 2);
        fGraph.setLineInAutoRange(line, false); // they run to 1.1 x the curve's end
    }
    for (int line : fTryLines) {
        fGraph.setLineColor(line, 0x00A000);
        fGraph.setPointColor(line, 0x00A000);
        fGraph.setLineWidth(line, 3);
    }
}

// Adds one graph line styled after a table entry and returns the graph's index for it, which is
// not the table index. aTableIndex is not checked and must name an entry of the table.
int TCurveEvaluationView::makeLine(int aTableIndex)
{
    const TCurveLineSpec& spec = curveGraphLineTable()[static_cast<std::size_t>(aTableIndex)];
    const int line = fGraph.addLine(false);
    fGraph.setLineName(line, spec.name);
    fGraph.setPointVisibility(line, spec.points);
    if (spec.dotted) {
        // The attributes are fetched, changed and handed back, so the line's other settings are
        // kept.
        auto attr = fGraph.getLineAttributes(line);
        attr->setStyle(TQVLineStyle::QVLS_DOT);
        fGraph.setLineAttributes(line, *attr);
    }
    if (spec.rightAxis)
        fGraph.bindLineToRightAxis(line);
    return line;
}

// Replaces all points of a line while it is locked. An empty list makes the line inactive even
// when aActive is true, so callers can pass no points to blank a line.
void TCurveEvaluationView::fillLine(int aLine, const GraphPointArray& aPoints, bool aActive)
{
    fGraph.lockLine(aLine);
    fGraph.clearLine(aLine);
    for (const TGraphPoint& p : aPoints)
        fGraph.addXYValues(aLine, p.x, p.y);
    fGraph.setLineActivity(aLine, aActive && !aPoints.empty());
    fGraph.unLockLine(aLine);
}

bool TCurveEvaluationView::lateralShown() const
{
    return fLateral;
}

void TCurveEvaluationView::valuesChanged()
{
    if (fValuesChanged)
        fValuesChanged();
}

// Called when the graph shows another curve, view or kind of values. It works in a fixed order:
// lines, scale, percentages, try lines, activity, then the fit range and the results. The later
// steps read what the earlier ones stored.
void TCurveEvaluationView::curveFilled(TCurveView aView, bool aLateral, bool aHasCurve)
{
    // The lines come with the first curve, so that they lie over it.
    if (aHasCurve)
        ensureLines();
    fLateralPanel->setVisible(false);
    fResultPanel->setVisible(fPage.logic().isFitCurve());
    // Reached only when no curve has come yet; there are no lines to update, just the result
    // fields.
    if (fLowerLine < 0)
        return showResults();
    const ILoadDepthTimeCurve& curve = fPage.logic().measuredCurve().curve();
    // -1 stands for no curve, so losing the curve counts as a change and refreshes the scale and
    // the try lines too.
    const int generation = aHasCurve ? fPage.logic().measuredCurve().generation() : -1;
    // The maxima are taken once per curve; a view switch reuses them.
    if (generation != fTryGeneration || aLateral != fLateral)
        fScale = aHasCurve ? fitRangeScaleOf(curve) : TFitRangeScale{};
    // Stored only now, because the test above compares the new kind of values with the old one.
    // The drawing code below reads these three members.
    fView = aView;
    fLateral = aLateral;
    fHasCurve = aHasCurve;
    const TLoadPageFormState& s = fPage.form().state();
    // During a swap of normal and lateral values fRange keeps its own percentages; copying the
    // form state then would overwrite them halfway.
    if (!fRange.changingNormalAndLateral()) {
        fRange.setLower(false, s.normalLower);
        fRange.setUpper(false, s.normalUpper);
        fRange.setLower(true, s.lateralLower);
        fRange.setUpper(true, s.lateralUpper);
    }
    if (generation != fTryGeneration)
        fillTryLines();
    // A try line is active only for its own view, for normal values and when it has points. The
    // hold-time lines below follow the same rule but also show with lateral values.
    for (int i = 0; i < 3; ++i)
        fGraph.setLineActivity(fTryLines[static_cast<std::size_t>(i)],
                               aHasCurve && !aLateral && i == static_cast<int>(aView) &&
                                   fGraph.getLinePointCount(fTryLines[static_cast<std::size_t>(i)]) > 0);
    // Updated only after both tests above have read the old value. Set earlier, it would leave the
    // scale and the try lines of the previous curve in place.
    fTryGeneration = generation;
    // The O&P lines belong to the load-depth view; the hold-time try lines
    // follow the view.
    for (int line : {fOpLine, fOpEpsLine, fOpFitLine})
        fGraph.setLineActivity(line, aHasCurve && aView == TCurveView::loadDepth &&
                                         fGraph.getLinePointCount(line) > 0);
    for (int i = 0; i < 3; ++i) {
        const int line = fHoldTimeLines[static_cast<std::size_t>(i)];
        fGraph.setLineActivity(line, aHasCurve && i == static_cast<int>(aView) &&
                                         fGraph.getLinePointCount(line) > 0);
    }
    // While normal and lateral values are swapped the caller redraws the
    // fit range once the percentages of the new kind are in place.
    if (!fRange.changingNormalAndLateral()) {
        showFitPercents();
        drawUpperLine();
        drawLowerLine();
    }
    fLateralPanel->setVisible(aHasCurve && curve.withLateralValues());
    showResults();
}

// Spreads each fitted point over three lines: load over depth, load over time and depth over time,
// in the order of the views. All lines come out inactive, so each caller must set their activity
// afterwards.
void TCurveEvaluationView::fillTryLines()
{
    const std::vector<TTryPoint>& points = fPage.form().state().tryGraph;
    GraphPointArray lines[3];
    for (GraphPointArray& l : lines)
        l.reserve(points.size());
    for (const TTryPoint& p : points) {
        lines[0].push_back({p.depth, p.load});
        lines[1].push_back({p.time, p.load});
        lines[2].push_back({p.time, p.depth});
    }
    for (int i = 0; i < 3; ++i)
        fillLine(fTryLines[static_cast<std::size_t>(i)], lines[i], false);
    // The hold-time fit: (depth, load), (time, load) and (time, depth).
    const std::vector<TTryPoint>& hold = fPage.form().state().holdTimeTryGraph;
    for (GraphPointArray& l : lines) {
        // The same arrays serve both fits; they must be emptied first, or the hold-time lines
        // would start with the points of the try fit.
        l.clear();
        l.reserve(hold.size());
    }
    for (const TTryPoint& p : hold) {
        lines[0].push_back({p.depth, p.load});
        lines[1].push_back({p.time, p.load});
        lines[2].push_back({p.time, p.depth});
    }
    for (int i = 0; i < 3; ++i)
        fillLine(fHoldTimeLines[static_cast<std::size_t>(i)], lines[i], false);
}

// Draws one fit-range line if its look has changed, and returns whether it did, so that the caller
// can skip the replot. aDrawn records what the line shows; code that changes the line by another
// way must set aDrawn.valid to false.
bool TCurveEvaluationView::drawRangeLine(int aLine, int aPercent, TDrawnLine& aDrawn)
{
    // The view of depth over time has no load axis on which a percentage of the load could be
    // marked.
    const bool shown = fHasCurve && fView != TCurveView::depthTime;
    GraphPointArray points = fitRangeLine(
        aPercent, fScale.maxLoad, fScale.maxX(fView == TCurveView::loadDepth), !fScale.empty && shown);
    // A line that shows what it shows already is left alone (no replot).
    const bool same =
        aDrawn.valid && aDrawn.active == shown && aDrawn.points.size() == points.size() &&
        std::equal(points.begin(), points.end(), aDrawn.points.begin(),
                   [](const TGraphPoint& a, const TGraphPoint& b) { return a.x == b.x && a.y == b.y; });
    // The exact comparison of doubles is enough here: the same percentage and scale give the same
    // points again, and a difference costs no more than one extra redraw.
    if (same)
        return false;
    fillLine(aLine, points, shown);
    // The points are moved into the record only after fillLine has read them.
    aDrawn = {std::move(points), shown, true};
    return true;
}

bool TCurveEvaluationView::drawLowerLine()
{
    return drawRangeLine(fLowerLine, fRange.lower(fLateral), fDrawnLower);
}

bool TCurveEvaluationView::drawUpperLine()
{
    return drawRangeLine(fUpperLine, fRange.upper(fLateral), fDrawnUpper);
}

// Runs on each change of the lower spin. fRange judges the new value first; without a result from
// it neither the state nor the line is touched. Otherwise the value goes into the normal or the
// lateral field, the upper spin gets its new minimum and the line is redrawn.
void TCurveEvaluationView::lowerProcentChanged()
{
    ensureLines();
    if (!fSpins.lower)
        return;
    const std::optional<int> upperMin = fRange.lowerChanged(fSpins.lower->value(), lateralShown());
    if (!upperMin)
        return;
    TLoadPageFormState& s = fPage.form().state();
    (fLateral ? s.lateralLower : s.normalLower) = fSpins.lower->value();
    // A minimum above the upper spin's present value moves that spin, which runs
    // upperProcentChanged at once; the new lower value is already stored by then.
    if (fSpins.upper)
        fSpins.upper->setMinimum(*upperMin);
    if (drawLowerLine())
        fGraph.replotNow();
}

void TCurveEvaluationView::upperProcentChanged()
{
    ensureLines();
    if (!fSpins.upper)
        return;
    const std::optional<int> lowerMax = fRange.upperChanged(fSpins.upper->value(), lateralShown());
    if (!lowerMax)
        return;
    TLoadPageFormState& s = fPage.form().state();
    (fLateral ? s.lateralUpper : s.normalUpper) = fSpins.upper->value();
    // The maximum is kept from falling below the lowest allowed percentage, because Qt would
    // otherwise pull the spin's minimum down with it.
    if (fSpins.lower)
        fSpins.lower->setMaximum(std::max(kLowerPercentMin, *lowerMax));
    if (drawUpperLine())
        fGraph.replotNow();
}

void TCurveEvaluationView::showFitPercents()
{
    // The spins show the kind of values shown, with the coupled limits when
    // the held values allow them; no handler runs.
    if (!fSpins.lower || !fSpins.upper)
        return;
    const QSignalBlocker blockLower(fSpins.lower);
    const QSignalBlocker blockUpper(fSpins.upper);
    const int lower = fRange.lower(fLateral), upper = fRange.upper(fLateral);
    // The full ranges come back before the values are set; the old coupled limits would cut the
    // new values. With an old maximum of 39, a lower value of 60 would turn into 39.
    fSpins.lower->setRange(kLowerPercentMin, kLowerPercentMax);
    fSpins.upper->setRange(kUpperPercentMin, kUpperPercentMax);
    fSpins.lower->setValue(lower);
    fSpins.upper->setValue(upper);
    // Couples the spins so that at least one percent stays between them: 30 and 80 give the upper
    // spin a minimum of 31 and the lower one a maximum of 79. Values that do not fit this order
    // keep the full ranges.
    if (lower >= kLowerPercentMin && lower < upper && upper <= kUpperPercentMax) {
        fSpins.upper->setMinimum(lower + 1);
        fSpins.lower->setMaximum(upper - 1);
    }
}

// Puts the stored percentages of one kind into the spins. Unlike showFitPercents it leaves the
// signals on, so a spin whose value changes runs its handler, which stores the value and redraws
// the line.
void TCurveEvaluationView::updateFitPercents(bool aForLateral)
{
    // The page's percentages, also those set since the curve was filled.
    if (!fRange.changingNormalAndLateral()) {
        const TLoadPageFormState& s = fPage.form().state();
        fRange.setLower(false, s.normalLower);
        fRange.setUpper(false, s.normalUpper);
        fRange.setLower(true, s.lateralLower);
        fRange.setUpper(true, s.lateralUpper);
    }
    // Taken first: setting the upper edit reads the page's inputs anew.
    const int upper = fRange.upper(aForLateral), lower = fRange.lower(aForLateral);
    if (fSpins.upper)
        fSpins.upper->setValue(upper);
    if (fSpins.lower)
        fSpins.lower->setValue(lower);
}

// Starts a refill of the upper line from outside. The sequence is lock, clear, add points, unlock;
// the lock must be paired with unlockUpperLine.
void TCurveEvaluationView::lockUpperLine()
{
    ensureLines();
    fGraph.lockLine(fUpperLine);
}

void TCurveEvaluationView::unlockUpperLine()
{
    ensureLines();
    // The line becomes active only if the refill left points in it, and this is settled before the
    // lock is released.
    fGraph.setLineActivity(fUpperLine, fGraph.getLinePointCount(fUpperLine) > 0);
    fGraph.unLockLine(fUpperLine);
}

void TCurveEvaluationView::clearUpperLine()
{
    ensureLines();
    fGraph.clearLine(fUpperLine);
    // The next range change draws the line whatever it held.
    fDrawnUpper.valid = false;
}

// Points added here are unknown to the record of the drawn line, so the record is dropped and the
// next range change draws the line in full.
void TCurveEvaluationView::addXYValue2UpperLine(double aX, double aY)
{
    ensureLines();
    fGraph.addXYValues(fUpperLine, aX, aY);
    fDrawnUpper.valid = false;
}

// Appends a level line at aLoad from x = 0 to 1.1 times the view's largest x; with a largest x of
// 200 it ends at 220. It does not clear first, so clearUpperLine must come before it. Without a
// curve or a scale it adds nothing.
void TCurveEvaluationView::setUpperLineBorders(double aLoad)
{
    ensureLines();
    if (!fHasCurve || fScale.empty)
        return;
    const double xmax = fScale.maxX(fView == TCurveView::loadDepth);
    addXYValue2UpperLine(0.0, aLoad);
    addXYValue2UpperLine(1.1 * xmax, aLoad);
}

void TCurveEvaluationView::setLowerProcentMaxValue(int aValue)
{
    if (fSpins.lower)
        fSpins.lower->setMaximum(aValue);
}

// Takes over a new fit for the curve already shown. The rules for activity are those of
// curveFilled and must be kept in step with it. The curve itself is unchanged, so neither the
// scale nor fTryGeneration needs an update.
void TCurveEvaluationView::tryGraphChanged()
{
    ensureLines();
    fillTryLines();
    for (int i = 0; i < 3; ++i) {
        fGraph.setLineActivity(fTryLines[static_cast<std::size_t>(i)],
                               fHasCurve && !fLateral && i == static_cast<int>(fView) &&
                                   fGraph.getLinePointCount(fTryLines[static_cast<std::size_t>(i)]) > 0);
        const int hold = fHoldTimeLines[static_cast<std::size_t>(i)];
        fGraph.setLineActivity(hold, fHasCurve && i == static_cast<int>(fView) &&
                                         fGraph.getLinePointCount(hold) > 0);
    }
    updateSaveTryGraphButton();
    fGraph.replotNow();
}

void TCurveEvaluationView::updateSaveTryGraphButton()
{
    // "save graph" saves the fit: without one there is nothing to save.
    const int tryLine = fTryLines[static_cast<std::size_t>(fView)];
    // The line index is negative until ensureLines has run; the button then stays disabled.
    const bool fitted = tryLine >= 0 && fGraph.getLinePointCount(tryLine) > 0;
    fSaveTryGraphButton->setEnabled(fitted);
    fSaveTryGraphButton->setToolTip(fitted ? "save the fit curve as text" : "fit the curve first");
}

// When c and m are both zero there is no stored fit, and the two fields keep the text they had
// instead of showing zeros.
void TCurveEvaluationView::showResults()
{
    updateSaveTryGraphButton();
    const TLoadPageLogicCommonData& d = fPage.logic().commonData();
    // The evaluation the project holds: c and m of the last power-law fit.
    if (d.fLastExpFitc != 0.0 || d.fLastExpFitm != 0.0) {
        fResultEdits[0]->setText(text(number(d.fLastExpFitc)));
        fResultEdits[1]->setText(text(number(d.fLastExpFitm)));
    }
    updateUseOPResultButton();
}

// An index outside the six fields is ignored. The button is updated either way, because it depends
// on whether some field holds text.
void TCurveEvaluationView::setResultText(int aIndex, const std::string& aText)
{
    if (aIndex >= 0 && aIndex < static_cast<int>(fResultEdits.size()))
        fResultEdits[static_cast<std::size_t>(aIndex)]->setText(text(aText));
    updateUseOPResultButton();
}

void TCurveEvaluationView::updateUseOPResultButton()
{
    const bool anyResult = std::any_of(fResultEdits.begin(), fResultEdits.end(),
                                       [](const QLineEdit* e) { return !e->text().trimmed().isEmpty(); });
    // Two conditions must hold: the form state allows taking the results, and at least one field
    // is not blank.
    fUseOPResultButton->setEnabled(fPage.form().state().useOPResultEnabled && anyResult);
}

// An index outside the fields gives an empty text, just as an unfilled field does.
std::string TCurveEvaluationView::resultText(int aIndex) const
{
    if (aIndex < 0 || aIndex >= static_cast<int>(fResultEdits.size()))
        return {};
    return fResultEdits[static_cast<std::size_t>(aIndex)]->text().toStdString();
}

// Adds a point and renames the line after the ε field, so that field should be set before the
// points come. A text of 0.75 names the line ε=0.75, and one that cannot be read counts as 0.
void TCurveEvaluationView::addXY2OpLine(double aX, double aY)
{
    ensureLines();
    fGraph.addXYValues(fOpLine, aX, aY);
    fGraph.setLineActivity(fOpLine, true);
    const double eps = strToFloatDef(resultText(5), 0.0);
    fGraph.setLineName(fOpLine, "ε=" + fixedTwoDecimals(eps, getDecimalSeparator()));
}

void TCurveEvaluationView::addXY2OpEpsLine(double aX, double aY)
{
    ensureLines();
    fGraph.addXYValues(fOpEpsLine, aX, aY);
    fGraph.setLineActivity(fOpEpsLine, true);
}

// Empties the two O&P lines and makes them inactive. The O&P fit line is not touched;
// clearOPMethodFitLine empties that one.
void TCurveEvaluationView::clearOpLines()
{
    ensureLines();
    for (int line : {fOpLine, fOpEpsLine}) {
        fGraph.clearLine(line);
        fGraph.setLineActivity(line, false);
    }
}

// Works out a corrected exponent from the hp field and the curve's greatest depth. If none can be
// given, the user gets a message and the edit keeps its previous value.
bool TCurveEvaluationView::correctM()
{
    const ILoadDepthTimeCurve& curve = fPage.logic().measuredCurve().curve();
    // The curve is asked for its maximum only when it has points; otherwise a depth of 0 is passed
    // on.
    const std::optional<double> m = correctedExponent(
        resultText(3), curve.getPointCount() > 0 ? curve.getMaxH0() : 0.0, curve.getDepthFactor());
    if (!m) {
        showInputError(kMsgNoCurveDepthForN);
        return false;
    }
    fCorrectMEdit->setText(text(number(*m)));
    return true;
}

// Turns the profile edits' m and c into the shape values b and n. Text that cannot be read as a
// number counts as 0. A message from the calculation ends the method before the logic or the form
// state is changed.
bool TCurveEvaluationView::calcBAndN()
{
    const double m = strToFloatDef(trimText(fProfileMEdit->text().toStdString()), 0.0);
    const double c = strToFloatDef(trimText(fProfileCEdit->text().toStdString()), 0.0);
    TLoadPageLogic& logic = fPage.logic();
    const TShapeBAndN r = shapeBAndNFromFit(m, c, fPage.form().getReducedEmodInGigaPascal());
    if (r.message != 0) {
        showInputError(r.message);
        return false;
    }
    logic.calcAndSetEffectiveEModulus();
    TLoadPageFormState& s = fPage.form().state();
    s.b = number(r.b);
    s.n = number(r.n);
    // Called last, when b and n are both in the state, so that a listener never sees one new and
    // one old value.
    valuesChanged();
    return true;
}

bool TCurveEvaluationView::useEvaluatedValues()
{
    // The qualified name picks the function of the namespace; without it the call would find this
    // method itself.
    if (!lamivex::useEvaluatedValues(fPage.logic()))
        return false;
    valuesChanged();
    return true;
}

// Shows the formula of the chosen law in both labels and the picture that goes with it: over depth
// for index 0, over time for the others. The text now on the label is passed along to creepLawText
// as well.
void TCurveEvaluationView::creepLawClicked(int aIndex)
{
    const std::string law = creepLawText(aIndex, fLawLabel->text().toStdString());
    fLawLabel->setText(text(law));
    fLawLabelCopy->setText(text(law));
    fPowerLawImage->setVisible(aIndex == 0);
    fPowerLawTimeImage->setVisible(aIndex != 0);
    // The variants belong to another edition.
    fCreepVariantBox->setVisible(false);
    fResultPanel->raise();
}

// Combines the checked law and the checked hold-time target into one mode; either id is -1 when
// its group has nothing checked.
int TCurveEvaluationView::getTimeModeSelection() const
{
    return timeModeSelection(fCreepLawGroup->checkedId(), fHoldTimeGroup->checkedId());
}

// Switches between the single curve and the stiffness series. The try and fit-range lines are
// emptied in both directions, and the records about them are dropped, so that the next fill of the
// curve starts afresh.
void TCurveEvaluationView::setCSMMode(bool aCsm, bool aOneCSMIndenter)
{
    ensureLines();
    fCsm = aCsm;
    for (int line : fTryLines)
        fillLine(line, {}, false);
    // The fit range marks the input line's loads; it goes with that line.
    for (int line : {fLowerLine, fUpperLine})
        fillLine(line, {}, false);
    // The lines were just emptied without drawRangeLine. With the old records still valid, an
    // unchanged percentage would count as drawn and the line would stay empty.
    fDrawnLower.valid = false;
    fDrawnUpper.valid = false;
    // -2 differs even from the -1 that stands for no curve, so the next curveFilled is sure to
    // refill the scale and the try lines.
    fTryGeneration = -2;
    const TCSMVisibility v = csmVisibility(aCsm, aOneCSMIndenter, false);
    for (QLineEdit* edit : fSeriesEdits)
        edit->setVisible(v.seriesEdits);
    fCsmPanel->setVisible(v.seriesEdits);
}

std::vector<QWidget*> TCurveEvaluationView::seriesEdits() const
{
    return {fSeriesEdits.begin(), fSeriesEdits.end()};
}

int TCurveEvaluationView::getLateralLoadMethodIndex() const
{
    return fLateralMethodBox->currentIndex();
}

// Goes through the control, whose change signal stores the index in the form state; setting the
// index it already has stores nothing.
void TCurveEvaluationView::setLateralLoadMethodIndex(int aIndex)
{
    fLateralMethodBox->setCurrentIndex(aIndex);
}

// The percentage of the maximum normal load at which the lateral load was applied, 1 to 100.
int TCurveEvaluationView::getNormalForcePercentageForAdditionalLateralLoad() const
{
    return fLateralPositionSpin->value();
}

// The spin holds the value to its range, so 150 becomes 100, and the change signal stores that
// limited value in the form state.
void TCurveEvaluationView::setLateralLoadPosition(int aValue)
{
    fLateralPositionSpin->setValue(aValue);
}

void TCurveEvaluationView::setLateralAnimationSteps(int aValue)
{
    fLateralStepsSpin->setValue(aValue);
}

void TCurveEvaluationView::setCalibrationValue(double aValue)
{
    fCalibrationEdit->setText(text(number(aValue)));
}

void TCurveEvaluationView::loadCalibrationClicked()
{
    TNullLateralLoadCalibrationDialog dialog;
    dialog.loadCalibrationData();
}

void TCurveEvaluationView::calibrateClicked() {}

// Returns false with a message when the document is missing, and otherwise whether the desktop
// could open it.
bool TCurveEvaluationView::openLateralHelp(const std::string& aApplicationDataDir)
{
    const std::string document = mixedLoadHelpDocument(aApplicationDataDir);
    std::error_code ec;
    // The form with an error code reports an unreadable path as false, where the other one would
    // throw out of the click handler.
    if (!std::filesystem::is_regular_file(document, ec)) {
        showInputError(kMsgHelpDocumentMissing, document);
        return false;
    }
    // A test gets the answer that the document exists without a viewer being started.
    if (isTestMode())
        return true;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(text(document)));
}

// Refills the radius, load-depth and depth lines from calculated results. The force-time line is
// not among them, and the graph is not replotted here.
void TCurveEvaluationView::updateTimeDependingForceGraphs(
    const std::vector<TTimeDependingForceResults>& aValues, int aHigh, int aRadiusFac, int aHeightFac,
    int aTimeFac, int aForceFac)
{
    ensureLines();
    const TTimeDependingForceLines lines =
        timeDependingForceLines(aValues, aHigh, aRadiusFac, aHeightFac, aTimeFac, aForceFac);
    const std::pair<int, const GraphPointArray*> fills[] = {{fRadiusTimeLine, &lines.radiusTime},
                                                            {fTimeLoadDepthLine, &lines.loadDepth},
                                                            {fDepthTimeLine, &lines.depthTime}};
    for (auto [line, points] : fills) {
        // Read before the refill, because fillLine sets the activity anew: a hidden line stays
        // hidden, and a visible one stays visible if it gets points.
        const bool active = fGraph.getLineActivity(line);
        fillLine(line, *points, active);
    }
}

// Removes the points but leaves the activity as it was, so a later refill appears in lines that
// were shown before.
void TCurveEvaluationView::clearTimeDependingGraphs()
{
    ensureLines();
    for (int line : {fRadiusTimeLine, fTimeLoadDepthLine, fDepthTimeLine})
        fGraph.clearLine(line);
}

// Collects the point counts, lets forceTimeLinesActivity decide which of the wished lines are
// shown, and applies its answer. The counts must be current, so fill the lines before calling
// this. It rescales the axes but leaves the replot to the caller.
void TCurveEvaluationView::setForceTimeLinesActivity(bool aForceTime, bool aRadius, bool aDepth,
                                                     bool aLoadDepth, bool aRightAxis)
{
    ensureLines();
    const TForceTimeLineCounts counts{
        fGraph.getLinePointCount(fForceTimeLine), fGraph.getLinePointCount(fRadiusTimeLine),
        fGraph.getLinePointCount(fDepthTimeLine), fGraph.getLinePointCount(fTimeLoadDepthLine)};
    const TForceTimeLineActivity a =
        forceTimeLinesActivity(aForceTime, aRadius, aDepth, aLoadDepth, aRightAxis, counts, fUseLoadedValues);
    fGraph.setLineActivity(fForceTimeLine, a.forceTime);
    fGraph.setLineActivity(fRadiusTimeLine, a.radiusTime);
    fGraph.setLineActivity(fDepthTimeLine, a.depthTime);
    fGraph.setLineActivity(fTimeLoadDepthLine, a.loadDepth);
    // The right axis stays enabled even when it is not to be seen; an empty caption and the tick
    // settings below then hide its text.
    fGraph.enableRightAxis(true, true, a.rightAxisShown ? fGraph.getRightAxisCaption() : std::string(),
                           a.rightAxisMargin);
    fGraph.setRightAxisTickProperties(!a.rightAxisShown, !a.rightAxisShown, a.rightAxisShown);
    fGraph.setLeftAxisAutoMinMax(true, true);
    fGraph.setBottomAxisAutoMinMax(true, true);
}

// Takes effect with the next setForceTimeLinesActivity, which passes it to the decision.
void TCurveEvaluationView::setUseLoadedValues(bool aChecked)
{
    fUseLoadedValues = aChecked;
}

// Saves the fit as the current view shows it, so the same fit gives different columns in different
// views. The points are read back from the graph line; before the lines exist the list is empty.
bool TCurveEvaluationView::saveTryGraphAscii(const std::string& aFileName) const
{
    const int line = fTryLines[static_cast<std::size_t>(fView)];
    GraphPointArray points;
    const int n = line < 0 ? 0 : fGraph.getLinePointCount(line);
    points.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        points.push_back({fGraph.getXValue(line, i), fGraph.getYValue(line, i)});
    return writeTryGraphAscii(points, aFileName);
}

} // namespace lamivex

namespace lamivex {

// Asks for a file name and saves the current view's fit. It returns false without a fit or a
// dialog, when the user cancels, or when writing fails. Only the first chosen name is used.
bool TCurveEvaluationView::saveTryGraphClicked()
{
    const int line = fTryLines[static_cast<std::size_t>(fView)];
    if (line < 0 || fGraph.getLinePointCount(line) == 0 || !fDialogFactory)
        return false;
    const std::shared_ptr<INativeFileDialog> dialog = fDialogFactory();
    if (!dialog)
        return false;
    dialog->setTitle("save as");
    dialog->setFilterAndDefaultExtension({{"asc-files", {"*.asc"}}, {"all files", {"*.*"}}}, ".asc");
    if (!dialog->selectFiles())
        return false;
    const std::vector<std::string> names = dialog->getSelectedFileNames();
    return !names.empty() && saveTryGraphAscii(names.front());
}

// The button is disabled during the analysis, so a second click cannot start it again while it
// runs.
void TCurveEvaluationView::runSeriesAnalysis()
{
    fSeriesButton->setEnabled(false);
    // Its destructor enables the button again on each way out, also when the analysis throws and
    // the click handler catches the exception.
    struct Enable {
        QPushButton* button;
        ~Enable() { button->setEnabled(true); }
    } enable{fSeriesButton};
    fSeriesAnalysis();
}

// Opens a refill of the O&P fit line: lock, clear, add points, then unlockOPMethodFitLine, which
// shows the result.
void TCurveEvaluationView::lockOPMethodFitLine()
{
    ensureLines();
    fGraph.lockLine(fOpFitLine);
}

void TCurveEvaluationView::unlockOPMethodFitLine()
{
    ensureLines();
    // Makes the line active whatever it holds, unlike unlockUpperLine, which first looks for
    // points.
    fGraph.setLineActivity(fOpFitLine, true);
    fGraph.unLockLine(fOpFitLine);
}

void TCurveEvaluationView::addXY2OPMethodFitLine(double aX, double aY)
{
    ensureLines();
    fGraph.addXYValues(fOpFitLine, aX, aY);
}

// Takes the points away and leaves the activity alone; the line keeps its place in the graph for
// the next fit.
void TCurveEvaluationView::clearOPMethodFitLine()
{
    ensureLines();
    fGraph.clearLine(fOpFitLine);
}

} // namespace lamivex

namespace lamivex {

// Adds three try lines, one per view, for each further curve. The set only grows: going from 1 to
// 3 curves adds two sets, and a smaller count removes nothing, so line indices already handed out
// stay valid.
void TCurveEvaluationView::setCurveCount(int aCount)
{
    ensureLines();
    while (curveCount() < aCount) {
        std::array<int, 3> lines{};
        for (int& line : lines) {
            line = makeLine(kFirstTryLine + 1); // as curve 1's inactive ones
            fGraph.setLineColor(line, 0x0000FF);
            fGraph.setPointColor(line, 0x0000FF);
        }
        fMoreTryLines.push_back(lines);
    }
}

// Curve 0 is the main one with its own try lines. Later curves are stored from 0 on, so curve 1 is
// fMoreTryLines[0]. A curve outside the count gives -1, which callers must test before using it as
// a line.
int TCurveEvaluationView::tryLineOf(int aCurve, TCurveView aView) const
{
    if (aCurve == 0)
        return tryLine(aView);
    if (aCurve < 0 || aCurve >= curveCount())
        return -1;
    return fMoreTryLines[static_cast<std::size_t>(aCurve - 1)][static_cast<std::size_t>(aView)];
}

// Hides the lines without deleting their points. If no line was made yet it returns at once,
// because the calls below would otherwise create them.
void TCurveEvaluationView::resetLines()
{
    if (fLowerLine < 0)
        return;
    for (int line : {fLowerLine, fUpperLine, fOpLine, fOpEpsLine, fOpFitLine})
        fGraph.setLineActivity(line, false);
    for (const std::array<int, 3>* lines : {&fTryLines, &fHoldTimeLines})
        for (int line : *lines)
            fGraph.setLineActivity(line, false);
    // The fit-range lines are drawn anew by the next view.
    fDrawnLower.valid = false;
    fDrawnUpper.valid = false;
    // Hides the time lines and the right axis through the usual route, so the axis ranges are set
    // back to automatic as well.
    setForceTimeLinesActivity(false, false, false, false, false);
}

} // namespace lamivex
