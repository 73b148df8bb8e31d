#pragma once
// The base of every measured curve: a table of points with up to 26 named
// columns, a power-of-ten factor per column and consecutive parts; plus the
// string tokenizer of the curve readers and the file-kind predicates.
// Point indexes count from 0, columns and parts from 1.

#include "core/base/FileNameHelpers.h"
#include "core/base/LamivexTypes.h"
#include "core/base/TextHelpers.h"
#include "data/curves/CurveDialogs.h"
#include "data/curves/CurvePointRows.h"
#include "data/curves/CurveServices.h"
#include "persistence/ini/OrvikIniFile.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class ICurveRawDataAccessList;

// What every measured curve offers to series and pages.
class IMeasurementCurve {
public:
    virtual ~IMeasurementCurve() = default;
    virtual void averageCurve(int usedPoints) = 0;
    virtual int getPointCount() const = 0;
    virtual void initCurve(const TCurveValues& values, const TCurveFactors& factors) = 0;
    virtual bool LoadValuesFromIniFile(IOrvikIniFile& aIniFile, bool aPrepareCurve,
                                       const std::string& aSection, const std::string& aCountKey) = 0;
    virtual void saveCurveToIniFile(IOrvikIniFile& iniSave, const std::string& aSection,
                                    const std::string& aCountKey) = 0;
};

// Factors read from files outside this range are refused.
constexpr int kMaxCurveFactor = 300;

class TQVCurve : public IMeasurementCurve {
public:
    TQVCurve();
    ~TQVCurve() override = default;

    void clear();
    void clearPointsOnly();
    bool isEmpty() const { return fCurveValues.empty(); }
    int getPointCount() const override { return static_cast<int>(fCurveValues.size()); }
    int getPartCount() const { return fPartCount; }
    int getActualPart() const { return fActPart; }
    // Start point of part aIndex (1-based); the point count for aIndex = part count + 1.
    int getPartStartPos(int aIndex) const;
    void setActualPart(int aIndex);
    void setFactor(int aColumn, int aExponent);
    int getFactor(int aColumn) const;
    int getUsedColumns() const { return fUsedColumns; }
    const std::string& getColumnName(int aColumn) const { return fColumnNames[aColumn - 1]; }
    // The stored value of point aIndex in column aColumn.
    double getValue(int aIndex, int aColumn) const { return fCurveValues.get(aIndex, aColumn - 1); }
    TCurveValues getValues() const { return fCurveValues.toRows(); }
    const TCurveFactors& getFactors() const { return fCurveFactors; }
    const std::vector<int>& getStartPositions() const { return fStartPos; }

    void initCurve(const TCurveValues& values, const TCurveFactors& factors) override;
    // The same for rows as wide as the used columns, with the part starts
    // given (as setStartPositions takes them).
    void initCurve(TCurvePointRows&& values, const TCurveFactors& factors, const std::vector<int>& starts);
    void initCurveWith2Columns(const GraphPointArray& points, const TCurveFactors& factors);
    void addPoint(const ExtNArray& aData);
    void initAfterPointsWereAdded();

    // pos: part starts; fromCopy: pos is another curve's whole start list
    // with its end entry. Starts are clamped into the table and kept rising.
    void setStartPositions(const std::vector<int>& pos, bool fromCopy);
    void mergeAllPartToOneCurve();
    double getMinValue(int aColumn) const;
    double getMaxValue(int aColumn) const;
    double getMaxValueOfAllParts(int aColumn) const;

    void scaleCurve();
    void rescaleColumn(int aColumn, int aExponent);

    void deleteRegion(int aStartPos, int aEndPos);
    void keepRegion(int aStartPos, int aEndPos);
    void thinOutDelete(int aCount, int aStartPos, int aEndPos);
    void thinOutKeep(int aCount, int aStartPos, int aEndPos);
    void averageCurve(int usedPoints) override;

    GraphPointArray getColumnPairCurve(int a, int b) const;
    GraphPointArray getCompleteCurve() const { return getColumnPairCurve(1, 2); }
    TASCIIColumns getAsASCIIData() const;
    bool isColumnZero(int aColumn) const;

    // Searches on a rising column. They never read past the table:
    // getLastIndexNotAbove answers -1 when the first value is above x (and
    // the last index when no value is); getFirstIndexOfEndRunNotBelow
    // answers the point count when the last value is below x;
    // getFirstIndexOfEndRunNotAbove answers the last index when x lies below
    // the last value, 0 when no value lies above x. An empty curve answers
    // -1, 0 and -1.
    int getLastIndexNotAbove(int aColumn, double x) const;
    int getFirstIndexOfEndRunNotBelow(int aColumn, double x) const;
    int getFirstIndexOfEndRunNotAbove(int aColumn, double x) const;

    // Dialog hooks of the curve kinds.
    virtual void getColumnIndexesFromColumnDialog(TCurveFactors& indexes, const std::string& fileName,
                                                  bool showDialog, bool& cancelled, ICurveColumns& dialog);
    virtual std::string getColumnUnitText(int aColumn) const;
    virtual void initDimensionDialog(ICurveDimensions& dialog) = 0;
    virtual void readDimensionDialog(TCurveFactors& factors, ICurveDimensions& dialog) = 0;
    virtual void initColumnDialog(ICurveColumns& dialog) = 0;
    virtual void readColumnDialog(TCurveFactors& indexes, ICurveColumns& dialog) = 0;
    virtual std::vector<std::string> getAdditionalSettingLines() const { return {}; }
    virtual void prepareCurve(bool aPrepareCurve) = 0;
    void getFactorsFromDimensionDialog(TCurveFactors& factors, bool showDialog, bool& cancelled,
                                       ICurveDimensions& dialog);

    // Curve files (see CurveFile.cpp).
    // The curve sections of a curve or project file; false (nothing changed)
    // for a factor out of range.
    bool LoadValuesForFitKurveFromQVF(IOrvikIniFile& qvfFile, bool _prepareCurve,
                                      const std::string& settingSection, const std::string& positionSection,
                                      const std::string& dataSection);
    bool LoadValuesFromIniFile(IOrvikIniFile& aIniFile, bool aPrepareCurve, const std::string& aSection,
                               const std::string& aCountKey) override;
    void saveCurveToIniFile(IOrvikIniFile& iniSave, const std::string& aSection,
                            const std::string& aCountKey) override;
    // The tab-separated table; false (message 117) when it cannot be written.
    bool saveCurveToTextFile(const std::string& aFileName) const;
    std::string getCurveAsTextTable() const;

    bool loadValuesFromFile(const std::string& aFileName, bool aOnlyDeleteAtBeginning,
                            ICurveDimensions& aDimDialog, ICurveColumns& aColumnDialog,
                            ICurveRawDataAccessList* aAccessList, IMultiCurveDataHandler& aMultiCurveDialog,
                            ICalcPercentAndTime* aInfoDialog, bool aGetColumnsAndDimensions);
    bool loadValuesFromCurve(const std::string& fileName, TCurveFactors& factors, bool& saveAsQVF,
                             bool _prepareCurve, bool onlyDeleteAtBeginning, ICurveDimensions& aDimDialog,
                             ICurveColumns& aColumnDialog, ICurveRawDataAccessList* aAccessList,
                             IMultiCurveDataHandler& aMultiCurveDialog, ICalcPercentAndTime* aInfoDialog,
                             bool getColumnsAndDimensions);
    bool loadValuesFromCurveWithFactor(const std::string& fileName, const TCurveFactors& factors,
                                       bool _prepareCurve, bool onlyDeleteAtBeginning,
                                       ICurveColumns& aColumnDialog, ICurveRawDataAccessList* aAccessList,
                                       IMultiCurveDataHandler& aMultiCurveDialog,
                                       ICalcPercentAndTime* aInfoDialog, bool getColumnsAndDimensions);
    bool loadValuesFromCurveWithFactorsAndIndexes(const std::string& fileName, const TCurveFactors& factors,
                                                  bool _prepareCurve, bool onlyDeleteAtBeginning,
                                                  bool withIndexes, const TCurveFactors& _indexes,
                                                  ICurveColumns& aColumnDialog,
                                                  ICurveRawDataAccessList* aAccessList,
                                                  IMultiCurveDataHandler& aMultiCurveDialog,
                                                  ICalcPercentAndTime* aInfoDialog,
                                                  bool getColumnsAndDimensions);

protected:
    void updatePartExtremes();
    // Removes the points whose flag is set; each part start moves to the
    // number of points kept before it.
    void removePoints(const std::vector<bool>& remove);
    double& valueRef(int aIndex, int aColumn) { return fCurveValues.ref(aIndex, aColumn - 1); }
    void setColumnName(int aColumn, const std::string& aName) { fColumnNames[aColumn - 1] = aName; }
    // The curve's own state taken over by a copy.
    void copyInto(TQVCurve& target, bool withParts) const;

    TCurveFactors fCurveFactors{};
    TCurvePointRows fCurveValues;
    std::vector<int> fStartPos;
    int fActPart = 0;
    int fUsedColumns = 0;
    std::array<std::string, kCurveColumnCount> fColumnNames;

private:
    void assignStartPositions(const std::vector<int>& pos, bool fromCopy);
    void resetPartExtremes();
    void storePartExtremes(int aPart, const TCurveRow& lo, const TCurveRow& hi, bool anyRow);
    // The first pass of scaleCurve; answers the exponents the rows still take.
    TCurveFactors scaleToLargestValues();
    // Applies those exponents, the extremes of the parts taken along.
    void scaleRowsAndUpdatePartExtremes(const TCurveFactors& then);

    // The extremes of the used columns, part by part (NaN where a part has
    // none); columns beyond the used ones have none and read 0.
    int extremeIndex(int aPart, int aColumn) const;
    int fPartCount = 0;
    ExtNArray fMinCurveValues;
    ExtNArray fMaxCurveValues;
};

// value × 10^exponent with an exact power of ten, also for exponents whose
// power alone would overflow.
double scaleByPowerOfTen(double value, int exponent);

class TStringTokenizer {
public:
    void tokenize(const std::string& text, const std::string& separator, bool ignoreBlankToken);
    std::string getNextToken();
    int getTokenCount() const { return static_cast<int>(fTokenArray.size()); }

private:
    int fActToken = 0;
    std::vector<std::string> fTokenArray;
};

} // namespace lamivex
