#pragma once
// The evaluation file: one load-depth-time curve, the indenter's elastic
// constants, the effective modulus, the hardness, the indent's map position
// and the material layers. Read through the project converter (the project
// key scheme); written in the file's own scheme (mantissa and exponent keys,
// the curve in the section "curve").

#include "core/params/AreaFunctionDetails.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "data/import/ContactData.h"
#include "data/import/IndentMapData.h"
#include "data/import/MeasurementDataIndentation.h"
#include "modules/modulus/MaterialData.h"
#include "persistence/MaterialPageData.h"

#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class ICalcPercentAndTime;
class ICurveLoadErrorHandler;
class IMissingValueSetter;
class TMaterialStandard;

class TQVOPAccess {
public:
    // With aCreateInnerClasses the owned objects exist: indenter data of
    // capacity 2 (index 0: 0.07 / 1141 GPa), contact data, modulus results,
    // a plain curve, material data for aMaxLayers layers and an empty map.
    TQVOPAccess(int aMaxLayers, bool aCreateInnerClasses, const TMaterialStandard* aMatStdValues);

    // A ".qvop" name (any case) is converted first; any other file is read
    // directly in the project scheme and is its own curve file. False when
    // the conversion reported a value it could not load. Raises the errors
    // of the ini layer, the converter and the curve reader.
    bool loadFromFile(const std::string& aName, IMissingValueSetter& aMissingValues,
                      bool aWithFitLayerHeightModule, bool aHighLightMissingValues,
                      bool aOnlyDeleteAtBeginning, ICurveLoadErrorHandler& aErrorHandler);
    // Writes a clean file (replaced as a whole, atomically). A failure of the
    // curve part is reported as message 117 and the other sections follow.
    // Raises IniFileError when the file cannot be written.
    void saveToFile(const std::string& aName, ICalcPercentAndTime* aInfoDialog, int aMaxLayers);

    const std::shared_ptr<TQVLoadDepthTimeCurve>& getCurve() const { return fCurve; }
    void setCurve(std::shared_ptr<TQVLoadDepthTimeCurve> aCurve) { fCurve = std::move(aCurve); }
    const std::shared_ptr<TContactData>& getContactData() const { return fContactData; }
    const std::shared_ptr<TEffectiveReducedData>& getOPResults() const { return fResults; }
    TMaterialPageData* getMaterialData() const { return fMatData.get(); }
    const std::shared_ptr<TIndentMapData>& getIndentMapData() const { return fMapData; }
    const IMaterialDataPtr& getIndenterMaterialParam() const { return fIndenterMat; }
    const TAreaFunctionDetailsPtr& getAreaFunctionData() const { return fAreaFunctionData; }
    int getNormalLowerFitRange() const { return fNormalLowFit; }
    int getNormalUpperFitRange() const { return fNormalHighFit; }
    const std::string& getFileName() const { return fFileName; }
    std::shared_ptr<TMeasurementDataIndentation> getIndentationData() const;

    // One evaluation per part of the curve (parts from 1), each carrying
    // copies of the contact data, material data, modulus results and the
    // indenter values.
    std::vector<std::unique_ptr<TQVOPAccess>> split() const;

private:
    void readCurve(IOrvikIniFile& aCurveFile, bool aOnlyDeleteAtBeginning);
    void readContact(IOrvikIniFile& aProject);
    void readMaterial(IOrvikIniFile& aProject);
    void readIndenterAndModulus(IOrvikIniFile& aProject);

    std::shared_ptr<TQVLoadDepthTimeCurve> fCurve;
    std::shared_ptr<TEffectiveReducedData> fResults;
    std::shared_ptr<TContactData> fContactData;
    IMaterialDataPtr fIndenterMat;
    std::unique_ptr<TMaterialPageData> fMatData;
    const TMaterialStandard* fMatStdValues;
    int fMaxLayers;
    int fNormalLowFit = 40;
    int fNormalHighFit = 98;
    std::shared_ptr<TIndentMapData> fMapData;
    TAreaFunctionDetailsPtr fAreaFunctionData;
    std::string fFileName;
};

} // namespace lamivex
