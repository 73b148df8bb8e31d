#include "pages/load/LoadPageFormValues.h"

#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"
#include "core/base/TextHelpers.h"
#include "persistence/ini/OrvikIniFile.h"

#include <algorithm>
#include <cmath>

namespace lamivex {

namespace {

// "The tip radius must be a positive length ..."
constexpr int kMsgIndenterRadius = 3362;

double number(const std::string& aText)
{
    return strToFloatDef(aText, 0.0);
}

// A modulus or hardness text in GPa: unit 0 TPa (N/µm²), 1 GPa, 2 MPa.
double inGigaPascal(const TUnitText& aValue)
{
    return number(aValue.text) * powerOfTen(3 - 3 * std::clamp(aValue.unit, 0, 2));
}

} // namespace

std::string TValuesComboBox::getItemName(int aIndex) const
{
    return aIndex >= 0 && aIndex < getItemCount() ? fBox->items[static_cast<std::size_t>(aIndex)]
                                                  : std::string();
}

std::string_view TValuesComboBox::itemNameView(int aIndex, std::string& /*aBuffer*/) const
{
    return aIndex >= 0 && aIndex < getItemCount()
               ? std::string_view(fBox->items[static_cast<std::size_t>(aIndex)])
               : std::string_view();
}

void TValuesComboBox::setActualIndex(int aIndex)
{
    fBox->index = aIndex >= 0 && aIndex < getItemCount() ? aIndex : -1;
}

void TValuesComboBox::changeItem(int aIndex, const std::string& aItem)
{
    if (aIndex >= 0 && aIndex < getItemCount())
        fBox->items[static_cast<std::size_t>(aIndex)] = aItem;
}

TLoadPageFormValues::TLoadPageFormValues() = default;

namespace {

// A stored reciprocal as the coefficient: "inf" (or no usable number) is 0.
std::string coefficientFromReciprocal(const std::string& aText)
{
    const std::string text = trimText(aText);
    if (text == "inf")
        return "0";
    // No number (an empty text among them) reads as 0, without an exception.
    const double value = strToFloatDef(text, 0.0);
    if (value == 0.0 || !std::isfinite(value))
        return "0";
    return formatFloatGeneral(1.0 / value);
}

} // namespace

void TLoadPageFormValues::loadIndenterParameterInputs(IOrvikIniFile& aIni)
{
    TLoadPageFormState& s = fState;
    s.roughnessHs = aIni.readDoubleValue("roughness_hs", 1.0);
    s.roughnessHi = aIni.readDoubleValue("roughness_hi", 1.0);
    s.roughnessLi = aIni.readDoubleValue("roughness_li", 1.0);
    s.roughnessLs = aIni.readDoubleValue("roughness_ls", 1.0);
    s.contactAmount = aIni.readStringValue("roughness_amount", "1");
    s.r = {toLocalDecimalSeparator(aIni.readStringValue("indenter_r", "200")),
           aIni.readIntegerValue("indenter_r_unit", 2)};
    // A tip radius must be a positive length in one of the six units: else
    // the page's default radius of 200 µm, with a message.
    if (const double r = number(s.r.text); !(r > 0) || !std::isfinite(r) || s.r.unit < 0 || s.r.unit > 5) {
        showInputError(kMsgIndenterRadius,
                       "indenter_r=" + s.r.text + ", indenter_r_unit=" + std::to_string(s.r.unit));
        s.r = {"200", 2};
    }
    s.aTild = {toLocalDecimalSeparator(aIni.readStringValue("indenter_atild", "5")),
               aIni.readIntegerValue("indenter_atild_unit", 2)};
    s.alpha = toLocalDecimalSeparator(aIni.readStringValue("indenter_alpha", "45"));

    s.h0Track = {toLocalDecimalSeparator(aIni.readStringValue("h0up", "100")),
                 toLocalDecimalSeparator(aIni.readStringValue("h0down", "0")),
                 aIni.readIntegerValue("h0pos", s.h0Track.pos)};
    static const char* const names[4] = {"d0", "d2", "d4", "d6"};
    static const char* const upKeys[4] = {"d0up", "d2up", "d4up", "d6up"};
    static const char* const downKeys[4] = {"d0down", "d2down", "d4down", "d6down"};
    static const char* const posKeys[4] = {"d0pos", "d2pos", "d4pos", "d6pos"};
    static const char* const newKeys[4] = {"d0_new", "d2_new", "d4_new", "d6_new"};
    static const char* const ups[4] = {"100", "1000", "10000", "1000000"};
    static const int positions[4] = {50, 101, 101, 101};
    for (int i = 0; i < 4; ++i) {
        s.dTracks[i] = {toLocalDecimalSeparator(aIni.readStringValue(upKeys[i], ups[i])),
                        toLocalDecimalSeparator(aIni.readStringValue(downKeys[i], "0")),
                        aIni.readIntegerValue(posKeys[i], positions[i])};
    }
    if (aIni.valueExists("d0_new")) {
        for (int i = 0; i < 4; ++i)
            s.d[i] = toLocalDecimalSeparator(aIni.readStringValue(newKeys[i], i == 0 ? "0.02" : "0"));
    } else {
        for (int i = 0; i < 4; ++i)
            s.d[i] = coefficientFromReciprocal(aIni.readStringValue(names[i], i == 0 ? "51" : "inf"));
    }
    s.customerFunction = aIni.readStringValue("indenter_customerfunction", "0.5*r^2");
    s.b = formatFloatGeneral(aIni.readDoubleValue("indenter_B", 1.0));
    s.n = formatFloatGeneral(aIni.readDoubleValue("indenter_n", 2.0));
}

std::shared_ptr<TComboBoxValues> TLoadPageFormValues::box(const std::string& aName)
{
    for (auto& [name, values] : fBoxes) {
        if (name == aName)
            return values;
    }
    // Room for the page's seven boxes and the longest box's entries.
    constexpr std::size_t kPageBoxes = 7;
    constexpr std::size_t kLongestBox = 20;
    if (fBoxes.empty())
        fBoxes.reserve(kPageBoxes);
    auto values = std::make_shared<TComboBoxValues>();
    values->items.reserve(kLongestBox);
    fBoxes.emplace_back(aName, std::move(values));
    return fBoxes.back().second;
}

TComboBoxForSelectControlPtr TLoadPageFormValues::combo(const std::string& aName)
{
    told(("createComboBox:" + aName).c_str());
    return std::make_unique<TValuesComboBox>(box(aName));
}

TTryPoint TLoadPageFormValues::point(const std::vector<TTryPoint>& aPoints, int aIndex)
{
    return aIndex >= 0 && aIndex < static_cast<int>(aPoints.size())
               ? aPoints[static_cast<std::size_t>(aIndex)]
               : TTryPoint{};
}

double TLoadPageFormValues::getIndenterEmodInGigaPascal()
{
    return inGigaPascal(fState.indenterE);
}

double TLoadPageFormValues::getIndenterNy()
{
    return number(fState.indenterNy);
}

void TLoadPageFormValues::setIndenterEmodAndUnit(const std::string& aText, int aUnitIndex)
{
    fState.indenterE = {aText, aUnitIndex};
}

std::string TLoadPageFormValues::getIndenterComboBoxItem(int aIndex)
{
    const auto& items = fState.indenterMaterials;
    return aIndex >= 0 && aIndex < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(aIndex)]
                                                                  : std::string();
}

double TLoadPageFormValues::getEffectiveNy()
{
    return number(fState.effectiveNy);
}

double TLoadPageFormValues::getEffectiveEmodInGigaPascal()
{
    return inGigaPascal(fState.effectiveE);
}

double TLoadPageFormValues::getReducedEmodInGigaPascal()
{
    return inGigaPascal(fState.reducedE);
}

void TLoadPageFormValues::setEffectiveEmodInGigaPascal(double aValue)
{
    fState.effectiveE = {formatFloatGeneral(aValue), 1};
}

void TLoadPageFormValues::setReducedEmodInGigaPascal(double aValue)
{
    fState.reducedE = {formatFloatGeneral(aValue), 1};
}

TShapeInputs TLoadPageFormValues::getShapeInputs()
{
    if (fShapeInputsGiven)
        return fShapeInputs;
    TShapeInputs in;
    in.visibleByKind = true;
    // 0 m, 1 mm, 2 µm, 3 nm, 4 pm, 5 fm.
    const double r = number(fState.r.text) * powerOfTen(6 - 3 * std::clamp(fState.r.unit, 0, 5));
    in.rText = std::isfinite(r) ? formatFloatGeneral(r) : fState.r.text;
    in.alphaText = fState.alpha;
    in.bText = fState.b;
    in.nText = fState.n;
    for (std::size_t i = 0; i < 4; ++i)
        in.dTexts[i] = fState.d[i];
    return in;
}

double TLoadPageFormValues::getContactRadiusInMicrometer()
{
    // 0 m, 1 mm, 2 µm, 3 nm, 4 pm, 5 fm.
    return number(fState.contactRadius.text) *
           powerOfTen(6 - 3 * std::clamp(fState.contactRadius.unit, 0, 5));
}

double TLoadPageFormValues::getContactAreaInMicroSquaremeter()
{
    // 0 m², 1 mm², 2 µm², 3 nm².
    return number(fState.area.text) * powerOfTen(12 - 6 * std::clamp(fState.area.unit, 0, 3));
}

double TLoadPageFormValues::getHardnessValueInGigaPascal()
{
    return inGigaPascal(fState.hardness);
}

void TLoadPageFormValues::setAAHDesign(int aIndex)
{
    // Only the three contact-value edits have a design; any other index changes nothing.
    if (aIndex >= 0 && aIndex <= 2)
        fState.aahDesign = aIndex;
    told("setAAHDesign");
}

} // namespace lamivex

namespace lamivex {

void TLoadPageFormValues::setIndenterNy(double aValue)
{
    fState.indenterNy = formatFloatGeneral(aValue);
}

void TLoadPageFormValues::setExpShapedBEdittext(const std::string& aText)
{
    const double b = strToFloatDef(aText, 1.0);
    fState.b = formatFloatGeneral(std::isfinite(b) ? b : 1.0);
}

void TLoadPageFormValues::setExpShapedNEdittext(const std::string& aText)
{
    const double n = strToFloatDef(aText, 2.0);
    fState.n = formatFloatGeneral(std::isfinite(n) ? n : 2.0);
}

double TLoadPageFormValues::getRValueInMicroMeter()
{
    // 0 m, 1 mm, 2 µm, 3 nm, 4 pm, 5 fm.
    return number(fState.r.text) * powerOfTen(6 - 3 * std::clamp(fState.r.unit, 0, 5));
}

double TLoadPageFormValues::getatildValueInMicroMeter()
{
    return number(fState.aTild.text) * powerOfTen(6 - 3 * std::clamp(fState.aTild.unit, 0, 5));
}

double TLoadPageFormValues::getEKinValue()
{
    return number(fState.eKin);
}

void TLoadPageFormValues::setFInNewton(double aValue)
{
    fState.force = formatFloatGeneral(aValue);
    setForceInNewton(aValue);
}

void TLoadPageFormValues::setHomogenCheckBox(int aLg)
{
    fState.homogenEnabled = aLg > 1;
    if (aLg == 1)
        fState.homogen = true;
}

} // namespace lamivex
