// The curve text file, the ini series form, the tab-separated table and the
// loading of curves from files of any kind.
#include "data/curves/QVCurve.h"

#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/base/TextHelpers.h"
#include "data/curves/AsciiColumnImport.h"
#include "persistence/ini/AtomicFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>

namespace lamivex {

namespace {

// Reads and writes the points of a curve as ini sections, writes them as a tab-separated table,
// and brings in curves from files of other kinds through dialogs. The ini readers first collect
// loose column, point and value entries, size a table from them and hand it to initCurve together
// with the column factors. The loading methods form a chain, each settling one more question
// (factors, then columns, then which block of the file) before the last one builds the table. In
// the ini readers and in that last step, initCurve comes before prepareCurve and after the checks
// that can still refuse the input, so a refusal returns before the points are replaced.
constexpr int kCurveLoadError = 336;

// One value found in a file, kept until the table's size is known. The two numbers count
// differently: tableFromEntries subtracts 1 from the column but uses the index as it stands.
struct ValueEntry {
    int column; // 1-based
    int index;  // point, from 0
    double value;
};

// Accepts one whole decimal integer, with spaces around it and a plus sign in front, neither of
// which std::from_chars takes by itself. " +12 " gives 12; an empty text, "12a" and a number too
// large for int are refused. Negative numbers pass, so callers check the range themselves.
bool parseIndex(std::string_view text, int& out)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The pointer test refuses trailing characters. For "12a" the 12 is already in out when false
    // is returned, so out counts only after true.
    return ec == std::errc() && ptr == text.data() + text.size();
}

// A stored value: "." or "," as decimal separator; the writer's texts for
// values that are no finite numbers read back as such.
bool parseStoredValue(std::string_view text, double& out)
{
    // Only a text with an "N" can be one of those words.
    if (text.find_first_of("nN") != std::string_view::npos) {
        // Spaces are dropped wherever they stand and letters are raised to capitals, so "- inf"
        // matches "-INF" as well.
        std::string upper;
        for (char c : text)
            if (c != ' ')
                upper.push_back(static_cast<char>((c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c));
        if (upper == "NAN") {
            out = std::numeric_limits<double>::quiet_NaN();
            return true;
        }
        if (upper == "INF" || upper == "-INF") {
            out = upper[0] == '-' ? -std::numeric_limits<double>::infinity()
                                  : std::numeric_limits<double>::infinity();
            return true;
        }
    }
    // strToFloatAnySeparator's numbers without its exception for the others:
    // a second reading with another default tells a refused text from 0.
    const double value = strToFloatDef(text, 0.0);
    // A result other than 0 cannot be the default passed in, so the text was a number and no
    // second reading is needed.
    if (value != 0) {
        out = value;
        return true;
    }
    // "0" gives 0 with either default and is accepted; a text that is no number gives 0 above and
    // 1 here, and is refused.
    const double zero = strToFloatDef(text, 1.0);
    if (zero != 0)
        return false;
    out = zero;
    return true;
}

// Splits "prefix<index>=<value>".
bool parseValueLine(const std::string& line, const std::string& prefix, int& index, double& value)
{
    // With the prefix "x_", the line "x_3=1,5" gives index 3 and value 1.5. The index is not
    // checked against a range here, and it may already be set when the value is refused, so both
    // results count only after true.
    if (!startsWith(line, prefix))
        return false;
    // Searching from the end of the prefix keeps the length eq - prefix.size() below from going
    // negative.
    const auto eq = line.find('=', prefix.size());
    if (eq == std::string::npos)
        return false;
    const std::string_view rest(line);
    return parseIndex(rest.substr(prefix.size(), eq - prefix.size()), index) &&
           parseStoredValue(rest.substr(eq + 1), value);
}

// The table of the entries read, each value at its index: as many points as
// the highest index read asks for (the callers keep indexes below "count"),
// but never more than a fixed multiple of the entries present, so that a
// hostile index cannot size a huge table; entries beyond that are dropped.
constexpr std::size_t kPointsPerEntry = 16;
// A base allowance for short curves with gaps: a single entry may ask for up to 1 * 16 + 1024 =
// 1040 points, so its index may go up to 1039.
constexpr std::size_t kPointsWithoutEntries = 1024;
// The entries a curve section's reader makes room for at once.
constexpr std::size_t kReservedEntries = 256;

// Entries must have an index of at least 0 and a column from 1 to width; the readers here ensure
// both. When a point occurs twice, the later entry overwrites the earlier one. No entries give a
// table of 0 rows.
TCurvePointRows tableFromEntries(const std::vector<ValueEntry>& entries, int width)
{
    std::size_t n = 0;
    for (const auto& e : entries)
        n = std::max(n, static_cast<std::size_t>(e.index) + 1);
    // Two entries at indexes 0 and 5000 ask for 5001 points but get 2 * 16 + 1024 = 1056; the test
    // in the loop below then drops the one at 5000.
    n = std::min(n, entries.size() * kPointsPerEntry + kPointsWithoutEntries);
    TCurvePointRows table;
    table.reset(n, width);
    for (const auto& e : entries)
        if (static_cast<std::size_t>(e.index) < n)
            table.ref(static_cast<std::size_t>(e.index), e.column - 1) = e.value;
    return table;
}

// One of the two sections is enough. The search leaves a different section active, so whoever
// reads from the file afterwards has to select its own.
bool hasCurveSections(IOrvikIniFile& file)
{
    for (const char* section : {"setting", "data"}) {
        file.setActiveSection(section);
        if (file.sectionExists())
            return true;
    }
    return false;
}

// Reads from whichever section is active, so the caller selects it first. Columns the curve does
// not use keep the factor 0. After false the factors are only partly filled, and both callers give
// up without using them.
bool readFactors(const IOrvikIniFile& ini, const TQVCurve& curve, TCurveFactors& factors)
{
    factors.fill(0);
    for (int c = 1; c <= curve.getUsedColumns(); ++c) {
        const std::string key = curve.getColumnName(c) + "factor";
        // A missing key reads as factor 0, which is in range, so only a written factor can make
        // the load fail.
        const int f = ini.readIntegerValue(key, 0);
        if (f < -kMaxCurveFactor || f > kMaxCurveFactor) {
            showInputError(kCurveLoadError, key + "=" + std::to_string(f) + " is out of range.");
            return false;
        }
        factors[c - 1] = f;
    }
    return true;
}

} // namespace

// Points are stored as "<column>_<k>=<value>" with k counted from 0, unlike the form
// LoadValuesFromIniFile reads. Only a factor out of range makes this return false; unreadable
// lines and unusable start positions are passed over. The points must be in place before the start
// positions, because these are checked against the point count.
bool TQVCurve::LoadValuesForFitKurveFromQVF(IOrvikIniFile& qvfFile, bool _prepareCurve,
                                            const std::string& settingSection,
                                            const std::string& positionSection,
                                            const std::string& dataSection)
{
    // The lines go into a list of their own before the active section changes to the settings.
    qvfFile.setActiveSection(dataSection);
    const TextList dataLines = qvfFile.getSectionValues();

    qvfFile.setActiveSection(settingSection);
    const int count = qvfFile.readIntegerValue("count", 0);
    TCurveFactors factors{};
    if (!readFactors(qvfFile, *this, factors))
        return false;
    const int parts = qvfFile.readIntegerValue("parts", 1);

    std::vector<ValueEntry> entries;
    for (const auto& line : dataLines) {
        // Each line is tried against the prefix of each used column. Without a "count" key, count
        // is 0 and no line is taken, which leaves a curve without points.
        for (int c = fUsedColumns; c >= 1; --c) {
            int k = 0;
            double v = 0;
            if (parseValueLine(line, getColumnName(c) + "_", k, v) && k >= 0 && k < count)
                entries.push_back({c, k, v});
        }
    }
    // The curve starts as a single part beginning at point 0; that stays in force unless valid
    // positions follow.
    initCurve(tableFromEntries(entries, fUsedColumns), factors, {0});

    const int n = getPointCount();
    // n is the size of the table actually built, which can be smaller than "count" when values at
    // the end are absent. One part needs no positions, and more parts than points are ignored.
    if (parts > 1 && parts <= n) {
        qvfFile.setActiveSection(positionSection);
        std::vector<int> starts;
        bool valid = true;
        for (int j = 1; j <= parts && valid; ++j) {
            const int s = qvfFile.readIntegerValue("pos_" + std::to_string(j), 0);
            // The first start must be 0 and none may lie before its predecessor or beyond n. With
            // 10 points, 0, 4, 4 passes while 0, 6, 4 fails at the third. A missing key reads as 0
            // and so fails after any start above 0.
            valid = s >= 0 && s <= n && (starts.empty() ? s == 0 : s >= starts.back());
            starts.push_back(s);
        }
        if (valid)
            setStartPositions(starts, false);
    }
    prepareCurve(_prepareCurve);
    return true;
}

// Reads what saveCurveToIniFile writes. Values are numbered from 1 in the file and stored from 0,
// and entries numbered above the count are ignored.
bool TQVCurve::LoadValuesFromIniFile(IOrvikIniFile& aIniFile, bool aPrepareCurve, const std::string& aSection,
                                     const std::string& aCountKey)
{
    aIniFile.setActiveSection(aSection);
    const int count = aIniFile.readIntegerValue(aCountKey, 0);
    TCurveFactors factors{};
    if (!readFactors(aIniFile, *this, factors))
        return false;
    // One pass over the section's lines as the file holds them, without a
    // copy of the section; a key is "<column>_value_<j>".
    struct Reader {
        // A reference to the curve being loaded: its column names are needed while the section is
        // visited, so the curve itself is changed only after the pass.
        const TQVCurve& curve;
        int count;
        std::vector<ValueEntry> entries;
        void take(std::string_view aKey, std::string_view aValue)
        {
            constexpr std::string_view kValueWord = "_value_";
            for (int c = 1; c <= curve.getUsedColumns(); ++c) {
                const std::string& name = curve.getColumnName(c);
                // The length check comes first, so the comparisons and the substr below stay
                // within the key. A key that ends right after "_value_" leaves an empty index,
                // which parseIndex refuses.
                const std::size_t stem = name.size() + kValueWord.size();
                if (aKey.size() < stem || aKey.compare(0, name.size(), name) != 0 ||
                    aKey.compare(name.size(), kValueWord.size(), kValueWord) != 0)
                    continue;
                int j = 0;
                double v = 0;
                // With a count of 3 the numbers 1 to 3 are taken and stored as points 0 to 2. A
                // count of 0 or less takes nothing.
                if (parseIndex(aKey.substr(stem), j) && j >= 1 && j <= count && parseStoredValue(aValue, v))
                    entries.push_back({c, j - 1, v});
            }
        }
    } reader{*this, count, {}};
    // One buffer for a curve of usual length.
    reader.entries.reserve(std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)) *
                                                     static_cast<std::size_t>(std::max(fUsedColumns, 0)),
                                                 kReservedEntries));
    // A single reference: the call takes no copy of a larger capture.
    aIniFile.visitSectionValues(
        [&reader](std::string_view aKey, std::string_view aValue) { reader.take(aKey, aValue); });
    initCurve(tableFromEntries(reader.entries, fUsedColumns), factors, {0});
    prepareCurve(aPrepareCurve);
    return true;
}

// Counterpart of LoadValuesFromIniFile, so the key forms of the two must change together. An empty
// curve leaves no section behind, because the old one is deleted before the test for emptiness.
void TQVCurve::saveCurveToIniFile(IOrvikIniFile& iniSave, const std::string& aSection,
                                  const std::string& aCountKey)
{
    iniSave.setActiveSection(aSection);
    // Without this, values of a longer curve saved earlier would remain next to the new ones.
    iniSave.deleteSection();
    if (isEmpty())
        return;
    // The section is new at the end of the file; key by key instead of
    // reparsing the whole project for every curve saved.
    iniSave.writeStringValue(aCountKey, std::to_string(getPointCount()));
    // Only the first "=" separates: "a=b=c" becomes key "a" with value "b=c". A line without "="
    // becomes a key with an empty value, since substr up to npos takes the whole line.
    for (const auto& extra : getAdditionalSettingLines()) {
        const auto eq = extra.find('=');
        iniSave.writeStringValue(extra.substr(0, eq),
                                 eq == std::string::npos ? std::string() : extra.substr(eq + 1));
    }
    // Zero columns are left out; when every column is zero the first one is
    // written all the same, or the points would not read back.
    bool anyValues = false;
    // The loop stops at the first column that is not zero.
    for (int c = 1; c <= fUsedColumns && !anyValues; ++c)
        anyValues = !isColumnZero(c);
    std::string key;
    for (int c = 1; c <= fUsedColumns; ++c) {
        iniSave.writeStringValue(getColumnName(c) + "factor", std::to_string(getFactor(c)));
        // The factor is written before this skip, so zero columns keep theirs. If all of three
        // columns are zero, column 1 is written in full and 2 and 3 get only a factor. The reader
        // sizes its table by the highest index it finds, not by the count alone, hence the need
        // for one written column.
        if (isColumnZero(c) && (anyValues || c != 1))
            continue;
        const std::string prefix = getColumnName(c) + "_value_";
        for (int j = 1; j <= getPointCount(); ++j) {
            // The number in the key runs from 1, while getValue takes the point from 0. The string
            // is reused for every key.
            key.assign(prefix).append(std::to_string(j));
            iniSave.writeStringValue(key, formatFloatGeneral(getValue(j - 1, c)));
        }
    }
}

// One header line of names and units, then one line per point. Each cell, the last of a line
// included, is followed by a tab, and lines end in CR LF. An empty curve gives the header alone.
std::string TQVCurve::getCurveAsTextTable() const
{
    std::string text;
    for (int c = 1; c <= fUsedColumns; ++c)
        text += getColumnName(c) + " (" + getColumnUnitText(c) + ")\t";
    text += "\r\n";
    for (int k = 0; k < getPointCount(); ++k) {
        for (int c = 1; c <= fUsedColumns; ++c)
            text += formatFloatGeneral(getValue(k, c)) + "\t";
        text += "\r\n";
    }
    return text;
}

// Building the table and writing it share one try block, so a standard exception from either
// becomes an input error and false.
bool TQVCurve::saveCurveToTextFile(const std::string& aFileName) const
{
    try {
        writeFileAtomically(aFileName, getCurveAsTextTable());
        return true;
    } catch (const std::exception& ex) {
        showInputError(117, ex.what());
        return false;
    }
}

// For callers that need neither the factors nor whether the curve should be saved as QVF: both are
// taken into locals and dropped. The curve is loaded with _prepareCurve false.
bool TQVCurve::loadValuesFromFile(const std::string& aFileName, bool aOnlyDeleteAtBeginning,
                                  ICurveDimensions& aDimDialog, ICurveColumns& aColumnDialog,
                                  ICurveRawDataAccessList* aAccessList,
                                  IMultiCurveDataHandler& aMultiCurveDialog, ICalcPercentAndTime* aInfoDialog,
                                  bool aGetColumnsAndDimensions)
{
    TCurveFactors factors{};
    bool saveAsQVF = false;
    return loadValuesFromCurve(aFileName, factors, saveAsQVF, false, aOnlyDeleteAtBeginning, aDimDialog,
                               aColumnDialog, aAccessList, aMultiCurveDialog, aInfoDialog,
                               aGetColumnsAndDimensions);
}

// factors is a result here: it is filled from the file's settings for a QVF file and from the
// dimension dialog otherwise. saveAsQVF is set to true only in the second case, once the dialog
// was not cancelled; in the other cases it keeps the caller's value.
bool TQVCurve::loadValuesFromCurve(const std::string& fileName, TCurveFactors& factors, bool& saveAsQVF,
                                   bool _prepareCurve, bool onlyDeleteAtBeginning,
                                   ICurveDimensions& aDimDialog, ICurveColumns& aColumnDialog,
                                   ICurveRawDataAccessList* aAccessList,
                                   IMultiCurveDataHandler& aMultiCurveDialog,
                                   ICalcPercentAndTime* aInfoDialog, bool getColumnsAndDimensions)
{
    if (isQvfFile(fileName)) {
        factors.fill(0);
        std::error_code ec;
        // A file that does not exist is no error yet: the factors stay 0 and the last loading step
        // reports it.
        if (std::filesystem::exists(fileName, ec)) {
            try {
                auto file = createDataIniFile(fileName);
                file->setActiveSection("setting");
                // These factors serve the caller only. The load that follows reads them from the
                // file again and does not use the ones passed on.
                for (int c = 1; c <= fUsedColumns; ++c)
                    factors[c - 1] = file->readIntegerValue(getColumnName(c) + "factor", 0);
                file->freeFile();
            } catch (const std::exception& ex) {
                showInputError(113, ex.what());
                return false;
            }
        }
    } else {
        bool cancelled = false;
        getFactorsFromDimensionDialog(factors, getColumnsAndDimensions, cancelled, aDimDialog);
        if (cancelled)
            return false;
        saveAsQVF = true;
    }
    return loadValuesFromCurveWithFactor(fileName, factors, _prepareCurve, onlyDeleteAtBeginning,
                                         aColumnDialog, aAccessList, aMultiCurveDialog, aInfoDialog,
                                         getColumnsAndDimensions);
}

// Passes withIndexes as false, so the columns come from the column dialog and the empty index
// array is not looked at.
bool TQVCurve::loadValuesFromCurveWithFactor(const std::string& fileName, const TCurveFactors& factors,
                                             bool _prepareCurve, bool onlyDeleteAtBeginning,
                                             ICurveColumns& aColumnDialog,
                                             ICurveRawDataAccessList* aAccessList,
                                             IMultiCurveDataHandler& aMultiCurveDialog,
                                             ICalcPercentAndTime* aInfoDialog, bool getColumnsAndDimensions)
{
    return loadValuesFromCurveWithFactorsAndIndexes(fileName, factors, _prepareCurve, onlyDeleteAtBeginning,
                                                    false, TCurveFactors{}, aColumnDialog, aAccessList,
                                                    aMultiCurveDialog, aInfoDialog, getColumnsAndDimensions);
}

namespace {

// Column c of each of the rows (aWidth values each) takes the row's column
// aSource[c], or 0 where that is -1; rows of the usual widths with a loop
// of their own width.
template <int W>
void permuteRows(double* aRows, std::size_t aCount, int aWidth,
                 const std::array<int, kCurveColumnCount>& aSource)
{
    // A W above 0 fixes the width at compile time; W = 0 stands for the width given at run time.
    const int w = W > 0 ? W : aWidth;
    // The row is copied before it is rewritten because a column may be the source of one to its
    // right. With sources 1, 0 the row (5, 7) becomes (7, 5); reading in place would give (7, 7).
    // The buffer limits the width to kCurveColumnCount.
    std::array<double, kCurveColumnCount> row{};
    for (std::size_t k = 0; k < aCount; ++k) {
        double* values = aRows + k * static_cast<std::size_t>(w);
        for (int c = 0; c < w; ++c)
            row[static_cast<std::size_t>(c)] = values[c];
        for (int c = 0; c < w; ++c) {
            const int from = aSource[static_cast<std::size_t>(c)];
            values[c] = from >= 0 ? row[static_cast<std::size_t>(from)] : 0.0;
        }
    }
}

// Rearranges the rows in place. When each column is its own source there is nothing to move and
// the rows are not touched; a width of 0 ends here too.
void permuteRowColumns(double* aRows, std::size_t aCount, int aWidth,
                       const std::array<int, kCurveColumnCount>& aSource)
{
    bool same = true;
    for (int c = 0; c < aWidth; ++c)
        same = same && aSource[static_cast<std::size_t>(c)] == c;
    if (same)
        return;
    switch (aWidth) {
    case 2:
        return permuteRows<2>(aRows, aCount, aWidth, aSource);
    case 3:
        return permuteRows<3>(aRows, aCount, aWidth, aSource);
    case 4:
        return permuteRows<4>(aRows, aCount, aWidth, aSource);
    default:
        return permuteRows<0>(aRows, aCount, aWidth, aSource);
    }
}

} // namespace

// QVF and QVP files carry their own factors and columns, so factors, indexes and dialogs play no
// part for them. For other files the steps are: assign columns, read the blocks, settle on one
// block, move its columns into a table as wide as the curve. Cancelling a dialog returns false
// without a message from here, while a missing column assignment or an empty result is reported.
bool TQVCurve::loadValuesFromCurveWithFactorsAndIndexes(
    const std::string& fileName, const TCurveFactors& factors, bool _prepareCurve, bool onlyDeleteAtBeginning,
    bool withIndexes, const TCurveFactors& _indexes, ICurveColumns& aColumnDialog,
    ICurveRawDataAccessList* aAccessList, IMultiCurveDataHandler& aMultiCurveDialog,
    ICalcPercentAndTime* aInfoDialog, bool getColumnsAndDimensions)
{
    if (isQvfFile(fileName) || isQvpFile(fileName)) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(fileName, ec)) {
            showInputError(131, fileName);
            return false;
        }
        try {
            auto file = createDataIniFile(fileName);
            // Without this check a file lacking both sections would load successfully as a curve
            // without points, because a missing count reads as 0.
            if (!hasCurveSections(*file)) {
                file->freeFile();
                showInputError(113, fileName + ": no \"setting\" or \"data\" section of a curve.");
                return false;
            }
            const bool ok = LoadValuesForFitKurveFromQVF(*file, true, "setting", "positions", "data");
            file->freeFile();
            if (!ok)
                return false;
        } catch (const std::exception& ex) {
            showInputError(113, ex.what());
            return false;
        }
        prepareCurve(_prepareCurve);
        return true;
    }

    TCurveFactors indexes{};
    if (withIndexes) {
        indexes = _indexes;
    } else {
        bool cancelled = false;
        getColumnIndexesFromColumnDialog(indexes, fileName, getColumnsAndDimensions, cancelled,
                                         aColumnDialog);
        if (cancelled)
            return false;
    }
    bool anyColumn = false;
    for (int c = 0; c < fUsedColumns; ++c) {
        // An index is the file's column counted from 1, and 0 means not assigned. Values outside
        // the range are treated as not assigned.
        if (indexes[c] < 0 || indexes[c] > kCurveColumnCount)
            indexes[c] = 0;
        anyColumn = anyColumn || indexes[c] != 0;
    }
    if (!anyColumn) {
        showInputError(kCurveLoadError, "No column of the file is assigned to the curve.");
        return false;
    }

    bool error = false;
    TASCIIColumnArray blocks =
        readASCIIColumnsFromFile(fileName, error, aAccessList, onlyDeleteAtBeginning, aInfoDialog);
    if (error)
        return false;
    if (blocks.empty()) {
        showInputError(133);
        return false;
    }

    TASCIIColumns chosen;
    // A single block is taken directly; the selection dialog appears only when there is a choice.
    if (blocks.size() == 1) {
        chosen = std::move(blocks.front());
    } else {
        aMultiCurveDialog.resetBeforeLoad();
        TextList names;
        if (aAccessList)
            if (auto access = aAccessList->getAccessByExtension(extractFileExt(fileName)))
                names = access->getLoadedCurveNames();
        // The second curve column goes before the first, for the indexes as well as for the
        // factors.
        aMultiCurveDialog.setCurves(blocks, indexes[1], indexes[0], factors[1], factors[0], names,
                                    _prepareCurve);
        aMultiCurveDialog.setLoadedFromFileDesign();
        bool confirmed = false;
        // The callback has to run before showPageModal returns: it writes to a local variable that
        // is tested right afterwards. If it does not run, that counts as cancelling.
        aMultiCurveDialog.showPageModal([&confirmed] { confirmed = true; });
        if (!confirmed)
            return false;
        // A number from 0 up to the last block picks that block; any other number means the
        // averaged curve.
        const int selected = aMultiCurveDialog.getSelectedCurve();
        if (selected >= 0 && selected < static_cast<int>(blocks.size()))
            chosen = std::move(blocks[selected]);
        else
            chosen = aMultiCurveDialog.getAveragedCurve();
    }
    if (chosen.values.empty()) {
        showInputError(133);
        return false;
    }

    // The clamp keeps the arrays below, which have kCurveColumnCount places, from being overrun.
    const int width = std::clamp(fUsedColumns, 0, kCurveColumnCount);
    // The curve's columns that the file's table holds; the others stay 0.
    std::array<int, kCurveColumnCount> to{}, from{};
    // With three used columns and indexes 2, 0, 1, mapped becomes 2, to holds 0, 2 and from holds
    // 1, 0. An index beyond the width of the file's table is left out, so that column stays 0.
    int mapped = 0;
    for (int c = 0; c < width; ++c)
        if (indexes[c] != 0 && indexes[c] <= chosen.values.width()) {
            to[mapped] = c;
            from[mapped++] = indexes[c] - 1;
        }
    TCurvePointRows table;
    // Taken before the values are released, since the count is still needed for the new table.
    const std::size_t rows = chosen.values.size();
    if (chosen.values.width() == width) {
        // As wide as the curve: the columns are put in place in the file's
        // own rows, which the curve then takes.
        std::vector<double> values = chosen.values.releaseValues();
        std::array<int, kCurveColumnCount> source;
        // -1 marks a column without a source, which permuteRows fills with 0. For the indexes 2,
        // 0, 1 source is 1, -1, 0, and the row (10, 20, 30) becomes (20, 0, 10).
        source.fill(-1);
        for (int m = 0; m < mapped; ++m)
            source[static_cast<std::size_t>(to[m])] = from[m];
        permuteRowColumns(values.data(), rows, width, source);
        table.adopt(std::move(values), rows, width);
    } else {
        table.reset(rows, width);
        for (std::size_t k = 0; k < rows; ++k) {
            const TCurveTable::Row source = chosen.values[k];
            double* row = table.row(k);
            for (int m = 0; m < mapped; ++m)
                row[to[m]] = source[static_cast<std::size_t>(from[m])];
        }
    }
    // Lets go of the file's values before the curve takes the new table. Only the values are
    // cleared, because the positions are still read in the next line; without positions the curve
    // is one part from point 0.
    chosen.values = TCurveTable{};
    initCurve(std::move(table), factors, chosen.positions.empty() ? std::vector<int>{0} : chosen.positions);
    prepareCurve(_prepareCurve);
    return true;
}

} // namespace lamivex
