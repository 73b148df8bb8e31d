#pragma once
// The column and unit dialogs of measurement files as selection models: the
// quantities, their column and unit lists, the set-ups that decide which
// rows a dialog shows, the hidden mode and the persistence of the selections.
// The widgets attach through setShowProc and read rows, captions and items.

#include "persistence/ini/OrvikIniFile.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

// The quantities of both dialogs, in the order of their table.
enum class TCurveQuantity : int {
    depth,
    force,
    time,
    path,
    friction,
    youngsModulus,
    area,
    hardness,
    radius,
    plasticDepth,
    stiffness,
    lateralForce,
    m,
    postScan,
    penetrationDepth,
    c,
    lateralDepth,
    lateralTime,
    reducedYoungsModulus,
    poissonsRatio,
    xPosition,
    yPosition,
};
constexpr int kCurveQuantityCount = 22;

enum class TUnitFamily { none, force, stiffness, length, area, modulus, time };

struct TCurveQuantityInfo {
    const char* caption;
    const char* columnKey;
    int columnAtCreation;   // 1..26
    int columnIfKeyMissing; // 1..26, 0 for "no column"
    TUnitFamily family;
    const char* unitKey;  // nullptr without unit row
    int unitAtCreation;   // item index
    int unitIfKeyMissing; // item index
};

const TCurveQuantityInfo& curveQuantityInfo(TCurveQuantity q);
// Unit item texts of a family (UTF-8) and the power of ten of item i.
const std::vector<std::string>& unitFamilyItems(TUnitFamily family);
int unitFamilyExponent(TUnitFamily family, int itemIndex);

enum class TModalResult { mrOK, mrCancel };

// The column dialog contract: column numbers 1..26, 0 for none.
class ICurveColumns {
public:
    virtual ~ICurveColumns() = default;
    virtual int getColumn(TCurveQuantity q) = 0;

    int getPostScanColumn() { return getColumn(TCurveQuantity::postScan); }
    int getPenetrationDepthColumn() { return getColumn(TCurveQuantity::penetrationDepth); }
    int getFrictionColumn() { return getColumn(TCurveQuantity::friction); }
    int getPathColumn() { return getColumn(TCurveQuantity::path); }
    int getForceColumn() { return getColumn(TCurveQuantity::force); }
    int getLateralForceColumn() { return getColumn(TCurveQuantity::lateralForce); }
    int getDepthColumn() { return getColumn(TCurveQuantity::depth); }
    int getTimeColumn() { return getColumn(TCurveQuantity::time); }
    int getYoungsModulusColumn() { return getColumn(TCurveQuantity::youngsModulus); }
    int getReducedYoungsModulusColumn() { return getColumn(TCurveQuantity::reducedYoungsModulus); }
    int getPoissonsRationModulusColumn() { return getColumn(TCurveQuantity::poissonsRatio); }
    int getAreaColumn() { return getColumn(TCurveQuantity::area); }
    int getHardnessColumn() { return getColumn(TCurveQuantity::hardness); }
    int getPlasticDepthColumn() { return getColumn(TCurveQuantity::plasticDepth); }
    int getRadiusColumn() { return getColumn(TCurveQuantity::radius); }
    int getStiffnessColumn() { return getColumn(TCurveQuantity::stiffness); }
    int getMColumn() { return getColumn(TCurveQuantity::m); }
    int getCColumn() { return getColumn(TCurveQuantity::c); }
    int getLateralDepthColumn() { return getColumn(TCurveQuantity::lateralDepth); }
    int getLateralTimeColumn() { return getColumn(TCurveQuantity::lateralTime); }
    int getXPositionColumn() { return getColumn(TCurveQuantity::xPosition); }
    int getYPositionColumn() { return getColumn(TCurveQuantity::yPosition); }

    virtual void initOPResults(int aDiff) = 0;
    virtual void initLoadDepthCurveLateral() = 0;
    virtual void initLoadDepthCurve() = 0;
    virtual void initPathScan() = 0;
    virtual void initPathScan2ColumnDepth() = 0;
    virtual void initPathScan2ColumnFriction() = 0;
    virtual void initYoungsModulusAreaAndM() = 0;
    virtual void initYoungsModulusHardnessAndM() = 0;
    virtual void initCSMValues() = 0;
    virtual void initForceLateralForcePath() = 0;
    virtual void initForceFrictionPath() = 0;
    virtual void initTembrikMeasurement() = 0;
    virtual void initPathScan2ColumnForce() = 0;
    // Shows the dialog (not in hidden mode); true when it closed with Cancel.
    virtual bool dialogShownAndCancelled() = 0;
    virtual void setCaption(const std::string& aText) = 0;
    virtual void setHiddenMode() = 0;
};
using ICurveColumnsPtr = std::shared_ptr<ICurveColumns>;

// The unit dialog contract: powers of ten to the base unit of a quantity.
class ICurveDimensions {
public:
    virtual ~ICurveDimensions() = default;
    virtual int getDimension(TCurveQuantity q) = 0;

    virtual void initPathScan() = 0;
    virtual void initPathScan2ColumnDepth() = 0;
    virtual void initPostImpact() = 0;
    virtual void initYoungsModulusArea() = 0;
    virtual void initYoungsModulusHardness() = 0;
    virtual void initCSMValues() = 0;
    virtual void initForceLateralForcePath() = 0;
    virtual void initForceFrictionPath() = 0;
    virtual void initTembrikMeasurement() = 0;
    virtual void initLoadDepthTimeWithLateral() = 0;
    virtual void initLoadDepthTime() = 0;
    virtual void initOPResults() = 0;
    virtual void initLoadDepthTimeWithPosition() = 0;

    int getXPositionDimension() { return getDimension(TCurveQuantity::xPosition); }
    int getYPositionDimension() { return getDimension(TCurveQuantity::yPosition); }
    int getLateralDepthDimension() { return getDimension(TCurveQuantity::lateralDepth); }
    int getLateralTimeDimension() { return getDimension(TCurveQuantity::lateralTime); }
    int getLoadDimension() { return getDimension(TCurveQuantity::force); }
    int getLateralForceDimension() { return getDimension(TCurveQuantity::lateralForce); }
    int getDepthDimension() { return getDimension(TCurveQuantity::depth); }
    int getPathDimension() { return getDimension(TCurveQuantity::path); }
    int getTimeDimension() { return getDimension(TCurveQuantity::time); }
    int getYoungsModulusDimension() { return getDimension(TCurveQuantity::youngsModulus); }
    int getReducedYoungsModulusDimension() { return getDimension(TCurveQuantity::reducedYoungsModulus); }
    int getAreaDimension() { return getDimension(TCurveQuantity::area); }
    int getHardnessDimension() { return getDimension(TCurveQuantity::hardness); }
    int getRadiusDimension() { return getDimension(TCurveQuantity::radius); }
    int getStiffnessDimension() { return getDimension(TCurveQuantity::stiffness); }
    int getPlasticDepthDimension() { return getDimension(TCurveQuantity::plasticDepth); }
    int getPostScanDimension() { return getDimension(TCurveQuantity::postScan); }
    int getPenetrationDepthDimension() { return getDimension(TCurveQuantity::penetrationDepth); }

    // Shows the dialog (not in hidden mode); true when it closed with Cancel.
    virtual bool dialogShownModalAndCancelled() = 0;
    virtual void setHiddenMode() = 0;
    virtual void initGUI(bool aHiddenMode) = 0;
};
using ICurveDimensionsPtr = std::shared_ptr<ICurveDimensions>;

// State shared by both dialog models: one selected item and a visibility
// per quantity, the hidden mode and the procedure that shows the widget.
class TCurveDialogModelBase {
public:
    using ShowProc = std::function<TModalResult()>;

    bool isRowVisible(TCurveQuantity q) const { return fVisible[index(q)]; }
    // The selected item of the row's list, -1 for none.
    int getSelectedItem(TCurveQuantity q) const { return fSelected[index(q)]; }
    void selectItem(TCurveQuantity q, int aItemIndex);
    std::string getRowCaption(TCurveQuantity q) const { return fCaptions[index(q)]; }
    bool isHiddenMode() const { return fHiddenMode; }
    // The rows of an Oliver and Pharr result set-up stand in the order
    // hardness, contact area, contact radius, Young's modulus, reduced
    // Young's modulus, x and y position, Poisson's ratio.
    bool isResultLayout() const { return fResultLayout; }
    // The widget's modal loop; without one a shown dialog answers OK.
    void setShowProc(ShowProc aProc) { fShowProc = std::move(aProc); }
    TModalResult showDialogModal();

protected:
    TCurveDialogModelBase();
    static int index(TCurveQuantity q) { return static_cast<int>(q); }
    void showOnly(std::initializer_list<TCurveQuantity> rows);
    void showAlso(std::initializer_list<TCurveQuantity> rows);
    virtual int itemCount(TCurveQuantity q) const = 0;

    std::array<int, kCurveQuantityCount> fSelected{};
    std::array<bool, kCurveQuantityCount> fVisible{};
    std::array<std::string, kCurveQuantityCount> fCaptions;
    bool fHiddenMode = false;
    bool fResultLayout = false;
    ShowProc fShowProc;
};

// The column dialog: every row offers 26 columns and "no column".
class TColumnDialogModel : public ICurveColumns, public TCurveDialogModelBase {
public:
    explicit TColumnDialogModel(bool aUseLettersNotDigits = false);

    // Refills the lists, selects the columns of creation and leaves hidden mode.
    void initGUI(bool aUseLettersNotDigits, bool aWithSkin);
    bool usesLetters() const { return fUseLetters; }
    // The 27 items of every row's list.
    std::vector<std::string> getColumnItems() const;
    std::string getLabelText() const { return fLabelText; }

    void loadFromIni(IOrvikIniFile& aIni, const std::string& aSection);
    void save2ini(IOrvikIniFile& aIni, const std::string& aSection) const;

    int getColumn(TCurveQuantity q) override;
    void initOPResults(int aDiff) override;
    void initLoadDepthCurveLateral() override;
    void initLoadDepthCurve() override;
    void initPathScan() override;
    void initPathScan2ColumnDepth() override;
    void initPathScan2ColumnFriction() override;
    void initYoungsModulusAreaAndM() override;
    void initYoungsModulusHardnessAndM() override;
    void initCSMValues() override;
    void initForceLateralForcePath() override;
    void initForceFrictionPath() override;
    void initTembrikMeasurement() override;
    void initPathScan2ColumnForce() override;
    bool dialogShownAndCancelled() override;
    void setCaption(const std::string& aText) override { fLabelText = aText; }
    void setHiddenMode() override;

private:
    int itemCount(TCurveQuantity) const override { return 27; }
    void selectColumn(TCurveQuantity q, int aColumn) { selectItem(q, aColumn == 0 ? 26 : aColumn - 1); }
    bool setUp(std::initializer_list<TCurveQuantity> rows);

    bool fUseLetters = false;
    std::string fLabelText;
};

// The unit dialog: every row with a unit offers its family's units.
class TDimensionsModel : public ICurveDimensions, public TCurveDialogModelBase {
public:
    TDimensionsModel();

    std::vector<std::string> getUnitItems(TCurveQuantity q) const;
    void loadFromIni(IOrvikIniFile& aIni, const std::string& aSection);
    void save2ini(IOrvikIniFile& aIni, const std::string& aSection) const;

    int getDimension(TCurveQuantity q) override;
    void initPathScan() override;
    void initPathScan2ColumnDepth() override;
    void initPostImpact() override;
    void initYoungsModulusArea() override;
    void initYoungsModulusHardness() override;
    void initCSMValues() override;
    void initForceLateralForcePath() override;
    void initForceFrictionPath() override;
    void initTembrikMeasurement() override;
    void initLoadDepthTimeWithLateral() override;
    void initLoadDepthTime() override;
    void initOPResults() override;
    void initLoadDepthTimeWithPosition() override;
    bool dialogShownModalAndCancelled() override;
    void setHiddenMode() override;
    void initGUI(bool aHiddenMode) override { fHiddenMode = aHiddenMode; }

private:
    int itemCount(TCurveQuantity q) const override;
    bool setUp(std::initializer_list<TCurveQuantity> rows);
};

// The dialog pair chosen by file extension (the dot included, compared
// character by character), for measurement data and for Oliver and Pharr
// result files.
class TCurveDataStructureList {
public:
    TCurveDataStructureList(ICurveDimensionsPtr aDataStdDimensions,
                            ICurveDimensionsPtr aOPResultStdDimensions, ICurveColumnsPtr aDataStdColumns,
                            ICurveColumnsPtr aOPResultStdColumns);

    ICurveDimensionsPtr getDataDimensionsDialogByExtension(const std::string& aExt) const;
    ICurveColumnsPtr getDataColumnsDialogByExtension(const std::string& aExt) const;
    ICurveDimensionsPtr getOPResultDimensionsDialogByExtension(const std::string& aExt) const;
    ICurveColumnsPtr getOPResultColumnsDialogByExtension(const std::string& aExt) const;
    // Raises std::invalid_argument for an extension registered before.
    void addDataStructureDialogs(const std::string& aExt, ICurveDimensionsPtr aDimDialog,
                                 ICurveColumnsPtr aColDialog);
    void addOPResultStructureDialogs(const std::string& aExt, ICurveDimensionsPtr aDimDialog,
                                     ICurveColumnsPtr aColDialog);

private:
    ICurveDimensionsPtr fDataStdDims, fOPResultStdDims;
    ICurveColumnsPtr fDataStdCols, fOPResultStdCols;
    std::map<std::string, ICurveColumnsPtr> fDataColList, fOPResultColList;
    std::map<std::string, ICurveDimensionsPtr> fDataDimList, fOPResultDimList;
};

} // namespace lamivex
