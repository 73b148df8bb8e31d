#include "views/animation/AniStepValues.h"

#include "AnimationTestSupport.h"
#include "core/base/NumberText.h"
#include "core/params/MaterialParam.h"
#include "data/fields/QVField.h"
#include "persistence/ProjectDataValues.h"
#include "views/fieldplot/FieldWrappers.h"

#include <gtest/gtest.h>

#include <fstream>

namespace lamivex {
namespace {

// Expected texts are written with a point and converted here, because the formatters use the
// current decimal separator. Every point in the text is replaced, so a unit containing one would
// change too.
std::string dot(std::string text)
{
    for (char& c : text)
        if (c == '.')
            c = getDecimalSeparator();
    return text;
}

TEST(StepValueBox, PrefixFormatting)
{
    struct Case {
        std::string text;
        std::string expected;
    };
    // The second argument is the power of ten the value already carries: 1141 with 9 is 1141e9 Pa,
    // shown as 1.141 TPa. Without a prefix two spaces remain, as in "5  N". For contact values,
    // true shows the radius and false the circle's area: radius 2 gives pi * 4 = 12.57. A negative
    // tilt is shown as zero.
    const Case cases[] = {
        {formatPrefixedValue(0.0123, 0, "N"), dot("12.3 mN")},
        {formatPrefixedValue(5, 0, "N"), "5  N"},
        {formatPrefixedValue(2500, 0, "N"), dot("2.5 kN")},
        {formatContactValue(2, true), "2 \xC2\xB5m"},
        {formatContactValue(2, false), dot("12.57 \xC2\xB5m\xC2\xB2")},
        {formatContactValue(800, false), dot("2.011 mm\xC2\xB2")},
        {formatPrefixedValue(210, 9, "Pa"), "210 GPa"},
        {formatPrefixedValue(1141, 9, "Pa"), dot("1.141 TPa")},
        {formatTiltingAngle(tiltingAngleFromDegree(0)), "0\xC2\xB0"},
        {formatTiltingAngle(tiltingAngleFromDegree(-3)), "0\xC2\xB0"},
        {formatTiltingAngle(tiltingAngleFromDegree(12.5)), dot("12.5 \xC2\xB0")},
        {formatPrefixedValue(3, -6, "m"), "3 \xC2\xB5m"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(StepValueBox, RowsAndPacking)
{
    TStepValueBox box;
    TShowValuesRecord o;
    o.f = true;
    o.t = true;
    box.arrangeLabels(o);
    std::vector<int> visible;
    for (int r = 1; r <= kValueRowCount; ++r)
        if (box.isRowVisible(r))
            visible.push_back(r);
    EXPECT_EQ(visible, (std::vector<int>{1, 5, 12}));
    // Visible rows are packed 24 apart from a top of 8, so the hidden rows between 1, 5 and 12
    // leave no gap.
    EXPECT_EQ(box.rowTop(1), 8);
    EXPECT_EQ(box.rowTop(5), 32);
    EXPECT_EQ(box.rowTop(12), 56);

    TForcesRecord f;
    f.f = 0.0123;
    f.t = 1.5;
    f.alpha = 0.25;
    box.setlabels(f, true);
    EXPECT_EQ(box.rowValue(1), dot("12.3 mN"));
    EXPECT_EQ(box.rowValue(12), dot("1.5 s"));
    // Row 10 is hidden here but still receives its value, so visibility and content are
    // independent.
    EXPECT_EQ(box.rowValue(10), dot("0.25"));
    EXPECT_EQ(valueRowName(6), "contact radius:");
}

// A field whose extremes are the component times the step.
class StepField : public TQVFieldForwarding {
public:
    // The body runs after the members are built, so the inner field is complete when its address
    // is handed over.
    explicit StepField(int calcLength) : fLength(calcLength) { setInnerField(&fInner); }
    int getCalculatedAniLength() const override { return fLength; }
    double getLocalMaxValue(int c, int s) const override { return c * s; }
    // Component 5 gets a minimum of larger magnitude than its maximum. At step 2 these are -20 and
    // 10, and the table must show the negative one with its sign.
    double getLocalMinValue(int c, int s) const override { return c == 5 ? -10.0 * s : 0.0; }

private:
    TQVField fInner;
    int fLength;
};

TEST(StepTable, HeaderRowsAndMissingExtremes)
{
    TAnimationList list;
    for (int i = 0; i < 3; ++i) {
        TAniListItem item;
        item.f = 1.5 + i;
        item.x = 0.25 * i;
        item.beta = tiltingAngleFromDegree(0);
        list.addAniToList(item);
    }
    TMaterialParam mat(3);
    TShowValuesRecord none;
    const std::string micro = "\xC2\xB5";
    // Both decimal separators are tried; columns are split by semicolons, so a decimal comma can't
    // break a row.
    for (char sep : {'.', ','}) {
        const std::string d(1, sep);
        StepField field(2);
        TShowValuesRecord o;
        o.f = true;
        o.mta = true;
        // The field is read backwards from its calculated length: with length 2, rows 1, 2 and 3
        // take field steps 2, 1 and 0. Numbers appear multiplied by 1000, so the shear minimum of
        // -10 * 2 becomes -20000 in row 1.
        const std::string table = buildStepTable(list, mat, &field, o, sep);
        EXPECT_EQ(table, "step;normal force (N);tilting moment angle (\xC2\xB0);x (" + micro +
                             "m);max von Mises stress (GPa);max tensile stress (GPa);shear stress xz (GPa)\n"
                             "1;1" +
                             d +
                             "5;0;0;20000;2000;-20000\n"
                             "2;2" +
                             d + "5;0;0" + d +
                             "25;10000;1000;-10000\n"
                             "3;3" +
                             d + "5;0;0" + d + "5;0;0;0\n")
            << sep;
        // A field shorter than the list, and no field: those extremes stay empty.
        StepField shorter(1);
        // Length 1 covers field steps 1 and 0, which serve rows 1 and 2. Row 3 has no field step
        // left, so its three cells are empty rather than zero, and the separators stay to keep the
        // columns aligned.
        const std::string part = buildStepTable(list, mat, &shorter, none, sep);
        EXPECT_NE(part.find("\n1;0;10000;1000;-10000\n"), std::string::npos) << part;
        EXPECT_NE(part.find("\n3;0" + d + "5;;;\n"), std::string::npos) << part;
        const std::string bare = buildStepTable(list, mat, nullptr, none, sep);
        EXPECT_EQ(bare.substr(0, 5), "step;");
        EXPECT_NE(bare.find("\n2;0" + d + "25;;;\n"), std::string::npos) << bare;
    }
}

TEST(StepTable, ExportWritesUtf8AndReportsFailure)
{
    TAnimationList list;
    list.addAniToList(TAniListItem{});
    TMaterialParam mat(3);
    const auto dir = test::processTempPath("steptable");
    std::filesystem::create_directories(dir);
    const auto file = (dir / "steps.csv").string();
    std::vector<int> messages;
    const TAnimationReport report = [&messages](int n, const std::string&) { messages.push_back(n); };
    ASSERT_TRUE(exportStepValues(file, list, mat, nullptr, defaultShowValues(), report));
    // Binary mode leaves the bytes as written, so the UTF-8 micro sign can be compared directly.
    std::ifstream in(file, std::ios::binary);
    std::string head;
    std::getline(in, head);
    EXPECT_NE(head.find("contact radius (\xC2\xB5m)"), std::string::npos);
    // The parent folders don't exist, so the file can't be opened. The export returns false and
    // reports it.
    EXPECT_FALSE(exportStepValues((dir / "no" / "such" / "x.csv").string(), list, mat, nullptr,
                                  defaultShowValues(), report));
    // A single entry also shows that the successful export before it reported nothing.
    EXPECT_EQ(messages, (std::vector<int>{kMsgStepTableNotWritten}));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace lamivex
