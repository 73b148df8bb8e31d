/*
 * Builds the widgets for an evaluation's results once, in the constructor, and from then on copies
 * texts, table and visibility from the result page into them. The common path is refresh(): the
 * constructor, the button for E' and E'' and setGraph() all end in it. Calculations stay with the
 * page; the window triggers them and then shows what the page holds. The field graph is made apart
 * from the window: createStrelvoResultGraph() places it and installs the page's graph hooks, and
 * showResultField() feeds it a field and picks the slice.
 */
#include "modules/strelvo/qt/StrelvoResultsWindow.h"

#include "data/fields/QVField.h"
#include "views/fieldplot/qt/GraphComplete.h"

#include "app/services/StartUpServices.h"
#include "app/widgets/qt/NativeControlsQt.h"
#include "core/base/NumberText.h"
#include "core/params/PublicValues.h"
#include "persistence/ValueFormatting.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace lamivex {

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// The style selects by object name because a QLabel is a QFrame too: a bare QFrame rule would also
// draw the border around the labels inside the panel.
QFrame* roundedPanel(QWidget* aParent)
{
    auto* f = new QFrame(aParent);
    f->setObjectName("roundedPanel");
    f->setStyleSheet(
        "QFrame#roundedPanel { border: 1px solid #b8c4d4; border-radius: 6px; background: #f6f8fb; }");
    return f;
}

// The decimal separator is asked for on each call, so a changed setting shows with the next
// refresh().
std::string plain(double aValue)
{
    return formatFloatGeneral(aValue, 5, getDecimalSeparator());
}

} // namespace

// aPage is held by reference and already read in here. The middle panel gets the width the others
// leave: of 1008 pixels the margins take 8, the left panel 205 and the right one 248, so 547 less
// the layout spacing remain for the graph.
TStrelvoResultsWindow::TStrelvoResultsWindow(TStrelvoResultPage& aPage, QWidget* aParent)
    : QWidget(aParent, Qt::Window), fPage(aPage)
{
    setWindowTitle("Results");
    resize(1008, 679);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);

    // Top: the layer table and the corrected hardness bar.
    auto* layerPanel = roundedPanel(this);
    layerPanel->setFixedHeight(229);
    auto* layerLayout = new QVBoxLayout(layerPanel);
    fTable = createLayerResultsView(&fModel, layerPanel);
    layerLayout->addWidget(fTable, 1);
    auto* bar = new QHBoxLayout;
    fHardnessLabel = new QLabel("corrected hardness:");
    fHardnessLabel->setStyleSheet("font-weight: bold");
    fHardnessEdit = new QLineEdit;
    fHardnessEdit->setReadOnly(true);
    fHardnessEdit->setFrame(false);
    fHardnessEdit->setStyleSheet("font-weight: bold; background: transparent");
    fHardnessEdit->setFixedWidth(160);
    fReportButton = new QPushButton("create report");
    // Stays disabled until setReportCreationProc() brings a callable.
    fReportButton->setEnabled(false);
    auto* exportButton = new QPushButton("export results");
    bar->addWidget(fHardnessLabel);
    bar->addWidget(fHardnessEdit);
    bar->addStretch(1);
    bar->addWidget(fReportButton);
    bar->addWidget(exportButton);
    layerLayout->addLayout(bar);
    outer->addWidget(layerPanel);
    exportButton->setToolTip("export results");
    exportButton->setObjectName("exportResultsButton");
    connect(exportButton, &QPushButton::clicked, this, [this] { exportResultsButtonClick(); });

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);

    // Left: classic results, then measurement or time-dependent values.
    auto* left = roundedPanel(this);
    left->setFixedWidth(205);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->addWidget(new QLabel("classic results:"));
    fClassicH = new QLabel("H");
    fClassicE = new QLabel("E");
    leftLayout->addWidget(fClassicH);
    leftLayout->addWidget(fClassicE);
    fMeasurementPanel = new QWidget;
    auto* mp = new QGridLayout(fMeasurementPanel);
    mp->setContentsMargins(0, 8, 0, 0);
    const char* captions[] = {"F:", "h max:", "h0:", "B:", "n:", "ny:"};
    // Captions and label members pair up by index: i = 3 puts "B:" and the new label stored in fB
    // on grid row 3. A further line needs an entry in both arrays and a higher loop bound.
    QLabel** values[] = {&fForce, &fDepth, &fPlastic, &fB, &fN, &fNy};
    for (int i = 0; i < 6; ++i) {
        mp->addWidget(new QLabel(captions[i]), i, 0);
        *values[i] = new QLabel;
        mp->addWidget(*values[i], i, 1);
    }
    leftLayout->addWidget(fMeasurementPanel);
    // Built whether or not the evaluation has time values, because refresh() switches between this
    // panel and the measurement panel.
    fTimePanel = new QWidget;
    auto* tp = new QGridLayout(fTimePanel);
    tp->setContentsMargins(0, 8, 0, 0);
    fE0 = new QLabel("E0:");
    fE1 = new QLabel("E1:");
    fTau = new QLabel("c:");
    tp->addWidget(fE0, 0, 0, 1, 3);
    tp->addWidget(fE1, 1, 0, 1, 3);
    tp->addWidget(fTau, 2, 0, 1, 3);
    tp->addWidget(new QLabel("\xCF\x89:"), 3, 0);
    fOmega = new QLineEdit("0");
    tp->addWidget(fOmega, 3, 1);
    tp->addWidget(new QLabel("1/s"), 3, 2);
    auto* calcButton = new QPushButton("calc E' and E''");
    tp->addWidget(calcButton, 4, 0, 1, 3);
    fStorage = new QLabel("E':");
    fLoss = new QLabel("E'':");
    tp->addWidget(fStorage, 5, 0, 1, 3);
    tp->addWidget(fLoss, 6, 0, 1, 3);
    tp->addWidget(new QPushButton("show E' and E'' as function"), 7, 0, 1, 3);
    leftLayout->addWidget(fTimePanel);
    leftLayout->addStretch(1);
    body->addWidget(left);

    // Middle: the 2D field graph.
    fFigure = roundedPanel(this);
    auto* figureLayout = new QVBoxLayout(fFigure);
    fNoField = new QLabel("no stress field");
    fNoField->setAlignment(Qt::AlignCenter);
    fNoField->setStyleSheet("color: #7a8594; border: none; background: transparent");
    figureLayout->addWidget(fNoField);
    body->addWidget(fFigure, 1);

    // Right: the indent check.
    auto* right = roundedPanel(this);
    right->setFixedWidth(248);
    auto* rightLayout = new QVBoxLayout(right);
    fEstimateButton = new QPushButton("error estimates");
    rightLayout->addWidget(fEstimateButton, 0, Qt::AlignHCenter);
    rightLayout->addWidget(new QLabel("amount of measurement information"));
    fIndenterLabel = new QLabel("indenter contains ");
    rightLayout->addWidget(fIndenterLabel);
    // This box has no layout: showIndentCheck() sets the positions of its labels and its height by
    // hand. One label is made per layer counted here, and showIndentCheck() indexes the list by
    // layer number, so the layer amount must not grow while the window lives.
    fLayerBox = new QWidget;
    const int layers = fPage.getIndentCheckResults().getLayerAmount();
    for (int i = 1; i <= layers; ++i) {
        auto* l = new QLabel(fLayerBox);
        fLayerLabels.push_back(l);
    }
    fSubstrateLabel = new QLabel(fLayerBox);
    rightLayout->addWidget(fLayerBox);
    rightLayout->addStretch(1);
    fNoiseFloor = new QLabel("noise floor");
    fNoiseCheck = new QLabel;
    fNoiseCheck->setWordWrap(true);
    rightLayout->addWidget(fNoiseFloor);
    rightLayout->addWidget(fNoiseCheck);
    body->addWidget(right);

    // Runs after the layouts have given the labels their parents, since findChildren() sees only
    // descendants of the window. The style is appended, so an earlier setting such as bold stays.
    // The "no stress field" label is left out, as it has its own border and background style.
    for (auto* l : findChildren<QLabel*>())
        if (l->parentWidget() != fFigure)
            l->setStyleSheet(l->styleSheet() + "; border: none; background: transparent");
    fHardnessLabel->setStyleSheet("font-weight: bold; border: none; background: transparent");

    // Made after the loop above, so that loop cannot restyle labels in the estimates window.
    fEstimates = std::make_unique<TErrorEstimatesWindow>(fPage.getIndentCheckResults().estimates(), this);
    connect(fEstimateButton, &QPushButton::clicked, this, [this] {
        fEstimates->refresh();
        fEstimates->show();
    });
    // The callback and the file name are read at the click, so values set after construction
    // count.
    connect(fReportButton, &QPushButton::clicked, this, [this] {
        if (fReportProc)
            fReportProc(fProjectFileName);
    });
    connect(calcButton, &QPushButton::clicked, this, [this] {
        // The typed value must reach the page before refresh(), which writes the page's value back
        // into the edit. Text that is not a number counts as 0.
        fPage.setOmegaValue(strToFloatDef(fOmega->text().toStdString(), 0));
        fPage.calcStorageAndLossEmod();
        refresh();
    });
    // Has to come after the panels are built, because it writes to labels in them; only fGraph may
    // still be null.
    refresh();
}

TStrelvoResultsWindow::~TStrelvoResultsWindow() = default;

// The graph is created without a parent and set up first; setGraph() then adds it to the layout of
// the window's frame, which becomes its owner. The hooks assigned at the end replace those aPage
// held before, so a caller that still needs the old ones must save them first.
GraphComplete* createStrelvoResultGraph(TStrelvoResultsWindow& aWindow, TStrelvoResultPage& aPage)
{
    auto* graph = new GraphComplete;
    graph->setObjectName("StrelvoResultGraph");
    graph->setDebugName("strelvo result");
    graph->hideRightSideComponents();
    graph->hideRightSideGroupBox();
    graph->selectVMisesStress(false);
    graph->disableImage();
    graph->logic().showPositionClicked(false);
    graph->hideLeftSideGroupBox();
    graph->showPlasticRegion(true);
    // A panel of the results window, not a window of its own: it shrinks
    // with the window, so the results fit the module's sheet.
    graph->setMinimumSize(360, 300);
    aWindow.setGraph(graph);
    // The QPointer turns null when the graph is deleted with its window, so a hook left on the
    // page then does nothing. aPage is captured by reference: the hook must not be called after
    // the page is gone.
    aPage.redrawGraph = [guard = QPointer<GraphComplete>(graph), &aPage] {
        if (!guard)
            return;
        // Each view option is set only when it changes (a change draws),
        // then the plot is drawn once.
        guard->setAniStepValue(aPage.getAniStepValue());
        const auto& o = guard->logic().options();
        if (!o.deformedBody)
            guard->activeDeformedBodyIfPossible();
        if (!o.realIndenter)
            guard->setRealIndenterView();
        guard->selectVMisesStress(false);
        // The xz plane; a plane already shown keeps its position (the
        // field's own choice, through y = 0).
        if (o.xy || !o.xz || o.yz)
            guard->logic().planeClicked(false, true, false);
        if (!o.drawIndenter)
            guard->activeShowIndenterIfPossible();
        guard->fieldValueChanged();
    };
    aPage.showVonMisesGraph = [guard = QPointer<GraphComplete>(graph)] {
        if (guard)
            guard->selectVMisesStress(true);
    };
    return graph;
}

void showResultField(GraphComplete& aGraph, TStrelvoResultPage& aPage, const std::string& aProjectFileName)
{
    aGraph.setProjectFileName(aProjectFileName);
    aGraph.setStressField(aPage.getCompleteData().getField());
    aGraph.enableXYZButtons();
    aGraph.fillConfig();
    // A null field has been passed to the graph above as well. Without a field, or with fewer than
    // two y positions, there is no slice to choose.
    const IQVField* field = aPage.getCompleteData().getField();
    if (!field || field->getYCount() < 2)
        return;
    // The xz plane through the indent's centre, y = 0, where the stresses
    // peak.
    const auto& o = aGraph.logic().options();
    if (o.xy || !o.xz || o.yz)
        aGraph.logic().planeClicked(false, true, false);
    // Finds the y position nearest to 0. For y values -2, -1, 0, 1 the index moves from 0 to 1 to
    // 2 and stays there. The strict comparison keeps the first of two equal distances: -0.5 and
    // 0.5 give index 0.
    int centre = 0;
    for (int i = 1; i < field->getYCount(); ++i)
        if (std::abs(field->getYValue(i)) < std::abs(field->getYValue(centre)))
            centre = i;
    // The index counts y positions, so the xz plane has to be chosen before it is applied.
    aGraph.logic().positionSelected(centre);
}

void TStrelvoResultsWindow::setGraph(QWidget* aGraph)
{
    // fGraph is set before refresh(), which decides from it and the page's field whether the graph
    // or the "no stress field" label shows.
    fGraph = aGraph;
    fFigure->layout()->addWidget(aGraph);
    refresh();
}

QString TStrelvoResultsWindow::correctedHardnessLabel() const
{
    return fHardnessLabel->text();
}

QString TStrelvoResultsWindow::correctedHardnessValue() const
{
    return fHardnessEdit->text();
}

void TStrelvoResultsWindow::fillLayerResults()
{
    // The page works out its table first, then the model takes it; the other texts of the window
    // wait for the next refresh().
    fPage.fillLayerResults();
    fModel.setTable(fPage.getLayerResults());
}

bool TStrelvoResultsWindow::exportResultsButtonClick()
{
    // A factory, if set, replaces the standard save dialog. No dialog, a cancelled one or an empty
    // selection gives false; otherwise the result is that of the export to the first selected
    // name.
    const std::shared_ptr<INativeFileDialog> dialog =
        fFileDialogFactory ? fFileDialogFactory() : TFileDialogQt::create(this, QFileDialog::AcceptSave);
    if (!dialog)
        return false;
    dialog->setTitle("export results");
    dialog->setFilterAndDefaultExtension({{"Comma Separated Values", {"*.csv"}}}, ".csv");
    if (!dialog->selectFiles())
        return false;
    const std::vector<std::string> names = dialog->getSelectedFileNames();
    return !names.empty() && exportResultsToFile(fPage, names.front());
}

void TStrelvoResultsWindow::showMaximumStresses()
{
    fPage.showMaximumStresses();
    fModel.setTable(fPage.getLayerResults());
}

void TStrelvoResultsWindow::refresh()
{
    // The caption comes from the page's text too, so it can replace the one set in the
    // constructor.
    const auto [label, value] = splitHardnessText(fPage.correctedHardnessText());
    fHardnessLabel->setText(q(label));
    fHardnessEdit->setText(q(value));
    // An empty text falls back to the bare caption, so the line does not vanish before there is a
    // result.
    fClassicH->setText(q(fPage.classicHardnessText().empty() ? "H" : fPage.classicHardnessText()));
    fClassicE->setText(q(fPage.classicEmodText().empty() ? "E" : fPage.classicEmodText()));
    const auto& d = fPage.getCompleteData();
    fForce->setText(q(formatForceValue(d.getMaximumNormalForce())));
    fDepth->setText(q(formatLengthValue(d.getMaximumDepth())));
    fPlastic->setText(q(formatLengthValue(d.getPlasticDepth())));
    fB->setText(q(floatToStrFixed(d.getEffectiveIndenterB())));
    fN->setText(q(floatToStrFixed(d.getEffectiveIndenterN())));
    fNy->setText(q(plain(d.getPoissonRation())));
    // Exactly one of the two panels is switched on. The measurement labels are filled in either
    // case, the time labels only when their panel shows.
    fMeasurementPanel->setVisible(!fPage.showsTimeValues());
    fTimePanel->setVisible(fPage.showsTimeValues());
    if (fPage.showsTimeValues()) {
        fE0->setText(q(fPage.e0Text()));
        fE1->setText(q(fPage.e1Text()));
        fTau->setText(q(fPage.tauText()));
        fOmega->setText(q(floatToStrFixed(fPage.getOmegaValue())));
        fStorage->setText(q(fPage.storageModulusText().empty() ? "E':" : fPage.storageModulusText()));
        fLoss->setText(q(fPage.lossModulusText().empty() ? "E'':" : fPage.lossModulusText()));
    }
    const bool withField = fGraph && fPage.getCompleteData().getField();
    if (fGraph)
        fGraph->setVisible(withField);
    fNoField->setVisible(!withField);
    fModel.setTable(fPage.getLayerResults());
    showIndentCheck();
}

void TStrelvoResultsWindow::showIndentCheck()
{
    const auto& ic = fPage.getIndentCheckResults();
    fIndenterLabel->setText(q(ic.indenterLabel().text));
    for (int i = 1; i <= ic.getLayerAmount(); ++i) {
        const auto& src = ic.layerLabel(i);
        // Layers count from 1, the list from 0: layer 1 uses fLayerLabels[0].
        auto* l = fLayerLabels[static_cast<std::size_t>(i - 1)];
        l->setText(q(src.text));
        l->setGeometry(0, src.top, 240, 20);
        l->setVisible(src.visible);
    }
    fSubstrateLabel->setText(q(ic.substrateLabel().text));
    fSubstrateLabel->setGeometry(0, ic.substrateLabel().top, 240, 20);
    // As high as the labels shown, not as all layers would need.
    int bottom = fSubstrateLabel->geometry().bottom();
    for (auto* l : fLayerLabels)
        if (!l->isHidden())
            bottom = std::max(bottom, l->geometry().bottom());
    fLayerBox->setMinimumHeight(bottom + 8);
    fNoiseFloor->setText(q(ic.noiseFloorText()));
    fNoiseCheck->setText(q(ic.noiseCheckLabel().text));
    fNoiseCheck->setVisible(ic.noiseCheckLabel().visible);
    fEstimateButton->setVisible(ic.errorEstimatesActive());
}

void TStrelvoResultsWindow::updateWorstCaseEstimates(bool aDuringLoad)
{
    auto& ic = fPage.getIndentCheckResults();
    const bool estimated = ic.calcWorstCaseEstimates(fPage.inputs.estimate, aDuringLoad);
    // Refreshed even when nothing was estimated, so the estimates window follows the current
    // state.
    fEstimates->refresh();
    if (!estimated)
        return;
    // The question is modal and would hold up a load or an unattended run until someone answers.
    if (aDuringLoad || isTestMode() || getPublicAutomaticMode())
        return;
    // Whether to ask is decided by the indent check; the window only supplies the message box and
    // the action that shows the estimates.
    ic.askForShowingErrorEstimates(
        [this](const std::string& question, const std::string& caption) {
            return QMessageBox::question(this, q(caption), q(question), QMessageBox::Yes | QMessageBox::No) ==
                   QMessageBox::Yes;
        },
        [this] { fEstimates->show(); });
}

// An empty aProc disables the report button again. The file name is kept as given here and handed
// to aProc at each click.
void TStrelvoResultsWindow::setReportCreationProc(std::function<void(const std::string&)> aProc,
                                                  std::string aProjectFileName)
{
    fReportProc = std::move(aProc);
    fProjectFileName = std::move(aProjectFileName);
    fReportButton->setEnabled(static_cast<bool>(fReportProc));
}

} // namespace lamivex
