#include "modules/istress/QVFieldIStress.h"
#include "modules/istress/IStressResults.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace lamivex;

namespace {

constexpr double kSigma0 = -2.5e-3; // TPa, as fields store stresses

// A two-step field on an X x Y x Z grid: step 1 a smooth stress field, step
// 0 the same plus an equibiaxial sigma0 in xx and yy down to the layer's
// bottom at z index aLayerZ.
std::unique_ptr<TQVField> twoStepField(int X, int Y, int Z, int aLayerZ)
{
    auto f = std::make_unique<TQVField>();
    f->setXSettings(-10, 10, X);
    f->setYSettings(-10, 10, Y);
    f->setZSettings(0, 5, Z);
    EXPECT_EQ(f->initField(1), 0);
    for (int x = 1; x <= X; ++x)
        for (int y = 1; y <= Y; ++y)
            for (int z = 1; z <= Z; ++z)
                for (int c = 1; c <= kStoredFieldComponents; ++c) {
                    const double v = 1e-3 * std::sin(0.3 * x + 0.7 * y + 0.11 * z * c) + 1e-4 * c;
                    f->setValue(x, y, z, 1, c, v);
                    const bool biaxial = (c == 1 || c == 2) && z <= aLayerZ;
                    f->setValue(x, y, z, 0, c, biaxial ? v + kSigma0 : v);
                }
    f->FindMinMaxForRangeArray();
    return f;
}

} // namespace

TEST(QVFieldIStress, DifferenceShowsTheCentreColumnsLayerStress)
{
    std::vector<std::string> problems;
    struct Case {
        int X, Y, column;
    };
    // The column follows the stored x count, also when y has more points.
    for (const Case c : {Case{20, 20, 11}, Case{7, 12, 4}, Case{12, 5, 7}}) {
        SCOPED_TRACE(std::to_string(c.X) + " x " + std::to_string(c.Y));
        auto project = twoStepField(c.X, c.Y, 9, 4);
        TIStressFieldPair pair = takeLoadedFields(*project, &problems);
        ASSERT_TRUE(pair);
        IQVFieldPtr result = createIStressResultField(*pair.orig, *pair.fresh);
        ASSERT_TRUE(result);
        auto& d = dynamic_cast<TQVFieldIStress&>(*result);
        EXPECT_EQ(d.getColumnIndex(), c.column);
        EXPECT_EQ(d.getXCount(), 3);
        EXPECT_EQ(d.getComponentNames(), FieldNameList{"biaxial intrinsic stress"});
        for (int z = 1; z <= 9; ++z) {
            const double expected = z <= 4 ? kSigma0 : 0.0;
            // Any x, y and component reads the centre column's value.
            for (int x : {1, 3})
                for (int y : {1, c.Y}) {
                    EXPECT_NEAR(d.getValueFromRangeArray(x, y, z, 0, 5), expected, 1e-12 * std::abs(kSigma0))
                        << "z " << z;
                    // Stored reads answer the same column.
                    EXPECT_EQ(d.getStoredValueFromRangeArray(x, y, z, 0, 1),
                              d.getValueFromRangeArray(x, y, z, 0, 1));
                }
            // The column is the sources' difference bit for bit.
            EXPECT_EQ(d.getValueFromRangeArray(2, 2, z, 0, 1),
                      pair.fresh->getValueFromRangeArray(c.column, 1, z, 0, 1) -
                          pair.orig->getValueFromRangeArray(c.column, 1, z, 0, 1));
        }
        // The normal stress zz is unchanged between the steps.
        for (int z = 1; z <= 9; ++z)
            EXPECT_EQ(pair.fresh->getValueFromRangeArray(c.column, 1, z, 0, 3),
                      pair.orig->getValueFromRangeArray(c.column, 1, z, 0, 3));
    }
}

TEST(QVFieldIStress, LoadedFieldsAreOrigStepOneAndNewStepZero)
{
    std::vector<std::string> problems;
    auto project = twoStepField(6, 5, 4, 2);
    TIStressFieldPair pair = takeLoadedFields(*project, &problems);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair.orig->getCalculatedAniLength(), 0);
    EXPECT_EQ(pair.orig->getRangeValues().xn, 6);
    EXPECT_EQ(pair.orig->getValueFromRangeArray(2, 3, 1, 0, 1),
              project->getValueFromRangeArray(2, 3, 1, 1, 1));
    EXPECT_EQ(pair.fresh->getValueFromRangeArray(2, 3, 1, 0, 1),
              project->getValueFromRangeArray(2, 3, 1, 0, 1));
    // The plots share the scale of the field with the larger von Mises maximum.
    EXPECT_EQ(sharedColourScaleSource(*pair.orig, *pair.fresh),
              pair.orig->getGlobalMaxValue(10) > pair.fresh->getGlobalMaxValue(10) ? 0 : 1);
    EXPECT_EQ(sharedColourScaleSource(*pair.orig, *pair.orig), 1);

    // Another step count leaves the pair empty.
    TQVField oneStep;
    oneStep.setXSettings(0, 1, 3);
    ASSERT_EQ(oneStep.initField(0), 0);
    EXPECT_FALSE(takeLoadedFields(oneStep, &problems));
    EXPECT_EQ(problems, std::vector<std::string>{"the project's field has 1 steps, not 2"});
}

TEST(QVFieldChanger, StepCopyThereAndBackIsBitIdentical)
{
    auto ani = twoStepField(5, 4, 3, 1);
    auto wide = std::make_unique<TQVField>();
    takeFieldGrid(*wide, *ani);
    ASSERT_EQ(wide->initField(3), 0);
    auto single = std::make_unique<TQVField>();
    takeFieldGrid(*single, *ani);
    ASSERT_EQ(single->initField(0), 0);

    TQVFieldChanger::setFieldDataFromAnimation(*single, *ani, 0);
    TQVFieldChanger::setFieldDataToAnimation(*single, *wide, 3);
    auto back = std::make_unique<TQVField>();
    takeFieldGrid(*back, *ani);
    ASSERT_EQ(back->initField(0), 0);
    TQVFieldChanger::setFieldDataFromAnimation(*back, *wide, 3);
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 4; ++y)
            for (int z = 1; z <= 3; ++z)
                for (int c = 1; c <= kStoredFieldComponents; ++c) {
                    const double a = ani->getStoredValueFromRangeArray(x, y, z, 0, c);
                    ASSERT_EQ(wide->getStoredValueFromRangeArray(x, y, z, 3, c), a);
                    ASSERT_EQ(back->getStoredValueFromRangeArray(x, y, z, 0, c), a);
                }
}
