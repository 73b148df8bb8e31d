#include "modules/residual/ResidualCurvesLogic.h"

#include "core/base/Messages.h"
#include "data/curves/CurveQualityView.h"
#include "data/import/ContactData.h"
#include "pages/load/CoreCalculation.h"
#include "persistence/ValueFormatting.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cmath>
#include <cstdlib>

namespace lamivex {

namespace {

constexpr const char* kMapSectionPrefix = "ind_map_";

bool isMapSection(const std::string& aName, long long& aIndex)
{
    const std::string prefix = kMapSectionPrefix;
    if (aName.size() <= prefix.size() || aName.size() > prefix.size() + 12)
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(aName[i])) != prefix[i])
            return false;
    for (std::size_t i = prefix.size(); i < aName.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(aName[i])))
            return false;
    aIndex = std::stoll(aName.substr(prefix.size()));
    return true;
}

// A map entry read from a project that no grid can hold.
std::string badMapEntry(const TIndentMapData& aMap)
{
    if (aMap.getRowCount() < 1)
        return "row_count=" + std::to_string(aMap.getRowCount());
    if (aMap.getColumnCount() < 1)
        return "column_count=" + std::to_string(aMap.getColumnCount());
    // Each grid point is a measured curve: no project holds more.
    if (static_cast<long long>(aMap.getRowCount()) * aMap.getColumnCount() > kMaxProfileCurves)
        return "row_count=" + std::to_string(aMap.getRowCount()) +
               ", column_count=" + std::to_string(aMap.getColumnCount());
    if (aMap.getRowIndex() < 1 || aMap.getRowIndex() > aMap.getRowCount())
        return "row_idx=" + std::to_string(aMap.getRowIndex());
    if (aMap.getColumnIndex() < 1 || aMap.getColumnIndex() > aMap.getColumnCount())
        return "column_idx=" + std::to_string(aMap.getColumnIndex());
    if (!std::isfinite(aMap.getRowPos()) || !std::isfinite(aMap.getColumnPos()))
        return "row_start";
    return "";
}

} // namespace

void TCurvesPageResidualStressReferenceLogic::createPage(const TInitCurveLoadingPage& aInit)
{
    fPanelTemplate.box.height = 40;
    TEmodProfileCurvesPageLogic::createPage(aInit);
    fErrorUpdateProc = aInit.getModuleErrorUpdateProc();
    TProfileCurvesControls& c = controls();
    fWithCalotte = aInit.getWithCalotte();
    if (fWithCalotte) {
        fCalotteInputs = std::make_unique<TCalotteOptionsInputs>();
        c.calotteButton.visible = true;
        c.distanceLabel.visible = true;
        c.distanceLabel.left = 800 - 16;
    }
    for (TPageControl* p : {&c.referenceLabel, &c.referenceCombo, &c.xLabel, &c.yLabel, &c.label14})
        p->visible = true;
    c.startButton.visible = true;
    c.checkButton.visible = false;
    c.okButton.visible = false;
    c.calcErrorCB.visible = fWithCalotte;
    c.calcErrorCB.checked = fWithCalotte;
}

void TCurvesPageResidualStressReferenceLogic::createLine(TCurveLine& aLine, int aIndex)
{
    TEmodProfileCurvesPageLogic::createLine(aLine, aIndex);
    aLine.distanceEdit = TLineLengthEdit{0.0, {controls().distanceLabel.left - 120, 2, 120, 0}};
}

double TCurvesPageResidualStressReferenceLogic::distanceToPosition(double aDistance)
{
    if (!fWithCalotte || !fCalotteInputs)
        return 0;
    return calotteDepthAtRimDistance(fCalotteInputs->getBallRadius(),
                                     fCalotteInputs->getSurfaceCraterRadius(), aDistance)
        .value_or(0.0);
}

void TCurvesPageResidualStressReferenceLogic::setReferenceIndex(int aIndex)
{
    TProfileCurvesControls& c = controls();
    c.referenceIndex = aIndex >= 0 && aIndex < static_cast<int>(c.referenceItems.size()) ? aIndex : -1;
}

void TCurvesPageResidualStressReferenceLogic::afterCurvesLoaded()
{
    TProfileCurvesControls& c = controls();
    c.referenceItems.clear();
    c.referenceIndex = -1;
    fRefStress = 0;
    auto& maps = mutableIndentMapData();
    maps.resize(static_cast<std::size_t>(getCurveCount()));
    for (int i = 0; i < getCurveCount(); ++i) {
        c.referenceItems.push_back(getCurveName(i));
        if (!maps[static_cast<std::size_t>(i)])
            maps[static_cast<std::size_t>(i)] = std::make_shared<TIndentMapData>();
    }
}

void TCurvesPageResidualStressReferenceLogic::giveCalottePositions()
{
    fCalotteData->setLoadedDataAndStructure(*this, layerBottoms());
    fCalotteData->geometryUpdate(kCalotteEditBall);
}

void TCurvesPageResidualStressReferenceLogic::takeCalotteOptions()
{
    if (!fCalotteData)
        return;
    if (!fCalotteInputs)
        fCalotteInputs = std::make_unique<TCalotteOptionsInputs>();
    const double ball = fCalotteData->getBallRadiusInMicroMeter();
    const double crater = fCalotteData->getCraterRadiusInMicroMeter();
    fCalotteInputs->setBallRadiusInMicroMeter(ball);
    fCalotteInputs->setSurfaceCraterRadiusInMicroMeter(crater);
    std::string beyond;
    for (int i = 0; i < getCurveCount(); ++i) {
        const double distance = fCalotteData->getDistanceValueInMicroMeter(i);
        setDistanceValue(i, distance);
        if (fWithCalotte && !calotteDepthAtRimDistance(ball, crater, distance))
            beyond += (beyond.empty() ? "" : ", ") + getCurveName(i);
        line(i).zPosLabel.text = formatLengthValue(getPositionValueInMicroMeter(i));
    }
    if (!beyond.empty())
        report(kMsgPositionBeyondCrater, beyond);
    if (curvesLoaded())
        updatePositionLabels();
}

void TCurvesPageResidualStressReferenceLogic::takeDistanceValues()
{
    for (int i = 0; i < getCurveCount(); ++i)
        if (const auto& edit = getLine(i).distanceEdit)
            setDistanceValue(i, edit->valueInMicroMeter);
}

bool TCurvesPageResidualStressReferenceLogic::checkCurveInputs()
{
    if (!TEmodProfileCurvesPageLogic::checkCurveInputs())
        return false;
    if (getUsedCurveCount() < 2) {
        report(kMsgTooFewMeasurements, "");
        return false;
    }
    if (getUsedReferenceIndex() < 0) {
        report(kMsgReferenceNotUsed, "");
        return false;
    }
    return true;
}

bool TCurvesPageResidualStressReferenceLogic::startCalculation()
{
    if (!checkCurveInputs())
        return false;
    takeDistanceValues();
    setCurveCountToLoadpage();
    // "calc errors": the part fits of the curves, then their error bars.
    if (controls().calcErrorCB.visible && controls().calcErrorCB.checked && curveErrorPage)
        if (TCurveQualityViewLogic* errors = curveErrorPage(true); errors && !errors->wasErrorCalculated())
            errors->calculateErrors();
    if (showNextPage)
        showNextPage();
    logDebug("starting residual stress calculation from curve page");
    if (startWorkFlow)
        startWorkFlow();
    return true;
}

void TCurvesPageResidualStressReferenceLogic::setMeasurementData(
    const IMeasurementDataIndentationComplete& aData)
{
    fIndentData->clear();
    fIndentData->addCompleteData(aData);
    // New curves have no part fits of the project.
    fCurveErrorKeys.clear();
    fErrorPageFilled = false;
    applyMeasurementData(*fIndentData);
    // Without calotte options (never the case with calotte) the depths stay 0.
    if (fCalotteData && fCalotteData->getBallRadiusInMicroMeter() > 0 &&
        fCalotteData->getCraterRadiusInMicroMeter() > 0) {
        giveCalottePositions();
        takeCalotteOptions();
        takeDistanceValues();
    }
    afterCurvesLoaded();
}

std::shared_ptr<TMeasurementDataIndentation>
TCurvesPageResidualStressReferenceLogic::createMeasurementDataFromCurve(int aIndex)
{
    const ILoadDepthTimeCurvePtr curve = getCurve(aIndex);
    auto m = std::make_shared<TMeasurementDataIndentation>(false, curve);
    TMeasurementDataResultIndentation& result = m->getResultData();
    result.setCurve(curve);
    // The new result's own (empty) position, moduli and contact entries are
    // filled in and taken as loaded.
    TIndentMapDataPtr map = result.getPositionData();
    const double x = getXPosValueInMircoMeter(aIndex);
    const double y = getYPosValueInMircoMeter(aIndex);
    map->setXSettings(x, x, 1, 1);
    map->setYSettings(y, y, 1, 1);
    result.setPositionData(map);
    std::shared_ptr<TEffectiveReducedData> emod = result.getEmodData();
    const double reduced = getErValueInGigaPascal(aIndex);
    emod->getReducedData()->setEmodInGPa(reduced);
    TReducedEffectiveEmodCalculator calc = makeCalculator();
    calc.setReducedEmodInGPa(reduced);
    emod->getEffectiveData()->setEmodInGPa(calc.calcEffectiveEmodInGPa().value_or(0.0));
    result.setEmodData(emod);
    IContactDataPtr contact = result.getContactData();
    contact->setMaximumLoadInNewton(curve ? curve->getMaxLoad() * std::pow(10.0, curve->getLoadFactor())
                                          : 0.0);
    contact->setHardnessInGigaPascal(getHardnessValueInGigaPascal(aIndex));
    result.setContactData(contact);
    result.setFileName(getLineData(aIndex).getFileNameValue());
    return m;
}

void TCurvesPageResidualStressReferenceLogic::saveInputs(IOrvikIniFile& aIniSave, const std::string& aSection,
                                                         const std::string& aCurveSection)
{
    logDebug("saving reference module curve inputs");
    TEmodProfileCurvesPageLogic::saveInputs(aIniSave, aSection, aCurveSection);
    aIniSave.setActiveSection(aSection);
    aIniSave.writeIntegerValue("ref_data_idx", getReferenceIndex());
    const bool map = useMap();
    aIniSave.writeBooleanValue("mapMode", map);
    const auto& maps = indentMapData();
    const long long written = map ? static_cast<long long>(maps.size()) : 0;
    // Map sections of an earlier save would be read back as positions.
    for (const std::string& name : aIniSave.getSectionNames()) {
        long long index = 0;
        if (isMapSection(name, index) && index > written) {
            aIniSave.setActiveSection(name);
            aIniSave.deleteSection();
        }
    }
    if (map) {
        for (std::size_t i = 0; i < maps.size(); ++i) {
            const std::string section = kMapSectionPrefix + std::to_string(i + 1);
            if (maps[i] && maps[i]->useMap())
                maps[i]->save2ini(aIniSave, section);
            else {
                aIniSave.setActiveSection(section);
                aIniSave.deleteSection();
            }
        }
    } else {
        aIniSave.setActiveSection(aSection);
        for (int j = 0; j < getCurveCount(); ++j) {
            aIniSave.writeDoubleValue("pos_x_" + std::to_string(j), getXPosValueInMircoMeter(j));
            aIniSave.writeDoubleValue("pos_y_" + std::to_string(j), getYPosValueInMircoMeter(j));
        }
    }
    if (fWithCalotte && fCalotteData)
        fCalotteData->saveInputs(aIniSave);
    // The error page writes its section; without one the loaded keys stay.
    TCurveQualityViewLogic* errors = curveErrorPage ? curveErrorPage(false) : nullptr;
    if (errors && fErrorPageFilled) {
        errors->saveData(aIniSave);
    } else {
        aIniSave.setActiveSection(TCurveQualityViewLogic::kSection);
        aIniSave.deleteSection();
        for (const std::string& line : fCurveErrorKeys) {
            const auto eq = line.find('=');
            if (eq != std::string::npos)
                aIniSave.writeStringValue(line.substr(0, eq), line.substr(eq + 1));
        }
    }
    aIniSave.setActiveSection(aSection);
}

void TCurvesPageResidualStressReferenceLogic::errorDataChanged()
{
    if (fErrorUpdateProc)
        fErrorUpdateProc();
}

const ICurveErrorPage* TCurvesPageResidualStressReferenceLogic::errorPage() const
{
    return curveErrorPage ? curveErrorPage(false) : nullptr;
}

void TCurvesPageResidualStressReferenceLogic::loadCurveErrors(TCurveQualityViewLogic& aPage)
{
    fErrorPageFilled = true;
    if (fCurveErrorKeys.empty())
        return;
    IOrvikIniFilePtr keys = createMemoryIniFile();
    keys->setActiveSection(TCurveQualityViewLogic::kSection);
    for (const std::string& line : fCurveErrorKeys) {
        const auto eq = line.find('=');
        if (eq != std::string::npos)
            keys->writeStringValue(line.substr(0, eq), line.substr(eq + 1));
    }
    aPage.loadData(*keys);
}

std::pair<double, double> TCurvesPageResidualStressReferenceLogic::getUsedCurveIndenterShape(int aUsed) const
{
    if (aUsed < 0 || aUsed >= getUsedCurveCount() || fCurveErrorKeys.empty())
        return {0, 0};
    const int curve = getUsedDataIndex(aUsed);
    IOrvikIniFilePtr keys = createMemoryIniFile();
    keys->setActiveSection(TCurveQualityViewLogic::kSection);
    for (const std::string& line : fCurveErrorKeys)
        if (const auto eq = line.find('='); eq != std::string::npos)
            keys->writeStringValue(line.substr(0, eq), line.substr(eq + 1));
    const std::string prefix = "unloadoppart" + std::to_string(curve);
    if (!keys->valueExists(prefix + "_param2"))
        return {0, 0};
    const double c = keys->readDoubleValue(prefix + "_param1", 0.0);
    const double m = keys->readDoubleValue(prefix + "_param2", 0.0);
    const double b = shapeBFromPowerLawFit(getErValueInGigaPascal(curve) / 1000.0, m, c);
    const double n = shapeNFromExponent(m);
    if (!std::isfinite(b) || !std::isfinite(n))
        return {0, 0};
    return {b, n};
}

bool TCurvesPageResidualStressReferenceLogic::readInputs(IOrvikIniFile& aIniLoad, const std::string& aSection,
                                                         const std::string& aCurveSection)
{
    if (!TEmodProfileCurvesPageLogic::loadInputs(aIniLoad, aSection, aCurveSection))
        return false;
    aIniLoad.setActiveSection(TCurveQualityViewLogic::kSection);
    fCurveErrorKeys = aIniLoad.getSectionValues();
    fErrorPageFilled = false;
    aIniLoad.setActiveSection(aSection);
    const int ref = aIniLoad.readIntegerValue("ref_data_idx", -1);
    setReferenceIndex(ref);
    if (ref != getReferenceIndex())
        report(kMsgResidualCurveValueOutOfRange, "[" + aSection + "] ref_data_idx=" + std::to_string(ref));
    auto& maps = mutableIndentMapData();
    std::string badMap;
    for (std::size_t i = 0; i < maps.size() && static_cast<int>(i) < getCurveCount(); ++i) {
        const std::string section = kMapSectionPrefix + std::to_string(i + 1);
        auto entry = std::make_shared<TIndentMapData>();
        entry->loadFromIni(aIniLoad, section);
        if (entry->useMap())
            if (const std::string bad = badMapEntry(*entry); !bad.empty()) {
                if (badMap.empty())
                    badMap = "[" + section + "] " + bad;
                entry = std::make_shared<TIndentMapData>();
            }
        maps[i] = entry;
        const int idx = static_cast<int>(i);
        aIniLoad.setActiveSection(aSection);
        if (entry->useMap()) {
            // as measurement data place it: x along the columns, y along the rows
            setXPosition(idx, entry->getColumnPos());
            setYPosition(idx, entry->getRowPos());
        } else {
            const double x = aIniLoad.readDoubleValue("pos_x_" + std::to_string(i), 0);
            const double y = aIniLoad.readDoubleValue("pos_y_" + std::to_string(i), 0);
            setXPosition(idx, std::isfinite(x) ? x : 0.0);
            setYPosition(idx, std::isfinite(y) ? y : 0.0);
        }
    }
    if (!badMap.empty())
        report(kMsgResidualCurveValueOutOfRange, badMap);
    if (curvesLoaded() && fWithCalotte && fCalotteData)
        fCalotteData->loadInputs(aIniLoad);
    aIniLoad.setActiveSection(aSection);
    return true;
}

void TCurvesPageResidualStressReferenceLogic::finishLoading()
{
    if (!curvesLoaded())
        return;
    fIndentData = std::make_shared<TMeasurementDataIndentationComplete>();
    for (int i = 0; i < getCurveCount(); ++i)
        fIndentData->addSingleReportData(createMeasurementDataFromCurve(i));
    if (onMeasurementData)
        onMeasurementData(*fIndentData);
    if (fWithCalotte && fCalotteData && fCalotteData->getBallRadiusInMicroMeter() > 0 &&
        fCalotteData->getCraterRadiusInMicroMeter() > 0) {
        giveCalottePositions();
        takeCalotteOptions();
        takeDistanceValues();
    }
    updatePositionLabels();
}

bool TCurvesPageResidualStressReferenceLogic::loadInputs(IOrvikIniFile& aIniLoad, const std::string& aSection,
                                                         const std::string& aCurveSection)
{
    if (!readInputs(aIniLoad, aSection, aCurveSection))
        return false;
    finishLoading();
    return true;
}

} // namespace lamivex
