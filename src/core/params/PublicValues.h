#pragma once
// The program-wide calculation state: the current result field and material,
// the current surface stress distribution, the scaled calculation inputs
// and a few run flags. One instance lives in the program context; the
// Newton exponent factor is kept by the result field's own accessors.

#include "core/base/LamivexTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class IQVField;
class TMaterialParam;

struct TPublicValues {
    TPublicValues();
    ~TPublicValues();
    TPublicValues(const TPublicValues&) = delete;
    TPublicValues& operator=(const TPublicValues&) = delete;

    std::unique_ptr<IQVField> publicField;
    std::unique_ptr<TMaterialParam> publicMaterialParam;
    double publicA = 0, publicC0 = 0, publicC2 = 0, publicC4 = 0, publicC6 = 0;
    std::int8_t publicCalcPriority = 4;
    double publicFacValue = 1;
    double publicUListDensity = 1;
    ExtNArray publicScaledEmods;
    ExtNArray publicScaledIntrinsicXX;
    ExtNArray publicScaledIntrinsicYY;
    ExtNArray publicScaledHeights;
    double publicLengthScale = 1;
    double publicModulusScale = 1;
    double publicReferenceLoad = 0;
    double publicRotationValue = 0;
    std::int32_t publicInputState = 0;
    // Defects of the material; nothing adds one in this edition.
    std::vector<std::string> publicDefectList;
    bool publicUse3DDeformation = false;
};

TPublicValues& publicValues();

// The automatic-mode flag and the file named to the batch command are the
// program's automatic-run flag and server ini name (core/base/Messages.h).
bool getPublicAutomaticMode();
void setPublicAutomaticMode(bool aValue);
std::string getPublicAutomaticIniName();
void setPublicAutomaticIniName(const std::string& aName);

// Creates the public field (2x2x2 grid, x and y -1..1, z 0..1, no animation
// steps) and the public material for aMaxLayers layers, sizes the scaled
// arrays and sets every value to its start value.
void initPublicValues(int aMaxLayers);
// Resets the public material, zeroes the scaled arrays and sets the two
// scales to 1 and the reference and rotation loads to 0.
void resetPublicValues();

// The current result field; null before initPublicValues.
IQVField* getPublicField();
// Replaces the current result field (the old one is destroyed).
void setPublicField(std::unique_ptr<IQVField> aField);
// The current material; null before initPublicValues.
TMaterialParam* getPublicMaterialParam();

double getPublicA();
void setPublicA(double aValue);
double getPublicC0();
void setPublicC0(double aValue);
double getPublicC2();
void setPublicC2(double aValue);
double getPublicC4();
void setPublicC4(double aValue);
double getPublicC6();
void setPublicC6(double aValue);

} // namespace lamivex
