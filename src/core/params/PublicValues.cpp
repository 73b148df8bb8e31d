/*
 * Keeps the shared calculation state as one object in the program context and gives access to it
 * through free functions. initPublicValues builds the field and the material and sizes the scaled
 * arrays, then hands over to resetPublicValues, which can also run alone to clear the inputs
 * without touching the field or the array sizes. The automatic-run flag and ini name are passed
 * through to their own accessors, not stored in the struct.
 */
#include "core/params/PublicValues.h"

#include "core/base/Messages.h"
#include "core/base/ProgramContext.h"
#include "core/params/MaterialParam.h"
#include "data/fields/NewtonExponentFactor.h"
#include "data/fields/QVField.h"

#include <algorithm>

namespace lamivex {

// Defined here, where the field and material types are complete; the header only forward-declares
// them, and unique_ptr needs the full type to destroy its object.
TPublicValues::TPublicValues() = default;
TPublicValues::~TPublicValues() = default;

TPublicValues& publicValues()
{
    return programContext().state<TPublicValues>();
}

bool getPublicAutomaticMode()
{
    return getAutomaticRunFlag();
}
void setPublicAutomaticMode(bool aValue)
{
    setAutomaticRunFlag(aValue);
}
std::string getPublicAutomaticIniName()
{
    return getServerIniName();
}
void setPublicAutomaticIniName(const std::string& aName)
{
    setServerIniName(aName);
}

void initPublicValues(int aMaxLayers)
{
    auto& pv = publicValues();
    // With a negative count raised to 0, the array sizes below stay at least 2 and 1.
    const int maxLayers = std::max(aMaxLayers, 0);
    setAutomaticRunFlag(false);
    setServerIniName(std::string());
    pv.publicCalcPriority = 4;

    // The old field is released before its replacement is built, so the two never exist together.
    pv.publicField.reset();
    auto field = std::make_unique<TQVField>(kStoredFieldComponents);
    field->init(makeRegionInputs(-1, 1, -1, 1, 0, 1, 2, 2, 2));
    field->initField(0);
    pv.publicField = std::move(field);

    pv.publicMaterialParam = std::make_unique<TMaterialParam>(maxLayers);
    pv.publicFacValue = 1;
    pv.publicUListDensity = 1;
    const auto entries = static_cast<std::size_t>(maxLayers) + 2;
    pv.publicScaledEmods.assign(entries, 0.0);
    pv.publicScaledIntrinsicXX.assign(entries, 0.0);
    pv.publicScaledIntrinsicYY.assign(entries, 0.0);
    // Heights have one entry fewer than the other arrays: 15 layers give 17 entries there and 16
    // here.
    pv.publicScaledHeights.assign(entries - 1, 0.0);
    resetPublicValues();
    pv.publicInputState = 0;
    pv.publicDefectList.clear();
    setNewtonExponentFactor(1.0);
    pv.publicUse3DDeformation = false;
}

void resetPublicValues()
{
    auto& pv = publicValues();
    // The material is null until initPublicValues has run, so a reset before that skips it.
    if (pv.publicMaterialParam)
        pv.publicMaterialParam->reset();
    // Filling overwrites existing entries only, so each array keeps its size and an unsized one
    // stays empty.
    for (ExtNArray* a : {&pv.publicScaledEmods, &pv.publicScaledIntrinsicXX, &pv.publicScaledIntrinsicYY,
                         &pv.publicScaledHeights})
        std::fill(a->begin(), a->end(), 0.0);
    pv.publicLengthScale = 1;
    pv.publicModulusScale = 1;
    pv.publicReferenceLoad = 0;
    pv.publicRotationValue = 0;
}

IQVField* getPublicField()
{
    return publicValues().publicField.get();
}

void setPublicField(std::unique_ptr<IQVField> aField)
{
    // Destroys the previous field, so pointers obtained earlier from getPublicField become
    // invalid.
    publicValues().publicField = std::move(aField);
}

TMaterialParam* getPublicMaterialParam()
{
    return publicValues().publicMaterialParam.get();
}

double getPublicA()
{
    return publicValues().publicA;
}
void setPublicA(double aValue)
{
    publicValues().publicA = aValue;
}
double getPublicC0()
{
    return publicValues().publicC0;
}
void setPublicC0(double aValue)
{
    publicValues().publicC0 = aValue;
}
double getPublicC2()
{
    return publicValues().publicC2;
}
void setPublicC2(double aValue)
{
    publicValues().publicC2 = aValue;
}
double getPublicC4()
{
    return publicValues().publicC4;
}
void setPublicC4(double aValue)
{
    publicValues().publicC4 = aValue;
}
double getPublicC6()
{
    return publicValues().publicC6;
}
void setPublicC6(double aValue)
{
    publicValues().publicC6 = aValue;
}

} // namespace lamivex
