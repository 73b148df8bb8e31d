#include "app/project/qt/ProjectSettingsDialog.h"

#include "app/widgets/MessageDialog.h"
#include "app/widgets/qt/NativeControlsQt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lamivex {

namespace {

// The place of a page that this edition does not have yet.
QWidget* emptyPage(const char* aName)
{
    auto* page = new QWidget;
    page->setObjectName(aName);
    auto* layout = new QVBoxLayout(page);
    auto* note = new QLabel("No settings on this page in this edition.");
    note->setAlignment(Qt::AlignCenter);
    note->setEnabled(false);
    layout->addWidget(note);
    return page;
}

// The tab of a page; the page places itself onto it, and a page that does
// not (a null page) leaves the empty place.
QWidget* settingsPage(IQVSettingsForm& aPage, const char* aName)
{
    auto* tab = new QWidget;
    tab->setObjectName(aName);
    TNativeTabSheetFromWidget sheet(tab);
    aPage.assignPageControl(&sheet);
    if (tab->layout())
        return tab;
    delete tab;
    return emptyPage(aName);
}

TProjectSettingsAnimationWidgets& animationWidgets()
{
    static TProjectSettingsAnimationWidgets widgets;
    return widgets;
}

} // namespace

void setProjectSettingsAnimationWidgets(TProjectSettingsAnimationWidgets aWidgets)
{
    animationWidgets() = std::move(aWidgets);
}

TProjectSettingsDialog::TProjectSettingsDialog(TProjectSettingsLogic& aLogic, QWidget* aParent)
    : QDialog(aParent), fLogic(aLogic), fTabs(new QTabWidget), fOk(new QPushButton("OK")),
      fCancel(new QPushButton("cancel"))
{
    setObjectName("ProjectSettings");
    setWindowTitle("Project Settings");
    fTabs->setObjectName("SettingsPageControl");
    fTabs->addTab(settingsPage(*fLogic.getContourPlotSettings(), "ContourPlotTab"), "contour plot");
    fTabs->addTab(settingsPage(*fLogic.getUserDefinedColorSettings(), "UserDefinedColorTab"),
                  "user defined color");
    if (fLogic.withAnimationPages()) {
        fTabs->addTab(emptyPage("animateTab"), "animation definition");
        fTabs->addTab(emptyPage("animatePanelTab"), "animation view");
    }
    fOk->setObjectName("OKButton");
    fCancel->setObjectName("CancelButton");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(fOk);
    buttons->addWidget(fCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fTabs, 1);
    layout->addLayout(buttons);
    resize(520, 420);

    connect(fOk, &QPushButton::clicked, this, [this] {
        fLogic.pressOk();
        close();
    });
    connect(fCancel, &QPushButton::clicked, this, [this] {
        fLogic.pressCancel();
        close();
    });
    fLogic.onShow = [this](bool aModal) { show(aModal); };
    fLogic.onSelect = [this](int aTab) {
        placeAnimationPages();
        if (aTab >= 0 && aTab < fTabs->count())
            fTabs->setCurrentIndex(aTab);
    };
}

TProjectSettingsDialog::~TProjectSettingsDialog()
{
    fLogic.onShow = nullptr;
    fLogic.onSelect = nullptr;
}

void TProjectSettingsDialog::placeAnimationPages()
{
    const auto place = [this](const char* aEmptyName, const std::function<QWidget*()>& aMake) {
        for (int i = 0; i < fTabs->count(); ++i) {
            QWidget* old = fTabs->widget(i);
            if (old->objectName() != aEmptyName || !aMake)
                continue;
            if (QWidget* page = aMake()) {
                const QString caption = fTabs->tabText(i);
                fTabs->removeTab(i);
                fTabs->insertTab(i, page, caption);
                old->deleteLater();
            }
            return;
        }
    };
    place("animateTab", animationWidgets().definition);
    place("animatePanelTab", animationWidgets().view);
}

void TProjectSettingsDialog::show(bool aModal)
{
    placeAnimationPages();
    // Without a user to answer, a modal showing would wait for ever.
    if (aModal && modalDialogsAllowed()) {
        exec();
        return;
    }
    QDialog::show();
    raise();
}

} // namespace lamivex
