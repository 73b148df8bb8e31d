/*
 * Checks how values travel between controls or variables and an ini section held in memory. An
 * entry ties one key to its target: load pushes the stored value or a default into it, and save
 * pulls the target's current value. TOrvikIniAccess runs a list of entries on one section.
 */
#include "persistence/ini/OrvikIniAccess.h"
#include "persistence/ini/QVProjectData.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace lamivex {
namespace {

// The field initialisers differ from what resetData sets (false against true, -1 against 0), so a
// test can tell that the constructor's reset ran.
class FakeSectionData : public TQVProjectData {
public:
    FakeSectionData() : TQVProjectData("linegraph") { resetData(); }
    void resetData() override
    {
        localMax = true;
        valueIndex = 0;
    }
    bool localMax = false;
    int valueIndex = -1;
};

TEST(QVProjectData, SetFlagAndStandardValues)
{
    FakeSectionData data;
    EXPECT_EQ(data.getSection(), "linegraph");
    EXPECT_FALSE(data.dataWasSet());
    EXPECT_TRUE(data.localMax);

    data.localMax = false;
    data.valueIndex = 4;
    EXPECT_FALSE(data.dataWasSet()); // changing a field does not set the flag
    data.setData();
    EXPECT_TRUE(data.dataWasSet());

    data.setStandardValues();
    EXPECT_FALSE(data.dataWasSet());
    EXPECT_TRUE(data.localMax);
    EXPECT_EQ(data.valueIndex, 0);
}

class FakeMeterEdit : public IUnitEditMeter {
public:
    double getInMicroMeter() const override { return value; }
    void setInMicroMeter(double aValue) override { value = aValue; }
    double value = -1;
};

class FakeCheckBox : public ICheckBoxState {
public:
    bool isChecked() const override { return checked; }
    void setChecked(bool aChecked) override { checked = aChecked; }
    bool checked = false;
};

TEST(OrvikLoadSaveEntry, UnitEditEntryConvertsWithItsSaveFactor)
{
    auto ini = createMemoryIniFile();
    ini->setActiveSection("calotte");
    FakeMeterEdit edit;
    // The default is 5 and the save factor 2. Loading divides and saving multiplies: the default
    // shows as 5 / 2 = 2.5, and 3 in the control is stored as 6.
    TLoadSaveEntryUnitEditMeter entry("depth", edit, 5, 2);

    entry.load(*ini); // absent: the default is in the file's unit
    EXPECT_DOUBLE_EQ(edit.value, 2.5);

    edit.value = 3; // save reads the control at the moment of saving
    entry.save(*ini);
    EXPECT_DOUBLE_EQ(ini->readDoubleValue("depth", 0), 6);
    edit.value = 0;
    entry.load(*ini);
    EXPECT_DOUBLE_EQ(edit.value, 3);

    ini->writeStringValue("depth", "1 5"); // unreadable: the default again
    entry.load(*ini);
    EXPECT_DOUBLE_EQ(edit.value, 2.5);
}

TEST(OrvikLoadSaveEntry, CheckBoxAndBooleanEntries)
{
    auto ini = createMemoryIniFile();
    ini->setActiveSection("s");
    FakeCheckBox box;
    TLoadSaveEntryCheckBox entry("use", box, true);
    entry.load(*ini);
    EXPECT_TRUE(box.checked);
    box.checked = false;
    entry.save(*ini);
    EXPECT_EQ(ini->readStringValue("use", ""), "0");

    bool target = false;
    TLoadSaveEntryBoolean flag(
        "flag", [&](bool v) { target = v; }, [&] { return target; }, false);
    // Target and default are both false, so only the stored text can turn the target true; a
    // number other than 1 counts as set.
    ini->writeStringValue("flag", "2");
    flag.load(*ini);
    EXPECT_TRUE(target);
}

TEST(OrvikLoadSaveEntry, ZeroSaveFactorIsRefused)
{
    auto noop = [](double) {};
    auto zero = [] { return 0.0; };
    // Loading divides by the save factor, so the constructor rejects 0. A getter that returns 0 is
    // accepted, as the next line shows.
    EXPECT_THROW(TLoadSaveEntryDouble("k", noop, zero, 1, 0), std::invalid_argument);
    EXPECT_NO_THROW(TLoadSaveEntryDouble("k", noop, zero, 1, 1));
}

TEST(OrvikIniAccess, RunsEntriesInOrderOnItsSection)
{
    // These start values differ from the entries' defaults, so a saved value cannot be mistaken
    // for a default.
    bool a = true, b = false;
    double d = 1.5;
    TOrvikIniAccess access;
    access.setSection("viewsettings");
    access.addEntry(std::make_shared<TLoadSaveEntryBoolean>(
        "b_key", [&](bool v) { b = v; }, [&] { return b; }, true));
    access.addEntry(std::make_shared<TLoadSaveEntryBoolean>(
        "a_key", [&](bool v) { a = v; }, [&] { return a; }, false));
    access.addEntry(std::make_shared<TLoadSaveEntryDouble>(
        "d_key", [&](double v) { d = v; }, [&] { return d; }, 4, 1));

    auto ini = createMemoryIniFile();
    ini->setData({"[other]", "x=1", "[ViewSettings]", "old=7", "a_key=0"});
    ini->setActiveSection("other");

    access.save(*ini, false);
    EXPECT_EQ(ini->getActiveSection(), "viewsettings");
    // With false, old stays, a_key is replaced where it stands and missing keys are appended in
    // entry order. The d_key text comes from the file itself, which leaves its number format open.
    EXPECT_EQ(ini->getSectionValues(),
              (TextList{"old=7", "a_key=1", "b_key=0", "d_key=" + ini->readStringValue("d_key", "")}));
    EXPECT_DOUBLE_EQ(ini->readDoubleValue("d_key", 0), 1.5);

    // With true the section is emptied first: old is gone and the keys follow entry order.
    access.save(*ini, true);
    EXPECT_EQ(ini->getSectionKeys(), (TextList{"b_key", "a_key", "d_key"}));
    EXPECT_EQ(ini->getSectionNames(), (TextList{"other", "viewsettings"}));

    ini->setActiveSection("viewsettings");
    ini->deleteKey("a_key");
    ini->writeBooleanValue("b_key", true);
    access.load(*ini);
    EXPECT_TRUE(b);
    EXPECT_FALSE(a); // absent: its default
    EXPECT_DOUBLE_EQ(d, 1.5);
}

} // namespace
} // namespace lamivex
