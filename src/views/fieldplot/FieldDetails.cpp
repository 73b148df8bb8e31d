#include "views/fieldplot/FieldDetails.h"

#include "core/base/NumericHelpers.h"
#include "core/params/MaterialParam.h"
#include "data/fields/QVField.h"
#include "persistence/ValueFormatting.h"
#include "persistence/ini/OrvikIniFile.h"

#include <algorithm>
#include <functional>

namespace lamivex {

void TQVFieldDetails::init(const TMaterialParam& aMatParams, const IQVField& aField, int aAniIndex)
{
    fData = &aField;
    fAniIdx = aAniIndex;
    const int n = std::max(aMatParams.getUsedLayers(), 0);
    const int nz = std::max(aField.getZCount(), 0);
    fLayerStructure.assign(static_cast<std::size_t>(nz), 0);
    for (int i = 0; i < nz; ++i) {
        const int l = aMatParams.calcLayerIndex(aField.getZValue(i), n);
        fLayerStructure[static_cast<std::size_t>(i)] = l == n + 1 ? 0 : l;
    }
    const auto layers = static_cast<std::size_t>(n) + 1;
    fMaxValues.assign(layers, kNoMax);
    fMinValues.assign(layers, kNoMin);
    fMaxXPos.assign(layers, 0);
    fMaxZPos.assign(layers, 0);
    fMaxXIndex.assign(layers, 0);
    fMaxZIndex.assign(layers, 0);
    fPointCount.assign(layers, 0);
}

void TQVFieldDetails::calcDetails()
{
    std::fill(fMaxValues.begin(), fMaxValues.end(), kNoMax);
    std::fill(fMinValues.begin(), fMinValues.end(), kNoMin);
    std::fill(fPointCount.begin(), fPointCount.end(), 0);
    if (!fData)
        return;
    const IQVField& f = *fData;
    auto range = [&](int type, int count) {
        return fPlaneType == type ? std::pair{fPlaneIdx + 1, fPlaneIdx + 1} : std::pair{1, count};
    };
    const auto [x1, x2] = range(yzPlane, f.getXCount());
    const auto [y1, y2] = range(xzPlane, f.getYCount());
    const auto [z1, z2] = range(xyPlane, f.getZCount());
    const int nz = static_cast<int>(fLayerStructure.size());
    for (int x = x1; x <= x2; ++x)
        for (int y = y1; y <= y2; ++y)
            for (int z = z1; z <= z2 && z <= nz; ++z) {
                const double v = f.getValueFromRangeArray(x, y, z, fAniIdx, fValueIdx);
                const int l = fLayerStructure[static_cast<std::size_t>(z - 1)];
                const auto L = static_cast<std::size_t>(l);
                if (L >= fMaxValues.size())
                    continue;
                if (v > fMaxValues[L]) {
                    fMaxZPos[L] = f.getZValue(z - 1);
                    fMaxXPos[L] = f.getXValue(x - 1);
                    fMaxZIndex[L] = z;
                    fMaxXIndex[L] = x;
                }
                fMaxValues[L] = std::max(fMaxValues[L], v);
                fMinValues[L] = std::min(fMinValues[L], v);
                ++fPointCount[L];
            }
}

int TQVFieldDetails::getLayerMaxXIndex(int i) const
{
    return i >= 0 && i < static_cast<int>(fMaxXIndex.size()) ? fMaxXIndex[static_cast<std::size_t>(i)] : 0;
}

int TQVFieldDetails::getLayerMaxZIndex(int i) const
{
    return i >= 0 && i < static_cast<int>(fMaxZIndex.size()) ? fMaxZIndex[static_cast<std::size_t>(i)] : 0;
}

bool TQVFieldDetails::layerHasPoints(int i) const
{
    return i >= 0 && i < static_cast<int>(fPointCount.size()) && fPointCount[static_cast<std::size_t>(i)] > 0;
}

int TQVFieldDetails::getLayerOfZIndex(int z) const
{
    return z >= 1 && z <= static_cast<int>(fLayerStructure.size())
               ? fLayerStructure[static_cast<std::size_t>(z - 1)]
               : 0;
}

std::string getLayerCaption(int i)
{
    return i == 0 ? "substrate: " : "layer " + std::to_string(i) + ": ";
}

int countShownLayers(const TMaterialParam& aMaterial)
{
    const int n = aMaterial.getUsedLayers();
    int count = n;
    for (int i = 2; i <= n; ++i)
        if (aMaterial.getEnteredHeightValue(i) == 0)
            --count;
    return count;
}

std::string formatLayerValue(double v, int aUnitExp, const std::string& aCaption)
{
    const int a = normalizeToEngineeringRange(v, 3);
    const int e = aUnitExp - a;
    std::string unit;
    if (!aCaption.empty())
        unit = (e < -24 || e > 24 ? std::string("?") : getUnitPrefixUtf8(static_cast<std::int8_t>(e))) +
               aCaption;
    else if (e != 0)
        unit = "10^" + std::to_string(e);
    return floatToStrFixed(v) + " " + unit;
}

std::vector<std::string> layerDetailTexts(const TQVFieldDetails& d, const TMaterialParam& m,
                                          const IQVField& f, int c, TPlaneKind aPlane, int aPlaneGridIndex)
{
    const int shown = countShownLayers(m);
    // In the xy plane only the layer the plane lies in has points.
    int planeLayer = -1;
    if (aPlane == TPlaneKind::xy)
        planeLayer = d.getLayerOfZIndex(aPlaneGridIndex);
    std::vector<std::string> lines;
    for (int i = 0; i <= shown; ++i) {
        std::string text = getLayerCaption(i);
        if (d.layerHasPoints(i) && (planeLayer < 0 || planeLayer == i))
            text += formatLayerValue(d.getLayerMaxValue(i), f.getUnitExp(c), f.getUnitCaption(c));
        else
            text += "-";
        lines.push_back(text);
    }
    return lines;
}

bool isMarkerCountShown(int aCount)
{
    return aCount >= 1 && aCount <= 9;
}

namespace {

TDeformedMarks marksOf(const std::vector<double>& values, int count,
                       const std::function<bool(double)>& marked)
{
    TDeformedMarks m;
    m.showInfo = count > 9;
    if (!isMarkerCountShown(count))
        return m;
    for (std::size_t i = 0; i < values.size(); ++i)
        if (marked(values[i]))
            m.indexes.push_back(static_cast<int>(i));
    return m;
}

} // namespace

TDeformedMarks deformedMaximumMarks(const std::vector<double>& aValues, double aMin, double aMax)
{
    const double r = aMax - aMin;
    int count = 0;
    if (r != 0)
        for (double v : aValues)
            count += sameValueRelative(static_cast<float>((v - aMin) / r), 1.0) ? 1 : 0;
    return marksOf(aValues, count, [&](double v) { return sameValueRelative(v, aMax); });
}

TDeformedMarks deformedMinimumMarks(const std::vector<double>& aValues, double aMin)
{
    int count = 0;
    for (double v : aValues)
        count += sameValueRelative(v, aMin) ? 1 : 0;
    return marksOf(aValues, count, [&](double v) { return sameValueRelative(v, aMin); });
}

void THighLightSpecificValuesLogic::initComponent(IHighLightSpecificValuesParent* aCaller,
                                                  int aComponentIndex, const bool* aStartUpFinished)
{
    fCaller = aCaller;
    fCompIdx = aComponentIndex;
    fStartUp = aStartUpFinished;
}

void THighLightSpecificValuesLogic::setActivity(bool aActive)
{
    fActive = aActive && fEnabled;
    if (fCaller && fStartUp && *fStartUp)
        fCaller->highLightValuesActiveOptionChanged(fCompIdx);
}

void THighLightSpecificValuesLogic::disableActiveOption()
{
    setActivity(false);
    fEnabled = false;
}

void THighLightSpecificValuesLogic::selectPoint()
{
    fPoint = true;
    fCross = false;
    if (fCaller)
        fCaller->specificValuePointSelected(fCompIdx);
}

void THighLightSpecificValuesLogic::selectCross()
{
    fCross = true;
    fPoint = false;
    if (fCaller)
        fCaller->specificValueCrossSelected(fCompIdx);
}

void THighLightSpecificValuesLogic::setSelectedColorIndex(int aIdx)
{
    fColorIndex = aIdx;
    if (fCaller)
        fCaller->specificValueColorChanged(fCompIdx);
}

void THighLightSpecificValuesLogic::setPointSize(int aValue)
{
    fSize = std::clamp(aValue, 1, 10);
    if (fCaller)
        fCaller->specificValueColorChanged(fCompIdx);
}

TMarkerOptions THighLightSpecificValuesLogic::markerOptions(TColor aColor) const
{
    TMarkerOptions o;
    o.active = fActive;
    o.cross = fCross;
    o.point = fPoint;
    o.color = aColor;
    o.size = fSize;
    return o;
}

void THighLightSpecificValuesLogic::save2Ini(IOrvikIniFile& aIni, const std::string& aSection,
                                             const std::string& aCompName) const
{
    aIni.setActiveSection(aSection);
    aIni.writeBooleanValue(aCompName, fActive);
    aIni.writeIntegerValue(aCompName + "_color_index", fColorIndex);
    aIni.writeBooleanValue(aCompName + "_cross", fCross);
    aIni.writeBooleanValue(aCompName + "_point", fPoint);
    aIni.writeIntegerValue(aCompName + "_size", fSize);
}

void THighLightSpecificValuesLogic::loadFromIni(IOrvikIniFile& aIni, const std::string& aSection,
                                                const std::string& aCompName)
{
    aIni.setActiveSection(aSection);
    setActivity(aIni.readBooleanValue(aCompName, false));
    setSelectedColorIndex(aIni.readIntegerValue(aCompName + "_color_index", 0));
    // Radio buttons: checking one unchecks the other; both stored false
    // leaves neither checked.
    const bool cross = aIni.readBooleanValue(aCompName + "_cross", true);
    const bool point = aIni.readBooleanValue(aCompName + "_point", false);
    if (cross)
        selectCross();
    if (point)
        selectPoint();
    if (!cross && !point)
        fCross = fPoint = false;
    setPointSize(aIni.readIntegerValue(aCompName + "_size", 5));
}

} // namespace lamivex
