/*
 * Shows one page of a stack at a time and draws the buttons that select it, while fLayout decides
 * positions, states and the active page. Changes go to that model first, and applyLayout then
 * copies it onto the widgets. Buttons pair with model entries by index, and the model's active
 * page is used as the stack index, so widgets must be added in the model's order.
 */
#include "modules/modulus/qt/MultiPageForm.h"

#include "app/widgets/qt/NativeControlsQt.h"
#include "app/widgets/qt/Skin.h"

#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace lamivex {

void TMultiPageWidgetPart::assign2Tab(INativeTabSheet& aTab)
{
    auto* sheet = static_cast<QWidget*>(aTab.getComponent());
    auto* layout = sheet->layout() ? sheet->layout() : new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    fWidget->setParent(sheet);
    fWidget->setWindowFlags(Qt::Widget);
    layout->addWidget(fWidget);
    // Changing the parent and the window flags hides a widget, so it has to be shown again.
    fWidget->show();
}

TMultiPageForm::TMultiPageForm(QWidget* aParent) : QWidget(aParent)
{
    setWindowTitle("MultiPageForm");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 4, 0, 0);
    // All visible parts hang on this inner widget, so assignPageControl can move them elsewhere in
    // one step.
    fContent = new QWidget(this);
    outer->addWidget(fContent);
    auto* content = new QVBoxLayout(fContent);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    fBar = new QFrame(fContent);
    fBar->setFixedHeight(36);
    auto* barBox = new QWidget(fContent);
    auto* barMargins = new QVBoxLayout(barBox);
    barMargins->setContentsMargins(4, 0, 4, 4);
    barMargins->addWidget(fBar);
    content->addWidget(barBox);
    auto* groups = new QHBoxLayout(fBar);
    groups->setContentsMargins(0, 0, 0, 0);
    groups->setSpacing(4);
    fLeftGroup = new QFrame(fBar);
    fLeftGroup->setFixedWidth(181);
    fRightGroup = new QFrame(fBar);
    groups->addWidget(fLeftGroup);
    groups->addWidget(fRightGroup, 1);
    fLeftGroup->hide();
    fRightGroup->hide();
    fPages = new QStackedWidget(fContent);
    content->addWidget(fPages, 1);
}

QPushButton* TMultiPageForm::createButton(int aIndex, TShowProc aShowProc)
{
    auto* b = new QPushButton(
        QString::fromStdString(fLayout.buttons()[static_cast<std::size_t>(aIndex)].caption), fBar);
    fButtons.push_back(b);
    // With the form as context, Qt drops the connection when the form dies, even if the button
    // lives on in another window. The procedure runs whatever clickButton returns.
    connect(b, &QPushButton::clicked, this, [this, aIndex, b, proc = std::move(aShowProc)] {
        if (fLayout.clickButton(aIndex))
            applyLayout();
        if (proc)
            proc(b);
    });
    applyLayout();
    return b;
}

QPushButton* TMultiPageForm::addPage(IMultiPagePart& aPage, const QString& aName, TShowProc aShowProc,
                                     bool aEnabled)
{
    const int index = fLayout.addPage(aName.toStdString(), aEnabled);
    auto* sheet = new QWidget(fPages);
    // The sheet must be on the stack before createButton runs, because applyLayout there may
    // already select it.
    fPages->addWidget(sheet);
    TNativeTabSheetFromWidget tab(sheet);
    aPage.assign2Tab(tab);
    return createButton(index, std::move(aShowProc));
}

QPushButton* TMultiPageForm::addNonTabbedPage(const QString& aName, TShowProc aShowProc)
{
    return createButton(fLayout.addNonTabbedPage(aName.toStdString()), std::move(aShowProc));
}

void TMultiPageForm::setButtonVisible(int aIndex, bool aVisible)
{
    fLayout.setButtonVisible(aIndex, aVisible);
    applyLayout();
}

void TMultiPageForm::setButtonEnabled(int aIndex, bool aEnabled)
{
    fLayout.setButtonEnabled(aIndex, aEnabled);
    applyLayout();
}

void TMultiPageForm::alignButtons()
{
    fLayout.alignButtons();
    applyLayout();
}

void TMultiPageForm::setGroupDesign(int)
{
    if (fLayout.setGroupDesign())
        applyLayout();
}

void TMultiPageForm::applyLayout()
{
    const auto& model = fLayout.buttons();
    for (std::size_t i = 0; i < fButtons.size(); ++i) {
        const TMultiPageButton& m = model[i];
        QPushButton* b = fButtons[i];
        QWidget* parent = m.group == TMultiPageButton::Group::Left    ? fLeftGroup
                          : m.group == TMultiPageButton::Group::Right ? fRightGroup
                                                                      : static_cast<QWidget*>(fBar);
        // The move comes before setGeometry, whose coordinates are relative to the parent. It also
        // hides the button, so setVisible has to follow.
        if (b->parentWidget() != parent)
            b->setParent(parent);
        b->setGeometry(m.left, m.top, m.width, 28);
        b->setEnabled(m.enabled);
        b->setVisible(m.visible);
        QFont f = b->font();
        f.setBold(m.highlighted);
        b->setFont(f);
    }
    // The frames are shown here but not hidden again. The right one has the stretch and takes the
    // width the left one leaves.
    if (fLayout.groupsShown()) {
        fLeftGroup->setFixedWidth(fLayout.getLeftGroupWidth());
        fLeftGroup->show();
        fRightGroup->show();
    }
    if (fLayout.getActivePage() >= 0 && fLayout.getActivePage() < fPages->count())
        fPages->setCurrentIndex(fLayout.getActivePage());
}

void TMultiPageForm::assignPageControl(QWidget* aTab)
{
    if (!aTab)
        return;
    // aTab now owns the content and deletes it with itself, so the form's pointers to bar, pages
    // and buttons hold only while aTab lives.
    fContent->setParent(aTab);
    if (!aTab->layout()) {
        auto* l = new QVBoxLayout(aTab);
        l->setContentsMargins(0, 0, 0, 0);
    }
    aTab->layout()->addWidget(fContent);
    fContent->show();
}

void TMultiPageForm::assign2Frame(INativeWinControl& aFrame)
{
    assignPageControl(static_cast<QWidget*>(aFrame.getComponent()));
}

void TMultiPageForm::setPageSkin()
{
    // isHidden tests the frame's own hide flag, so this works before the form is on screen. The
    // choice depends on the groups, so call setGroupDesign first.
    if (fLeftGroup->isHidden()) {
        roundPanelCorners(fBar, this);
    } else {
        roundPanelCorners(fLeftGroup, this);
        roundPanelCorners(fRightGroup, this);
        setBackgroundColor(fBar, getBackgroundColor(this));
    }
}

} // namespace lamivex
