#include "viewers/scene3d/qt/DoralinStartForm.h"

#include "programs/examples/generator/ExampleProjects.h"
#include "support/TestSupport.h"
#include "viewers/scene3d/DoralinFields.h"
#include "viewers/scene3d/PlaneMesh.h"
#include "viewers/scene3d/qt/Scene3DViewForm.h"
#include "viewers/scene3d/qt/SceneView.h"
#include "viewers/scene3d/qt/ScriptEditorWindow.h"

#include "views/common/qt/ColorBarPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace lamivex {
namespace {

TEST(DoralinStartForm, TellsHowItIsStartedAndWarnsOfAMissingProject)
{
    DoralinStartForm start;
    start.showNoProject();
    EXPECT_EQ(start.labelText(),
              "This view must be called from the Lamivex Software with a given project name.");
    test::TempDir dir;
    const std::string missing = (dir / "missing.qvp").string();
    start.openProjectPath(missing);
    EXPECT_FALSE(start.lastReport().ok);
    EXPECT_TRUE(start.warningForm()->isVisible());
    EXPECT_TRUE(start.warningForm()->text().contains("137"));
    EXPECT_TRUE(start.warningForm()->text().contains("External file not found."));
    EXPECT_TRUE(start.warningForm()->text().contains(QString::fromStdString(missing)));
    EXPECT_TRUE(start.labelText().contains("137"));
    // A second load reuses the one warning form.
    WarningForm* first = start.warningForm();
    start.openProjectPath(missing);
    EXPECT_EQ(start.warningForm(), first);
}

// An animation script named in place of a project (as the desktop hands
// one over) opens in the script editor; a bad one is named with its line.
TEST(DoralinStartForm, OpensAnAnimationScriptInTheScriptEditor)
{
    test::TempDir dir;
    const std::string script = (dir / "intro.QVAS").string();
    test::writeFileBytes(script, "movex;30;0.5;10\r\nshowpin;1;1;1\r\n");
    DoralinStartForm start;
    start.openProjectPath(script);
    ASSERT_NE(start.scriptEditor(), nullptr);
    EXPECT_TRUE(start.scriptEditor()->isVisible());
    EXPECT_EQ(start.scriptEditor()->lineEditorCount(), 2);
    EXPECT_FALSE(start.scriptEditor()->button("play")->isEnabled()) << "no scene to play in";
    EXPECT_EQ(start.viewForm(), nullptr);
    EXPECT_FALSE(start.warningForm()->isVisible());
    EXPECT_TRUE(start.labelText().startsWith("animation script loaded: " + QString::fromStdString(script)))
        << start.labelText().toStdString();

    const std::string bad = (dir / "bad.qvas").string();
    test::writeFileBytes(bad, "fly;1;1;1\r\n");
    testing::internal::CaptureStderr();
    start.openProjectPath(bad);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(start.labelText().contains("(731) line 1: unknown action found: fly"))
        << start.labelText().toStdString();
    EXPECT_NE(err.find("animation script not loaded"), std::string::npos) << err;
}

TEST(DoralinStartForm, ShowsMarkupInNamesAsText)
{
    test::TempDir dir;
    const std::string name = (dir / "<img src=file:x>.qvp").string();
    test::writeFileBytes(name, "[calculation]\nxn=2\nyn=2\nzn=2\nfield_type=0\n");
    DoralinStartForm start;
    start.openProjectPath(name);
    EXPECT_FALSE(start.lastReport().ok);
    EXPECT_TRUE(start.lastReport().hasMessage(701)) << "no value file";
    const auto labels = start.findChildren<QLabel*>();
    for (QLabel* l : labels)
        EXPECT_EQ(l->textFormat(), Qt::PlainText);
    EXPECT_TRUE(start.labelText().contains("<img src=file:x>.qvp"));
}

struct HertzScene {
    test::TempDir dir;
    DoralinStartForm start;
    std::string project;
    HertzScene()
    {
        examples::writeExamples(dir.path());
        project = (dir.path() / examples::kExampleFolder / examples::kHertzProject).string();
        start.openProjectPath(project);
    }
};

TEST(DoralinHertzScene, OpensWithVonMisesAndItsSteps)
{
    HertzScene s;
    ASSERT_TRUE(s.start.lastReport().ok);
    Scene3DViewForm* view = s.start.viewForm();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->dataComboBox()->currentIndex(), 9);
    EXPECT_EQ(view->stepSpinBox()->maximum(), 2);
    EXPECT_TRUE(view->rangeLabel()->text().startsWith(view->dataComboBox()->currentText()));
}

// The example's projects mark their layers: the half-space has none, so
// "different color scales" keeps the one bar of the field.
TEST(DoralinHertzScene, HalfSpaceHasNoLayers)
{
    HertzScene s;
    Scene3DViewForm* view = s.start.viewForm();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->layerCount(), 0);
    view->differentScalesBox()->setChecked(true);
    EXPECT_EQ(view->colorBarCount(), 1);
    EXPECT_TRUE(view->colorBar(0)->unitLabel()->text().startsWith(view->dataComboBox()->currentText()));
}

// The Hertz project with one marked layer 0.5 um thick and 21 GPa strong.
void addLayer(const std::string& aProject)
{
    std::string text = test::readFileBytes(aProject);
    const auto at = text.find('\n', text.find("[material]"));
    ASSERT_NE(at, std::string::npos);
    text.insert(at + 1, "layer1_s=1\nlayer1_h=0.5\nlayer1_E=400\nlayer1_ny=0.25\nlayer1_maxvmises=21\n");
    test::writeFileBytes(aProject, text);
}

TEST(DoralinHertzScene, OptionGroupsAndOneColourBarPerLayer)
{
    test::TempDir dir;
    examples::writeExamples(dir.path());
    const std::string project = (dir.path() / examples::kExampleFolder / examples::kHertzProject).string();
    addLayer(project);
    DoralinStartForm start;
    start.openProjectPath(project);
    Scene3DViewForm* view = start.viewForm();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->layerCount(), 1);
    EXPECT_EQ(view->colorBarCount(), 1);
    EXPECT_FALSE(view->forceBar()->isHidden()) << "shown with the animation";
    ASSERT_TRUE(view->differentScalesBox()->isEnabled());
    view->differentScalesBox()->setChecked(true);
    ASSERT_EQ(view->colorBarCount(), view->layerCount() + 1) << "the substrate and each layer";
    for (int i = 0; i < view->colorBarCount(); ++i)
        EXPECT_TRUE(view->colorBar(i)->unitLabel()->text().endsWith("Pa")) << i;
    // Each bar spans its layer: from the least stress in it to its strength.
    EXPECT_EQ(view->colorBar(1)->unitLabel()->text(), "GPa");
    EXPECT_EQ(view->colorBar(1)->maxLabel()->text(), "21");
    EXPECT_NE(view->colorBar(0)->minLabel()->text(), "0") << "the substrate's least stress";
    EXPECT_NE(view->colorBar(1)->minLabel()->text(), "0") << "the layer's least stress";
    EXPECT_EQ(view->stepSpinBox()->value(), 0);

    view->dataComboBox()->setCurrentIndex(0);
    EXPECT_FALSE(view->differentScalesBox()->isEnabled());
    EXPECT_FALSE(view->differentScalesBox()->isChecked());
    EXPECT_EQ(view->colorBarCount(), 1);

    // Plane boxes hide their planes; second faces for cubes (the example) and six faces.
    EXPECT_TRUE(view->planeBox("xy2")->isEnabled());
    EXPECT_TRUE(view->planeBox("xy")->isEnabled());
    view->planeBox("xy")->setChecked(false);
    EXPECT_FALSE(view->sceneModel().node(TSceneModel::kFieldXY).visible);
    EXPECT_TRUE(view->imagePlanesGroup()->isHidden());
    // The cube's second faces start unticked and unbuilt; ticked, they are drawn.
    // (the meshes where the view could make its scene: none without OpenGL)
    const auto built = [view](const std::string& aName) {
        if (!view->sceneView())
            return false;
        const auto& meshes = view->sceneView()->meshes();
        return std::any_of(meshes.begin(), meshes.end(), [&](const TMesh& m) { return m.name == aName; });
    };
    const bool withScene = view->sceneView() != nullptr;
    for (const char* name : {"xy2", "xz2", "yz2"})
        EXPECT_FALSE(view->planeBox(name)->isChecked()) << name;
    EXPECT_FALSE(view->sceneModel().node("fieldMeshXYBottom").visible);
    EXPECT_FALSE(built("fieldMeshXYBottom"));
    view->planeBox("xy2")->setChecked(true);
    EXPECT_TRUE(view->sceneModel().node("fieldMeshXYBottom").visible);
    EXPECT_EQ(built("fieldMeshXYBottom"), withScene);
    EXPECT_EQ(built("fieldMeshXZBack"), withScene);
    EXPECT_FALSE(view->sceneModel().node("fieldMeshXZBack").visible);
    view->planeBox("xy2")->setChecked(false);
    EXPECT_FALSE(built("fieldMeshXYBottom"));

    // A script's choice of component and step reaches the form.
    view->sceneModel().selectFieldValue(10);
    EXPECT_EQ(view->dataComboBox()->currentIndex(), 9);
    view->sceneModel().setFrame(0);
    EXPECT_EQ(view->stepSpinBox()->value(), view->stepSpinBox()->maximum());
    view->dataComboBox()->setCurrentIndex(3);
    view->sceneModel().frameNext();
    EXPECT_EQ(view->dataComboBox()->currentIndex(), 3) << "the form's choice stays";
    EXPECT_EQ(view->stepSpinBox()->value(), view->stepSpinBox()->maximum() - 1);

    // The force bar of the example's steps, in a prefixed newton.
    EXPECT_FALSE(view->forceBar()->isHidden());
    EXPECT_TRUE(view->forceBar()->unitLabel()->text().startsWith("animation load ("));
    EXPECT_TRUE(view->forceBar()->unitLabel()->text().endsWith("N)"));
}

// "force bar color red is max": red at the top end of the force bar when
// checked, at its bottom end (the reversed scale) when not.
TEST(DoralinHertzScene, ForceBarRedIsMax)
{
    HertzScene s;
    Scene3DViewForm* view = s.start.viewForm();
    ASSERT_NE(view, nullptr);
    QCheckBox* box = view->forceRedIsMaxBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "force bar color red is max");
    EXPECT_FALSE(box->isHidden());
    auto endColour = [view](bool aTop) {
        const QImage& bar = view->forceBar()->barPicture();
        const int w = view->forceBar()->barWidth();
        return bar.pixelColor(aTop ? w * 9 / 10 : w / 10, bar.height() / 2);
    };
    auto reddish = [](const QColor& c) { return c.red() > 200 && c.green() < 80; };
    EXPECT_TRUE(reddish(endColour(false))) << "unchecked: red at the minimum";
    box->setChecked(true);
    EXPECT_TRUE(reddish(endColour(true))) << "checked: red at the maximum";
    EXPECT_FALSE(reddish(endColour(false)));
}

// Opened at 1500 x 1000 only where the screen's free area holds it.
TEST(DoralinHertzScene, OpensWithinTheScreensFreeArea)
{
    HertzScene s;
    Scene3DViewForm* view = s.start.viewForm();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isVisible());
    const QRect free = view->screen()->availableGeometry();
    const QRect frame = view->frameGeometry();
    // The test screen is narrower than the form's controls: the height is what
    // must fit, title bar included.
    EXPECT_GE(frame.top(), free.top());
    EXPECT_LE(frame.bottom(), free.bottom()) << frame.height() << " in " << free.height();
    EXPECT_EQ(view->width(), std::max(view->minimumSizeHint().width(),
                                      std::min(1500, free.width() - (frame.width() - view->width()))));
}

// A component whose global maximum is 0 (sigma z): the local labels are in
// the bar's unit, as its minimum is.
TEST(DoralinHertzScene, LocalLabelsInTheBarsUnitWhenTheMaximumIsZero)
{
    HertzScene s;
    Scene3DViewForm* view = s.start.viewForm();
    ASSERT_NE(view, nullptr);
    const IQVField* f = nullptr;
    TTestNew3DLogic logic;
    struct Quiet : IWarningPresenter {
        void showWarning(int, const std::string&) override {}
    } quiet;
    ASSERT_TRUE(logic.loadProject(s.project, false, false, quiet));
    f = logic.getField();
    int checked = 0;
    for (int c = 1; c <= f->getValueCount(); ++c) {
        const double gmin = f->getGlobalMinValue(c);
        if (f->getGlobalMaxValue(c) != 0 || !(gmin < 0))
            continue;
        view->dataComboBox()->setCurrentIndex(c - 1);
        for (int step = 0; step <= view->stepSpinBox()->maximum(); ++step) {
            view->stepSpinBox()->setValue(step);
            const double barMin = view->colorBar(0)->minLabel()->text().toDouble();
            const double label = view->colorBar(0)->localMinLabel()->text().toDouble();
            EXPECT_NEAR(label / barMin, f->getLocalMinValue(c, step) / gmin, 0.01)
                << view->dataComboBox()->currentText().toStdString() << " step " << step;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "the example has a component with the maximum 0";
}

// The top plane's vertex displacement against the surface displacement of an
// elastic half-space under the Hertz pressure: uz(r) = (1 - nu^2) pi p0
// (2 a^2 - r^2) / (4 a E).
TEST(DoralinHertzScene, TopPlaneSinksAsTheHalfSpaceDoes)
{
    HertzScene s;
    ASSERT_TRUE(s.start.lastReport().ok);
    TTestNew3DLogic logic;
    struct Quiet : IWarningPresenter {
        void showWarning(int, const std::string&) override {}
    } quiet;
    ASSERT_TRUE(logic.loadProject(s.project, false, false, quiet));
    const IQVField& f = *logic.getField();
    const auto meshes = showStepMeshes(f, *logic.getDeformationField(), TSceneFieldKind::Cube, 10, 0);
    const TMesh& top = meshes.front();
    ASSERT_EQ(top.name, "fieldMeshXYTop");
    const examples::THertzContact hertz{examples::THertzInput{}};
    const double a = hertz.contactRadius(), p0 = hertz.maxPressure();
    const double e = hertz.input().substrateModulus, nu = hertz.input().substrateNu;
    auto closedForm = [&](double r) {
        return (1 - nu * nu) * std::numbers::pi * p0 * (2 * a * a - r * r) / (4 * a * e);
    };
    // The scene Y of the first corner of a cell whose first corner is the grid point (x, y).
    auto sceneY = [&](int x, int y) {
        const std::size_t cell = static_cast<std::size_t>((x - 1) * (f.getYCount() - 1) + (y - 1));
        return double(top.positions[cell * 12 + 1]);
    };
    // the grid point on the contact's axis (the example's cube is the quarter
    // x, y >= 0, so the axis is the grid's corner)
    const auto onAxis = [](int aCount, const std::function<double(int)>& aValue) {
        int best = 1;
        for (int i = 1; i <= aCount; ++i)
            if (std::abs(aValue(i - 1)) < std::abs(aValue(best - 1)))
                best = i;
        return best;
    };
    const int centre = onAxis(f.getXCount(), [&](int i) { return f.getXValue(i); });
    const int centreY = onAxis(f.getYCount(), [&](int i) { return f.getYValue(i); });
    ASSERT_NEAR(f.getXValue(centre - 1), 0.0, 1e-9);
    ASSERT_NEAR(f.getYValue(centreY - 1), 0.0, 1e-9);
    int edge = centre;
    while (edge < f.getXCount() && f.getXValue(edge - 1) < a - 1e-9)
        ++edge;
    ASSERT_NEAR(f.getXValue(edge - 1), a, 0.06 * a) << "a grid point near r = a";
    const double uz0 = closedForm(0);
    EXPECT_NEAR(sceneY(centre, centreY), uz0, 0.02 * uz0);
    EXPECT_NEAR(sceneY(edge, centreY), closedForm(f.getXValue(edge - 1)), 0.02 * uz0);
    EXPECT_NEAR(closedForm(a), uz0 / 2, 1e-12);
    EXPECT_LT(uz0, hertz.approach());
    // The scene scale of the mesh maps the displacement into the scene.
    EXPECT_FLOAT_EQ(top.scale[1], float(4.0 / (f.getZEnd() - f.getZStart())));
}

} // namespace
} // namespace lamivex
