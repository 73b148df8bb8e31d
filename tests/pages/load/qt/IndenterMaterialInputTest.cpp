/*
 * Drives the material line as a user would: a database pick fills the modulus and Poisson edits,
 * typing a modulus sends the box back to its first entry, and a change of unit rescales what is
 * shown while the logic keeps its value in GPa.
 */
#include "pages/load/qt/IndenterMaterialInput.h"

#include "core/base/NumberText.h"
#include "support/ScreenshotSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace lamivex {
namespace {

// The edit's number, in the program's decimal separator.
double value(const QLineEdit* aEdit)
{
    return strToFloatAnySeparator(aEdit->text().toStdString());
}

TEST(IndenterMaterialInputForm, ShowsDefaultsAndTypingResetsTheDatabaseBox)
{
    TIndenterMaterialInput w;
    EXPECT_DOUBLE_EQ(value(w.nyEdit()), 0.1);
    EXPECT_DOUBLE_EQ(value(w.emodEdit()), 1140);
    EXPECT_EQ(w.unitBox()->currentIndex(), 1);
    w.fillComboBox({"user defined", "Diamond  (E:1141)", "Steel  (E:210)"});
    int told = 0;
    w.setNewMaterialSelected([&] { ++told; });
    // The comparison is with the bare name, although the box entry reads "Steel  (E:210)".
    w.setLookup([](const std::string& aName, int) {
        return TDatabaseMaterialValues{aName == "Steel", 210, 0.3};
    });
    w.materialBox()->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, so the signal of a user's pick is sent by hand.
    emit w.materialBox()->activated(2);
    EXPECT_EQ(told, 1);
    EXPECT_DOUBLE_EQ(value(w.emodEdit()), 210);
    EXPECT_DOUBLE_EQ(value(w.nyEdit()), 0.3);
    EXPECT_EQ(w.materialBox()->currentIndex(), 2);

    w.resize(560, 32);
    w.show();
    test::grabScreenshot(w, "indenter_material_line");

    w.emodEdit()->setFocus();
    // Selecting the text first makes 300 replace the 210 instead of joining it.
    w.emodEdit()->selectAll();
    QTest::keyClicks(w.emodEdit(), "300");
    EXPECT_EQ(w.materialBox()->currentIndex(), 0);
    EXPECT_DOUBLE_EQ(w.logic().getEmodValueInGigaPascal(), 300);
    // In TPa the same modulus shows as 0.3.
    w.unitBox()->setCurrentIndex(0);
    EXPECT_DOUBLE_EQ(value(w.emodEdit()), 0.3);
    EXPECT_EQ(w.emodEdit()->text().contains(getDecimalSeparator()), true);
    EXPECT_DOUBLE_EQ(w.logic().getEmodValueInGigaPascal(), 300);
}

} // namespace
} // namespace lamivex
