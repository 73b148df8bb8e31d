// The load page's stand-ins for dialogs this build has not: the preset open
// dialog, the null calibration and time-depending force dialogs, and the
// indenter's own material.

#include "pages/load/LoadPageDialogs.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

TEST(LoadPageDialogs, CurveOpenDialogAnswersItsNamesInOrderWithoutShowing)
{
    TCurveOpenDialog dialog("first.qvf");
    dialog.addFile("second.txt");
    dialog.setTitle("ignored");
    dialog.allowMultiSelection(false);
    EXPECT_TRUE(dialog.selectFiles());
    EXPECT_EQ(dialog.getSelectedFileNames(), (std::vector<std::string>{"first.qvf", "second.txt"}));
}

TEST(LoadPageDialogs, NullDialogsAnswerDefaultsAndNeverCallBack)
{
    TNullLateralLoadCalibrationDialog calibration;
    EXPECT_TRUE(calibration.getAngles().empty());
    for (int index : {0, 5}) {
        const auto details = calibration.getAreaFunctionDetails(index);
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(*details, TAreaFunctionDetails(false, 1, "24.5h^2")) << index;
    }
    // Each call hands out a record of its own.
    EXPECT_NE(calibration.getAreaFunctionDetails(0), calibration.getAreaFunctionDetails(0));

    TNullTimeDependingForceInputDialog force;
    force.init({{0.0, 1.0}});
    bool called = false;
    force.showPageModal([&] { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(force.getForceValues().empty());
}

TEST(LoadPageDialogs, IndenterMaterialKeepsModulusAndRatioOfLayerOne)
{
    for (auto [ny, emod] : {std::pair{0.07, 1141.0}, std::pair{0.3, 210.0}, std::pair{0.0, 70.0}}) {
        const auto material = createIndenterMaterial(ny, emod, 15);
        EXPECT_EQ(material->getUsedLayers(), 0);
        EXPECT_DOUBLE_EQ(material->getNyValue(1), ny);
        EXPECT_NEAR(material->getPureEmodValueInGigaPascal(1, 0), emod, 1e-9 * emod);
    }
}

} // namespace
} // namespace lamivex
