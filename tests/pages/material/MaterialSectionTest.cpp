// The section "material": defaults and names, the name/modulus rule, the
// write order, the round trip, a failed write, the database restart and
// unreadable numbers.

#include "MaterialTestSupport.h"
#include "core/base/NumberText.h"
#include "data/calculated/CalculatedField.h"
#include "persistence/ini/IniNumberText.h"
#include "persistence/ini/OrvikIniFile.h"
#include "support/ForwardingIni.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

namespace lamivex {
namespace {

using test::RecordErrors;
using test::TestMaterialPage;

IOrvikIniFilePtr iniWith(const std::string& aName, const TextList& aLines)
{
    auto ini = createMemoryIniFile();
    ini->setData(aLines);
    ini->renameFile(aName);
    return ini;
}

IOrvikIniFilePtr fixture(const std::string& aName)
{
    return createIniFile(test::fixturePath("pages/material/" + aName).string());
}

TEST(MaterialSection, WithoutSectionTheStandardMaterialsFillTheLines)
{
    struct Case {
        std::string file;
        bool standardNames;
    };
    for (const Case& c : {Case{"/data/current.ini", true}, Case{"/data/default.ini", true},
                          Case{"/elsewhere/other.ini", false}}) {
        TestMaterialPage p;
        auto ini = iniWith(c.file, {"[general]", "projecttype=0"});
        p->loadInputsFromFile(*ini);
        const auto name = [&](int i) { return p->getMaterialName(i); };
        if (c.standardNames) {
            EXPECT_EQ(name(0), "Steel M2-5-2  (E:221)") << c.file;
            EXPECT_EQ(name(1), "TiN  (E:590)");
            EXPECT_EQ(name(2), "Titanium Nitride (TiN)  (E:450)");
            EXPECT_EQ(name(3), "Titanium (Ti)  (E:115,7)");
            EXPECT_EQ(name(14), "Titanium Nitride (TiN)  (E:450)");
            EXPECT_EQ(name(15), "Titanium (Ti)  (E:115,7)");
        } else {
            for (int i = 0; i < 16; ++i)
                EXPECT_EQ(name(i), "user defined") << i;
        }
        EXPECT_EQ(p->getELayerValueInGigaPascal(0), 221);
        EXPECT_EQ(p->getNyLayerValue(0), 0.3);
        EXPECT_EQ(p->getELayerValueInGigaPascal(1), 590);
        EXPECT_EQ(p->getNyLayerValue(1), 0.25);
        EXPECT_EQ(p->getELayerValueInGigaPascal(2), 450);
        EXPECT_EQ(p->getNyLayerValue(2), 0.22);
        EXPECT_EQ(p->getELayerValueInGigaPascal(3), 115.7);
        EXPECT_EQ(p->getNyLayerValue(3), 0.321);
        EXPECT_EQ(p->getSubstrateMaxVMisesValue(), formatFloatGeneral(1.5));
        EXPECT_EQ(p->line(0)->getMaxTensileValueInGigaPascal(), 1);
        EXPECT_EQ(p->line(2)->getMaxVMisesValueInGigaPascal(), 18);
        EXPECT_EQ(p->line(2)->getMaxHydroStaticValueInGigaPascal(), 6);
        for (int i = 1; i < 16; ++i) {
            EXPECT_EQ(p->getHeightLayerValueInMicroMeter(i), 1) << i;
            EXPECT_FALSE(p->getUseLayerValue(i)) << i;
        }
    }
    // In layer-selection mode a file that selects nothing selects layer 1.
    TestMaterialPage s;
    s.layerSelection = true;
    s->loadInputsFromFile(*iniWith("/elsewhere/other.ini", {"[material]", "layer1_opselected=0"}));
    EXPECT_TRUE(s->isLayerSelected(1));
}

TEST(MaterialSection, NamesThatDoNotCarryTheirModulusOrAreBlankBecomeUserDefined)
{
    TestMaterialPage p;
    auto ini =
        iniWith("/data/current.ini",
                {"[material]", "substrat_matname=   ", "layer1_matname=", "layer2_matname=TiN  (E:590)",
                 "layer2_E=450", "layer3_matname=Titanium (Ti)  (E:115.7)", "layer3_E=115,7",
                 "layer4_matname=Hard coat (E:300)", "layer4_E=300", "layer5_ny=0,3", "layer6_ny=0.3",
                 "layer1_maxvmises=2,5", "layer1_maxtensile=1.25", "layer1_s=1", "LAYER7_S=1",
                 "layer8_matname=Titanium (Ti)  (E:115,7)", "layer8_E=.7", "layer9_matname=TiN  (E:590)",
                 "layer9_E=90"});
    p->loadInputsFromFile(*ini);
    // The whole modulus must match, not only its last digits.
    EXPECT_EQ(p->getMaterialName(8), "user defined");
    EXPECT_EQ(p->getMaterialName(9), "user defined");
    EXPECT_EQ(p->getMaterialName(0), "user defined");
    EXPECT_EQ(p->getMaterialName(1), "user defined");
    EXPECT_EQ(p->getMaterialName(2), "user defined");
    EXPECT_EQ(p->getELayerValueInGigaPascal(2), 450);
    // Either separator in the modulus matches.
    EXPECT_EQ(p->getMaterialName(3), "Titanium (Ti)  (E:115.7)");
    EXPECT_EQ(p->getMaterialName(4), "Hard coat (E:300)");
    EXPECT_EQ(p->getNyLayerValue(5), 0.3);
    EXPECT_EQ(p->getNyLayerValue(6), 0.3);
    // Limits stored as text with either separator are read as numbers.
    EXPECT_EQ(p->line(1)->getMaxVMisesValueInGigaPascal(), 2.5);
    EXPECT_EQ(p->line(1)->getMaxTensileValueInGigaPascal(), 1.25);
    EXPECT_TRUE(p->getUseLayerValue(1));
    EXPECT_TRUE(p->getUseLayerValue(7));
}

TEST(MaterialSection, ANameKeepsItsMaterialOnlyWhenItEndsWithItsWholeModulus)
{
    struct Case {
        const char* name;
        const char* emod;
        bool kept;
    };
    const Case cases[] = {
        {"Hard coat (E:300)", "300", true},
        {"(E:300)", "300", true},              // nothing before the modulus
        {"E:300)", "300", false},              // shorter than "(E:" + modulus + ")"
        {"Hard coat (E:300)", "\t300 ", true}, // the modulus text is taken trimmed
        {"Hard coat (E:300) x", "300", false}, // something after the modulus
        {"Hard coat (E:1,5)", "1.5", true},    // either separator on either side
        {"Hard coat (E:1.5)", "1,5", true},
        {"Hard coat (e:300)", "300", false}, // case counts
        {"Hard coat (E:300]", "300", false},
        {"Hard coat [E:300)", "300", false},
        {"Hard coat (E;300)", "300", false},
        {"Hard coat (E:3000)", "300", false},
        {"Hard coat (E:)", "", true}, // an empty modulus matches an empty one
        {"Hard coat (E:300)", "", false},
    };
    TestMaterialPage p;
    TextList lines{"[material]"};
    int layer = 1;
    for (const Case& c : cases) {
        lines.push_back("layer" + std::to_string(layer) + "_matname=" + c.name);
        lines.push_back("layer" + std::to_string(layer) + "_E=" + c.emod);
        ++layer;
    }
    p->loadInputsFromFile(*iniWith("/data/current.ini", lines));
    layer = 1;
    for (const Case& c : cases) {
        const std::string expected = c.kept ? c.name : "user defined";
        EXPECT_EQ(p->getMaterialName(layer), expected) << c.name << " / '" << c.emod << "'";
        ++layer;
    }
}

TextList keysOf(const TextList& aLines)
{
    TextList keys;
    for (const auto& l : aLines)
        keys.push_back(l.substr(0, l.find('=')));
    return keys;
}

TEST(MaterialSection, WritesTheKeysInTheirOrderAndReadsBackTheSameBytes)
{
    TestMaterialPage p;
    auto ini = fixture("two-layers.ini");
    p->loadInputsFromFile(*ini);
    ASSERT_TRUE(p->getUseLayerValue(2));
    auto first = iniWith("/elsewhere/saved.ini", {"[general]", "projecttype=0", "[material]", "stale=1"});
    p->saveInputs(*first);
    first->setActiveSection("material");
    std::istringstream golden(
        test::readFileBytes(test::fixturePath("pages/material/material-section-keys.txt")));
    TextList expected;
    for (std::string k; std::getline(golden, k);)
        expected.push_back(k);
    EXPECT_EQ(keysOf(first->getSectionValues()), expected);

    // Save, load into a fresh page and save again: the same bytes. The file
    // is another project, yet its stored names stay.
    TestMaterialPage again;
    again->loadInputsFromFile(*first);
    EXPECT_EQ(again->getMaterialName(2), "Titanium (Ti)  (E:115.7)");
    EXPECT_EQ(again->getHeightLayerValueInMicroMeter(2), 0.5);
    auto second = iniWith("/elsewhere/saved.ini", {"[general]", "projecttype=0"});
    again->saveInputs(*second);
    EXPECT_EQ(first->getData(), second->getData());
}

// A file that answers its reads as the inner one, but lists for the active
// section every key the page writes that the inner file holds, spelt as the
// page spells it, with the value a look-up of that key answers: a reader of
// the listed texts then reads what looking up every key reads.
class LookedUpKeys : public test::ForwardingIni {
public:
    LookedUpKeys(IOrvikIniFilePtr aInner, TextList aKeys)
        : ForwardingIni(std::move(aInner)), fKeys(std::move(aKeys))
    {
    }
    void
    visitSectionValues(const std::function<void(std::string_view, std::string_view)>& aVisit) const override
    {
        for (const std::string& k : fKeys)
            if (inner().valueExists(k))
                aVisit(k, inner().readStringValue(k, ""));
    }

private:
    TextList fKeys;
};

TextList sectionLinesOf(const TMaterialLogic& aPage)
{
    TextList out;
    for (const TMaterialSectionLine& l : aPage.sectionLines())
        out.push_back(*l.key + "=" + l.value);
    return out;
}

// The one pass over the section finds each key as a look-up of it does:
// case folded, the first of repeated keys, no other spelling of a line
// number, nothing beyond the lines; values, numbers and reports alike.
TEST(MaterialSection, ThePassOverTheSectionReadsWhatLookingUpEveryKeyReads)
{
    const TextList cases[] = {
        // Spellings that are no key of the page come before the keys they resemble.
        {"[material]",
         "layer003_ny=0.1",
         "LAYER3_NY=0,4",
         "Layer2_e=300",
         "SUBSTRAT_E=250",
         "EmodGrad=1",
         "INYGRAD=1",
         "layer04_h=9",
         "layer4_h=2",
         "layer4_h=3",
         "LAYER4_H=5",
         "layer16_matname=Wrong",
         "layer16_h=4",
         "layer99_ny=0.2",
         "layer1000000_h=3",
         " layer5_h = 7 ",
         "layer6_h",
         "layer6_h=1.5",
         "layer7_ny=",
         "layer8_maxvmises=NAN",
         "layer9_s=abc",
         "layer10_s=0x1",
         "layer11_inx=1e400",
         "layer=1",
         "layer_ny=1",
         "layerx_ny=1",
         "layer1=5",
         "layer1_nyx=3",
         "layer1_n=3",
         "layer1\x7fny=0.45", // "_" is no letter: it has no other case
         "substrat\x7fny=0.11",
         "LAYER1\x7fNY=0.46",
         "layer-1_h=2",
         "layer+1_h=2",
         "layer12_matname=  Hard (E:300) ",
         "layer12_E=300",
         "layer13_inY=2",
         "layer0_inx=-1",
         "layer0_MAXTENSILE=2,5",
         "substrat_matname=Steel (E:200)",
         "substrat_ny=0,28",
         "viscCheckBox=1",
         "inxgrad=yes",
         "layer14_ny=x",
         "layer15_E=",
         "layer15_s=1"},
        {"[material]", "substrat_E=abc", "layer1_E=1.000,5", "layer2_ny=.5", "layer3_s=-1",
         "layer2_matname=TiN  (E:590)", "LAYER2_MATNAME=other"},
        {"[general]", "layer1_h=4", "[material]"},
    };
    for (const TextList& lines : cases) {
        TestMaterialPage listed, looked;
        listed.viscosity = looked.viscosity = true;
        RecordErrors listedErrors;
        listed->loadInputsFromFile(*iniWith("/data/current.ini", lines));
        const std::vector<int> listedNumbers = listedErrors.numbers;
        const std::vector<std::string> listedTexts = listedErrors.texts;
        TextList keys;
        for (const TMaterialSectionLine& l : looked->sectionLines())
            keys.push_back(*l.key);
        RecordErrors lookedErrors;
        LookedUpKeys ini(iniWith("/data/current.ini", lines), keys);
        looked->loadInputsFromFile(ini);
        EXPECT_EQ(sectionLinesOf(*listed), sectionLinesOf(*looked)) << lines[1];
        EXPECT_EQ(listedNumbers, lookedErrors.numbers) << lines[1];
        EXPECT_EQ(listedTexts, lookedErrors.texts) << lines[1];
    }
    // The first case is no vacuous one.
    TestMaterialPage p;
    p->loadInputsFromFile(*iniWith("/data/current.ini", cases[0]));
    EXPECT_EQ(p->getNyLayerValue(3), 0.4);
    EXPECT_EQ(p->getELayerValueInGigaPascal(2), 300);
    EXPECT_EQ(p->getHeightLayerValueInMicroMeter(4), 2);
    EXPECT_EQ(p->getHeightLayerValueInMicroMeter(5), 7);
    EXPECT_EQ(p->getHeightLayerValueInMicroMeter(6), 1.5);
    EXPECT_TRUE(p->isEmodGradientChecked());
    EXPECT_TRUE(p->isIntrinsicYGradientChecked());
    EXPECT_EQ(p->getMaterialName(0), "Steel (E:200)");
    EXPECT_EQ(p->getMaterialName(12), "Hard (E:300)");
    EXPECT_EQ(p->getIntrinsicYLayerValueInGigaPascal(13), 2);
    EXPECT_EQ(p->line(0)->getMaxTensileValueInGigaPascal(), 2.5);
}

// A number's text is taken again where the value repeats down a column or
// alternates with another; every line's text is still that of its own value.
TEST(MaterialSection, EveryNumberIsWrittenAsItsOwnText)
{
    const char separator = getDecimalSeparator();
    // Runs of one value; values alternating two by two, signed zeros and a
    // third value between two known ones.
    const std::array<std::array<double, 16>, 2> tables{{
        {0.0, 0.0, -0.0, 1.5, 1.5, 0.1 + 0.2, 0.3, std::nan(""), 1e-310, 0.0, -2.25, -2.25, 1e300, 0.0, 7.0,
         7.0},
        {18.0, 15.0, 18.0, 15.0, 0.0, -0.0, 0.0, -0.0, 0.25, 0.321, 0.22, 0.321, 0.25, 0.22, 0.25, 18.0},
    }};
    for (const auto& values : tables)
        for (const char s : {'.', ','}) {
            setDecimalSeparator(s);
            TestMaterialPage p;
            for (int i = 0; i < 16; ++i) {
                const double v = values[i];
                const double w = values[(i + 5) % 16];
                p->setNyLayerValue(i, v);
                p->setELayerValueInGigaPascal(i, w);
                p->setHeightLayerValueInMicroMeter(i, w);
                p->setIntrinsicXLayerValueInGigaPascal(i, v);
                p->setIntrinsicYLayerValueInGigaPascal(i, w);
                p->line(i)->setmaxvmisesValueinGigaPascal(v, true);
                p->line(i)->setmaxtensilestressValueInGigaPascal(w, true);
                p->line(i)->setmaxhydrostaticpressureValueInGigaPascal(v, true);
            }
            std::map<std::string, std::string> written;
            for (const TMaterialSectionLine& l : p->sectionLines())
                written[*l.key] = l.value;
            const auto at = [&](const std::string& aKey) {
                const auto found = written.find(aKey);
                return found == written.end() ? std::string("<none>") : found->second;
            };
            EXPECT_EQ(at("substrat_ny"), iniDoubleText(values[0], s));
            EXPECT_EQ(at("substrat_E"), iniDoubleText(values[5], s));
            for (int i = 0; i < 16; ++i) {
                const double v = values[i];
                const double w = values[(i + 5) % 16];
                const std::string layer = "layer" + std::to_string(i);
                if (i > 0) {
                    EXPECT_EQ(at(layer + "_ny"), iniDoubleText(v, s)) << i;
                    EXPECT_EQ(at(layer + "_E"), iniDoubleText(w, s)) << i;
                    EXPECT_EQ(at(layer + "_h"), iniDoubleText(w, s)) << i;
                }
                EXPECT_EQ(at(layer + "_inx"), iniDoubleText(v, s)) << i;
                EXPECT_EQ(at(layer + "_iny"), iniDoubleText(w, s)) << i;
                EXPECT_EQ(at(layer + "_maxvmises"), fifteenDigitText(v, s)) << i;
                EXPECT_EQ(at(layer + "_maxtensile"), fifteenDigitText(w, s)) << i;
                EXPECT_EQ(at(layer + "_maxhydrostatic"), fifteenDigitText(v, s)) << i;
            }
        }
    setDecimalSeparator(separator);
}

// The lines the page gives are the lines its save writes.
TEST(MaterialSection, TheSavedSectionHoldsThePagesLines)
{
    TestMaterialPage p;
    p->loadInputsFromFile(*fixture("two-layers.ini"));
    auto ini = iniWith("/elsewhere/saved.ini", {"[material]", "stale=1", "[after]", "x=1"});
    p->saveInputs(*ini);
    ini->setActiveSection("material");
    TextList expected;
    for (const TMaterialSectionLine& l : p->sectionLines())
        expected.push_back(*l.key + "=" + l.value);
    EXPECT_EQ(ini->getSectionValues(), expected);
    EXPECT_EQ(ini->getSectionNames(), (TextList{"after", "material"}));
}

// A project with sections on both sides of the material, saved to disk:
// the bytes the save has always written (the section moves to the end).
TEST(MaterialSection, SavingAProjectWritesTheSameBytesAsBefore)
{
    const char separator = getDecimalSeparator(); // the file holds "." numbers
    setDecimalSeparator('.');
    TestMaterialPage p;
    TextList lines = fixture("two-layers.ini")->getData();
    lines.insert(lines.end(), {"[animation]", "steps=3", "[after]", "x=1"});
    test::TempDir dir;
    auto ini = iniWith((dir / "project.ini").string(), lines);
    p->loadInputsFromFile(*ini);
    ini->setActiveSection("general");
    p->saveInputs(*ini);
    EXPECT_EQ(ini->getActiveSection(), "general");
    ini->write2Disk();
    EXPECT_EQ(test::readFileBytes(dir / "project.ini"),
              test::readFileBytes(test::fixturePath("pages/material/two-layers-saved.ini")));
    setDecimalSeparator(separator);
}

// A line whose name cannot be read, as a failing line form would do.
struct BrokenLine : TMaterialPageLine {
    std::string getSelectedMaterialName() const override { throw std::runtime_error("line 5 broken"); }
};
struct PageWithBrokenLine : TMaterialLogic {
    using TMaterialLogic::TMaterialLogic;
    std::unique_ptr<TMaterialPageLine> createLineForm(int aIndex) override
    {
        return aIndex == 5 ? std::make_unique<BrokenLine>() : std::make_unique<TMaterialPageLine>();
    }
};

TEST(MaterialSection, AFailedWriteLeavesTheOldSection)
{
    TestMaterialPage env;
    PageWithBrokenLine p(env.environment());
    p.createGUI();
    p.setELayerValueInGigaPascal(0, 200);
    p.setNyLayerValue(0, 0.3);
    auto ini = iniWith("/data/current.ini", {"[material]", "substrat_E=300", "layer1_s=1", "[after]", "x=1"});
    const TextList before = ini->getData();
    RecordErrors errors;
    p.saveInputs(*ini);
    EXPECT_EQ(errors.numbers, std::vector<int>{409});
    EXPECT_EQ(errors.texts, std::vector<std::string>{"line 5 broken"});
    EXPECT_EQ(ini->getData(), before);
}

TEST(MaterialSection, ProjectDataCarriesThePageButNotItsNames)
{
    TestMaterialPage p;
    auto ini = fixture("two-layers.ini");
    p->loadInputsFromFile(*ini);
    p->setIntrinsicXLayerValueInGigaPascal(2, -1.5);
    p->setIntrinsicXGradientChecked(true);
    TMaterialPageData data(15, nullptr);
    p->setInputData(data);
    EXPECT_TRUE(data.dataWasSet());
    EXPECT_EQ(data.getMaterialName(1), "TiN  (E:590)");
    TestMaterialPage copy;
    copy->loadProjectData(data);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(copy->getELayerValueInGigaPascal(i), p->getELayerValueInGigaPascal(i)) << i;
        EXPECT_EQ(copy->getNyLayerValue(i), p->getNyLayerValue(i)) << i;
        EXPECT_EQ(copy->getUseLayerValue(i), p->getUseLayerValue(i)) << i;
        EXPECT_EQ(copy->getHeightLayerValueInMicroMeter(i), p->getHeightLayerValueInMicroMeter(i)) << i;
        EXPECT_EQ(copy->getLayerMaxVMisesValue(i), p->getLayerMaxVMisesValue(i)) << i;
    }
    EXPECT_EQ(copy->getIntrinsicXLayerValueInGigaPascal(2), -1.5);
    // The data's gradient switches are its own (set by its owner), not the page's boxes.
    EXPECT_FALSE(copy->isIntrinsicXGradientChecked());
    EXPECT_EQ(copy->getMaterialName(1), "");
}

struct UnknownMaterials : IDBPage {
    int asks = 0, adds = 0;
    bool isDatabaseLoaded() override { return true; }
    bool lookUp(const std::string&, double, double) override { return false; }
    bool askAdd(const std::string&, const std::string&, const std::string&) override
    {
        ++asks;
        return true;
    }
    void add(const std::string&, const std::string&, const std::string&) override { ++adds; }
    std::vector<std::string> getMaterialList() override { return {}; }
};

TEST(MaterialSection, AnAddedMaterialRestartsTheReadOnlyOnce)
{
    auto db = std::make_shared<UnknownMaterials>();
    TMaterialPageNeighbours n;
    n.dbPage = db;
    TestMaterialPage p(n);
    p->environment().databaseAvailable = [] { return true; };
    auto ini =
        iniWith("/data/current.ini", {"[material]", "substrat_matname=Glass  (E:70)", "substrat_E=70"});
    p->loadInputsFromFile(*ini);
    EXPECT_EQ(db->asks, 1);
    EXPECT_EQ(db->adds, 1);
    // The database still does not know it: the second pass names it so.
    EXPECT_EQ(p->getMaterialName(0), "user defined");
    EXPECT_EQ(p->getELayerValueInGigaPascal(0), 70);
}

TEST(MaterialSection, BadNumbersAreReportedOnceAndTheMaterialStays)
{
    TestMaterialPage p;
    p.material.setUsedLayers(1);
    p.material.setPureEmodValueInGigaPascal(2, 500);
    const TMaterialParam before(p.material);
    auto ini = fixture("bad-input.ini");
    RecordErrors errors;
    p->loadInputs(*ini);
    // The unreadable modulus keeps the standard value; the hand-over stops
    // at the first refused line (ny 0.7) and changes nothing.
    EXPECT_EQ(errors.numbers, (std::vector<int>{416, 413}));
    EXPECT_EQ(errors.texts[0], "substrat_E=abc");
    EXPECT_EQ(p->getELayerValueInGigaPascal(0), 221);
    EXPECT_EQ(p.material.getUsedLayers(), 1);
    EXPECT_EQ(p.material.getEmodArray(), before.getEmodArray());
}

// A modulus or ny text is read as the reader reads it with every "," and "."
// made the decimal separator; an unreadable one is reported with its key and
// the line keeps its standard value. (The file trims the values' blanks.)
TEST(MaterialSection, ModulusAndNyTextsReadWithEverySeparatorMadeLocal)
{
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    for (const std::string text :
         {"1,5", "1.5", "2,25",  "1, 5", "1.000,5", "1,000.5", "0,1,2", "1.2.3", ",5", "5,", "",
          "abc", "1e3", "1,5e2", "-0",   "nan",     "inf",     "1..5",  ",,",    ".,", "+3"}) {
        struct Key {
            std::string key;
            int line;
            bool emod;
            std::string fallback;
        };
        const Key keys[] = {{"substrat_E", 0, true, "221"},
                            {"substrat_ny", 0, false, "0.3"},
                            {"layer1_ny", 1, false, "0,25"},
                            {"layer1_E", 1, true, "590"}};
        TextList lines{"[material]"};
        std::vector<std::string> expectedTexts;
        for (const Key& k : keys) {
            lines.push_back(k.key + "=" + text);
            try {
                strToFloatAnySeparator(toLocalDecimalSeparator(text));
            } catch (const ConvertError&) {
                expectedTexts.push_back(k.key + "=" + text);
            }
        }
        TestMaterialPage p;
        RecordErrors errors;
        p->loadInputsFromFile(*iniWith("/data/current.ini", lines));
        EXPECT_EQ(errors.texts, expectedTexts) << text;
        for (const Key& k : keys) {
            double expected = 0;
            try {
                expected = strToFloatAnySeparator(toLocalDecimalSeparator(text));
            } catch (const ConvertError&) {
                expected = strToFloatAnySeparator(toLocalDecimalSeparator(k.fallback));
            }
            const double read = k.emod ? p->getELayerValueInGigaPascal(k.line) : p->getNyLayerValue(k.line);
            EXPECT_EQ(bits(read), bits(expected)) << k.key << "=" << text;
        }
    }
}

// Texts repeat and alternate down a column; each line still gets the number
// of its own text and every unreadable one is reported.
TEST(MaterialSection, EveryLineGetsTheNumberOfItsOwnText)
{
    const char* const emods[] = {"1,5", "1,5", "2", "1.5", "1,5",  "abc",   "abc",
                                 "2",   "-0",  "0", "-0",  "1,50", "0,1,2", "0,1,2"};
    const char* const nys[] = {"0,3", "0,2", "0,3", "0,2", "x", "0,3", "x",
                               "0,2", "0,2", "0,4", "0,3", "",  "",    "0,3"};
    TextList lines{"[material]"};
    for (int i = 1; i <= 14; ++i) {
        lines.push_back("layer" + std::to_string(i) + "_E=" + emods[i - 1]);
        lines.push_back("layer" + std::to_string(i) + "_ny=" + nys[i - 1]);
    }
    TestMaterialPage p;
    RecordErrors errors;
    p->loadInputsFromFile(*iniWith("/data/current.ini", lines));
    std::vector<std::string> expectedTexts;
    const auto number = [&](const std::string& aKey, const char* aText, const std::string& aFallback) {
        try {
            return strToFloatAnySeparator(toLocalDecimalSeparator(aText));
        } catch (const ConvertError&) {
            expectedTexts.push_back(aKey + "=" + aText);
            return strToFloatAnySeparator(toLocalDecimalSeparator(aFallback));
        }
    };
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    for (int i = 1; i <= 14; ++i) {
        const auto& st = materialPageStandard(i);
        const std::string layer = "layer" + std::to_string(i);
        const double ny = number(layer + "_ny", nys[i - 1], st.ny);
        const double emod = number(layer + "_E", emods[i - 1], st.emod);
        EXPECT_EQ(bits(p->getNyLayerValue(i)), bits(ny)) << i;
        EXPECT_EQ(bits(p->getELayerValueInGigaPascal(i)), bits(emod)) << i;
    }
    EXPECT_EQ(errors.texts, expectedTexts);
}

// A flag reads as the file reads it, whether the page takes its text itself
// or not.
TEST(MaterialSection, FlagsReadAsTheFileReadsThem)
{
    for (const std::string text :
         {"0", "1", "01", "10", "2", "-1", "0x1", "$1", "+1", "+0", "abc", "", "1e0", "1.0"})
        for (const bool repeated : {false, true}) {
            TextList lines{"[material]", "layer1_s=" + text, "emodgrad=" + text, "inxgrad=" + text,
                           "viscCheckBox=" + text};
            if (repeated)
                for (const char* key : {"layer1_s=", "emodgrad=", "inxgrad=", "viscCheckBox="})
                    lines.push_back(key + std::string(text == "1" ? "0" : "1"));
            auto ini = iniWith("/data/current.ini", lines);
            TestMaterialPage p;
            p.viscosity = true;
            p->loadInputsFromFile(*ini);
            ini->setActiveSection("material");
            EXPECT_EQ(p->getUseLayerValue(1), ini->readBooleanValue("layer1_s", false)) << text;
            EXPECT_EQ(p->isEmodGradientChecked(), ini->readBooleanValue("emodgrad", false)) << text;
            EXPECT_EQ(p->isIntrinsicXGradientChecked(), ini->readBooleanValue("inxgrad", false)) << text;
            EXPECT_EQ(p->getViscousCBChecked(), ini->readBooleanValue("viscCheckBox", false)) << text;
        }
}

TEST(MaterialSection, TheLoaderFillsTheGivenMaterial)
{
    TestMaterialPage p;
    TMaterialParam own(15);
    IMaterialPageLoader& loader = *p;
    loader.loadAndSetInputs(*fixture("two-layers.ini"), own);
    EXPECT_EQ(own.getUsedLayers(), 2);
    EXPECT_DOUBLE_EQ(own.getPureEmodValueInGigaPascal(1, 0), 590);
    EXPECT_EQ(own.getHeightValue(2), 2.5);
    // The program-wide material is not touched.
    EXPECT_EQ(p.material.getUsedLayers(), 0);
}

TEST(MaterialSection, AFieldReadFromDiskTakesItsMaterialThroughThePage)
{
    TestMaterialPage p;
    RecordErrors errors;
    // The project has no value files: the field stays empty, its material
    // is still read through the page.
    auto field = TQVCalculatedField::createFromFile(
        "other", test::fixturePath("pages/material/two-layers.ini").string(), nullptr, false, false, nullptr,
        *p, 15, false);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getMaterialParams()->getUsedLayers(), 2);
    EXPECT_DOUBLE_EQ(field->getMaterialParams()->getPureEmodValueInGigaPascal(1, 0), 590);
    EXPECT_EQ(p.material.getUsedLayers(), 0);
}

} // namespace
} // namespace lamivex
