/*
 * Holds the results of one evaluation as a record that can be copied as a whole. The indenter
 * entry and the material are duplicated for each copy, while the stress field is shared between
 * copies. Line access is checked against the range, and setting the layer flags relies on that
 * check to drop surplus entries.
 */
#include "modules/strelvo/StrelvoResultData.h"

#include "core/params/IndenterList.h"
#include "core/params/MaterialParam.h"
#include "data/fields/QVField.h"

#include <algorithm>

namespace lamivex {

TStrelvoResultCompleteData::TStrelvoResultCompleteData(int aLayerAmount)
    : fData(static_cast<std::size_t>(std::max(aLayerAmount, 0)) + 1)
{
}

TStrelvoResultCompleteData::TStrelvoResultCompleteData(const TStrelvoResultCompleteData& aOther)
{
    *this = aOther;
}

TStrelvoResultCompleteData& TStrelvoResultCompleteData::operator=(const TStrelvoResultCompleteData& aOther)
{
    if (this == &aOther)
        return *this;
    // A member added to the class must be added to this list too, or copies will lack its value.
    fData = aOther.fData;
    fIndenterIndentCheck = aOther.fIndenterIndentCheck;
    fFittedEmod = aOther.fFittedEmod;
    fFittedHeight = aOther.fFittedHeight;
    fNoiseFloor = aOther.fNoiseFloor;
    fCorrectedHardness = aOther.fCorrectedHardness;
    fClassicEmod = aOther.fClassicEmod;
    fClassicHardness = aOther.fClassicHardness;
    // Only the pointer is copied, so a change made through one record's field shows in the other.
    fField = aOther.fField;
    fIndenterItem = copyIndenterListItem(aOther.fIndenterItem.get());
    fTimeParams = aOther.fTimeParams;
    fMatParams = aOther.fMatParams ? aOther.fMatParams->copy() : nullptr;
    fMaxNormalForce = aOther.fMaxNormalForce;
    fMaxDepth = aOther.fMaxDepth;
    fPlasticDepth = aOther.fPlasticDepth;
    fPoissonRation = aOther.fPoissonRation;
    fEffIndBValue = aOther.fEffIndBValue;
    fEffIndNValue = aOther.fEffIndNValue;
    fFittedLayer = aOther.fFittedLayer;
    return *this;
}

// Defined here because destroying the owned indenter and material needs their complete types.
TStrelvoResultCompleteData::~TStrelvoResultCompleteData() = default;

TStrelvoResultLineData* TStrelvoResultCompleteData::getLineData(int aIndex)
{
    // The upper bound is inclusive, as there is one line more than there are layers.
    if (aIndex < 0 || aIndex > getLayerAmount())
        return nullptr;
    return &fData[static_cast<std::size_t>(aIndex)];
}

const TStrelvoResultLineData* TStrelvoResultCompleteData::getLineData(int aIndex) const
{
    return const_cast<TStrelvoResultCompleteData*>(this)->getLineData(aIndex);
}

void TStrelvoResultCompleteData::setUsedLayers(const BoolNArray& aValues)
{
    for (std::size_t i = 0; i < aValues.size(); ++i)
        if (auto* line = getLineData(static_cast<int>(i) + 1))
            line->setWasLayerUsed(aValues[i]);
}

void TStrelvoResultCompleteData::setFittedValues(int aLayerIdx, double aValue, double aThickness)
{
    fFittedEmod = aValue;
    fFittedLayer = aLayerIdx;
    fFittedHeight = aThickness;
}

void TStrelvoResultCompleteData::setField(const IQVField* aField)
{
    if (!aField) {
        fField.reset();
        return;
    }
    // The ranges are found on the copy before it is stored, so the caller's const field stays
    // untouched and the record never holds a field without ranges.
    std::shared_ptr<IQVField> copy = aField->copy();
    copy->FindMinMaxForRangeArray();
    fField = std::move(copy);
}

void TStrelvoResultCompleteData::setIndenter(const TIndenterListItem* aItem)
{
    fIndenterItem = copyIndenterListItem(aItem);
}

void TStrelvoResultCompleteData::setMaterialParameters(const TMaterialParam& aParam)
{
    fMatParams = aParam.copy();
}

} // namespace lamivex
