/*
 * Reads hardness test reports from XML into measurement objects. The text is parsed into a
 * document, the root's children become reports, and each report passes its child elements to the
 * part that knows them, down to the test results with their moduli, hardness and curve points.
 * Parts report success as a bool and append messages to a shared error list; a message alone does
 * not mean failure, because some missing values are noted and skipped. Element names are compared
 * without regard to case, and numbers with units are scaled to GPa, N, µm and s before they are
 * stored. Report and custom field indexes count from 1.
 */
#include "data/import/MeasurementDataIndentation.h"

#include "core/base/NumberText.h"
#include "core/base/TextHelpers.h"
#include "core/params/AreaFunctionDetails.h"
#include "data/curves/QVCurve.h"

#include <pugixml.hpp>

#include <optional>
#include <stdexcept>

namespace lamivex {

// A thin handle on a pugixml node. The constructor is deliberately usable as an implicit
// conversion, so nodes from the child loops can be passed straight to the import methods. It owns
// nothing: the document has to outlive it.
class TXmlNode : public pugi::xml_node {
public:
    TXmlNode(const pugi::xml_node& aNode) : pugi::xml_node(aNode) {}
};

// Lookups on XML nodes. Each answers whether it found something and only
// then replaces aValue.
class TXMLAccess {
public:
    static bool getAttributeValue(const pugi::xml_node& aNode, const std::string& aAttributeName,
                                  std::string& aValue);
    // The node's text when it is named aNodeName and has text.
    static bool getNodeValue(const pugi::xml_node& aNode, const std::string& aNodeName, std::string& aValue);
    // The text of the first child named aChildNodeName.
    static bool getChildNodeValue(const pugi::xml_node& aNode, const std::string& aNodeName,
                                  const std::string& aChildNodeName, std::string& aValue);
    // The attribute of the first child of that name that carries it.
    static bool getChildAttributeValue(const pugi::xml_node& aNode, const std::string& aNodeName,
                                       const std::string& aChildNodeName, const std::string& aAttributeName,
                                       std::string& aValue);
    // As above, looking at the node's first child only.
    static bool getFirstChildAttributeValue(const pugi::xml_node& aNode, const std::string& aNodeName,
                                            const std::string& aChildNodeName,
                                            const std::string& aAttributeName, std::string& aValue);
};

namespace {

// The expected element name is appended to this text. Where that name is a literal, one side must
// first become a std::string, as two character pointers cannot be added.
const char* const kNameMessage = "no vodezo xml file. childnode is not named ";

std::string nodeName(const pugi::xml_node& aNode)
{
    return aNode.name();
}

// The element's text; nothing for a node without text.
std::optional<std::string> nodeText(const pugi::xml_node& aNode)
{
    // A text node carries its text as its own value. For an element, text() finds the first text
    // or CDATA child, so text that follows a nested element is not included.
    if (aNode.type() == pugi::node_pcdata || aNode.type() == pugi::node_cdata)
        return std::string(aNode.value());
    const pugi::xml_text text = aNode.text();
    if (!text)
        return std::nullopt;
    return std::string(text.get());
}

std::string quoted(const std::string& aText)
{
    return "\"" + aText + "\"";
}

// Power-of-ten exponents to the base unit, matched exactly (case matters:
// "MN" is meganewton, "mN" millinewton); micro as U+00B5 or U+03BC.
struct TUnitEntry {
    const char* text;
    int exponent;
};

// The exponent converts to GPa, not to Pa: 210000 MPa with -3 becomes 210.
const std::vector<TUnitEntry> kStressToGPa = {{"TPa", 3}, {"GPa", 0}, {"MPa", -3}, {"kPa", -6}, {"Pa", -9}};
// The character after a hex escape must not be a hex digit, or the escape would take it in; N, m
// and s are fine here.
const std::vector<TUnitEntry> kForceToN = {{"MN", 6},         {"N", 0},          {"mN", -3},
                                           {"\xC2\xB5N", -6}, {"\xCE\xBCN", -6}, {"nN", -9}};
// The base is the micrometre, so 1500 nm with -3 becomes 1.5 and 2 mm with 3 becomes 2000.
const std::vector<TUnitEntry> kLengthToMicroMeter = {
    {"m", 6}, {"mm", 3}, {"\xC2\xB5m", 0}, {"\xCE\xBCm", 0}, {"nm", -3}};
const std::vector<TUnitEntry> kTimeToSecond = {
    {"s", 0}, {"ms", -3}, {"\xC2\xB5s", -6}, {"\xCE\xBCs", -6}, {"ns", -9}};

// An empty result means an unknown unit; it must stay distinct from exponent 0, which is a valid
// entry for the base unit.
std::optional<int> unitExponent(const std::vector<TUnitEntry>& aTable, const std::string& aUnit)
{
    for (const auto& e : aTable)
        if (aUnit == e.text)
            return e.exponent;
    return std::nullopt;
}

// aNumber scaled from aUnit; false with a message for a missing or unknown unit.
bool scaleToBase(const std::vector<TUnitEntry>& aTable, const std::string& aUnit, const std::string& aElement,
                 double& aNumber, TErrorTextList& aErrors)
{
    if (aUnit.empty()) {
        aErrors.push_back("no units given for " + aElement + ".");
        return false;
    }
    const auto e = unitExponent(aTable, aUnit);
    if (!e) {
        aErrors.push_back("unknown units " + quoted(aUnit) + " for " + aElement + ".");
        return false;
    }
    // Reached only with a known unit, so on failure the caller's number is left as it was.
    aNumber = scaleByPowerOfTen(aNumber, *e);
    return true;
}

} // namespace

bool TXMLAccess::getAttributeValue(const pugi::xml_node& aNode, const std::string& aAttributeName,
                                   std::string& aValue)
{
    const pugi::xml_attribute a = aNode.attribute(aAttributeName.c_str());
    // An attribute that is present but empty counts as found and replaces aValue with an empty
    // text. Unlike element names, attribute names have to match in case.
    if (!a)
        return false;
    aValue = a.value();
    return true;
}

bool TXMLAccess::getNodeValue(const pugi::xml_node& aNode, const std::string& aNodeName, std::string& aValue)
{
    if (!sameTextIgnoringCase(nodeName(aNode), aNodeName))
        return false;
    const auto text = nodeText(aNode);
    if (!text)
        return false;
    aValue = *text;
    return true;
}

bool TXMLAccess::getChildNodeValue(const pugi::xml_node& aNode, const std::string& aNodeName,
                                   const std::string& aChildNodeName, std::string& aValue)
{
    if (!sameTextIgnoringCase(nodeName(aNode), aNodeName))
        return false;
    // The first child of that name decides. If it has no text the answer is false, even when a
    // later child of the same name has some.
    for (const pugi::xml_node& child : aNode.children())
        if (sameTextIgnoringCase(nodeName(child), aChildNodeName))
            return getNodeValue(child, aChildNodeName, aValue);
    return false;
}

bool TXMLAccess::getChildAttributeValue(const pugi::xml_node& aNode, const std::string& aNodeName,
                                        const std::string& aChildNodeName, const std::string& aAttributeName,
                                        std::string& aValue)
{
    if (!sameTextIgnoringCase(nodeName(aNode), aNodeName))
        return false;
    // Unlike the text lookup, this goes on to later children of the same name until one carries
    // the attribute.
    for (const pugi::xml_node& child : aNode.children())
        if (sameTextIgnoringCase(nodeName(child), aChildNodeName) &&
            getAttributeValue(child, aAttributeName, aValue))
            return true;
    return false;
}

bool TXMLAccess::getFirstChildAttributeValue(const pugi::xml_node& aNode, const std::string& aNodeName,
                                             const std::string& aChildNodeName,
                                             const std::string& aAttributeName, std::string& aValue)
{
    if (!sameTextIgnoringCase(nodeName(aNode), aNodeName))
        return false;
    const pugi::xml_node child = aNode.first_child();
    // The null test covers a node without children; a first child with another name ends the
    // lookup without trying its siblings.
    return child && sameTextIgnoringCase(nodeName(child), aChildNodeName) &&
           getAttributeValue(child, aAttributeName, aValue);
}

// The common entry check of the import methods: a wrong name adds a message, a right one marks the
// object as imported. The mark is set before any content is read, so it tells that the element was
// there, not that its content was complete.
bool TMeasurementData::checkNodeName(const TXmlNode& aNode, const std::string& aName, TErrorTextList& aErrors)
{
    if (!sameTextIgnoringCase(nodeName(aNode), aName)) {
        aErrors.push_back(kNameMessage + aName);
        return false;
    }
    setWasImported();
    return true;
}

bool TMeasurementDataTestPiece::importVodezo(const TXmlNode& aData, TErrorTextList& aErrors)
{
    if (!checkNodeName(aData, "test_piece", aErrors))
        return false;
    // Every child is offered to all four lookups, and each of them tests the name itself, so a
    // child that fits none changes nothing. Fields whose element is missing keep their value, and
    // missing elements are not an error.
    for (const pugi::xml_node& child : aData.children()) {
        TXMLAccess::getNodeValue(child, "test_piece_identifier", fIdent);
        TXMLAccess::getNodeValue(child, "remarks", fRemarks);
        TXMLAccess::getFirstChildAttributeValue(child, "surface", "cleaning", "method", fSurfaceCleaning);
        TXMLAccess::getFirstChildAttributeValue(child, "preparation", "polishing", "process",
                                                fPreparePolishing);
    }
    return true;
}

// Takes nothing from the element but the fact that it was present.
bool TMeasurementDataMaterial::importVodezo(const TXmlNode& aData, TErrorTextList& aErrors)
{
    return checkNodeName(aData, "material", aErrors);
}

// Stores 1 for measured and 0 for nominal. A missing attribute leaves text empty, which ends in
// the error message, and fType then keeps its value.
bool TMeasurementDataType::importVodezo(const TXmlNode& aData, TErrorTextList& aErrors)
{
    std::string text;
    TXMLAccess::getAttributeValue(aData, "type_of_value", text);
    if (sameTextIgnoringCase(text, "measured")) {
        fType = 1;
        return true;
    }
    if (sameTextIgnoringCase(text, "nominal")) {
        fType = 0;
        return true;
    }
    aErrors.push_back("no measurement data type found. Should be in [measured,nonimal] but was " +
                      quoted(text) + ".");
    return false;
}

std::string TMeasurementDataUnitTemperature::getAsString() const
{
    // The numbers are the positions in the kUnits table of importVodezo, so both have to change
    // together. Values other than 0 and 1 read as fahrenheit.
    switch (fUnit) {
    case 0:
        return "celsius";
    case 1:
        return "kelvin";
    default:
        return "fahrenheit";
    }
}

bool TMeasurementDataUnitTemperature::importVodezo(const TXmlNode& aData, TErrorTextList& aErrors)
{
    std::string text;
    TXMLAccess::getAttributeValue(aData, "units", text);
    static const char* const kUnits[] = {"celsius", "kelvin", "fahrenheit"};
    for (int i = 0; i < 3; ++i)
        if (sameTextIgnoringCase(text, kUnits[i])) {
            fUnit = i;
            return true;
        }
    aErrors.push_back("no measurement data type found. Should be in [celsius,kelvin,fahrenheit] but was " +
                      quoted(text) + ".");
    return false;
}

bool TMeasurementDataTemperature::importVodezo(const TXmlNode& aData, TErrorTextList& aErrors)
{
    // The procedure offers all its children to this method, so an element with another name is
    // passed over as a success, without a message.
    if (!sameTextIgnoringCase(nodeName(aData), "temperature"))
        return true;
    setWasImported();
    const auto text = nodeText(aData);
    if (text && !text->empty())
        fValue = strToFloatDef(*text, 0);
    // The results of these two are not used: a missing unit or type leaves a message in aErrors
    // but does not stop the import, and the value read above is kept.
    fUnit.importVodezo(aData, aErrors);
    fType.importVodezo(aData, aErrors);
    return true;
}

bool TMeasurementDataProcedureIndentation::importVodezo(const TXmlNode& aData, TErrorTextList& aErrors)
{
    if (!checkNodeName(aData, "procedure", aErrors))
        return false;
    // The temperature picks its own element out of the children. Its result can be ignored because
    // it returns true on every path.
    for (const pugi::xml_node& child : aData.children())
        fTemperature.importVodezo(child, aErrors);
    const std::string n = "procedure";
    TXMLAccess::getChildNodeValue(aData, n, "remarks", fRemarks);
    TXMLAccess::getChildAttributeValue(aData, n, "test_control", "test_control_method", fTestMethodControl);
    TXMLAccess::getChildAttributeValue(aData, n, "indenter", "indenter_shape", fIndenterShape);
    TXMLAccess::getChildAttributeValue(aData, n, "indenter", "indenter_material", fIndenterMat);
    TXMLAccess::getChildAttributeValue(aData, n, "radius_of_spherical_indenter", "units", fIndenterSizeUnit);
    // The radius is kept as the number written in the file, next to its unit text, and is not
    // scaled like the forces and depths of the results. Text that is not a number gives 0.
    std::string size;
    TXMLAccess::getChildNodeValue(aData, n, "radius_of_spherical_indenter", size);
    fIndenterSize = strToFloatDef(size, 0);
    TXMLAccess::getChildAttributeValue(aData, n, "testing_machine_identifier", "indentation_multiplicity",
                                       fMachineMulti);
    TXMLAccess::getChildNodeValue(aData, n, "testing_machine_identifier", fMachineIdent);
    TXMLAccess::getChildNodeValue(aData, n, "relative_humidity", fHumidity);
    std::string humidityUnit;
    TXMLAccess::getChildAttributeValue(aData, n, "relative_humidity", "units", humidityUnit);
    // Number and unit share one text, for example "45" and "%" become "45 %". The unit goes
    // through a local variable because fHumidity already holds the number. The space is added even
    // when no unit was found.
    fHumidity = fHumidity + " " + humidityUnit;
    return true;
}

bool TMeasurementDataCustomField::importVodezo(const TXmlNode& aData, TErrorTextList& aErrors)
{
    if (!checkNodeName(aData, "custom_field_name", aErrors))
        return false;
    // The name is the element's text, while the value and the other details come from attributes.
    // An element without text keeps the present name, and missing attributes leave their fields
    // unchanged.
    if (const auto text = nodeText(aData))
        fName = *text;
    TXMLAccess::getAttributeValue(aData, "custom_field_value", fValue);
    TXMLAccess::getAttributeValue(aData, "custom_field_units", fUnit);
    TXMLAccess::getAttributeValue(aData, "custom_field_remarks", fRemarks);
    TXMLAccess::getAttributeValue(aData, "definition_uri", fDefURI);
    return true;
}

const TMeasurementDataCustomField& TMeasurementDataCustomFields::getCustomFieldData(int aIdx) const
{
    // Valid indexes run from 1 to the count, so with 3 fields index 3 reads fData[2]; 0 and 4
    // throw.
    if (aIdx < 1 || aIdx > getCustomFieldCount())
        throw std::out_of_range("custom field index " + std::to_string(aIdx) + " out of range");
    return *fData[static_cast<std::size_t>(aIdx - 1)];
}

bool TMeasurementDataCustomFields::importVodezo(const TXmlNode& aData, TErrorTextList& aErrors)
{
    if (!checkNodeName(aData, "custom_fields", aErrors))
        return false;
    bool ok = true;
    for (const pugi::xml_node& child : aData.children()) {
        // An entry is added for each child before it is read, so entries follow the order of the
        // children. After the first failure the remaining children still get an entry but are not
        // read, and the result stays false. Entries of an earlier import are kept, and new ones go
        // behind them.
        fData.push_back(std::make_unique<TMeasurementDataCustomField>());
        if (ok)
            ok = fData.back()->importVodezo(child, aErrors);
    }
    return ok;
}

TMeasurementDataResultIndentation::TMeasurementDataResultIndentation(bool aWithLateralValues)
    : TMeasurementDataResultIndentation(aWithLateralValues, nullptr)
{
}

// A curve handed in takes precedence over aWithLateralValues; the flag chooses the curve type only
// when aCurve is null. Either way fCurve is set afterwards, which importPoints needs because it
// uses the curve without a test.
TMeasurementDataResultIndentation::TMeasurementDataResultIndentation(bool aWithLateralValues,
                                                                     ILoadDepthTimeCurvePtr aCurve)
    : fCurve(std::move(aCurve)), fContactData(std::make_shared<TContactData>()),
      fEmodData(std::make_shared<TEffectiveReducedData>()), fPosData(std::make_shared<TIndentMapData>())
{
    if (!fCurve && aWithLateralValues)
        fCurve = std::make_shared<TQVLoadDepthTimeWithLateralCurve>();
    else if (!fCurve)
        fCurve = std::make_shared<TQVLoadDepthTimeCurve>();
    // Has to happen before an import, as importProperties writes through getEffectiveData() and
    // getReducedData() without testing them.
    fEmodData->createInnerClasses();
}

// Builds the default area function 24.5*h^2 on the first call and keeps it. Later calls return the
// same object, so changes made through the pointer persist.
TAreaFunctionDetailsPtr TMeasurementDataResultIndentation::getAreaFunctiondata()
{
    if (!fAreaFunctionData)
        fAreaFunctionData = std::make_shared<TAreaFunctionDetails>(false, 1, "24.5*h^2");
    return fAreaFunctionData;
}

// A curve set from outside marks the whole result as imported, whereas the three setters below
// raise a flag for their own part.
void TMeasurementDataResultIndentation::setCurve(ILoadDepthTimeCurvePtr aCurve)
{
    fCurve = std::move(aCurve);
    setWasImported();
}

// The flag records that this setter was called. importProperties writes the hardness into the
// existing object instead and leaves the flag alone; the same holds for the modulus data.
void TMeasurementDataResultIndentation::setContactData(IContactDataPtr aData)
{
    fContactData = std::move(aData);
    fContactWasLoaded = true;
}

void TMeasurementDataResultIndentation::setEmodData(std::shared_ptr<TEffectiveReducedData> aData)
{
    fEmodData = std::move(aData);
    fEmodWasLoaded = true;
}

// Also called by the position map builder, so building the map marks the position as loaded for
// each report.
void TMeasurementDataResultIndentation::setPositionData(TIndentMapDataPtr aData)
{
    fPosData = std::move(aData);
    fPosWasLoaded = true;
}

// Walks down results, cycles, cycle and reads the properties and points found there. At both inner
// levels just the first child is used, so further cycles are ignored. An empty level is a success
// with nothing read, but a child with the wrong name is a failure.
bool TMeasurementDataResultIndentation::importVodezo(const TXmlNode& aData, TErrorTextList& aErrors)
{
    if (!checkNodeName(aData, "results", aErrors))
        return false;
    const pugi::xml_node cycles = aData.first_child();
    if (!cycles)
        return true; // results without cycles: nothing to read
    if (!checkNodeName(cycles, "cycles", aErrors))
        return false;
    const pugi::xml_node cycle = cycles.first_child();
    if (!cycle)
        return true;
    if (!checkNodeName(cycle, "cycle", aErrors))
        return false;
    bool ok = true;
    for (const pugi::xml_node& child : cycle.children()) {
        // Once a part has failed, ok keeps the remaining children from being read and the curve
        // from being initialised.
        if (ok && sameTextIgnoringCase(nodeName(child), "properties"))
            ok = importProperties(child, aErrors);
        else if (ok && sameTextIgnoringCase(nodeName(child), "points"))
            ok = importPoints(child, aErrors);
    }
    if (ok)
        fCurve->initAfterPointsWereAdded(); // one part, column factors in engineering steps
    return ok;
}

bool TMeasurementDataResultIndentation::importProperties(const TXmlNode& aNode, TErrorTextList& aErrors)
{
    const std::string n = "properties";
    std::string text;
    // The ratio falls back to 0.3 when the text is not a number. Both modulus objects receive the
    // same value.
    TXMLAccess::getChildNodeValue(aNode, n, "poisson_ratio_of_test_piece", text);
    const double ny = strToFloatDef(text, 0.3);
    fEmodData->getEffectiveData()->setNy(ny);
    fEmodData->getReducedData()->setNy(ny);

    bool ok = true;
    // A stress value in GPa; nothing (and a message) when it is missing.
    const auto stress = [&](const std::string& element) -> std::optional<double> {
        std::string value;
        std::string unit;
        // A missing value is noted but leaves ok true, so a report without, say, a hardness still
        // imports.
        if (!TXMLAccess::getChildNodeValue(aNode, n, element, value) || value.empty()) {
            aErrors.push_back("no " + element + " found.");
            return std::nullopt;
        }
        TXMLAccess::getChildAttributeValue(aNode, n, element, "units", unit);
        double number = 0;
        try {
            number = strToFloatAnySeparator(value);
        } catch (const ConvertError&) {
            // As with a missing value, the message is the only consequence. The strict conversion
            // is used here so that unreadable text is not stored as a number.
            aErrors.push_back("no number for " + element + ": " + quoted(value) + ".");
            return std::nullopt;
        }
        // An absent or unknown unit is the one case that fails the import, since the number's size
        // is then unknown. The lambda can still be called for the remaining elements, so their
        // messages are collected in the same run.
        if (!scaleToBase(kStressToGPa, unit, element, number, aErrors)) {
            ok = false;
            return std::nullopt;
        }
        return number;
    };
    // Each setter runs only when a value was obtained; otherwise the object keeps what it had.
    if (const auto e = stress("indentation_modulus_of_test_piece"))
        fEmodData->getEffectiveData()->setEmodInGPa(*e);
    if (const auto e = stress("reduced_plane_strain_modulus_of_contact"))
        fEmodData->getReducedData()->setEmodInGPa(*e);
    if (const auto h = stress("indentation_hardness"))
        fContactData->setHardnessInGigaPascal(*h);
    return ok;
}

// Replaces the curve's points with those of the element. Each child element of the node is one
// point, whatever its name, and its children supply force, depth and time in any order.
bool TMeasurementDataResultIndentation::importPoints(const TXmlNode& aNode, TErrorTextList& aErrors)
{
    fCurve->clear();
    // Declared outside the loop, so a value missing from a point is carried over from the one
    // before. If point 1 has time 2 s and point 2 gives none, point 2 is stored with 2 s too.
    // Before the first value, 0 applies.
    double depth = 0, load = 0, time = 0;
    for (const pugi::xml_node& point : aNode.children()) {
        if (point.type() != pugi::node_element)
            continue;
        for (const pugi::xml_node& child : point.children()) {
            const std::string name = nodeName(child);
            // Table and target are chosen together, so that a number is scaled with the units of
            // the quantity it is stored as. Other elements are skipped.
            const std::vector<TUnitEntry>* table = nullptr;
            double* target = nullptr;
            if (sameTextIgnoringCase(name, "force")) {
                table = &kForceToN;
                target = &load;
            } else if (sameTextIgnoringCase(name, "indentation_depth")) {
                table = &kLengthToMicroMeter;
                target = &depth;
            } else if (sameTextIgnoringCase(name, "time")) {
                table = &kTimeToSecond;
                target = &time;
            } else {
                continue;
            }
            std::string unit;
            TXMLAccess::getAttributeValue(child, "units", unit);
            double number = strToFloatDef(nodeText(child).value_or(""), 0);
            // An unusable unit ends the import before the target is written. The point being read
            // is not added, while earlier points stay in the curve. With good units, 2 mN is
            // stored as 0.002 and 150 nm as 0.15.
            if (!scaleToBase(*table, unit, name, number, aErrors))
                return false;
            *target = number;
        }
        // The order is depth, load, time, which differs from the order of the tests above.
        fCurve->addPoint({depth, load, time});
    }
    return true;
}

TMeasurementDataIndentation::TMeasurementDataIndentation(bool aWithLateralValues)
    : fResults(aWithLateralValues)
{
}

TMeasurementDataIndentation::TMeasurementDataIndentation(bool aWithLateralValues,
                                                         ILoadDepthTimeCurvePtr aCurve)
    : fResults(aWithLateralValues, std::move(aCurve))
{
}

// Hands each known child element to its part and stops at the first one that fails; what was read
// until then is kept. Unknown elements are ignored. A section that occurs twice is read twice into
// the same member.
bool TMeasurementDataIndentation::importVodezo(const TXmlNode& aData, TErrorTextList& aErrors)
{
    if (!sameTextIgnoringCase(nodeName(aData), "test_report")) {
        aErrors.push_back(std::string(kNameMessage) + "test_report");
        return false;
    }
    TXMLAccess::getAttributeValue(aData, "test_identifier", fName);
    bool ok = true;
    for (const pugi::xml_node& child : aData.children()) {
        if (!ok)
            break;
        const std::string name = nodeName(child);
        if (sameTextIgnoringCase(name, "test_piece"))
            ok = fTestPiece.importVodezo(child, aErrors);
        else if (sameTextIgnoringCase(name, "procedure"))
            ok = fProcedure.importVodezo(child, aErrors);
        else if (sameTextIgnoringCase(name, "results"))
            ok = fResults.importVodezo(child, aErrors);
        else if (sameTextIgnoringCase(name, "custom_fields"))
            ok = fCustomFields.importVodezo(child, aErrors);
        else if (sameTextIgnoringCase(name, "material"))
            ok = fMaterial.importVodezo(child, aErrors);
    }
    return ok;
}

// Indexes count from 1. The returned pointer shares the report with this container, so changes
// made through it are seen here.
IMeasurementDataIndentationPtr TMeasurementDataIndentationComplete::getMeasurementData(int aIdx) const
{
    if (aIdx < 1 || aIdx > getReportCount())
        throw std::out_of_range("report index " + std::to_string(aIdx) + " out of range");
    return fReports[static_cast<std::size_t>(aIdx - 1)];
}

std::shared_ptr<TMeasurementDataIndentation>
TMeasurementDataIndentationComplete::createNewMeasuremendData(bool aWithLateralValues) const
{
    return std::make_shared<TMeasurementDataIndentation>(aWithLateralValues);
}

void TMeasurementDataIndentationComplete::addSingleReportData(IMeasurementDataIndentationPtr aData)
{
    // A null report is dropped, because the map builder dereferences the reports without a test.
    if (aData)
        fReports.push_back(std::move(aData));
}

// The reports are shared, not copied: building the map in one container also replaces the
// positions seen through the other. The count is taken before the loop, so adding a container to
// itself doubles the list and ends.
void TMeasurementDataIndentationComplete::addCompleteData(const IMeasurementDataIndentationComplete& aData)
{
    const int n = aData.getReportCount();
    for (int i = 1; i <= n; ++i)
        fReports.push_back(aData.getMeasurementData(i));
}

void TMeasurementDataIndentationComplete::clear()
{
    fErrors.clear();
    fReports.clear();
}

void TMeasurementDataIndentationComplete::buildMap()
{
    TIndentationPositionMapBuilder::buildIndentPosMap(*this);
}

// Every message ends with a line break, the last one included; without messages the text is empty.
std::string TMeasurementDataIndentationComplete::getErrorMessages() const
{
    std::string text;
    for (const auto& e : fErrors)
        text += e + "\n";
    return text;
}

// Each child of the root must be a test report. The first that fails ends the import: it is not
// added, but the reports before it remain. After a success getErrorMessages() may still hold notes
// on missing values.
bool TMeasurementDataIndentationComplete::importVodezo(const TXmlNode& aData, bool aWithLateralValues)
{
    clear();
    if (!sameTextIgnoringCase(nodeName(aData), "hardness")) {
        fErrors.push_back(std::string(kNameMessage) + "hardness");
        return false;
    }
    for (const pugi::xml_node& child : aData.children()) {
        auto report = createNewMeasuremendData(aWithLateralValues);
        if (!report->importVodezo(child, fErrors))
            return false;
        fReports.push_back(report);
    }
    return true;
}

namespace {
// The root element of the parsed text; a null node, with the message added,
// when the text does not parse or has no root.
pugi::xml_node parseReport(pugi::xml_document& aDoc, const std::string& aText, TErrorTextList& aErrors)
{
    // parse_default leaves out the document type declaration and
    // whitespace-only text; only the predefined and numeric entities expand
    const pugi::xml_parse_result parsed =
        aDoc.load_buffer(aText.data(), aText.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed) {
        // The offset tells where in the text the parser stopped.
        aErrors.push_back(std::string("no vodezo xml file. ") + parsed.description() + " at offset " +
                          std::to_string(parsed.offset) + ".");
        return {};
    }
    const pugi::xml_node root = aDoc.document_element();
    if (!root)
        aErrors.push_back(std::string(kNameMessage) + "hardness");
    return root;
}
} // namespace

// The document is local and the nodes point into it, so the whole import has to run before this
// method returns; the values are copied into the report objects. A null root skips importVodezo,
// whose clear() would otherwise wipe the parser's message.
bool TMeasurementDataIndentationComplete::importVodezoText(const std::string& aText, bool aWithLateralValues)
{
    clear();
    pugi::xml_document doc;
    const pugi::xml_node root = parseReport(doc, aText, fErrors);
    return root && importVodezo(root, aWithLateralValues);
}

// Reads a single report, the first child of the root; further children are ignored and the root's
// name is not checked. A root without children gives a null node with an empty name, which
// importVodezo rejects with its message. New messages are added behind those already in aErrors.
bool TMeasurementDataIndentation::importVodezoText(const std::string& aText, TErrorTextList& aErrors)
{
    pugi::xml_document doc;
    const pugi::xml_node root = parseReport(doc, aText, aErrors);
    return root && importVodezo(root.first_child(), aErrors);
}

} // namespace lamivex
