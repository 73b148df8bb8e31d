// The field plot page in animation mode: the video buttons, the popup
// menu, the highlight and interface colour controls, the scratch picture
// and the page factory.

#include "app/modules/NullPages.h"
#include "core/params/MaterialParam.h"
#include "data/calculated/CalculatedField.h"
#include "data/fields/QVField.h"
#include "support/ScreenshotSupport.h"
#include "views/fieldplot/AnimationServices.h"
#include "views/fieldplot/qt/FoldingPanel.h"
#include "views/fieldplot/qt/Graph2DUnit.h"
#include "views/fieldplot/qt/GraphComplete.h"
#include "views/fieldplot/qt/GraphVideoExport.h"
#include "views/fieldplot/qt/HighlightValuesControl.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace lamivex {
namespace {

// A smooth 21 x 1 x 11 xz field in every component.
std::unique_ptr<TQVField> smallField()
{
    // The region spans x from -2 to 2 in 21 points and z from 0 to 3 in 11, with a single y plane,
    // so the loops below hold j at 1.
    auto f = std::make_unique<TQVField>();
    f->init(makeRegionInputs(-2, 2, 0, 0, 0, 3, 21, 1, 11));
    f->initField(0);
    // Grid and component indices start at 1. The exponent is smallest at the middle column i = 11
    // and the top row k = 1, so component c peaks there at c * exp(-1/30), about 0.967 c. The
    // factor c gives each of the 28 components its own range.
    for (int i = 1; i <= 21; ++i)
        for (int k = 1; k <= 11; ++k)
            for (int c = 1; c <= 28; ++c)
                f->setValue(i, 1, k, 0, c, std::exp(-((i - 11) * (i - 11) + k * k) / 30.0) * c);
    // Has to follow the loops, since the ranges can only cover values that are already stored.
    f->FindMinMaxForRangeArray();
    return f;
}

// Stands in for the multi animation side and writes a line of text per call, in call order.
// Comparing the whole log therefore checks which calls came, their arguments and that none came
// twice. Calls it does not override go to the null base class and leave no line.
class Recorder : public TNullMultiAnimation2DConnection {
public:
    void showMaximum(bool b) override { log.push_back(std::string("showMaximum ") + (b ? "1" : "0")); }
    void selectMinPoint() override { log.push_back("selectMinPoint"); }
    void changeInterfaceColor(int c) override { log.push_back("changeInterfaceColor " + std::to_string(c)); }
    std::vector<std::string> log;
};

// The common start of most tests here: a shown page with a field, switched to the animation
// design. The constructor body runs after all three members exist, so the page can be handed the
// field and the panel at once.
struct AnimatedPage {
    AnimatedPage()
    {
        page.resize(960, 638);
        page.show();
        page.setStressField(field.get());
        page.enableXYZButtons();
        page.initDesignForAnimation(panel);
        page.fillConfig();
        // The right column takes the height of its grown content.
        QCoreApplication::processEvents();
    }
    // Declared before the page and so destroyed after it, because the page is given only the raw
    // pointer.
    std::unique_ptr<TQVField> field = smallField();
    std::shared_ptr<TNullAnimationPanelAccess> panel = std::make_shared<TNullAnimationPanelAccess>();
    GraphComplete page;
};

// Checks both button states around the one call that enables them, then takes a picture of the
// finished page to see where the buttons landed.
TEST(FieldPlotAnimation, PageInAnimationModeWithItsVideoButtons)
{
    AnimatedPage shown;
    GraphComplete& page = shown.page;
    QToolButton* video = page.videoExport().saveAniButton();
    QToolButton* windowVideo = page.videoExport().saveAniWindowButton();
    EXPECT_FALSE(video->isVisible());
    EXPECT_FALSE(windowVideo->isEnabled());
    page.enableAnimationSaveButtons();
    EXPECT_TRUE(video->isVisible());
    EXPECT_TRUE(video->isEnabled());
    EXPECT_TRUE(windowVideo->isEnabled());

    // The animation design's options show in the controls.
    auto* maximum = page.highlightControl(THighlightKind::maximum);
    EXPECT_TRUE(maximum->activeCheckBox()->isChecked());
    EXPECT_TRUE(maximum->pointButton()->isChecked());
    EXPECT_TRUE(page.localCheckBox()->isChecked());

    page.redrawForAnimation();
    // Runs the layout and paint events that are still queued, so that the picture below shows the
    // settled page.
    QCoreApplication::processEvents();
    page.showSaveButtonRow();
    QCoreApplication::processEvents();
    const QImage image = test::grabScreenshot(page, "fieldplot_page_animation");
    ASSERT_EQ(image.size(), QSize(960, 638));
    // An empty plot would have only a few colours, so more than 20 shows that the field was really
    // drawn.
    EXPECT_GT(test::distinctColours(page.plotView()->picture()), 20);
    // Both video buttons stand in view in the right column.
    for (QToolButton* b : {windowVideo, video}) {
        // The corner is mapped into page coordinates, the same ones the 960 x 638 picture uses, so
        // the two rectangles can be compared.
        const QRect r(b->mapTo(&page, QPoint(0, 0)), b->size());
        EXPECT_TRUE(image.rect().contains(r));
        EXPECT_GT(r.left(), page.plotView()->geometry().right());
    }
}

TEST(FieldPlotAnimation, PopupMenuOffersAddToFieldCompareOnceConfigured)
{
    GraphComplete page;
    // Looked up by object name, so renaming the action's object breaks this lookup even if the
    // menu looks the same.
    QAction* compare = page.popupMenu()->findChild<QAction*>("popUpMenuAdd2FieldCompare");
    ASSERT_NE(compare, nullptr);
    int visible = 0;
    // Each visible action adds 1. An action's own visibility flag is read here, so the menu need
    // not be open.
    for (QAction* a : page.popupMenu()->actions())
        visible += a->isVisible();
    EXPECT_EQ(visible, 1);
    EXPECT_FALSE(compare->isEnabled());
    auto field = smallField();
    page.setStressField(field.get());
    page.enableXYZButtons();
    page.fillConfig();
    EXPECT_TRUE(compare->isEnabled());
    // The spy counts only signals sent after it is made, so it must exist before the trigger.
    QSignalSpy spy(&page, &GraphComplete::addToFieldCompareRequested);
    compare->trigger();
    EXPECT_EQ(spy.count(), 1);
}

TEST(FieldPlotAnimation, ControlsReachTheReceiverOnce)
{
    AnimatedPage shown;
    GraphComplete& page = shown.page;
    auto receiver = std::make_shared<Recorder>();
    // Connected after the page is set up, so nothing the setup sends can enter the log.
    page.logic().setMultiAnimationParent(receiver);
    // The maximum box starts checked in the animation design, so this click switches it off and
    // gives "showMaximum 0".
    page.highlightControl(THighlightKind::maximum)->activeCheckBox()->click();
    // The cross click leaves no line of its own in the log. It makes the following click on the
    // point a real change of selection, which is what gets reported.
    page.highlightControl(THighlightKind::minimum)->crossButton()->click();
    page.highlightControl(THighlightKind::minimum)->pointButton()->click();
    EXPECT_EQ(receiver->log, (std::vector<std::string>{"showMaximum 0", "selectMinPoint"}));
    // Setting the state from code sends nothing.
    receiver->log.clear();
    // This setter does report, but only once: a second line would mean that the check box it
    // updates had sent its change as well. Plain updateControls, further down, sends nothing.
    page.showMaximum(true);
    EXPECT_EQ(receiver->log, std::vector<std::string>{"showMaximum 1"});
    EXPECT_TRUE(page.highlightControl(THighlightKind::maximum)->activeCheckBox()->isChecked());
    receiver->log.clear();
    page.updateControls();
    EXPECT_TRUE(receiver->log.empty());
    // The plastic region's option needs the von Mises stress.
    EXPECT_TRUE(page.highlightControl(THighlightKind::plasticRegion)->activeCheckBox()->isEnabled());
    // The shown field value decides whether the option is offered, so choosing another value
    // disables the box at once.
    page.changeFieldValue(0);
    EXPECT_FALSE(page.highlightControl(THighlightKind::plasticRegion)->activeCheckBox()->isEnabled());
    // Without a coating there are no interfaces to colour.
    EXPECT_FALSE(page.interfaceColorBox()->isEnabled());
    EXPECT_EQ(page.interfaceColorBox()->currentText(), "White");
    // The box is disabled, which stops the user but not the code: the setter still changes the
    // shown colour and tells the receiver.
    page.changeInterfaceColor(9);
    EXPECT_EQ(page.interfaceColorBox()->currentText(), "Red");
    EXPECT_EQ(receiver->log.back(), "changeInterfaceColor 9");
}

TEST(FieldPlotAnimation, ScratchPictureStandsAbovethePlotWhenShown)
{
    AnimatedPage shown;
    GraphComplete& page = shown.page;
    setAnimationAvailable(true);
    QTemporaryDir dir;
    const QString name = dir.filePath("scratch.png");
    QImage picture(200, 20, QImage::Format_RGB32);
    // One solid colour, so that the picture can be recognised on the page by counting pixels.
    picture.fill(QColor(0, 160, 0));
    ASSERT_TRUE(picture.save(name));
    EXPECT_FALSE(page.showScratchImageCheckBox()->isEnabled());
    page.setScratchImage(name.toStdString());
    EXPECT_TRUE(page.showScratchImageCheckBox()->isEnabled());
    page.showScratchImageCheckBox()->click();
    EXPECT_TRUE(page.scratchImageLabel()->isVisible());
    EXPECT_EQ(page.scratchImageLabel()->height(), 64);
    const QImage image = test::grabScreenshot(page, "fieldplot_page_scratch_picture");
    const QRect strip(page.scratchImageLabel()->mapTo(&page, QPoint(0, 0)), page.scratchImageLabel()->size());
    // More than half of the strip must be close to the green, which leaves room for edges. A strip
    // 600 wide and 64 high has 38400 pixels and needs more than 19200.
    EXPECT_GT(test::countPixels(
                  image, [](QColor c) { return test::near(c, QColor(0, 160, 0), 20); }, strip),
              strip.width() * strip.height() / 2);
    page.showScratchImageCheckBox()->click();
    EXPECT_FALSE(page.scratchImageLabel()->isVisible());
    // The window half width: the factor text times the contact radius.
    page.logic().setContactRadius(2.0);
    // Text that is no number does not count as 0: with a contact radius of 2.0 the result 10.0
    // means that a factor of 5 is used instead.
    page.scratchWidthEdit()->setText("abc");
    EXPECT_DOUBLE_EQ(page.scratchHalfWidth(), 10.0);
    // The setting lives outside the page, so it is put back for tests that run later in the same
    // process.
    setAnimationAvailable(false);
}

TEST(FieldPlotAnimation, FactoryCastsOnlyItsOwnPages)
{
    auto page = TGraph2DFactory::createComplete2DGraph(TInitGraph2D());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getInstanceName(), "TGraphComplete");
    // Both casts accept the factory's own page and return null for another implementation of the
    // graph interface, so callers have to check the result.
    EXPECT_NE(TGraph2DFactory::cast2MultiAniPage(page.get()), nullptr);
    EXPECT_NE(TGraph2DFactory::cast2MultiPartPage(page.get()), nullptr);
    TNullGraph2D foreign;
    EXPECT_EQ(TGraph2DFactory::cast2MultiAniPage(&foreign), nullptr);
    EXPECT_EQ(TGraph2DFactory::cast2MultiPartPage(&foreign), nullptr);

    // The flag picks the kind of unit: with true it offers a multi animation page, with false that
    // getter returns null.
    TGraph2DUnit multi(true);
    EXPECT_NE(multi.getMultiAnimationPage(), nullptr);
    EXPECT_NE(multi.getPageForMultiPart(), nullptr);
    EXPECT_EQ(multi.getXIndex(), 1);
    TGraph2DUnit single(false);
    EXPECT_EQ(single.getMultiAnimationPage(), nullptr);
    // Shown modal to the program, without waiting.
    single.showGraph();
    // The unit hands its page out through an interface that is not a widget, so the window
    // properties are reached by a cast across to QWidget.
    auto* widget = dynamic_cast<QWidget*>(single.getPage().get());
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_EQ(widget->windowModality(), Qt::ApplicationModal);
    // An application modal window blocks input to the other windows of the program, so it must not
    // stay open for later tests.
    widget->hide();
}

TEST(FieldPlotOperations, SettersShowTheirEffectInTheControls)
{
    AnimatedPage shown;
    GraphComplete& page = shown.page;
    // Unchecks and disables the box. The order matters, because the next setter respects the
    // disabled state and leaves the option off.
    page.deactiveDeformedBodyView();
    EXPECT_FALSE(page.deformedBodyCheckBox()->isChecked());
    EXPECT_FALSE(page.deformedBodyCheckBox()->isEnabled());
    page.activeDeformedBodyIfPossible();
    EXPECT_FALSE(page.logic().options().deformedBody) << "a disabled box is not checked";

    page.disableShowMaxAndMin();
    EXPECT_FALSE(page.highlightControl(THighlightKind::maximum)->activeCheckBox()->isChecked());
    EXPECT_FALSE(page.highlightControl(THighlightKind::minimum)->activeCheckBox()->isChecked());
    page.disableLocalMinMaxSelection();
    EXPECT_FALSE(page.localCheckBox()->isEnabled());
    page.disablePositionOptions();
    EXPECT_FALSE(page.logic().options().showPosition);
    EXPECT_FALSE(page.showPositionCheckBox()->isVisible());
    // Switches the whole properties box, and unlike the one-way setters above it is tested in both
    // directions.
    page.setInputFieldsEnabled(false);
    EXPECT_FALSE(page.propertiesBox()->isEnabled());
    page.setInputFieldsEnabled(true);
    EXPECT_TRUE(page.propertiesBox()->isEnabled());
    page.setRealIndenterView();
    EXPECT_TRUE(page.logic().options().realIndenter);
    page.selectShearStressXZView();
    EXPECT_EQ(page.logic().options().componentIndex, 4);

    page.setLegendCaption("B");
    page.setLegendVisible(true);
    EXPECT_TRUE(page.legendLabel()->isVisible());
    EXPECT_EQ(page.legendLabel()->text(), "B");

    // Moving the page keeps its field.
    page.setPanelPosition(0, 0, 900, 640);
    EXPECT_TRUE(page.logic().fieldWasSet());
    EXPECT_EQ(page.size(), QSize(900, 640));

    // A removed left side stays away.
    page.destroyLeftSide();
    page.showLeftSideComponents();
    EXPECT_FALSE(page.leftSide()->isVisible());
    EXPECT_FALSE(page.hasLeftSide());
}

TEST(FieldPlotAnimation, ACalculatedFieldIsShownUntilDropped)
{
    AnimatedPage shown;
    GraphComplete& page = shown.page;
    auto other = smallField();
    // The list holds the same default step twice, which is where the expected size of 2 comes
    // from.
    TAnimationList steps;
    TAniListItem step;
    steps.addAniToList(step);
    steps.addAniToList(step);
    auto calculated = TQVCalculatedField::createAnimationField("other", *other, TMaterialParam(3), steps);
    page.setCalculatedField(calculated.get());
    EXPECT_EQ(page.getStressField(), calculated->getField());
    EXPECT_EQ(page.getAniList(), calculated->getAniList());
    EXPECT_EQ(page.getActualAniListSize(), 2);
    // The page keeps its own stress field beneath the calculated one, and null brings it back. It
    // also lets go of calculated, which is declared after the page and so destroyed before it.
    page.setCalculatedField(nullptr);
    EXPECT_EQ(page.getStressField(), shown.field.get());
    EXPECT_EQ(page.getAniList(), nullptr);
}

} // namespace
} // namespace lamivex
