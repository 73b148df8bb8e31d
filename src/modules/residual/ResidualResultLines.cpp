/*
 * Keeps the fit results in two parallel forms, as result objects and as a table of text cells
 * whose row 0 is the header, and moves them between the project file, a field and a CSV file.
 * Results go in through addResult, also when loading, which fits the header to the new result and
 * drops statistics rows; addAverageData therefore has to follow the last result. Stress components
 * go by an index from 0 (biaxial) to 6 that the header table, the key suffixes and the switches
 * share. Stresses are in GPa here. The project file is rebuilt from the objects, the CSV from the
 * cells.
 */
#include "modules/residual/ResidualResultLines.h"

#include "core/base/AtomicFileWriter.h"
#include "core/base/NumberText.h"
#include "data/fields/QVField.h"
#include "persistence/ini/OrvikIniFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <string_view>

namespace lamivex {

namespace {

// These four columns lead each row: resultRow, statsRow and the resize in rebuildHeaders count on
// exactly four.
constexpr const char* kFixedHeaders[] = {"measurement", "x (µm)", "y (µm)", "depth of von Mises max. (µm)"};
// The position in this table is the component index. The suffixes below and the three switches
// over the component keep the same order, so a change here has to be made in all of them.
constexpr const char* kComponentHeaders[kReferenceStressComponents] = {
    "biaxial stress (GPa)",  "normal stress x (GPa)", "normal stress y (GPa)", "normal stress z (GPa)",
    "shear stress xy (GPa)", "shear stress xz (GPa)", "shear stress yz (GPa)"};
constexpr const char* kComponentSuffixes[kReferenceStressComponents] = {"_bi", "_xx", "_yy", "_zz",
                                                                        "_xy", "_xz", "_yz"};

std::string number(double aValue)
{
    return formatFloatGeneral(aValue);
}

std::string lower(std::string aText)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 have where char is signed.
    std::transform(aText.begin(), aText.end(), aText.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return aText;
}

bool endsWithCsv(const std::string& aName)
{
    return aName.size() >= 4 && lower(aName.substr(aName.size() - 4)) == ".csv";
}

// A stored number in either separator; an absent key reads as aDefault.
bool readNumber(const IOrvikIniFile& aIni, const std::string& aKey, double aDefault, double& aOut)
{
    if (!aIni.valueExists(aKey)) {
        aOut = aDefault;
        return true;
    }
    const std::string text = aIni.readStringValue(aKey, "");
    // The point is tried first, then the comma, so 2.5 and 2,5 give the same number. Text that
    // fits neither returns false, and loadResults then skips the whole result.
    return parseFloatStrict(text, '.', aOut) || parseFloatStrict(text, ',', aOut);
}

// Reads a whole number through readNumber, so an absent key gives 0. Fractions and NaN fail the
// floor comparison; the 1e9 limit turns away infinity and keeps the cast within a 32-bit int.
bool readIndex(const IOrvikIniFile& aIni, const std::string& aKey, int& aOut)
{
    double value = 0;
    if (!readNumber(aIni, aKey, 0, value) || value != std::floor(value) || std::fabs(value) > 1e9)
        return false;
    aOut = static_cast<int>(value);
    return true;
}

void setComponent(TResidualStressValues& aStress, int aComponent, double aValue)
{
    switch (aComponent) {
    case 0:
        aStress.setBiaxialStressValue(aValue);
        break;
    case 1:
        aStress.setXXStressValue(aValue);
        break;
    case 2:
        aStress.setYYStressValue(aValue);
        break;
    case 3:
        aStress.setZZStressValue(aValue);
        break;
    case 4:
        aStress.setXYStressValue(aValue);
        break;
    case 5:
        aStress.setXZStressValue(aValue);
        break;
    case 6:
        aStress.setYZStressValue(aValue);
        break;
    default:
        break;
    }
}

// A value in GPa with the SI prefix that brings it into 1 .. 1000.
std::string stressText(double aGPa)
{
    static constexpr const char* kPrefixes[] = {"p", "n", "µ", "m", "", "k", "M", "G", "T", "P", "E"};
    // Zero would otherwise run down to the smallest prefix and infinity up to the largest, so both
    // are written plainly in GPa.
    if (aGPa == 0 || !std::isfinite(aGPa))
        return number(aGPa) + " GPa";
    // Index 7 is the G prefix, as the value comes in GPa. 0.25 is multiplied once to 250 at index
    // 6 and reads as MPa; 1500 is divided once to 1.5 at index 8 and reads as TPa. The index
    // limits end the loops at the ends of the table.
    int idx = 7;
    double value = aGPa;
    while (std::fabs(value) >= 1000 && idx < 10) {
        value /= 1000;
        ++idx;
    }
    while (std::fabs(value) < 1 && idx > 0) {
        value *= 1000;
        --idx;
    }
    return formatFloatGeneral(value, 4) + " " + kPrefixes[idx] + "Pa";
}

// A CSV cell: quoted, inner quotes doubled, a leading formula sign neutralised.
std::string csvCell(const std::string& aText)
{
    std::string text = aText;
    if (!text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@')) {
        double ignored = 0;
        // A real number keeps its sign: -0.35 stays as it is when the point is the current decimal
        // separator, while text such as =A1 gets an apostrophe in front.
        if (!parseFloatStrict(text, getDecimalSeparator(), ignored))
            text.insert(text.begin(), '\'');
    }
    // Text changed above is quoted even without a special character, so =A1 leaves as '=A1 within
    // double quotes.
    const bool quote = text.find_first_of(";\"\r\n") != std::string::npos || text != aText;
    if (!quote)
        return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

} // namespace

TResidualStressReferenceResultLines::TResidualStressReferenceResultLines(TReport aReport)
    : fReport(std::move(aReport))
{
    // rebuildHeaders writes to row 0 without a check, so the header row has to exist before the
    // first result is added.
    initResultList();
}

// Without a report function the messages are dropped, and the callers carry on as usual.
void TResidualStressReferenceResultLines::report(int aNumber, const std::string& aText) const
{
    if (fReport)
        fReport(aNumber, aText);
}

// Returns to an empty table of four fixed columns and the biaxial one. loadResults does not do
// this itself: it appends to what is there, so a caller that wants only the file's results calls
// this first.
void TResidualStressReferenceResultLines::initResultList()
{
    fResults.clear();
    fColumns = 5;
    fCells.assign(1, {});
    for (const char* header : kFixedHeaders)
        fCells[0].emplace_back(header);
    fCells[0].emplace_back(kComponentHeaders[0]);
}

double TResidualStressReferenceResultLines::componentValue(const TResidualStressValues& aStress,
                                                           int aComponent)
{
    switch (aComponent) {
    case 0:
        return aStress.getBiaxialStressValue();
    case 1:
        return aStress.getXXStressValue();
    case 2:
        return aStress.getYYStressValue();
    case 3:
        return aStress.getZZStressValue();
    case 4:
        return aStress.getXYStressValue();
    case 5:
        return aStress.getXZStressValue();
    case 6:
        return aStress.getYZStressValue();
    default:
        return 0;
    }
}

bool TResidualStressReferenceResultLines::componentPresent(const TResidualStressValues& aStress,
                                                           int aComponent)
{
    switch (aComponent) {
    case 0:
        return aStress.withBiaxialStress();
    case 1:
        return aStress.withXXStress();
    case 2:
        return aStress.withYYStress();
    case 3:
        return aStress.withZZStress();
    case 4:
        return aStress.withXYStress();
    case 5:
        return aStress.withXZStress();
    case 6:
        return aStress.withYZStress();
    default:
        return false;
    }
}

// Fits the columns to the given stress. With a biaxial value there is just that one stress column,
// five in all; otherwise there is one for each component present, so xx and zz alone give six. All
// rows are then padded or cut to this width to keep the table rectangular.
void TResidualStressReferenceResultLines::rebuildHeaders(const TResidualStressValues& aStress)
{
    auto& header = fCells[0];
    header.resize(4);
    if (aStress.withBiaxialStress()) {
        header.emplace_back(kComponentHeaders[0]);
    } else {
        for (int c = 1; c < kReferenceStressComponents; ++c)
            if (componentPresent(aStress, c))
                header.emplace_back(kComponentHeaders[c]);
    }
    fColumns = static_cast<int>(header.size());
    for (auto& row : fCells)
        row.resize(static_cast<std::size_t>(fColumns));
}

std::vector<std::string>
TResidualStressReferenceResultLines::resultRow(const TResidualStressReferenceFitResult& aResult) const
{
    std::vector<std::string> row{aResult.getName(), number(aResult.getX()), number(aResult.getY()),
                                 number(aResult.getVMMaximumDepth())};
    for (int c = 0; c < kReferenceStressComponents; ++c)
        if (componentPresent(aResult.getStress(), c))
            row.push_back(number(componentValue(aResult.getStress(), c)));
    // Needs the width that rebuildHeaders has just set. A stress with a biaxial value and others
    // yields more cells than headers; as component 0 was pushed first, the cut keeps the biaxial
    // value.
    row.resize(static_cast<std::size_t>(fColumns));
    return row;
}

void TResidualStressReferenceResultLines::addResult(const TResidualStressReferenceFitResult& aResult)
{
    fResults.push_back(std::make_unique<TResidualStressReferenceFitResult>(aResult));
    rebuildHeaders(aResult.getStress());
    // Keeps the header and the earlier results and cuts off statistics rows. For the third result
    // fResults already holds three, so three rows stay (header and two results) and the new one
    // becomes the fourth.
    fCells.resize(fResults.size());
    fCells.push_back(resultRow(*fResults.back()));
}

// Appends the mean and the standard deviation of each component below the results. Each result
// counts in n, whether or not it has the component.
void TResidualStressReferenceResultLines::addAverageData()
{
    if (fResults.empty())
        return;
    const double n = static_cast<double>(fResults.size());
    double average[kReferenceStressComponents]{};
    double deviation[kReferenceStressComponents]{};
    for (int c = 0; c < kReferenceStressComponents; ++c) {
        double sum = 0;
        for (const auto& result : fResults)
            sum += componentValue(result->getStress(), c);
        average[c] = sum / n;
        double squares = 0;
        for (const auto& result : fResults) {
            const double d = componentValue(result->getStress(), c) - average[c];
            squares += d * d;
        }
        // Divides by n, not n - 1: biaxial values 1, 2 and 3 have the mean 2, squares adding up to
        // 2 and a deviation of about 0.816. A single result gives 0.
        deviation[c] = std::sqrt(squares / n);
    }
    // The header was built from the last result too, so testing the same stress puts the figures
    // under their headers.
    const TResidualStressValues& last = fResults.back()->getStress();
    const auto statsRow = [&](const char* aCaption, const double* aValues) {
        std::vector<std::string> row{aCaption, "", "", ""};
        for (int c = 0; c < kReferenceStressComponents; ++c)
            if (componentPresent(last, c))
                row.push_back(number(aValues[c]));
        row.resize(static_cast<std::size_t>(fColumns));
        return row;
    };
    // Cuts the table back to header and results first, so a second call replaces the statistics
    // instead of adding them again.
    fCells.resize(fResults.size() + 1);
    fCells.push_back(statsRow("average stress", average));
    fCells.push_back(statsRow("standard deviation", deviation));
}

// Counts from 1 and gives null outside the list. The list keeps ownership; adding further results
// leaves the pointer valid, initResultList ends it.
const TResidualStressReferenceFitResult* TResidualStressReferenceResultLines::getResult(int aIdx) const
{
    if (aIdx < 1 || aIdx > getResultCount())
        return nullptr;
    return fResults[static_cast<std::size_t>(aIdx - 1)].get();
}

// Counts from 0, unlike getResult, hence the + 1. An index outside the list gives 0, the same as a
// stress of zero.
double TResidualStressReferenceResultLines::getFitValue(int aIdx) const
{
    const auto* result = getResult(aIdx + 1);
    return result ? result->getStress().getBiaxialStressValue() : 0;
}

std::vector<std::string> TResidualStressReferenceResultLines::getResultNames() const
{
    std::vector<std::string> names;
    for (const auto& result : fResults)
        names.push_back(result->getName());
    return names;
}

std::vector<std::string> TResidualStressReferenceResultLines::getResultNamesWithValue(int aStressType) const
{
    std::vector<std::string> lines;
    for (const auto& result : fResults)
        lines.push_back(result->getName() + " " +
                        stressText(componentValue(result->getStress(), aStressType)));
    return lines;
}

void TResidualStressReferenceResultLines::loadResults(IOrvikIniFile& aIni, IQVField* aField,
                                                      bool aAddData2Field)
{
    aIni.setActiveSection(kReferenceResultsSection);
    const int count = aIni.readIntegerValue("count", 0);
    // Only the indexes that have keys: a large count allocates nothing.
    std::set<int> present;
    aIni.visitSectionValues([&present, count](std::string_view aKey, std::string_view) {
        // The result number follows the first underscore: in result_12_bi it stands at position 6,
        // the digits end at 9, and 12 is noted. The set keeps each number once and in ascending
        // order, however many keys carry it.
        const auto bar = aKey.find('_');
        if (bar == std::string_view::npos)
            return;
        std::size_t end = bar + 1;
        while (end < aKey.size() && std::isdigit(static_cast<unsigned char>(aKey[end])))
            ++end;
        if (end == bar + 1 || end - bar > 10)
            return;
        // At most nine digits: the number fits.
        int k = 0;
        std::from_chars(aKey.data() + bar + 1, aKey.data() + end, k);
        // Numbers above the stored count are ignored: with a count of 2, keys for 1 and 5 load
        // only result 1.
        if (k >= 1 && k <= count)
            present.insert(k);
    });
    std::vector<int> skipped;
    for (int k : present) {
        const std::string idx = "_" + std::to_string(k);
        double x = 0, y = 0, depth = 0, zpos = 0;
        int row = 0, column = 0;
        bool ok = readNumber(aIni, "x" + idx, 0, x) && readNumber(aIni, "y" + idx, 0, y) &&
                  readNumber(aIni, "vmdepth" + idx, 0, depth) && readNumber(aIni, "zpos" + idx, 0, zpos) &&
                  readIndex(aIni, "row" + idx, row) && readIndex(aIni, "column" + idx, column);
        TResidualStressValues stress;
        double legacy = 0;
        // A key without a suffix, such as result_3, is taken as the biaxial stress. A non-zero
        // result_3_bi read in the loop below replaces it.
        ok = ok && readNumber(aIni, "result" + idx, 0, legacy);
        if (ok && legacy != 0)
            stress.setBiaxialStressValue(legacy);
        for (int c = 0; ok && c < kReferenceStressComponents; ++c) {
            const std::string key = "result" + idx + kComponentSuffixes[c];
            double value = 0;
            ok = readNumber(aIni, key, 0, value);
            // A stored 0 is no value: the component stays absent (an
            // empty cell), as for the reference free of stress.
            if (ok && value != 0)
                setComponent(stress, c, value);
        }
        // Row and column, counted from 1, are checked only when the value goes into the field;
        // otherwise any whole number within readIndex's limit passes.
        if (ok && aAddData2Field && aField)
            ok = column >= 1 && column <= aField->getXCount() && row >= 1 && row <= aField->getYCount();
        // One unreadable entry drops the whole result before anything is added, and loading goes
        // on with the next number.
        if (!ok) {
            skipped.push_back(k);
            continue;
        }
        addResult(TResidualStressReferenceFitResult(aIni.readStringValue("name" + idx, ""), x, y, row, column,
                                                    depth, zpos, stress));
        // From GPa to TPa: 1.5 is stored as 0.0015.
        if (aAddData2Field && aField)
            aField->setValue(column, row, 1, 0, 1, stress.getBiaxialStressValue() / 1000);
    }
    if (!skipped.empty()) {
        // One message names all skipped numbers, for example "results 2 5".
        std::string text = "results";
        for (int k : skipped)
            text += " " + std::to_string(k);
        report(kMsgReferenceResultsSkipped, text);
    }
}

void TResidualStressReferenceResultLines::saveResults(IOrvikIniFile& aIni) const
{
    aIni.setActiveSection(kReferenceResultsSection);
    // Clearing the section first removes keys of a longer earlier list and unsuffixed result keys,
    // which loadResults would otherwise still read.
    aIni.deleteSection();
    aIni.setActiveSection(kReferenceResultsSection);
    aIni.writeIntegerValue("count", getResultCount());
    // Numbers run from 1 without gaps, so results skipped on loading leave no hole. Statistics
    // rows are not stored.
    for (int k = 1; k <= getResultCount(); ++k) {
        const auto& result = *fResults[static_cast<std::size_t>(k - 1)];
        const std::string idx = "_" + std::to_string(k);
        for (int c = 0; c < kReferenceStressComponents; ++c)
            if (componentPresent(result.getStress(), c))
                aIni.writeDoubleValue("result" + idx + kComponentSuffixes[c],
                                      componentValue(result.getStress(), c));
        aIni.writeDoubleValue("x" + idx, result.getX());
        aIni.writeDoubleValue("y" + idx, result.getY());
        aIni.writeIntegerValue("row" + idx, result.getRowIdx());
        aIni.writeIntegerValue("column" + idx, result.getColumnIdx());
        aIni.writeStringValue("name" + idx, result.getName());
        aIni.writeDoubleValue("vmdepth" + idx, result.getVMMaximumDepth());
        aIni.writeDoubleValue("zpos" + idx, result.getZPos());
    }
}

std::string TResidualStressReferenceResultLines::csvText() const
{
    std::string out;
    for (const auto& row : fCells) {
        // A semicolon follows the last cell of a row as well. Statistics rows are written too if
        // addAverageData was called after the last result.
        for (const auto& cell : row)
            out += csvCell(cell) + ";";
        out += "\n";
    }
    return out;
}

// Returns the name actually written, with .csv added unless it already ends so in upper or lower
// case. A failed write is reported and gives an empty string, which callers can test for.
std::string TResidualStressReferenceResultLines::exportCsv(const std::string& aFileName) const
{
    const std::string name = endsWithCsv(aFileName) ? aFileName : aFileName + ".csv";
    try {
        writeWholeFileAtomically(name, csvText());
    } catch (const AtomicFileError& error) {
        report(kMsgReferenceResultsCsvNotWritten, name + ": " + error.what());
        return {};
    }
    return name;
}

} // namespace lamivex
