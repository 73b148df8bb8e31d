/*
 * Mirrors the state of a TstrelvoModuleBasic in widgets and passes clicks back to it. A click
 * changes nothing here directly: it goes to the module, and moduleChanged() copies the module's
 * button, menu and sheet state into the widgets. The form is the module's view from the end of its
 * constructor until its destructor, so the module must outlive it. Showing the window first widens
 * it to its pages, and closing it is reported to the module unless the module itself is hiding it.
 */
#include "modules/strelvo/qt/StrelvoModuleForm.h"

#include "app/widgets/qt/WindowPlacementQt.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace lamivex {

TStrelvoModuleForm::TStrelvoModuleForm(TstrelvoModuleBasic& aModule, QWidget* aParent)
    : QWidget(aParent, Qt::Window), fModule(aModule)
{
    setObjectName("StrelvoModule");
    setWindowTitle("Strelvo module");
    // The main window waits while the module is open; nothing blocks.
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    fMenuBar = new QMenuBar(this);
    fProjectMenu =
        new TModuleProjectMenuQt(fMenuBar, [this] { fModule.runProjectMenuItem(kStrelvoMenuCloseModule); });
    layout->setMenuBar(fMenuBar);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 4, 8, 8);
    body->setSpacing(3);
    auto* row = new QHBoxLayout;
    row->setSpacing(25);
    for (int i = 0; i < kStrelvoButtonCount; ++i) {
        const auto id = static_cast<TStrelvoButtonId>(i);
        TStrelvoButton& logic = fModule.button(id);
        auto* b = new QPushButton(QString::fromStdString(logic.caption()), this);
        // Wide enough for the bold caption of the highlighted button.
        QFont bold = b->font();
        bold.setBold(true);
        // The size is fixed here once, so moduleChanged() can switch the font to bold without
        // moving the row. With a logic width of 75 and a bold caption of 70, the button gets
        // max(75, 70 + 12) = 82.
        const int textWidth = QFontMetrics(bold).horizontalAdvance(b->text()) + 12;
        b->setFixedSize(std::max(logic.getWidth(), textWidth), logic.getHeight());
        b->setObjectName(QString("StrelvoButton%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, id] { fModule.button(id).clickButton(); });
        fButtons[static_cast<std::size_t>(i)] = b;
        // The close button sits at the right edge.
        if (id == kStrelvoCloseButton)
            row->addStretch(1);
        row->addWidget(b);
    }
    body->addLayout(row);

    fPages = new QStackedWidget(this);
    for (int i = 0; i < kStrelvoSheetCount; ++i) {
        // A page placed on its sheet as it is (not through placeOnSheet)
        // scrolls with the sheet instead of being squeezed.
        auto* sheetScroll = new QScrollArea(fPages);
        sheetScroll->setFrameShape(QFrame::NoFrame);
        sheetScroll->setWidgetResizable(true);
        auto* page = new QWidget;
        page->setObjectName(QString::fromStdString(fModule.sheet(static_cast<TStrelvoSheet>(i))->caption()));
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        sheetScroll->setWidget(page);
        // Pages are added in the order of TStrelvoSheet, so a sheet's number is also its stack
        // index; moduleChanged() relies on this.
        fPages->addWidget(sheetScroll);
        fSheets[static_cast<std::size_t>(i)] = page;
        fModule.sheet(static_cast<TStrelvoSheet>(i))->setComponent(page);
    }
    body->addWidget(fPages, 1);
    layout->addLayout(body, 1);

    // The outer minimum of 812 x 698 less the frame and caption.
    setMinimumSize(796, 659);
    resize(924, 659);
    // Registered after all widgets exist, because moduleChanged() uses the menu, the buttons and
    // the stack. The call below then brings in the module's present state.
    fModule.setView(this);
    moduleChanged();
}

TStrelvoModuleForm::~TStrelvoModuleForm()
{
    fModule.setView(nullptr);
}

void TStrelvoModuleForm::placeOnSheet(TStrelvoSheet aSheet, QWidget* aPage)
{
    // A missing sheet or page is passed over silently. Otherwise the page ends up owned by the
    // sheet, directly or through the scroll area around it.
    QWidget* holder = sheet(aSheet);
    if (!holder || !aPage)
        return;
    // A page larger than the sheet scrolls instead of being cut.
    QWidget* placed = aPage;
    // A page that already is a scroll area is placed as it is, which avoids nested scroll bars.
    // Either way the sheet gets a scroll area as its direct child, and that is what fitToPages()
    // looks for.
    if (!qobject_cast<QScrollArea*>(aPage)) {
        auto* scroll = new QScrollArea(holder);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(aPage);
        placed = scroll;
    }
    placed->setParent(holder);
    holder->layout()->addWidget(placed);
}

void TStrelvoModuleForm::moduleChanged()
{
    for (int i = 0; i < kStrelvoButtonCount; ++i) {
        TStrelvoButton& logic = fModule.button(static_cast<TStrelvoButtonId>(i));
        QPushButton* b = fButtons[static_cast<std::size_t>(i)];
        if (!b)
            continue;
        b->setEnabled(logic.isEnabled());
        b->setVisible(logic.isVisible());
        QFont font = b->font();
        font.setBold(logic.isBold());
        b->setFont(font);
    }
    fProjectMenu->updateEnabled();
    for (int i = 0; i < kStrelvoMenuItemCount; ++i) {
        const auto item = static_cast<TStrelvoProjectMenuItem>(i);
        // Comes after updateEnabled(), so for these items the module's answer is the one that
        // stands.
        if (QAction* action = projectMenuAction(item); action && item != kStrelvoMenuSeparator)
            action->setEnabled(fModule.isProjectMenuItemEnabled(item));
    }
    if (fPages && fModule.shownSheet() != fPages->currentIndex())
        fPages->setCurrentIndex(fModule.shownSheet());
}

void TStrelvoModuleForm::showModuleWindow()
{
    if (!fFittedToPages)
        fitToPages();
    show();
    raise();
}

void TStrelvoModuleForm::fitToPages()
{
    // Wide enough for the widest page, as far as the screen allows; a page
    // wider still scrolls.
    int pageWidth = 0;
    // Measures the pages inside scroll areas placed directly on a sheet. Scroll areas deeper in a
    // page do not count, nor do pages put on a sheet without one.
    for (QWidget* holder : fSheets)
        if (holder)
            for (auto* scroll : holder->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly))
                if (QWidget* page = scroll->widget())
                    pageWidth = std::max(pageWidth, page->minimumSizeHint().width());
    // Without a measurable page the flag stays false, so the next showModuleWindow() tries again.
    if (pageWidth == 0)
        return;
    fFittedToPages = true;
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    const int available = shown ? shown->availableGeometry().width() : width();
    // The frame the window manager draws, also before it is drawn.
    const int frame = placedFrameGeometry(*this).width() - geometry().width();
    // The page width plus what the window needs around the stack, and 4 to spare. With a window of
    // 924, a stack of 908 and a page of 1000 this is 1000 + 16 + 4 = 1020. If the screen offers
    // 1000 and the frame takes 16, the target is cut to 984.
    const int wanted = pageWidth + (width() - fPages->width()) + 4;
    const int target = std::min(std::max(width(), wanted), available - frame);
    // Only ever widens: on a screen narrower than the window the target falls below width() and
    // the size stays.
    if (target > width())
        resize(target, height());
}

void TStrelvoModuleForm::hideModuleWindow()
{
    // While this is set, a close event arriving during hide() does not reach FormClose(), so
    // hiding the window does not start closing the module.
    fHiding = true;
    hide();
    fHiding = false;
}

void TStrelvoModuleForm::closeEvent(QCloseEvent* aEvent)
{
    // Asks the module first, so that a window it no longer counts as shown does not close it a
    // second time. The event is accepted in either case; FormClose() cannot keep the window open
    // through it.
    if (!fHiding && fModule.isModuleWindowShown())
        fModule.FormClose();
    aEvent->accept();
}

} // namespace lamivex
