/*
 * Computes the difference of two fields along one column in depth and answers each read at any x
 * and y from that column; it also copies single steps between a field and an animated one.
 * setFields picks the column and fills it, and both read methods depend on the index it leaves in
 * fXIdx.
 */
#include "modules/istress/QVFieldIStress.h"

#include <algorithm>

namespace lamivex {

TQVFieldIStress::TQVFieldIStress(int values) : TQVField(values)
{
    // Called here because a virtual call made during the base constructor would not reach this
    // override.
    initComponentNames();
}

void TQVFieldIStress::initComponentNames()
{
    fLongNames = {"biaxial intrinsic stress"};
    fShortNames = {"biaxial intrinsic stress"};
}

std::unique_ptr<TQVField> TQVFieldIStress::createEmptyField() const
{
    // Passes on the number of components alone; the column index of the new field starts at 1
    // again.
    return std::make_unique<TQVFieldIStress>(getValueCount());
}

double TQVFieldIStress::getValueFromRangeArray(int, int, int z, int animationstep, int) const
{
    // x, y and the component asked for are ignored; just depth and step select the value.
    return TQVField::getValueFromRangeArray(fXIdx, 1, z, animationstep, 1);
}

double TQVFieldIStress::getStoredValueFromRangeArray(int, int, int z, int animationstep, int) const
{
    return TQVField::getStoredValueFromRangeArray(fXIdx, 1, z, animationstep, 1);
}

void TQVFieldIStress::setFields(const IQVField& aOrig, const IQVField& aSub)
{
    // The x axis may have been reduced for display after the store was
    // sized: the column follows the store, limited by both sources.
    const TQVFieldDataExtended& st = store();
    const int X = std::min({st.getXCount(), aOrig.getXCount(), aSub.getXCount()});
    const int Y = std::min({st.getYCount(), aOrig.getYCount(), aSub.getYCount()});
    const int Z = std::min({st.getZCount(), aOrig.getZCount(), aSub.getZCount()});
    const int S =
        std::min({getCalculatedAniLength(), aOrig.getCalculatedAniLength(), aSub.getCalculatedAniLength()});
    const int V = getValueCount();
    // Points count from 1, so 5 columns give 3, 4 give 3 and 1 gives 1. With no columns the index
    // is still 1, and nothing is computed.
    fXIdx = std::max(1, X) / 2 + 1;
    if (fXIdx > std::max(1, X))
        fXIdx = std::max(1, X);
    // Every read answers the column at y index 1, so only it is computed.
    if (X < 1 || Y < 1)
        return;
    // Depth and component count from 1, steps from 0 with S included.
    for (int z = 1; z <= Z; ++z)
        for (int s = 0; s <= S; ++s)
            for (int c = 1; c <= V; ++c)
                setValue(fXIdx, 1, z, s, c,
                         aOrig.getValueFromRangeArray(fXIdx, 1, z, s, c) -
                             aSub.getValueFromRangeArray(fXIdx, 1, z, s, c));
}

namespace {

template <class Fn> void forEachPoint(const IQVField& aField, Fn fn)
{
    // The limits come from aField in both directions of copying, so the animated field needs at
    // least its points and components.
    const int X = aField.getXCount(), Y = aField.getYCount(), Z = aField.getZCount();
    const int V = aField.getValueCount();
    for (int x = 1; x <= X; ++x)
        for (int y = 1; y <= Y; ++y)
            for (int z = 1; z <= Z; ++z)
                for (int c = 1; c <= V; ++c)
                    fn(x, y, z, c);
}

} // namespace

void TQVFieldChanger::setFieldDataFromAnimation(IQVField& aField, const IQVField& aAni, int aIndex)
{
    forEachPoint(aField, [&](int x, int y, int z, int c) {
        aField.setValue(x, y, z, 0, c, aAni.getStoredValueFromRangeArray(x, y, z, aIndex, c));
    });
}

void TQVFieldChanger::setFieldDataToAnimation(const IQVField& aField, IQVField& aAni, int aIndex)
{
    // Writes the one step aIndex and leaves the other steps of aAni alone.
    forEachPoint(aField, [&](int x, int y, int z, int c) {
        aAni.setValue(x, y, z, aIndex, c, aField.getStoredValueFromRangeArray(x, y, z, 0, c));
    });
}

} // namespace lamivex
