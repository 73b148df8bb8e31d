#include "viewers/scene3d/qt/DoralinStartForm.h"

#include "programs/examples/generator/ExampleProjects.h"
#include "support/TestSupport.h"
#include "viewers/scene3d/DoralinFields.h"
#include "viewers/scene3d/PlaneMesh.h"
#include "viewers/scene3d/qt/Scene3DViewForm.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <cmath>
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
    const int centre = (f.getXCount() + 1) / 2;
    ASSERT_NEAR(f.getXValue(centre - 1), 0.0, 1e-9);
    int edge = centre;
    while (edge < f.getXCount() && f.getXValue(edge - 1) < a - 1e-9)
        ++edge;
    ASSERT_NEAR(f.getXValue(edge - 1), a, 0.06 * a) << "a grid point near r = a";
    const double uz0 = closedForm(0);
    EXPECT_NEAR(sceneY(centre, centre), uz0, 0.02 * uz0);
    EXPECT_NEAR(sceneY(edge, centre), closedForm(f.getXValue(edge - 1)), 0.02 * uz0);
    EXPECT_NEAR(closedForm(a), uz0 / 2, 1e-12);
    EXPECT_LT(uz0, hertz.approach());
    // The scene scale of the mesh maps the displacement into the scene.
    EXPECT_FLOAT_EQ(top.scale[1], float(4.0 / (f.getZEnd() - f.getZStart())));
}

} // namespace
} // namespace lamivex
