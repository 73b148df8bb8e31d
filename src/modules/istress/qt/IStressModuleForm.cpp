/*
 * Shows the window of the module as a row of buttons above a stack of pages. A click is handed to
 * fModule, which holds the state; moduleChanged then copies that state to the buttons and the
 * visible page. The form registers itself as the module's view at the end of its constructor and
 * withdraws in its destructor. Result graphs are drawn when their page comes to the front, or
 * through resultGraphChanged and resultFieldsChanged.
 */
#include "modules/istress/qt/IStressModuleForm.h"

#include "app/modules/ModuleUsage.h"
#include "app/startup/qt/ModuleProjectMenuQt.h"
#include "modules/istress/qt/IStressResultPage.h"
#include "views/fieldplot/qt/FieldPlotPainter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace lamivex {

IStressModuleForm::IStressModuleForm(TIStressModule& aModule, QWidget* aMaterialPage, QWidget* aLoadPage,
                                     QWidget* aParent)
    : QWidget(aParent), fModule(aModule)
{
    setObjectName("IStressModuleForm");
    setWindowTitle("istress module");
    auto* bar = new QHBoxLayout;
    auto button = [&](const char* aText) {
        auto* b = new QPushButton(aText);
        b->setFixedSize(95, 25);
        b->setCheckable(true);
        bar->addWidget(b);
        return b;
    };
    fMaterial = button("material");
    fLoad = button("load");
    fResult = button("result");
    fGraph = button("graph");
    fCarryLoad = button("carrying load");
    bar->addStretch(1);
    fClose = new QPushButton("close iStress module");
    fClose->setFixedSize(146, 25);
    bar->addWidget(fClose);

    // Pages in the order of the module's tabs; the tab headers stay hidden.
    fPages = new QStackedWidget;
    fResultPage = new IStressResultPage(aModule);
    fResultGraph = new QLabel;
    fResultGraph->setObjectName("istressResultGraph");
    fResultGraph->setAlignment(Qt::AlignCenter);
    fResultGraph->setMinimumSize(320, 260);
    // A page's position must equal the number of its TIStressTab value, because moduleChanged
    // casts the tab to an index. The empty widgets hold places: counted from 0, the result page is
    // at 2 and the graph label at 5. A null material or load page also gets an empty widget so
    // that nothing shifts.
    const std::array<QWidget*, 7> pages{aMaterialPage ? aMaterialPage : new QWidget,
                                        aLoadPage ? aLoadPage : new QWidget,
                                        fResultPage,
                                        new QWidget,
                                        new QWidget,
                                        fResultGraph,
                                        new QWidget};
    for (QWidget* p : pages)
        fPages->addWidget(p);

    auto* main = new QVBoxLayout(this);
    // The project menu every module window shares.
    auto* menuBar = new QMenuBar(this);
    // The callback clicks the close button, so both ways out run the same handler.
    new TModuleProjectMenuQt(menuBar, [this] { fClose->click(); });
    main->setMenuBar(menuBar);
    main->setContentsMargins(4, 4, 4, 4);
    main->addLayout(bar);
    main->addWidget(fPages, 1);

    connect(fMaterial, &QPushButton::clicked, this, [this] { fModule.clickMaterialButton(fMaterial); });
    connect(fLoad, &QPushButton::clicked, this, [this] { fModule.clickLoadButton(fLoad); });
    connect(fResult, &QPushButton::clicked, this, [this] { fModule.clickResultButton(); });
    connect(fGraph, &QPushButton::clicked, this, [this] { fModule.clickGraphButton(); });
    connect(fCarryLoad, &QPushButton::clicked, this, [this] { fModule.clickCarryLoadButton(); });
    connect(fClose, &QPushButton::clicked, this, [this] {
        fModule.closeModule();
        returnToStandardModule();
    });
    // Registered only after the widgets exist, since moduleChanged uses the buttons and pages
    // without checking them. The direct call then fills in the starting state.
    fModule.setView(this);
    moduleChanged();
}

IStressModuleForm::~IStressModuleForm()
{
    // The module is held by reference and lives on, so it must not keep a pointer to a destroyed
    // view.
    fModule.setView(nullptr);
}

QWidget* IStressModuleForm::shownPage() const
{
    return fPages->currentWidget();
}

void IStressModuleForm::moduleChanged()
{
    const TIStressButtons& b = fModule.buttons();
    fMaterial->setEnabled(b.materialEnabled);
    fLoad->setEnabled(b.loadEnabled);
    fResult->setEnabled(b.resultEnabled);
    fGraph->setVisible(b.graphVisible);
    fGraph->setEnabled(b.graphEnabled);
    fCarryLoad->setEnabled(b.carryLoadEnabled);
    const std::array<std::pair<QPushButton*, TIStressTab>, 5> all{{{fMaterial, TIStressTab::material},
                                                                   {fLoad, TIStressTab::load},
                                                                   {fResult, TIStressTab::result},
                                                                   {fGraph, TIStressTab::graph},
                                                                   {fCarryLoad, TIStressTab::carryLoad}}};
    // The click on a checkable button toggles it by itself; this loop sets the marks from the
    // module again, so at most one button is checked. A highlighted tab without a button leaves
    // all five unchecked.
    for (const auto& [button, tab] : all)
        button->setChecked(b.highlighted == tab);
    const int index = static_cast<int>(fModule.shownTab());
    // Comparing with the current page limits the drawing to real page changes, so repeated
    // notifications for the same tab update just the buttons and labels.
    if (fPages->currentIndex() != index) {
        fPages->setCurrentIndex(index);
        if (fModule.shownTab() == TIStressTab::result)
            fResultPage->redrawGraphs();
        if (fModule.shownTab() == TIStressTab::graph)
            resultGraphChanged();
    }
    fResultPage->labelsChanged();
}

void IStressModuleForm::resultGraphChanged()
{
    const IQVField* f = fModule.resultField();
    if (!f) {
        // The old picture is cleared before the text, so no outdated result stays visible.
        fResultGraph->setPixmap(QPixmap());
        fResultGraph->setText("no intrinsic stresses determined");
        return;
    }
    // The difference in the normal stress xx over depth, the plane through
    // the contact centre.
    TFieldPlotState s;
    s.field = f;
    s.plane = TPlaneKind::xz;
    // Picks the middle plane by index: 41 planes give 20, and 40 also give 20.
    s.planePosition = f->getXZPlaneCount() / 2;
    s.component = 1;
    s.globalScaling = true;
    s.projectIniFileName = fModule.projectFile();
    // The picture follows the label's size within limits: a label of 200 x 1000 is drawn at 320 x
    // 600, one of 1200 x 700 at 900 x 600. Setting the pixmap also replaces the text shown when
    // there was no field.
    fResultGraph->setPixmap(QPixmap::fromImage(
        renderFieldPlot(s, fResultGraph->size().expandedTo(QSize(320, 260)).boundedTo(QSize(900, 600)))));
}

void IStressModuleForm::resultFieldsChanged()
{
    // Passes the news to the result page alone; the graph label has its own update in
    // resultGraphChanged.
    fResultPage->fieldsChanged();
}

} // namespace lamivex
