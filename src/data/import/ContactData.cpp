/*
 * Keeps the contact values of an indent consistent with each other and converts between the test
 * piece's modulus and the reduced modulus. The contact setters read the stored load, so it has to
 * be set first; a later load change leaves the other values as they were. The modulus conversions
 * read two of the held pairs and write their result into the third.
 */
#include "data/import/ContactData.h"

#include <cmath>

namespace lamivex {

namespace {

constexpr double kPi = 3.141592653589793;

// Only an exact zero divisor is caught; a tiny one still gives a huge result.
double quotient(double a, double b)
{
    return b != 0 ? a / b : 0.0;
}

} // namespace

void TContactData::setHardnessInGigaPascal(double aHardness)
{
    fHardness = aHardness;
    // 1 GPa is 0.001 N/µm², hence the 1000: 0.5 N at 10 GPa gives 50 µm².
    fArea = quotient(fMaxLoad * 1000, fHardness);
    fRadius = fArea > 0 ? std::sqrt(fArea / kPi) : 0.0;
}

void TContactData::setAreaInSquareMicroMeter(double aArea)
{
    fArea = aArea;
    fRadius = fArea > 0 ? std::sqrt(fArea / kPi) : 0.0;
    fHardness = quotient(fMaxLoad, fArea) * 1000;
}

void TContactData::setRadiusInMicroMeter(double aRadius)
{
    fRadius = aRadius;
    fArea = kPi * fRadius * fRadius;
    fHardness = quotient(fMaxLoad, fArea) * 1000;
}

IContactDataPtr TContactData::copy() const
{
    auto c = std::make_shared<TContactData>();
    c->copyDataFrom(*this);
    return c;
}

// Copies the values without deriving them again, so a load changed after the last setter stays as
// it is.
void TContactData::copyDataFrom(const TContactData& aData)
{
    fHardness = aData.fHardness;
    fArea = aData.fArea;
    fRadius = aData.fRadius;
    fMaxLoad = aData.fMaxLoad;
}

void TEffectiveReducedData::calcReducedEmod()
{
    if (!fEff || !fRed || !fInd)
        return;
    const double e = fEff->getEmodInGPa();
    const double ei = fInd->getEmodInGPa();
    const double ny = fEff->getNy();
    const double nyi = fInd->getNy();
    // The header's formula multiplied through by both moduli, so a test piece modulus of 0 gives 0
    // without dividing by it.
    fRed->setEmodInGPa(quotient(e * ei, ei * (1 - ny * ny) + e * (1 - nyi * nyi)));
}

void TEffectiveReducedData::calcEffectiveEmod()
{
    if (!fEff || !fRed || !fInd)
        return;
    const double er = fRed->getEmodInGPa();
    const double ei = fInd->getEmodInGPa();
    const double ny = fEff->getNy();
    const double nyi = fInd->getNy();
    // Solved for the test piece; the result turns negative once er * (1 - nyi²) exceeds ei.
    fEff->setEmodInGPa(quotient(ei * er * (1 - ny * ny), ei - er * (1 - nyi * nyi)));
}

void TEffectiveReducedData::createInnerClasses()
{
    fEff = std::make_shared<TNyEmodData>(0, 0.3);
    fInd = std::make_shared<TNyEmodData>(1141, 0.07);
    fRed = std::make_shared<TNyEmodData>(0, 0.3);
}

IEffectiveAndReducedEmodDataPtr TEffectiveReducedData::copy() const
{
    auto c = std::make_shared<TEffectiveReducedData>();
    c->fEff = fEff ? fEff->copy() : nullptr;
    c->fRed = fRed ? fRed->copy() : nullptr;
    c->fInd = fInd ? fInd->copy() : nullptr;
    return c;
}

void TEffectiveReducedData::copyDataFrom(const IEffectiveAndReducedEmodData& aData)
{
    // A later conversion in either object shows in both.
    fEff = aData.getEffectiveData();
    fRed = aData.getReducedData();
    fInd = aData.getIndenterData();
}

} // namespace lamivex
