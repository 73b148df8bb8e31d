#pragma once
// The indentation measurement model: test reports with their test piece,
// material, procedure, results and custom fields, collected in a complete
// measurement, and the reader of XML test reports (root "hardness", one
// "test_report" per child).

#include "data/curves/LoadDepthTimeCurve.h"
#include "data/import/ContactData.h"
#include "data/import/IndentMapData.h"

#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class TAreaFunctionDetails;
using TAreaFunctionDetailsPtr = std::shared_ptr<TAreaFunctionDetails>;
using TErrorTextList = std::vector<std::string>;

// An element of a parsed report; only the reader's own unit knows the XML
// library behind it.
class TXmlNode;

class TMeasurementData {
public:
    virtual ~TMeasurementData() = default;
    void setWasImported() { fDataWasImported = true; }
    bool wasDataImported() const { return fDataWasImported; }

protected:
    // Appends "no vodezo xml file. childnode is not named <name>" on a mismatch.
    bool checkNodeName(const TXmlNode& aNode, const std::string& aName, TErrorTextList& aErrors);

private:
    bool fDataWasImported = false;
};

class TMeasurementDataTestPiece : public TMeasurementData {
public:
    const std::string& getIdentifier() const { return fIdent; }
    const std::string& getRemarks() const { return fRemarks; }
    const std::string& getSurfaceCleaning() const { return fSurfaceCleaning; }
    const std::string& getPreparationPolishing() const { return fPreparePolishing; }
    void setIdentifier(const std::string& a) { fIdent = a; }
    void setRemarks(const std::string& a) { fRemarks = a; }
    void setSurfaceCleaning(const std::string& a) { fSurfaceCleaning = a; }
    void setPreparationPolishing(const std::string& a) { fPreparePolishing = a; }
    bool importVodezo(const TXmlNode& aData, TErrorTextList& aErrors);

private:
    std::string fIdent = "no identifier given";
    std::string fRemarks = "no remarks given";
    std::string fSurfaceCleaning = "no surface cleaning given";
    std::string fPreparePolishing = "no preparation polishing given";
};

class TMeasurementDataMaterial : public TMeasurementData {
public:
    bool importVodezo(const TXmlNode& aData, TErrorTextList& aErrors);
};

class TMeasurementDataType {
public:
    bool isMeasured() const { return fType == 1; }
    bool isNominal() const { return fType == 0; }
    std::string getAsString() const { return fType == 0 ? "nominal" : "measured"; }
    // Attribute "type_of_value": "measured" or "nominal".
    bool importVodezo(const TXmlNode& aData, TErrorTextList& aErrors);

private:
    std::int32_t fType = 1;
};

class TMeasurementDataUnitTemperature {
public:
    std::string getAsString() const;
    std::int32_t getUnit() const { return fUnit; }
    // Attribute "units": "celsius", "kelvin" or "fahrenheit".
    bool importVodezo(const TXmlNode& aData, TErrorTextList& aErrors);

private:
    std::int32_t fUnit = 0;
};

class TMeasurementDataTemperature : public TMeasurementData {
public:
    double getValue() const { return fValue; }
    std::string getUnit() const { return fUnit.getAsString(); }
    std::string getType() const { return fType.getAsString(); }
    // Acts on a node named "temperature" only; always true.
    bool importVodezo(const TXmlNode& aData, TErrorTextList& aErrors);

private:
    double fValue = 0;
    TMeasurementDataUnitTemperature fUnit;
    TMeasurementDataType fType;
};

class TMeasurementDataProcedureIndentation : public TMeasurementData {
public:
    const std::string& getRemarks() const { return fRemarks; }
    const std::string& getTestMethodControl() const { return fTestMethodControl; }
    const std::string& getIndenterMaterialName() const { return fIndenterMat; }
    const std::string& getIndenterShapeName() const { return fIndenterShape; }
    double getIndenterTipSize() const { return fIndenterSize; }
    const std::string& getIndenterTipUnit() const { return fIndenterSizeUnit; }
    const std::string& getMachineIdentifier() const { return fMachineIdent; }
    const std::string& getMachineMultiplicity() const { return fMachineMulti; }
    const std::string& getHumidity() const { return fHumidity; }
    const TMeasurementDataTemperature& getTemperature() const { return fTemperature; }
    void setRemarks(const std::string& a) { fRemarks = a; }
    void setTestMethodControl(const std::string& a) { fTestMethodControl = a; }
    void setIndenterMaterialName(const std::string& a) { fIndenterMat = a; }
    void setIndenterShapeName(const std::string& a) { fIndenterShape = a; }
    void setIndenterTipSize(double a) { fIndenterSize = a; }
    void setIndenterTipUnit(const std::string& a) { fIndenterSizeUnit = a; }
    void setMachineIdentifier(const std::string& a) { fMachineIdent = a; }
    void setMachineMultiplicity(const std::string& a) { fMachineMulti = a; }
    void setHumidity(const std::string& a) { fHumidity = a; }
    bool importVodezo(const TXmlNode& aData, TErrorTextList& aErrors);

private:
    TMeasurementDataTemperature fTemperature;
    std::string fRemarks = "no remarks given";
    std::string fTestMethodControl = "no test method control given";
    std::string fIndenterMat = "no indenter material given";
    std::string fIndenterShape = "no indenter shape given";
    std::string fIndenterSizeUnit = "no indenter tip radius unit given";
    std::string fMachineIdent = "no machine identifier given";
    std::string fMachineMulti = "no machine indentation multiplicity given";
    std::string fHumidity;
    double fIndenterSize = 0;
};

class TMeasurementDataCustomField : public TMeasurementData {
public:
    const std::string& getValue() const { return fValue; }
    const std::string& getUnit() const { return fUnit; }
    const std::string& getDefinitionURI() const { return fDefURI; } // kept as text, never opened
    const std::string& getRemarks() const { return fRemarks; }
    const std::string& getName() const { return fName; }
    bool importVodezo(const TXmlNode& aData, TErrorTextList& aErrors);

private:
    std::string fValue, fUnit, fDefURI, fRemarks, fName;
};

class TMeasurementDataCustomFields : public TMeasurementData {
public:
    int getCustomFieldCount() const { return static_cast<int>(fData.size()); }
    // aIdx from 1; raises std::out_of_range outside 1..count.
    const TMeasurementDataCustomField& getCustomFieldData(int aIdx) const;
    bool importVodezo(const TXmlNode& aData, TErrorTextList& aErrors);

private:
    std::vector<std::unique_ptr<TMeasurementDataCustomField>> fData;
};

class TMeasurementDataResultIndentation : public TMeasurementData {
public:
    explicit TMeasurementDataResultIndentation(bool aWithLateralValues);
    // With the given curve in place of a new empty one (a null curve gives
    // the empty one).
    TMeasurementDataResultIndentation(bool aWithLateralValues, ILoadDepthTimeCurvePtr aCurve);

    const ILoadDepthTimeCurvePtr& getCurve() const { return fCurve; }
    const std::string& getFileName() const { return fFileName; }
    const IContactDataPtr& getContactData() const { return fContactData; }
    const std::shared_ptr<TEffectiveReducedData>& getEmodData() const { return fEmodData; }
    const TIndentMapDataPtr& getPositionData() const { return fPosData; }
    // Without details held: new ones (square root off, unit index 1, "24.5*h^2").
    TAreaFunctionDetailsPtr getAreaFunctiondata();
    void setCurve(ILoadDepthTimeCurvePtr aCurve);
    void setContactData(IContactDataPtr aData);
    void setEmodData(std::shared_ptr<TEffectiveReducedData> aData);
    void setPositionData(TIndentMapDataPtr aData);
    void setFileName(const std::string& aName) { fFileName = aName; }
    void setAreaFunctiondata(TAreaFunctionDetailsPtr aData) { fAreaFunctionData = std::move(aData); }
    bool wasContactDataLoaded() const { return fContactWasLoaded; }
    bool wasEModDataLoaded() const { return fEmodWasLoaded; }
    bool wasPositionDataLoaded() const { return fPosWasLoaded; }

    // "results" / first child "cycles" / its first child "cycle" with
    // "properties" and "points".
    bool importVodezo(const TXmlNode& aData, TErrorTextList& aErrors);

private:
    bool importProperties(const TXmlNode& aNode, TErrorTextList& aErrors);
    bool importPoints(const TXmlNode& aNode, TErrorTextList& aErrors);

    ILoadDepthTimeCurvePtr fCurve;
    IContactDataPtr fContactData;
    std::shared_ptr<TEffectiveReducedData> fEmodData;
    TIndentMapDataPtr fPosData;
    std::string fFileName;
    TAreaFunctionDetailsPtr fAreaFunctionData;
    bool fContactWasLoaded = false;
    bool fEmodWasLoaded = false;
    bool fPosWasLoaded = false;
};

class IMeasurementDataIndentation {
public:
    virtual ~IMeasurementDataIndentation() = default;
    virtual TMeasurementDataTestPiece& getTestPieceData() = 0;
    virtual TMeasurementDataProcedureIndentation& getProcedureData() = 0;
    virtual TMeasurementDataResultIndentation& getResultData() = 0;
    virtual const std::string& getName() const = 0;
    virtual void setName(const std::string& aName) = 0;
};
using IMeasurementDataIndentationPtr = std::shared_ptr<IMeasurementDataIndentation>;

// One test report.
class TMeasurementDataIndentation : public IMeasurementDataIndentation {
public:
    explicit TMeasurementDataIndentation(bool aWithLateralValues);
    // Its results hold the given curve instead of a new empty one.
    TMeasurementDataIndentation(bool aWithLateralValues, ILoadDepthTimeCurvePtr aCurve);
    TMeasurementDataTestPiece& getTestPieceData() override { return fTestPiece; }
    TMeasurementDataProcedureIndentation& getProcedureData() override { return fProcedure; }
    TMeasurementDataResultIndentation& getResultData() override { return fResults; }
    const std::string& getName() const override { return fName; }
    void setName(const std::string& aName) override { fName = aName; }
    TMeasurementDataMaterial& getMaterialData() { return fMaterial; }
    TMeasurementDataCustomFields& getCustomData() { return fCustomFields; }
    bool wasMaterialDataLoaded() const { return fMatLoaded; }
    // One "test_report" element.
    bool importVodezo(const TXmlNode& aData, TErrorTextList& aErrors);
    // The first child of the root of the parsed text, read as above; false
    // with a message when the text does not parse or has no such child.
    bool importVodezoText(const std::string& aText, TErrorTextList& aErrors);

private:
    TMeasurementDataTestPiece fTestPiece;
    TMeasurementDataMaterial fMaterial;
    TMeasurementDataProcedureIndentation fProcedure;
    TMeasurementDataResultIndentation fResults;
    TMeasurementDataCustomFields fCustomFields;
    bool fMatLoaded = false;
    std::string fName;
};

class IMeasurementDataIndentationComplete {
public:
    virtual ~IMeasurementDataIndentationComplete() = default;
    // aIdx from 1; raises std::out_of_range outside 1..count.
    virtual IMeasurementDataIndentationPtr getMeasurementData(int aIdx) const = 0;
    virtual int getReportCount() const = 0;
    virtual std::shared_ptr<TMeasurementDataIndentation>
    createNewMeasuremendData(bool aWithLateralValues) const = 0;
    virtual void addSingleReportData(IMeasurementDataIndentationPtr aData) = 0;
    virtual void clear() = 0;
};
using IMeasurementDataIndentationCompletePtr = std::shared_ptr<IMeasurementDataIndentationComplete>;

class TMeasurementDataIndentationComplete : public IMeasurementDataIndentationComplete {
public:
    IMeasurementDataIndentationPtr getMeasurementData(int aIdx) const override;
    int getReportCount() const override { return static_cast<int>(fReports.size()); }
    std::shared_ptr<TMeasurementDataIndentation>
    createNewMeasuremendData(bool aWithLateralValues) const override;
    void addSingleReportData(IMeasurementDataIndentationPtr aData) override;
    void clear() override;
    void addCompleteData(const IMeasurementDataIndentationComplete& aData);
    void buildMap();
    // One error text per line, each ended by a line break.
    std::string getErrorMessages() const;
    const TErrorTextList& getErrors() const { return fErrors; }

    // Reads the document whose root element is aData, replacing reports
    // and errors. Reports are read in order up to the first that fails;
    // only those read completely are kept. True when all were read.
    bool importVodezo(const TXmlNode& aData, bool aWithLateralValues);
    // Parses the text (no document type declaration is processed, no
    // entity beyond the predefined ones is expanded) and reads it as above.
    bool importVodezoText(const std::string& aText, bool aWithLateralValues);

private:
    TErrorTextList fErrors;
    std::vector<IMeasurementDataIndentationPtr> fReports;
};

} // namespace lamivex
