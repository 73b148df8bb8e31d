// The load page form under a permissive design control, driven as a user
// drives it: the kind boxes with their refusal and roll-back, the presets,
// the coefficients of sphere and paraboloid, and the E/Er and a/A/H boxes.

#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "pages/load/qt/Indenter.h"
#include "pages/load/qt/IndenterKindInputs.h"
#include "support/ScreenshotSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace lamivex {
namespace {

class TPermissiveDesignControl : public IDesignControl {
public:
    bool enabledInThisEdition(bool) override { return true; }
    bool visibleInThisEdition(bool) override { return true; }
    bool availableInThisEdition(bool) override { return true; }
};

struct Errors {
    std::vector<int> numbers;
    ScopedSubscription sub{messageBus().subscribe<TErrorNumberMsg>(
        [this](TErrorNumberMsg& m) { numbers.push_back(m.fNumber); })};
};

std::unique_ptr<TIndenter> buildForm()
{
    auto form =
        std::make_unique<TIndenter>(std::make_shared<TPermissiveDesignControl>(), TLoadPageEnvironment{});
    form->setScreenDpiQuery([] { return 96; });
    form->createPage();
    form->setDesignControl();
    form->show();
    // The user's method: "define indenter or contact pairing".
    QComboBox* methods = form->selectLoadComboBox();
    const int method = form->page()->logic().selectLoadControl()->entryIndex(TLoadMethod::DefineIndenter);
    methods->setCurrentIndex(method);
    emit methods->activated(method);
    return form;
}

// The user picks an item of a box.
void choose(QComboBox* aBox, int aIndex)
{
    aBox->setCurrentIndex(aIndex);
    emit aBox->activated(aIndex);
}

void type(QLineEdit* aEdit, const std::string& aText)
{
    aEdit->setText(QString::fromStdString(aText));
    emit aEdit->editingFinished();
}

double number(const QLineEdit* aEdit)
{
    return strToFloatAnySeparator(aEdit->text().toStdString());
}

QLabel* labelWithText(QWidget& aForm, const char* aText)
{
    for (QLabel* l : aForm.findChildren<QLabel*>())
        if (l->text() == aText)
            return l;
    return nullptr;
}

TEST(IndenterKindChangeForm, AKindNotIncludedIsRefusedAndTheBoxKeepsTheLastKindWithItsView)
{
    auto form = buildForm();
    TSelectIndenterKindControl& kinds = *form->page()->logic().defineIndenterKindControl();
    QComboBox* box = form->indKindComboBox();
    ASSERT_TRUE(box->isEnabled());
    QLabel* alpha = labelWithText(*form, "alpha:");
    ASSERT_NE(alpha, nullptr);

    const int cone = kinds.entryIndex(TIndenterKind::Cone);
    choose(box, cone);
    EXPECT_TRUE(kinds.isCone());
    EXPECT_TRUE(alpha->isVisible());
    EXPECT_FALSE(form->profilePanel()->isVisible());
    EXPECT_EQ(form->kindChange().lastIndex(TKindBox::defineIndenter), cone);

    Errors errors;
    const int arbitrary = kinds.entryIndex(TIndenterKind::CustomerDefined);
    ASSERT_GE(arbitrary, 0);
    EXPECT_TRUE(box->itemText(arbitrary).endsWith(" (not included)"));
    choose(box, arbitrary);
    EXPECT_EQ(errors.numbers, std::vector<int>{320});
    EXPECT_EQ(box->currentIndex(), cone);
    EXPECT_TRUE(alpha->isVisible());

    // A preset selects the entry and rebuilds its view.
    form->page()->logic().selectKindView(TIndenterKind::Sphere);
    EXPECT_EQ(box->currentIndex(), kinds.entryIndex(TIndenterKind::Sphere));
    EXPECT_FALSE(alpha->isVisible());
    EXPECT_TRUE(form->radiusEdit()->isVisible());
    EXPECT_TRUE(form->profilePanel()->isVisible());
    EXPECT_EQ(form->kindChange().lastIndex(TKindBox::defineIndenter), box->currentIndex());
    EXPECT_EQ(errors.numbers.size(), 1u);
}

// The sphere writes the series of R over the coefficients; the paraboloid
// gets back what was typed for it.
TEST(IndenterKindChangeForm, SphereOverwritesTheCoefficientsAndTheParaboloidRestoresThem)
{
    auto form = buildForm();
    TSelectIndenterKindControl& kinds = *form->page()->logic().defineIndenterKindControl();
    form->state().r = {"2", 2};
    choose(form->indKindComboBox(), kinds.entryIndex(TIndenterKind::Paraboloid));
    ASSERT_TRUE(form->trackBarPanel()->isVisible());
    ASSERT_TRUE(form->profileEdit(0)->isEnabled());
    type(form->profileEdit(0), "0.5");
    type(form->profileEdit(1), "0.125");

    choose(form->indKindComboBox(), kinds.entryIndex(TIndenterKind::Sphere));
    EXPECT_DOUBLE_EQ(number(form->profileEdit(0)), 0.25);
    EXPECT_DOUBLE_EQ(number(form->profileEdit(1)), 1.0 / 64);
    EXPECT_DOUBLE_EQ(number(form->profileEdit(2)), 1.0 / 512);
    EXPECT_FALSE(form->trackBarPanel()->isVisible());

    choose(form->indKindComboBox(), kinds.entryIndex(TIndenterKind::Paraboloid));
    EXPECT_EQ(form->profileEdit(0)->text(), "0.5");
    EXPECT_EQ(form->profileEdit(1)->text(), "0.125");
    EXPECT_EQ(form->state().d[0], "0.5");
}

// Fused silica (72 GPa, 0.17) on diamond (1141 GPa, 0.07): Er = 69.6397 GPa
// and back. A reduced modulus beyond the indenter's is refused and the
// shown value stays.
TEST(IndenterKindChangeForm, TheModulusBoxConvertsBetweenEffectiveAndReducedModulus)
{
    auto form = buildForm();
    auto& s = form->state();
    s.effectiveE = {"72", 1};
    s.effectiveNy = "0.17";
    form->showValues();
    choose(form->reducedComboBox(), 1);
    ASSERT_TRUE(form->reducedEEdit()->isVisible());
    EXPECT_FALSE(form->effectiveEEdit()->isVisible());
    EXPECT_NEAR(number(form->reducedEEdit()) / 69.6397, 1.0, 1e-6);

    type(form->reducedEEdit(), "100");
    s.effectiveNy = "0.3";
    form->showValues();
    choose(form->reducedComboBox(), 0);
    EXPECT_NEAR(number(form->effectiveEEdit()), 99.694668, 1e-6);

    Errors errors;
    choose(form->reducedComboBox(), 1);
    type(form->reducedEEdit(), "5000");
    choose(form->reducedComboBox(), 0);
    EXPECT_EQ(errors.numbers, std::vector<int>{3350});
    EXPECT_NEAR(number(form->effectiveEEdit()), 99.694668, 1e-6);
    EXPECT_TRUE(std::isfinite(number(form->effectiveEEdit())));
}

// F = 10 mN with H = 9 GPa: A = 1.111111 µm² and a = 0.594708 µm.
TEST(IndenterKindChangeForm, TheContactValueBoxShowsOneEditAndConvertsFromTheLastOne)
{
    auto form = buildForm();
    auto& s = form->state();
    s.force = "0.01";
    form->showValues();
    choose(form->aAHComboBox(), 2);
    EXPECT_TRUE(form->hardnessEdit()->isVisible());
    EXPECT_FALSE(form->contactRadiusEdit()->isVisible());
    EXPECT_FALSE(form->areaEdit()->isVisible());
    s.hardness = {"9", 1};
    form->showValues();
    choose(form->aAHComboBox(), 1);
    EXPECT_TRUE(form->areaEdit()->isVisible());
    EXPECT_NEAR(form->getContactAreaInMicroSquaremeter(), 1.111111, 1e-6);
    choose(form->aAHComboBox(), 0);
    EXPECT_TRUE(form->contactRadiusEdit()->isVisible());
    EXPECT_NEAR(form->getContactRadiusInMicrometer(), 0.594708, 1e-6);
    form->setAAHDesign(3);
    form->showValues();
    EXPECT_TRUE(form->contactRadiusEdit()->isVisible());
}

// The flat punch shows its edge ã, the exponentially shaped indenter B and
// n; each kind its picture. What the user types is held.
TEST(IndenterKindChangeForm, EachKindShowsItsOwnInputsAndPicture)
{
    auto form = buildForm();
    TSelectIndenterKindControl& kinds = *form->page()->logic().defineIndenterKindControl();
    TIndenterKindInputs& inputs = *form->kindInputs();
    choose(form->indKindComboBox(), kinds.entryIndex(TIndenterKind::FlatPunch));
    EXPECT_TRUE(inputs.aTildEdit()->isVisible());
    EXPECT_EQ(inputs.aTildEdit()->text(), "5");
    EXPECT_FALSE(inputs.bEdit()->isVisible());
    EXPECT_TRUE(form->radiusEdit()->isVisible());
    EXPECT_EQ(inputs.shownPicture(), 3);
    const QImage picture = inputs.picture()->pixmap().toImage();
    EXPECT_EQ(picture.pixel(picture.width() / 2, 2) | 0xFF000000u, 0xFF808080u);
    EXPECT_EQ(picture.pixel(2, picture.height() - 2) | 0xFF000000u, 0xFFC0C0C0u);
    test::grabScreenshot(*form, "load-page-flat-punch");

    choose(form->indKindComboBox(), kinds.entryIndex(TIndenterKind::ExpShaped));
    EXPECT_FALSE(inputs.aTildEdit()->isVisible());
    ASSERT_TRUE(inputs.bEdit()->isVisible());
    EXPECT_TRUE(inputs.nEdit()->isVisible());
    EXPECT_FALSE(form->radiusEdit()->isVisible());
    EXPECT_EQ(inputs.shownPicture(), 4);
    type(inputs.bEdit(), "0,5");
    EXPECT_EQ(form->state().b, "0,5");
}

// A build with the single roughness: the roughness box switches the picture;
// an entry this build leaves out gives 333 and the box keeps its kind.
TEST(IndenterKindChangeForm, TheRoughnessBoxRefusesAKindLeftOut)
{
    TLoadPageEnvironment env;
    env.switches.noSingleRoughness = false;
    env.switches.noTipToTip = env.switches.noConforming = false;
    auto form = std::make_unique<TIndenter>(std::make_shared<TPermissiveDesignControl>(), env);
    form->setScreenDpiQuery([] { return 96; });
    form->createPage();
    form->setDesignControl();
    form->show();
    TLoadPageLogic& logic = form->page()->logic();
    logic.selectLoadControl()->selectMethod(TLoadMethod::SingleRoughness);
    ASSERT_TRUE(logic.isSingleRoughness());
    QComboBox* box = form->findChild<QComboBox*>("RoughKindComboBox");
    ASSERT_NE(box, nullptr);
    choose(box, 1);
    EXPECT_TRUE(logic.isTipToTip());
    EXPECT_TRUE(form->roughnessImage()->isVisible());
    Errors errors;
    choose(box, 2);
    EXPECT_EQ(errors.numbers, std::vector<int>{333});
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_TRUE(logic.isTipToTip());
}

// A build with the inclined contact: "cos(x)" over "sin(x)" across 3 µm
// gives one contact point, shown as "x=…µm", with the note 335 and the input
// panel disabled; a surface that is no formula gives the parser's message.
TEST(IndenterKindChangeForm, TheInclinedContactShowsItsPoint)
{
    TLoadPageEnvironment env;
    env.switches.noSingleRoughness = false;
    env.switches.noTipToTip = env.switches.noConforming = env.switches.noInclined = false;
    auto form = std::make_unique<TIndenter>(std::make_shared<TPermissiveDesignControl>(), env);
    form->setScreenDpiQuery([] { return 96; });
    form->createPage();
    form->setDesignControl();
    form->show();
    TLoadPageLogic& logic = form->page()->logic();
    choose(form->selectLoadComboBox(), logic.selectLoadControl()->entryIndex(TLoadMethod::SingleRoughness));
    QComboBox* box = form->findChild<QComboBox*>("RoughKindComboBox");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(form->indKindComboBox()->isVisible());
    Errors errors;
    choose(box, 2);
    ASSERT_TRUE(logic.isInclined());
    EXPECT_EQ(errors.numbers, std::vector<int>{335});
    EXPECT_TRUE(form->roughnessImage()->isVisible());
    const QString point = form->contactPointLabel()->text();
    EXPECT_TRUE(point.startsWith("x=") && point.endsWith(QString::fromUtf8("µm")) && point.size() > 4)
        << point.toStdString();
    test::grabScreenshot(*form, "load-page-inclined");

    // The picture is drawn anew at its final size; the point is still one.
    const QString shown = form->contactPointLabel()->text();
    EXPECT_TRUE(shown.startsWith("x=0") && shown.endsWith(QString::fromUtf8("µm"))) << shown.toStdString();
    errors.numbers.clear();
    form->state().upperSurfaceFunction = "cos(";
    EXPECT_EQ(form->drawRoughnessContact(), 339);
    EXPECT_EQ(errors.numbers, std::vector<int>{339});
    EXPECT_EQ(form->contactPointLabel()->text(), shown);
}

// Automatic h0 hides the h0 track bar; setH0 then shows 5 significant digits
// in µm. Unchecked, the track bar shows and setH0 changes nothing.
TEST(IndenterKindChangeForm, AutomaticH0)
{
    auto form = buildForm();
    TSelectIndenterKindControl& kinds = *form->page()->logic().defineIndenterKindControl();
    choose(form->indKindComboBox(), kinds.entryIndex(TIndenterKind::Paraboloid));
    ASSERT_TRUE(form->h0AutoCheckBox()->isChecked());
    EXPECT_FALSE(form->trackBar(4)->isVisible());
    EXPECT_TRUE(form->trackBar(0)->isVisible());
    form->setH0(0.0123456789);
    EXPECT_EQ(form->state().h0, toLocalDecimalSeparator("0.012346"));
    EXPECT_EQ(form->state().h0Unit, "\u00B5m");
    form->h0AutoCheckBox()->setChecked(false);
    EXPECT_TRUE(form->trackBar(4)->isVisible());
    form->setH0(7.0);
    EXPECT_EQ(form->state().h0, toLocalDecimalSeparator("0.012346"));
}

// Each method shows the kind box of its own: "fit load-depth curve" its
// fit box with its view, "define indenter or contact pairing" its box again.
TEST(IndenterKindChangeForm, TheMethodShowsItsOwnKindBox)
{
    auto form = buildForm();
    TLoadPageLogic& logic = form->page()->logic();
    QComboBox* fitBox = form->findChild<QComboBox*>("FitLDCKindComboBox");
    ASSERT_NE(fitBox, nullptr);
    EXPECT_FALSE(fitBox->isVisible());
    choose(form->selectLoadComboBox(), logic.selectLoadControl()->entryIndex(TLoadMethod::FitCurve));
    ASSERT_TRUE(logic.isFitCurve());
    EXPECT_TRUE(fitBox->isVisible());
    EXPECT_FALSE(form->indKindComboBox()->isVisible());
    TSelectIndenterKindControl& fitKinds = *logic.fitCurveKindControl();
    choose(fitBox, fitKinds.entryIndex(TIndenterKind::Cone));
    EXPECT_TRUE(labelWithText(*form, "alpha:")->isVisible());
    EXPECT_EQ(form->kindChange().lastIndex(TKindBox::fitCurve), fitKinds.entryIndex(TIndenterKind::Cone));
    choose(form->selectLoadComboBox(), logic.selectLoadControl()->entryIndex(TLoadMethod::DefineIndenter));
    EXPECT_FALSE(fitBox->isVisible());
    EXPECT_TRUE(form->indKindComboBox()->isVisible());
}

} // namespace
} // namespace lamivex
