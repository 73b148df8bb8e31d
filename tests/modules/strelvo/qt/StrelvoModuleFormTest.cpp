// The Strelvo module's window: its size, its buttons and menu following the
// module, and the Strelvo step texts of its pages beside the main window's.

#include "modules/strelvo/qt/StrelvoModuleForm.h"
#include "modules/strelvo/qt/StrelvoModuleWindow.h"
#include "modules/strelvo/qt/StrelvoResultsWindow.h"

#include "../../../support/ScreenshotSupport.h"
#include "pages/calculation/CalcPage.h"
#include "pages/calculation/qt/ConfigForm.h"
#include "pages/load/qt/Indenter.h"
#include "pages/material/qt/MaterialLineForm.h"
#include "pages/material/qt/MaterialPageForm.h"
#include "views/fieldplot/qt/GraphComplete.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace lamivex {
namespace {

// Keeps just the proc registered last and runs it in openModule, ignoring the module id in both
// calls. One Opener therefore serves one module; sharing it would let the second registration
// replace the first.
class Opener : public IModuleOpener {
public:
    TModuleOpenProc proc;
    void openModule(int, TSender aSender, bool aAutoStart) override { proc(aSender, aAutoStart); }
    void addOpenProc(int, TModuleOpenProc aProc) override { proc = std::move(aProc); }
};

// Sets three callbacks and leaves the other links at their defaults: there is no standard module
// (a null pointer), dialogs are not allowed, and start-up counts as not finished.
TStrelvoModuleLinks testLinks()
{
    TStrelvoModuleLinks links;
    links.env.standardModule = [] { return IQVStandardModulePtr(); };
    links.env.dialogsAllowed = [] { return false; };
    links.env.startUpFinished = [] { return false; };
    return links;
}

TEST(StrelvoModuleForm, OpenedWithoutProjectOnlyCurveAndCloseAreEnabled)
{
    auto opener = std::make_shared<Opener>();
    // Creating the module already registers its open proc with the opener, which is why openModule
    // works below without any further set-up. The cast gives null if the factory returns another
    // type, so the assertion comes before the first use of the module.
    auto module = std::dynamic_pointer_cast<TStrelvoModuleWithForm>(
        createStrelvoModuleWithForm(TInitModule(nullptr, opener, nullptr), testLinks()));
    ASSERT_NE(module, nullptr);
    TStrelvoModuleForm& form = module->form();
    EXPECT_FALSE(form.isVisible());
    int user = 0;
    // The address of user only serves as a sender that is not null; the id 1 is dropped by Opener.
    opener->openModule(1, &user, false);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.size(), QSize(924, 659));
    EXPECT_EQ(form.windowTitle(), "Strelvo module");
    EXPECT_EQ(form.pages()->count(), 7);
    EXPECT_EQ(form.pages()->currentIndex(), kStrelvoLoadTab);
    std::vector<bool> enabled;
    QStringList captions;
    // Both lists are collected in the order of TStrelvoButtonId, so reordering that enum changes
    // the expected vectors too. Only the first entry (curve) and the last (close) are enabled
    // without a project.
    for (int i = 0; i < kStrelvoButtonCount; ++i) {
        enabled.push_back(form.button(static_cast<TStrelvoButtonId>(i))->isEnabled());
        captions << form.button(static_cast<TStrelvoButtonId>(i))->text();
    }
    EXPECT_EQ(enabled, (std::vector<bool>{true, false, false, false, false, true}));
    EXPECT_EQ(captions, (QStringList{"curve", "material", "E-Fit", "calculate", "Strelvo results",
                                     "close Strelvo module"}));
    EXPECT_TRUE(form.button(kStrelvoIndenterButton)->font().bold());
    EXPECT_EQ(form.projectMenu()->title(), "&Project");
    EXPECT_EQ(form.projectMenuAction(kStrelvoMenuCloseModule)->text(), "Close module");
    EXPECT_TRUE(form.projectMenuAction(kStrelvoMenuSeparator)->isSeparator());
    // Each page sits on its sheet, the results window on the result sheet.
    ASSERT_NE(module->loadForm(), nullptr);
    // isAncestorOf accepts any depth, so a sheet may wrap its page in further widgets without
    // breaking these checks.
    EXPECT_TRUE(form.sheet(kStrelvoLoadTab)->isAncestorOf(module->loadForm()));
    EXPECT_TRUE(form.sheet(kStrelvoMaterialTab)->isAncestorOf(module->materialForm()));
    EXPECT_TRUE(form.sheet(kStrelvoCalcTab)->isAncestorOf(module->calcForm()));
    EXPECT_TRUE(form.sheet(kStrelvoResultTab)->isAncestorOf(module->resultsWindow()));
    // The getter still returns an object that can be called here, and it reports this class name.
    EXPECT_EQ(module->getEmodPage()->getClassName(), "TNullCalcEmodPage");
    test::grabScreenshot(form, "strelvo-module");

    // "Close module" of the menu closes the window.
    form.projectMenuAction(kStrelvoMenuCloseModule)->trigger();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(module->isModuleWindowShown());
}

// A page that stands on its sheet as it is (the Young's modulus fit page's
// panel) keeps its width at the window's minimum size: the sheet scrolls.
TEST(StrelvoModuleForm, APageWiderThanTheMinimumWindowScrolls)
{
    auto opener = std::make_shared<Opener>();
    auto module = std::dynamic_pointer_cast<TStrelvoModuleWithForm>(
        createStrelvoModuleWithForm(TInitModule(nullptr, opener, nullptr), testLinks()));
    ASSERT_NE(module, nullptr);
    TStrelvoModuleForm& form = module->form();
    auto* page = new QWidget;
    auto* wide = new QWidget(page);
    // The minimum is set on a child, so the page's own need reaches the sheet through the layouts.
    // Being 100 pixels wider than the window's minimum, the child cannot fit once the window is
    // shrunk, whatever the margins are.
    wide->setMinimumSize(form.minimumWidth() + 100, 200);
    (new QVBoxLayout(page))->addWidget(wide);
    // Adding through the sheet's existing layout also makes the sheet the parent, and so the
    // owner, of page.
    form.sheet(kStrelvoEModTab)->layout()->addWidget(page);
    opener->openModule(1, nullptr, false);
    form.pages()->setCurrentIndex(kStrelvoEModTab);
    form.resize(form.minimumSize());
    // Layout and resize events are still pending after resize; they must be handled before widths
    // and the scroll bar are read.
    QApplication::processEvents();
    // The wide page must not push the window's own width past this limit; the scroll area has to
    // absorb the surplus.
    EXPECT_LE(form.width(), 1366);
    EXPECT_GE(page->width(), page->minimumSizeHint().width());
    // The widget in the stack is the scroll area itself, so it is fetched from pages().
    auto* scroll = qobject_cast<QScrollArea*>(form.pages()->currentWidget());
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
}

// The widgets that only show a page's logic wait for their sheet's first
// show or for the first call that needs them; the logic answers before.
TEST(StrelvoModuleForm, PagesAreBuiltAtTheirSheetsFirstShowOrWhenAskedFor)
{
    auto opener = std::make_shared<Opener>();
    auto module = std::dynamic_pointer_cast<TStrelvoModuleWithForm>(
        createStrelvoModuleWithForm(TInitModule(nullptr, opener, nullptr), testLinks()));
    ASSERT_NE(module, nullptr);
    TStrelvoModuleForm& form = module->form();
    // findChild looks without building anything. Asking through calcForm() or resultsWindow() here
    // would create the very widgets that must not exist yet.
    EXPECT_EQ(form.sheet(kStrelvoCalcTab)->findChild<TConfigForm*>(), nullptr);
    EXPECT_EQ(form.sheet(kStrelvoResultTab)->findChild<TStrelvoResultsWindow*>(), nullptr);
    EXPECT_EQ(module->materialForm()->lineForm(1), nullptr);
    EXPECT_NE(module->calcPage(), nullptr);
    EXPECT_NE(module->resultPage(), nullptr);

    // Reached through the module, the material page has its named lines.
    EXPECT_EQ(module->getMaterialPage().get(), static_cast<IMaterial*>(&module->materialForm()->logic()));
    // The getMaterialPage() call above is what built the lines: lineForm gave null before it and
    // gives a form now.
    ASSERT_NE(module->materialForm()->lineForm(2), nullptr);
    EXPECT_EQ(module->materialForm()->lineForm(2)->nameLabel()->text(), "layer 2:");

    opener->openModule(1, nullptr, false);
    form.pages()->setCurrentIndex(kStrelvoCalcTab);
    auto* calc = form.sheet(kStrelvoCalcTab)->findChild<TConfigForm*>();
    ASSERT_NE(calc, nullptr);
    EXPECT_TRUE(calc->isVisible());
    // The accessor must return the form that the sheet's first show built, not a second one.
    EXPECT_EQ(module->calcForm(), calc);
    EXPECT_EQ(calc->messageLabel()->text(), "step 4: define calculation parameters");

    // The results window on its sheet, not shown until the sheet is.
    TStrelvoResultsWindow* results = module->resultsWindow();
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(form.sheet(kStrelvoResultTab)->isAncestorOf(results));
    // Asking for the window built it, but its sheet is not the current one, so it stays hidden.
    EXPECT_FALSE(results->isVisible());
    EXPECT_EQ(module->getGraph2DPage().get(), static_cast<IGraph2D*>(module->resultGraph()));
    form.pages()->setCurrentIndex(kStrelvoResultTab);
    EXPECT_TRUE(results->isVisible());
    // Showing the sheet afterwards reuses the window that was built on request.
    EXPECT_EQ(module->resultsWindow(), results);
}

// The module's pages are built first and the plain ones after them in the same process. If the
// module wrote its step texts into shared state, the plain forms below would show them as well.
TEST(StrelvoModuleForm, TheModulesPagesShowTheStrelvoStepsAndTheMainWindowsKeepTheirs)
{
    auto opener = std::make_shared<Opener>();
    auto module = std::dynamic_pointer_cast<TStrelvoModuleWithForm>(
        createStrelvoModuleWithForm(TInitModule(nullptr, opener, nullptr), testLinks()));
    opener->openModule(1, nullptr, false);
    // Visiting the material and calculation sheets builds their pages before the texts are read.
    // The load sheet was current from the start and is returned to last.
    module->form().pages()->setCurrentIndex(kStrelvoMaterialTab);
    module->form().pages()->setCurrentIndex(kStrelvoCalcTab);
    module->form().pages()->setCurrentIndex(kStrelvoLoadTab);
    EXPECT_EQ(module->loadForm()->messageLabel()->text(), "step 1: define the load parameters");
    EXPECT_EQ(module->materialForm()->headLine()->text(), "step 2: select your material");
    EXPECT_EQ(module->calcForm()->messageLabel()->text(), "step 4: define calculation parameters");
    // Its layer lines carry the fixed word, whatever the language.
    ASSERT_NE(module->materialForm()->lineForm(2), nullptr);
    EXPECT_EQ(module->materialForm()->lineForm(2)->nameLabel()->text(), "layer 2:");

    // A standalone load page is built in two steps, the page first and its widgets second; the
    // label is read only after both.
    TIndenter load;
    load.createPage();
    load.ensureGUI();
    TMaterialPageForm material;
    TCalcPage calcPage;
    TConfigForm calc;
    calc.showPage(calcPage);
    // The two orders differ: the module goes load 1, material 2, calculation 4, while the plain
    // forms go material 1, load 2, calculation 3.
    EXPECT_EQ(load.messageLabel()->text(), "step 2: define the load parameters");
    EXPECT_EQ(material.headLine()->text(), "step 1: select your material");
    EXPECT_EQ(calc.messageLabel()->text(), "step 3: select the range for calculation");
}

} // namespace
} // namespace lamivex
