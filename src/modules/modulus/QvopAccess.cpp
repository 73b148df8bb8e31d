/*
 * Moves one evaluation between its file and the objects this class holds. Loading turns a foreign
 * evaluation file into the project scheme first, then reads curve, contact, material and modulus
 * values in that order; the curve has to come first because the contact step asks it for its
 * maximum load. Each read step creates its target object if the constructor did not, and selects
 * its own ini section. Saving uses a different key scheme, in which a value stands beside its
 * power of ten. Splitting gives one evaluation per curve part, built from copies.
 */
#include "modules/modulus/QvopAccess.h"

#include "core/base/FileNameHelpers.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/params/MaterialStandard.h"
#include "data/curves/CurveLoadErrorHandler.h"
#include "persistence/MissingValueSetter.h"
#include "persistence/ProjectConversion.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cmath>
#include <string_view>

namespace lamivex {

namespace {

// A "curveFile" entry with this text means that the curve points are in the evaluation file
// itself, so loadFromFile opens no second file.
constexpr const char* kCurveKeptInProject = "QV_CURVE_IN_THIS_FILE";

// 10^e for the small unit exponents of the keys, limited so that a bad file
// gives a finite factor.
double decade(int aExponent)
{
    return std::pow(10.0, static_cast<double>(std::clamp(aExponent, -300, 300)));
}

// With the index held to -10..10, the exponents formed from it in this file stay between -72 and
// 48, well inside the range that decade accepts.
int unitIndex(const IOrvikIniFile& aIni, const std::string& aKey, int aDefault)
{
    // Unit indices are small; anything else is a damaged file.
    return std::clamp(aIni.readIntegerValue(aKey, aDefault), -10, 10);
}

} // namespace

// The standard values are kept as a plain pointer and used again by readMaterial and split, so
// they must outlive this object. A negative layer count becomes 0.
TQVOPAccess::TQVOPAccess(int aMaxLayers, bool aCreateInnerClasses, const TMaterialStandard* aMatStdValues)
    : fMatStdValues(aMatStdValues), fMaxLayers(std::max(aMaxLayers, 0))
{
    if (!aCreateInnerClasses)
        return;
    fIndenterMat = std::make_shared<TMaterialData>(2);
    fIndenterMat->setUsedLayers(0);
    fIndenterMat->setNy(0, 0.07);
    fIndenterMat->setEmod(0, 1141);
    fContactData = std::make_shared<TContactData>();
    fResults = std::make_shared<TEffectiveReducedData>();
    fResults->createInnerClasses();
    fCurve = std::make_shared<TQVLoadDepthTimeCurve>();
    fMatData = std::make_unique<TMaterialPageData>(fMaxLayers, fMatStdValues);
    fMapData = std::make_shared<TIndentMapData>();
}

// The conversion sets success through its reference argument; a file read directly keeps it true.
// Only a converted file refreshes the map data, any other leaves them as they were.
bool TQVOPAccess::loadFromFile(const std::string& aName, IMissingValueSetter& aMissingValues,
                               bool aWithFitLayerHeightModule, bool aHighLightMissingValues,
                               bool aOnlyDeleteAtBeginning, ICurveLoadErrorHandler& aErrorHandler)
{
    fFileName = aName;
    bool success = true;
    IOrvikIniFilePtr project;
    if (isQvopFile(aName)) {
        project = convertForeignProjectFile(success, aName, 1, aMissingValues, aWithFitLayerHeightModule,
                                            aErrorHandler, aHighLightMissingValues);
        if (!project)
            throw IniFileError("no evaluation file: " + aName);
        if (!fMapData)
            fMapData = std::make_shared<TIndentMapData>();
        fMapData->loadSettings(aName);
    } else {
        project = createDataIniFile(aName);
    }

    project->setActiveSection("indenter");
    const std::string curveName = isQvopFile(aName) ? project->readStringValue("curveFile", "") : aName;
    // Three cases read the curve from the project already open: no entry, the marker, or the
    // file's own name. A directly read file has curveName equal to aName and so ends up here too.
    if (curveName.empty() || curveName == kCurveKeptInProject || curveName == aName) {
        readCurve(*project, aOnlyDeleteAtBeginning);
    } else {
        auto curveFile = createDataIniFile(curveName);
        readCurve(*curveFile, aOnlyDeleteAtBeginning);
        curveFile->freeFile();
    }
    readContact(*project);
    readMaterial(*project);
    readIndenterAndModulus(*project);
    project->freeFile();
    return success;
}

// The curve object is replaced only when its kind, with or without lateral values, differs from
// the file's. Otherwise it is refilled in place, and holders of the pointer from getCurve see the
// new points.
void TQVOPAccess::readCurve(IOrvikIniFile& aCurveFile, bool aOnlyDeleteAtBeginning)
{
    aCurveFile.setActiveSection("setting");
    const bool withLateral = aCurveFile.readBooleanValue("withLateral", false);
    if (!fCurve || fCurve->withLateralValues() != withLateral)
        fCurve = withLateral ? std::make_shared<TQVLoadDepthTimeWithLateralCurve>()
                             : std::make_shared<TQVLoadDepthTimeCurve>();
    (void)aOnlyDeleteAtBeginning; // the curve section holds prepared points
    if (!fCurve->LoadValuesForFitKurveFromQVF(aCurveFile, true, "setting", "positions", "data"))
        throw IniFileError("the curve of the evaluation file has a factor out of range");
}

void TQVOPAccess::readContact(IOrvikIniFile& aProject)
{
    if (!fContactData)
        fContactData = std::make_shared<TContactData>();
    // Needed although loadFromFile chose this section before: a curve kept in the project leaves
    // "setting" active.
    aProject.setActiveSection("indenter");
    fContactData->setMaximumLoadInNewton(fCurve->getMaxLoadInNewton());
    // Exactly one of radius, area and hardness is taken from the file, and any index other than 0
    // or 1 means hardness.
    switch (aProject.readIntegerValue("aAHindex", 0)) {
    case 0:
        // Unit index 2 is the target unit, with divisor 10^0. Index 3 gives 3 * 3 - 6 = 3, so 500
        // becomes 0.5 micrometres; index 1 gives 10^-3, so 2 becomes 2000.
        fContactData->setRadiusInMicroMeter(aProject.readDoubleValue("a", 1) /
                                            decade(3 * unitIndex(aProject, "a_unit", 2) - 6));
        break;
    case 1:
        // Areas need the doubled exponent: index 3 gives 6 * 3 - 12 = 6, so 5000000 becomes 5
        // square micrometres.
        fContactData->setAreaInSquareMicroMeter(aProject.readDoubleValue("area_value", 0) /
                                                decade(6 * unitIndex(aProject, "area_unit", 2) - 12));
        break;
    default:
        // Here index 1 is the target unit. Index 2 gives 10^3, so 12000 becomes 12 GPa.
        fContactData->setHardnessInGigaPascal(aProject.readDoubleValue("hardness_value", 0) /
                                              decade(3 * unitIndex(aProject, "hardness_unit", 1) - 3));
        break;
    }
}

void TQVOPAccess::readMaterial(IOrvikIniFile& aProject)
{
    if (!fMatData)
        fMatData = std::make_unique<TMaterialPageData>(fMaxLayers, fMatStdValues);
    aProject.setActiveSection("material");
    fMatData->loadFromIni(aProject, fMatStdValues, fMaxLayers);
    // The upper bound is included, because index 0 is an entry of its own besides layers 1 to
    // getMaxLayers().
    for (int i = 0; i <= fMatData->getMaxLayers(); ++i) {
        const std::string name = toLocalDecimalSeparator(fMatData->getMaterialName(i));
        // A name that is empty or holds nothing but spaces is replaced, so that each entry has
        // something to show.
        fMatData->setMaterialName(i,
                                  name.find_first_not_of(' ') == std::string::npos ? "user defined" : name);
    }
    fMatData->setData();
}

// Moduli are scaled to GPa by 10^(3 - 3 * index): index 1 leaves the number alone, index 2 turns
// 1141000 into 1141, and index 0 multiplies by 1000.
void TQVOPAccess::readIndenterAndModulus(IOrvikIniFile& aProject)
{
    aProject.setActiveSection("indenter");
    const double indenterNy = aProject.readDoubleValue("indenter_ny", 0.07);
    const double indenterE = aProject.readDoubleValue("indenter_E", 1141) *
                             decade(3 - 3 * unitIndex(aProject, "indenter_E_unit", 1));
    if (!fIndenterMat)
        fIndenterMat = std::make_shared<TMaterialData>(2);
    fIndenterMat->setNy(1, indenterNy);
    fIndenterMat->setEmod(1, indenterE);
    if (!fResults) {
        fResults = std::make_shared<TEffectiveReducedData>();
        fResults->createInnerClasses();
    }
    // Has to be in place before the conversion below, since the calc calls take no arguments and
    // work on what fResults holds.
    fResults->setIndenterData(std::make_shared<TNyEmodData>(indenterE, indenterNy));

    fNormalHighFit = aProject.readIntegerValue("fitprocents_up", 98);
    fNormalLowFit = aProject.readIntegerValue("fitprocents_down", 40);

    const double effectiveNy = aProject.readDoubleValue("effective_ny", 0.208);
    // The index tells which modulus was given; the other one is calculated from it. Both branches
    // use the same effective_ny.
    if (aProject.readIntegerValue("red_eff_index", 0) != 0) {
        const double reduced = aProject.readDoubleValue("reduced_e", 82) *
                               decade(3 - 3 * unitIndex(aProject, "reduced_unit", 1));
        fResults->setReducedData(std::make_shared<TNyEmodData>(reduced, effectiveNy));
        fResults->calcEffectiveEmod();
    } else {
        const double effective = aProject.readDoubleValue("effective_E", 82) *
                                 decade(3 - 3 * unitIndex(aProject, "effective_unit", 1));
        fResults->setEffectiveData(std::make_shared<TNyEmodData>(effective, effectiveNy));
        fResults->calcReducedEmod();
    }
    fAreaFunctionData =
        std::make_shared<TAreaFunctionDetails>(aProject.readBooleanValue("square_root_af", false),
                                               aProject.readIntegerValue("area_function_unit", -6),
                                               aProject.readStringValue("area_function", "24.5h^2"));
}

// Missing objects do not stop the save: their values are written as 0, and a default map stands in
// for a missing one. Unlike the project scheme, no unit index is stored; values are in GPa with
// factor 9 or in micrometres with factor -6.
void TQVOPAccess::saveToFile(const std::string& aName, ICalcPercentAndTime* aInfoDialog, int aMaxLayers)
{
    auto ini = createMemoryIniFile();
    ini->renameFile(aName);
    try {
        if (fCurve)
            fCurve->saveCurveToQVOPFile(aInfoDialog, *ini);
    } catch (const std::exception& ex) {
        showInputError(117, ex.what());
    }

    ini->setActiveSection("indenter");
    ini->writeDoubleValue("indenter_ny", fIndenterMat ? fIndenterMat->getNy(0) : 0.0);
    ini->writeDoubleValue("indenter_e_value", fIndenterMat ? fIndenterMat->getEmod(0) : 0.0);
    ini->writeIntegerValue("indenter_e_factor", 9);
    const auto effective = fResults ? fResults->getEffectiveData() : nullptr;
    ini->writeDoubleValue("effective_ny", effective ? effective->getNy() : 0.0);
    ini->writeDoubleValue("effective_e_value", effective ? effective->getEmodInGPa() : 0.0);
    ini->writeIntegerValue("effective_e_factor", 9);
    ini->writeDoubleValue("hardness_value", fContactData ? fContactData->getHardnessInGigaPascal() : 0.0);
    ini->writeDoubleValue("hardness_factor", 9);
    // Hardness is the one contact quantity written, and 2 is also the number by which readContact
    // arrives at hardness.
    ini->writeIntegerValue("radius_area_hardness_index", 2);

    (fMapData ? *fMapData : TIndentMapData()).save2ini(*ini, "map");

    ini->setActiveSection("material");
    // Clears the section so that it holds just the keys written below, or none when no material
    // data were set.
    ini->deleteSection();
    ini->setActiveSection("material");
    if (fMatData && fMatData->dataWasSet()) {
        // The smaller count wins: a request for 5 with 3 available writes layers 1 to 3, and a
        // negative request writes index 0 alone.
        const int layers = std::min(std::max(aMaxLayers, 0), fMatData->getMaxLayers());
        ini->writeDoubleValue("layer_0_ny", fMatData->getMaterialNyValue(0));
        ini->writeDoubleValue("layer_0_e_value", fMatData->getMaterialEmodValue(0));
        ini->writeDoubleValue("layer_0_e_factor", 9);
        for (int i = 1; i <= layers; ++i) {
            const std::string key = "layer_" + std::to_string(i);
            ini->writeDoubleValue(key + "_ny", fMatData->getMaterialNyValue(i));
            ini->writeDoubleValue(key + "_height_value", fMatData->getMaterialHeightValue(i));
            ini->writeDoubleValue(key + "_height_factor", -6);
            // This key has no underscore before the number, "layer1_s" beside "layer_1_ny".
            ini->writeBooleanValue("layer" + std::to_string(i) + "_s", fMatData->getMaterialUseValue(i));
        }
        // Index 0 is included here, so its modulus is written under "layer_0_E_value" as well as
        // "layer_0_e_value".
        for (int i = 0; i <= layers; ++i) {
            const std::string key = "layer_" + std::to_string(i);
            ini->writeDoubleValue(key + "_E_value", fMatData->getMaterialEmodValue(i));
            ini->writeDoubleValue(key + "_E_factor", 9);
        }
    }
    // Up to here everything was collected in the memory file; this call puts it on disk.
    ini->write2Disk();
    ini->freeFile();
}

// The bundle receives this object's own pointers, not copies made here, and some may be null.
// Without a curve it is created as one without lateral values.
std::shared_ptr<TMeasurementDataIndentation> TQVOPAccess::getIndentationData() const
{
    auto data = std::make_shared<TMeasurementDataIndentation>(fCurve && fCurve->withLateralValues());
    auto& result = data->getResultData();
    result.setCurve(fCurve);
    result.setContactData(fContactData);
    result.setEmodData(fResults);
    result.setFileName(fFileName);
    result.setPositionData(fMapData);
    result.setAreaFunctiondata(fAreaFunctionData);
    return data;
}

// Without a curve the list is empty. The parts get no file name, map data or area function, so
// those getters answer empty or null on them.
std::vector<std::unique_ptr<TQVOPAccess>> TQVOPAccess::split() const
{
    std::vector<std::unique_ptr<TQVOPAccess>> parts;
    if (!fCurve)
        return parts;
    for (int p = 1; p <= fCurve->getPartCount(); ++p) {
        // Passing false skips the default objects, which the copies below would replace anyway.
        auto part = std::make_unique<TQVOPAccess>(fMaxLayers, false, fMatStdValues);
        if (fContactData)
            part->fContactData = std::static_pointer_cast<TContactData>(fContactData->copy());
        if (fMatData)
            part->fMatData = fMatData->copy();
        if (fResults)
            part->fResults = std::static_pointer_cast<TEffectiveReducedData>(fResults->copy());
        if (fIndenterMat)
            part->fIndenterMat = fIndenterMat->copy();
        part->fCurve = fCurve->createCurveForPart(p);
        parts.push_back(std::move(part));
    }
    return parts;
}

} // namespace lamivex
