#include "modules/residual/ReferenceFitPage.h"

#include "data/fields/QVField.h"
#include "modules/modulus/ProfileCurvesPageLogic.h"

#include <algorithm>

namespace lamivex {

TResidualStressReferenceFitPageLogic::TResidualStressReferenceFitPageLogic()
{
    fSettings.applyOption(0);
}

TResidualStressReferenceFitPageLogic::~TResidualStressReferenceFitPageLogic() = default;

void TResidualStressReferenceFitPageLogic::addActualFieldForResidualStressFit(
    const std::string& aName, bool aReference, const IQVField& aField, int aUsedCurve,
    std::shared_ptr<const TMaterialParam> aMaterial)
{
    addFieldForResidualStressFit(aName, aReference, aField.copy(), aUsedCurve, std::move(aMaterial));
}

void TResidualStressReferenceFitPageLogic::addFieldForResidualStressFit(
    const std::string& aName, bool aReference, std::unique_ptr<IQVField> aField, int aUsedCurve,
    std::shared_ptr<const TMaterialParam> aMaterial)
{
    TFitPageField entry{aName, aReference, aUsedCurve, std::move(aField), std::move(aMaterial)};
    if (aReference) {
        // one reference, always first
        if (!fFields.empty() && fFields.front().reference)
            fFields.front() = std::move(entry);
        else
            fFields.insert(fFields.begin(), std::move(entry));
    } else {
        fFields.push_back(std::move(entry));
    }
    if (fRight < 0 && fFields.size() > 1)
        fRight = 1;
    if (onFieldsChanged)
        onFieldsChanged();
}

void TResidualStressReferenceFitPageLogic::clearFields()
{
    fFields.clear();
    fRight = -1;
    fYieldPoints.clear();
    fYieldStrengthData.setData({}, "GPa", &fAverage);
    fAverage.setPoints({}, {});
    // the reset checks the biaxial pair again
    setStressChecked(csX, true);
    setStressChecked(csY, true);
    if (onFieldsChanged)
        onFieldsChanged();
}

std::vector<TFitPageField> TResidualStressReferenceFitPageLogic::takeFields()
{
    std::vector<TFitPageField> taken = std::move(fFields);
    clearFields();
    return taken;
}

std::vector<IQVField*> TResidualStressReferenceFitPageLogic::fields() const
{
    std::vector<IQVField*> out;
    out.reserve(fFields.size());
    for (const TFitPageField& f : fFields)
        out.push_back(f.field.get());
    return out;
}

void TResidualStressReferenceFitPageLogic::selectRightField(int aIndex)
{
    if (aIndex >= 0 && aIndex < fieldCount())
        fRight = aIndex;
}

void TResidualStressReferenceFitPageLogic::setCheckedStressValues(double aValue)
{
    fStress = fSettings.stressesForFitValue(aValue);
    fLastFitValue = aValue;
}

void TResidualStressReferenceFitPageLogic::fieldSelectionChanged()
{
    if (fRight < 0 || fRight >= fieldCount())
        return;
    const double value = fitValue(fRight);
    fStress[csX] = value;
    fStress[csY] = value;
}

void TResidualStressReferenceFitPageLogic::afterLoad(TEmodProfileCurvesPageLogic& aCurves,
                                                     const std::function<double(int)>& aFitValue)
{
    // Each sample is selected in turn with its fit value; the last stays
    // selected, so the stress edits show the selected sample's value.
    for (int i = 1; i < fieldCount(); ++i) {
        fRight = i;
        setCheckedStressValues(aFitValue ? aFitValue(i) : fitValue(i));
    }
    // each field at its used curve; a field without one at its list index
    std::vector<IQVField*> byCurve;
    for (int i = 0; i < fieldCount(); ++i) {
        const TFitPageField& f = fieldAt(i);
        const int used = f.usedCurve >= 0 ? f.usedCurve : i;
        if (used >= static_cast<int>(byCurve.size()))
            byCurve.resize(static_cast<std::size_t>(used) + 1, nullptr);
        byCurve[static_cast<std::size_t>(used)] = f.field.get();
    }
    fYieldPoints = collectYieldStrengths(byCurve, aCurves);
    std::vector<double> values, positions;
    values.reserve(fYieldPoints.size());
    positions.reserve(fYieldPoints.size());
    for (const TYieldPoint& p : fYieldPoints) {
        // fields hold TPa; the page shows GPa
        values.push_back(p.yieldStrength * 1000);
        positions.push_back(p.position);
    }
    fAverage.setPoints(positions, values);
    fYieldStrengthData.setData(values, "GPa", &fAverage);
    fYieldStrengthData.init();
    fYieldStrengthData.calcAverageAndStdDeviation();
}

std::vector<std::string> TResidualStressReferenceFitPageLogic::pointNames() const
{
    std::vector<std::string> names;
    names.reserve(fYieldPoints.size());
    for (const TYieldPoint& p : fYieldPoints)
        names.push_back(p.name);
    return names;
}

} // namespace lamivex
