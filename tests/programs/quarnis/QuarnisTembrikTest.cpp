// The scratch module in Quarnis on the real load route with the scratch
// example: the project opens the module with only "material" enabled,
// walking the pages enables each next button, "animate results" plays the
// project's animation, and a project with an unreadable scratch section
// opens the module with its defaults and one message.

#include "QuarnisTestSupport.h"
#include "app/modules/ModuleUsage.h"
#include "app/services/MessageTable.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/params/AnimationList.h"
#include "modules/scratch/ScratchPages.h"
#include "modules/scratch/qt/ScratchModuleForm.h"
#include "modules/scratch/qt/ScratchModulePages.h"
#include "modules/scratch/qt/ScratchModuleWindow.h"
#include "pages/calculation/qt/ConfigForm.h"
#include "pages/material/qt/MaterialLineForm.h"
#include "pages/material/qt/MaterialPageForm.h"
#include "persistence/ini/OrvikIniFile.h"
#include "support/ScreenshotSupport.h"
#include "views/animation/qt/AnimationPanelForm.h"
#include "views/fieldplot/qt/GraphComplete.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

void withTembrik(TStartUpParts& aParts)
{
    aParts.tembrikModule = createTembrikModuleWithForm;
}

std::string enabledButtons(const TScratchModuleForm& aForm)
{
    std::string s;
    for (QPushButton* b : {aForm.materialButton(), aForm.indenterButton(), aForm.scratchButton(),
                           aForm.calcButton(), aForm.animateButton()})
        s += b->isEnabled() ? '1' : '0';
    return s;
}

double meanGrey(const QImage& aImage)
{
    const QImage g = aImage.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            sum += qGray(g.pixel(x, y));
    return sum / (double(g.width()) * g.height());
}

TScratchModuleForm* openedModule(test::QuarnisInTestMode& q, const fs::path& aProject)
{
    q.window->resize(1280, 900);
    q.window->show();
    q.open(aProject);
    IQVModulePtr module = getTembrikModule();
    if (!module)
        return nullptr;
    TScratchModuleForm* form = tembrikModuleForm(*module);
    if (form)
        QApplication::processEvents();
    return form;
}

TEST(QuarnisTembrik, TheScratchExampleWalksItsPagesAndPlaysItsAnimation)
{
    test::QuarnisInTestMode q({}, withTembrik);
    const fs::path project = q.dir / "scratch.qvp";
    examples::writeHertzProject(project, examples::scratchExampleSetup());
    TScratchModuleForm* form = openedModule(q, project);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->isVisible());
    EXPECT_EQ(enabledButtons(*form), "10000");
    EXPECT_EQ(form->shownPage(), form->pages()->widget(static_cast<int>(TTembrikTab::material)));
    for (QPushButton* b : form->viewButtons())
        EXPECT_FALSE(b->isVisible() || b->isEnabled());
    test::grabScreenshot(*form, "tembrik_module_opened");
    // The material page's database boxes show the main window's materials.
    for (int line : {0, 1}) {
        const QString shown = quarnisMaterialPage(*q.window)->lineForm(line)->materialBox()->currentText();
        EXPECT_FALSE(shown.isEmpty()) << line;
        EXPECT_EQ(form->materialPage()->lineForm(line)->materialBox()->currentText(), shown) << line;
    }
    // The opening walked the hidden scratch page's logic; the page waits
    // with its values until it is shown.
    EXPECT_TRUE(form->scratchPage()->valuesDue());
    EXPECT_EQ(form->scratchPage()->logic().view(), TAnimateParamLogic::kScratchView);
    // The indenter move timer may tick before the page was ever drawn.
    EXPECT_NO_THROW(form->scratchPage()->tickIndenterTimer());

    // The viewer's material page hides its own OK; the module's is below it.
    auto* materialOk = form->findChild<QPushButton*>("MaterialPageOK");
    ASSERT_NE(materialOk, nullptr);
    ASSERT_TRUE(materialOk->isVisible());
    QTest::mouseClick(materialOk, Qt::LeftButton);
    EXPECT_EQ(enabledButtons(*form), "11000");
    EXPECT_TRUE(form->loadPage()->isVisible());
    // One load method, the scratch probe's captions, no contact condition inputs.
    EXPECT_FALSE(form->loadPage()->selectLoadComboBox()->isEnabled());
    EXPECT_EQ(form->loadPage()->selectLoadComboBox()->count(), 1);
    EXPECT_EQ(form->loadPage()->messageLabel()->text().toStdString(), form->loadPage()->getStep2Message());
    EXPECT_FALSE(form->loadPage()->coefficientEdit(0)->isVisible());
    // The half-space caption is longer here than on the other load pages
    // and still shows whole in the window's first size.
    const QString halfSpace = QString::fromUtf8(TLoadPageTembrikTexts::effectiveHalfSpaceCaption);
    QCheckBox* halfSpaceBox = nullptr;
    for (QCheckBox* box : form->loadPage()->findChildren<QCheckBox*>())
        if (box->text() == halfSpace)
            halfSpaceBox = box;
    ASSERT_NE(halfSpaceBox, nullptr);
    test::grabScreenshot(*form, "tembrik_load_page");
    EXPECT_GE(halfSpaceBox->width(), halfSpaceBox->sizeHint().width());
    ASSERT_TRUE(form->loadOkButton()->isVisible());
    QTest::mouseClick(form->loadOkButton(), Qt::LeftButton);
    EXPECT_EQ(enabledButtons(*form), "11100");
    ASSERT_TRUE(form->scratchPage()->isVisible());
    EXPECT_FALSE(form->scratchPage()->valuesDue());
    EXPECT_EQ(form->scratchPage()->views()->currentIndex(), 1); // the scratch view
    // The scratch page holds the project's scratch measurement.
    ASSERT_NE(form->scratchPage()->logic().getmeasurementCurve(), nullptr);
    EXPECT_EQ(form->scratchPage()->logic().getmeasurementCurve()->getPointCount(), 4);
    test::grabScreenshot(*form, "tembrik_scratch_page");
    // The scratch line's ends read whole, "calculation end" with all the
    // digits of the contact radius.
    auto* scratchLine = form->scratchPage()->findChild<QGroupBox*>("positionPanel");
    ASSERT_NE(scratchLine, nullptr);
    const QList<QLineEdit*> lineEnds = scratchLine->findChildren<QLineEdit*>();
    ASSERT_EQ(lineEnds.size(), 3);
    EXPECT_GE(lineEnds[1]->text().size(), 10) << lineEnds[1]->text().toStdString();
    for (QLineEdit* e : lineEnds) {
        const int frame = 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
        EXPECT_GE(e->width() - frame - 4, e->fontMetrics().horizontalAdvance(e->text()))
            << e->text().toStdString();
    }
    ASSERT_TRUE(form->scratchPage()->okButton()->isVisible() && form->scratchPage()->okButton()->isEnabled());
    QTest::mouseClick(form->scratchPage()->okButton(), Qt::LeftButton);
    // The project's animation has several steps, so it can be played at once.
    EXPECT_EQ(enabledButtons(*form), "11111");
    ASSERT_TRUE(form->calcForm()->isVisible());

    QTest::mouseClick(form->animateButton(), Qt::LeftButton);
    TAnimationPanelForm* panel = form->animationPanel();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->player().size(), 4);
    GraphComplete* plot = panel->graph2D();
    ASSERT_NE(plot, nullptr);
    ASSERT_TRUE(plot->isVisible());
    // The plot is headed by the project's name.
    std::vector<std::string> headlines;
    for (QLabel* l : plot->findChildren<QLabel*>())
        if (l->text() == "scratch" || l->text() == "unnamed project")
            headlines.push_back(l->text().toStdString());
    EXPECT_EQ(headlines, std::vector<std::string>{"scratch"});
    QApplication::processEvents();
    std::vector<double> grey{meanGrey(plot->plotView()->grab().toImage())};
    for (int tick = 0; tick < 2; ++tick) {
        panel->onTimer();
        QApplication::processEvents();
        grey.push_back(meanGrey(plot->plotView()->grab().toImage()));
    }
    EXPECT_NE(grey[0], grey[1]);
    EXPECT_NE(grey[1], grey[2]);
    test::grabScreenshot(*form, "tembrik_animation");
    panel->player().forwardClick(); // plays
    ASSERT_TRUE(panel->player().isPlaying());

    // "3D standard animation" rewrites the region: y 0 ... x2 on 51 x 51 x 50.
    // Leaving the animation stops and hides the panel.
    QTest::mouseClick(form->calcButton(), Qt::LeftButton);
    EXPECT_FALSE(panel->player().isPlaying());
    EXPECT_FALSE(panel->isVisible());
    ASSERT_NE(form->standardAnimationButton(), nullptr);
    EXPECT_TRUE(form->standardAnimationButton()->isVisible());
    QTest::mouseClick(form->standardAnimationButton(), Qt::LeftButton);
    QTest::mouseClick(form->calcButton(), Qt::LeftButton);
    EXPECT_EQ(form->calcForm()->regionEdit(2)->text(), "51");
    EXPECT_EQ(form->calcForm()->regionEdit(5)->text(), "51");
    EXPECT_EQ(form->calcForm()->regionEdit(8)->text(), "50");
    EXPECT_EQ(form->calcForm()->regionEdit(3)->text(), "0");
    EXPECT_EQ(form->calcForm()->regionEdit(4)->text(), form->calcForm()->regionEdit(1)->text());
    // The region of the project (x ±2a), copied from the program's page, and the two-plane mode.
    EXPECT_NE(form->calcForm()->regionEdit(1)->text(), "10");
    auto* modes = form->calcForm()->findChild<QGroupBox*>("calc3DRadioGroup");
    ASSERT_NE(modes, nullptr);
    EXPECT_TRUE(modes->findChildren<QRadioButton*>().at(1)->isChecked());
    test::grabScreenshot(*form, "tembrik_calc_page");
}

// The content of the scroll area a control sits in, if any below aPage.
QWidget* scrolledContent(QWidget* aControl, QWidget* aPage)
{
    for (QWidget* p = aControl->parentWidget(); p && p != aPage; p = p->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(p))
            return scroll->widget();
    return nullptr;
}

// The shown page's buttons and labels that are narrower than they need, or
// lie outside the window (aInWindow) or the page, or outside what scrolls
// into view.
std::vector<std::string> cutControls(TScratchModuleForm& aForm, bool aInWindow)
{
    QApplication::processEvents();
    std::vector<std::string> cut;
    QWidget* page = aForm.shownPage();
    for (QWidget* w : page->findChildren<QWidget*>()) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        auto* label = qobject_cast<QLabel*>(w);
        if (!w->isVisible() || (!button && !label))
            continue;
        const std::string name =
            (button ? button->text() : label->text()).toStdString() + "/" + w->objectName().toStdString();
        // A width the form sets stands; otherwise the control's own need.
        const int need = w->minimumWidth() > 0 ? w->minimumWidth()
                         : w->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored
                             ? 0
                             : w->minimumSizeHint().width();
        if (w->width() < need)
            cut.push_back(name + " narrower than it needs");
        QWidget* frame = scrolledContent(w, page);
        if (!frame)
            frame = aInWindow ? static_cast<QWidget*>(&aForm) : page;
        if (!frame->rect().contains(QRect(w->mapTo(frame, QPoint(0, 0)), w->size())))
            cut.push_back(name + " outside");
    }
    return cut;
}

// A project with a coating: the module's material page shows its layer in
// use, each line ticked and enabled as on the main window's page.
TEST(QuarnisTembrik, TheMaterialPageShowsTheProjectsLayersInUse)
{
    test::QuarnisInTestMode q({}, withTembrik);
    const fs::path project = q.dir / "coated.qvp";
    examples::writeHertzProject(project, examples::scratchExampleSetup());
    {
        IOrvikIniFilePtr ini = createDataIniFile(project.string());
        ini->setActiveSection("material");
        ini->writeBooleanValue("layer1_s", true);
        ini->writeDoubleValue("layer1_h", 2.0);
        ini->write2Disk();
        ini->freeFile();
    }
    TScratchModuleForm* form = openedModule(q, project);
    ASSERT_NE(form, nullptr);
    TMaterialPageForm* main = quarnisMaterialPage(*q.window);
    ASSERT_TRUE(main->logic().getUseLayerValue(1));
    for (int line = 0; line <= main->logic().getLayerCount(); ++line) {
        SCOPED_TRACE(line);
        const TMaterialLineInputForm* expected = main->lineForm(line);
        const TMaterialLineInputForm* shown = form->materialPage()->lineForm(line);
        EXPECT_EQ(form->materialPage()->logic().getUseLayerValue(line), main->logic().getUseLayerValue(line));
        EXPECT_EQ(shown->useBox()->isChecked(), expected->useBox()->isChecked());
        EXPECT_EQ(shown->useBox()->isEnabled(), expected->useBox()->isEnabled());
        EXPECT_EQ(shown->emodEdit()->isEnabled(), expected->emodEdit()->isEnabled());
        EXPECT_EQ(shown->heightEdit()->isEnabled(), expected->heightEdit()->isEnabled());
    }
    test::grabScreenshot(*form, "tembrik_material_page_coated");
}

TEST(QuarnisTembrik, EveryPageShowsItsControlsWholeAtTheOpeningAndTheMinimumSize)
{
    test::QuarnisInTestMode q({}, withTembrik);
    const fs::path project = q.dir / "scratch.qvp";
    examples::writeHertzProject(project, examples::scratchExampleSetup());
    TScratchModuleForm* form = openedModule(q, project);
    ASSERT_NE(form, nullptr);
    // On a common screen (the test screen is smaller than the pages) the
    // window grows to its opening size as the wide pages are reached.
    QSize opening(936, 700);
    // The material page, shown first, scrolls within a 1366 x 768 screen
    // and shows its columns whole as wide as the screen allows.
    {
        SCOPED_TRACE("material");
        const QSize screen(1366, 768 - 40);
        const QSize first = form->openingSize(screen);
        EXPECT_LE(first.width(), screen.width());
        EXPECT_LE(first.height(), screen.height());
        form->resize(first);
        EXPECT_EQ(cutControls(*form, true), std::vector<std::string>{});
        auto* scroll = form->shownPage()->findChild<QScrollArea*>("TembrikPageScroll");
        ASSERT_NE(scroll, nullptr);
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        test::grabScreenshot(*form, "tembrik_material_page_opening");
        form->resize(form->minimumSize());
        EXPECT_EQ(cutControls(*form, false), std::vector<std::string>{});
        form->resize(opening);
    }
    // Each page after the material page is reached as a user walks the
    // module (the material page's column captions are its own).
    const std::vector<std::pair<const char*, std::function<QAbstractButton*()>>> pages{
        {"indenter", [form] { return form->findChild<QPushButton*>("MaterialPageOK"); }},
        {"scratch", [form] { return form->loadOkButton(); }},
        {"calculation", [form] { return form->scratchPage()->okButton(); }},
        {"animation", [form] { return form->animateButton(); }},
    };
    for (const auto& [name, reach] : pages) {
        SCOPED_TRACE(name);
        QAbstractButton* b = reach();
        ASSERT_TRUE(b && b->isVisible() && b->isEnabled());
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
        opening = opening.expandedTo(form->openingSize(QSize(1920, 1040)));
        form->resize(opening);
        EXPECT_EQ(cutControls(*form, true), std::vector<std::string>{});
        if (std::string(name) == "indenter")
            test::grabScreenshot(*form, "tembrik_load_page_opening");
        for (const QScrollArea* scroll : form->shownPage()->findChildren<QScrollArea*>("TembrikPageScroll"))
            EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible() ||
                         scroll->verticalScrollBar()->isVisible());
        // Narrowed to its minimum, the window scrolls the page instead of cutting it.
        form->resize(form->minimumSize());
        EXPECT_EQ(cutControls(*form, false), std::vector<std::string>{});
        form->resize(opening);
    }
}

// The scratch page's "show measurement data" opens the window of the
// measured values with the project's scratch measurement.
TEST(QuarnisTembrik, TheScratchPageShowsItsMeasurementInTheMeasuredValuesWindow)
{
    test::QuarnisInTestMode q({}, withTembrik);
    const fs::path project = q.dir / "scratch.qvp";
    examples::writeHertzProject(project, examples::scratchExampleSetup());
    TScratchModuleForm* form = openedModule(q, project);
    ASSERT_NE(form, nullptr);
    QTest::mouseClick(form->findChild<QPushButton*>("MaterialPageOK"), Qt::LeftButton);
    QTest::mouseClick(form->loadOkButton(), Qt::LeftButton);
    ASSERT_TRUE(form->scratchPage()->isVisible());
    QPushButton* show = form->scratchPage()->showMeasurementButton();
    ASSERT_TRUE(show->isVisible());
    ASSERT_TRUE(show->isEnabled());
    QTest::mouseClick(show, Qt::LeftButton);
    auto* measured = form->scratchPage()->findChild<QDialog*>("TembrikMeasurementForm");
    ASSERT_NE(measured, nullptr);
    EXPECT_TRUE(measured->isVisible());
    EXPECT_EQ(measured->windowTitle(), "measured values");
    // The normal load's box is enabled once its line has points.
    QCheckBox* normalLoad = nullptr;
    for (QCheckBox* box : measured->findChildren<QCheckBox*>())
        if (box->text() == "normal load")
            normalLoad = box;
    ASSERT_NE(normalLoad, nullptr);
    EXPECT_TRUE(normalLoad->isEnabled());
    test::grabScreenshot(*measured, "tembrik_measured_values");
    QPushButton* close = nullptr;
    for (QPushButton* b : measured->findChildren<QPushButton*>())
        if (b->text() == "close")
            close = b;
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(measured->isVisible());
}

TEST(QuarnisTembrik, AnUnreadableScratchSectionOpensTheModuleWithItsDefaults)
{
    test::QuarnisInTestMode q({}, withTembrik);
    const fs::path project = q.dir / "bad_scratch.qvp";
    examples::writeHertzProject(project, examples::scratchExampleSetup());
    std::string text = test::readFileBytes(project);
    const std::string key = "scratch_point_count=4";
    const std::size_t at = text.find(key);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, key.size(), "scratch_point_count=four");
    test::writeFileBytes(project, text);

    // In test mode the first message ends the run; the module was opened
    // with its defaults by then.
    q.window->resize(1280, 900);
    q.window->show();
    EXPECT_THROW(q.open(project), ProgramTerminated);
    const std::string log = q.testLog();
    const std::string text6430 = getMessageText(6430);
    std::size_t messages = 0;
    for (std::size_t p = log.find(text6430); p != std::string::npos; p = log.find(text6430, p + 1))
        ++messages;
    EXPECT_EQ(messages, 1u) << log;
    IQVModulePtr module = getTembrikModule();
    ASSERT_NE(module, nullptr);
    TScratchModuleForm* form = tembrikModuleForm(*module);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(enabledButtons(*form), "10000");
    const ITembrikCurve* curve = form->scratchPage()->logic().getmeasurementCurve();
    EXPECT_TRUE(!curve || curve->getPointCount() == 0);
    EXPECT_FALSE(form->scratchPage()->showMeasurementButton()->isEnabled());
    EXPECT_EQ(test::readFileBytes(project), text);
}

} // namespace
} // namespace lamivex
