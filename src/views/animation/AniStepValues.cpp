/*
 * Turns the force values of animation steps into text in two forms. TStepValueBox holds short
 * labels with unit prefixes for one step and stacks the rows that are switched on. buildStepTable
 * writes the steps of a list as semicolon-separated lines in fixed units, adding stresses from the
 * field where it has them, and exportStepValues saves that text to a file. Both forms take their
 * row or column choice from TShowValuesRecord.
 */
#include "views/animation/AniStepValues.h"

#include "core/base/AtomicFileWriter.h"
#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"
#include "data/fields/QVField.h"
#include "persistence/ProjectDataValues.h"

#include <cmath>
#include <numbers>

namespace lamivex {
namespace {

const char* const kDegree = "\xC2\xB0";
const char* const kMicro = "\xC2\xB5";
const char* const kSquare = "\xC2\xB2";

std::string general(double v, int digits)
{
    return formatFloatGeneral(v, digits, getDecimalSeparator());
}

// The clamp keeps the exponent within int8 range, so the cast cannot wrap to a wrong prefix.
std::string prefixText(double v, int exponent, const std::string& unit)
{
    return general(v, 4) + " " +
           getUnitPrefixUtf8(static_cast<std::int8_t>(std::clamp(exponent, -128, 127))) + unit;
}

// Anything below 1e-6 degrees, negative angles included, counts as zero.
double degreesOf(double aInternal)
{
    const double d = tiltingAngleToDegree(aInternal);
    return d < 1e-6 ? 0.0 : d;
}

// Row r has its name at index r - 1. The values in setlabels and the flags in arrangeLabels follow
// this same order, so a new row must go into all three at the same place.
const std::array<std::string, kValueRowCount> kRowNames = {"normal force:",
                                                           "lateral force Tx:",
                                                           "lateral force Ty:",
                                                           "torque:",
                                                           "x position:",
                                                           "contact radius:",
                                                           "tilting load:",
                                                           "local tilting angle:",
                                                           "Young's modulus:",
                                                           "B:",
                                                           "n:",
                                                           "time:",
                                                           "c0:",
                                                           "c2:",
                                                           "c4:",
                                                           "c6:"};

} // namespace

// normalizeToEngineeringRange rescales v in place and returns the power of ten it applied, which
// is taken off the exponent again. If 0.0025 N becomes 2.5 with k = 3, the prefix is the one for
// -3.
std::string formatPrefixedValue(double aValue, int aBaseExponent, const std::string& aUnit)
{
    double v = aValue;
    const int k = normalizeToEngineeringRange(v, 3);
    return prefixText(v, aBaseExponent - k, aUnit);
}

std::string formatContactValue(double aRadiusMicrometres, bool aShowRadius)
{
    double a = aRadiusMicrometres;
    const int k = normalizeToEngineeringRange(a, 3);
    if (aShowRadius)
        return prefixText(a, -k - 6, "m");
    // The prefix belongs to the length and is squared with it, so a step of 3 in the exponent is a
    // factor of 1e6 in the area. With a = 600 and k = 0 the area is about 1130973 at exponent -6,
    // which becomes 1.131 at exponent -3.
    double area = std::numbers::pi * a * a;
    int exponent = -k - 6;
    if (area > 1e6) {
        area /= 1e6;
        exponent += 3;
    }
    return prefixText(area, exponent, std::string("m") + kSquare);
}

std::string formatTiltingAngle(double aInternalAngle)
{
    const double d = degreesOf(aInternalAngle);
    if (d == 0.0)
        return std::string("0") + kDegree;
    return general(d, 4) + " " + kDegree;
}

// Rows count from 1; a row outside 1 to kValueRowCount makes at() throw std::out_of_range.
const std::string& valueRowName(int aRow)
{
    return kRowNames.at(static_cast<std::size_t>(aRow - 1));
}

TStepValueBox::TStepValueBox()
{
    for (int r = 1; r <= kValueRowCount; ++r) {
        fVisible[idx(r)] = true;
        fTops[idx(r)] = 8 + 24 * (r - 1);
    }
}

// The second argument is the power of ten of the incoming unit: 0 for newtons, -6 for micrometres,
// 9 for gigapascals.
void TStepValueBox::setlabels(const TForcesRecord& aForces, bool aShowRadius)
{
    fValues[0] = formatPrefixedValue(aForces.f, 0, "N");
    fValues[1] = formatPrefixedValue(aForces.tx, 0, "N");
    fValues[2] = formatPrefixedValue(aForces.ty, 0, "N");
    fValues[3] = formatPrefixedValue(aForces.fr, 0, "N");
    fValues[4] = formatPrefixedValue(aForces.x, -6, "m");
    fValues[5] = formatContactValue(aForces.a, aShowRadius);
    fValues[6] = formatPrefixedValue(aForces.mt, 0, "N");
    fValues[7] = formatTiltingAngle(aForces.beta);
    fValues[8] = formatPrefixedValue(aForces.emod, 9, "Pa");
    fValues[9] = general(aForces.alpha, 4);
    fValues[10] = general(aForces.atild, 4);
    fValues[11] = general(aForces.t, 4) + " s";
    fValues[12] = general(aForces.c0, 4);
    fValues[13] = general(aForces.c2, 4);
    fValues[14] = general(aForces.c4, 4);
    fValues[15] = general(aForces.c6, 4);
}

// Stacks the visible rows 24 apart without gaps, starting lower when the head is shown. Without
// the head and with the first two rows off, the third lands at 8. Hidden rows keep their old top.
// The x position has no switch and stays visible.
void TStepValueBox::arrangeLabels(const TShowValuesRecord& o)
{
    const bool shown[kValueRowCount] = {o.f,   o.tx,  o.ty,  o.rot, true, o.a,  o.mt, o.mta,
                                        o.mat, o.ind, o.ind, o.t,   o.c0, o.c2, o.c4, o.c6};
    int top = fHeadVisible ? 24 : 8;
    for (int r = 1; r <= kValueRowCount; ++r) {
        fVisible[idx(r)] = shown[r - 1];
        if (shown[r - 1]) {
            fTops[idx(r)] = top;
            top += 24;
        }
    }
}

// aSeparator is the decimal separator only; columns are split by semicolons, so a decimal comma
// does not break a row. Numbers get 15 digits here against 4 in the labels.
std::string buildStepTable(const TAnimationList& aList, const TMaterialParam& aMaterial,
                           const IQVField* aField, const TShowValuesRecord& o, char aSeparator)
{
    const auto num = [aSeparator](double v) { return formatFloatGeneral(v, 15, aSeparator); };
    const std::string micro = kMicro;
    std::string out = "step";
    const auto head = [&out](bool on, const std::string& title) {
        if (on)
            out += ";" + title;
    };
    // These titles and the cell calls in the loop must keep the same order and the same flags, or
    // values end up under the wrong heading.
    head(o.f, "normal force (N)");
    head(o.tx, "lateral force x (N)");
    head(o.ty, "lateral force y (N)");
    head(o.rot, "rotation force (N)");
    head(o.mt, "tilting moment (N)");
    head(o.mta, std::string("tilting moment angle (") + kDegree + ")");
    head(o.a, "contact radius (" + micro + "m)");
    head(o.mat, "Young's modulus (GPa)");
    head(o.ind, "effective indenter B");
    head(o.ind, "effective indenter n");
    head(o.t, "time (s)");
    head(o.c0, "c0");
    head(o.c2, "c2");
    head(o.c4, "c4");
    head(o.c6, "c6");
    out += ";x (" + micro + "m);max von Mises stress (GPa);max tensile stress (GPa);shear stress xz (GPa)\n";

    const int size = aList.getAniListSize();
    const int calcLength = aField ? aField->getCalculatedAniLength() : -1;
    for (int i = 0; i < size; ++i) {
        const TAniListItem* item = aList.getAniItem(i);
        // A missing item ends the table, so it can have fewer rows than the list's size.
        if (!item)
            break;
        const TForcesRecord v = aList.getAniStepValues(*item, aMaterial);
        std::string line = std::to_string(i + 1);
        const auto cell = [&line, &num](bool on, double value) {
            if (on)
                line += ";" + num(value);
        };
        cell(o.f, v.f);
        cell(o.tx, v.tx);
        cell(o.ty, v.ty);
        cell(o.rot, v.fr);
        cell(o.mt, v.mt);
        cell(o.mta, degreesOf(v.beta));
        cell(o.a, v.a);
        cell(o.mat, v.emod);
        cell(o.ind, v.alpha);
        cell(o.ind, v.atild);
        cell(o.t, v.t);
        cell(o.c0, v.c0);
        cell(o.c2, v.c2);
        cell(o.c4, v.c4);
        cell(o.c6, v.c6);
        line += ";" + num(item->x);
        // The field's steps are read in reverse: with calcLength 5, the first row takes s = 5 and
        // the sixth s = 0. The seventh gets -1 and so no stresses.
        const int s = calcLength - i;
        if (aField && s >= 0 && s <= calcLength) {
            const double smax = aField->getLocalMaxValue(5, s);
            const double smin = aField->getLocalMinValue(5, s);
            // Keeps the sign of the extreme with the larger magnitude: -3 and 2 give -3. On a tie
            // the maximum wins.
            const double shear = std::fabs(smin) > std::fabs(smax) ? smin : smax;
            line += ";" + num(aField->getLocalMaxValue(10, s) * 1000) + ";" +
                    num(aField->getLocalMaxValue(1, s) * 1000) + ";" + num(shear * 1000);
        } else {
            // Three empty cells keep the column count equal to the header's.
            line += ";;;";
        }
        out += line + "\n";
    }
    return out;
}

// The table is built inside the try block too, so a standard exception from either building or
// writing is reported with the file name and returned as false.
bool exportStepValues(const std::string& aFileName, const TAnimationList& aList,
                      const TMaterialParam& aMaterial, const IQVField* aField,
                      const TShowValuesRecord& aOptions, const TAnimationReport& aReport)
{
    try {
        writeWholeFileAtomically(aFileName,
                                 buildStepTable(aList, aMaterial, aField, aOptions, getDecimalSeparator()));
        return true;
    } catch (const std::exception&) {
        reportAnimationMessage(aReport, kMsgStepTableNotWritten, aFileName);
        return false;
    }
}

} // namespace lamivex
