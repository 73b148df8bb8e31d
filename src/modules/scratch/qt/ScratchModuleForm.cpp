#include "modules/scratch/qt/ScratchModuleForm.h"

#include "app/modules/ModuleUsage.h"
#include "app/startup/qt/ModuleProjectMenuQt.h"
#include "core/base/NumberText.h"
#include "modules/scratch/qt/ScratchMaterialPage.h"
#include "modules/scratch/qt/ScratchModuleAnimation.h"
#include "modules/scratch/qt/ScratchModulePages.h"
#include "pages/calculation/qt/ConfigForm.h"
#include "pages/material/qt/MaterialPageForm.h"
#include "views/animation/qt/AnimationPanelForm.h"

#include <algorithm>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace lamivex {

namespace {

QWidget* emptyPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    return page;
}

} // namespace

TScratchModuleForm::TScratchModuleForm(TTembrikModule& aModule, QWidget* aParent)
    : QWidget(aParent), fModule(aModule)
{
    setObjectName("TembrikModule");
    setWindowTitle("Tembrik module");
    resize(kOpeningWidth, kOpeningHeight);
    setMinimumSize(812, 700);

    auto* bar = new QHBoxLayout;
    bar->setSpacing(17);
    const std::array<std::pair<const char*, int>, 5> captions{
        {{"material", 95}, {"indenter", 95}, {"scratch", 95}, {"calculate", 95}, {"animate results", 127}}};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto* b = new QPushButton(captions[i].first);
        b->setFixedSize(captions[i].second, 25);
        b->setCheckable(true);
        bar->addWidget(b);
        fButtons[i] = b;
    }
    // "2d", "3d" and "3d new" stay hidden and disabled in this build.
    const std::array<const char*, 3> viewCaptions{"2d", "3d", "3d new"};
    for (std::size_t i = 0; i < viewCaptions.size(); ++i) {
        auto* b = new QPushButton(viewCaptions[i]);
        b->setFixedSize(95, 25);
        b->hide();
        b->setEnabled(false);
        bar->addWidget(b);
        fViewButtons[i] = b;
    }
    bar->addStretch(1);
    fClose = new QPushButton("close Tembrik module");
    fClose->setFixedSize(150, 25);
    bar->addWidget(fClose);

    fPages = new QStackedWidget;
    for (int i = 0; i < kTembrikTabCount; ++i)
        fPages->addWidget(emptyPage());
    const auto page = [this](TTembrikTab aTab) { return fPages->widget(static_cast<int>(aTab)); };

    // Material: its OK goes on through the module's flow handler. The page
    // is wider and higher than the window's first size, so it scrolls.
    auto* materialContent = emptyPage();
    fMaterial = createModuleMaterialPage(materialContent, [this](TSender aSender) {
        fModule.getFlowHandler()->selectPageAfterMaterialPage(aSender);
    });
    // Its column captions need more than the page's own minimum width.
    fMaterial->setMinimumWidth(
        std::max(fMaterial->minimumWidth(), fMaterial->layout()->totalMinimumSize().width()));
    fScrolls[2] = scrolledPage(page(TTembrikTab::material), materialContent);

    // The scratch probe, with the page's OK below it.
    fLoad = new TLoadPageTembrik;
    fLoad->createPage();
    fLoadOk = new QPushButton("OK");
    fLoadOk->setObjectName("LoadPageOK");
    fLoadOk->setFixedSize(75, 25);
    auto* loadContent = new QWidget;
    auto* loadLayout = new QVBoxLayout(loadContent);
    loadLayout->setContentsMargins(0, 0, 0, 0);
    loadLayout->addWidget(fLoad);
    auto* okRow = new QHBoxLayout;
    okRow->addStretch(1);
    okRow->addWidget(fLoadOk);
    loadLayout->addLayout(okRow);
    fScrolls[0] = scrolledPage(page(TTembrikTab::indenter), loadContent);
    connect(fLoadOk, &QPushButton::clicked, this,
            [this] { fModule.getFlowHandler()->selectPageAfterLoadPage(fLoadOk); });

    // The scratch page.
    fScratch = new TAniInputTembrik(fModule.scratchPage());
    fScrolls[3] = scrolledPage(page(TTembrikTab::tembrik), fScratch);
    connect(fScratch->okButton(), &QPushButton::clicked, this,
            [this] { fModule.scratchPageConfirmed(fScratch->okButton()); });

    // The calculation page with "3D standard animation".
    fCalc = new TConfigForm;
    fScrolls[1] = scrolledPage(page(TTembrikTab::calc), fCalc);
    fStandardAnimation = fCalc->findChild<QPushButton*>("standardAniButton");
    if (fStandardAnimation)
        connect(fStandardAnimation, &QPushButton::clicked, this, [this] {
            fModule.calcPage()->startStandardAnimation();
            showCalcPage();
        });
    showCalcPage();

    // The animation panel: a tool window whose views sit on the result pages.
    fPanel = createModuleAnimationPanel(this, page(TTembrikTab::result2D), page(TTembrikTab::result3D),
                                        [this] { fModule.clickAnimateButton(); });

    auto* main = new QVBoxLayout(this);
    // The project menu every module window shares.
    auto* menuBar = new QMenuBar(this);
    new TModuleProjectMenuQt(menuBar, [this] { fClose->click(); });
    main->setMenuBar(menuBar);
    main->setContentsMargins(8, 4, 8, 8);
    main->addLayout(bar);
    main->addWidget(fPages, 1);

    connect(materialButton(), &QPushButton::clicked, this,
            [this] { fModule.clickMaterialButton(materialButton()); });
    connect(indenterButton(), &QPushButton::clicked, this,
            [this] { fModule.clickIndenterButton(indenterButton()); });
    connect(scratchButton(), &QPushButton::clicked, this,
            [this] { fModule.clickTembrikButton(scratchButton()); });
    connect(calcButton(), &QPushButton::clicked, this, [this] { fModule.clickCalcButton(calcButton()); });
    connect(animateButton(), &QPushButton::clicked, this, [this] { fModule.clickAnimateButton(); });
    connect(fClose, &QPushButton::clicked, this, [this] { fModule.clickCloseButton(); });
    fModule.setView(this);
    moduleChanged();
}

TScratchModuleForm::~TScratchModuleForm()
{
    fModule.setView(nullptr);
}

QWidget* TScratchModuleForm::shownPage() const
{
    return fPages->currentWidget();
}

QScrollArea* TScratchModuleForm::scrolledPage(QWidget* aPage, QWidget* aContent)
{
    // A window narrower or lower than the page scrolls it instead of
    // squeezing its controls.
    auto* scroll = new QScrollArea(aPage);
    scroll->setObjectName("TembrikPageScroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(aContent);
    aPage->layout()->addWidget(scroll);
    return scroll;
}

QSize TScratchModuleForm::openingSize(const QSize& aAvailable) const
{
    // Every page, the probe's controls built, shows whole without scrolling
    // as far as the screen allows.
    fLoad->applyTembrikGUI();
    // The animation page scrolls its own parts.
    QSize pages;
    for (const std::size_t i : {0u, 1u, 3u})
        pages = pages.expandedTo(fScrolls[i]->widget()->minimumSizeHint());
    // The material page's layer lines are made to scroll down: only its
    // width counts, with room for its scroll bar.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    pages.setWidth(std::max(pages.width(), fScrolls[2]->widget()->minimumSizeHint().width() + scrollBar));
    const QMargins m = layout()->contentsMargins();
    const int barHeight = fButtons[0]->height() + layout()->spacing();
    QSize need = pages + QSize(m.left() + m.right(), m.top() + m.bottom() + barHeight);
    // A page higher than the screen scrolls down: room for its scroll bar.
    if (need.height() > aAvailable.height())
        need.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return QSize(kOpeningWidth, kOpeningHeight)
        .expandedTo(need.boundedTo(aAvailable))
        .expandedTo(minimumSize());
}

void TScratchModuleForm::showFirstTime()
{
    // Sized for its widest page at once: it never grows when a page opens.
    growToThePagesOnce();
    // The material page, shown first, as wide as the screen allows.
    const QSize available = screen() ? screen()->availableSize() : QSize(kOpeningWidth, kOpeningHeight);
    const QMargins m = layout()->contentsMargins();
    const int need = fScrolls[2]->widget()->minimumSizeHint().width() + m.left() + m.right() +
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (need > width())
        resize(std::min(need, available.width()), height());
    show();
}

void TScratchModuleForm::growToThePagesOnce()
{
    // Once, at the first show: building and measuring the probe's controls
    // costs a little there, a window growing as a page opens costs more.
    if (fGrown)
        return;
    fGrown = true;
    const QSize grown = size().expandedTo(
        openingSize(screen() ? screen()->availableSize() : QSize(kOpeningWidth, kOpeningHeight)));
    if (grown != size())
        resize(grown);
}

void TScratchModuleForm::showCalcPage()
{
    fCalc->showPage(*fModule.calcPage());
    if (fCalc->messageLabel())
        fCalc->messageLabel()->setText(QString::fromStdString(TCalcPageTembrik::getStep3Message()));
    for (const char* name : {"aniOptionsButton", "calcConditionViewButton"})
        if (auto* b = fCalc->findChild<QPushButton*>(name))
            b->setVisible(TCalcPageTembrik::animationOptionButtonsVisible);
    if (fStandardAnimation) {
        fStandardAnimation->setVisible(TCalcPageTembrik::standardAnimationButtonVisible);
        fStandardAnimation->setEnabled(true);
    }
    // The 3D mode of the page's field type.
    if (auto* modes = fCalc->findChild<QGroupBox*>("calc3DRadioGroup")) {
        const QList<QRadioButton*> items = modes->findChildren<QRadioButton*>();
        const int item = calc3DModeOfFieldType(fModule.calcPage()->inputs().fieldType);
        if (item >= 0 && item < items.size())
            items[item]->setChecked(true);
    }
}

void TScratchModuleForm::moduleChanged()
{
    const TTembrikButtons& b = fModule.buttons();
    const std::array<bool, 5> enabled{b.materialEnabled, b.indenterEnabled, b.scratchEnabled, b.calcEnabled,
                                      b.animateEnabled};
    const std::array<TTembrikButton, 5> ids{TTembrikButton::material, TTembrikButton::indenter,
                                            TTembrikButton::scratch, TTembrikButton::calc,
                                            TTembrikButton::animate};
    for (std::size_t i = 0; i < fButtons.size(); ++i) {
        fButtons[i]->setEnabled(enabled[i]);
        fButtons[i]->setChecked(b.highlighted == ids[i]);
    }
    for (QPushButton* v : fViewButtons) {
        v->setVisible(b.viewButtonsVisible);
        v->setEnabled(b.viewButtonsEnabled);
    }
    const int index = static_cast<int>(fModule.shownTab());
    if (fPages->currentIndex() != index) {
        fPages->setCurrentIndex(index);
        if (fModule.shownTab() == TTembrikTab::indenter)
            fLoad->applyTembrikGUI();
        if (fModule.shownTab() == TTembrikTab::calc)
            showCalcPage();
        if (fModule.shownTab() == TTembrikTab::indenter || fModule.shownTab() == TTembrikTab::calc)
            growToThePagesOnce();
    }
}

void TScratchModuleForm::copyInputsFromStandardModule()
{
    IQVStandardModulePtr standard = getStandardModule();
    copyStandardMaterialInputs(*fMaterial);
    if (!standard)
        return;
    if (auto* load = dynamic_cast<TLoadPage*>(standard->getLoadPage().get())) {
        fLoad->page()->copyInputs(*load, true);
        fLoad->showValues();
    }
}

double TScratchModuleForm::contactRadiusInMicrometer()
{
    const QLineEdit* edit = fLoad->contactRadiusEdit();
    return edit ? strToFloatDef(edit->text().toStdString(), 0.0) : 0.0;
}

void TScratchModuleForm::drawStress()
{
    fLoad->fillInputGraph();
}

void TScratchModuleForm::showAnimation()
{
    fAnimationLive = true;
    showModuleAnimation(*fPanel, fModule.projectFile());
}

void TScratchModuleForm::disableAnimationTimer()
{
    // Every page change stops the panel; stopping one that never played
    // would only redraw its player buttons.
    if (fAnimationLive || fPanel->isVisible())
        stopModuleAnimation(*fPanel);
    fAnimationLive = false;
    if (QTimer* t = fScratch->indenterMoveTimer())
        t->stop();
}

void TScratchModuleForm::resetBeforeLoad()
{
    disableAnimationTimer();
}

void TScratchModuleForm::clickMaterialOK()
{
    pressMaterialOK(*fMaterial);
}

void TScratchModuleForm::setAddFieldsCalculated(bool aCalculated)
{
    setModuleAnimationAddFieldsCalculated(*fPanel, aCalculated);
}

void TScratchModuleForm::paintEvent(QPaintEvent* aEvent)
{
    QWidget::paintEvent(aEvent);
    if (fModule.isAutoStart())
        QTimer::singleShot(0, this, [this] { fModule.runAutomaticStartHook(); });
}

} // namespace lamivex
