// Every section class against a fixture written from its key list: loaded,
// checked field by field, written again and compared key by key.
#include "PersistenceTestSupport.h"

#include "core/params/MaterialStandard.h"
#include "core/params/ParamServices.h"
#include "persistence/CalcPageData.h"
#include "persistence/DisplayData.h"
#include "persistence/GeneralData.h"
#include "persistence/LoadPageOptionsData.h"
#include "persistence/MaterialPageData.h"
#include "persistence/ProfileData.h"

#include <gtest/gtest.h>

#include <numbers>

namespace lamivex {
namespace {

using test::expectSameSection;
using test::iniFromText;
using test::openFixture;

// The ini object carries the active section, so setActiveSection comes before loadFromIni on the
// fixture and again before save2Ini on the output. The field checks catch a key read into the
// wrong member. The comparison at the end catches a key that is dropped or written differently.
TEST(CalcPageDataGolden, LoadsEveryFieldAndWritesTheFixtureBack)
{
    auto fixture = openFixture("calculation.ini");
    fixture->setActiveSection("calculation");
    TCalcPageData d("calculation");
    d.loadFromIni(*fixture);

    EXPECT_TRUE(d.getUseDefects());
    EXPECT_FALSE(d.getUseStandard());
    EXPECT_TRUE(d.getWithoutNewtonExp());
    EXPECT_EQ(0.5, d.getNormalForceValue());
    EXPECT_EQ(0.1, d.getLateralXValue());
    EXPECT_EQ(0.2, d.getLateralYValue());
    EXPECT_EQ(0.3, d.getRotationValue());
    EXPECT_EQ(0.4, d.getTiltingValue());
    EXPECT_EQ(10, d.getLateralXRatio());
    EXPECT_EQ(1, d.getLateralXRatioUnit());
    EXPECT_TRUE(d.getUseLateralXRatio());
    EXPECT_EQ(20, d.getLateralYRatio());
    EXPECT_EQ(2, d.getLateralYRatioUnit());
    EXPECT_FALSE(d.getUseLateralYRatio());
    EXPECT_EQ(30, d.getRotationRatio());
    EXPECT_EQ(3, d.getRotationRatioUnit());
    EXPECT_TRUE(d.getUseRotationRatio());
    EXPECT_EQ(40, d.getTiltingRatio());
    EXPECT_EQ(4, d.getTiltingRatioUnit());
    EXPECT_FALSE(d.getUseTiltingRatio());
    // The angle is compared in degrees after a conversion, so it gets a tolerance of 1e-12, where
    // the plain fields have to match exactly.
    EXPECT_NEAR(0, tiltingAngleToDegree(d.getBetaValue()), 1e-12);
    // The nine region numbers are compared as one record. They all differ, so two members filled
    // from each other's keys cannot pass.
    EXPECT_EQ((TRegionInputs{-2, 2, -1.5, 1.5, 0.25, 4, 51, 3, 50}), d.getRegionInputs());
    EXPECT_EQ(3, d.getFieldType());
    EXPECT_EQ(5, d.getUEndValue());
    EXPECT_EQ(1.25, d.getFacValue());
    EXPECT_EQ(2, d.getAccuracyValue());
    EXPECT_TRUE(d.getWasCalculated());
    EXPECT_EQ(1, d.getNormalForceUnit());
    EXPECT_EQ(2, d.getLateralXUnit());
    EXPECT_EQ(3, d.getLateralYUnit());
    EXPECT_EQ(4, d.getTiltingUnit());
    EXPECT_EQ(5, d.getRotationUnit());
    EXPECT_TRUE(d.getIdealisedIndenter());
    // Loading from a file does not count as setting the data: the flag stays false although the
    // fields have changed.
    EXPECT_FALSE(d.dataWasSet());

    d.setLengthUnit(0); // the file holds 2 whatever the field says
    auto out = createMemoryIniFile();
    out->setActiveSection("calculation");
    d.save2Ini(*out);
    expectSameSection(*fixture, *out, "calculation");
}

// In this section a bad value is no error. The field falls back to its standard value, and loading
// goes on with the other keys.
TEST(CalcPageDataGolden, MissingAndWrongTypedKeysGiveStandardValues)
{
    // Each key is wrong in its own way: text for fn, a fraction for xn, a huge number for uend,
    // nothing for acc, NAN for beta and a word for the switch. The fraction is refused, not
    // rounded: xn becomes 0, not 12 or 13. Only x1=3 is good, which shows that the bad keys before
    // it do not stop the load.
    auto ini = iniFromText("[calculation]\nfn=abc\nxn=12.5\nuend=1e99\nacc=\nbeta=NAN\ntx_isratio=yes\nx1=3");
    ini->setActiveSection("calculation");
    TCalcPageData d("calculation");
    // The 7 has to be gone after loading. An unusable key sets the field to 0 and does not leave
    // the earlier value standing.
    d.setAccuracyValue(7);
    d.loadFromIni(*ini);
    EXPECT_EQ(0, d.getNormalForceValue());
    EXPECT_EQ(0, d.getXNValue());
    EXPECT_EQ(0, d.getUEndValue());
    EXPECT_EQ(0, d.getAccuracyValue());
    EXPECT_EQ(0, d.getBetaValue());
    EXPECT_FALSE(d.getUseLateralXRatio());
    EXPECT_EQ(3, d.getX1Value());
    // Comparing with a fresh object that differs only in x1 covers the fields not checked above.
    // The other object is built for section "x", so the section name takes no part in isEqual.
    EXPECT_TRUE(d.isEqual([] {
        TCalcPageData e("x");
        e.setX1Value(3);
        return e;
    }()));
}

// Two rules hold here: the "was set" flag belongs to one object and is neither copied nor
// compared, and a reset spares the region inputs.
TEST(CalcPageData, ResetKeepsTheRegionAndCopyIsEqualButNotSet)
{
    TCalcPageData d("calculation");
    d.setX2Value(4);
    d.setZNValue(50);
    d.setNormalForceValue(1.5);
    d.setPriority(4);
    // Called before the copy is made, so that the false flag on the copy is a result of copying
    // and not just the starting state.
    d.setData();
    auto c = d.copy();
    EXPECT_TRUE(c->isEqual(d));
    EXPECT_FALSE(c->dataWasSet());
    EXPECT_EQ("calculation", c->getSection());
    // Changing the copy must make the two unequal. If they shared their values, both would change
    // and still compare equal.
    c->setFacValue(2);
    EXPECT_FALSE(c->isEqual(d));

    // The reset clears the force, the priority and the flag, but x2 and zn keep the 4 and 50 set
    // above. Code that needs a default region has to set it itself.
    d.setStandardValues();
    EXPECT_FALSE(d.dataWasSet());
    EXPECT_EQ(0, d.getNormalForceValue());
    EXPECT_EQ(0, d.getPriority());
    EXPECT_EQ(4, d.getX2Value());
    EXPECT_EQ(50, d.getZNValue());
}

// A section the ini route wrote gives the project data its curve exponents.
TEST(LoadPageOptionsDataGolden, ReadsTheIniRoutesExponentKeys)
{
    auto ini = createMemoryIniFile();
    ini->setActiveSection("indenter");
    // The two exponents differ, so reading one key into the other's field would fail the checks
    // below.
    ini->writeIntegerValue("fForceSpinsave", -3);
    ini->writeIntegerValue("fHeightSpinsave", -6);
    TLoadPageOptionsData d;
    d.loadFromIni(*ini);
    EXPECT_EQ(-3, d.getFSpinValue());
    EXPECT_EQ(-6, d.getHSpinValue());
}

// This class gets no section name in its constructor; it works on whatever section the ini object
// has active, so both setActiveSection calls are needed.
TEST(LoadPageOptionsDataGolden, LoadsEveryFieldAndWritesTheFixtureBack)
{
    auto fixture = openFixture("indenter.ini");
    fixture->setActiveSection("indenter");
    TLoadPageOptionsData d;
    d.loadFromIni(*fixture);

    EXPECT_EQ("Diamond  (E:1141)", d.getIndenterMaterialName());
    EXPECT_EQ(0.07, d.getIndenterNyValue());
    EXPECT_EQ(1141, d.getIndenterEmodValueInGigaPascal());
    // Value and unit index travel together in a record held by pointer. The pointer is
    // dereferenced so that the contents are compared and not the addresses.
    EXPECT_EQ(TUnitEditProjectData(200, 2), *d.getRValues());
    EXPECT_EQ(45, d.getAlphaValue());
    EXPECT_EQ(TUnitEditProjectData(5, 1), *d.getATildValues());
    EXPECT_EQ("0.5*r^2", d.getCustomerDefinedIndFunction());
    EXPECT_EQ(1.5, d.getBValue());
    EXPECT_EQ(2, d.getNValue());
    EXPECT_EQ(0.3, d.getEffectiveNyValue());
    EXPECT_EQ(TUnitEditProjectData(170, 1), *d.getEffectiveEmodValues());
    EXPECT_EQ(TUnitEditProjectData(160, 1), *d.getReducedEmodValues());
    EXPECT_EQ(1, d.getReducedEffectiveIndex());
    EXPECT_EQ(100, d.getEkinValue());
    EXPECT_EQ(6, d.getCurveHExponentValue());
    EXPECT_EQ(kCurveInThisFile, d.getCurveFileNameValue());
    EXPECT_EQ(-3, d.getFSpinValue());
    EXPECT_EQ(-6, d.getHSpinValue());
    EXPECT_EQ("measurement.txt", d.getDataFileNameValue());
    EXPECT_EQ(1, d.getNewtonExpValue());
    EXPECT_EQ(0.5, d.getForceValue());
    EXPECT_EQ(TUnitEditProjectData(2, 2), *d.getContactRadiusValues());
    EXPECT_EQ(0.8, d.getDepthValue());
    EXPECT_EQ(-6, d.getDepthExponentValue());
    EXPECT_EQ(TUnitEditProjectData(12.5, 2), *d.getContactAreaValues());
    EXPECT_EQ(TUnitEditProjectData(9.5, 1), *d.getHardnessValues());
    EXPECT_EQ(2, d.getRadiusAreaHardnessSelectionValue());
    EXPECT_EQ(10, d.getAccuracyValue());
    EXPECT_EQ(25, d.getFitPointsValue());
    EXPECT_EQ(98, d.getUpperFitRangeValue());
    EXPECT_EQ(40, d.getLowerFitRangeValue());
    // The slider positions 50, 51, 102, 103 and 104 are all different, so a position stored under
    // a neighbouring coefficient is noticed.
    EXPECT_EQ(100, d.getH0UpperValue());
    EXPECT_EQ(-5, d.getH0LowerValue());
    EXPECT_EQ(50, d.getH0TrackBarPositionValue());
    EXPECT_EQ(0.5, d.getD0LowerValue());
    EXPECT_EQ(51, d.getD0TrackBarPositionValue());
    EXPECT_EQ(1000, d.getD2UpperValue());
    EXPECT_EQ(102, d.getD2TrackBarPositionValue());
    EXPECT_EQ(2, d.getD4LowerValue());
    EXPECT_EQ(103, d.getD4TrackBarPositionValue());
    EXPECT_EQ(1000000, d.getD6UpperValue());
    EXPECT_EQ(104, d.getD6TrackBarPositionValue());
    EXPECT_EQ(0.01, d.getH0Value());
    EXPECT_EQ(0.02, d.getD0Value());
    EXPECT_EQ(0.003, d.getD2Value());
    EXPECT_EQ(0.0004, d.getD4Value());
    EXPECT_EQ(5e-5, d.getD6Value());
    // The old bounds are kept as text, not as numbers, which is why "inf" comes through loading
    // unchanged.
    EXPECT_EQ("50", d.getD0OldValue());
    EXPECT_EQ("inf", d.getD6OldValue());
    EXPECT_EQ(0.125, d.getC6Value());
    EXPECT_EQ(1, d.getLowerSurfaceHValue());
    EXPECT_EQ(2, d.getUpperSurfaceHValue());
    EXPECT_EQ(3, d.getUpperSurfaceLambdaValue());
    EXPECT_EQ(4, d.getLowerSurfaceLambdaValue());
    EXPECT_EQ(7, d.getContactAmountValue());
    EXPECT_EQ(0.1, d.getFrictionValue());
    EXPECT_TRUE(d.getUseFrictionValue());
    EXPECT_EQ(TAreaFunctionDetails(true, 2, "24.5*h^2"), *d.getAreaFunctionDetails());
    EXPECT_EQ(1.5, d.getLastExpFitCValue());
    EXPECT_EQ(2.5, d.getLastExpFitMValue());
    EXPECT_TRUE(d.getWasCurveFittedvalue());
    // This has to be an ASSERT: the next line takes item 1, which exists only when two points were
    // loaded.
    ASSERT_EQ(2, d.getFittedCurveDataValues()->getCountValue());
    // The second point is checked, not the first, because its keys carry the index 1 and so show
    // that the number in the key name moves on with the list.
    const TCListItemData& p1 = d.getFittedCurveDataValues()->getItemValues(1);
    EXPECT_EQ(0.2, p1.getXValue());
    EXPECT_EQ(2, p1.getYValue());
    EXPECT_EQ(0.7, p1.getContactConditionValues().getContactRadiusValue());
    EXPECT_EQ(0.002, p1.getContactConditionValues().getC6Value());
    EXPECT_EQ(2, p1.getForceValues().getNormalForceValue());
    EXPECT_EQ(1, d.getCreepModeValue());
    EXPECT_EQ(8, d.getCreepHoldTimeModeValue());

    auto out = createMemoryIniFile();
    out->setActiveSection("indenter");
    d.save2Ini(*out);
    expectSameSection(*fixture, *out, "indenter");
}

// Covers what save2Ini writes on its own account: a converted contact radius, a constant unit,
// zero counts, and no point keys as long as no curve was fitted.
TEST(LoadPageOptionsData, ConstantsContactRadiusAndFittedPointsAsWritten)
{
    struct Case {
        double value;
        int unit;
        double stored;
    };
    // The radius is stored in the scale of unit index 2, and each index below that multiplies by
    // 1000. So 0.002 with index 1 gives 2, 1.5e-6 with index 0 gives 1.5, and 2 with index 2 stays
    // 2.
    const Case cases[] = {{0.002, 1, 2}, {2, 2, 2}, {1.5e-6, 0, 1.5}};
    for (const Case& c : cases) {
        TLoadPageOptionsData d;
        d.setContactRadiusValues(std::make_shared<TUnitEditProjectData>(c.value, c.unit));
        d.setIndenterEmodValueInGigaPascal(1000);
        auto out = createMemoryIniFile();
        out->setActiveSection("indenter");
        d.save2Ini(*out);
        // The conversion may round in the last digits, hence the comparison for nearly equal
        // doubles. The default of -1 matches none of the expected values, so a missing key fails
        // as well.
        EXPECT_DOUBLE_EQ(c.stored, out->readDoubleValue("a", -1)) << c.value;
        // No unit is written next to the radius. A reader has to take the number as already
        // converted.
        EXPECT_FALSE(out->valueExists("a_unit"));
        EXPECT_EQ(1, out->readIntegerValue("indenter_e_unit", -1));
        // The two counts are written as 0 even when there is nothing to list, whereas the fitted
        // points below leave out their count altogether.
        EXPECT_EQ(0, out->readIntegerValue("visc_count", -1));
        EXPECT_EQ(0, out->readIntegerValue("time_dep_force_count", -1));
        EXPECT_FALSE(out->valueExists("fitPointCount"));
        EXPECT_FALSE(out->valueExists("fit_curve_0_x"));
    }
}

// The point count comes from the file and decides how many records are created, so it must not be
// believed without a bound.
TEST(LoadPageOptionsData, ResetKeepsRecordsAndABoundlessPointCountIsCut)
{
    // The section has seven key lines, which is the bound checked below. The other values show the
    // fallbacks: 1e300 is unusable as an amount and gives 0, 2.6 is rounded to 3, and a radius of
    // "abc" gives 0 while its unit 2 is still read.
    auto ini = iniFromText("[indenter]\ncurveWasFitted=1\nfitPointCount=2000000000\nfit_curve_0_x=4\n"
                           "roughness_amount=1e300\nfitpoints=2.6\nindenter_r=abc\nindenter_r_unit=2");
    ini->setActiveSection("indenter");
    TLoadPageOptionsData d;
    d.loadFromIni(*ini);
    ASSERT_LE(d.getFittedCurveDataValues()->getCountValue(), 7); // not more than the keys present
    // Cutting the count does not lose the data that is there: point 0 still gets its 4.
    EXPECT_EQ(4, d.getFittedCurveDataValues()->getItemValues(0).getXValue());
    EXPECT_EQ(0, d.getContactAmountValue());
    EXPECT_EQ(3, d.getFitPointsValue());
    EXPECT_EQ(TUnitEditProjectData(0, 2), *d.getRValues());

    d.setForceValue(3);
    d.setData();
    // The copy is taken after setData and compares equal, yet its own flag is false.
    auto copy = d.copy();
    EXPECT_TRUE(copy->isEqual(d));
    EXPECT_FALSE(copy->dataWasSet());
    // The reset returns the force and the "fitted" flag to their standard values but leaves the
    // value and unit records alone. The point list stays a valid object too, so it can be
    // dereferenced after a reset.
    d.setStandardValues();
    EXPECT_EQ(0, d.getForceValue());
    EXPECT_FALSE(d.getWasCurveFittedvalue());
    EXPECT_EQ(TUnitEditProjectData(0, 2), *d.getRValues()); // records are kept
    EXPECT_NE(nullptr, d.getFittedCurveDataValues());
}

// A fitted point count is cut to the key lines of the section: repeated
// keys count, comments and lines without a value do not.
TEST(LoadPageOptionsData, FittedPointCountIsCutToTheSectionsKeyLines)
{
    struct Case {
        const char* extra;
        int count;
    };
    // The three lines written for every case give the base count of 3. Two repeats of a key make
    // it 5. A comment, a line without "=" and a blank line add nothing. One "=" is enough to
    // count, so "a=" with no value and "=b" with no name also make 5.
    const Case cases[] = {
        {"", 3},
        {"fit_curve_0_x=5\nfit_curve_0_x=6\n", 5},
        {";fit_curve_1_x=1\nno value here\n\n", 3},
        {"a=\n=b\n", 5},
    };
    for (const Case& c : cases) {
        // The claimed count of 900 is far above every expected result, so the cut always takes
        // effect. The two keys of [next] must not be counted, since only the section being read
        // sets the bound.
        auto ini =
            iniFromText(std::string("[indenter]\ncurveWasFitted=1\nfitPointCount=900\nfit_curve_0_x=4\n") +
                        c.extra + "[next]\nx=1\ny=2\n");
        ini->setActiveSection("indenter");
        TLoadPageOptionsData d;
        d.loadFromIni(*ini);
        EXPECT_EQ(d.getFittedCurveDataValues()->getCountValue(), c.count) << c.extra;
        // With a repeated key the first line wins: the point reads 4 and not the later 5 or 6.
        EXPECT_EQ(4, d.getFittedCurveDataValues()->getItemValues(0).getXValue()) << c.extra;
    }
}

// The number of layers in use comes from a query registered for the whole program, so the fixture
// installs one and takes it away again. The material table is a member because the data objects
// are given its address and use it again on reset; as a member it outlives every object made in a
// test body.
class MaterialPageDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two layers are in use while the tests build objects for three, so the saving tests can
        // tell the layers in use from the lines available.
        setLayerAmountQuery([] { return 2; });
    }
    // Without this the query would stay registered and answer in tests that do not use this
    // fixture.
    void TearDown() override { setLayerAmountQuery(nullptr); }
    TMaterialStandard fTable;
};

TEST_F(MaterialPageDataTest, FullFormLoadsEveryFieldAndWritesTheFixtureBack)
{
    auto fixture = openFixture("material_full.ini");
    fixture->setActiveSection("material");
    TMaterialPageData d(3, &fTable);
    d.loadFromIni(*fixture, &fTable, 3);

    EXPECT_EQ("Steel 100Cr6", d.getMaterialName(0));
    EXPECT_EQ(0.29, d.getMaterialNyValue(0));
    EXPECT_EQ(210, d.getMaterialEmodValue(0));
    EXPECT_EQ(1.6, d.getMaterialMaxVMisesValue(0));
    EXPECT_EQ(1.1, d.getMaterialMaxTensileValue(0));
    EXPECT_EQ(1.2, d.getMaterialMaxHydroStaticValue(0));
    EXPECT_EQ(2.4, d.getMaterialHardnessValue(0));
    EXPECT_EQ(1.5, d.getMaterialConstraintFactorValue(0));
    EXPECT_EQ(0.1, d.getMaterialIntrinsicXValue(0));
    EXPECT_EQ(0.2, d.getMaterialIntrinsicYValue(0));
    EXPECT_EQ("TiN  (E:590)", d.getMaterialName(1));
    EXPECT_EQ(2.5, d.getMaterialHeightValue(1));
    EXPECT_EQ(0.25, d.getMaterialNyValue(1));
    EXPECT_EQ(590, d.getMaterialEmodValue(1));
    EXPECT_TRUE(d.getMaterialUseValue(1));
    EXPECT_TRUE(d.getMaterialSelectionValue(1));
    EXPECT_EQ(6, d.getMaterialMaxHydroStaticValue(1));
    EXPECT_EQ(1.4, d.getMaterialConstraintFactorValue(1));
    EXPECT_EQ(-2.25, d.getMaterialIntrinsicYValue(1));
    EXPECT_EQ("DLC", d.getMaterialName(2));
    EXPECT_EQ(0.75, d.getMaterialHeightValue(2));
    EXPECT_EQ(180, d.getMaterialEmodValue(2));
    EXPECT_EQ(12, d.getMaterialHardnessValue(2));
    EXPECT_EQ(-1, d.getMaterialIntrinsicXValue(2));
    EXPECT_TRUE(d.getUseEmodGradientsValue());
    EXPECT_FALSE(d.getUseIntrinsicXGradientsValue());
    EXPECT_TRUE(d.getUseIntrinsicYGradientsValue());
    // Line 3 is not in the file: the table's values (line 3 is titanium).
    EXPECT_EQ(fTable.getStandardName(3), d.getMaterialName(3));
    EXPECT_EQ(1, d.getMaterialHeightValue(3));
    EXPECT_FALSE(d.getMaterialUseValue(3));
    EXPECT_FALSE(d.dataWasSet());

    auto out = createMemoryIniFile();
    out->setActiveSection("material");
    d.save2Ini(*out, getLayerAmount());
    expectSameSection(*fixture, *out, "material");
    EXPECT_FALSE(out->valueExists("layer3_E"));
}

// The source is the full fixture and the expected result a different one, so this shows what the
// short form leaves out. The output is compared only, never loaded again.
TEST_F(MaterialPageDataTest, ShortFormWritesTheElasticConstantsOnly)
{
    auto full = openFixture("material_full.ini");
    full->setActiveSection("material");
    TMaterialPageData d(3, &fTable);
    d.loadFromIni(*full, &fTable, 3);
    auto out = createMemoryIniFile();
    out->setActiveSection("material");
    d.saveElasticConstants2Ini(*out, getLayerAmount());
    auto fixture = openFixture("material_short.ini");
    expectSameSection(*fixture, *out, "material");
}

// An absent key takes its value from the table entry with the same number as the line. The height
// has no table entry and becomes 1.
TEST_F(MaterialPageDataTest, MissingKeysGiveTheTableAndLegacyKeysAreRead)
{
    // A name made of blanks only counts as no name and reads as "user defined", whereas a name key
    // that is absent gives the table's name. The modulus "2,5E2" has a decimal comma and an
    // exponent and must give 250.
    auto ini = iniFromText("[material]\nlayer1_matname=   \nlayer1_hardness_selected=1\nsubstrat_E=2,5E2\n");
    ini->setActiveSection("material");
    TMaterialPageData d(3, &fTable);
    d.loadFromIni(*ini, &fTable, 3);
    EXPECT_EQ("user defined", d.getMaterialName(1));
    EXPECT_TRUE(d.getMaterialHardnessWasSelectedValue(1));
    EXPECT_EQ(250, d.getMaterialEmodValue(0));
    EXPECT_EQ(fTable.getStandardName(0), d.getMaterialName(0));
    EXPECT_EQ(fTable.getStandardPoissonRatio(0), d.getMaterialNyValue(0));
    EXPECT_EQ(fTable.getStandardEmodul(2), d.getMaterialEmodValue(2));
    EXPECT_EQ(fTable.getStandardYieldStrength(1), d.getMaterialMaxVMisesValue(1));
    EXPECT_EQ(1, d.getMaterialHeightValue(1));
}

// Unlike the calculation section, where bad numbers become 0, a modulus or Poisson ratio that
// cannot be read stops the load with ConvertError.
TEST_F(MaterialPageDataTest, AModulusThatIsNoNumberRaisesAndChangesNothing)
{
    for (const char* text :
         {"[material]\nsubstrat_E=steel\nlayer1_h=7", "[material]\nlayer2_ny=\nlayer1_h=7"}) {
        auto ini = iniFromText(text);
        ini->setActiveSection("material");
        TMaterialPageData d(3, &fTable);
        // The copy is the state to compare against after the exception. Equality with it means
        // that not even the good height of 7 was taken over.
        auto before = d.copy();
        EXPECT_THROW(d.loadFromIni(*ini, &fTable, 3), ConvertError) << text;
        EXPECT_TRUE(d.isEqual(*before)) << text;
    }
}

TEST_F(MaterialPageDataTest, StandardValuesCopyAndReset)
{
    TMaterialPageData d(3, &fTable);
    EXPECT_EQ(3, d.getMaxLayers());
    EXPECT_EQ(fTable.getStandardEmodul(0), d.getMaterialEmodValue(0));
    EXPECT_EQ(fTable.getStandardName(2), d.getMaterialName(2));
    // The loop includes 3: a maximum of three layers means four lines, the substrate and three
    // coatings. Index 4 is therefore the first one that throws.
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(1, d.getMaterialHeightValue(i));
        EXPECT_FALSE(d.getMaterialUseValue(i));
        EXPECT_FALSE(d.getMaterialSelectionValue(i));
    }
    EXPECT_THROW(d.getMaterialEmodValue(4), std::out_of_range);

    d.setMaterialUseValue(2, true);
    d.setMaterialEmodValue(2, 333);
    d.setMaterialHeightValue(2, 0.5);
    d.setMaterialName(2, "CrN");
    d.setUseIntrinsicXGradientsValue(true);
    d.setMaterialHardnessWasSelectedValue(1, true);
    d.setData();
    auto c = d.copy();
    EXPECT_TRUE(c->isEqual(d));
    EXPECT_FALSE(c->dataWasSet());
    EXPECT_TRUE(c->getMaterialUseValue(2));
    EXPECT_EQ("CrN", c->getMaterialName(2));
    // The original must keep its 333, which shows that the copy has its own lines.
    c->setMaterialEmodValue(2, 1);
    EXPECT_EQ(333, d.getMaterialEmodValue(2));

    // A reset takes the modulus back from the table and clears the switches, but the mark that the
    // hardness was selected survives it.
    d.setStandardValues();
    EXPECT_TRUE(d.getMaterialHardnessWasSelectedValue(1));
    EXPECT_FALSE(d.getMaterialUseValue(2));
    EXPECT_EQ(fTable.getStandardEmodul(2), d.getMaterialEmodValue(2));
    EXPECT_FALSE(d.getUseIntrinsicXGradientsValue());
    // The copy's lines keep their numbers and table: they reset alike.
    c->setStandardValues();
    EXPECT_TRUE(c->isEqual(d));
}

// Lines past nine and past sixty-three, in both forms, saved and loaded
// again with fewer and more lines in one thread: every key keeps its
// line's number.
TEST_F(MaterialPageDataTest, LinesPastNineKeepTheirKeysInBothFormsAndEveryCall)
{
    TMaterialPageData d(12, &fTable);
    for (int i = 10; i <= 12; ++i) {
        d.setMaterialEmodValue(i, 100 + i);
        d.setMaterialHeightValue(i, 0.5 * i);
        d.setMaterialName(i, "line " + std::to_string(i));
        d.setMaterialUseValue(i, i != 11);
        d.setMaterialIntrinsicYValue(i, -i);
    }
    struct Case {
        int layers;
        std::size_t keys; // line 0: 9, each further line 10, then 4 + 4 per line
    };
    // For 12 layers that is 9 + 120 + 4 + 4 * 13 = 185 keys, for 3 layers 9 + 30 + 4 + 4 * 4 = 59.
    // The run goes from 12 down to 3 and up to 12 again, so anything kept from the call before
    // would give wrong or missing keys.
    for (const Case c : {Case{12, 185}, Case{3, 59}, Case{12, 185}}) {
        auto full = createMemoryIniFile();
        full->setActiveSection("material");
        d.save2Ini(*full, c.layers);
        EXPECT_EQ(c.keys, full->getSectionKeys().size()) << c.layers;
        EXPECT_EQ(c.layers == 12, full->valueExists("layer12_maxvmises")) << c.layers;
        EXPECT_EQ(c.layers == 12, full->valueExists("visc_12_count")) << c.layers;
        EXPECT_FALSE(full->valueExists("layer13_h")) << c.layers;
        if (c.layers == 12) {
            EXPECT_EQ("line 10", full->readStringValue("layer10_matname", ""));
            EXPECT_EQ(112, full->readDoubleValue("layer12_E", 0));
            EXPECT_EQ(5.5, full->readDoubleValue("layer11_h", 0));
            // The default is the opposite of the expected value, so a key that is missing cannot
            // pass as switched off.
            EXPECT_FALSE(full->readBooleanValue("layer11_s", true));
            EXPECT_EQ(-10, full->readDoubleValue("layer10_iny", 0));
            TMaterialPageData again(12, &fTable);
            again.loadFromIni(*full, &fTable, 12);
            EXPECT_TRUE(again.isEqual(d));
        }

        auto elastic = createMemoryIniFile();
        elastic->setActiveSection("material");
        d.saveElasticConstants2Ini(*elastic, c.layers);
        EXPECT_EQ(c.layers == 12, elastic->valueExists("layer_12_height_value")) << c.layers;
        EXPECT_FALSE(elastic->valueExists("layer_13_E_value")) << c.layers;
        if (c.layers == 12) {
            EXPECT_EQ(110, elastic->readDoubleValue("layer_10_E_value", 0));
            EXPECT_EQ(6, elastic->readDoubleValue("layer_12_height_value", 0));
            // The switch is written as "layer12_s", without the underscore that
            // "layer_12_height_value" has before the number. Both spellings occur in the same
            // form.
            EXPECT_TRUE(elastic->readBooleanValue("layer12_s", false));
            EXPECT_EQ(-6, elastic->readDoubleValue("layer_11_height_factor", 0));
        }
    }

    TMaterialPageData wide(70, &fTable);
    wide.setMaterialEmodValue(63, 163);
    wide.setMaterialEmodValue(64, 164);
    wide.setMaterialEmodValue(70, 170);
    auto out = createMemoryIniFile();
    out->setActiveSection("material");
    wide.save2Ini(*out, 70);
    // The same sum as above for 70 layers: 9 + 700 + 4 + 284 = 997 keys.
    EXPECT_EQ(9u + 70 * 10 + 4 + 4 * 71, out->getSectionKeys().size());
    EXPECT_EQ(163, out->readDoubleValue("layer63_E", 0));
    EXPECT_EQ(164, out->readDoubleValue("layer64_E", 0));
    EXPECT_EQ(170, out->readDoubleValue("layer70_E", 0));
    EXPECT_TRUE(out->valueExists("layer65_maxhydrostatic"));
    EXPECT_TRUE(out->valueExists("visc_70_count"));
    TMaterialPageData again(70, &fTable);
    again.loadFromIni(*out, &fTable, 70);
    EXPECT_TRUE(again.isEqual(wide));
    // This writes into the section that already holds the full form. The key names differ, so the
    // short form is added beside it; the reload above had to come first to read the full form
    // alone.
    wide.saveElasticConstants2Ini(*out, 70);
    EXPECT_EQ(164, out->readDoubleValue("layer_64_E_value", 0));
    EXPECT_EQ(9, out->readDoubleValue("layer_69_E_factor", 0));
}

// The curves do not live in the main section. Each one has a section named after its index, "0",
// "1" and so on, so reading and writing have to switch sections along the way.
TEST(ProfileDataGolden, LoadsEveryLineAndWritesTheFixtureBack)
{
    auto fixture = openFixture("profiling.ini");
    fixture->setActiveSection("profiling");
    TProfileCompleteData d;
    d.loadFromIni(*fixture);
    ASSERT_EQ(2, d.getCurveCount());
    EXPECT_TRUE(d.getCsmModeValue());
    EXPECT_FALSE(d.getUseAreaValue());
    EXPECT_EQ("curve_b.qvf", d.getLIneData(1).getFileNameValue());
    EXPECT_EQ(8.25, d.getLIneData(1).getHardnessValue());
    EXPECT_EQ(150, d.getLIneData(1).getReducedEValue());
    EXPECT_EQ(14, d.getLIneData(1).getAreaValue());
    // After visiting the curve sections, loading has to put the active section back, or the
    // caller's next read would go to the last curve.
    EXPECT_EQ("profiling", fixture->getActiveSection());

    auto out = createMemoryIniFile();
    out->setActiveSection("profiling");
    d.save2Ini(*out);
    expectSameSection(*fixture, *out, "profiling");
    // The comparison above covers only the main section, so the curve sections are compared here
    // key by key.
    for (const char* line : {"0", "1"}) {
        fixture->setActiveSection(line);
        out->setActiveSection(line);
        // The two defaults differ on purpose: a key missing on both sides gives -1 against -2 and
        // fails. The file names below use "?" and an empty text in the same way.
        for (const char* key : {"hardness", "reduced_e", "area"})
            EXPECT_EQ(fixture->readDoubleValue(key, -1), out->readDoubleValue(key, -2)) << line << key;
        EXPECT_EQ(fixture->readStringValue("filename", "?"), out->readStringValue("filename", ""));
    }
}

TEST(ProfileData, CountsCopiesAndABoundlessCount)
{
    TProfileCompleteData d;
    d.setCurveCount(5);
    d.getLIneData(4).setHardnessValue(3);
    d.setCurveCount(3);
    ASSERT_EQ(3, d.getCurveCount());
    EXPECT_EQ(0, d.getLIneData(2).getHardnessValue());
    d.setCurveCount(0);
    EXPECT_EQ(0, d.getCurveCount());

    d.setCurveCount(1);
    d.setCsmModeValue(true);
    d.setUseAreaValue(true);
    d.getLIneData(0).setFileNameValue("x.qvf");
    // The copy takes over the lines with their file names but not the two switches, which are
    // false in it although both were set to true.
    auto c = d.copy();
    EXPECT_FALSE(c->getCsmModeValue());
    EXPECT_FALSE(c->getUseAreaValue());
    EXPECT_EQ("x.qvf", c->getLIneData(0).getFileNameValue());
    // Each copied line has a curve object of its own, so a change to the copy's curve does not
    // reach the original.
    EXPECT_NE(c->getLIneData(0).getCurve(), d.getLIneData(0).getCurve());

    // The file claims two thousand million curves but has no curve sections. The count has to be
    // cut down, and the switch that follows it is still read.
    auto huge = iniFromText("[profiling]\ncurveCount=2000000000\nuse_Area=1");
    huge->setActiveSection("profiling");
    d.loadFromIni(*huge);
    EXPECT_LE(d.getCurveCount(), 1);
    EXPECT_TRUE(d.getUseAreaValue());
}

TEST(LineGraphDisplayDataGolden, LoadsWritesAndDefaults)
{
    auto fixture = openFixture("linegraph.ini");
    fixture->setActiveSection("linegraph");
    TLineGraphDisplayData d;
    d.loadFromIni(*fixture);
    EXPECT_FALSE(d.getLocalMax());
    EXPECT_FALSE(d.getX());
    EXPECT_TRUE(d.getY());
    EXPECT_TRUE(d.getZ());
    EXPECT_EQ(5, d.getValueIndex());
    EXPECT_EQ(3, d.getDepthIndex());
    EXPECT_EQ(2, d.getYIndex());
    auto out = createMemoryIniFile();
    out->setActiveSection("linegraph");
    d.save2Ini(*out);
    expectSameSection(*fixture, *out, "linegraph");

    auto c = d.copy();
    EXPECT_TRUE(c->isEqual(d));
    // The file holds the opposite of the checked defaults: maximum and x off, y on, index 5. So
    // each of these checks shows that the reset did something, and the copy taken before it keeps
    // the loaded values.
    d.setStandardValues();
    EXPECT_TRUE(d.getLocalMax());
    EXPECT_TRUE(d.getX());
    EXPECT_FALSE(d.getY());
    EXPECT_EQ(0, d.getValueIndex());
    EXPECT_FALSE(c->isEqual(d));
}

TEST(GeneralDataGolden, ProjectTypeRoundTrip)
{
    auto fixture = openFixture("general.ini");
    fixture->setActiveSection("general");
    TGeneralData d;
    d.loadFromIni(*fixture);
    EXPECT_EQ(9, d.getProjectType());
    auto out = createMemoryIniFile();
    out->setActiveSection("general");
    d.save2Ini(*out);
    expectSameSection(*fixture, *out, "general");

    // The object still holds the 9 from the first load. Reading 0 shows that an unreadable type
    // replaces the old value.
    auto bad = iniFromText("[general]\nprojecttype=x");
    bad->setActiveSection("general");
    d.loadFromIni(*bad);
    EXPECT_EQ(0, d.getProjectType());
}

} // namespace
} // namespace lamivex
