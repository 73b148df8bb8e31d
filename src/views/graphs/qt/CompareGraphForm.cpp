/*
 * Shows the compare window and keeps its controls, the filter state in the logic and the drawn
 * graph in step. The graph and controls are made late: the first show, or a method that needs
 * them, goes through build(), which does its work once. A click travels through controlChanged,
 * which copies the controls into the logic's filters, lets the logic choose the curves and then
 * updates the project label. In the other direction, the logic reports changed filters and
 * writeFilterControls puts them into the controls. Exports change the graph's background, and for
 * sized pictures the line sizes, and put them back afterwards.
 */
#include "views/graphs/qt/CompareGraphForm.h"

#include "app/widgets/MessageDialog.h"
#include "app/widgets/qt/FirstShow.h"
#include "app/widgets/qt/NativeControlsQt.h"
#include "core/base/FileNameHelpers.h"
#include "core/base/Messages.h"
#include "views/common/FieldComponentList.h"
#include "views/common/GraphUtilities.h"
#include "views/common/qt/ComboBoxItems.h"
#include "views/common/qt/PictureFiles.h"
#include "views/graphs/qt/CompareManageForm.h"
#include "views/graphs/qt/PixelDimForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace lamivex {

TCompareGraphForm::TCompareGraphForm(QWidget* parent) : QWidget(parent)
{
    setWindowTitle("Compare");
    resize(784, 559);
    QFont f("Tahoma");
    f.setPointSize(8);
    setFont(f);
    // The logic gets a function rather than a reference because no graph exists yet. The first
    // call of it runs graph(), which builds the contents, so the logic may ask for the graph
    // before the window was shown.
    fLogic = std::make_unique<TCompareGraphLogic>([this]() -> TQVLineGraph& { return graph(); });
    fSaveFileChooser = [this]() -> std::string {
        // No file dialog blocks a test or an automatic run.
        if (!modalDialogsAllowed())
            return {};
        return askSaveFileName(this, "save graph", QString(),
                               "PNG (*.png);;JPG (*.jpg);;JPEG (*.jpeg);;BMP (*.bmp);;"
                               "PDF (*.pdf);;EMF (*.emf)")
            .toStdString();
    };
    fLogic->setFiltersChangedProc([this] { writeFilterControls(); });
    // The manager is shared by the whole program, so it is pointed at this form's logic before it
    // is shown. Otherwise it could still list the curves of another compare window.
    fManageGraphs = [this] {
        TCompareManageForm& manager = getCompareGraphManager();
        manager.createComponents(fLogic.get());
        manager.showWindow();
    };
    // A new curve rebuilds the manager's rows at once, so a manager that is already open lists it.
    // This also switches the manager to this form's curves, and creates it if it does not exist
    // yet.
    fLogic->setDrawerAddedProc([this] { getCompareGraphManager().createComponents(fLogic.get()); });
    // This minimum is larger than the size set above, so Qt enlarges the form to it.
    setMinimumSize(800, 598);
    new TFirstShowHook(*this, [this] { build(); });
}

// Const so that the const accessors can trigger the late construction, hence the cast. A non-null
// fGraph marks the contents as made, and further calls return at once.
void TCompareGraphForm::build() const
{
    if (!fGraph)
        const_cast<TCompareGraphForm*>(this)->buildContents();
}

void TCompareGraphForm::buildContents()
{
    // The graph comes first because its pointer is the mark that build() tests. A call back into
    // build() while the controls are being made then returns instead of starting a second round.
    fGraph = std::make_unique<TQCPLineGraph>();
    auto* outer = new QHBoxLayout(this);
    auto* panel = new QWidget(this);
    panel->setObjectName("Panel");
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, Qt::white);
    panel->setPalette(pal);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(9, 8, 8, 8);

    auto* left = new QVBoxLayout();
    fUnitLabel = new QLabel(panel);
    fUnitLabel->setVisible(false);
    left->addWidget(fUnitLabel);
    auto* graphHost = new QWidget(panel);
    graphHost->setMinimumSize(560, 417);
    left->addWidget(graphHost, 1);
    row->addLayout(left, 1);
    fGraph->alignToFullParentSpace(graphHost, fLogic.get());
    fGraph->setPointMarginsInRanges(true); // end points whole inside the frame
    fGraph->setLegendRoomInRanges(true);   // the legend does not hide the curves' ends

    auto* right = new QGroupBox("presentation settings", panel);
    right->setFixedWidth(180);
    auto* rightLayout = new QVBoxLayout(right);
    row->addWidget(right);

    // The name serves both as object name and as key in fChecks, where the rest of the form looks
    // the box up. The tag tells the logic which control was used; -1 stands for no particular
    // sender. Boxes made with visible = false are hidden explicitly, so showing the window does
    // not reveal them; the design methods do.
    auto addCheck = [&](QLayout* l, const char* name, const char* caption, int tag, bool visible) {
        auto* c = new QCheckBox(caption, right);
        c->setObjectName(name);
        c->setChecked(true);
        c->setVisible(visible);
        l->addWidget(c);
        fChecks[name] = c;
        // The clicked signal comes from the user and not from setChecked. Code can therefore set
        // several boxes and refresh once afterwards through changeGraphs().
        connect(c, &QCheckBox::clicked, this, [this, tag] { controlChanged(tag); });
    };
    auto* dim = new QGroupBox("dimension", right);
    fDimensionBox = dim;
    auto* dimLayout = new QVBoxLayout(dim);
    addCheck(dimLayout, "xCheckBox", "x", kTagX, true);
    addCheck(dimLayout, "yCheckBox", "y", kTagY, true);
    addCheck(dimLayout, "zCheckBox", "z", kTagZ, true);
    addCheck(dimLayout, "maxLoadCheckBox", "max load", -1, false);
    addCheck(dimLayout, "depthCheckBox", "depth", -1, false);
    addCheck(dimLayout, "critOptResults", "results", -1, false);
    addCheck(dimLayout, "critOptMatStressedCB", "material stressed", -1, false);
    addCheck(dimLayout, "critOptIndStressedCB", "counterpart stressed", -1, false);
    rightLayout->addWidget(dim);

    auto* values = new QGroupBox("values", right);
    auto* valuesLayout = new QVBoxLayout(values);
    // The buttons have one parent, which makes them exclusive in Qt: checking one unchecks the
    // others, hidden ones included. The order of the calls is the order in the layout, which is
    // why the component list is added between two groups of them.
    auto addRadio = [&](const char* name, const char* caption, int tag, bool visible) {
        auto* r = new QRadioButton(caption, values);
        r->setObjectName(name);
        r->setVisible(visible);
        valuesLayout->addWidget(r);
        fRadios[name] = r;
        connect(r, &QRadioButton::clicked, this, [this, tag] { controlChanged(tag); });
    };
    addRadio("wdRadioButton", "wear depth", -1, false);
    addRadio("zrRadioButton", "Z(r)", -1, false);
    addRadio("loadRadioButton", "loads", -1, false);
    addRadio("stressRadioButton", "stresses", kTagStresses, true);
    addRadio("displacementRadioButton", "displacements", kTagDisplacements, true);
    addRadio("energyRadioButton", "energies", kTagEnergies, true);
    addRadio("noUnitRadioButton", "values without unit", kTagNoUnit, true);
    addRadio("allRadioButton", "all", kTagAll, true);
    addRadio("selectRadioButton", "select one:", kTagSelectOne, true);
    fComponents = new QComboBox(values);
    fComponents->setObjectName("WerteComboBox");
    TComboBoxItems items(fComponents);
    fillFieldComponentComboBox(&items);
    valuesLayout->addWidget(fComponents);
    // The activated signal reports a choice made by the user; setCurrentIndex from code does not
    // raise it, so filling in a stored component causes no redraw.
    connect(fComponents, &QComboBox::activated, this, [this] { controlChanged(kTagComponentList); });
    addRadio("nyRadioButton", "Poisson's ratio", -1, false);
    addRadio("emodRadioButton", "Young's modulus", -1, false);
    addRadio("YieldRadioButton", "Yield strength", -1, false);
    addRadio("thicknessRadioButton", "Thickness", -1, false);
    addRadio("radiusRadioButton", "Radius", -1, false);
    // The choice that remains if none of the value flags in the logic's filters is set when they
    // are copied in below.
    fRadios["allRadioButton"]->setChecked(true);
    rightLayout->addWidget(values);

    auto* legendBox = new QGroupBox("legend", right);
    auto* legendLayout = new QVBoxLayout(legendBox);
    fLegend = new TGraphLegendForm(legendBox);
    fLegend->setCaller(fLogic.get());
    legendLayout->addWidget(fLegend);
    rightLayout->addWidget(legendBox);
    fLogic->setLegend(fLegend);

    fShowProject = new QCheckBox("show project name", right);
    fShowProject->setObjectName("CheckBox1");
    // Ticking merely shows or hides the label. Its text is kept current by controlChanged even
    // while it is hidden, so no redraw is needed here.
    connect(fShowProject, &QCheckBox::clicked, this,
            [this] { fUnitLabel->setVisible(fShowProject->isChecked()); });
    rightLayout->addWidget(fShowProject);
    rightLayout->addStretch(1);

    // Below the graph: manage, save, and the switch to the field comparison
    // (which this program does not have, so it stays hidden).
    auto* buttons = new QHBoxLayout();
    fManageButton = new QPushButton("manage graphs", panel);
    fManageButton->setObjectName("ManageButton");
    fSaveButton = new QToolButton(panel);
    fSaveButton->setObjectName("SaveGraphButton");
    fSaveButton->setToolTip("save graph to file");
    fSaveButton->setIcon(saveFigurePicture());
    fSaveButton->setAutoRaise(true);
    fSwitchButton = new QPushButton("switch to field comparison", panel);
    fSwitchButton->setObjectName("Button1");
    fSwitchButton->setVisible(false);
    buttons->addWidget(fManageButton);
    buttons->addWidget(fSaveButton);
    buttons->addStretch(1);
    buttons->addWidget(fSwitchButton);
    left->addLayout(buttons);
    connect(fManageButton, &QPushButton::clicked, this, [this] {
        if (fManageGraphs)
            fManageGraphs();
    });
    connect(fSaveButton, &QToolButton::clicked, this, [this] { saveGraphToFile(); });
    // Filters may have been set on the logic before the controls existed. They are copied in last,
    // when the controls they go to have been made.
    putFiltersIntoControls();
    // Made while shown (its first show): laid out and shown now, as
    // children made before the show would have been.
    if (isVisible()) {
        outer->activate();
        panel->show();
    }
}

// Copies the filters into the controls without a redraw, since setting a control from code raises
// neither clicked nor activated. The names must be keys of fChecks and fRadios, because at()
// throws for an unknown one.
void TCompareGraphForm::putFiltersIntoControls()
{
    const auto& f = fLogic->filters();
    const std::pair<const char*, bool> checks[] = {{"xCheckBox", f.x},
                                                   {"yCheckBox", f.y},
                                                   {"zCheckBox", f.z},
                                                   {"maxLoadCheckBox", f.maxLoad},
                                                   {"depthCheckBox", f.depth},
                                                   {"critOptResults", f.results},
                                                   {"critOptMatStressedCB", f.materialStressed},
                                                   {"critOptIndStressedCB", f.counterpartStressed}};
    for (const auto& [name, on] : checks)
        fChecks.at(name)->setChecked(on);
    const std::pair<const char*, bool> radios[] = {{"wdRadioButton", f.wearDepth},
                                                   {"zrRadioButton", f.zr},
                                                   {"loadRadioButton", f.loads},
                                                   {"stressRadioButton", f.stresses},
                                                   {"displacementRadioButton", f.displacements},
                                                   {"energyRadioButton", f.energies},
                                                   {"noUnitRadioButton", f.noUnit},
                                                   {"allRadioButton", f.all},
                                                   {"selectRadioButton", f.selectOne},
                                                   {"nyRadioButton", f.poisson},
                                                   {"emodRadioButton", f.youngsModulus},
                                                   {"YieldRadioButton", f.yieldStrength},
                                                   {"thicknessRadioButton", f.thickness},
                                                   {"radiusRadioButton", f.radius}};
    // The first flag that is set wins. The buttons are exclusive, so going on would let a later
    // flag replace an earlier one.
    for (const auto& [name, on] : radios)
        if (on) {
            fRadios.at(name)->setChecked(true);
            break;
        }
    // An index outside the list, such as -1, leaves the current entry as it is.
    if (f.selectedComponent >= 0 && f.selectedComponent < fComponents->count())
        fComponents->setCurrentIndex(f.selectedComponent);
}

// Brings in the x, y and z choices and the single component, then lets controlChanged read the
// controls back and redraw. That reading covers the other filter fields too, so they end up with
// what the controls show.
void TCompareGraphForm::writeFilterControls()
{
    // Must come before the lookups: the maps are empty until the contents are made, and at() would
    // throw.
    build();
    const auto& f = fLogic->filters();
    fChecks.at("xCheckBox")->setChecked(f.x);
    fChecks.at("yCheckBox")->setChecked(f.y);
    fChecks.at("zCheckBox")->setChecked(f.z);
    if (f.selectOne) {
        fRadios.at("selectRadioButton")->setChecked(true);
        // An index past the end clears the selection. In a list of 30 entries, 29 is selected and
        // 30 becomes -1.
        fComponents->setCurrentIndex(f.selectedComponent < fComponents->count() ? f.selectedComponent : -1);
    }
    controlChanged(-1);
}

// Paints the save button's icon in code: a small framed plot with a curve, and a downward arrow at
// its right.
QPixmap TCompareGraphForm::saveFigurePicture()
{
    QPixmap pm(22, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 14, 12);
    // Switched on after the frame is drawn, so the frame keeps sharp edges while the slanted lines
    // are smoothed.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x20, 0x60, 0xC0), 2));
    p.drawPolyline(QPolygon({QPoint(3, 11), QPoint(7, 6), QPoint(10, 8), QPoint(14, 3)}));
    p.setPen(QPen(QColor(0x10, 0x90, 0x30), 2));
    p.drawLine(18, 6, 18, 16);
    p.drawPolyline(QPolygon({QPoint(15, 13), QPoint(18, 16), QPoint(21, 13)}));
    return pm;
}

bool TCompareGraphForm::saveGraphToFile()
{
    // An empty name, or no chooser at all, ends the call before anything is built or written.
    const std::string name = fSaveFileChooser ? fSaveFileChooser() : std::string();
    if (name.empty())
        return false;
    build();
    const int w = fGraph->getGraphWidth(), h = fGraph->getGraphHeight();
    if (isPictureFileName(name)) {
        // A dialog set by setPictureSizeDialog takes precedence over the program's own. It starts
        // from the graph's present size, so accepting that size unchanged exports at scale 1.
        IPixelDimensionDialog* size = fSizeDialog ? fSizeDialog : getPixelDimensionDialog();
        size->SetVars(w, h);
        if (!size->showPageModal())
            return false;
        // Lives on the stack for the duration of the call and is passed along whatever the picture
        // type; savePictureWithSize decides whether it is used.
        TQtPDFExportGraph2D pdf;
        return savePictureWithSize(size->getX(), size->getY(), size->getDPI(), name, &pdf);
    }
    if (isEmfFile(name))
        return saveGraphAsMetafile(name);
    return false;
}

bool TCompareGraphForm::saveGraphAsMetafile(const std::string& aFileName)
{
    // The graph at its size on a white background, legend included.
    build();
    // Remembered because the export changes the colour of the graph on screen. The catch below
    // turns a failed write into message 1405 and a false result, so the colour is still put back.
    const TQVColor background = fGraph->getGraphColor();
    fGraph->setGraphColor(0xFFFFFF);
    bool ok = true;
    try {
        fGraph->saveGraphAsMetafile(aFileName, windowTitle().toStdString());
    } catch (const std::exception& e) {
        showInputError(1405, aFileName + ": " + e.what());
        ok = false;
    }
    fGraph->setGraphColor(background);
    return ok;
}

// The legend is a child widget, and QWidget deletes children after this class's members are gone,
// so it outlives the logic and must forget it first. The manager is detached here too, while the
// logic it points to still exists.
TCompareGraphForm::~TCompareGraphForm()
{
    if (fLegend)
        fLegend->setCaller(nullptr);
    releaseCompareGraphManager(fLogic.get());
}

// Finds a box by its object name, for example "xCheckBox", building the contents if necessary. An
// unknown name gives null rather than an exception.
QCheckBox* TCompareGraphForm::checkBox(const char* aName) const
{
    build();
    auto it = fChecks.find(aName);
    return it == fChecks.end() ? nullptr : it->second;
}

QRadioButton* TCompareGraphForm::radioButton(const char* aName) const
{
    build();
    auto it = fRadios.find(aName);
    return it == fRadios.end() ? nullptr : it->second;
}

// Copies the whole state of the controls into the logic's filters, hidden controls included. The
// contents must be built, as the lookups throw otherwise.
void TCompareGraphForm::readControls()
{
    auto& f = fLogic->filters();
    auto checked = [&](const char* n) { return fChecks.at(n)->isChecked(); };
    auto radio = [&](const char* n) { return fRadios.at(n)->isChecked(); };
    // Asks isHidden and not isVisible: a button in a window that is not on screen is not visible,
    // yet it still belongs to the layout unless it was hidden explicitly.
    auto shown = [&](const char* n) { return !fRadios.at(n)->isHidden(); };
    f.x = checked("xCheckBox");
    f.y = checked("yCheckBox");
    f.z = checked("zCheckBox");
    f.maxLoad = checked("maxLoadCheckBox");
    f.depth = checked("depthCheckBox");
    f.results = checked("critOptResults");
    f.materialStressed = checked("critOptMatStressedCB");
    f.counterpartStressed = checked("critOptIndStressedCB");
    f.wearDepth = radio("wdRadioButton");
    f.zr = radio("zrRadioButton");
    f.loads = radio("loadRadioButton");
    f.stresses = radio("stressRadioButton");
    f.displacements = radio("displacementRadioButton");
    f.energies = radio("energyRadioButton");
    f.noUnit = radio("noUnitRadioButton");
    f.all = radio("allRadioButton");
    f.selectOne = radio("selectRadioButton");
    f.poisson = radio("nyRadioButton");
    f.youngsModulus = radio("emodRadioButton");
    f.yieldStrength = radio("YieldRadioButton");
    f.thickness = radio("thicknessRadioButton");
    f.radius = radio("radiusRadioButton");
    f.wearDepthVisible = shown("wdRadioButton");
    f.zrVisible = shown("zrRadioButton");
    f.displacementsVisible = shown("displacementRadioButton");
    f.noUnitVisible = shown("noUnitRadioButton");
    // With nothing selected the index is -1 and the text is empty.
    f.selectedComponent = fComponents->currentIndex();
    f.selectedComponentText = fComponents->currentText().toStdString();
}

// Every refresh passes through here. The controls are read first because the logic works from its
// filter state, and the label is fetched last, after the logic has changed the displayed curves.
void TCompareGraphForm::controlChanged(int aTag)
{
    build();
    readControls();
    // The component list can be used only while the single-value choice is checked.
    fComponents->setEnabled(fLogic->filters().selectOne);
    fLogic->changeDisplayedGraphs(aTag);
    fUnitLabel->setText(QString::fromStdString(fLogic->getProjectLabel()));
}

void TCompareGraphForm::setCLDesign()
{
    build();
    for (const char* n : {"maxLoadCheckBox", "xCheckBox", "yCheckBox", "zCheckBox"})
        fChecks.at(n)->setVisible(false);
    // Hiding is not enough, because readControls also takes the state of hidden boxes. y and z are
    // cleared, while x keeps its state. The change reaches the curves at the next refresh, such as
    // changeGraphs().
    fChecks.at("yCheckBox")->setChecked(false);
    fChecks.at("zCheckBox")->setChecked(false);
    for (const char* n :
         {"selectRadioButton", "energyRadioButton", "noUnitRadioButton", "displacementRadioButton"})
        fRadios.at(n)->setVisible(false);
    fComponents->setVisible(false);
    // Made hidden in buildContents and revealed for this layout.
    fRadios.at("loadRadioButton")->setVisible(true);
}

void TCompareGraphForm::setGlimvarDesign()
{
    build();
    for (const char* n : {"maxLoadCheckBox", "xCheckBox", "yCheckBox", "zCheckBox"})
        fChecks.at(n)->setVisible(false);
    fChecks.at("yCheckBox")->setChecked(false);
    fChecks.at("zCheckBox")->setChecked(false);
    // Unlike setCLDesign this also hides the loads, and it offers Z(r) and wear depth instead.
    for (const char* n : {"selectRadioButton", "energyRadioButton", "noUnitRadioButton",
                          "displacementRadioButton", "loadRadioButton"})
        fRadios.at(n)->setVisible(false);
    fComponents->setVisible(false);
    // readControls passes the visibility of these two on to the logic, so showing them changes the
    // filter state at the next refresh as well as the layout.
    fRadios.at("zrRadioButton")->setVisible(true);
    fRadios.at("wdRadioButton")->setVisible(true);
}

void TCompareGraphForm::setCritLoadOptimumDesign()
{
    build();
    fRadios.at("nyRadioButton")->setVisible(true);
    // One of the values that stay visible has to be checked, since the previous choice may be
    // among those hidden below. Checking it unchecks the others in the group.
    fRadios.at("nyRadioButton")->setChecked(true);
    for (const char* n : {"emodRadioButton", "thicknessRadioButton", "YieldRadioButton", "radiusRadioButton"})
        fRadios.at(n)->setVisible(true);
    for (const char* n : {"selectRadioButton", "allRadioButton", "noUnitRadioButton", "energyRadioButton",
                          "displacementRadioButton", "loadRadioButton", "stressRadioButton", "wdRadioButton",
                          "zrRadioButton"})
        fRadios.at(n)->setVisible(false);
    fComponents->setVisible(false);
    for (const char* n : {"xCheckBox", "yCheckBox", "zCheckBox", "maxLoadCheckBox", "depthCheckBox"})
        fChecks.at(n)->setVisible(false);
    for (const char* n : {"critOptResults", "critOptIndStressedCB", "critOptMatStressedCB"})
        fChecks.at(n)->setVisible(true);
    // The group box now holds the result and stress boxes instead of the dimensions, so its title
    // changes with them.
    fDimensionBox->setTitle("types");
    fLegend->drawLegendCheckBox()->setChecked(false);
}

void TCompareGraphForm::selectValue(int aValue)
{
    build();
    // The order must follow the value numbers, because the value minus 106 is the index: 108 gives
    // 2, the yield strength.
    const char* names[] = {"nyRadioButton", "emodRadioButton", "YieldRadioButton", "thicknessRadioButton",
                           "radiusRadioButton"};
    if (aValue >= 106 && aValue <= 110)
        fRadios.at(names[aValue - 106])->setChecked(true);
}

bool TCompareGraphForm::savePictureWithSize(int aWidth, int aHeight, int aDpi, const std::string& aFileName,
                                            IPDFExportGraph2D* aPdfExport)
{
    build();
    // The casts keep the fraction: 900 pixels for a graph 600 wide give 1.5, where integer
    // division would give 1.
    const double sx = double(aWidth) / fGraph->getGraphWidth();
    const double sy = double(aHeight) / fGraph->getGraphHeight();
    // Lines have one thickness for both directions, so they grow by the geometric mean of the two
    // scales. With sx = 2 and sy = 8 the factor is sqrt(16) = 4. The returned sizes are needed to
    // undo this at the end.
    const auto sizes = fLogic->scaleLineSizes(std::sqrt(sx * sy));
    const TQVColor background = fGraph->getGraphColor();
    fGraph->setGraphColor(0xFFFFFF);
    bool ok = false;
    // A PDF name takes this way only with an exporter that reports PDF support. Otherwise, as with
    // the default null exporter, it is handled as a bitmap below.
    if (isPdfFile(aFileName) && aPdfExport && aPdfExport->withPDFExport()) {
        // Drawn by the plotting kit onto the PDF page: lines and text stay vectors.
        try {
            fGraph->saveGraphAsPdf(aFileName, aWidth, aHeight, aDpi);
            ok = true;
        } catch (const std::exception& e) {
            showInputError(1405, e.what());
        }
        fGraph->setGraphColor(background);
    } else {
        const QImage picture = fGraph->getGraphAsBitmap(sx, sy);
        // The picture has been taken by now, so the screen colour returns before the file is
        // written.
        fGraph->setGraphColor(background);
        ok = saveBitmapToImageFile(nullptr, aFileName, picture, aDpi, aPdfExport);
    }
    // Both ways lead here, a PDF write that threw included, since the exception is caught above.
    // Without this the curves on screen would keep the scaled sizes.
    fLogic->restoreLineSizes(sizes);
    return ok;
}

// Changes the size and keeps the family. Child widgets without a font of their own inherit it,
// including those made later by build(). Zero and negative sizes are ignored, as Qt needs a
// positive point size.
void TCompareGraphForm::setFontSize(int aSize)
{
    if (aSize <= 0)
        return;
    QFont f = font();
    f.setPointSize(aSize);
    setFont(f);
}

} // namespace lamivex
