/*
 * Writes small projects into temporary folders, loads them and checks the fields, view calls and
 * messages that come out. Project describes one project, writeProject turns it into a description
 * file with value files beside it, and planeValue gives the number stored at a point, so a test
 * can work out what the loaded field must hold. Loads go through openProjectInView, with
 * RecordingView and RecordingPresenter noting what arrives, or straight through the logic's
 * loadProject. Tests that load construct a TDoralinCreators first. The topography test needs no
 * files and works on a stub.
 */
#include "viewers/scene3d/New3DLogic.h"

#include "core/params/ShapeParam.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "data/fields/Topography.h"
#include "viewers/scene3d/DoralinFields.h"
#include "viewers/scene3d/IniFileCreators.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace lamivex {
namespace {

struct RecordingPresenter : IWarningPresenter {
    std::vector<TLoadMessage> shown;
    void showWarning(int n, const std::string& text) override { shown.push_back({n, text}); }
};

// Turns each call into a short string, so one list shows both what the view was told and in which
// order. The field pointers are borrowed: nothing here deletes them, and the tests read them while
// the logic is still in scope.
struct RecordingView : INew3DView {
    std::vector<std::string> calls;
    IQVField* field = nullptr;
    IQVField* defField = nullptr;
    void resetMaterial() override { calls.push_back("reset"); }
    // Rounding to whole numbers keeps floating-point noise out of the text; ny is scaled by 100
    // first, so E = 210 and ny = 0.3 start the entry with "substrate 210 30".
    void setSubstrateValues(double e, double ny, double ys) override
    {
        calls.push_back("substrate " + std::to_string(std::lround(e)) + " " +
                        std::to_string(std::lround(ny * 100)) + " " + std::to_string(std::lround(ys)));
    }
    void addLayerValues(double e, double ny, double h, double ys) override
    {
        calls.push_back("layer " + std::to_string(std::lround(e)) + " " +
                        std::to_string(std::lround(ny * 100)) + " " + std::to_string(std::lround(h * 1000)) +
                        " " + std::to_string(std::lround(ys)));
    }
    // The label is what the tests compare: a two-plane project leaves the three flags false and
    // gives the bare "fields", a cube gives "fields cube".
    void setFields(IQVField* f, IQVField* d, IQVField*, IQVField*, bool three, bool cube, bool six) override
    {
        field = f;
        defField = d;
        calls.push_back(std::string("fields") + (three ? " 3" : "") + (cube ? " cube" : "") +
                        (six ? " 6" : ""));
    }
    void setAniData(const std::shared_ptr<TAnimationList>&) override { calls.push_back("ani"); }
};

// The value of component c at a point and step in the written files.
double planeValue(int x, int y, int z, int s, int c)
{
    // Each index has its own decimal place, so a mixed-up axis or component changes the number:
    // point (3, 1, 5), step 1, component 16 gives 16000 + 300 + 10 + 5 + 0.5 = 16315.5. This holds
    // while indexes stay below 10; two steps add as much as one z index.
    return c * 1000 + x * 100 + y * 10 + z + s * 0.5;
}

// The defaults give a valid project with an XZ and an XY plane, 4 x 3 x 5 points and steps 0 and
// 1; a test changes just the members it is about.
struct Project {
    int fieldType = 1;
    int xn = 4, yn = 3, zn = 5;
    int steps = 1;
    bool writeZn = true, writeSteps = true, indenter = true;
    std::vector<std::string> planes{"xz", "xy"};
    std::string extension = ".qvp";
    std::int64_t shortBy = 0; // values missing from the first value file
    std::string material;
    bool someNotFinite = false; // NaN, +inf and -inf in components 1-3 of point (1, 1, 1)
};

// Returns the path of the description. Apart from the extension the file names are fixed, so two
// projects written into one folder would overwrite each other's value files; a test with several
// projects needs a folder for each.
std::string writeProject(const test::TempDir& dir, const Project& p)
{
    const std::string name = (dir / ("p" + p.extension)).string();
    std::string text = "[calculation]\nx1=-2\nx2=2\nxn=" + std::to_string(p.xn) +
                       "\ny1=-1\ny2=1\nyn=" + std::to_string(p.yn) + "\nz1=0\nz2=2\n" +
                       (p.writeZn ? "zn=" + std::to_string(p.zn) + "\n" : "") +
                       "field_type=" + std::to_string(p.fieldType) + "\n[indenter]\na=1\n[animation]\n" +
                       (p.writeSteps ? "animationsteps=" + std::to_string(p.steps) + "\n" : "");
    if (p.indenter)
        text += "[IndenterParams]\nIndenterCount=0\n";
    text += p.material;
    test::writeFileBytes(name, text);
    // With a key left out, the value files are sized for one z point or for step 0 alone, which is
    // what the loader is expected to assume.
    const int zn = p.writeZn ? p.zn : 1;
    const int steps = p.writeSteps ? p.steps : 0;
    bool first = true;
    // Writes one value file. x0, y0 and z0 shift the file's own indexes to grid indexes, so a far
    // face holds the values of its true position. ASSERT_EQ needs a function returning void, as
    // this lambda does and writeProject does not; when it fails, only the lambda is left.
    auto write = [&](const std::string& ext, int xn, int yn, int znn, int x0, int y0, int z0 = 0) {
        TQVFieldDataNew store;
        ASSERT_EQ(store.initField(28, xn, yn, znn, steps), 0);
        // Indexes start at 1, so x + y + z == 3 is true at (1, 1, 1) alone. Steps run from 0 to
        // steps inclusive, which makes steps + 1 sets of values.
        for (int x = 1; x <= xn; ++x)
            for (int y = 1; y <= yn; ++y)
                for (int z = 1; z <= znn; ++z)
                    for (int s = 0; s <= steps; ++s)
                        for (int c = 1; c <= 28; ++c)
                            store.setValue(x, y, z, s, c,
                                           p.someNotFinite && x + y + z == 3 && c <= 3
                                               ? std::array{NAN, INFINITY, -INFINITY}[c - 1]
                                               : planeValue(x + x0, y + y0, z + z0, s, c));
        const std::string file = (dir / ("p.rdat" + ext)).string();
        store.writeValuesToFile(file);
        // Cuts whole values off the end, 10 bytes for each, so shortBy = 1 leaves the first file
        // one value short while the description stays correct.
        if (first && p.shortBy > 0) {
            const std::string bytes = test::readFileBytes(file);
            test::writeFileBytes(file,
                                 bytes.substr(0, bytes.size() - static_cast<std::size_t>(10 * p.shortBy)));
        }
        first = false;
    };
    if (p.fieldType == 0) {
        write("", p.xn, p.yn, zn, 0, 0);
        return name;
    }
    // A plane has one point along its fixed axis. For "xz2" with yn = 3 the offset is 2, so the
    // file's y index 1 stands for grid index 3. Every field_type except 0 comes here, the invalid
    // ones too.
    for (const std::string& ext : p.planes) {
        // The second faces lie at the far end of the grid.
        if (ext == "xz2")
            write(ext, p.xn, 1, zn, 0, p.yn - 1);
        else if (ext == "xy2")
            write(ext, p.xn, p.yn, 1, 0, 0, zn - 1);
        else if (ext == "yz2")
            write(ext, 1, p.yn, zn, p.xn - 1, 0);
        else if (ext == "xz")
            write(ext, p.xn, 1, zn, 0, 0);
        else if (ext == "xy")
            write(ext, p.xn, p.yn, 1, 0, 0);
        else if (ext == "yz")
            write(ext, 1, p.yn, zn, 0, 0);
    }
    return name;
}

struct Loaded {
    TLoadReport report;
    RecordingView view;
    RecordingPresenter presenter;
};

TEST(DoralinLoader, ProjectKindsAndDefaults)
{
    TDoralinCreators creators;
    struct Case {
        const char* what;
        Project project;
        const char* fields;
        int zn, steps;
        bool ani;
    };
    Project cube;
    cube.fieldType = 0;
    Project two;
    // Has the same description text as the two-plane project; the extra yz value file is the only
    // difference, so it alone must lead to "fields 3".
    Project three;
    three.planes = {"xz", "xy", "yz"};
    Project six;
    six.fieldType = 4;
    six.planes = {"xz", "xy", "yz", "xz2", "xy2", "yz2"};
    Project ini;
    ini.extension = ".ini";
    Project noZn;
    noZn.writeZn = false;
    Project noSteps;
    noSteps.writeSteps = false;
    Project noIndenter;
    noIndenter.indenter = false;
    const Case cases[] = {
        {"cube", cube, "fields cube", 5, 1, true},         {"two planes", two, "fields", 5, 1, true},
        {"three planes", three, "fields 3", 5, 1, true},   {"ini name", ini, "fields", 5, 1, true},
        {"zn missing", noZn, "fields", 1, 1, true},        {"steps missing", noSteps, "fields", 5, 0, false},
        {"no indenter", noIndenter, "fields", 5, 1, true}, {"six faces", six, "fields 6", 5, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const std::string name = writeProject(dir, c.project);
        TTestNew3DLogic logic;
        RecordingView view;
        RecordingPresenter presenter;
        const TLoadReport r = openProjectInView(name, logic, view, presenter);
        ASSERT_TRUE(r.ok) << (r.messages.empty() ? 0 : r.messages[0].number);
        EXPECT_TRUE(presenter.shown.empty());
        ASSERT_GE(view.calls.size(), 3U);
        EXPECT_EQ(view.calls.back() == "ani", c.ani);
        EXPECT_NE(std::find(view.calls.begin(), view.calls.end(), c.fields), view.calls.end())
            << view.calls[2];
        ASSERT_NE(view.field, nullptr);
        EXPECT_EQ(view.field->getZCount(), c.zn);
        EXPECT_EQ(view.field->getCalculatedAniLength(), c.steps);
        EXPECT_EQ(view.field->getXCount(), 4);
        // Values of the planes reach the field, the displacement copy too.
        EXPECT_DOUBLE_EQ(view.field->getValueFromRangeArray(3, 1, c.zn, c.steps, 16),
                         planeValue(3, 1, c.zn, c.steps, 16));
        // Point (2, 3, 1) has y = 3, so of the two default planes only XY holds it: 14000 + 200 +
        // 30 + 1 = 14231. The check before this one uses y = 1, a point of XZ.
        EXPECT_DOUBLE_EQ(view.defField->getValueFromRangeArray(2, 3, 1, 0, 14), planeValue(2, 3, 1, 0, 14));
        // Wrapped in std::string because comparing two char pointers would compare addresses. The
        // point (1, 2, 4) lies on the YZ plane alone, so 10124 can come from no other file.
        if (std::string(c.fields) == "fields 3") {
            EXPECT_DOUBLE_EQ(view.field->getValueFromRangeArray(1, 2, 4, 0, 10), planeValue(1, 2, 4, 0, 10));
        }
        // The far faces: (4, 2, 4) lies on yz2 alone and (3, 3, 2) on xz2 alone. (2, 3, 5) is on
        // the edge shared by xz2 and xy2, whose files hold the same number there, 12235.5 in step
        // 1.
        if (std::string(c.fields) == "fields 6") {
            const int xn = c.project.xn, yn = c.project.yn;
            EXPECT_DOUBLE_EQ(view.field->getValueFromRangeArray(1, 2, 4, 0, 10), planeValue(1, 2, 4, 0, 10));
            EXPECT_DOUBLE_EQ(view.field->getValueFromRangeArray(xn, 2, 4, 1, 10),
                             planeValue(xn, 2, 4, 1, 10));
            EXPECT_DOUBLE_EQ(view.field->getValueFromRangeArray(3, yn, 2, 0, 11),
                             planeValue(3, yn, 2, 0, 11));
            EXPECT_DOUBLE_EQ(view.field->getValueFromRangeArray(2, 3, c.zn, 1, 12),
                             planeValue(2, 3, c.zn, 1, 12));
        }
    }
}

TEST(DoralinLoader, SubstrateThenLayersInOrder)
{
    TDoralinCreators creators;
    test::TempDir dir;
    Project p;
    p.material = "[material]\nlayers=2\nsubstrat_E=210\nsubstrat_ny=3E-1\nlayer0_maxvmises=5\n"
                 "layer1_E=400\nlayer1_ny=2E-1\nlayer1_h=2E-3\nlayer2_E=100\nlayer2_ny=25E-2\nlayer2_h=1\n";
    const std::string name = writeProject(dir, p);
    TTestNew3DLogic logic;
    RecordingView view;
    RecordingPresenter presenter;
    ASSERT_TRUE(openProjectInView(name, logic, view, presenter).ok);
    ASSERT_GE(view.calls.size(), 4U);
    EXPECT_EQ(view.calls[0], "reset");
    // Only the leading part with E and ny is compared; the last number of the entry has no key in
    // the material text above.
    EXPECT_EQ(view.calls[1].substr(0, 16), "substrate 210 30");
    EXPECT_EQ(view.calls[2].substr(0, 12), "layer 400 20");
    EXPECT_EQ(view.calls[3].substr(0, 12), "layer 100 25");
    EXPECT_EQ(view.calls[4], "fields");
}

// Projects mark their used layers with "layer<i>_s" and write no count: a
// half-space has no layers, a coated one as many as are marked.
TEST(DoralinLoader, LayerCountFromTheUsedLayerMarks)
{
    struct Case {
        const char* material;
        std::size_t layers;
    };
    // The first case gives layer1_E and layer1_h but no mark, so it counts as uncoated. In the
    // second, layer2_s=0 is a mark that is switched off and must not count.
    const Case cases[] = {
        {"[material]\nsubstrat_E=210\nlayer1_E=400\nlayer1_h=2E-3\n", 0},
        {"[material]\nsubstrat_E=210\nlayer1_s=1\nlayer1_E=400\nlayer1_h=2E-3\nlayer2_s=0\n", 1},
        {"[material]\nsubstrat_E=210\nlayer1_s=1\nlayer1_E=400\nlayer2_s=1\nlayer2_E=100\n", 2},
    };
    for (const Case& c : cases) {
        TDoralinCreators creators;
        test::TempDir dir;
        Project p;
        p.material = c.material;
        TTestNew3DLogic logic;
        RecordingView view;
        RecordingPresenter presenter;
        ASSERT_TRUE(openProjectInView(writeProject(dir, p), logic, view, presenter).ok);
        const auto layers = std::count_if(view.calls.begin(), view.calls.end(),
                                          [](const std::string& s) { return s.rfind("layer ", 0) == 0; });
        EXPECT_EQ(std::size_t(layers), c.layers) << c.material;
        EXPECT_EQ(view.calls[1].substr(0, 13), "substrate 210") << c.material;
    }
}

// A second plane project's von Mises plane goes into steps 7 ... 10; a
// field of other bounds or too few steps takes nothing and says 702.
TEST(DoralinLoader, SecondFieldFillsStepsSevenToTen)
{
    TDoralinCreators creators;
    test::TempDir first, second, narrow;
    Project p;
    // Steps 7 to 10 must exist in the receiving field; the four steps 0 to 3 of the second project
    // fill exactly these.
    p.steps = 10;
    const std::string name = writeProject(first, p);
    Project q;
    q.steps = 3;
    const std::string secondName = writeProject(second, q);
    Project r = q;
    r.xn = 5;
    const std::string narrowName = writeProject(narrow, r);
    RecordingPresenter presenter;
    TTestNew3DLogic logic;
    ASSERT_TRUE(logic.loadProject(name, false, false, presenter));
    EXPECT_FALSE(logic.addSecondField(narrowName));
    EXPECT_TRUE(logic.lastLoadReport().hasMessage(702));
    ASSERT_TRUE(logic.addSecondField(secondName)) << logic.lastLoadReport().messages.size();
    const IQVField& f = *logic.getField();
    // Step 7 must now hold the second project's step 0, which is 10312. The first project's own
    // value there was 10315.5, so a copy that did nothing would be noticed.
    for (int s = 0; s <= 3; ++s)
        EXPECT_DOUBLE_EQ(f.getValueFromRangeArray(3, 1, 2, 7 + s, 10), planeValue(3, 1, 2, s, 10)) << s;
    EXPECT_DOUBLE_EQ(f.getValueFromRangeArray(3, 1, 2, 6, 10), planeValue(3, 1, 2, 6, 10)) << "step 6 kept";
    EXPECT_DOUBLE_EQ(f.getValueFromRangeArray(3, 1, 2, 7, 11), planeValue(3, 1, 2, 7, 11))
        << "component 11 kept";

    TTestNew3DLogic fewSteps;
    ASSERT_TRUE(fewSteps.loadProject(secondName, false, false, presenter));
    EXPECT_FALSE(fewSteps.addSecondField(secondName)) << "3 steps, no step 10";
    EXPECT_TRUE(fewSteps.lastLoadReport().hasMessage(702));
}

// A field handed over takes the loaded XY plane's values of step 0 at its
// top; after a cube project there is no plane and nothing is written.
TEST(DoralinLoader, FieldAndShapeTakeTheXYPlane)
{
    TDoralinCreators creators;
    for (int type : {1, 0}) {
        test::TempDir dir;
        Project p;
        p.fieldType = type;
        const std::string name = writeProject(dir, p);
        RecordingPresenter presenter;
        TTestNew3DLogic logic;
        ASSERT_TRUE(logic.loadProject(name, false, false, presenter));
        auto given = std::make_unique<TQVField>();
        // The new field takes its range from the loaded one, read before the handover: afterwards
        // getField returns the field that was handed over.
        given->init(logic.getField()->getRangeValues());
        ASSERT_EQ(given->initField(1), 0);
        logic.setFieldAndShape(std::move(given), TShapeParam(0));
        ASSERT_NE(logic.getDeformationField(), nullptr);
        // Component 5 at (2, 3, 1) is 5231 in the plane files. The cube file holds the same
        // number, so the expected 0 for type 0 shows that the new field is in place and was not
        // written here.
        const double top = logic.getField()->getValueFromRangeArray(2, 3, 1, 0, 5);
        EXPECT_DOUBLE_EQ(top, type == 1 ? planeValue(2, 3, 1, 0, 5) : 0.0) << type;
        EXPECT_DOUBLE_EQ(logic.getField()->getValueFromRangeArray(2, 3, 2, 0, 5), 0.0) << "below the top";
    }
}

TEST(DoralinLoader, DamagedProjectsLoadNothingAndSayWhy)
{
    TDoralinCreators creators;
    struct Case {
        const char* what;
        Project project;
        int number;
    };
    Project huge;
    huge.xn = 100000;
    huge.yn = 100000;
    huge.zn = 50;
    // No value files are written, as they would be enormous; the counts in the description alone
    // must be refused.
    huge.planes = {};
    Project shortPlane;
    shortPlane.shortBy = 1;
    Project shortCube;
    shortCube.fieldType = 0;
    shortCube.shortBy = 1;
    // Descriptions Quarnis refuses are refused with its numbers.
    Project unknownType;
    unknownType.fieldType = 99;
    Project negativeType;
    negativeType.fieldType = -1;
    const Case cases[] = {
        {"huge grid", huge, kMsgRangeParameter},
        {"field_type=99", unknownType, kMsgRangeParameter},
        {"field_type=-1", negativeType, kMsgRangeParameter},
        {"plane file one value short", shortPlane, kMsgValueFileMismatch},
        {"cube file one value short", shortCube, kMsgValueFileMismatch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const std::string name = writeProject(dir, c.project);
        TTestNew3DLogic logic;
        RecordingView view;
        RecordingPresenter presenter;
        const TLoadReport r = openProjectInView(name, logic, view, presenter);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.hasMessage(c.number));
        // Both fields must be null even for a short value file, where the description itself is
        // valid.
        EXPECT_EQ(logic.getField(), nullptr);
        EXPECT_EQ(logic.getDeformationField(), nullptr);
        EXPECT_EQ(std::count(view.calls.begin(), view.calls.end(), "fields"), 0);
    }

    test::TempDir dir;
    TTestNew3DLogic logic;
    RecordingView view;
    RecordingPresenter presenter;
    const std::string missing = (dir / "missing.qvp").string();
    const TLoadReport r = openProjectInView(missing, logic, view, presenter);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(presenter.shown.size(), 1U);
    EXPECT_EQ(presenter.shown[0].number, kMsgExternalFileNotFound);
    EXPECT_EQ(presenter.shown[0].text, missing);
    EXPECT_EQ(warningText(137, "x.qvp"), "External file not found.\n\rx.qvp");
}

// Values that are not finite are counted per component and told once as
// information; the field still shows, its scales over the finite values.
TEST(DoralinLoader, NonFiniteValuesAreToldAndTheScalesStayFinite)
{
    TDoralinCreators creators;
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        Project project;
        project.fieldType = type;
        project.someNotFinite = true;
        test::TempDir dir;
        const std::string name = writeProject(dir, project);
        TTestNew3DLogic logic;
        RecordingView view;
        RecordingPresenter presenter;
        const TLoadReport r = openProjectInView(name, logic, view, presenter);
        ASSERT_TRUE(r.ok);
        ASSERT_EQ(std::count_if(r.messages.begin(), r.messages.end(),
                                [](const TLoadMessage& m) { return m.number == kMsgNonFiniteValues; }),
                  1);
        const auto& told = *std::find_if(r.messages.begin(), r.messages.end(), [](const TLoadMessage& m) {
            return m.number == kMsgNonFiniteValues;
        });
        const IQVField& field = *logic.getField();
        const FieldNameList& names = field.getComponentNames();
        // The bad point occurs once in each step, so with steps 0 and 1 the count per component is
        // 2.
        const std::string each = std::to_string(project.steps + 1);
        // A cube has one value file, so the whole text is known. In a plane project the point (1,
        // 1, 1) is in both the xz and the xy file, and only the start of the text is compared.
        if (type == 0)
            EXPECT_EQ(told.text,
                      names[0] + ": " + each + ", " + names[1] + ": " + each + ", " + names[2] + ": " + each);
        else
            EXPECT_EQ(told.text.rfind(names[0] + ": ", 0), 0u) << told.text;
        for (int c = 1; c <= 3; ++c) {
            EXPECT_TRUE(std::isfinite(field.getGlobalMaxValue(c))) << c;
            EXPECT_TRUE(std::isfinite(field.getGlobalMinValue(c))) << c;
        }
        EXPECT_EQ(std::count_if(view.calls.begin(), view.calls.end(),
                                [](const std::string& c) { return c.rfind("fields", 0) == 0; }),
                  1);
    }
}

TEST(DoralinLoader, MissingPlaneFileStaysZeroAndIsNamed)
{
    TDoralinCreators creators;
    test::TempDir dir;
    Project p;
    p.planes = {"xz"};
    const std::string name = writeProject(dir, p);
    TTestNew3DLogic logic;
    RecordingPresenter presenter;
    ASSERT_TRUE(logic.loadProject(name, false, false, presenter));
    EXPECT_TRUE(logic.lastLoadReport().hasMessage(kMsgDataFileNotFound));
    // y = 2 is off the XZ plane and the xy file was not written, so the point keeps 0. The next
    // point has y = 1 and comes from the xz file: 10213.
    EXPECT_EQ(logic.getField()->getValueFromRangeArray(2, 2, 1, 0, 10), 0);
    EXPECT_DOUBLE_EQ(logic.getField()->getValueFromRangeArray(2, 1, 3, 0, 10), planeValue(2, 1, 3, 0, 10));
}

TEST(DoralinLoader, CalotteWithOneLayerInZIsFinite)
{
    TDoralinCreators creators;
    test::TempDir dir;
    Project p;
    // With one z point there is no distance between depths; a formula dividing by zn - 1 would
    // give infinity or NaN, which the loop over the x points would catch.
    p.zn = 1;
    const std::string name = writeProject(dir, p);
    TTestNew3DLogic logic;
    RecordingPresenter presenter;
    ASSERT_TRUE(logic.loadProject(name, true, false, presenter));
    for (int x = 1; x <= 4; ++x)
        EXPECT_TRUE(std::isfinite(logic.getDeformationField()->getValueFromRangeArray(x, 1, 1, 0, 16)));
}

// The height depends on x alone: the given height at x = 0 and twice that at x = 1. Loading and
// saving do nothing.
struct StubTopography : ITopography {
    double height;
    explicit StubTopography(double h) : height(h) {}
    ITopographyPtr copy() const override { return std::make_shared<StubTopography>(height); }
    void loadTopoLineFromIni(IOrvikIniFile&, const std::string&) override {}
    void saveTopoLine2Ini(IOrvikIniFile&, const std::string&) const override {}
    bool loadTopoGraphyFromIni(IOrvikIniFile&, const std::string&, bool) override { return true; }
    void saveTopoGraphy2Ini(IOrvikIniFile&, const std::string&) const override {}
    double getValueAtXY(double x, double, bool) override { return height * (1 + x); }
};

TEST(DoralinTopography, FadesWithDepthAndRunsStepsBackwards)
{
    TQVField f;
    // z (depth) 0, 0.25, ..., 1.
    f.init(makeRegionInputs(0, 1, 0, 1, 0, 1, 2, 2, 5));
    ASSERT_EQ(f.initField(1), 0);
    StubTopography first(0.1), last(0.2);
    applyTopography(f, {&first, &last});
    // Step 0 takes the last step's topography.
    EXPECT_DOUBLE_EQ(f.getValueFromRangeArray(1, 2, 1, 0, 16), -0.2);
    // Step 1 takes the first topography: 0.1 * (1 + 1) = 0.2 at x = 1. Step 0 reached the same
    // depth with 0.2 * (1 + 0).
    EXPECT_DOUBLE_EQ(f.getValueFromRangeArray(2, 2, 1, 1, 16), -0.2);
    struct Case {
        int z;
        double expected;
    };
    // At x = 1 the height is 0.4 at step 0: -(0.75 - depth) * h / 0.75.
    const Case cases[] = {{2, -(0.5 * 0.4 / 0.75)}, {3, -(0.25 * 0.4 / 0.75)}, {4, 0.0}, {5, 0.0}};
    // Depth 0.25 keeps two thirds of 0.4, about -0.267, and depth 0.5 one third. At 0.75 the fade
    // reaches 0, and at depth 1 it must stay there and not change sign.
    for (const Case& c : cases)
        EXPECT_NEAR(f.getValueFromRangeArray(2, 1, c.z, 0, 16), c.expected, 1e-12) << c.z;
    EXPECT_EQ(f.getValueFromRangeArray(2, 2, 3, 0, 16), 0) << "only the points of y index 1 fade";
}

} // namespace
} // namespace lamivex
