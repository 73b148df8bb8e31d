// The complex stress input's two graphs: "draw stresses" draws the normal
// and the shear stress of the page's distribution side by side.

#include "pages/load/qt/ComplexStressForm.h"
#include "app/modules/InputPageInit.h"
#include "core/params/StressDistribution.h"
#include "support/ScreenshotSupport.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace lamivex {
namespace {

TEST(ComplexStressForm, DrawStressesShowsTheHertzDomeAndNoShear)
{
    TComplexStressForm form;
    form.resize(900, 340);
    form.setInputSource([] {
        TComplexStressForm::TInputs in;
        in.load = std::make_unique<TStressDistribution>(1, 0, 0, 0, 1);
        in.forces = std::make_unique<TForceSetting>(1, 0, 0, 0, 0, 0);
        return in;
    });
    form.show();
    form.drawButton()->click();
    TQCPLineGraph& zz = form.normalGraph().graph();
    TQCPLineGraph& xz = form.shearGraph().graph();
    ASSERT_EQ(zz.getLinePointCount(0), 99);
    EXPECT_NEAR(zz.getYValue(0, 49), -477.465, 5e-4);
    EXPECT_EQ(zz.getLeftAxisCaption(), "surface normal stress zz (GPa)");
    EXPECT_EQ(zz.getBottomAxisCaption(), "x (µm)");
    ASSERT_EQ(xz.getLinePointCount(0), 99);
    for (int i = 0; i < 99; ++i)
        EXPECT_EQ(xz.getYValue(0, i), 0);
    EXPECT_FALSE(test::grabScreenshot(form, "load-page-complex-stress").isNull());
}

} // namespace
} // namespace lamivex
