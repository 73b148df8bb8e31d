/*
 * Drives the Qt forms, frames, buttons, file dialogs and picture labels on real widgets and reads
 * the outcome back from parents, geometry, properties and grabbed pixels. The tests mostly make
 * the widgets themselves and hand them to the code through thin native wrappers, so Qt parentage
 * and declaration order decide who frees what. Where a layout or a picture is checked, the window
 * is shown and events are processed first, since sizes settle only then. File dialogs block while
 * they run, so the cancelling or typed answer is queued before the dialog is started.
 */
#include "support/FileDialogDriver.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"

#include "app/widgets/qt/GuiHelpersQt.h"
#include "app/widgets/qt/LamivexForm.h"
#include "app/widgets/qt/MultiPlatformQt.h"
#include "app/widgets/qt/NativeControlsQt.h"
#include "app/widgets/qt/PictureButtons.h"
#include "app/widgets/qt/QtBridge.h"
#include "app/widgets/qt/Skin.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace lamivex;
using namespace lamivex::test;

namespace {

// A page whose controls sit on one panel.
class Page : public TLamivexForm {
public:
    // Assigning the page elsewhere moves only this panel; the form itself stays behind as an empty
    // shell. Panel and label are freed by their Qt parents, so after a move the new parent owns
    // the panel.
    Page()
    {
        panel = new QWidget(this);
        new QLabel(QStringLiteral("page content"), panel);
    }
    // Each call makes a new wrapper around the same widget. A form without such an override, like
    // the plain one below, has nothing to move.
    INativePanelPtr getPagePanel() override { return std::make_shared<TNativePanelQt>(panel); }
    QWidget* panel;
};

} // namespace

TEST(FormWidgets, PagesFillTabSheetsAndFrames)
{
    QTabWidget tabs;
    tabs.resize(400, 300);
    TNativePageControlQt control(&tabs);
    // These pages take the indices 0 to 2, so the sheet added next must get index 3.
    for (int i = 0; i < 3; ++i)
        tabs.addTab(new QWidget, QString::number(i));
    INativeTabSheetPtr sheet = control.addNewTab();
    EXPECT_EQ(sheet->getPageIndex(), 3);
    // The new sheet counts at once although its tab is still hidden, so the number of tabs and the
    // number of visible tabs differ here.
    EXPECT_FALSE(tabs.isTabVisible(3));
    EXPECT_EQ(tabs.count(), 4);

    Page page;
    // The tab name expected below is the object name of the sheet's widget, so the name is set
    // before the page is assigned.
    widgetOf(sheet->getComponent())->setObjectName(QStringLiteral("sheetFour"));
    // A null sheet is accepted: the panel stays on the page and the tab name stays empty.
    page.assignPageControl(nullptr);
    EXPECT_EQ(page.getTabName(), "");
    EXPECT_EQ(page.panel->parentWidget(), &page);
    page.assignPageControl(sheet.get());
    EXPECT_EQ(page.getTabName(), "sheetFour");
    EXPECT_EQ(page.panel->parentWidget(), widgetOf(sheet->getComponent()));
    // A tab widget lays out only its current page. Without this call the sheet would not yet have
    // its final size when the panel is compared with it.
    control.setActivePage(*sheet);
    EXPECT_EQ(control.getActivePageIndex(), 3);
    tabs.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(page.panel->size(), widgetOf(sheet->getComponent())->size());

    TLamivexForm margins;
    margins.resize(200, 100);
    QWidget inner;
    TNativePanelQt innerPanel(&inner);
    // A margin of 8 on each side turns the 200 x 100 form into a panel of 184 x 84 at (8, 8).
    margins.placePanelWithMargin(innerPanel);
    margins.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(inner.geometry(), QRect(8, 8, 200 - 16, 100 - 16));

    TLamivexForm plain; // no page panel: nothing happens
    plain.assignPageControl(sheet.get());
    EXPECT_EQ(plain.getTabName(), "");
    // The first index of the list is the one selected, here 4; an empty list gives -1.
    EXPECT_EQ(plain.selectPageIndex({4, 2}), 4);
    EXPECT_EQ(plain.selectPageIndex({}), -1);

    QWidget panel;
    panel.resize(120, 80);
    // A bare widget can stand in for a tab sheet: it reports its own size and, having no tab
    // control, page index 0.
    TNativeTabSheetFromWidget fromWidget(&panel);
    EXPECT_EQ(fromWidget.getWidth(), 120);
    EXPECT_EQ(fromWidget.getHeight(), 80);
    EXPECT_EQ(fromWidget.getPageIndex(), 0);
}

TEST(FormWidgets, FrameModuleLayoutAndScreenshot)
{
    TFrameModule module;
    module.resize(600, 400);
    // Declared after the module on purpose: the module's lower panel becomes its parent, and a
    // parent deletes its children. Destroyed first, this stack object leaves the parent in time;
    // in the other order it would be deleted twice.
    QTabWidget pageControl;
    pageControl.addTab(new QLabel(QStringLiteral("module page")), QStringLiteral("input"));
    TNativeWinControlQt control(&pageControl);
    module.add2LowerFrame(control);
    auto* strip = new QLabel(QStringLiteral("upper strip"));
    TNativeWinControlQt stripControl(strip);
    module.add2UpperFrame(stripControl);
    module.setFixLowerFrameColor(0x00FF00); // green in 0x00BBGGRR
    module.show();
    QCoreApplication::processEvents();
    // The upper strip is 32 high and the lower panel starts at 36, which leaves a gap of 4. The
    // lower panel takes the rest of the height, 400 - 36 = 364.
    EXPECT_EQ(module.upperPanel()->height(), 32);
    EXPECT_EQ(module.upperPanel()->y(), 0);
    EXPECT_EQ(module.lowerPanel()->y(), 36);
    EXPECT_EQ(module.lowerPanel()->height(), 400 - 36);
    EXPECT_EQ(pageControl.parentWidget(), module.lowerPanel());
    EXPECT_EQ(getBackgroundColor(module.lowerPanel()), 0x00FF00u);

    Page page;
    // As with a tab sheet, the page's panel is moved and not the form.
    module.assign2UpperFrame(page);
    EXPECT_EQ(page.panel->parentWidget(), module.upperPanel());

    Tqv2FrameForm twoFrames;
    twoFrames.resize(500, 500);
    twoFrames.show();
    QCoreApplication::processEvents();
    // 226 is the height before anyone sets one; the explicit height replaces it at the next
    // layout, without reopening the window.
    EXPECT_EQ(twoFrames.lowerPanel()->height(), 226);
    twoFrames.setLowerFrameHeight(100);
    QCoreApplication::processEvents();
    EXPECT_EQ(twoFrames.lowerPanel()->height(), 100);

    TNativeWinControlQt empty(new QWidget(&module));
    empty.setVisibility(false);
    const QImage image = grabScreenshot(module, QStringLiteral("frame_module"));
    // The tab widget lies on the green panel and hides part of it, so a colour range and a low
    // count are used instead of an exact area.
    EXPECT_GT(countPixels(image, [](QColor c) { return c.green() > 200 && c.red() < 60; }), 1000);
}

TEST(FormWidgets, ButtonsRoundedPanelsAndHelpers)
{
    QPushButton button(QStringLiteral("go"));
    TNativeButtonQt native(&button);
    native.setFoldStyle();
    EXPECT_TRUE(button.font().bold());
    native.setStandardStyle();
    EXPECT_FALSE(button.font().bold());
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    // The click goes through the button's own clicked signal, so handlers connected in plain Qt
    // run as well.
    native.clickButton();
    EXPECT_EQ(clicks, 1);

    // A guarded action: a second click while it runs does nothing; an error re-enables.
    QPushButton guarded;
    int runs = 0;
    // The button is disabled while the action runs, and Qt ignores click() on a disabled button,
    // so the nested click does not raise the count. The count goes up before the check, so only
    // the second outer click throws.
    vclPreventButtonDoubleClick(&guarded, [&] {
        ++runs;
        EXPECT_FALSE(guarded.isEnabled());
        guarded.click();
        if (runs == 2)
            throw std::runtime_error("failed");
    });
    guarded.click();
    EXPECT_EQ(runs, 1);
    std::vector<std::string> errors;
    // The bus is shared by the whole program. The subscription is declared after the vector it
    // fills and so ends before it, which keeps the handler from writing to a dead vector.
    ScopedSubscription sub(messageBus().subscribe<TLogData>([&](const TLogData& d) {
        if (d.fLevel == logLevelError)
            errors.push_back(d.fMessage);
    }));
    // The exception must not leave through Qt's signal delivery. It is caught around the action
    // and logged as an error with its text behind a fixed prefix.
    EXPECT_NO_THROW(guarded.click());
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(guarded.isEnabled());
    EXPECT_EQ(errors, std::vector<std::string>{"button action failed: failed"});

    QWidget a, b, c;
    a.setGeometry(10, 20, 30, 10);
    b.resize(40, 10);
    c.resize(5, 10);
    // Each control starts 5 pixels after the end of the one before: b at 10 + 30 + 5 = 45, c at 45
    // + 40 + 5 = 90. The first control stays put and gives the row its y of 20.
    arrangeControlsInRow({&a, &b, &c}, 5);
    EXPECT_EQ(b.pos(), QPoint(45, 20));
    EXPECT_EQ(c.pos(), QPoint(90, 20));

    QComboBox combo;
    combo.resize(100, 24);
    combo.addItem(QStringLiteral("short"));
    const int before = comboDropDownWidth(&combo);
    // The list is widened only when an item needs it: "short" fits and changes nothing, while the
    // 60 letters below need their text width plus 24.
    adjustComboDropDownWidth(&combo);
    EXPECT_EQ(comboDropDownWidth(&combo), before);
    const QString longText(60, QChar('W'));
    combo.addItem(longText);
    adjustComboDropDownWidth(&combo);
    EXPECT_EQ(comboDropDownWidth(&combo), QFontMetrics(combo.font()).horizontalAdvance(longText) + 24);

    QWidget form;
    applySkinColors(nullptr, &form);
    EXPECT_EQ(getBackgroundColor(&form), getSkinPanelColor());

    // The multi-platform page rounds sizes half to even.
    TMultiPlatformPageQt page;
    auto* dialog = widgetOf(page.getBaseControl());
    // 10.5 is the telling case, as rounding half up would give 11; 11.5 gives 12 either way. The
    // minimum size is set only afterwards, because a minimum width of 400 would hold the width
    // there.
    page.setWidthTo(10.5);
    EXPECT_EQ(dialog->width(), 10);
    page.setWidthTo(11.5);
    EXPECT_EQ(dialog->width(), 12);
    page.setMinimumSize(400.4, 300.6);
    EXPECT_EQ(dialog->minimumSize(), QSize(400, 301));
    TMultiPlatformLabelQt label(page, page);
    label.setControlText("label text");
    EXPECT_EQ(static_cast<QLabel*>(widgetOf(label.getBaseControl()))->text(), QStringLiteral("label text"));
}

TEST(FormWidgets, RoundedPanelScreenshot)
{
    QWidget form;
    form.resize(300, 200);
    auto* panel = new QWidget(&form);
    auto* box = new QVBoxLayout(&form);
    box->setContentsMargins(8, 8, 8, 8);
    box->addWidget(panel);
    (new QVBoxLayout(panel))->addWidget(new QLabel(QStringLiteral("rounded panel")), 0, Qt::AlignTop);
    roundPanelCorners(panel, &form);
    EXPECT_TRUE(hasRoundedCorners(panel));
    TRoundEdgePanel round(&form);
    // Outside the layout and created after the panel, this one keeps its place and lies on top of
    // it.
    round.setGeometry(200, 120, 80, 60);
    // Colours are 0x00BBGGRR, so this is red, as the pixel check below expects.
    round.setColor(0x0000FF);
    form.show();
    QCoreApplication::processEvents();
    const QImage image = grabScreenshot(form, QStringLiteral("rounded_panel"));
    const QColor bg = toQColor(getSkinBackgroundColor());
    const QColor frame = toQColor(getSkinPanelColor());
    // The layout margin puts the panel's first pixel at (8, 8), where the form's colour must show
    // through. (150, 60) lies well inside the panel, and (240, 150) is the middle of the red one.
    EXPECT_TRUE(near(image.pixelColor(8, 8), frame)); // the corner is cut
    EXPECT_TRUE(near(image.pixelColor(150, 60), bg));
    EXPECT_TRUE(near(image.pixelColor(240, 150), QColor(255, 0, 0)));
    EXPECT_TRUE(near(image.pixelColor(200, 120), bg)); // the round-edged panel's corner
    // Resized, the corners follow.
    form.resize(400, 260);
    QCoreApplication::processEvents();
    const QImage bigger = form.grab().toImage();
    // At 400 x 260 the panel's last pixel is (400 - 8 - 1, 260 - 8 - 1) = (391, 251). A shape kept
    // from the old size would not reach this far.
    EXPECT_TRUE(near(bigger.pixelColor(391, 251), frame));
    EXPECT_TRUE(near(bigger.pixelColor(380, 240), bg));
}

TEST(FormWidgets, FileDialogAdapter)
{
    auto dialog = TFileDialogQt::create(nullptr, QFileDialog::AcceptOpen);
    // One call sets the filters, the default suffix and the window title.
    TFilterControl::setTextAndAllFilter(*dialog);
    EXPECT_EQ(dialog->dialog()->nameFilters(), (QStringList{"text file (*.txt)", "all files (*)"}));
    EXPECT_EQ(dialog->dialog()->defaultSuffix(), QStringLiteral("txt"));
    EXPECT_EQ(dialog->dialog()->windowTitle(), QStringLiteral("load data"));
    dialog->allowMultiSelection(true);
    EXPECT_EQ(dialog->dialog()->fileMode(), QFileDialog::ExistingFiles);
    // A dialog the user cancels selects nothing.
    QTimer::singleShot(0, dialog->dialog(), [d = dialog->dialog()] { d->reject(); });
    EXPECT_FALSE(dialog->selectFiles());
    EXPECT_TRUE(dialog->getSelectedFileNames().empty());
}

TEST(FormWidgets, FileDialogsAreFreedAfterUseAlsoOverAWindow)
{
    QWidget window;
    // Odd rounds open and even rounds save, so both kinds are covered. Each dialog is a child of
    // the window, so any that its adapter did not free would pile up there.
    for (int i = 0; i < 50; ++i) {
        auto dialog =
            TFileDialogQt::create(&window, i % 2 ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        TFilterControl::setTextAndAllFilter(*dialog);
        EXPECT_EQ(dialog->dialog()->parentWidget(), &window);
        test::answerNextFileDialog(test::cancelAnswer());
        EXPECT_FALSE(dialog->selectFiles());
    }
    // Deferred deletions wait for the event loop, which a test does not return to, so they are
    // sent by hand before counting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.findChildren<QFileDialog*>().isEmpty());
    // The window may also go first.
    auto dialog = TFileDialogQt::create(new QWidget, QFileDialog::AcceptSave);
    // Deleting the parent takes the dialog with it. The adapter has to notice: it then hands out
    // null, and selecting files fails instead of touching the dead dialog.
    delete dialog->dialog()->parentWidget();
    EXPECT_EQ(dialog->dialog(), nullptr);
    EXPECT_FALSE(dialog->selectFiles());
}

TEST(FormWidgets, ANameTypedWithoutExtensionTakesTheChosenKindsExtension)
{
    test::TempDir dir;
    const QString figures = "JPG (*.jpg);;JPEG (*.jpeg);;PNG (*.png);;EMF (*.emf)";
    // The filter list offered, the filter picked (empty keeps the preselected one), the name typed
    // and the file name expected.
    struct Case {
        QString kinds, kind, typed, written;
    };
    // With several patterns in one kind the first one counts, so "table" becomes table.mth. "all
    // files (*)" names no extension, so the default suffix txt applies.
    const Case cases[] = {
        {figures, "", "plain", "plain.jpg"}, // the default kind: the first
        {figures, "PNG (*.png)", "picture", "picture.png"},
        {figures, "EMF (*.emf)", "vector", "vector.emf"},
        {figures, "PNG (*.png)", "typed.bmp", "typed.bmp"}, // a typed extension stays
        {"csv (*.csv);;list pair (*.mth *.xyz)", "list pair (*.mth *.xyz)", "table", "table.mth"},
        {"text file (*.txt);;all files (*)", "all files (*)", "notes", "notes.txt"}, // the fallback
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + " as " + c.kind.toStdString());
        // The "all files" row gets an empty list here, which sends it through the adapter with its
        // own filters; the other rows go through askSaveFileName().
        const QString kinds = c.kinds.contains("all files") ? QString() : c.kinds;
        test::answerNextFileDialog(
            test::typedAnswer(QString::fromStdString(dir.path().string()), c.typed, c.kind));
        QString chosen;
        if (kinds.isEmpty()) {
            auto d = TFileDialogQt::create(nullptr, QFileDialog::AcceptSave);
            TFilterControl::setTextAndAllFilter(*d);
            // Stops the test on failure, since at(0) on an empty list would throw.
            ASSERT_TRUE(d->selectFiles());
            chosen = toQString(d->getSelectedFileNames().at(0));
        } else {
            chosen = askSaveFileName(nullptr, "save", QString::fromStdString(dir.path().string()), kinds);
        }
        EXPECT_EQ(QFileInfo(chosen).fileName(), c.written);
    }
    // A dialog that deletes itself on close follows the chosen kind too.
    QWidget window;
    QPointer<QFileDialog> open = createSaveFileDialog(&window, "save as", {}, figures);
    QString selected;
    QObject::connect(open, &QFileDialog::fileSelected, [&](const QString& f) { selected = f; });
    test::answerNextFileDialog(
        test::typedAnswer(QString::fromStdString(dir.path().string()), "shown", "JPEG (*.jpeg)"));
    // Unlike the calls above, open() returns at once, so the name arrives by signal and has to be
    // waited for.
    open->open();
    ASSERT_TRUE(test::waitUntil([&] { return !selected.isEmpty(); }));
    EXPECT_EQ(QFileInfo(selected).fileName(), "shown.jpeg");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(open.isNull());
}

TEST(FormWidgets, PictureButtonsLightUpOnlyWhenEnabled)
{
    // Pixmaps have no comparison by content, so they are compared as images.
    auto imageOf = [](const QLabel& l) { return l.pixmap().toImage(); };
    QWidget row;
    auto* box = new QHBoxLayout(&row);
    std::vector<QLabel*> images;
    // The order matters: the checks below pick the images by index, for example 0 for details and
    // 3 for save table.
    for (auto set :
         {setImageHighlightingDetails, setImageHighlightingAdd2Compare, setImageHighlightingSaveFigure,
          setImageHighlightingSaveTable, setImageHighlightingSettings, setImageHighlightingQuestionMark}) {
        auto* image = new QLabel;
        set(image);
        box->addWidget(image);
        images.push_back(image);
    }
    EXPECT_EQ(images[1]->pixmap().size(), QSize(55, 23));
    EXPECT_EQ(images[5]->pixmap().size(), QSize(20, 17));
    EXPECT_EQ(images[2]->cursor().shape(), Qt::PointingHandCursor);
    setJPEGImageHighlighting(nullptr, QPixmap(), QPixmap()); // no image: nothing happens

    QLabel* details = images[0];
    const QImage normal = imageOf(*details);
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    // Sent straight to the label, the events need neither a mouse nor a visible window.
    QCoreApplication::sendEvent(details, &enter);
    const QImage lit = imageOf(*details);
    EXPECT_NE(lit, normal);
    QCoreApplication::sendEvent(details, &leave);
    EXPECT_EQ(imageOf(*details), normal);
    details->setEnabled(false);
    QCoreApplication::sendEvent(details, &enter);
    EXPECT_EQ(imageOf(*details), normal);

    // Lit before the row is shown, so that the screenshot holds the highlighted picture too.
    QCoreApplication::sendEvent(images[3], &enter);
    row.show();
    QCoreApplication::processEvents();
    const QImage shot = grabScreenshot(row, QStringLiteral("picture_buttons"));
    EXPECT_GT(countPixels(shot, [](QColor c) { return near(c, QColor(166, 202, 240)); }), 1000);
    EXPECT_GT(countPixels(shot, [](QColor c) { return near(c, QColor(60, 120, 200)); }), 300); // the lit one
}

TEST(FormWidgets, CopiesOfDesignedControls)
{
    QWidget page;
    QLabel label(QStringLiteral("E in GPa"), &page);
    label.move(12, 30);
    label.setAlignment(Qt::AlignRight);
    // The copies are owned by the page they are put on. The originals live on the stack and are
    // declared after the page, so they leave it before it deletes its children.
    QLabel* labelCopy = copyLabel(&label, &page);
    EXPECT_EQ(labelCopy->pos(), QPoint(12, 30));
    EXPECT_EQ(labelCopy->text(), label.text());
    EXPECT_EQ(labelCopy->alignment(), Qt::AlignRight);
    EXPECT_EQ(labelCopy->parentWidget(), &page);

    QLineEdit edit(QStringLiteral("0.3"), &page);
    edit.setGeometry(5, 6, 70, 22);
    edit.setEnabled(false);
    QLineEdit* editCopy = copyEdit(&edit, QStringLiteral("nyEdit2"), &page);
    EXPECT_EQ(editCopy->objectName(), QStringLiteral("nyEdit2"));
    EXPECT_EQ(editCopy->geometry(), edit.geometry());
    EXPECT_FALSE(editCopy->isEnabled());
    EXPECT_EQ(editCopy->text(), QStringLiteral("0.3"));

    QCheckBox check(QStringLiteral("use layer"), &page);
    check.setChecked(true);
    check.hide();
    QCheckBox* checkCopy = copyCheckBox(&check, &page);
    EXPECT_TRUE(checkCopy->isChecked());
    // The page is never shown, so isVisible() would be false for every control on it and prove
    // nothing.
    EXPECT_TRUE(checkCopy->isHidden());
    EXPECT_EQ(checkCopy->text(), check.text());

    QFrame frame(&page);
    frame.setGeometry(1, 2, 30, 40);
    frame.setFrameShape(QFrame::Box);
    // No parent is passed: the copy goes to the parent of the original. A null original gives a
    // null copy.
    QFrame* frameCopy = copyPanel(&frame);
    EXPECT_EQ(frameCopy->parentWidget(), &page);
    EXPECT_EQ(frameCopy->geometry(), frame.geometry());
    EXPECT_EQ(frameCopy->frameShape(), QFrame::Box);
    EXPECT_EQ(copyPanel(nullptr), nullptr);
}
