/*
 * Checks how calculated fields are read from project files, kept in a list, copied, and taken over
 * from the current public values. writeProject puts an ini project and, on request, its value
 * files into a temporary folder. fromFile then reads the project back, with MaterialLoader
 * supplying the material part and Messages recording what arrives on the message bus. valueAt
 * gives each grid point a number of its own, so a value read from the wrong place shows up. The
 * later tests set process-wide state (animation flag, public values, form factory), and there the
 * order of the calls is part of what is checked.
 */
#include "data/calculated/CalculatedField.h"

#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVMixedFields.h"
#include "persistence/ini/OrvikIniFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace lamivex;
using lamivex::test::TempDir;

namespace {

// Selects the material section itself, since the caller may have left another one active. The used
// layer count thus comes from the project, while the maximum comes from the argument given to
// fromFile. The call counter shows how often a read asks for material data.
struct MaterialLoader : IMaterialPageLoader {
    int calls = 0;
    void loadAndSetInputs(IOrvikIniFile& aIniLoad, TMaterialParam& aMatParam) override
    {
        ++calls;
        aIniLoad.setActiveSection("material");
        aMatParam.setUsedLayers(aIniLoad.readIntegerValue("layers", 0));
    }
};

// Keeps errors by number and logs by text, both in order of arrival, so a test can compare the
// whole sequence. Messages sent before the object exists are not recorded.
struct Messages {
    std::vector<int> errors;
    std::vector<std::string> logs;
    Messages()
    {
        messageBus().subscribe<TErrorNumberMsg>([this](TErrorNumberMsg& m) { errors.push_back(m.fNumber); });
        messageBus().subscribe<TLogData>([this](TLogData& m) { logs.push_back(m.fMessage); });
    }
};

// Each index has its own decimal place, so the values stay distinct while y, z and s are below 10
// and c is below 100. For example (2, 1, 2, 0, 5) gives 2000 + 100 + 20 + 0 + 0.05 = 2120.05.
double valueAt(int x, int y, int z, int s, int c)
{
    return 1000.0 * x + 100.0 * y + 10.0 * z + s + c / 100.0;
}

// A project of the given field type with its value files, written by the
// field's own writer.
std::string writeProject(const TempDir& dir, const std::string& name, int fieldType, int steps,
                         bool withValues = true)
{
    const std::string project = (dir / name).string();
    auto ini = createDataIniFile(project);
    ini->setActiveSection("calculation");
    // The 3 x 2 x 2 grid described here must match the bounds of the fill loops further down.
    ini->writeDoubleValue("x1", -1);
    ini->writeDoubleValue("x2", 1);
    ini->writeIntegerValue("xn", 3);
    ini->writeDoubleValue("y1", -1);
    ini->writeDoubleValue("y2", 1);
    ini->writeIntegerValue("yn", 2);
    ini->writeDoubleValue("z1", 0);
    ini->writeDoubleValue("z2", 1);
    ini->writeIntegerValue("zn", 2);
    ini->writeIntegerValue("field_type", fieldType);
    ini->setActiveSection("animation");
    // This is the index of the last step, not a count: 0 gives one still state, 1 gives the steps
    // 0 and 1.
    ini->writeIntegerValue("animationsteps", steps);
    ini->setActiveSection("IndenterParams");
    ini->writeDoubleValue("F1", 3);
    ini->writeDoubleValue("a1", 0.5);
    ini->setActiveSection("material");
    ini->writeIntegerValue("layers", 2);
    // The project has to be on disk before the field below is initialised, because that reads the
    // grid and the steps back by path.
    ini->write2Disk();
    if (withValues) {
        auto field = TQVFieldFactory::createField(fieldType);
        EXPECT_TRUE(field->initFieldFromFile(project, "calculation", "animation"));
        // Grid and component indices start at 1, steps at 0. Each step holds 3 * 2 * 2 * 28 = 336
        // values.
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 2; ++y)
                for (int z = 1; z <= 2; ++z)
                    for (int s = 0; s <= steps; ++s)
                        for (int c = 1; c <= 28; ++c)
                            field->setValue(x, y, z, s, c, valueAt(x, y, z, s, c));
        field->WriteValues(project, true);
    }
    return project;
}

// The 4 passed here is the maximum layer count, which comes back from getMaxLayers; the project's
// own layer count is a separate number.
std::unique_ptr<TQVCalculatedField> fromFile(const std::string& project, MaterialLoader& loader,
                                             const std::string& name = "disk")
{
    return TQVCalculatedField::createFromFile(name, project, nullptr, false, false, nullptr, loader, 4,
                                              false);
}

// A 2 x 2 x 2 field in which one value is set. Callers tell such fields apart by reading v back at
// (1, 1, 1, 0, 1).
std::unique_ptr<TQVField> smallField(double v)
{
    auto f = std::make_unique<TQVField>();
    f->init(makeRegionInputs(0, 1, 0, 1, 0, 1, 2, 2, 2));
    f->initField(0);
    f->setValue(1, 1, 1, 0, 1, v);
    return f;
}

} // namespace

TEST(CalculatedField, ReadFromSingleAndThreePlaneProjects)
{
    TempDir dir;
    MaterialLoader loader;
    Messages messages;

    const auto single = fromFile(writeProject(dir, "single.qvp", 0, 0), loader);
    ASSERT_TRUE(single->hasValues());
    EXPECT_EQ(single->getField()->getFieldType(), 0);
    // Compared for exact equality, so writing and reading the value file must not change a bit of
    // the number.
    EXPECT_EQ(single->getField()->getValueFromRangeArray(2, 1, 2, 0, 5), valueAt(2, 1, 2, 0, 5));
    EXPECT_FALSE(single->isAnimation());
    EXPECT_EQ(single->getAniList(), nullptr);
    // The 2 was read by the loader from the project, the 4 is fromFile's argument.
    EXPECT_EQ(single->getMaterialParams()->getUsedLayers(), 2);
    EXPECT_EQ(single->getMaterialParams()->getMaxLayers(), 4);
    EXPECT_EQ(single->getIndenter()->f, 3);
    EXPECT_EQ(single->getIndenter()->a, 0.5);
    EXPECT_EQ(single->getFileName(), (dir / "single.qvp").string());

    // Field type 2 spreads its values over three plane files, and steps = 1 makes it an animation.
    // The two values read below come from different planes and different steps.
    const auto planes = fromFile(writeProject(dir, "planes.qvp", 2, 1), loader);
    ASSERT_TRUE(planes->hasValues());
    for (const char* ext : {"planes.rdatxz", "planes.rdatxy", "planes.rdatyz"})
        EXPECT_TRUE(std::filesystem::exists(dir / ext)) << ext;
    EXPECT_EQ(planes->getField()->getFieldType(), 2);
    EXPECT_EQ(planes->getField()->getValueFromRangeArray(3, 1, 2, 1, 7), valueAt(3, 1, 2, 1, 7)); // xz plane
    EXPECT_EQ(planes->getField()->getValueFromRangeArray(1, 2, 2, 0, 1), valueAt(1, 2, 2, 0, 1)); // yz plane
    EXPECT_TRUE(planes->isAnimation());
    ASSERT_NE(planes->getAniList(), nullptr);
    EXPECT_EQ(planes->getAniList()->getStepCount(), 2);
    // One call per project read, two projects so far.
    EXPECT_EQ(loader.calls, 2);
    EXPECT_TRUE(messages.errors.empty());
}

TEST(CalculatedField, MissingValueFileGivesNoValidField)
{
    TempDir dir;
    MaterialLoader loader;
    Messages messages;
    const std::string project = writeProject(dir, "bare.qvp", 0, 0, false);
    const auto field = fromFile(project, loader);
    // A failed read still returns an object, so callers have to ask hasValues rather than test for
    // null.
    EXPECT_FALSE(field->hasValues());
    EXPECT_EQ(messages.errors, std::vector<int>{701});

    // A small project that describes 2.1e9 values (21 GB) and has no value
    // file, or a short one for a composite field: refused before any store
    // is sized, and the field kept holds no grid.
    for (const auto& [fieldType, valueFile] :
         {std::pair<int, const char*>{0, ""}, {2, "huge.rdatxz"}, {0, "huge.rdat"}}) {
        const std::string huge = (dir / "huge.qvp").string();
        // 1000 * 1000 * 1 points, 76 steps (0 to 75) and 28 components make 2.128e9 values, which
        // at ten bytes each is the 21 GB named above.
        test::writeFileBytes(huge, "[calculation]\nxn=1000\nyn=1000\nzn=1\nfield_type=" +
                                       std::to_string(fieldType) + "\n[animation]\nanimationsteps=75\n");
        // The rounds share one project name, so a value file left by the round before would turn
        // the "no file" case into a "short file" case.
        for (const char* ext : {"huge.rdat", "huge.rdatxz", "huge.rdatxy", "huge.rdatyz"})
            std::filesystem::remove(dir / ext);
        // 280 bytes are enough for the 28 components of a single point, far from the million
        // points the project claims.
        if (*valueFile)
            test::writeFileBytes(dir / valueFile, std::string(280, '\0'));
        messages.errors.clear();
        const auto refused = fromFile(huge, loader);
        EXPECT_FALSE(refused->hasValues()) << valueFile;
        // A value file that is absent gives 701, one that is too short for the described grid
        // gives 705; either is reported once.
        EXPECT_EQ(messages.errors, std::vector<int>{*valueFile ? 705 : 701}) << valueFile;
        const IQVField& kept = *refused->getField();
        // The product is 1 for a 1 x 1 x 1 grid; with the project's sizes taken over it would be
        // 1000000.
        EXPECT_EQ(kept.getXCount() * kept.getYCount() * kept.getZCount(), 1) << valueFile;
    }
    messages.errors.clear();

    TQVCalculatedFieldList list;
    // A failed add must not append, and a failed replace must leave the old entry in place. The
    // new field therefore has to prove valid before the list is touched.
    list.addField("kept", *smallField(1), TMaterialParam(2), nullptr);
    EXPECT_FALSE(list.addFieldFromDisk("bare", project, false, false, nullptr, loader, 4, false));
    EXPECT_FALSE(list.replaceFieldFromFile(0, "bare", project, false, false, nullptr, loader, 4, false));
    EXPECT_EQ(list.getFieldNames(), std::vector<std::string>{"kept"});
}

TEST(CalculatedField, ListReplaceDeleteClearAndNames)
{
    TempDir dir;
    MaterialLoader loader;
    const std::string project = writeProject(dir, "p.qvp", 0, 0);
    TQVCalculatedFieldList list;
    list.addField("one", *smallField(1), TMaterialParam(2), nullptr);
    list.addField("two", *smallField(2), TMaterialParam(2), nullptr);
    list.addCalculatedField(nullptr); // an empty entry is dropped
    ASSERT_EQ(list.getFieldCount(), 2);

    // Replacing keeps the position: the new entry stands at index 0 and "two" stays behind it.
    // Fields added from memory report an empty file name.
    ASSERT_TRUE(list.replaceFieldFromFile(0, "disk", project, false, false, nullptr, loader, 4, false));
    EXPECT_EQ(list.getFieldNames(), (std::vector<std::string>{"disk", "two"}));
    EXPECT_EQ(list.getFileNames(), (std::vector<std::string>{project, ""}));
    // Index 2 equals the count, so it is one past the end and is refused, although the project
    // itself is readable.
    EXPECT_FALSE(list.replaceFieldFromFile(2, "x", project, false, false, nullptr, loader, 4, false));

    ASSERT_TRUE(list.addFieldFromDisk("disk2", project, false, false, nullptr, loader, 4, false));
    // Deleting index 1 moves "disk2" from 2 down to 1. Index 7 does not exist and is ignored.
    list.deleteField(1);
    list.deleteField(7);
    EXPECT_EQ(list.getFieldNames(), (std::vector<std::string>{"disk", "disk2"}));
    EXPECT_EQ(list.getCalculatedField(1)->getName(), "disk2");
    EXPECT_EQ(list.getCalculatedField(2), nullptr);

    // Created only now so that the log lines compared below are those of the save alone.
    Messages messages;
    const std::string target = (dir / "res.rdat").string();
    // Each entry goes to its own file, with its position counted from 1 put before the extension:
    // res.rdat becomes res1.rdat and res2.rdat.
    list.saveFields2File(target, true);
    EXPECT_EQ(messages.logs, (std::vector<std::string>{"saving fField data",
                                                       "saving fField: " + (dir / "res1.rdat").string(),
                                                       "saving fField: " + (dir / "res2.rdat").string()}));
    EXPECT_TRUE(std::filesystem::exists(dir / "res1.rdat"));
    EXPECT_TRUE(std::filesystem::exists(dir / "res2.rdat"));

    list.clearList();
    EXPECT_EQ(list.getFieldCount(), 0);
    messages.logs.clear();
    // An empty list still logs the opening line but names no file.
    list.saveFields2File(target, true);
    EXPECT_EQ(messages.logs, std::vector<std::string>{"saving fField data"});
}

TEST(CalculatedField, AnimationEntriesAndCopies)
{
    const auto publicList = createPublicAniList();
    publicList->addAniToList(TAniListItem());
    publicList->addAniToList(TAniListItem());
    TQVCalculatedFieldList list;
    // Added before the flag is set and expected to stay still afterwards: an entry decides on its
    // animation when it is added, not when it is asked.
    list.addField("still", *smallField(1), TMaterialParam(2), nullptr);
    setCalculatedAnimationFlag(true);
    TIndenterListItem indenter;
    initIndenterListItem(indenter, 1);
    indenter.f = 7;
    list.addField("moving", *smallField(2), TMaterialParam(2), &indenter);
    EXPECT_FALSE(list.getCalculatedField(0)->isAnimation());
    TQVCalculatedField* moving = list.getCalculatedField(1);
    EXPECT_TRUE(moving->isAnimation());
    EXPECT_EQ(moving->getAniList()->getStepCount(), 2);
    // The entry holds its own step list and its own indenter, so later changes to the public list
    // or to the local item do not reach it.
    EXPECT_NE(moving->getAniList(), publicList.get());
    EXPECT_EQ(moving->getIndenter()->f, 7);
    EXPECT_NE(moving->getIndenter(), &indenter);

    const auto source = smallField(3);
    // The fields holding 4 and 5 are the left and right scratch fields, and 6 is the scratch end.
    // The distinct values show below that copy keeps each in its role.
    const auto scratch = TQVCalculatedField::createScratchField(
        "scratch", *source, *smallField(4), *smallField(5), TMaterialParam(3), *publicList, -2, 6);
    EXPECT_NE(scratch->getField(), source.get());
    const auto copied = scratch->copy();
    EXPECT_TRUE(copied->isAnimation());
    EXPECT_TRUE(copied->isScratchAnimation());
    EXPECT_EQ(copied->getLeftScratchField()->getValueFromRangeArray(1, 1, 1, 0, 1), 4);
    // copy duplicates the fields and the material, so changing one object leaves the other as it
    // was; the animation list is the exception.
    EXPECT_NE(copied->getLeftScratchField(), scratch->getLeftScratchField());
    EXPECT_EQ(copied->getScratchEnd(), 6);
    EXPECT_EQ(copied->getAniList(), scratch->getAniList()); // shared
    EXPECT_NE(copied->getMaterialParams(), scratch->getMaterialParams());
    EXPECT_EQ(copied->getMaterialParams()->getMaxLayers(), 3);
    EXPECT_EQ(copied->getField()->getValueFromRangeArray(1, 1, 1, 0, 1), 3);
    EXPECT_EQ(copied->getSurfaceValue(1, 2), 0);

    const auto simple = moving->copy();
    // Unlike addField, which made its own indenter, copy hands on the same indenter object.
    EXPECT_EQ(simple->getIndenter(), moving->getIndenter());
}

TEST(CalculatedField, ActualFieldAndMaterialForm)
{
    TQVCalculatedFieldList list;
    EXPECT_FALSE(list.addActualField("none")); // no current field yet
    initPublicValues(2);
    // The indenter is set and then stored before the current field is added; its load of 4 must
    // come back from the new entry.
    setIndenterListItem(0, 4, 1, 1, 0, 0, 0, 1, 0.1, TShapeParam(2), TShapeParam(2), false, {}, 0);
    storeCalculatedIndenterList();
    ASSERT_TRUE(list.addActualField("current"));
    EXPECT_EQ(list.getCalculatedField(0)->getIndenter()->f, 4);
    EXPECT_NE(list.getCalculatedField(0)->getField(), getPublicField());

    struct Factory : IMaterialFormFactory {
        int created = 0;
        void createMaterialForm() override { ++created; }
    };
    auto factory = std::make_shared<Factory>();
    // Asks for material pages while no factory is set. That has to pass without a form, and
    // setting the factory afterwards must not create one belatedly.
    TQVCalculatedFieldList noFactoryYet({}, true);
    setMaterialFormFactory(factory);
    TQVCalculatedFieldList withoutPages;
    TQVCalculatedFieldList withPages({}, true);
    // Of the three lists only withPages both asks for pages and finds a factory, hence one form.
    EXPECT_EQ(factory->created, 1);
}
