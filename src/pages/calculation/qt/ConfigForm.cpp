/*
 * Builds the calculation page's configuration view and fills it from a page object. The
 * constructor lays out the widgets, calls buildOptions for the right-hand column, then locks the
 * inputs; showPage later copies the page's values in, remembers the page, and runs applyControls
 * and drawPreview. The connected buttons and the redraws act through that remembered page, so
 * without one they do nothing, and the page must stay alive as long as the form may use it.
 * drawPreview keeps its image in fPreviewImage, from which shownPreview and savePreview make the
 * saved picture.
 */
#include "pages/calculation/qt/ConfigForm.h"

#include "app/widgets/UnitEdit.h"
#include "app/widgets/qt/NativeControlsQt.h"
#include "app/widgets/qt/NumberEditQt.h"
#include "core/base/NumberText.h"
#include "core/params/IndenterList.h"
#include "core/params/PublicValues.h"
#include "pages/calculation/CalcPage.h"
#include "pages/calculation/CalcPageControls.h"
#include "pages/calculation/CalcPageOptions.h"
#include "pages/calculation/RegionPreview.h"
#include "pages/calculation/qt/RegionPreviewImage.h"
#include "views/common/qt/PictureFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace lamivex {

namespace {

// The buttons share the box as parent, which makes Qt treat them as one exclusive set. An aChecked
// outside the list leaves none of them checked.
QGroupBox* radioGroup(const QString& aTitle, const char* aName, const QStringList& aItems, int aChecked,
                      QWidget* aParent)
{
    auto* box = new QGroupBox(aTitle, aParent);
    box->setObjectName(aName);
    auto* layout = new QVBoxLayout(box);
    for (int i = 0; i < aItems.size(); ++i) {
        auto* item = new QRadioButton(aItems[i], box);
        item->setChecked(i == aChecked);
        layout->addWidget(item);
    }
    return box;
}

QSpinBox* spin(const char* aName, int aMin, int aMax, int aValue, QWidget* aParent)
{
    auto* s = new QSpinBox(aParent);
    s->setObjectName(aName);
    // The range comes before the value: a QSpinBox starts at 0 to 99 and cuts a value to its
    // range, so 150 set first would end as 99.
    s->setRange(aMin, aMax);
    s->setValue(aValue);
    return s;
}

QPushButton* button(const QString& aCaption, const char* aName, QWidget* aParent)
{
    auto* b = new QPushButton(aCaption, aParent);
    b->setObjectName(aName);
    return b;
}

} // namespace

// Builds the column of calculation options, settings, progress and buttons. Widgets that
// applyControls adjusts later are kept in members; aParent owns the result and with it everything
// inside.
QWidget* TConfigForm::buildOptions(QWidget* aParent)
{
    auto* options = new QWidget(aParent);
    options->setObjectName("CalcOptions");
    auto* column = new QVBoxLayout(options);
    column->setContentsMargins(0, 0, 0, 0);
    f3DMode = radioGroup(tr("3D calculation mode:"), "calc3DRadioGroup",
                         {tr("complete cube"), tr("only xz (y=y1) and xy (z=z1) planes"),
                          tr("only xz (y=y1), xy (z=z1) and yz(x=x1) planes"), tr("all 6 sides of the cube")},
                         0, options);
    // An explicit hide keeps the group out of view when the form is shown; applyControls decides
    // on it once a page is known.
    f3DMode->hide();
    column->addWidget(f3DMode);
    fResolution =
        radioGroup(tr("resolution change"), "RadioGroup2",
                   {tr("lower resolution"), tr("original resolution"), tr("higher resolution")}, 1, options);
    fResolution->hide();
    column->addWidget(fResolution);
    fUseStandard = new QCheckBox(tr("use standard"), options);
    fUseStandard->setObjectName("useStdCB");
    fUseStandard->setChecked(true);
    column->addWidget(fUseStandard);
    // Not kept in a member: applyControls leaves it as the constructor's locking pass set it.
    auto* round = new QCheckBox(tr("round values"), options);
    round->setObjectName("roundValuesCB");
    column->addWidget(round);
    fCounterpart = new QCheckBox(tr("calculate field in counterpart"), options);
    fCounterpart->setObjectName("calcIndenterFieldCB");
    column->addWidget(fCounterpart);
    fDefects = new QCheckBox(tr("use internal defects"), options);
    fDefects->setObjectName("DefectsCheckBox");
    column->addWidget(fDefects);

    auto* settings = new QGridLayout;
    fAccuracyLabel = new QLabel(tr("accuracy:"), options);
    fAccuracy = spin("AccuracySpinEdit", 1, 20, 2, options);
    settings->addWidget(fAccuracyLabel, 0, 0);
    settings->addWidget(fAccuracy, 0, 1);
    fThreadsLabel = new QLabel(tr("no. of CPUs:"), options);
    fThreads = spin("threadSpinEdit", 1, 200, 4, options);
    fThreads->setToolTip(tr("Number of CPUs to use."));
    settings->addWidget(fThreadsLabel, 1, 0);
    settings->addWidget(fThreads, 1, 1);
    settings->addWidget(new QLabel(tr("process priority:"), options), 2, 0);
    fPriority = spin("PrioSpinEdit", 1, 4, 4, options);
    fPriority->setEnabled(false);
    settings->addWidget(fPriority, 2, 1);
    column->addLayout(settings);
    fProgress = new QProgressBar(options);
    fProgress->setObjectName("Gauge1");
    fProgress->setRange(0, 100);
    fProgress->setValue(0);
    column->addWidget(fProgress);

    auto* buttons = new QGridLayout;
    fCancel = button(tr("cancel"), "CancelButton", options);
    fGo = button(tr("calculate"), "GoButton", options);
    fAnimate = button(tr("animate"), "AnimateButton", options);
    fAnimationOptions = button(tr("animation options"), "aniOptionsButton", options);
    fStandardAnimation = button(tr("3D standard animation"), "standardAniButton", options);
    buttons->addWidget(fCancel, 0, 0);
    buttons->addWidget(fGo, 0, 1);
    buttons->addWidget(fAnimate, 1, 0);
    buttons->addWidget(fAnimationOptions, 1, 1);
    buttons->addWidget(fStandardAnimation, 2, 0, 1, 2);
    column->addLayout(buttons);
    column->addStretch();
    // The buttons go through the page, which asks the design control.
    connect(fGo, &QPushButton::clicked, this, [this] {
        // Looked up at the click, not at connect time, so the button follows whichever page
        // showPage set last.
        if (fPage)
            fPage->startCalculationByButton();
    });
    connect(fAnimate, &QPushButton::clicked, this, [this] {
        if (fPage)
            fPage->startAnimationByButton();
    });
    return options;
}

// Sets visibility and enabled state from the build's control flags and the page's current state.
// It runs from showPage, after the constructor's locking pass has disabled the checkboxes, so
// defects, standard and counterpart get their real state here.
void TConfigForm::applyControls(TCalcPage& aPage)
{
    const TCalcPageControls c = adaptControlsToBuild(TCalcPageBuild{}, TCalcPage::getStep3Message());
    fAccuracyLabel->setVisible(c.accuracyVisible);
    fAccuracy->setVisible(c.accuracyVisible);
    fThreadsLabel->setVisible(c.threadsVisible);
    fThreads->setVisible(c.threadsVisible);
    fDefects->setVisible(c.defectsVisible);
    fDefects->setEnabled(c.defectsEnabled);
    fUseStandard->setEnabled(c.useStandardEnabled);
    fUseStandard->setChecked(aPage.inputs().useStandard);
    fCounterpart->setEnabled(c.counterpartEnabled);
    f3DMode->setEnabled(c.calc3DModeEnabled);
    // The selector depends on the region in micrometres, whatever unit the edits show, so it has
    // to be judged anew for each page.
    f3DMode->setVisible(show3DModeSelector(aPage.inputs().regionLogic().getValuesInMicroMeter()));
    fGo->setVisible(c.goVisible);
    fGo->setEnabled(aPage.buttons().mayPressGo());
    fAnimate->setEnabled(c.animateEnabled && aPage.buttons().mayPressAnimate());
    // Reads the state just set on fAnimate, so this line must follow it; isEnabled is also false
    // while a parent is disabled.
    fStandardAnimation->setEnabled(c.standardAnimationEnabled && fAnimate->isEnabled());
    // Hidden whatever the flags say, while the enabled state is still kept up to date.
    fStandardAnimation->hide();
    fAnimationOptions->setVisible(c.animationOptionsVisible);
    fAnimationOptions->setEnabled(false);
    fCancel->setEnabled(false);
}

TConfigForm::~TConfigForm() = default;

// aIndex runs from 0 to 4 in the order of the captions F, T x, T y, torque, tilting load; it isn't
// checked.
QLineEdit* TConfigForm::forceEdit(int aIndex) const
{
    return numberEditLine(fForceEdits[aIndex]->getValueEdit());
}

QComboBox* TConfigForm::forceUnit(int aIndex) const
{
    return unitEditCombo(*fForceEdits[aIndex]);
}

// The order matters at the end: the locking pass finds widgets by walking the tree, so they must
// all exist by then, and the redraw signals are connected last, so setting the initial states
// draws nothing.
TConfigForm::TConfigForm(QWidget* aParent) : QWidget(aParent)
{
    setObjectName("Config");
    resize(918, 658);
    // A window narrower than the page scrolls it instead of squeezing its
    // edits into each other.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    scroll->setWidget(content);
    outer->addWidget(scroll);
    auto* page = new QVBoxLayout(content);
    fMessage = new QLabel(QString::fromStdString(TCalcPage::getStep3Message()), content);
    QFont bold = fMessage->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    fMessage->setFont(bold);
    page->addWidget(fMessage);

    auto* forces = new QGroupBox(tr("load components"), content);
    auto* grid = new QGridLayout(forces);
    const char* captions[] = {"F:", "T x:", "T y:", "torque:", "tilting load:"};
    for (int i = 0; i < 5; ++i) {
        // F, T x, torque and tilting load fill row 0 in columns 0 to 3; T y (i = 2) goes below T x
        // at row 1, column 1. The direction edit takes row 1, column 3, below the tilting load.
        const int row = i == 2 ? 1 : 0;
        const int col = i == 0 ? 0 : i == 1 || i == 2 ? 1 : i - 1;
        auto* cell = new QHBoxLayout;
        auto* caption = new QLabel(captions[i], forces);
        // Kept because showPage replaces this caption with the page's own.
        if (i == 0)
            fNormalForceLabel = caption;
        cell->addWidget(caption);
        // The shell's load unit edit: number and unit, read in newtons.
        fForceEdits[i] = createLoadEdit(forces, 0, 0, 125);
        QFrame* panel = unitEditPanel(*fForceEdits[i]);
        // Its edit and selector sit at fixed places inside: never squeezed.
        panel->setMinimumSize(panel->size());
        cell->addWidget(panel);
        // F has no ratio box, so slot 0 is not filled and showPage tests the pointer before using
        // it.
        if (i > 0) {
            fRatioBoxes[i] = new QCheckBox(forces);
            fRatioBoxes[i]->setToolTip(tr("define as a ratio of another component"));
            cell->addWidget(fRatioBoxes[i]);
        }
        cell->addStretch();
        grid->addLayout(cell, row, col);
    }
    auto* beta = new QHBoxLayout;
    beta->addWidget(new QLabel(tr("direction:"), forces));
    fBetaEdit = new QLineEdit(forces);
    fBetaEdit->setMaximumWidth(80);
    fBetaEdit->setToolTip(tr("x-axis = 0"));
    beta->addWidget(fBetaEdit);
    beta->addWidget(new QLabel(QString::fromUtf8("°"), forces));
    beta->addStretch();
    grid->addLayout(beta, 1, 3);
    auto* hint = new QLabel(tr("activate checkboxes to define a  load ratio"), forces);
    hint->setStyleSheet("color: blue");
    grid->addWidget(hint, 2, 0, 1, 4);
    page->addWidget(forces);

    auto* region = new QGroupBox(tr("calculation region"), content);
    auto* rgrid = new QGridLayout(region);
    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(new QLabel(tr("all in"), region));
    fLengthUnit = new QComboBox(region);
    // The item order is part of the contract: showPage selects by getLengthComboIndex, and index 2
    // is µm.
    fLengthUnit->addItems({"m", "mm", QString::fromUtf8("µm"), "nm"});
    fLengthUnit->setCurrentIndex(2);
    unitRow->addWidget(fLengthUnit);
    unitRow->addStretch();
    rgrid->addLayout(unitRow, 0, 0, 1, 3);
    const char* axes[] = {"x", "y", "z"};
    const char* indexes[] = {"1", "2", "n"};
    for (int axis = 0; axis < 3; ++axis) {
        for (int k = 0; k < 3; ++k) {
            auto* cell = new QHBoxLayout;
            cell->addWidget(new QLabel(QString("%1<sub>%2</sub> :").arg(axes[axis], indexes[k]), region));
            auto* edit = new QLineEdit(region);
            cell->addWidget(edit);
            cell->addStretch();
            // Three slots per axis: z2 has axis 2 and k = 1, so slot 7. showPage casts the slot to
            // TFieldInputTexts::Edit, so that enum must run x1, x2, xn, y1 and so on.
            fRegionEdits[axis * 3 + k] = edit;
            rgrid->addLayout(cell, k + 1, axis);
        }
    }
    page->addWidget(region);
    // The preview of the region under the contact with the load's surface
    // stress.
    fPreview = new QLabel(content);
    fPreview->setObjectName("RegionPreview");
    fPreview->setFixedSize(497, 329);
    auto* previewRow = new QHBoxLayout;
    auto* previewColumn = new QVBoxLayout;
    previewColumn->addWidget(fPreview);
    previewRow->addLayout(previewColumn);
    // Saving the picture; the dialog never blocks.
    auto* save = new QPushButton(tr("save picture"), content);
    save->setObjectName("SaveCubeImage");
    save->setCursor(Qt::PointingHandCursor);
    connect(save, &QPushButton::clicked, this, [this] {
        auto* dialog = createSaveFileDialog(this, tr("save as"), {}, previewSaveFilters().join(";;"));
        // fileSelected comes only when the user accepts, so a cancelled dialog writes nothing.
        connect(dialog, &QFileDialog::fileSelected, this,
                [this](const QString& aFile) { savePreview(aFile.toStdString()); });
        dialog->open();
    });
    // The preview's options: what the map shows, and the grid.
    auto* previewOptions = new QHBoxLayout;
    fDrawStress = new QCheckBox(tr("draw stress"), content);
    fDrawStress->setObjectName("stressCB");
    fDrawStress->setChecked(true);
    fStressComponent = new QComboBox(content);
    fStressComponent->setObjectName("StressComboBox");
    // drawPreview passes the index as stressIndex, so the order of these entries picks the stress
    // component.
    fStressComponent->addItems({"normal stress z", "shearing stress xz", "shearing stress yz"});
    fShowMesh = new QCheckBox(tr("show grid"), content);
    fShowMesh->setObjectName("showMeshCB");
    fShowMesh->setChecked(true);
    previewOptions->addWidget(fDrawStress);
    previewOptions->addWidget(fStressComponent);
    previewOptions->addWidget(fShowMesh);
    previewOptions->addStretch();
    previewOptions->addWidget(save);
    previewColumn->addLayout(previewOptions);
    // One list for two uses: these are enabled again after the locking pass, and drawPreview hides
    // them together when the picture is empty.
    fPreviewOptions = {fDrawStress, fStressComponent, fShowMesh, save};
    previewRow->addSpacing(16);
    previewRow->addWidget(buildOptions(content), 0, Qt::AlignTop);
    previewRow->addStretch();
    page->addLayout(previewRow);
    page->addStretch();
    sizeRegionEdits();

    // This edition shows the inputs read-only.
    for (auto& edit : fForceEdits)
        edit->disable();
    for (QWidget* w : findChildren<QLineEdit*>())
        w->setEnabled(false);
    // findChildren walks the whole tree, so this loop and the next also reach the preview's own
    // boxes; enabling those again therefore has to come after both.
    for (QWidget* w : findChildren<QComboBox*>())
        w->setEnabled(false);
    for (QWidget* w : findChildren<QCheckBox*>())
        w->setEnabled(false);
    // The preview's options change only the picture.
    for (QWidget* w : fPreviewOptions)
        w->setEnabled(true);
    const auto redraw = [this] {
        if (fPage)
            drawPreview(*fPage);
    };
    connect(fDrawStress, &QCheckBox::toggled, this, redraw);
    connect(fShowMesh, &QCheckBox::toggled, this, redraw);
    connect(fStressComponent, &QComboBox::currentIndexChanged, this, redraw);
}

// Copies the page's values into the widgets. The texts come before sizeRegionEdits, which measures
// them, and fPage is set before the preview is drawn, so later redraws use the same page.
void TConfigForm::showPage(TCalcPage& aPage)
{
    TCalcPageInputs& in = aPage.inputs();
    fNormalForceLabel->setText(QString::fromStdString(in.normalForceCaption));
    for (int i = 0; i < 5; ++i) {
        // F, at index 0, is never a ratio. A ratio shows its percentage in place of the force, for
        // example 30 as "30 %".
        const bool ratio = i > 0 && in.ratios[i].isRatio;
        fForceEdits[i]->setComboIndex(in.forces[i].unitIndex);
        forceEdit(i)->setText(ratio ? QString::number(in.ratios[i].percent) + " %"
                                    : QString::fromStdString(in.forces[i].text));
        if (fRatioBoxes[i])
            fRatioBoxes[i]->setChecked(ratio);
    }
    fBetaEdit->setText(QString::fromStdString(formatFloatGeneral(in.beta, 15)));
    fLengthUnit->setCurrentIndex(in.region.getLengthComboIndex());
    for (int i = 0; i < 9; ++i) {
        fRegionEdits[i]->setText(
            QString::fromStdString(in.region.text(static_cast<TFieldInputTexts::Edit>(i))));
        // The start of a number, its sign above all, stays in view.
        fRegionEdits[i]->setCursorPosition(0);
    }
    sizeRegionEdits();
    fPage = &aPage;
    applyControls(aPage);
    drawPreview(aPage);
}

// Collects the region, the load and the chosen options into one input, draws it and shows the
// result. The page is read afresh on each call, so a changed option and a new page take the same
// path.
void TConfigForm::drawPreview(TCalcPage& aPage)
{
    TCalcPageInputs& in = aPage.inputs();
    TRegionPreviewInput preview;
    preview.contactRadius = getPublicA();
    try {
        // The logic works on a copy, which leaves the page's texts alone.
        TFieldInputTexts shown = in.region;
        TFieldInputLogic logic(shown);
        // Region before loads: if a load text fails to parse, the region is already stored and its
        // outline can still be drawn.
        preview.shownRegion = logic.getValues();
        preview.maxInput = logic.getMaxInput();
        TPreviewLoads loads;
        loads.f = in.getNormalForceValueInNewton();
        loads.tx = in.getLateralXValueInNewton();
        loads.ty = in.getLateralYValueInNewton();
        loads.rot = in.getRotationValueInNewton();
        loads.mt = in.getTiltingValueInNewton();
        loads.directionInDegrees = in.beta;
        TIndenterRecord first;
        // The count is tested first, so an empty list gives null and previewLoadDot falls back to
        // radius 1. Only the first indenter is used.
        const PIndenterListItem item = getIndenterListCount() > 0 ? getIndenterList() : nullptr;
        if (item) {
            first.x = item->x;
            first.y = item->y;
            first.a = item->a;
            first.c0 = item->c0;
            first.c2 = item->c2;
            first.c4 = item->c4;
            first.c6 = item->c6;
        }
        preview.dots = {previewLoadDot(loads, item ? &first : nullptr)};
    } catch (const std::exception&) {
        // A text that is no number leaves the map without a load.
        preview.dots.clear();
    }
    preview.stressIndex = fStressComponent->currentIndex();
    preview.drawStress = fDrawStress->isChecked();
    preview.showMesh = fShowMesh->isChecked();
    fPreviewImage = drawRegionPreview(preview);
    fPreview->setPixmap(QPixmap::fromImage(fPreviewImage));
    // Hidden options keep their checked states, so they return unchanged when a contact appears.
    const bool options = !previewIsEmpty(preview.contactRadius, preview.loadDotCount);
    for (QWidget* w : fPreviewOptions)
        w->setVisible(options);
}

bool TConfigForm::savePreview(const std::string& aFileName)
{
    // This edition has no PDF writer: a ".pdf" name gets the writer's
    // message and no file.
    return saveBitmapToImageFile(nullptr, aFileName, shownPreview(), 96, nullptr);
}

QImage TConfigForm::shownPreview() const
{
    // The preview is transparent where nothing is drawn: the picture gets
    // the page's background there, as the page shows it (a JPEG would turn
    // it black and hide the black grid and labels).
    QImage shown(fPreviewImage.size(), QImage::Format_RGB32);
    shown.fill(fPreview->palette().color(fPreview->backgroundRole()));
    QPainter painter(&shown);
    painter.drawImage(0, 0, fPreviewImage);
    painter.end();
    return shown;
}

QStringList TConfigForm::previewSaveFilters()
{
    QStringList filters;
    // Builds Qt's filter form, a description followed by its patterns in brackets; the constructor
    // joins the entries with ";;".
    for (const auto& [description, pattern] : figureFileFilters(nullptr))
        filters << QString::fromStdString(description + " (" + pattern + ")");
    return filters;
}

// Runs again for each page, and the search starts from the minimum each time, so the edits also
// shrink back after long values. The first edit's font, margins and frame stand for all nine.
void TConfigForm::sizeRegionEdits()
{
    // All nine edits get the width of the longest value they show, at least
    // that of a signed number of ten digits, so no value scrolls out of view.
    const QFontMetrics metrics(fRegionEdits[0]->font());
    int longest = metrics.horizontalAdvance("-0000.00000");
    for (QLineEdit* edit : fRegionEdits)
        longest = std::max(longest, metrics.horizontalAdvance(edit->text()));
    QLineEdit* probe = fRegionEdits[0];
    const QMargins text = probe->textMargins();
    const QMargins contents = probe->contentsMargins();
    // The frame counts on both sides, or not at all for a frameless edit. Text of 80 pixels with a
    // frame of 1 and no margins gives 80 + 2 + 4 + 2 = 88.
    const int frame =
        probe->hasFrame() ? 2 * probe->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, probe) : 0;
    // The line edit keeps 2 pixels on either side of its text, and the
    // cursor needs one more.
    const int width =
        longest + text.left() + text.right() + contents.left() + contents.right() + frame + 2 * 2 + 2;
    for (QLineEdit* edit : fRegionEdits)
        edit->setFixedWidth(width);
}

} // namespace lamivex
