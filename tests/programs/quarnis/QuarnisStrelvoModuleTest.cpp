// The Strelvo module in Quarnis: the Hertz example opens it with the
// project's inputs on its pages, its buttons lead through the steps, and
// closing it leaves the main window's pages as they were.

#include "QuarnisTestSupport.h"
#include "app/application/ErrorHandler.h"
#include "app/modules/FlowControl.h"
#include "app/services/FileAccess.h"
#include "app/services/QVLogger.h"
#include "app/widgets/NativeControls.h"
#include "core/base/NumberText.h"
#include "core/base/ProgramContext.h"
#include "core/params/PublicValues.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "modules/modulus/qt/CalcEModTool.h"
#include "modules/strelvo/StrelvoResultData.h"
#include "modules/strelvo/qt/StrelvoModuleForm.h"
#include "modules/strelvo/qt/StrelvoModuleWindow.h"
#include "modules/strelvo/qt/StrelvoResultsWindow.h"
#include "pages/calculation/CalcPage.h"
#include "pages/calculation/qt/ConfigForm.h"
#include "pages/load/LoadPage.h"
#include "pages/load/qt/Indenter.h"
#include "pages/load/qt/IndenterKindInputs.h"
#include "pages/material/qt/MaterialLineForm.h"
#include "pages/material/qt/MaterialPageForm.h"
#include "persistence/ini/OrvikIniFile.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "views/fieldplot/qt/GraphComplete.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace lamivex {
namespace {

struct QuarnisStrelvo : ::testing::Test, test::QuarnisInTestMode {
    TStrelvoModuleWithForm* strelvo()
    {
        TActiveModuleHandler* handler = getFlowControl()->getModuleHandler();
        return handler ? dynamic_cast<TStrelvoModuleWithForm*>(handler->getModule(kStrelvoModuleId).get())
                       : nullptr;
    }
    void click(TStrelvoButtonId aId)
    {
        QPushButton* b = strelvo()->form().button(aId);
        ASSERT_TRUE(b->isEnabled()) << b->text().toStdString();
        b->click();
    }
};

// What a page shows, as texts.
struct LoadTexts {
    QString force, radius, indenterE, indenterNy;
    bool operator==(const LoadTexts&) const = default;
};
void PrintTo(const LoadTexts& t, std::ostream* os)
{
    *os << (QStringList{t.force, t.radius, t.indenterE, t.indenterNy}.join(" | ")).toStdString();
}
LoadTexts loadTexts(TIndenter& aForm)
{
    aForm.ensureGUI();
    aForm.showValues();
    return {aForm.forceEdit()->text(), aForm.contactRadiusEdit()->text(), aForm.indenterEEdit()->text(),
            aForm.nEffEdit() ? aForm.nEffEdit()->text() : QString()};
}
struct CalcTexts {
    QString force, xn, zn, x1;
    bool operator==(const CalcTexts&) const = default;
};
void PrintTo(const CalcTexts& t, std::ostream* os)
{
    *os << (QStringList{t.force, t.xn, t.zn, t.x1}.join(" | ")).toStdString();
}
CalcTexts calcTexts(TConfigForm& aForm)
{
    return {aForm.forceEdit(0)->text(), aForm.regionEdit(2)->text(), aForm.regionEdit(8)->text(),
            aForm.regionEdit(0)->text()};
}

TEST_F(QuarnisStrelvo, TheHertzExampleOpensTheModuleAndClosingKeepsTheMainWindowsInputs)
{
    TStrelvoModuleWithForm* module = strelvo();
    ASSERT_NE(module, nullptr);
    EXPECT_FALSE(module->form().isVisible());
    // Its parts are offered in the bug report, in this order.
    std::vector<std::string> components;
    for (const auto& [name, component] : window->moduleBugReportComponents())
        if (name == "Strelvo")
            components.push_back(component);
    EXPECT_EQ(components, (std::vector<std::string>{"material page", "load page", "Young's modulus fit",
                                                    "calculation page", "result page"}));

    openInModule(writeHertz("hertz.qvp"));
    TIndenter* mainLoad = quarnisLoadPage(*window);
    TConfigForm* mainCalc = quarnisCalcForm(*window);
    ASSERT_NE(mainLoad, nullptr);
    ASSERT_NE(mainCalc, nullptr);
    const LoadTexts mainLoadBefore = loadTexts(*mainLoad);
    const CalcTexts mainCalcBefore = calcTexts(*mainCalc);
    EXPECT_EQ(mainCalcBefore.xn, "41");

    // The example is a Strelvo project: the module opened on its curve page.
    ASSERT_TRUE(module->form().isVisible());
    EXPECT_EQ(module->form().pages()->currentIndex(), kStrelvoLoadTab);
    EXPECT_EQ(loadTexts(*module->loadForm()), mainLoadBefore);
    EXPECT_EQ(module->loadForm()->messageLabel()->text(), "step 1: define the load parameters");
    // The module uses no friction.
    for (auto* button : module->loadForm()->findChildren<QPushButton*>())
        EXPECT_FALSE(button->text() == "set friction" && button->isVisible());
    test::grabScreenshot(module->form(), "strelvo-module-hertz");

    click(kStrelvoMaterialButton);
    EXPECT_EQ(module->form().pages()->currentIndex(), kStrelvoMaterialTab);
    TMaterialLogic& mainMaterial = quarnisMaterialPage(*window)->logic();
    TMaterialLogic& ownMaterial = module->materialForm()->logic();
    EXPECT_DOUBLE_EQ(ownMaterial.getELayerValueInGigaPascal(0), mainMaterial.getELayerValueInGigaPascal(0));
    EXPECT_DOUBLE_EQ(ownMaterial.getNyLayerValue(0), mainMaterial.getNyLayerValue(0));
    test::grabScreenshot(module->form(), "strelvo-module-material");
    click(kStrelvoEFitButton);
    EXPECT_EQ(module->form().pages()->currentIndex(), kStrelvoEModTab);
    // The fit page of the modulus area puts its panel on the "E-Fit" sheet.
    EXPECT_NE(module->getEmodPage()->getClassName(), "TNullCalcEmodPage");
    const auto onSheet =
        module->form().sheet(kStrelvoEModTab)->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(onSheet.isEmpty());
    EXPECT_TRUE(onSheet.front()->isVisible());
    test::grabScreenshot(module->form(), "strelvo-module-efit");
    click(kStrelvoConfigButton);
    EXPECT_EQ(module->form().pages()->currentIndex(), kStrelvoCalcTab);
    EXPECT_EQ(calcTexts(*module->calcForm()), mainCalcBefore);
    test::grabScreenshot(module->form(), "strelvo-module-calc");
    click(kStrelvoResultButton);
    EXPECT_EQ(module->form().pages()->currentIndex(), kStrelvoResultTab);
    EXPECT_TRUE(module->resultsWindow()->isVisible());
    // At the window's own size the results fit their sheet, and every
    // step's page that is larger scrolls instead of being cut.
    QWidget* resultSheet = module->form().sheet(kStrelvoResultTab);
    EXPECT_LE(module->resultsWindow()->minimumSizeHint().height(), resultSheet->height());
    EXPECT_LE(module->resultsWindow()->minimumSizeHint().width(), resultSheet->width());
    // The E-Fit page lays itself out on its sheet.
    for (TStrelvoSheet sheet : {kStrelvoLoadTab, kStrelvoMaterialTab, kStrelvoCalcTab, kStrelvoResultTab})
        for (QWidget* page :
             module->form().sheet(sheet)->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            EXPECT_NE(qobject_cast<QScrollArea*>(page), nullptr) << sheet << page->objectName().toStdString();
    test::grabScreenshot(module->form(), "strelvo-module-results");

    const int mainTab = window->logic().getActualPageIndex();
    click(kStrelvoCloseButton);
    EXPECT_FALSE(module->form().isVisible());
    EXPECT_EQ(loadTexts(*mainLoad), mainLoadBefore);
    EXPECT_EQ(calcTexts(*mainCalc), mainCalcBefore);
    EXPECT_EQ(window->logic().getActualPageIndex(), mainTab);
    EXPECT_TRUE(getFlowControl()->isNoAutomaticMode());
}

TEST_F(QuarnisStrelvo, TheCurveStepShowsAValueOf17DigitsForBWhole)
{
    TStrelvoModuleWithForm* module = strelvo();
    ASSERT_NE(module, nullptr);
    openInModule(writeHertz("hertz.qvp"));
    QApplication::processEvents();
    QLineEdit* b = module->loadForm()->kindInputs()->bEdit();
    ASSERT_TRUE(b->isVisible());
    const QString value = QStringLiteral("0.80998946257546921");
    b->setText(value);
    b->setCursorPosition(0);
    // With the cursor at the start, the edit's right end shows the last digit.
    EXPECT_EQ(b->cursorPositionAt(QPoint(b->width() - 2, b->height() / 2)), value.size()) << b->width();
    test::grabScreenshot(module->form(), "strelvo-module-curve-b");
}

// The curve step's effective E and the fit step's start value hold a value
// of 15 significant digits; each edit shows it whole.
TEST_F(QuarnisStrelvo, TheEffectiveEAndStartEditsShowAValueOf15DigitsWhole)
{
    TStrelvoModuleWithForm* module = strelvo();
    ASSERT_NE(module, nullptr);
    openInModule(writeHertz("hertz.qvp"));
    QApplication::processEvents();
    struct Case {
        const char* name;
        const char* screenshot;
        TStrelvoButtonId step;
        std::function<QLineEdit*()> edit;
    };
    const Case cases[] = {
        {"effective E", "strelvo-module-curve-effective-e", kStrelvoIndenterButton,
         [&] { return module->loadForm()->effectiveEEdit(); }},
        {"start", "strelvo-module-efit-start", kStrelvoEFitButton,
         [&] { return dynamic_cast<TCalcEModTool&>(*module->getEmodPage()).startEdit(); }},
    };
    const QString value = QStringLiteral("-0.123456789012345");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        click(c.step);
        QApplication::processEvents();
        QLineEdit* edit = c.edit();
        ASSERT_TRUE(edit->isVisible());
        edit->setText(value);
        // The window drawn as shown, its layouts settled; with the cursor at
        // the end the edit scrolls nothing out at the left, with the cursor
        // at the start its right end shows the last digit.
        edit->setCursorPosition(value.size());
        test::grabScreenshot(module->form(), c.screenshot);
        // Nothing covers or clips it.
        EXPECT_EQ(edit->visibleRegion().boundingRect(), edit->rect());
        for (QWidget* other : edit->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != edit && other->isVisible()) {
                EXPECT_FALSE(other->geometry().intersects(edit->geometry()))
                    << other->metaObject()->className();
            }
        }
        EXPECT_EQ(edit->cursorPositionAt(QPoint(3, edit->height() / 2)), 0) << edit->width();
        edit->setCursorPosition(0);
        edit->grab();
        EXPECT_EQ(edit->cursorPositionAt(QPoint(edit->width() - 2, edit->height() / 2)), value.size())
            << edit->width();
    }
}

TEST_F(QuarnisStrelvo, TheMaterialAndFitStepsShowTheProjectsMaterialsAndCurve)
{
    TStrelvoModuleWithForm* module = strelvo();
    ASSERT_NE(module, nullptr);
    openInModule(writeHertz("hertz.qvp"));
    const ILoadDepthTimeCurve* curve = module->loadPage()->getActCurve();
    ASSERT_NE(curve, nullptr);
    const std::size_t points = curve->getCompleteLoadDepthCurve().size();
    ASSERT_GT(points, 0u);
    click(kStrelvoMaterialButton);
    // The database boxes show the main window's materials.
    TMaterialPageForm* mainMaterial = quarnisMaterialPage(*window);
    for (int line : {0, 1}) {
        const QString shown = mainMaterial->lineForm(line)->materialBox()->currentText();
        EXPECT_FALSE(shown.isEmpty()) << line;
        EXPECT_EQ(module->materialForm()->lineForm(line)->materialBox()->currentText(), shown) << line;
    }
    test::grabScreenshot(module->form(), "strelvo-module-material-names");
    click(kStrelvoEFitButton);
    auto* fit = dynamic_cast<TCalcEModTool*>(module->getEmodPage().get());
    ASSERT_NE(fit, nullptr);
    // The layer the material step selects is chosen and locked, and the
    // graph holds the load page's curve.
    const TCalcEmodPageState& state = fit->logic().state();
    EXPECT_GE(fit->logic().cemLayerIndex(), 0);
    EXPECT_TRUE(state.graphVisible);
    for (const TEmodLayerLine& line : state.lines)
        EXPECT_FALSE(line.enabled);
    EXPECT_EQ(state.inputPoints.size(), points);
    EXPECT_EQ(fit->graph().getLinePointCount(2), static_cast<int>(points));
    QApplication::processEvents();
    test::grabScreenshot(module->form(), "strelvo-module-efit-by-button");
}

TEST_F(QuarnisStrelvo, TheMenuEntryOpensTheModuleOnAnEmptyCurvePage)
{
    TStrelvoModuleWithForm* module = strelvo();
    ASSERT_NE(module, nullptr);
    window->logic().openModuleFromMenu("openStrelvoModule");
    EXPECT_TRUE(module->form().isVisible());
    EXPECT_TRUE(module->isStartHintArmed());
    EXPECT_FALSE(module->form().button(kStrelvoMaterialButton)->isEnabled());
    EXPECT_TRUE(module->form().button(kStrelvoCloseButton)->isEnabled());
    // No hint dialog waits in test mode.
    EXPECT_EQ(module->startHintsShown(), 0);
    module->form().button(kStrelvoCloseButton)->click();
    EXPECT_FALSE(module->form().isVisible());
}

// A project with results: the Hertz example with aSection's sections in
// place of its own ones of the same names.
std::filesystem::path withResults(const std::filesystem::path& aProject, const std::string& aSection)
{
    std::string text = test::readFileBytes(aProject.string());
    for (std::size_t at = aSection.find('['); at != std::string::npos; at = aSection.find("\n[", at + 1)) {
        const std::size_t start = aSection[at] == '[' ? at : at + 1;
        const std::string header = aSection.substr(start, aSection.find(']', start) - start + 1);
        if (const auto own = text.find(header); own != std::string::npos) {
            const auto next = text.find("\n[", own);
            text.erase(own, next == std::string::npos ? std::string::npos : next + 1 - own);
        }
    }
    test::writeFileBytes(aProject, text + "\n" + aSection);
    return aProject;
}

// "." as the program writes it.
QString local(QString aText)
{
    return aText.replace('.', QChar(getDecimalSeparator()));
}

// Everything the results window shows as text: its visible labels and
// edits, then the layer table cell by cell.
QStringList shownResults(TStrelvoResultsWindow& aWindow)
{
    QStringList texts;
    // The field graph's own texts (the project caption among them) aside.
    const auto shownHere = [&aWindow](QWidget* w) {
        for (QWidget* p = w; p && p != &aWindow; p = p->parentWidget())
            if (qobject_cast<GraphComplete*>(p))
                return false;
        return w->isVisibleTo(&aWindow);
    };
    for (auto* l : aWindow.findChildren<QLabel*>())
        if (shownHere(l) && !l->text().isEmpty())
            texts << l->text();
    for (auto* e : aWindow.findChildren<QLineEdit*>())
        if (shownHere(e))
            texts << e->text();
    const QAbstractItemModel* m = aWindow.layerTable()->model();
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            texts << m->index(r, c).data().toString();
    return texts;
}

TEST_F(QuarnisStrelvo, AProjectsResultsAreShownWrittenBesideItAndReadBackAlike)
{
    TStrelvoModuleWithForm* module = strelvo();
    ASSERT_NE(module, nullptr);
    const std::string section = test::readFileBytes(test::fixturePath("modules/strelvo/op_result.ini"));
    openInModule(withResults(writeHertz("hertz.qvp"), section));
    click(kStrelvoResultButton);
    TStrelvoResultsWindow& results = *module->resultsWindow();
    // The example's material is the substrate alone.
    EXPECT_EQ(results.correctedHardnessLabel(), "hardness:");
    EXPECT_EQ(results.correctedHardnessValue(), local("4.5 GPa"));
    QStringList shown = shownResults(results);
    const std::string all = shown.join(" | ").toStdString();
    for (const char* text : {"H: 6.25 GPa", "E: 123.46 GPa", "indenter contains 12.30 %",
                             "substrate contains 10.00 %", "noise floor is  2 %", "3 GPa", "1.5 GPa"})
        EXPECT_TRUE(shown.contains(local(text))) << text << " in " << all;
    EXPECT_TRUE(shown.contains("substrate:")) << all;
    // The example's field at maximum load, von Mises stress, on the field
    // plot page in the window's middle.
    GraphComplete* graph = module->resultGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->isVisibleTo(&results));
    EXPECT_TRUE(graph->isVMisesSelected());
    EXPECT_GT(graph->drawCount(), 0);
    EXPECT_EQ(module->getGraph2DPage().get(), static_cast<IGraph2D*>(graph));
    EXPECT_NE(graph->getStressField(), getPublicField());
    // The xz plane through y = 0, the middle of the example's 41 planes.
    EXPECT_TRUE(graph->logic().options().xz);
    EXPECT_EQ(graph->logic().options().positionIndex, 20);
    test::grabScreenshot(results, "strelvo-results-hertz");

    // The project writer's part, into a copy of the project.
    const auto saved = dir / "saved.qvp";
    std::filesystem::copy_file(dir / "hertz.qvp", saved);
    {
        IOrvikIniFilePtr ini = createDataIniFile(saved.string());
        ASSERT_TRUE(module->saveStrelvoResults(*ini));
        ini->write2Disk();
        ini->freeFile();
    }
    EXPECT_EQ(test::readFileBytes(dir / "saved.csv"),
              local(QString::fromStdString(
                        test::readFileBytes(test::fixturePath("programs/quarnis/hertz-results.csv"))))
                  .toStdString());

    // Read back alike, but for the noise floor: the writer takes it from the
    // module's curve, not from what was read.
    const IQVField* firstCopy = module->resultPage()->getCompleteData().getField();
    openInModule(saved);
    // The loaded project's field is copied anew.
    EXPECT_NE(module->resultPage()->getCompleteData().getField(), firstCopy);
    click(kStrelvoResultButton);
    QStringList again = shownResults(*module->resultsWindow());
    const auto isNoise = [](const QString& t) { return t.startsWith("noise floor"); };
    ASSERT_EQ(std::count_if(again.begin(), again.end(), isNoise), 1);
    again.removeIf(isNoise);
    shown.removeIf(isNoise);
    EXPECT_EQ(again, shown);
}

// The load page hands its evaluation of the example's curve to the result
// page as the project loads; the stored classic results stay, and so does
// the stored corrected hardness.
TEST_F(QuarnisStrelvo, TheResultsShowTheMeasurementOfTheCurveAndTheStoredResults)
{
    TStrelvoModuleWithForm* module = strelvo();
    ASSERT_NE(module, nullptr);
    const std::string section = test::readFileBytes(test::fixturePath("modules/strelvo/op_result.ini"));
    openInModule(withResults(writeHertz("hertz.qvp"), section));
    const TStrelvoResultCompleteData& d = module->resultPage()->getCompleteData();
    const ILoadDepthTimeCurve* curve = module->loadPage()->getActCurve();
    ASSERT_NE(curve, nullptr);
    EXPECT_NEAR(d.getMaximumNormalForce(), 0.01, 1e-12);
    EXPECT_NEAR(d.getMaximumDepth(), curve->getMaxDepthInMicroMeter(), 1e-12);
    EXPECT_NEAR(d.getMaximumDepth(), 0.0534, 5e-4);
    EXPECT_DOUBLE_EQ(d.getPlasticDepth(), 0);
    EXPECT_DOUBLE_EQ(d.getPoissonRation(), 0.3);
    // The effective indenter the example stores, as the curve step shows it:
    // the sphere's shape z = r^2 / (2R) with R = 10 µm.
    EXPECT_NEAR(d.getEffectiveIndenterB(), 0.05, 1e-12);
    EXPECT_DOUBLE_EQ(d.getEffectiveIndenterN(), 2);
    // The example's indenter is the list's diamond; no second name beside it.
    for (TIndenter* page : {module->loadForm(), quarnisLoadPage(*window)})
        for (auto* label : page->findChildren<QLabel*>())
            EXPECT_NE(label->text().toLower(), "diamond");
    // Stored, not recomputed from the form or the contact.
    EXPECT_DOUBLE_EQ(d.getClassicHardnessResult(), 6.25);
    EXPECT_DOUBLE_EQ(d.getClassicEmodResult(), 123.456);
    EXPECT_DOUBLE_EQ(d.getCorrectedHardnessValue(), 0.0045);

    click(kStrelvoResultButton);
    EXPECT_DOUBLE_EQ(d.getCorrectedHardnessValue(), 0.0045);
    const QStringList shown = shownResults(*module->resultsWindow());
    const std::string all = shown.join(" | ").toStdString();
    for (const char* text : {"10.00 mN", "53.", "nm", "0.3", "0.05", "2.00", "H: 6.25 GPa", "E: 123.46 GPa"})
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                                [&](const QString& t) { return t.contains(local(text)); }))
            << text << " in " << all;
    EXPECT_FALSE(shown.contains("0.00 N")) << all;
}

// A file dialog that answers one prepared choice.
class TChosenFile : public INativeFileDialog {
public:
    explicit TChosenFile(std::string aName) : fName(std::move(aName)) {}
    bool selectFiles() override { return true; }
    std::vector<std::string> getSelectedFileNames() override { return {fName}; }
    void setFilterAndDefaultExtension(const TFileFilter& aFilter, const std::string& aExt) override
    {
        filter = aFilter;
        ext = aExt;
    }
    void setTitle(const std::string&) override {}
    TFileFilter filter;
    std::string ext;

private:
    std::string fName;
};

// The CSV as a reader sees it: one list of cells per line.
std::vector<std::vector<std::string>> readCsv(const std::filesystem::path& aFile)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(aFile);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::size_t start = 0;
        for (std::size_t sep; (sep = line.find(';', start)) != std::string::npos; start = sep + 1)
            cells.push_back(line.substr(start, sep - start));
        cells.push_back(line.substr(start));
        rows.push_back(cells);
    }
    return rows;
}

TEST_F(QuarnisStrelvo, ExportResultsWritesTheResultsToTheChosenFile)
{
    TStrelvoModuleWithForm* module = strelvo();
    ASSERT_NE(module, nullptr);
    const std::string section = test::readFileBytes(test::fixturePath("modules/strelvo/op_result.ini"));
    openInModule(withResults(writeHertz("hertz.qvp"), section));
    click(kStrelvoResultButton);
    TStrelvoResultsWindow& results = *module->resultsWindow();
    const auto target = dir / "chosen.csv";
    std::shared_ptr<TChosenFile> dialog;
    results.setFileDialogFactory([&] { return dialog = std::make_shared<TChosenFile>(target.string()); });
    auto* button = results.findChild<QPushButton*>("exportResultsButton");
    ASSERT_NE(button, nullptr);
    button->click();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ext, ".csv");
    const auto rows = readCsv(target);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].front(), "layer");
    EXPECT_EQ(rows[1].front(), "substrate");
    EXPECT_EQ(rows[1].at(1), local("0.3").toStdString());
    EXPECT_TRUE(rows[2].size() == 1 && rows[2][0].empty());
    const std::string sep(1, getDecimalSeparator());
    EXPECT_EQ(rows[3], (std::vector<std::string>{"corrected hardness", "4" + sep + "50", "GPa"}));
    EXPECT_EQ(rows[4], (std::vector<std::string>{"classic hardness", "6" + sep + "25", "GPa"}));
    EXPECT_EQ(rows[5], (std::vector<std::string>{"classic young's modulus", "123" + sep + "50", "GPa"}));

    // A folder that does not exist: told, and nothing is left behind.
    installErrorHandler(std::make_shared<TErrorHandlerNonGUI>(
        false, createTestLog(exe, std::make_shared<TFileAccessUtil>())));
    const auto missing = dir / "no-such-folder" / "r.csv";
    results.setFileDialogFactory([&] { return std::make_shared<TChosenFile>(missing.string()); });
    EXPECT_FALSE(results.exportResultsButtonClick());
    EXPECT_FALSE(std::filesystem::exists(missing.parent_path()));
    EXPECT_NE(testLog().find(missing.string()), std::string::npos) << testLog();
}

TEST_F(QuarnisStrelvo, AResultValueThatIsNoNumberIsToldWhileTheOtherPagesLoad)
{
    TStrelvoModuleWithForm* module = strelvo();
    ASSERT_NE(module, nullptr);
    installErrorHandler(std::make_shared<TErrorHandlerNonGUI>(
        false, createTestLog(exe, std::make_shared<TFileAccessUtil>())));
    openInModule(withResults(writeHertz("bad.qvp"), "[op_result]\nhardness=abc\n"));
    const std::string log = testLog();
    EXPECT_NE(log.find("Error while loading strelvo result inputs from project."), std::string::npos) << log;
    EXPECT_NE(log.find("hardness=abc"), std::string::npos) << log;
    // The module's own load page read the project all the same.
    ASSERT_TRUE(module->form().isVisible());
    const LoadTexts own = loadTexts(*module->loadForm());
    EXPECT_EQ(own, loadTexts(*quarnisLoadPage(*window)));
    EXPECT_FALSE(own.force.isEmpty());
}

} // namespace
} // namespace lamivex
