/*
 * Tests edits that pair a number field with a unit selector, both replaced by fakes whose shared
 * state the cases read and change. A value set in the standard unit is shown in the unit that fits
 * it, and reading converts it back through the selected unit. Picking a unit by hand keeps the
 * number and so changes the value. Loading from an ini file or setting number and unit together
 * refits as well.
 */
#include "EditTestSupport.h"

#include "core/base/NumberText.h"
#include "persistence/ini/OrvikIniFile.h"

#include <gtest/gtest.h>

using namespace lamivex;
using lamivex::test::FakeDecimalEditGUI;
using lamivex::test::FakeUnitEditGUI;
using lamivex::test::RecordingCaller;

namespace {

template <class T> struct UnitEdit {
    explicit UnitEdit(int dpi = 96)
    {
        // The resolution must be known before the edit is built, because the layout case reads the
        // selector width right after construction.
        combo.dpi = dpi;
        edit =
            std::make_unique<T>(std::make_unique<FakeUnitEditGUI>(combo),
                                std::make_unique<TFloatEditComp>(std::make_unique<FakeDecimalEditGUI>(text)));
    }
    FakeDecimalEditGUI::Shared text;
    FakeUnitEditGUI::Shared combo;
    std::unique_ptr<T> edit;
    // An index of -1 means nothing is selected and must not be used on the list.
    std::string unit() const { return combo.index < 0 ? "none" : combo.items[combo.index]; }
};

} // namespace

TEST(UnitEditFit, StandardUnitValuesAreShownInTheFittingUnit)
{
    struct Case {
        const TUnitQuantity* q;
        double standard;
        double shown;
        const char* unit;
    };
    // The fitting unit keeps the number at 1 or above where it can: 0.0005 N becomes 500 µN, not
    // 0.5 mN. Negative values go by their size, and 0 stays in the standard unit. Below the
    // smallest length unit the number has to drop under 1, as with 0.005 fm.
    const Case cases[] = {
        {&loadQuantity(), 1500, 1.5, "kN"},        {&loadQuantity(), 0.002, 2, "mN"},
        {&loadQuantity(), 0.0005, 500, "\u00b5N"}, {&loadQuantity(), 0, 0, "N"},
        {&loadQuantity(), 2.5e6, 2500, "kN"},      {&loadQuantity(), -1500, -1.5, "kN"},
        {&areaQuantity(), 2e6, 2, "mm\u00b2"},     {&areaQuantity(), 3e12, 3, "m\u00b2"},
        {&meterQuantity(), 5e-9, 5, "fm"},         {&meterQuantity(), 5e-12, 0.005, "fm"},
        {&meterQuantity(), 1000, 1, "mm"},         {&stressQuantity(), 0.5, 500, "MPa"},
        {&energyQuantity(), 1, 1, "\u00b5J"},      {&speedQuantity(), 1e-3, 1, "nm/s"},
    };
    for (const Case& c : cases) {
        FakeDecimalEditGUI::Shared text;
        FakeUnitEditGUI::Shared combo;
        // The quantity is passed as data here, so one loop covers all of them without a type for
        // each.
        TUnitEditComp edit(*c.q, std::make_unique<FakeUnitEditGUI>(combo),
                           std::make_unique<TFloatEditComp>(std::make_unique<FakeDecimalEditGUI>(text)));
        edit.setValueInStandardUnit(c.standard);
        SCOPED_TRACE(c.standard);
        EXPECT_DOUBLE_EQ(edit.getValueEdit().getValue(), c.shown);
        EXPECT_EQ(combo.items.at(combo.index), c.unit);
        // Converting back must undo the fit: 1.5 kN reads as 1500 N again.
        EXPECT_DOUBLE_EQ(edit.getValueInStandardUnit(), c.standard);
    }
}

TEST(UnitEditFit, ManualUnitChoiceKeepsTheNumberAndTellsTheCaller)
{
    UnitEdit<TUnitEditLoad> u;
    RecordingCaller caller;
    u.edit->setCaller(&caller, 3);
    u.edit->setInNewton(3);
    // Drops whatever setting the value has recorded, so that only the pick is counted below.
    caller.events.clear();
    // As with a real control, the index changes first and the edit is told afterwards. No refit
    // follows: 3 N becomes 3 mN, which is 0.003 N.
    u.combo.index = 2; // the user picks "mN"
    u.edit->unitComboSelect();
    EXPECT_EQ(caller.events, std::vector<std::string>{"changed 3"});
    EXPECT_DOUBLE_EQ(u.edit->getValueEdit().getValue(), 3);
    EXPECT_DOUBLE_EQ(u.edit->getInNewton(), 0.003);
}

TEST(UnitEditFit, IndexOutsideTheListFallsBackToTheStandardUnit)
{
    // One index below the list and two beyond it.
    for (int bad : {-1, 5, 99}) {
        UnitEdit<TUnitEditStress> u;
        u.edit->setEditAndComboText("7", bad);
        EXPECT_EQ(u.unit(), "GPa") << bad;
        EXPECT_DOUBLE_EQ(u.edit->getInGigaPascal(), 7);
    }
    UnitEdit<TUnitEditStress> u;
    u.combo.index = -1; // nothing selected in the control
    u.text.text = "7";
    // Reading falls back to the standard unit too, not only setting.
    EXPECT_DOUBLE_EQ(u.edit->getInGigaPascal(), 7);
}

TEST(UnitEditIni, LoadRefitsAndSaveWritesValueAndUnitKeys)
{
    UnitEdit<TUnitEditStress> u;
    auto ini = createMemoryIniFile();
    ini->setActiveSection("load");
    ini->writeStringValue("sigma_value", "1500");
    ini->writeIntegerValue("sigma_unit", 2);
    // 1500 with unit 2, MPa, is refitted to 1.5 GPa. The last two arguments are defaults, not
    // needed here as both keys exist.
    u.edit->loadFromIni(*ini, "load", "sigma", "0", 1);
    EXPECT_EQ(u.unit(), "GPa");
    EXPECT_DOUBLE_EQ(u.edit->getInGigaPascal(), 1.5);

    auto out = createMemoryIniFile();
    u.edit->saveToIni(*out, "mat", "sigma");
    out->setActiveSection("mat");
    EXPECT_EQ(out->getSectionKeys(), (TextList{"sigma_value", "sigma_unit"}));
    EXPECT_DOUBLE_EQ(out->readDoubleValue("sigma_value", 0), 1.5);
    EXPECT_EQ(out->readStringValue("sigma_value", ""), toLocalDecimalSeparator("1.5"));
    // The default -5 is no valid index, so a missing key could not pass for the right answer.
    EXPECT_EQ(out->readIntegerValue("sigma_unit", -5), 1);

    UnitEdit<TUnitEditStress> d;
    // Neither key exists in this section, so the default text and the default unit 2 are taken.
    d.edit->loadFromIni(*out, "absent", "sigma", "250", 2);
    EXPECT_EQ(d.unit(), "MPa");
    EXPECT_DOUBLE_EQ(d.edit->getValueEdit().getValue(), 250);

    UnitEdit<TUnitEditStress> e;
    ini->writeStringValue("bad_value", "");
    // A key that is present but empty does not get the default "1"; it throws. The unit is already
    // set by then, which is why kPa shows below.
    EXPECT_THROW(e.edit->loadFromIni(*ini, "load", "bad", "1", 3), ConvertError);
    EXPECT_EQ(e.unit(), "kPa");
}

TEST(UnitEditValues, CopyTextsAndEnabling)
{
    UnitEdit<TUnitEditMeter> a, b;
    a.edit->setEditAndComboText("0.5", 1); // 0.5 mm -> 500 µm
    EXPECT_EQ(a.unit(), "\u00b5m");
    b.edit->copyValues(*a.edit);
    EXPECT_EQ(b.unit(), "\u00b5m");
    EXPECT_EQ(b.edit->getEditText(), "500");
    EXPECT_DOUBLE_EQ(b.edit->getInMicroMeter(), 500);
    // Setting only the text keeps the selected unit, so this is 2.5 µm.
    b.edit->setEditText("2,5");
    EXPECT_DOUBLE_EQ(b.edit->getInMicroMeter(), 2.5);
    EXPECT_THROW(b.edit->setEditText("x"), ConvertError);
    b.edit->disable();
    EXPECT_FALSE(b.combo.enabled);
    EXPECT_FALSE(b.text.enabled);
    setUnitEditEnabled(*b.edit, true);
    EXPECT_TRUE(b.combo.enabled && b.text.enabled);
}

TEST(UnitEditLayout, SelectorWidthFollowsQuantityAndDpi)
{
    // The width does not grow in proportion to the resolution: 51 at 96 dpi becomes 59 at 120,
    // where scaling by 1.25 would give about 64.
    EXPECT_EQ(UnitEdit<TUnitEditLoad>(96).combo.selectorWidth, 51);
    EXPECT_EQ(UnitEdit<TUnitEditSpeed>(96).combo.selectorWidth, 57);
    EXPECT_EQ(UnitEdit<TUnitEditLoad>(120).combo.selectorWidth, 59);
    EXPECT_EQ(UnitEdit<TUnitEditSpeed>(144).combo.selectorWidth, 65);
}
