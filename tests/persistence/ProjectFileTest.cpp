// The project object and its ini handler.
#include "PersistenceTestSupport.h"

#include "core/base/NumberText.h"
#include "core/params/AnimationList.h"
#include "core/params/MaterialParam.h"
#include "core/params/MaterialStandard.h"
#include "persistence/QVProject.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace lamivex {
namespace {

using test::readFileBytes;
using test::TempDir;

// Answers the mode queries from plain fields, so a test can switch modes after the object has been
// registered.
struct Modes : IProjectModeQueries {
    bool fitLayerHeight = false, emodProfile = false, tembrik = false, strelvo = false;
    bool isFitLayerHeightMode() override { return fitLayerHeight; }
    bool isEmodProfileMode() override { return emodProfile; }
    bool isTembrikOrSACMode() override { return tembrik; }
    bool isStrelvoModeOrStrelvo() override { return strelvo; }
};

TEST(QVProject, CreatesItsPartsAndStartsNew)
{
    TMaterialStandard table;
    // The 15 reaches the material page data as its maximum number of layers, which is checked
    // below.
    TQVIniProject p(15, &table);
    EXPECT_EQ("general", p.getGeneralData()->getSection());
    EXPECT_EQ("test", p.getcalcPageInputs()->getSection());
    EXPECT_EQ("profiling", p.getEmodProfileInputs()->getSection());
    EXPECT_EQ("linegraph", p.getLineGraphDisplayOptions()->getSection());
    EXPECT_EQ("indenter", p.getLoadPageInputs()->getSection());
    EXPECT_EQ("material", p.getMaterialPageInputs()->getSection());
    EXPECT_NE(nullptr, p.getAnimationListData());
    EXPECT_NE(nullptr, p.getTestOptimizerData());
    EXPECT_EQ(15, p.getMaterialPageInputs()->getMaxLayers());
    EXPECT_NE(nullptr, p.getFileHandler());
    EXPECT_TRUE(p.isNewProject());
    // Having a project file name is what ends the new state; nothing has to be saved for it.
    p.getGeneralData()->setProjectFileName("/p/a.qvp");
    EXPECT_FALSE(p.isNewProject());
}

TEST(QVProject, ProjectTypeFollowsTheWorkflowMode)
{
    struct Case {
        bool fitLayerHeight, emodProfile, tembrik, strelvo;
        int type;
    };
    // The rows fix an order of precedence: fitLayerHeight gives 4, then emodProfile 3, tembrik 2,
    // strelvo 1, and 0 if none is on. The last row has only the first and last flags on and still
    // gives 4, so the type is not a count of flags.
    const Case cases[] = {{false, false, false, false, 0}, {false, false, false, true, 1},
                          {false, false, true, true, 2},   {false, true, true, true, 3},
                          {true, true, true, true, 4},     {true, false, false, true, 4}};
    auto modes = std::make_shared<Modes>();
    // The queries are registered globally and not handed to the project. Since the pointer is
    // shared, the changes made in the loop are seen by the next setProjectType() call.
    setProjectModeQueries(modes);
    TQVIniProject p(2, nullptr);
    for (const Case& c : cases) {
        modes->fitLayerHeight = c.fitLayerHeight;
        modes->emodProfile = c.emodProfile;
        modes->tembrik = c.tembrik;
        modes->strelvo = c.strelvo;
        p.setProjectType();
        EXPECT_EQ(c.type, p.getProjectType());
    }
}

TEST(QVProject, ClearDataResetsItsFourParts)
{
    TQVIniProject p(2, nullptr);
    p.getGeneralData()->setProjectType(3);
    // Marks the general data as set, so that the check after clearData() shows the mark is dropped
    // along with the values.
    p.getGeneralData()->setData();
    p.getMaterialPageInputs()->setMaterialUseValue(1, true);
    p.getLineGraphDisplayOptions()->setZ(true);
    p.getcalcPageInputs()->setFacValue(2);
    p.clearData();
    EXPECT_EQ(0, p.getProjectType());
    EXPECT_FALSE(p.getGeneralData()->dataWasSet());
    EXPECT_FALSE(p.getMaterialPageInputs()->getMaterialUseValue(1));
    EXPECT_FALSE(p.getLineGraphDisplayOptions()->getZ());
    EXPECT_EQ(2, p.getcalcPageInputs()->getFacValue()); // not one of the four
}

TEST(QVIniProjectHandler, WritersDeleteSectionsOfUnsetObjectsAndWriteSetOnes)
{
    TempDir dir;
    const auto name = (dir / "p.qvp").string();
    // The handler works on the project name with "new" appended, so the starting content has to be
    // stored under that name before setFileName() is called.
    test::writeFileBytes(name + "new",
                         "[calculation]\nfn=9\n\n[linegraph]\nx=0\n\n[material]\nsubstrat_E=1\n\n"
                         "[profiling]\ncurveCount=1\n\n[indenter]\nf=1\n\n[keep]\nk=1\n");
    TQVIniProjectHandler h;
    h.setFileName(name);
    EXPECT_EQ(name + "new", h.getFile()->getFileName());

    TCalcPageData calc("calculation");
    TLineGraphDisplayData lineGraph;
    TMaterialPageData material(1, nullptr);
    TProfileCompleteData profile;
    TLoadPageOptionsData options;
    // None of these objects has had setData() called, so each save removes its section instead of
    // writing defaults. A section that belongs to none of them, here "keep", has to survive.
    h.saveCalcPageInputs(calc);
    h.saveLineGraphDisplaySettings(lineGraph);
    h.saveMaterialParameters(material, false);
    h.saveEmodProfileInputs(profile);
    h.saveLoadPageInputs(options, nullptr);
    EXPECT_EQ((TextList{"keep"}), h.getFile()->getSectionNames());

    // From here on the object counts as set, so the same save call now writes the section it
    // deleted before.
    calc.setData();
    calc.setNormalForceValue(0.25);
    h.saveCalcPageInputs(calc);
    h.getFile()->setActiveSection("calculation");
    // The whole set of 42 keys is written, although only one value was changed.
    EXPECT_EQ(42u, h.getFile()->getSectionKeys().size());
    EXPECT_EQ(2, h.getFile()->readIntegerValue("lengthunit", 0));

    // Writing to disk also releases the ini file. After it getFile() is null, and a further save
    // throws IniFileError until a file is set again.
    h.writeToDisk();
    EXPECT_EQ(nullptr, h.getFile());
    const std::string written = readFileBytes(name + "new");
    EXPECT_NE(std::string::npos, written.find("[keep]"));
    // The seeded section had fn=9, so a value starting with 0 shows that the new data reached the
    // disk.
    EXPECT_NE(std::string::npos, written.find("fn=0"));
    // The output stays under the name with "new" appended; the plain project name is not created
    // by this step.
    EXPECT_FALSE(std::filesystem::exists(name));
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(1u, files); // no temporary left behind
    EXPECT_THROW(h.saveCalcPageInputs(calc), IniFileError);
}

TEST(QVIniProjectHandler, ProjectAnimationListIsWrittenAndReadBack)
{
    TMaterialStandard table;
    TQVIniProject p(3, &table);
    auto list = p.getAnimationListData();
    ASSERT_NE(nullptr, list);
    TAniListItem step;
    step.f = 1.5;
    list->addAniToList(step);
    step.f = 2.5;
    list->addAniToList(step);
    list->setData(); // as a page does when it stores its inputs

    TempDir dir;
    TQVIniProjectHandler h;
    h.setFileName((dir / "p.qvp").string());
    h.saveAnimationList(list.get());
    IOrvikIniFile& ini = *h.getFile();
    ini.setActiveSection("animation");
    // The key holds the index of the last step, not the number of steps: two steps give 1, and a
    // single step gives 0. The default of -1 therefore tells a missing key from a list with one
    // step.
    EXPECT_EQ(1, ini.readIntegerValue("animationsteps", -1));

    TAnimationList back;
    TMaterialParam material(3);
    back.LoadAnimationparam(ini, "animation", true, false, material, nullptr, nullptr, false);
    // Steps are numbered from 0, so item 1 is the second one, with f = 2.5. The assertion guards
    // the dereference that follows.
    ASSERT_NE(nullptr, back.getAniItem(1));
    EXPECT_DOUBLE_EQ(2.5, back.getAniItem(1)->f);
}

TEST(QVIniProjectHandler, LoadPageInputsWriteTheCurveFirstAndTheShortMaterialForm)
{
    TQVIniProjectHandler h;
    // An ini file in memory lets the saves be inspected without touching the disk.
    h.setFile(createMemoryIniFile());
    TLoadPageOptionsData options;
    auto curve = std::make_shared<TQVLoadDepthTimeCurve>();
    curve->setCurveValues({1, 2, 3}, {0.1, 0.2, 0.3}, {0, 1, 2}, 0, 0, 0);
    options.setCurve(curve);
    // This special name says that the curve's points belong in the project file itself. A real
    // file name would store just the reference.
    options.setCurveFileNameValue(kCurveInThisFile);
    options.setData();
    EXPECT_NE(curve, options.getCurve()); // a copy
    h.saveLoadPageInputs(options, nullptr);
    const TextList sections = h.getFile()->getSectionNames();
    // back() on an empty list is undefined, so the test has to stop here if nothing was written.
    ASSERT_FALSE(sections.empty());
    // With "indenter" as the last section, the curve's own sections must have been written before
    // it.
    EXPECT_EQ("indenter", sections.back());
    h.getFile()->setActiveSection("setting");
    EXPECT_EQ(3, h.getFile()->readIntegerValue("count", 0));

    TMaterialPageData material(2, nullptr);
    material.setData();
    // The flag picks the short form, which stores factors such as layer_0_e_factor and leaves out
    // absolute values such as substrat_E.
    h.saveMaterialParameters(material, true);
    h.getFile()->setActiveSection("material");
    EXPECT_TRUE(h.getFile()->valueExists("layer_0_e_factor"));
    EXPECT_FALSE(h.getFile()->valueExists("substrat_E"));
}

TEST(QVIniProjectHandler, SavesLeaveNoSectionsOfDataTheyDoNotWrite)
{
    TQVIniProjectHandler h;
    h.setFile(test::iniFromText("[animation]\nanimationsteps=4\n[keep]\nk=1\n"));
    IOrvikIniFile& ini = *h.getFile();

    // An animation list that was never set leaves its section deleted.
    TAnimationList list;
    TAniListItem step;
    list.addAniToList(step);
    h.saveAnimationList(&list);
    EXPECT_EQ((TextList{"keep"}), ini.getSectionNames());
    list.setData();
    h.saveAnimationList(&list);
    ini.setActiveSection("animation");
    EXPECT_EQ(0, ini.readIntegerValue("animationsteps", -1));

    // A curve stored in the project, then options that name a curve file.
    TLoadPageOptionsData options;
    auto curve = std::make_shared<TQVLoadDepthTimeCurve>();
    curve->setCurveValues({1, 2, 3}, {0.1, 0.2, 0.3}, {0, 1, 2}, 0, 0, 0);
    options.setCurve(curve);
    options.setCurveFileNameValue(kCurveInThisFile);
    options.setData();
    h.saveLoadPageInputs(options, nullptr);
    ini.setActiveSection("setting");
    // Makes sure a stored curve is really there; otherwise the removal checks below would pass
    // without proving anything.
    ASSERT_EQ(3, ini.readIntegerValue("count", 0));
    TLoadPageOptionsData external;
    external.setCurveFileNameValue("/data/measured.qvf");
    external.setData();
    // Options that name an external file must also clear the curve stored earlier, or the project
    // would hold old points next to the new reference.
    h.saveLoadPageInputs(external, nullptr);
    for (const char* section : {"setting", "positions", "data"}) {
        ini.setActiveSection(section);
        EXPECT_TRUE(ini.getSectionValues().empty()) << section;
    }
    ini.setActiveSection("indenter");
    EXPECT_EQ("/data/measured.qvf", ini.readStringValue("curveFile", ""));

    // A profile that shrank, then one that was never set.
    TProfileCompleteData profile;
    profile.setCurveCount(3);
    profile.setData();
    h.saveEmodProfileInputs(profile);
    // Returns those of the given names that occur as sections, in file order, so the comparisons
    // ignore all other sections. It holds ini by reference and sees the state at the time of each
    // call.
    auto sectionsNamed = [&ini](std::initializer_list<const char*> names) {
        TextList present;
        for (const std::string& s : ini.getSectionNames())
            for (const char* n : names)
                if (s == n)
                    present.push_back(s);
        return present;
    };
    // Each curve has a section named by its index from 0, so three curves give "0", "1" and "2".
    EXPECT_EQ((TextList{"0", "1", "2"}), sectionsNamed({"0", "1", "2"}));
    profile.setCurveCount(1);
    h.saveEmodProfileInputs(profile);
    // Going from three curves to one has to delete "1" and "2" as well; rewriting just the
    // remaining curve would leave them behind.
    EXPECT_EQ((TextList{"0"}), sectionsNamed({"0", "1", "2"}));
    ini.setActiveSection("profiling");
    EXPECT_EQ(1, ini.readIntegerValue("curveCount", 0));
    // Grows the profile again so that the save of unset data has two curve sections to remove, not
    // just the main one.
    profile.setCurveCount(2);
    h.saveEmodProfileInputs(profile);
    h.saveEmodProfileInputs(TProfileCompleteData());
    EXPECT_TRUE(sectionsNamed({"profiling", "0", "1"}).empty());
    ini.setActiveSection("keep");
    EXPECT_EQ(1, ini.readIntegerValue("k", 0));
}

TEST(QVIniProjectHandler, MaterialReaderReadsItsOwnSection)
{
    TQVIniProjectHandler h;
    h.setFile(test::iniFromText("[material]\nsubstrat_ny=0.31\nsubstrat_matname=steel\n"
                                "[keep]\nsubstrat_ny=0.45\nsubstrat_matname=glass\n"));
    // The wrong section is made active on purpose, and it has the same keys. A reader that relied
    // on the active section would return glass and 0.45.
    h.getFile()->setActiveSection("keep");
    TMaterialStandard table;
    TMaterialPageData material(2, &table);
    h.loadMaterialParameters(material, &table, 2);
    // Index 0 is the substrate; the layers follow from 1.
    EXPECT_EQ("steel", material.getMaterialName(0));
    EXPECT_DOUBLE_EQ(0.31, material.getMaterialNyValue(0));
    // Keys missing from the section take the table's standard values.
    EXPECT_EQ(table.getStandardName(1), material.getMaterialName(1));
}

// A missing modulus or Poisson ratio reads as the text of its default
// would, each time; a written one as written; a blank one is refused.
TEST(QVIniProjectHandler, MissingElasticConstantsReadAsTheirDefaultsText)
{
    TMaterialStandard table;
    // Sends a default through its text form and back. Any digits the text drops are then missing
    // from the expected value too, which lets the checks below compare exactly instead of with a
    // tolerance.
    const auto readBack = [](double v) { return strToFloatAnySeparator(formatFloatGeneral(v)); };
    // The second round repeats the reading with new objects, so a default that changed after its
    // first use would show up.
    for (int round = 0; round < 2; ++round) {
        TMaterialPageData material(12, &table);
        const auto ini = test::iniFromText("[material]\nlayer3_E=12.5\nlayer5_ny=0.125\nlayer12_E=7\n");
        // The section is selected here because loadFromIni() is called directly, without the
        // handler's loadMaterialParameters().
        ini->setActiveSection("material");
        material.loadFromIni(*ini, &table, 12);
        for (int i = 0; i <= 12; ++i) {
            const double e = i == 3 ? 12.5 : i == 12 ? 7 : readBack(table.getStandardEmodul(i));
            const double ny = i == 5 ? 0.125 : readBack(table.getStandardPoissonRatio(i));
            EXPECT_EQ(material.getMaterialEmodValue(i), e) << round << " line " << i;
            EXPECT_EQ(material.getMaterialNyValue(i), ny) << round << " line " << i;
        }
    }
    // Defaults stand in for absent keys alone. A key that is present but empty, blank or not a
    // number throws ConvertError.
    for (const char* text :
         {"[material]\nlayer2_E=\n", "[material]\nsubstrat_ny= \n", "[material]\nlayer1_ny=x\n"}) {
        TMaterialPageData material(2, &table);
        const auto ini = test::iniFromText(text);
        ini->setActiveSection("material");
        EXPECT_THROW(material.loadFromIni(*ini, &table, 2), ConvertError) << text;
    }
}

TEST(QVIniProjectHandler, LineGraphReaderGivesDefaultsAndMarksSet)
{
    TQVIniProjectHandler h;
    h.setFile(test::iniFromText("[linegraph]\ny_index=4\n"));
    TLineGraphDisplayData d;
    // Both values are set to the opposite of what the reader should give, so the checks fail if it
    // leaves fields without a key untouched.
    d.setLocalMax(false);
    d.setY(true);
    h.loadLineGraphDisplaySettings(d);
    EXPECT_TRUE(d.getLocalMax());
    EXPECT_TRUE(d.getX());
    EXPECT_FALSE(d.getY());
    EXPECT_FALSE(d.getZ());
    EXPECT_EQ(0, d.getValueIndex());
    EXPECT_EQ(4, d.getYIndex());
    EXPECT_TRUE(d.dataWasSet());
}

TEST(ProjectControl, HoldsTheActualProjectInTheContext)
{
    // The current project is null until a control is set, so this check needs a context in which
    // no earlier code has set one.
    EXPECT_EQ(nullptr, getActualProject());
    setProjectControl(std::make_shared<TProjectControl>(3, nullptr));
    ASSERT_NE(nullptr, getActualProject());
    EXPECT_EQ(3, getActualProject()->getMaterialPageInputs()->getMaxLayers());
    TStartUpControl s;
    EXPECT_FALSE(s.isStartUpFinished());
    s.setFinished();
    EXPECT_TRUE(s.isStartUpFinished());
}

} // namespace
} // namespace lamivex

namespace lamivex {
namespace {

// With a load page that writes its own keys, unset load page data leaves
// the section and the project's curve as they were read; without one the
// section goes as before.
TEST(ProjectFile, LoadPageKeysOverTheSectionAsItWasRead)
{
    auto ini = createMemoryIniFile();
    ini->setData({"[indenter]", "indenter_E=1141", "loadcombobox=2", "[data]", "0=1;2;3"});
    TQVIniProjectHandler h;
    h.setFile(ini);
    // The writer runs while the load page's section is active. It adds one key and removes
    // another, which leaves indenter_E as the key that shows the section was kept.
    setLoadPageSectionWriter([](IOrvikIniFile& aIni) {
        aIni.writeIntegerValue("loadcombobox_unique", 102);
        aIni.deleteKey("loadcombobox");
    });
    const TLoadPageOptionsData unset("indenter");
    // The data is unset, which would normally delete the section. With a writer registered the old
    // content stays and the writer's changes are laid over it; the curve in "data" stays too.
    h.saveLoadPageInputs(unset, nullptr);
    ini->setActiveSection("indenter");
    EXPECT_EQ(ini->getSectionValues(), (TextList{"indenter_E=1141", "loadcombobox_unique=102"}));
    ini->setActiveSection("data");
    EXPECT_TRUE(ini->sectionExists());

    // An empty function takes the writer out again. This brings back the deletion for unset data,
    // and it keeps the global writer from affecting later tests.
    setLoadPageSectionWriter({});
    h.saveLoadPageInputs(unset, nullptr);
    ini->setActiveSection("indenter");
    EXPECT_TRUE(ini->getSectionValues().empty());
    ini->setActiveSection("data");
    EXPECT_TRUE(ini->getSectionValues().empty());
}

} // namespace
} // namespace lamivex
