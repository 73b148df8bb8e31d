// The load page form: built in the page unit's order, read-only under this
// edition's design control and editable under a permissive one, its select
// boxes on Qt combo boxes, the screen-DPI rule and the light signal.

#include "pages/load/qt/Indenter.h"
#include "app/widgets/UnitEdit.h"
#include "core/base/NumberText.h"
#include "pages/load/CalculationHandOver.h"
#include "pages/load/qt/ComplexStressForm.h"
#include "pages/load/qt/ContactPicture.h"
#include "pages/load/qt/CurveEvaluationView.h"
#include "pages/load/qt/QVComboBoxForSelectControl.h"
#include "support/ScreenshotSupport.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <numbers>

#include <functional>
#include <map>
#include <memory>

namespace lamivex {
namespace {

// Answers yes whatever it is asked, so tests of enabling, typing and clicking do not depend on
// what the real edition locks. The viewer tests use TDesignControlQVViewer instead.
class TPermissiveDesignControl : public IDesignControl {
public:
    bool enabledInThisEdition(bool) override { return true; }
    bool visibleInThisEdition(bool) override { return true; }
    bool availableInThisEdition(bool) override { return true; }
};

// The order of the calls matters: the DPI query is in place before createPage builds the controls,
// and setDesignControl comes last because it acts on controls that must exist by then. The default
// of 96 keeps widths independent of the screen the tests run on. The environment is the default
// one, so tests that need other switches construct TIndenter themselves.
std::unique_ptr<TIndenter> buildForm(std::shared_ptr<IDesignControl> aDesign, int aDpi = 96)
{
    auto form = std::make_unique<TIndenter>(std::move(aDesign), TLoadPageEnvironment{});
    form->setScreenDpiQuery([aDpi] { return aDpi; });
    form->createPage();
    form->setDesignControl();
    return form;
}

// A null box gives an empty list, because the loop condition tests the pointer before it asks for
// the count.
std::vector<std::string> items(QComboBox* aBox)
{
    std::vector<std::string> out;
    for (int i = 0; aBox && i < aBox->count(); ++i)
        out.push_back(aBox->itemText(i).toStdString());
    return out;
}

TEST(IndenterForm, ViewerEditionShowsValuesReadOnlyWithoutOptionalButtons)
{
    auto form = buildForm(std::make_shared<TDesignControlQVViewer>());
    form->show();
    const QImage shot = test::grabScreenshot(*form, "load-page");
    EXPECT_EQ(form->size(), QSize(1000, 588));
    EXPECT_EQ(form->messageLabel()->text(), "step 2: define the load parameters");
    EXPECT_FALSE(form->isInCreate());
    EXPECT_TRUE(form->page()->logic().getSLUniqueIndex() >= 0);
    for (QWidget* input : std::initializer_list<QWidget*>{
             form->selectLoadComboBox(), form->indKindComboBox(), form->reducedComboBox(),
             form->aAHComboBox(), form->nEffEdit(), form->forceEdit(), form->contactRadiusEdit(),
             form->effectiveEEdit(), form->indenterEEdit(), form->coefficientEdit(0),
             form->coefficientEdit(3)}) {
        ASSERT_NE(input, nullptr);
        EXPECT_FALSE(input->isEnabled()) << input->objectName().toStdString();
    }
    for (QPushButton* button : form->optionalButtons())
        EXPECT_FALSE(button->isVisible()) << button->text().toStdString();
    EXPECT_EQ(form->nEffEdit()->text(), "0.208");
    EXPECT_EQ(form->forceEdit()->text(), "0.5");
    EXPECT_EQ(form->indenterEEdit()->text(), "1141");
    EXPECT_EQ(form->aAHComboBox()->itemText(0), "a    -  contact radius");
    // No droplet input and no coated indenter in this build.
    EXPECT_FALSE(form->dropletPanel()->isVisible());
    EXPECT_FALSE(form->coatedIndenterCheckBox()->isVisible());
    EXPECT_FALSE(shot.isNull());
}

// "fixed" beside the contact value, read-only and hidden in the fit-curve
// view; "matroschka curve" (Brevan edition only) and "define real indenter"
// (no load dots in this build) hidden, the group's edits following its kind.
TEST(IndenterForm, FixedMatroschkaAndTheLoadDotsRealIndenter)
{
    auto form = buildForm(std::make_shared<TDesignControlQVViewer>());
    form->show();
    QApplication::processEvents();
    QCheckBox* fixed = form->fixedCheckBox();
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->text(), "fixed");
    EXPECT_FALSE(fixed->isEnabled());
    EXPECT_FALSE(form->isFixedContactRadius());
    form->setFixedContactRadius(true);
    EXPECT_TRUE(fixed->isChecked());
    EXPECT_TRUE(form->isFixedContactRadius());
    // Calls the given selector and then changeSelectLoad, so the visibility checks below see the
    // state after both steps. The pointer is taken with get() because standard smart pointers
    // offer no ->* operator.
    const auto view = [&form](void (TLoadPage::*aSelect)()) {
        (form->page().get()->*aSelect)();
        form->page()->logic().changeSelectLoad(nullptr);
    };
    view(&TLoadPage::selectDefineIndenterView);
    EXPECT_TRUE(fixed->isVisible());
    view(&TLoadPage::selectFitCurveView);
    EXPECT_TRUE(fixed->isHidden());
    view(&TLoadPage::selectDefineIndenterView);
    EXPECT_TRUE(fixed->isVisible());
    view(&TLoadPage::selectDefineStressView);
    EXPECT_TRUE(fixed->isHidden());

    ASSERT_TRUE(form->matroschkaCheckBox());
    EXPECT_EQ(form->matroschkaCheckBox()->text(), "matroschka curve");
    EXPECT_TRUE(form->matroschkaCheckBox()->isHidden());

    QGroupBox* real = form->loadDotRealIndenterBox();
    ASSERT_TRUE(real);
    EXPECT_EQ(real->title(), "define real indenter");
    EXPECT_TRUE(real->isHidden());
    std::map<std::string, QRadioButton*> kinds;
    for (QRadioButton* b : real->findChildren<QRadioButton*>())
        kinds[b->text().toStdString()] = b;
    // The radio buttons are keyed by caption, so two with the same caption would leave fewer than
    // three entries and fail this check. count() is asked before kinds[...] is used, as operator[]
    // would insert a null pointer for a missing caption.
    ASSERT_EQ(kinds.size(), 3u);
    ASSERT_TRUE(kinds.count("sphere") && kinds.count("cone") && kinds.count("exp shaped"));
    EXPECT_TRUE(kinds["exp shaped"]->isChecked());
    // Finds an edit by its text and asks whether it would show if the group did; isVisible would
    // be false for every edit, since the group itself is hidden. The first match decides, so the
    // texts looked up have to be distinct. A text that no edit holds is recorded as a failure, so
    // EXPECT_FALSE cannot pass quietly on a missing edit.
    const auto shown = [real](const char* aText) {
        for (QLineEdit* e : real->findChildren<QLineEdit*>())
            if (e->text() == aText)
                return e->isVisibleTo(real);
        ADD_FAILURE() << "no edit reads " << aText;
        return false;
    };
    EXPECT_FALSE(shown("60")); // the cone angle
    EXPECT_TRUE(shown("2"));   // n of the exponentially shaped indenter
    // click() works on an enabled button even in a hidden group, so the kind changes as it would
    // for a user.
    kinds["cone"]->click();
    EXPECT_TRUE(shown("60"));
    EXPECT_FALSE(shown("2"));
    const TLoadDotRealIndenterInputs in = form->loadDotRealIndenterInputs();
    EXPECT_EQ(in.kind, TLoadDotIndenter::cone);
    const auto cone = realIndenterForLoadDots(in, 10);
    EXPECT_TRUE(cone->isCone());
    EXPECT_DOUBLE_EQ(cone->getAlphaValue(), 60);
    EXPECT_DOUBLE_EQ(cone->getRValue(), 1);
}

// The creep controls exist hidden with the creep panel ("show results" and
// "use defined hold time fit region" disabled) and the two method buttons
// hidden: this build offers no creep method.
TEST(IndenterForm, CreepControlsExistHidden)
{
    auto form = buildForm(std::make_shared<TDesignControlQVViewer>());
    form->show();
    QApplication::processEvents();
    TCurveEvaluationView* view = form->curveEvaluation();
    ASSERT_TRUE(view);
    QGroupBox* creep = view->creepPanel();
    EXPECT_TRUE(creep->isHidden());
    ASSERT_TRUE(view->opCreepButton() && view->standardButton());
    // A single & in a button text marks a shortcut, so && is stored and one & is drawn. text()
    // returns the stored form.
    EXPECT_EQ(view->opCreepButton()->text(), "use creep O&&P method");
    EXPECT_EQ(view->standardButton()->text(), "use standard method");
    EXPECT_TRUE(view->opCreepButton()->isHidden() && view->standardButton()->isHidden());
    ASSERT_TRUE(view->defineRegionButton() && view->userHoldTimeCheckBox() && view->creepResultsButton());
    EXPECT_EQ(view->defineRegionButton()->text(), "define region");
    EXPECT_EQ(view->userHoldTimeCheckBox()->text(), "use defined hold time fit region");
    EXPECT_EQ(view->creepResultsButton()->text(), "show results");
    // These are visible relative to the panel: nothing hides them individually, so showing the
    // panel would show them. The panel's own hiding keeps them off the page.
    for (QWidget* w : std::initializer_list<QWidget*>{
             view->defineRegionButton(), view->userHoldTimeCheckBox(), view->creepResultsButton()})
        EXPECT_TRUE(w->isVisibleTo(creep)) << w->objectName().toStdString();
    EXPECT_TRUE(view->defineRegionButton()->isEnabled());
    EXPECT_FALSE(view->userHoldTimeCheckBox()->isEnabled());
    EXPECT_FALSE(view->creepResultsButton()->isEnabled());
    form->setCreepResultsButtonEnabledAndUpdate(true);
    EXPECT_TRUE(view->creepResultsButton()->isEnabled());
    form->setCreepResultsButtonEnabledAndUpdate(false);
    // What the panel holds, drawn alone since the page never shows it here.
    creep->adjustSize();
    const QImage shot = test::grabScreenshot(*creep, "load-page-creep-controls");
    // A blank panel would have one colour, so more than two means that captions or frames were
    // drawn.
    EXPECT_GT(test::distinctColours(shot), 2);
}

// The load-method entries by mode and switches, and the calculated-fit box
// only where the build has one.
TEST(IndenterForm, LoadMethodEntriesFollowModeAndSwitches)
{
    const std::vector<std::string> four{"define normal stress distribution",
                                        "define indenter or contact pairing", "fit load-depth curve",
                                        "define complex stress distribution"};
    // offered lists the unmarked entries, while count takes in those marked " (not included)" as
    // well. set changes a fresh environment, so no case inherits switches from the one before.
    struct Case {
        const char* name;
        std::function<void(TLoadPageEnvironment&)> set;
        std::vector<std::string> offered;
        int count;
        bool calcFitBox;
    };
    // With 14 entries and four offered, ten carry the mark; hiding the unused ones leaves 4.
    // Building the calculated fit keeps the total at 14 but turns one marked entry into an offered
    // one, five against nine, placed before the complex stress entry.
    const Case cases[] = {
        {"no module", [](TLoadPageEnvironment&) {}, four, 14, false},
        {"unused hidden", [](TLoadPageEnvironment& e) { e.switches.hideUnusedSelectBoxEntries = true; }, four,
         4, false},
        {"strelvo",
         [](TLoadPageEnvironment& e) {
             e.modes.noModule = false;
             e.modes.strelvo = true;
         },
         {"fit load-depth curve"},
         1,
         false},
        {"calculated fit built",
         [](TLoadPageEnvironment& e) { e.switches.noCalcFitCurve = false; },
         {"define normal stress distribution", "define indenter or contact pairing", "fit load-depth curve",
          "calculate load-depth curve", "define complex stress distribution"},
         14,
         true},
    };
    for (const Case& c : cases) {
        TLoadPageEnvironment env;
        c.set(env);
        TIndenter form(std::make_shared<TDesignControlQVViewer>(), env);
        form.createPage();
        form.setDesignControl();
        std::vector<std::string> offered;
        for (const std::string& item : items(form.selectLoadComboBox())) {
            if (item.find(" (not included)") == std::string::npos)
                offered.push_back(item);
        }
        EXPECT_EQ(offered, c.offered) << c.name;
        EXPECT_EQ(form.selectLoadComboBox()->count(), c.count) << c.name;
        EXPECT_EQ(form.calcFitLDCKindComboBox() != nullptr, c.calcFitBox) << c.name;
    }
}

TEST(IndenterForm, PermissiveDesignEnablesInputsAndAnEditWritesItsValueBack)
{
    auto form = buildForm(std::make_shared<TPermissiveDesignControl>());
    form->show();
    test::grabScreenshot(*form, "load-page-permissive");
    for (QWidget* input :
         std::initializer_list<QWidget*>{form->selectLoadComboBox(), form->indKindComboBox(),
                                         form->nEffEdit(), form->forceEdit(), form->coefficientEdit(1)})
        EXPECT_TRUE(input->isEnabled());
    for (QPushButton* button : form->optionalButtons())
        EXPECT_TRUE(button->isVisible()) << button->text().toStdString();

    form->forceEdit()->setText("2.5");
    // setText does not emit editingFinished, which Qt sends on Enter or loss of focus, so the test
    // emits it to make the form take the value over.
    emit form->forceEdit()->editingFinished();
    form->coefficientEdit(1)->setText("0,25");
    emit form->coefficientEdit(1)->editingFinished();
    EXPECT_DOUBLE_EQ(strToFloatAnySeparator(form->getFEditText()), 2.5);
    // Edit 1 holds C2, so the index counts edits and not powers. The comma in "0,25" is read as a
    // decimal separator: 0.25.
    EXPECT_DOUBLE_EQ(form->getC2Value(), 0.25);
    // The material line: a typed modulus reaches the page in GPa.
    QLineEdit* emod = form->indenterEEdit();
    ASSERT_NE(emod, nullptr);
    EXPECT_TRUE(emod->isEnabled());
    emod->setText("1,2");
    // Typing would emit textEdited and later editingFinished; setText emits neither, so both are
    // sent in that order.
    emit emod->textEdited(emod->text());
    emit emod->editingFinished();
    EXPECT_DOUBLE_EQ(form->getIndenterEmodInGigaPascal(), 1.2);

    // A value the logic sets shows on the edit.
    form->setFEditText("0.75");
    form->showValues();
    EXPECT_EQ(form->forceEdit()->text(), "0.75");
}

// Differences against a form built at 96 dpi are compared, so the test does not depend on the
// absolute widths. The rule is a step and not a scale: 120 and 144 dpi both give 8 pixels. The box
// gains what the edit loses, so the sum of the two maximum widths stays the same.
TEST(IndenterForm, AHighDpiScreenWidensTheModulusBoxAndNarrowsThePoissonEdit)
{
    struct Case {
        int dpi;
        int boxGrowth;
        int editShrink;
    };
    const auto base = buildForm(std::make_shared<TDesignControlQVViewer>(), 96);
    for (const Case& c : {Case{96, 0, 0}, Case{120, 8, 8}, Case{144, 8, 8}}) {
        const auto form = buildForm(std::make_shared<TDesignControlQVViewer>(), c.dpi);
        EXPECT_EQ(form->reducedComboBox()->maximumWidth() - base->reducedComboBox()->maximumWidth(),
                  c.boxGrowth)
            << c.dpi;
        EXPECT_EQ(base->nEffEdit()->maximumWidth() - form->nEffEdit()->maximumWidth(), c.editShrink) << c.dpi;
    }
}

TEST(IndenterForm, LightSignalShowsOneStateAndFallsBackToNone)
{
    auto form = buildForm(std::make_shared<TDesignControlQVViewer>());
    form->show();
    auto* signal = form->findChild<QLabel*>("lightSignal");
    ASSERT_NE(signal, nullptr);
    // State 3 comes before 0, so the hiding of a lit signal is seen. An index with no state, here
    // 7, is not kept but turned into 0: lightSignal() then answers 0 and the label stays hidden.
    for (auto [index, expected, visible] :
         {std::tuple{1, 1, true}, std::tuple{3, 3, true}, std::tuple{0, 0, false}, std::tuple{7, 0, false}}) {
        form->setLightSignal(index);
        EXPECT_EQ(form->lightSignal(), expected) << index;
        EXPECT_EQ(signal->isVisible(), visible) << index;
    }
}

// The adapter wraps a combo box it does not own and has to keep answering when that box is deleted
// first. The box comes from a bare new so that the test can delete it at a chosen moment.
TEST(QVComboBoxForSelectControl, BehavesAsTheHeldValuesBoxAndOutlivesItsComboBox)
{
    auto* box = new QComboBox;
    TQVComboBoxForSelectControl combo(box);
    // A QComboBox selects the first item added to an empty box, so the adapter has to undo that
    // for the index to stay at -1.
    combo.addItem("a");
    combo.addItem("b");
    // Adding does not choose, an index outside the items chooses nothing.
    EXPECT_EQ(combo.getActualIndex(), -1);
    // With two items, 0 and 1 are valid. 2 is one past the end and -3 is below the range; both
    // drop the earlier choice and give -1 instead of leaving the old index.
    for (auto [index, expected] : {std::pair{1, 1}, std::pair{2, -1}, std::pair{0, 0}, std::pair{-3, -1}}) {
        combo.setActualIndex(index);
        EXPECT_EQ(combo.getActualIndex(), expected) << index;
    }
    combo.changeItem(1, "B");
    combo.changeItem(5, "x");
    EXPECT_EQ(combo.getItemName(1), "B");
    EXPECT_EQ(combo.getItemName(5), "");
    EXPECT_EQ(combo.getItemCount(), 2);
    delete box;
    EXPECT_EQ(combo.getItemCount(), 0);
    EXPECT_EQ(combo.getActualIndex(), -1);
    // After the box is gone the adapter answers like an empty, disabled one, and adding an item
    // must not touch the freed widget.
    combo.addItem("c");
    EXPECT_FALSE(combo.isEnabled());
}

// A given complex stress distribution shows its two surface stress graphs
// in the graph area in place of the input graph.
TEST(IndenterForm, ComplexStressMethodShowsTheStressGraphs)
{
    auto form = buildForm(std::make_shared<TPermissiveDesignControl>());
    form->show();
    ASSERT_NE(form->complexStressForm(), nullptr);
    EXPECT_FALSE(form->complexStressForm()->isVisible());
    form->state().force = "1";
    form->state().contactRadius = {"1", 2};
    form->state().c0 = 1;
    form->page()->logic().selectMethodView(TLoadMethod::DefineComplexStress);
    ASSERT_TRUE(form->page()->logic().isDefineComplexStress());
    form->showValues();
    EXPECT_TRUE(form->complexStressForm()->isVisible());
    EXPECT_FALSE(form->inputGraph()->plot()->isVisible());
    TQCPLineGraph& zz = form->complexStressForm()->normalGraph().graph();
    // The graph has 99 points, so index 49 is the middle one, with 49 points on either side.
    ASSERT_EQ(zz.getLinePointCount(0), 99);
    // Hertz pressure at the centre: 3 F / (2 pi a²) with F = 1 N and a = 1 µm is 0.477465 TPa, or
    // 477.465 GPa, negative as compression.
    EXPECT_NEAR(zz.getYValue(0, 49), -477.465, 5e-4);

    form->page()->logic().selectDefineStressView();
    form->showValues();
    EXPECT_FALSE(form->complexStressForm()->isVisible());
    EXPECT_TRUE(form->inputGraph()->plot()->isVisible());
}

// Tx, Mt and the angle are entered with the complex stress and read there
// only: the shear graph shows the lateral load, -Tx S / N at the centre
// (Hertz, a = 1 µm: -3 Tx / (2 pi) TPa, in GPa on the graph).
TEST(IndenterForm, ComplexStressTakesTxAndTheTiltingLoadFromItsEdits)
{
    auto form = buildForm(std::make_shared<TPermissiveDesignControl>());
    form->show();
    form->state().force = "1";
    form->state().contactRadius = {"1", 2};
    form->state().c0 = 1;
    ASSERT_NE(form->txEdit(), nullptr);
    form->txEdit()->setValueInStandardUnit(0.5);
    form->tiltingEdit()->setValueInStandardUnit(0.25);
    form->tiltingAngleEdit()->setValue(90);
    // Another method: the edits do not count.
    EXPECT_EQ(form->getFormLoads().tx, 0);
    form->page()->logic().selectMethodView(TLoadMethod::DefineComplexStress);
    form->selectDefineComplexStress();
    form->showValues();
    const TFormLoads loads = form->getFormLoads();
    EXPECT_DOUBLE_EQ(loads.tx, 0.5);
    EXPECT_DOUBLE_EQ(loads.tiltingMoment, 0.25);
    EXPECT_DOUBLE_EQ(loads.tiltingAngleInDegree, 90);
    const GraphPointArray& shear = form->complexStressForm()->shearGraph().logic().values();
    ASSERT_EQ(shear.size(), 99u);
    // -3 * 0.5 / (2 pi) is -0.238732 TPa, so about -238.732 GPa at the middle point. The tilting
    // moment of 0.25 adds no term to this value.
    EXPECT_NEAR(shear[49].y, -3 * 0.5 / (2 * std::numbers::pi) * 1000, 1e-6);
    test::grabScreenshot(*form, "load-page-complex-stress");
}

// The track bars write their mapped value into the coefficient or h0 edit
// and clear the contact radius; the sphere shows the series of R.
TEST(IndenterForm, TrackBarsWriteTheirEditsAndTheSphereItsSeries)
{
    auto form = buildForm(std::make_shared<TPermissiveDesignControl>());
    struct Case {
        int bar, pos;
        const char* up;
        const char* down;
        std::string text;
    };
    // With up 1000 and down 1, position 0 stands for inf, 1 gives up and 101 gives down. Between
    // them the value falls linearly: for 100 and 1, position 50 is 49 steps of 99 / 100 below the
    // top, 100 - 48.51 = 51.49. Bar 4, the one for h0, already reaches down at position 100.
    for (const Case& c :
         {Case{1, 0, "1000", "1", "inf"}, Case{1, 1, "1000", "1", "1000"}, Case{1, 101, "1000", "1", "1"},
          Case{0, 50, "100", "1", "51.49"}, Case{4, 100, "100", "0", "0"}}) {
        form->contactRadiusEdit()->setText("3");
        QSlider* bar = form->trackBar(c.bar);
        ASSERT_NE(bar, nullptr);
        auto& s = form->state();
        TTrackBarValues& t = c.bar < 4 ? s.dTracks[c.bar] : s.h0Track;
        t.up = c.up;
        t.down = c.down;
        form->showValues();
        bar->setValue(c.pos);
        form->trackBarChanged(c.bar);
        const std::string shown = c.bar < 4 ? s.d[c.bar] : s.h0;
        EXPECT_EQ(shown, toLocalDecimalSeparator(c.text)) << c.bar << " " << c.pos;
        EXPECT_EQ(s.contactRadius.text, "0");
    }
    form->state().r = {"2", 2};
    form->showValues();
    // The form is not shown in this test, so isVisible would be false; isVisibleTo asks about the
    // panel's state inside the form.
    ASSERT_TRUE(form->profilePanel()->isVisibleTo(form.get()));
    {
        // The sphere's profile is r²/(2R) + r⁴/(8R³) + r⁶/(16R⁵) + 5r⁸/(128R⁷). With R = 2 the
        // first coefficient is 1/4 and the fourth 5 / (128 * 128) = 1 / 3276.8.
        EXPECT_EQ(strToFloatAnySeparator(form->profileEdit(0)->text().toStdString()), 0.25);
        EXPECT_NEAR(strToFloatAnySeparator(form->profileEdit(3)->text().toStdString()), 1 / 3276.8, 1e-11);
    }
}

// The Hertz example's sphere (R 10 µm) with its series, and the cone view
// with its "alpha:" group, as the viewer edition shows them.
TEST(IndenterForm, SphereAndConeViews)
{
    auto form = buildForm(std::make_shared<TDesignControlQVViewer>());
    form->state().r = {"10", 2};
    form->showValues();
    form->show();
    // First series coefficient, 1 / (2 R) = 1 / 20 for R = 10.
    EXPECT_EQ(strToFloatAnySeparator(form->profileEdit(0)->text().toStdString()), 0.05);
    EXPECT_FALSE(form->trackBarPanel()->isVisible());
    test::grabScreenshot(*form, "load-page-sphere");

    form->page()->logic().defineIndenterKindControl()->selectKind(TIndenterKind::Cone);
    form->showValues();
    EXPECT_FALSE(form->profilePanel()->isVisible());
    QLabel* alpha = nullptr;
    for (QLabel* l : form->findChildren<QLabel*>())
        if (l->text() == "alpha:")
            alpha = l;
    ASSERT_NE(alpha, nullptr);
    EXPECT_TRUE(alpha->isVisible());
    test::grabScreenshot(*form, "load-page-cone");
}

// A single roughness with tip-to-tip or conforming contact shows its
// contact picture in the graph area; crossing surfaces answer 348.
TEST(IndenterForm, RoughnessShowsTheContactPicture)
{
    {
        auto plain = buildForm(std::make_shared<TPermissiveDesignControl>());
        EXPECT_EQ(plain->drawRoughnessContact(), 0);
        EXPECT_FALSE(plain->roughnessImage()->isVisibleTo(plain.get()));
    }
    // A build with the single roughness.
    TLoadPageEnvironment env;
    // The switch is negative: false offers the single roughness. It is set before the form is
    // constructed with it, and the steps of buildForm are repeated by hand because that helper
    // takes no environment.
    env.switches.noSingleRoughness = false;
    auto form = std::make_unique<TIndenter>(std::make_shared<TPermissiveDesignControl>(), env);
    form->setScreenDpiQuery([] { return 96; });
    form->createPage();
    form->setDesignControl();
    TLoadPageLogic& logic = form->page()->logic();
    logic.selectLoadControl()->setActualIndex(-1, true);
    logic.selectLoadControl()->selectMethod(TLoadMethod::SingleRoughness);
    ASSERT_TRUE(logic.isSingleRoughness());
    // The contact amount counts under this method only.
    for (const auto& [text, amount] : {std::pair{"3", 3}, std::pair{"x", 1}}) {
        form->state().contactAmount = text;
        EXPECT_EQ(form->getContactAmount(), amount) << text;
    }
    // The text "3" stays in the state throughout: DefineIndenter answers 1 without erasing it, so
    // going back to the roughness gives 3 again.
    form->state().contactAmount = "3";
    logic.selectMethodView(TLoadMethod::DefineIndenter);
    EXPECT_EQ(form->getContactAmount(), 1);
    logic.selectMethodView(TLoadMethod::SingleRoughness);
    EXPECT_EQ(form->getContactAmount(), 3);
    form->state().contactAmount = "1";
    logic.roughnessKindControl()->selectKind(TRoughnessKind::TipToTip);
    auto& s = form->state();
    s.roughnessHi = s.roughnessHs = 1.0;
    s.roughnessLi = s.roughnessLs = 2.0;
    form->show();
    form->showValues();
    EXPECT_TRUE(form->roughnessImage()->isVisible());
    const QImage shot = form->roughnessImage()->pixmap().toImage();
    ASSERT_GT(shot.width(), 50);
    // The middle column is read one pixel inside the upper and the lower edge. OR with 0xFF000000
    // sets the alpha byte to opaque, so a differing alpha in the pixmap does not matter to the
    // colour comparison.
    EXPECT_EQ(shot.pixel(shot.width() / 2, 1) | 0xFF000000u, kUpperSurfaceColor);
    EXPECT_EQ(shot.pixel(shot.width() / 2, shot.height() - 2) | 0xFF000000u, kLowerSurfaceColor);
    test::grabScreenshot(*form, "load-page-roughness-tip-to-tip");
    logic.roughnessKindControl()->selectKind(TRoughnessKind::Conforming);
    // With equal heights of 1, lengths of 2 and 1 make the conforming surfaces cut through each
    // other.
    s.roughnessLi = 2.0;
    s.roughnessLs = 1.0;
    EXPECT_EQ(form->drawRoughnessContact(), 348);
}

// A calculation page that counts the hand-overs it is told about.
class TCountingCalculationPage : public IHandOverCalculationPage {
public:
    // The count stands for hand-overs as long as one hand-over disables the calculation buttons
    // exactly once. The other calls are accepted and ignored.
    void disableCalculationButtons() override { ++handOvers; }
    void markFieldCubeForRecalculation() override {}
    void markNotCalculated() override {}
    void enableCalculationButtons() override {}
    void setLateralForceX(double) override {}
    void prepareFields(bool, int) override {}
    void applyStandardValues() override {}
    int handOvers = 0;
};

// OK hands the typed force over once per click, a double click included;
// OK is off while it runs and on again after; "refine a" is disabled on
// its own, OK is not.
TEST(IndenterForm, OKHandsTheInputsOverOncePerClick)
{
    auto form = buildForm(std::make_shared<TPermissiveDesignControl>());
    form->show();
    TCountingCalculationPage calculation;
    form->setHandOverPages({&calculation});
    QPushButton* ok = form->okButton();
    ASSERT_TRUE(ok->isVisible());
    form->forceEdit()->setText("0.25");
    emit form->forceEdit()->editingFinished();
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(calculation.handOvers, 1);
    EXPECT_DOUBLE_EQ(calculationLoadValues().f, 0.25);
    EXPECT_TRUE(ok->isEnabled());
    // A double click as the window system delivers it: press, release,
    // double click, release.
    const QPointF at = QPointF(ok->rect().center());
    // A QPushButton treats the double-click event as another press, so the sequence would give two
    // clicked signals. The count may rise from 1 to 2 and no further, so the second signal must
    // not cause a hand-over of its own.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                              QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, ok->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ok, &event);
    }
    EXPECT_EQ(calculation.handOvers, 2);
    EXPECT_TRUE(form->isSenderTakeButton(ok));
    EXPECT_FALSE(form->isSenderTakeButton(nullptr));

    form->disableRefineAButton();
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_FALSE(form->refineAButton()->isEnabled());
    EXPECT_FALSE(form->refineAButton()->isVisible());
    form->disableOKButton();
    // A disabled OK refuses on both ways in: clickOKButton answers false, and Qt drops the mouse
    // click. The count stays 2.
    EXPECT_FALSE(form->clickOKButton(ok));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(calculation.handOvers, 2);
    // Enabling the button again lets clickTakeButton run a third hand-over without a mouse event.
    form->settakecibuttonenabled(true);
    form->clickTakeButton();
    EXPECT_EQ(calculation.handOvers, 3);
}

// A module's load page changes the base page through its hooks only.
class THookedPage : public TIndenter {
public:
    // The hide calls run before createPage, when the controls do not exist yet, so the base class
    // has to remember them as requests and apply them when it builds. The virtual hooks below take
    // effect from createPage on; during the base constructor the overrides would not be reached.
    explicit THookedPage(bool aAfterGraph, TLoadPageEnvironment aEnvironment = {})
        : TIndenter(std::make_shared<TPermissiveDesignControl>(), aEnvironment), fAfterGraph(aAfterGraph)
    {
        hideFrictionControls();
        hideContactConditionInputs();
    }
    std::string getStep2Message() const override { return "step 1: the module's step"; }
    std::string getIndenterKindLabel() const override { return "probe:"; }
    std::string getHomogenCheckBoxCaption() const override { return "half space"; }
    bool withAfterGraphHook() const override { return fAfterGraph; }
    void afterGraphCreated() override
    {
        ++afterGraphRuns;
        // Records the state at the moment of the hook, so a graph created later would not satisfy
        // the test.
        graphExisted = inputGraph() != nullptr;
    }
    int afterGraphRuns = 0;
    bool graphExisted = false;

private:
    bool fAfterGraph;
};

// Captions serve as keys here: buttons, which include check boxes, are searched before group
// boxes, and the first match is returned. nullptr means that neither kind has such a caption,
// which the module test uses to prove that a caption was replaced.
QWidget* childWithText(QWidget& aParent, const QString& aText)
{
    for (QAbstractButton* b : aParent.findChildren<QAbstractButton*>())
        if (b->text() == aText)
            return b;
    for (QGroupBox* g : aParent.findChildren<QGroupBox*>())
        if (g->title() == aText)
            return g;
    return nullptr;
}

TEST(IndenterForm, ModuleHooksChangeCaptionsAndKeepTheirControlsHidden)
{
    // The base page's own answers.
    auto base = buildForm(std::make_shared<TPermissiveDesignControl>());
    base->show();
    EXPECT_EQ(base->messageLabel()->text(), "step 2: define the load parameters");
    EXPECT_EQ(base->getIndenterKindLabel(), "kind of indenter:");
    EXPECT_EQ(base->getHomogenCheckBoxCaption(), "use effective half space");
    EXPECT_TRUE(base->withAfterGraphHook());
    for (const char* shown :
         {"use friction", "set friction", "contact pressure", "use effective half space"}) {
        QWidget* w = childWithText(*base, shown);
        ASSERT_NE(w, nullptr) << shown;
        EXPECT_TRUE(w->isVisible()) << shown;
    }
    base->setFrictionControlsVisible(false);
    EXPECT_FALSE(childWithText(*base, "use friction")->isVisible());
    base->showFrictionControls();
    EXPECT_TRUE(childWithText(*base, "set friction")->isVisible());

    // Hidden before the controls exist, they stay hidden when built, when
    // the method view asks for them, and after a change of load method.
    TLoadPageEnvironment env;
    env.switches.noSingleRoughness = false;
    THookedPage page(true, env);
    page.setScreenDpiQuery([] { return 96; });
    page.createPage();
    page.show();
    // The hook has to have run once in total after createPage, show and ensureGUI, so the later
    // steps must not repeat it.
    page.ensureGUI();
    EXPECT_EQ(page.afterGraphRuns, 1);
    EXPECT_TRUE(page.graphExisted);
    EXPECT_EQ(page.messageLabel()->text(), "step 1: the module's step");
    EXPECT_NE(childWithText(page, "half space"), nullptr);
    EXPECT_EQ(childWithText(page, "use effective half space"), nullptr);
    // These calls ask for controls the constructor hid; the request to hide outranks them.
    page.showFrictionControls();
    page.showCsPanel();
    TLoadPageLogic& logic = page.page()->logic();
    logic.selectLoadControl()->setActualIndex(-1, true);
    logic.selectLoadControl()->selectMethod(TLoadMethod::SingleRoughness);
    page.showValues();
    for (const char* hidden : {"use friction", "set friction", "contact pressure"}) {
        QWidget* w = childWithText(page, hidden);
        ASSERT_NE(w, nullptr) << hidden;
        EXPECT_FALSE(w->isVisible()) << hidden;
    }
    EXPECT_FALSE(page.okButton()->isVisible());
    // The kind label is the module's, for every method.
    bool probeLabel = false;
    for (QLabel* l : page.findChildren<QLabel*>())
        probeLabel = probeLabel || (l->text() == "probe:" && l->isVisible());
    EXPECT_TRUE(probeLabel);

    // Without the after-graph hook the step does not run.
    THookedPage noHook(false);
    // The page is built to the end, so a count of 0 means the hook was skipped and not merely
    // pending.
    noHook.createPage();
    noHook.setDesignControl();
    EXPECT_EQ(noHook.afterGraphRuns, 0);
}

} // namespace
} // namespace lamivex
