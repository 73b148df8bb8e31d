/*
 * Checks the containers for stress components and fit results, and the settings that turn one fit
 * value into six stresses. The settings hold an option and six percentages; presets replace the
 * percentages, while option 3 leaves them as they are. The last test takes the settings through a
 * project section held in memory, with missing, unknown and unreadable entries, and back again.
 */
#include "modules/residual/ReferenceFitOptions.h"
#include "modules/residual/ResidualStressValues.h"

#include "persistence/ini/OrvikIniFile.h"

#include <gtest/gtest.h>

using namespace lamivex;

namespace {

TEST(ResidualStressValues, PresenceFlags)
{
    // A new object has each value at 0 and each flag off. The flags are what tells an unset
    // component from one that was set to 0.
    TResidualStressValues fresh;
    EXPECT_EQ(fresh.getUsedStressComponents(), 0);
    EXPECT_FALSE(fresh.withBiaxialStress() || fresh.withXXStress() || fresh.withYYStress() ||
                 fresh.withZZStress() || fresh.withXYStress() || fresh.withXZStress() ||
                 fresh.withYZStress());
    EXPECT_EQ(fresh.getXZStressValue(), 0);

    TResidualStressValues biaxial;
    biaxial.setBiaxialStressValue(-1.5);
    EXPECT_TRUE(biaxial.withBiaxialStress());
    EXPECT_EQ(biaxial.getBiaxialStressValue(), -1.5);
    // The biaxial value has its own flag and is not counted among the six components.
    EXPECT_EQ(biaxial.getUsedStressComponents(), 0);

    // a component set to 0 still counts; one set twice counts once
    using Setter = void (TResidualStressValues::*)(double);
    // Pointers to the setters allow one loop to set all components; entry i gets 0.1 * i, so the
    // last one, YZ, holds 0.5.
    const Setter setters[] = {
        &TResidualStressValues::setXXStressValue, &TResidualStressValues::setYYStressValue,
        &TResidualStressValues::setZZStressValue, &TResidualStressValues::setXYStressValue,
        &TResidualStressValues::setXZStressValue, &TResidualStressValues::setYZStressValue};
    TResidualStressValues v;
    v.setXXStressValue(0);
    EXPECT_TRUE(v.withXXStress());
    EXPECT_EQ(v.getUsedStressComponents(), 1);
    v.setXXStressValue(2);
    EXPECT_EQ(v.getUsedStressComponents(), 1);
    for (int i = 0; i < 6; ++i)
        (v.*setters[i])(0.1 * i);
    EXPECT_EQ(v.getUsedStressComponents(), 6);
    EXPECT_DOUBLE_EQ(v.getYZStressValue(), 0.5);
    EXPECT_FALSE(v.withBiaxialStress());

    // a fit result keeps its own copy
    TResidualStressReferenceFitResult result("indent 3", 10, -20, 2, 4, 0.48, 0.7, v);
    // The result was built while YZ was 0.5. Changing the source now must not reach into it.
    v.setYZStressValue(9);
    EXPECT_DOUBLE_EQ(result.getStress().getYZStressValue(), 0.5);
    EXPECT_EQ(result.getName(), "indent 3");
    EXPECT_EQ(result.getColumnIdx(), 4);
    EXPECT_EQ(result.getVMMaximumDepth(), 0.48);
    EXPECT_EQ(result.getZPos(), 0.7);
}

TEST(ReferenceFitSettings, PresetsAndFitValues)
{
    TReferenceFitSettings s;
    EXPECT_EQ(s.getOption(), 0);
    EXPECT_EQ(s.getFactors(), (std::array<double, 6>{100, 100, 0, 0, 0, 0}));
    s.applyOption(2);
    // The factors are percentages: 60 of 2 gives 1.2 and 40 of 2 gives 0.8.
    const auto stresses = s.stressesForFitValue(2);
    EXPECT_DOUBLE_EQ(stresses[0], 1.2);
    EXPECT_DOUBLE_EQ(stresses[1], 1.2);
    EXPECT_DOUBLE_EQ(stresses[3], 0.8);
    EXPECT_EQ(stresses[2], 0);
    EXPECT_EQ(stresses[4], 0);
    EXPECT_EQ(stresses[5], 0);
    EXPECT_FALSE(s.factorsEditable());
    s.applyOption(1);
    EXPECT_EQ(s.getFactors(), (std::array<double, 6>{0, 0, 0, 100, 0, 0}));
    // "customer defined" keeps the factors; only there they may be edited
    s.setFactor(2, 25);
    s.applyOption(3);
    EXPECT_EQ(s.getFactors()[2], 25);
    EXPECT_FALSE(s.factorsEditable()); // the design control of this edition
    // Editing needs both conditions, option 3 and enabled inputs; the check before this call had
    // just the first.
    s.setInputsEnabled(true);
    EXPECT_TRUE(s.factorsEditable());
    s.applyOption(7); // no such option
    // An unknown option is ignored, so the former one stays.
    EXPECT_EQ(s.getOption(), 3);
}

TEST(ReferenceFitSettings, ProjectSection)
{
    struct Case {
        TextList lines;
        int option;
        std::array<double, 6> factors;
        int message;
    };
    // Stored factors count for option 3 alone: with option 2 the stored 10 is passed over for the
    // preset 60. Under option 3 a missing or unreadable factor becomes 100, not the preset's
    // value. Section and key names match in any case. An unknown option falls back to 0 with
    // message 6442, and an unreadable number gives 164.
    const Case cases[] = {
        {{}, 0, {100, 100, 0, 0, 0, 0}, 0},
        {{"[reference_fit]", "fit_option=3", "fitfactor0=10", "fitfactor5=7"},
         3,
         {10, 100, 100, 100, 100, 7},
         0},
        {{"[reference_fit]", "fit_option=2", "fitfactor0=10"}, 2, {60, 60, 0, 40, 0, 0}, 0},
        {{"[REFERENCE_FIT]", "FIT_OPTION=3", "FitFactor3=33"}, 3, {100, 100, 100, 33, 100, 100}, 0},
        {{"[reference_fit]", "fit_option=9"}, 0, {100, 100, 0, 0, 0, 0}, 6442},
        {{"[reference_fit]", "fit_option=3", "fitfactor1=abc"}, 3, {100, 100, 100, 100, 100, 100}, 164},
    };
    for (const Case& c : cases) {
        // A new file and new settings for each case keep factors and messages from leaking into
        // the next one.
        auto ini = createMemoryIniFile();
        ini->setData(c.lines);
        std::vector<int> messages;
        TReferenceFitSettings s;
        s.setReport([&](int n, const std::string&) { messages.push_back(n); });
        s.loadInputs(*ini);
        EXPECT_EQ(s.getOption(), c.option);
        EXPECT_EQ(s.getFactors(), c.factors);
        EXPECT_EQ(messages, c.message ? std::vector<int>{c.message} : std::vector<int>{});
    }

    TReferenceFitSettings s;
    s.applyOption(3);
    for (int i = 0; i < 6; ++i)
        s.setFactor(i, 10.5 * i);
    // The file already has a foreign section, which must still be readable after the save.
    auto ini = createMemoryIniFile();
    ini->setData({"[other]", "a=1"});
    s.saveInputs(*ini);
    ini->setActiveSection("reference_fit");
    // The comparison fixes the key names and their order as well as their number.
    EXPECT_EQ(ini->getSectionKeys(), (TextList{"fit_option", "fitfactor0", "fitfactor1", "fitfactor2",
                                               "fitfactor3", "fitfactor4", "fitfactor5"}));
    TReferenceFitSettings back;
    back.loadInputs(*ini);
    EXPECT_EQ(back.getOption(), 3);
    EXPECT_EQ(back.getFactors(), s.getFactors());
    ini->setActiveSection("other");
    EXPECT_EQ(ini->readIntegerValue("a", 0), 1);
}

} // namespace
