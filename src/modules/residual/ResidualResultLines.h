#pragma once
// The fit results of the residual stress reference evaluation as a table:
// one row per measurement, then an average and a deviation row; stored in
// the project section "reference_results" and exported as CSV.

#include "modules/residual/ResidualStressValues.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class IOrvikIniFile;
class IQVField;

inline constexpr const char* kReferenceResultsSection = "reference_results";
// "Stored reference results could not be read and were skipped."
inline constexpr int kMsgReferenceResultsSkipped = 6530;
// "The result table could not be written."
inline constexpr int kMsgReferenceResultsCsvNotWritten = 6531;

// The components in table order; 0 is the biaxial stress.
inline constexpr int kReferenceStressComponents = 7;

class TResidualStressReferenceResultLines {
public:
    using TReport = std::function<void(int aNumber, const std::string& aText)>;
    explicit TResidualStressReferenceResultLines(TReport aReport = {});

    void initResultList();
    void addResult(const TResidualStressReferenceFitResult& aResult);
    void addAverageData();

    int getResultCount() const { return static_cast<int>(fResults.size()); }
    // Counted from 1; null outside the list.
    const TResidualStressReferenceFitResult* getResult(int aIdx) const;
    // Counted from 0; 0 outside the list.
    double getFitValue(int aIdx) const;
    std::vector<std::string> getResultNames() const;
    // "name value" with the value in GPa as a stress with SI prefix; type 0
    // biaxial, 1..6 xx, yy, zz, xy, xz, yz, any other 0.
    std::vector<std::string> getResultNamesWithValue(int aStressType) const;
    static double componentValue(const TResidualStressValues& aStress, int aComponent);
    static bool componentPresent(const TResidualStressValues& aStress, int aComponent);

    // The table with its header row; every row has columnCount() cells.
    const std::vector<std::vector<std::string>>& cells() const { return fCells; }
    int columnCount() const { return fColumns; }

    // Reads the section; results whose numbers do not read or whose grid
    // indexes lie outside aField's grid are skipped with one message.
    // With aAddData2Field the biaxial stress / 1000 goes into aField at
    // (column, row, 1), step 0, component 1: x along the map's columns.
    void loadResults(IOrvikIniFile& aIni, IQVField* aField, bool aAddData2Field);
    void saveResults(IOrvikIniFile& aIni) const;

    // The table as UTF-8 text: every cell followed by ";", one line per row.
    std::string csvText() const;
    // Writes csvText atomically; ".csv" is added unless the name ends in it
    // (in any case). Answers the name written, empty on failure (reported).
    std::string exportCsv(const std::string& aFileName) const;

private:
    void rebuildHeaders(const TResidualStressValues& aStress);
    std::vector<std::string> resultRow(const TResidualStressReferenceFitResult& aResult) const;
    void report(int aNumber, const std::string& aText) const;

    TReport fReport;
    std::vector<std::unique_ptr<TResidualStressReferenceFitResult>> fResults;
    std::vector<std::vector<std::string>> fCells;
    int fColumns = 5;
};

} // namespace lamivex
