/*
 * Takes the module's form from project data to the result plots, the exported pictures and the
 * result graph. The first test uses a computed two-step Hertz field and inputs from a memory ini;
 * the second writes the example project to disk and loads it as a program would. Both open the
 * module, pass the load page and then compare the "orig" and "new" pictures. Pictures are judged
 * by mean grey, colour counts or differing pixels, not against stored images.
 */
#include "modules/istress/qt/IStressModuleForm.h"

#include "app/startup/SplashLogic.h"
#include "core/base/FileNameHelpers.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "modules/istress/qt/IStressResultPage.h"
#include "persistence/ini/OrvikIniFile.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "programs/examples/generator/HertzContact.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "views/fieldplot/qt/FieldPlotPainter.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace lamivex {
namespace {

// Equals -3 GPa, the value the first result line of ShownModule states.
constexpr double kSigma0 = -3e-3; // TPa

// The Hertz contact on nx x ny x nz points as step 1, and the same plus an
// equibiaxial sigma0 in xx and yy down to the layer's bottom as step 0.
std::unique_ptr<TQVField> twoStepHertzField(int nx, int ny, int nz, double aLayer)
{
    const examples::THertzContact contact{examples::THertzInput{}};
    // The region scales with the contact radius a: x spans 4a, y 2a and the depth 3a.
    const double a = contact.contactRadius();
    auto f = std::make_unique<TQVField>();
    f->init(makeRegionInputs(-2 * a, 2 * a, -a, a, 0, 3 * a, nx, ny, nz));
    f->initField(1);
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j)
            for (int k = 1; k <= nz; ++k) {
                // Points count from 1 in setValue but from 0 in getXValue, getYValue and
                // getZValue, hence the - 1. The same holds for components: component 10 is v[9].
                const double z = f->getZValue(k - 1);
                const auto v = contact.valuesAt(f->getXValue(i - 1), f->getYValue(j - 1), z);
                for (int c = 1; c <= 28; ++c) {
                    f->setValue(i, j, k, 1, c, v[c - 1]);
                    const bool biaxial = (c == 1 || c == 2) && z <= aLayer;
                    f->setValue(i, j, k, 0, c, v[c - 1] + (biaxial ? kSigma0 : 0.0));
                }
                // The von Mises stress of the film changes with it.
                if (z <= aLayer)
                    f->setValue(i, j, k, 0, 10, v[9] + std::abs(kSigma0));
            }
    // Has to follow the last setValue, because the extremes are taken from the stored values.
    f->FindMinMaxForRangeArray();
    return f;
}

// Averages the grey levels, 0 to 255, over all pixels. The image must not be empty: the division
// would give NaN, and every comparison with it is false.
double meanGrey(const QImage& aImage)
{
    const QImage g = aImage.convertToFormat(QImage::Format_Grayscale8);
    double sum = 0;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            sum += qGray(g.pixel(x, y));
    return sum / (double(g.width()) * g.height());
}

// The order of the members matters: the module's environment reads field through this, and the
// form refers to the module. Each is thus built after, and destroyed before, what it uses. For the
// captured this, the struct has to stay where it was built.
struct ShownModule {
    // 31 points over 3a are 0.1a apart, so a layer of 0.2a reaches only the topmost few points.
    std::unique_ptr<TQVField> field =
        twoStepHertzField(41, 21, 31, 0.2 * examples::THertzContact{examples::THertzInput{}}.contactRadius());
    TIStressModule module{[this] {
        TIStressModuleEnvironment e;
        e.projectField = [this] { return field.get(); };
        e.sendGuide = [](const std::string&, int) {};
        return e;
    }()};
    IStressModuleForm form{module};

    ShownModule()
    {
        // Stands in for a saved project with two used fit lines. The inputs are loaded and the
        // project reported as loaded before the module is opened; the fit texts reappear as result
        // labels.
        auto ini = createMemoryIniFile();
        ini->setData({"[istress]", "wascalculated=1", "layerused_1=1",
                      "fitvalue_1=i-Stress field 1: -3.00 GPa", "layerused_2=1",
                      "fitvalue_2=i-Stress field 2: 0.00 Pa"});
        module.loadInputs(*ini);
        module.afterProjectWasLoaded();
        form.resize(1100, 700);
        form.show();
        module.openModule(nullptr, false);
    }
};

} // namespace

TEST(IStressModuleForm, ButtonsFollowTheFlowAndTheResultShowsTwoPlots)
{
    ShownModule s;
    IStressModuleForm& f = s.form;
    EXPECT_TRUE(f.materialButton()->isEnabled());
    EXPECT_TRUE(f.loadButton()->isEnabled());
    // Although the inputs say wascalculated=1, the result stays closed until the load page has
    // been passed.
    EXPECT_FALSE(f.resultButton()->isEnabled());
    EXPECT_FALSE(f.graphButton()->isVisibleTo(&f));
    EXPECT_FALSE(f.carryLoadButton()->isEnabled());
    test::grabScreenshot(f, "istress_module_opened");

    QTest::mouseClick(f.loadButton(), Qt::LeftButton);
    EXPECT_EQ(s.module.shownTab(), TIStressTab::load);
    // Calls the step behind the load page directly instead of clicking its "go".
    s.module.getFlowHandler()->selectPageAfterLoadPage(f.loadButton());
    EXPECT_TRUE(f.resultButton()->isEnabled());
    EXPECT_EQ(f.shownPage(), f.resultPage());

    IStressResultPage& page = *f.resultPage();
    // The selector counts from 0, so 9 is component 10, the von Mises stress.
    EXPECT_EQ(page.valueSelector()->currentIndex(), 9);
    EXPECT_EQ(page.planeSelector()->currentText(), "xz");
    // 11 is the middle of the 21 points in y, the plane through the contact's centre.
    EXPECT_EQ(page.positionEdit()->value(), 11);
    ASSERT_TRUE(page.resultLabel(0)->isVisibleTo(&page));
    EXPECT_EQ(page.resultLabel(0)->text(), "i-Stress field 1: -3.00 GPa");
    EXPECT_FALSE(page.resultLabel(2)->isVisibleTo(&page));

    // Both plots share the scale of "new", whose maximum is larger.
    EXPECT_EQ(s.module.colourScaleSource(), 1);
    // Plot 0 shows "orig" but takes its colours from the other field, so one colour means one
    // value in both pictures.
    EXPECT_EQ(page.plotState(0).externalColorField, s.module.fields().fresh.get());
    const QImage orig = page.picture(0), fresh = page.picture(1);
    // With a common scale the grey levels can differ only because the values do; the colour count
    // rules out a blank plot.
    EXPECT_GT(std::abs(meanGrey(orig) - meanGrey(fresh)), 0.5);
    EXPECT_GT(test::distinctColours(orig), 20);
    test::grabScreenshot(f, "istress_result_page");

    // The normal stress xx differs by sigma0 in the film only.
    page.valueSelector()->setCurrentIndex(0);
    test::grabScreenshot(f, "istress_result_page_sigma_xx");
}

// The example as a user walks it: the project file and its field from
// disk, the module opened, "load" and its "go", then the result.
TEST(IStressModuleForm, WalksTheIntrinsicStressExample)
{
    test::TempDir dir;
    examples::writeExamples(dir.path());
    const std::string project = (dir.path() / examples::kExampleFolder / examples::kIStressProject).string();
    TQVFieldWithFileAcces field;
    // The project file gives the grid and the steps; the .rdat of the same base name then fills in
    // the values.
    ASSERT_TRUE(field.initFieldFromFile(project, kFieldDescriptionSection, kFieldAnimationSection, {}));
    ASSERT_TRUE(field.LoadValues(changeFileExt(project, ".rdat"), {}));

    TIStressModuleEnvironment env;
    // The environment captures field and project by reference, so both are declared before the
    // module and outlive it.
    env.projectField = [&] { return static_cast<const IQVField*>(&field); };
    env.currentProjectFile = [&] { return project; };
    env.sendGuide = [](const std::string&, int) {};
    TIStressModule module(env);
    auto opener = std::make_shared<TModuleOpenerList>();
    // Registers the module with the opener; without it openModule below would have no entry to
    // run.
    module.createModule(TInitModule(nullptr, opener, nullptr));
    IStressModuleForm form(module);
    form.resize(1100, 700);
    form.show();
    opener->openModule(kIStressModuleIdentifier, nullptr, false);
    EXPECT_FALSE(form.resultButton()->isEnabled());
    QTest::mouseClick(form.loadButton(), Qt::LeftButton);
    module.getFlowHandler()->selectPageAfterLoadPage(form.loadButton());
    ASSERT_EQ(form.shownPage(), form.resultPage());
    IStressResultPage& page = *form.resultPage();
    // rfind from position 0 is a prefix test: the determined stress is checked to its leading
    // digit only.
    EXPECT_EQ(page.resultLabel(0)->text().toStdString().rfind("i-Stress field 1: -3", 0), 0u);
    const QImage orig = page.picture(0), fresh = page.picture(1);
    EXPECT_GT(std::abs(meanGrey(orig) - meanGrey(fresh)), 0.5);
    test::grabScreenshot(form, "istress_example_result");

    // The two pictures of the result; a folder that cannot be made is
    // refused with nothing written.
    const std::string out = (dir.path() / "out").string() + "/";
    ASSERT_TRUE(page.exportResults(out, "before.jpg", "after.png"));
    const QImage before(QString::fromStdString(out + "before.jpg")),
        after(QString::fromStdString(out + "after.png"));
    ASSERT_FALSE(before.isNull());
    ASSERT_FALSE(after.isNull());
    // JPEG is lossy, so the files are compared by mean grey and not pixel by pixel.
    EXPECT_GT(std::abs(meanGrey(before) - meanGrey(after)), 0.5);
    // "new" is exported as its deformed body (cells in the mean colour of
    // their moved corners, not the flat raster) with its maximum marked.
    const QImage flat = page.picture(1).convertToFormat(QImage::Format_RGB32);
    const QImage deformed = page.deformedPicture(1).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(after.size(), deformed.size());
    ASSERT_EQ(flat.size(), deformed.size());
    const QRect plotArea = fieldPlotGeometry(deformed.size()).plot;
    int differing = 0, flatBlack = 0, deformedBlack = 0;
    for (int y = plotArea.top(); y <= plotArea.bottom(); ++y)
        for (int x = plotArea.left(); x <= plotArea.right(); ++x) {
            // Each comparison adds 0 or 1.
            differing += flat.pixel(x, y) != deformed.pixel(x, y);
            flatBlack += flat.pixel(x, y) == qRgb(0, 0, 0);
            deformedBlack += deformed.pixel(x, y) == qRgb(0, 0, 0);
        }
    EXPECT_GT(differing, plotArea.width() * plotArea.height() / 10);
    // The flat raster holds no pure black, so black pixels in the deformed picture can be counted
    // as the mark of the maximum.
    EXPECT_EQ(flatBlack, 0);
    EXPECT_GE(deformedBlack, 20);
    test::saveScreenshot(deformed, "istress_export_after");
    std::filesystem::create_directories(dir.path() / "blocked");
    test::writeFileBytes(dir.path() / "blocked" / "file", "x");
    // "file" is a regular file, so no folder can be made at that path.
    EXPECT_FALSE(page.exportResults((dir.path() / "blocked" / "file").string() + "/", "a.jpg", "b.jpg"));

    // The graph tab: empty until an optimisation gives the result field.
    module.setActivePageIndex(static_cast<int>(TIStressTab::graph));
    ASSERT_EQ(form.shownPage(), form.resultGraph());
    EXPECT_EQ(form.resultGraph()->text(), "no intrinsic stresses determined");
    EXPECT_FALSE(module.buttons().graphEnabled);
    // Called directly in place of an optimisation run; it creates the result field and enables the
    // graph.
    module.updateResultGraph();
    EXPECT_TRUE(module.buttons().graphEnabled);
    ASSERT_NE(module.resultField(), nullptr);
    EXPECT_EQ(module.resultField()->getXCount(), 3);
    const QImage graph = form.resultGraph()->pixmap().toImage();
    EXPECT_GT(test::distinctColours(graph), 8);
    // Together with the colour count this excludes an empty or mostly black picture.
    EXPECT_LT(test::colourShare(graph, QColor(Qt::black), 8), 0.2);
    // Enabled and visible are separate: the graph is enabled by now, yet its button stays hidden.
    EXPECT_FALSE(form.graphButton()->isVisible());
    test::grabScreenshot(form, "istress_result_graph");
}

} // namespace lamivex
