// The page's lines, accessors, selection rules, viscous moduli and buttons.

#include "MaterialTestSupport.h"
#include "core/base/NumberText.h"
#include "pages/material/MaterialPageServices.h"
#include "pages/material/ModulusValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace lamivex {
namespace {

using test::TestMaterialPage;

TEST(MaterialLogic, HoldsSixteenReadOnlyLinesAndThisEditionsButtons)
{
    TestMaterialPage p;
    EXPECT_EQ(p->getUsedLayerComponents(), 16);
    EXPECT_EQ(p->getShownLayers(), 15);
    for (int i = 0; i < 16; ++i) {
        EXPECT_TRUE(p->line(i)->allInputsDisabled()) << i;
        EXPECT_EQ(p->line(i)->getLineIndex(), i);
    }
    EXPECT_TRUE(p->getUseLayerValue(0));
    EXPECT_EQ(p->line(0)->getShownName(), "substrate:");
    EXPECT_EQ(p->line(3)->getShownName(), "layer 3:");
    const auto& c = p->controls();
    EXPECT_FALSE(c.goButtonVisible);
    EXPECT_FALSE(c.dataButtonEnabled);
    EXPECT_FALSE(c.selectButtonEnabled);
    EXPECT_EQ(c.headLine, "step 1: select your material");
}

TEST(MaterialLogic, OutOfRangeAccessorsAnswerDefaultsAndSettersDoNothing)
{
    TestMaterialPage p;
    for (int bad : {16, -1, 1000}) {
        EXPECT_EQ(p->getELayerValueInGigaPascal(bad), 200.0);
        EXPECT_EQ(p->getNyLayerValue(bad), 0.1);
        EXPECT_EQ(p->getHeightLayerValueInMicroMeter(bad), 1.0);
        EXPECT_FALSE(p->getUseLayerValue(bad));
        EXPECT_FALSE(p->isLayerSelected(bad));
        EXPECT_EQ(p->getLayerMaxVMisesValue(bad), "0");
        EXPECT_EQ(p->getLayerMaxTensileValue(bad), "0");
        EXPECT_EQ(p->getIntrinsicXLayerValueInGigaPascal(bad), 0.0);
        EXPECT_EQ(p->getLayerComboIndex(bad), 0);
        // Setters with an index outside the lines are ignored, never written.
        p->setHeightLayerValueInMicroMeter(bad, 5);
        p->setUseLayerValue(bad, true);
        p->setIntrinsicXLayerValueInGigaPascal(bad, 3);
        p->setLayerMaxVMisesValue(bad, "4");
        p->setELayerValueInGigaPascal(bad, 1);
        EXPECT_EQ(p->getHeightLayerValueInMicroMeter(bad), 1.0);
    }
    EXPECT_EQ(p->getUsedLayerComponents(), 16);
}

TEST(MaterialLogic, SelectionRules)
{
    TestMaterialPage p;
    p->setUseLayerValue(1, true);
    p->setUseLayerValue(3, true);
    p->setLayerSelected(3, true);
    EXPECT_EQ(p->getSelectedLayerAmount(), 1);
    EXPECT_EQ(p->getLayerIndexForSelectedLayer(0), 2);
    // Fewer selected lines than asked for: the used layers plus 1.
    EXPECT_EQ(p->getLayerIndexForSelectedLayer(1), 3);
    p->setLayerSelected(1, true);
    EXPECT_EQ(p->getLayerIndexForSelectedLayer(0), 1);
    EXPECT_EQ(p->getLayerIndexForSelectedLayer(1), 2);

    TestMaterialPage s;
    s.layerSelection = true;
    s->checkStrelvoRadioButtons();
    EXPECT_TRUE(s->isLayerSelected(1));
    // A selected but unused layer gives the selection to the substrate.
    s->setLayerSelected(1, false);
    s->setLayerSelected(2, true);
    s->checkSelectedLayersUsed();
    EXPECT_FALSE(s->isLayerSelected(2));
    EXPECT_TRUE(s->isLayerSelected(0));
}

TEST(MaterialLogic, SwitchingOffTheSelectedLayerSelectsTheFirstUsedOne)
{
    TestMaterialPage p;
    p.layerSelection = true;
    p->setUseLayerValue(2, true);
    p->setUseLayerValue(3, true);
    p->selectLayer(2, false);
    ASSERT_TRUE(p->isLayerSelected(2));
    p->setUseLayerValue(2, false);
    p->checkLayerSelectionAfterEnableDisable(2, false);
    EXPECT_TRUE(p->isLayerSelected(3));
    EXPECT_FALSE(p->isLayerSelected(2));
    // The only used and selected layer switched off: the substrate.
    p->setUseLayerValue(3, false);
    p->checkLayerSelectionAfterEnableDisable(3, false);
    EXPECT_TRUE(p->isLayerSelected(0));
}

TEST(ModulusValues, ConstantAndViscousModuli)
{
    TConstantModulusValue constant(82);
    EXPECT_EQ(constant.getModulusInGigaPascal(5), 82);
    EXPECT_DOUBLE_EQ(constant.getModulusInTeraPascal(0), 0.082);

    TViscosityValues terms{{10, 2, 0, 0, true, true}};
    TViscousModulusValue viscous(100, terms);
    terms[0].e = 99; // the object keeps its own copy
    EXPECT_DOUBLE_EQ(viscous.getModulusInGigaPascal(2), 103.67879441171442);
    EXPECT_DOUBLE_EQ(viscous.getModulusInTeraPascal(2), 103.67879441171442 / 1000);
    EXPECT_EQ(viscous.getModulusInGigaPascal(0), 110);

    // Unused terms, zero terms and terms without a positive relaxation time add nothing.
    for (const TViscosityValue& t :
         {TViscosityValue{10, 2, 0, 0, true, false}, TViscosityValue{0, 2, 0, 0, true, true},
          TViscosityValue{10, 0, 0, 0, true, true}, TViscosityValue{10, -1, 0, 0, true, true}}) {
        const double e = TViscousModulusValue(100, {t}).getModulusInGigaPascal(0);
        EXPECT_EQ(e, 100) << t.e << " " << t.tau << " " << t.use;
    }
    EXPECT_TRUE(TFieldCalculationPreparation()
                    .createDefectsForIntrinsicStresses(3, TMaterialParam(15), {true, true}, {1, 2}, true)
                    .empty());
}

TEST(MaterialLogic, ViscousSubstrateModulusIsInGigaPascal)
{
    TestMaterialPage p;
    p->setELayerValueInGigaPascal(0, 200);
    p->setViscousSettings(0, {{10, 1, 0, 0, true, true}});
    // Without viscosity (this edition) the answer is 0 and the box stays off.
    p->setViscousCheckBox(true);
    EXPECT_FALSE(p->getViscousCBChecked());
    EXPECT_EQ(p->getViscousEModValueForSubstrate(0), 0);
    p.viscosity = true;
    EXPECT_EQ(p->getViscousEModValueForSubstrate(0), 200);
    p->setViscousCheckBox(true);
    EXPECT_DOUBLE_EQ(p->getViscousEModValueForSubstrate(0), 210);
}

TEST(MaterialLogic, SelectAllTogglesTheLayersAndTheCaption)
{
    TestMaterialPage p;
    p->selectButtonClick();
    EXPECT_EQ(p->controls().selectButtonCaption, "deselect all");
    for (int i = 1; i <= 15; ++i)
        EXPECT_TRUE(p->getUseLayerValue(i)) << i;
    p->selectButtonClick();
    EXPECT_EQ(p->controls().selectButtonCaption, "select all");
    for (int i = 1; i <= 15; ++i)
        EXPECT_FALSE(p->getUseLayerValue(i)) << i;
}

TEST(MaterialLogic, CopyInputsAndLayerNames)
{
    TestMaterialPage source;
    source->setUseLayerValue(4, true);
    source->setHeightLayerValueInMicroMeter(4, 2.5);
    source->setELayerValueInGigaPascal(4, 333);
    source->setNyLayerValue(0, 0.27);
    source->setLayerMaxVMisesValue(0, "2,5");
    source->setIntrinsicYGradientChecked(true);
    // Without a database each line's list is the name the project gave it.
    source->line(0)->showMaterial("steel");
    source->line(4)->showMaterial("TiN");
    TestMaterialPage copy;
    copy->setUseLayerValue(2, true);
    copy->line(0)->setMaterialList({"user defined", "steel"});
    copy->copyInputs(*source);
    EXPECT_EQ(copy->getMaterialName(0), "steel");
    EXPECT_EQ(copy->line(0)->getMaterialCount(), 2);
    EXPECT_EQ(copy->getMaterialName(4), "TiN");
    EXPECT_TRUE(copy->getUseLayerValue(4));
    EXPECT_FALSE(copy->getUseLayerValue(2));
    EXPECT_EQ(copy->getHeightLayerValueInMicroMeter(4), 2.5);
    EXPECT_EQ(copy->getELayerValueInGigaPascal(4), 333);
    EXPECT_EQ(copy->getNyLayerValue(0), 0.27);
    EXPECT_EQ(copy->getSubstrateMaxVMisesValue(), source->getSubstrateMaxVMisesValue());
    EXPECT_TRUE(copy->isIntrinsicYGradientChecked());

    copy->updateLayerNames("coat");
    EXPECT_EQ(copy->line(1)->getShownName(), "coat 1:");
    EXPECT_EQ(copy->line(15)->getShownName(), "coat 15:");
    EXPECT_EQ(copy->line(0)->getShownName(), "substrate:");
}

// A line's material list against a plain list of names handled as a list
// always was: found names are selected, any other name becomes the list
// alone. Each step reports the same count, names, selection and
// notifications.
TEST(MaterialPageLine, MaterialListFollowsAPlainListOfNames)
{
    struct Line : TMaterialPageLine {
        int changes = 0;
        void materialsChanged() override { ++changes; }
    };
    struct Model {
        std::vector<std::string> names;
        int selected = 0;
        int changes = 0;
        void select(int aIndex)
        {
            selected = aIndex >= 0 && aIndex < static_cast<int>(names.size()) ? aIndex : 0;
            ++changes;
        }
        void show(const std::string& aName)
        {
            const auto found = std::find(names.begin(), names.end(), aName);
            if (found != names.end())
                return select(static_cast<int>(found - names.begin()));
            names = {aName};
            select(selected);
            select(0);
        }
    };
    const std::string longName = "a material name longer than a small string";
    // 's' shows a name, 'l' sets a list, 'i' selects an index.
    const struct {
        char op;
        std::vector<std::string> names;
        int index;
    } steps[] = {
        {'s', {"steel"}, 0},
        {'s', {"steel"}, 0},
        {'s', {longName}, 0},
        {'s', {longName}, 0},
        {'i', {}, 3},
        {'s', {""}, 0},
        {'l', {"a", "b", "c"}, 0},
        {'i', {}, 2},
        {'s', {"b"}, 0},
        {'s', {"d"}, 0},
        {'s', {"d"}, 0},
        {'l', {}, 0},
        {'s', {longName}, 0},
        {'l', {"x", longName}, 0},
        {'s', {longName}, 0},
        {'s', {"x"}, 0},
        {'l', {"only"}, 0},
        {'s', {"only"}, 0},
        {'s', {"other"}, 0},
        {'i', {}, -1},
    };
    Line line;
    Model model;
    int n = 0;
    for (const auto& st : steps) {
        if (st.op == 's') {
            line.showMaterial(st.names[0]);
            model.show(st.names[0]);
        } else if (st.op == 'l') {
            line.setMaterialList(st.names);
            model.names = st.names;
            model.select(model.selected);
        } else {
            line.setSelectedMaterialIndex(st.index);
            model.select(st.index);
        }
        ++n;
        ASSERT_EQ(line.getMaterialCount(), static_cast<int>(model.names.size())) << "step " << n;
        for (int i = -1; i <= line.getMaterialCount(); ++i) {
            const bool inside = i >= 0 && i < static_cast<int>(model.names.size());
            EXPECT_EQ(line.getMaterialName(i), inside ? model.names[static_cast<std::size_t>(i)] : "")
                << "step " << n << " index " << i;
        }
        EXPECT_EQ(line.getSelectedMaterialIndex(), model.selected) << "step " << n;
        EXPECT_EQ(line.getSelectedMaterialName(),
                  model.names.empty() ? "" : model.names[static_cast<std::size_t>(model.selected)])
            << "step " << n;
        EXPECT_EQ(line.changes, model.changes) << "step " << n;
    }
}

TEST(MaterialPageServices, CachedControlsAndNullObjects)
{
    EXPECT_EQ(getDesignControl(), getDesignControl());
    EXPECT_EQ(getMaterialPageLineDesignControl(), getMaterialPageLineDesignControl());
    EXPECT_FALSE(getDesignControl()->enabledInThisEdition(true));
    EXPECT_FALSE(getDesignControl()->visibleInThisEdition(true));
    EXPECT_FALSE(lookUpMaterial(nullptr, "", 1, 0.3));
    EXPECT_TRUE(lookUpMaterial(nullptr, "Steel", 1, 0.3));
    auto db = createNullDBPage();
    EXPECT_TRUE(lookUpMaterial(db.get(), "Steel", 1, 0.3));
    EXPECT_FALSE(askAddMaterial(db.get(), "Steel", "1", "0.3"));
    EXPECT_TRUE(materialListOf(db.get()).empty());
    EXPECT_EQ(getCritLoadModule(), nullptr);
    EXPECT_EQ(getGlimvarModule(), nullptr);
    EXPECT_EQ(getModule29(), nullptr);
    auto dialog = createNullViscosityInputDialog();
    dialog->init({{1, 1, 1, 1, true, true}}, 200, 0.3);
    EXPECT_FALSE(dialog->showPageModal());
    EXPECT_TRUE(dialog->getViscosityValues().empty());
    EXPECT_FALSE(isDatabaseImplemented() || isViscosityImplemented() || isMoreIntrinsicStressesImplemented());
    // Each page takes the one shared null object of a kind; it outlives
    // every page.
    EXPECT_EQ(createNullDBPage(), db);
    EXPECT_EQ(createNullViscosityInputDialog(), dialog);
    EXPECT_EQ(createNullMaterialPageParent(), createNullMaterialPageParent());
    EXPECT_NE(nullMaterialPageNeighbours().loadPage, nullptr);
}

} // namespace
} // namespace lamivex
