// The save-graph and picture-size dialogs driven through their widgets.

#include "views/graphs/qt/SaveGraphForm.h"
#include "core/base/CommandLine.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "support/ScreenshotSupport.h"
#include "views/graphs/qt/PixelDimForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace lamivex {
namespace {

// Collects the numbers of the error messages sent over the message bus while it lives. The handler
// captures this, so the object must stay where it was constructed. Because fSub is declared after
// numbers, the vector exists before the handler is registered and is destroyed only after the
// subscription.
class RecordErrors {
public:
    RecordErrors()
        : fSub(messageBus().subscribe<TErrorNumberMsg>(
              [this](TErrorNumberMsg& m) { numbers.push_back(m.fNumber); }))
    {
    }
    std::vector<int> numbers;

private:
    ScopedSubscription fSub;
};

// Four rows, all marked for saving and with their sizes equal to their minimum sizes. Only the
// first has two orientations to choose from; the others have one factor and no names, so their
// orientation box stays hidden.
std::vector<TSaveGraphProperty> fourGraphs()
{
    auto prop = [](const char* name, int w, int h, std::vector<double> facs, std::vector<std::string> names) {
        TSaveGraphProperty p;
        p.graphName = name;
        p.doSave = true;
        p.width = p.minwidth = w;
        p.height = p.minheight = h;
        p.orientFacs = std::move(facs);
        p.orientNames = std::move(names);
        return p;
    };
    return {prop("all graphs", 700, 600, {0.75, 4.0 / 3.0}, {"portrait", "landscape"}),
            prop("density plot", 450, 540, {5.0 / 6.0}, {}), prop("upper linegraph", 220, 200, {1.0}, {}),
            prop("lower linegraph", 220, 200, {1.0}, {})};
}

TEST(SaveGraphForm, RowsAreChosenThroughTheirWidgets)
{
    TSaveGraphForm form;
    // The chooser replaces the file dialog by a fixed answer, so that the click on the file button
    // below returns at once and needs no user.
    form.setFileChooser([](const QString&) { return QString("/tmp/picture.png"); });
    form.init(fourGraphs(), 1);
    form.setVars(".png");
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // All four rows are checked but none has a file name yet, and OK stays disabled until every
    // checked row has one.
    EXPECT_FALSE(form.okButton()->isEnabled());
    EXPECT_TRUE(form.row(0).fileNameBtn2->isVisible());
    // Only the leading digits are compared. They agree with the pixels read after OK: 16 cm at 500
    // dpi are 16 / 2.54 * 500 = 3149.6, rounded to 3150, and 12 cm give 2362.
    EXPECT_EQ(form.row(0).widthEdit->text().toStdString().substr(0, 2), "16");
    EXPECT_FALSE(form.row(1).orientationCombo->isVisible());
    EXPECT_EQ(form.row(0).orientationCombo->currentText(), "landscape");

    QTest::mouseClick(form.row(0).fileNameBtn2, Qt::LeftButton);
    EXPECT_EQ(form.row(0).fileNameEdit->text(), "/tmp/picture.png");
    EXPECT_FALSE(form.row(0).fileNameBtn2->isVisible());
    EXPECT_TRUE(form.row(0).fileNameBtn->isVisible());
    // The name is mended by typing in its field.
    QTest::keyClicks(form.row(0).fileNameEdit, "xyz");
    EXPECT_EQ(form.row(0).fileNameEdit->text(), "/tmp/picture.pngxyz");
    EXPECT_EQ(form.logic().row(0).fileName, "/tmp/picture.pngxyz");
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(form.row(0).fileNameEdit, Qt::Key_Backspace);
    EXPECT_EQ(form.logic().row(0).fileName, "/tmp/picture.png");
    EXPECT_FALSE(form.okButton()->isEnabled()); // three checked rows without name
    // These clicks uncheck rows 1 to 3. Row 0, which has its name, is then the only one left to
    // save, and OK becomes enabled.
    for (int i = 1; i < 4; ++i)
        QTest::mouseClick(form.row(i).cb, Qt::LeftButton);
    EXPECT_FALSE(form.row(1).unitCombo->isEnabled());
    EXPECT_TRUE(form.okButton()->isEnabled());
    test::grabScreenshot(form, "save_graph_dialog");

    QTest::mouseClick(form.okButton(), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    // The form is hidden, not destroyed, by OK, so the chosen values can still be read from it.
    const TSaveGraphProperty p = form.getProperty(0, 1);
    EXPECT_TRUE(p.doSave);
    EXPECT_EQ(p.width, 3150);
    EXPECT_EQ(p.height, 2362);
    EXPECT_EQ(p.dpi, 500);
    EXPECT_FALSE(form.getProperty(1, 1).doSave);

    // Simple mode shows only row 0's file name.
    form.show();
    QTest::mouseClick(form.simpleButton(), Qt::LeftButton);
    EXPECT_FALSE(form.row(0).cb->isVisible());
    EXPECT_FALSE(form.row(1).fileNameEdit->isVisible());
    EXPECT_FALSE(form.dpiComboBox()->isVisible());
    test::grabScreenshot(form, "save_graph_dialog_simple");
}

TEST(SaveGraphForm, ShowingItInTestModeDoesNotBlock)
{
    TSaveGraphForm form;
    form.init(fourGraphs(), 1);
    form.setVars(".png");
    bool called = false;
    // The parameters are global to the process. They are set back to an empty list further down so
    // that later tests do not run in test mode.
    setCommandLineParams(std::vector<std::string>{"testmode"});
    // No names chosen: nothing to save, the procedure is not run.
    form.showPageModal([&] { called = true; });
    EXPECT_FALSE(called);
    // With the advanced mode off, a name for row 0 is enough for the procedure to run, although
    // the other rows were given none.
    form.logic().setAdvanced(false);
    form.logic().fileChosen(0, "/tmp/a.png");
    form.showPageModal([&] { called = true; });
    setCommandLineParams(std::vector<std::string>{});
    EXPECT_TRUE(called);
    EXPECT_EQ(form.getProperty(0, 1).name, "/tmp/a.png");
}

TEST(PixelDimForm, SizeForCentimetresAndRefusals)
{
    TPixelDim form;
    // 400 to 300 is a ratio of 4 : 3, which leads to 16 by 12 cm and so to 3150 by 2362 pixels at
    // 500 dpi.
    form.SetVars(400, 300);
    form.formShow();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.widthIntEdit()->text(), "3150");
    EXPECT_EQ(form.heightIntEdit()->text(), "2362");
    EXPECT_FALSE(form.widthIntEdit()->isEnabled());
    EXPECT_FALSE(form.resolutionEdit()->isVisible());
    test::grabScreenshot(form, "picture_size_dialog");

    // Custom resolution 200 dpi.
    form.dpiComboBox()->setCurrentIndex(4);
    // setCurrentIndex changes the box without emitting activated, which Qt sends only for a choice
    // by the user. The signal is therefore emitted by hand so that the form reacts.
    emit form.dpiComboBox()->activated(4);
    EXPECT_TRUE(form.resolutionEdit()->isVisible());
    // The centimetres stay and the pixels follow the resolution: 16 / 2.54 * 200 = 1259.8, rounded
    // to 1260.
    EXPECT_EQ(form.widthIntEdit()->text(), "1260");

    // The first unit button opens the pixel fields for typing; before it they only show the
    // computed size.
    QTest::mouseClick(form.unitButton(0), Qt::LeftButton);
    ASSERT_TRUE(form.widthIntEdit()->isEnabled());
    form.widthIntEdit()->setText("12a");
    // Created just before the first refused click. The numbers add up over the clicks: text that
    // is no number gives 101, then the too large 50000 appends 103. Each refusal leaves the dialog
    // open, and only the accepted 800 closes it.
    RecordErrors errors;
    QTest::mouseClick(form.okButton(), Qt::LeftButton);
    EXPECT_EQ(errors.numbers, std::vector<int>{101});
    EXPECT_TRUE(form.isVisible());
    form.widthIntEdit()->setText("50000");
    QTest::mouseClick(form.okButton(), Qt::LeftButton);
    EXPECT_EQ(errors.numbers, (std::vector<int>{101, 103}));
    EXPECT_TRUE(form.isVisible());
    form.widthIntEdit()->setText("800");
    QTest::mouseClick(form.okButton(), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.getX(), 800);
    EXPECT_EQ(form.getDPI(), 200);
}

} // namespace
} // namespace lamivex
