/*
 * Tests the logic of one material line without a real window. A stub page supplies the number of
 * usable layers, and a recording subclass turns the display hooks into text, so a test can compare
 * which hooks ran, in which order and with which value. Init links the line to its page; setters
 * then store a value and, depending on the setter and its input, call the matching hook.
 */
#include "core/params/MaterialLine.h"
#include "core/params/ParamServices.h"

#include "core/base/NumberText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lamivex {
namespace {

class Page : public IMaterialLineParent {
public:
    explicit Page(int aUsable) : fUsable(aUsable) {}
    int getUsableLayerCount() const override { return fUsable; }

private:
    int fUsable;
};

// Records every hook call and whether the page link was there while it ran.
class RecordingLine : public TMaterialLine {
public:
    RecordingLine() { fLayerName = "layer"; }
    std::vector<std::string> calls;
    std::string name;
    // Both flags start with the opposite of what a hook run is expected to leave, so a hook that
    // does not run cannot pass for one that did.
    bool linkDuringHook = true;
    bool linkDuringLimitHook = false;

    // Kept out of the call list, which is why the expected lists below contain no entry for the
    // name.
    void updateNameView(const std::string& aText) override { name = aText; }

protected:
    void showThicknessValue(double v) override { record("thickness", v); }
    void setLayerUsageDesign(bool u) override { record("usage", u); }
    void showLayerSelection(bool s) override { record("selection", s); }
    void showEmodValue(double v) override { record("emod", v); }
    void showNyValue(double v) override { record("ny", v); }
    void showIntrinsicXZValue(double v) override { record("xz", v); }
    void showVMisesValue(double v) override
    {
        // The link has to be read inside the hook, because the setter puts it back before it
        // returns.
        linkDuringHook = getCaller() != nullptr;
        record("vmises", v);
    }
    void showTensileValue(double v, bool d) override
    {
        linkDuringLimitHook = getCaller() != nullptr;
        record(d ? "tensile load" : "tensile", v);
    }
    void showHydrostaticValue(double v, bool d) override
    {
        linkDuringLimitHook = getCaller() != nullptr;
        record(d ? "hydrostatic load" : "hydrostatic", v);
    }
    void hideUsageForSubstrate() override { calls.push_back("hideUsage"); }
    void hideThicknessForSubstrate() override { calls.push_back("hideThickness"); }
    void disableUsage() override { calls.push_back("disableUsage"); }

private:
    // Hooks with a bool argument come through here too, so true is recorded as "usage 1" and false
    // as "selection 0". The fixed point keeps the text independent of the decimal separator in
    // force.
    void record(const char* what, double v)
    {
        calls.push_back(std::string(what) + " " + formatFloatGeneral(v, 15, '.'));
    }
};

TEST(MaterialLine, InitNamesTheLineAndSetsItsPossibilities)
{
    Page page(2);
    RecordingLine substrate;
    substrate.init(0, &page);
    EXPECT_EQ(substrate.name, "substrate:");
    // Index 0 is the substrate: its name does not use the layer name, its usage and thickness
    // inputs are hidden, and it is switched to used.
    EXPECT_EQ(substrate.calls, (std::vector<std::string>{"hideUsage", "hideThickness", "usage 1"}));
    EXPECT_TRUE(substrate.useThisLayer());
    EXPECT_TRUE(substrate.canBeUsed());

    RecordingLine third;
    third.init(3, &page);
    EXPECT_EQ(third.name, "layer 3:");
    EXPECT_EQ(third.calls, (std::vector<std::string>{"disableUsage"}));
    EXPECT_FALSE(third.canBeUsed());
    EXPECT_FALSE(third.isLayerSelectionPossible());

    setLayerSelectionModeQuery([] { return true; });
    RecordingLine second;
    // Index 2 equals the usable count and still qualifies; the limit is inclusive.
    second.init(2, &page);
    EXPECT_TRUE(second.canBeUsed());
    EXPECT_TRUE(second.isLayerSelectionPossible());
}

// The name built in one string is the one joined from its parts.
TEST(MaterialLine, LayerNamesAreTheLayerNameTheIndexAndAColon)
{
    class NamedLine : public RecordingLine {
    public:
        // The base constructor has already set "layer", so the name is replaced here, before init
        // builds the text from it.
        explicit NamedLine(const std::string& aLayerName) { fLayerName = aLayerName; }
    };
    Page page(15);
    for (const std::string layerName : {"layer", "", "Schicht mit einem langen Namen"})
        for (const int index : {1, 9, 10, 15, 99, 100, 123456, 2147483647}) {
            NamedLine line(layerName);
            line.init(index, &page);
            EXPECT_EQ(line.name, layerName + " " + std::to_string(index) + ":");
        }
}

TEST(MaterialLine, SelectionOnlyAfterInit)
{
    RecordingLine line;
    // Before init the request is dropped entirely: neither the state nor the display changes.
    line.setLayerSelection(true);
    EXPECT_FALSE(line.isLayerSelected());
    EXPECT_TRUE(line.calls.empty());
    line.setIsSelected(true); // without hook, whatever the state
    EXPECT_TRUE(line.isLayerSelected());
    EXPECT_TRUE(line.calls.empty());

    Page page(5);
    line.init(1, &page);
    // Discards what init recorded, so the list below shows the selection hook alone.
    line.calls.clear();
    line.setLayerSelection(false);
    EXPECT_FALSE(line.isLayerSelected());
    EXPECT_EQ(line.calls, (std::vector<std::string>{"selection 0"}));
}

TEST(MaterialLine, SettersStoreThenShow)
{
    RecordingLine line;
    line.setThicknessValueInMicroMeter(1.5);
    line.setEmodValueAsText("2,5");
    EXPECT_EQ(line.getEmodValueInGigaPascal(), 2.5);
    line.setEmodValueAsText("2.5");
    // Surrounding blanks are accepted along with the decimal comma.
    line.setNyValueAsText(" 0,3 ");
    line.setIntrinsicStressXZValueInGigaPascal(-1);
    EXPECT_EQ(line.calls,
              (std::vector<std::string>{"thickness 1.5", "emod 2.5", "emod 2.5", "ny 0.3", "xz -1"}));
    EXPECT_EQ(line.getIntrinsicStressXZValueInGigaPascal(), -1);
    // The conversion throws before anything is stored, so the earlier 2.5 survives.
    EXPECT_THROW(line.setEmodValueAsText("abc"), ConvertError);
    EXPECT_EQ(line.getEmodValueInGigaPascal(), 2.5);
}

TEST(MaterialLine, LimitsAsText)
{
    Page page(5);
    RecordingLine line;
    line.init(1, &page);
    line.calls.clear();

    // Unlike the modulus setter, the limit setters do not throw on unreadable text; the value is 0
    // afterwards. Neither text setter here calls its hook, even for the readable "1,25".
    line.setMaxTensileValueAsText("abc", false);
    line.setMaxHydrostaticValueAsText("1,25", true);
    EXPECT_EQ(line.getMaxTensileValueInGigaPascal(), 0);
    EXPECT_EQ(line.getMaxHydroStaticValueInGigaPascal(), 1.25);
    EXPECT_TRUE(line.calls.empty());

    line.setMaxVMisesValueAsText("x", false);
    EXPECT_EQ(line.getMaxVMisesValueInGigaPascal(), 0);
    // Would be false if the hook had run without the page link.
    EXPECT_TRUE(line.linkDuringHook);
    line.setmaxvmisesValueinGigaPascal(21.5, true);
    EXPECT_FALSE(line.linkDuringHook);  // the page link is removed while the hook runs ...
    EXPECT_EQ(line.getCaller(), &page); // ... and restored afterwards
    EXPECT_EQ(line.getYieldStrengthInGigaPascal(), 21.5);
    EXPECT_EQ(line.getMaxVMisesValueAsText(), formatFloatGeneral(21.5));
    EXPECT_EQ(line.getMaxHydroStaticPressureValueAsText(), formatFloatGeneral(1.25));
    // Only the von Mises setter detaches the page while its hook runs.
    line.setmaxtensilestressValueInGigaPascal(5, true);
    EXPECT_EQ(line.calls.back(), "tensile load 5");
    EXPECT_TRUE(line.linkDuringLimitHook);
    // Cleared again, so that the hydrostatic hook has to set the flag itself and cannot profit
    // from the tensile one.
    line.linkDuringLimitHook = false;
    line.setmaxhydrostaticpressureValueInGigaPascal(2, true);
    EXPECT_EQ(line.calls.back(), "hydrostatic load 2");
    EXPECT_TRUE(line.linkDuringLimitHook);
    line.setmaxhydrostaticpressureValueInGigaPascal(3, false);
    EXPECT_EQ(line.calls.back(), "hydrostatic 3");
}

TEST(MaterialLine, ConstantAnswersOfTheLogic)
{
    // Uses the plain base class, whose answers apply when no subclass supplies real controls.
    TMaterialLine line;
    EXPECT_FALSE(line.checkInputs());
    EXPECT_EQ(line.getMaterialCount(), 0);
    EXPECT_EQ(line.getSelectedMaterialIndex(), -1);
    EXPECT_EQ(line.getSelectedMaterialName(), "");
    EXPECT_EQ(line.getLineHeight(), 0);
}

} // namespace
} // namespace lamivex
