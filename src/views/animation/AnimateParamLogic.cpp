/*
 * Keeps the inputs of an animation as edit texts in fValues and moves them between the project
 * section "animation", the animation list and sets of plain numbers. loadInputs and saveInputs
 * test the same conditions, so what one writes under a mode the other reads under it. The capture
 * methods turn texts into standard units, while setStartAndEndValues, fillStandardValues and
 * backToOverview go the other way. initPage picks the view from fLastMode, so it belongs after
 * loadInputs; fActualMode then follows what the user does. Questions to other pages go through
 * fEnv, and changed() tells the form to read the values again.
 */
#include "views/animation/AnimateParamLogic.h"

#include "app/modules/ModuleUsage.h"
#include "app/modules/NullPages.h"
#include "app/widgets/MessageDialog.h"
#include "app/widgets/UnitEdit.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/params/IndenterList.h"
#include "core/params/PublicValues.h"
#include "core/params/ShapeParam.h"
#include "persistence/GlobalAccessors.h"
#include "persistence/ProjectDataValues.h"
#include "persistence/SettingsInterfaces.h"
#include "persistence/ini/OrvikIniFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace lamivex {

namespace {

constexpr const char* kSection = "animation";

// Position i belongs to value i of TAniUnitIndex, so both must be reordered together. The names
// are stored in projects; a renamed one would no longer find its old value and would load as "0".
constexpr std::array<const char*, kAniUnitCount> kUnitKeys = {
    "ffrom",    "fto",    "txfrom",     "txto",     "tyfrom",    "tyto",    "rotfrom", "rotto",
    "tiltfrom", "tiltto", "radiusfrom", "radiusto", "ftopofrom", "ftopoto", "ttopo"};

// The position here is the index into fValues.plastic, for reading and for writing.
constexpr std::array<const char*, 8> kPlasticKeys = {"plast_start",    "plast_end",     "plast_n_start",
                                                     "plast_n_end",    "plast_b_start", "plast_b_end",
                                                     "plast_n_middle", "plast_b_middle"};

// Same order as cFrom and cTo, which are indexed by the position here.
constexpr std::array<const char*, 4> kCNames = {"c0", "c2", "c4", "c6"};

// The stored keys of unit edit i ("<name>_value", "<name>_unit") and of
// coefficient c ("<c>from", "<c>to"), built once.
struct TStoredKeys {
    std::array<std::string, kAniUnitCount> value, unit;
    std::array<std::string, 4> from, to;
};

// The table is built at the first call and lives until the program ends, so callers may hold the
// reference. Entry 0 holds "ffrom_value" and "ffrom_unit", coefficient entry 1 "c2from" and
// "c2to".
const TStoredKeys& storedKeys()
{
    static const TStoredKeys keys = [] {
        TStoredKeys k;
        for (std::size_t i = 0; i < kUnitKeys.size(); ++i) {
            k.value[i] = std::string(kUnitKeys[i]) + "_value";
            k.unit[i] = std::string(kUnitKeys[i]) + "_unit";
        }
        for (std::size_t c = 0; c < kCNames.size(); ++c) {
            k.from[c] = std::string(kCNames[c]) + "from";
            k.to[c] = std::string(kCNames[c]) + "to";
        }
        return k;
    }();
    return keys;
}

// Every index but the two radius ones counts as a load, the scratch forces included.
const TUnitQuantity& quantityOf(int aIndex)
{
    return aIndex == kRadiusFrom || aIndex == kRadiusTo ? meterQuantity() : loadQuantity();
}

bool isNumber(const std::string& aText)
{
    // A refused text answers either default, a number at least one other
    // value: no exception per refused text, and a second reading only for
    // the text of the first default.
    constexpr double kUnlikely = -7.3e-301;
    // "12" is settled by the first reading. "abc" answers -7.3e-301 and then 0 and is refused,
    // while "0" already differs from the first default and passes.
    if (!aText.empty())
        return strToFloatDef(aText, kUnlikely) != kUnlikely || strToFloatDef(aText, 0.0) != 0.0;
    // Empty text is left to the strict reader, and only its ConvertError means "no number";
    // another exception would reach the caller.
    try {
        (void)strToFloatAnySeparator(aText);
        return true;
    } catch (const ConvertError&) {
        return false;
    }
}

// A good text is passed on as written, not reformatted, so loading and saving a project leaves it
// unchanged.
std::string numberOr(const std::string& aText, const char* aFallback)
{
    return isNumber(aText) ? aText : std::string(aFallback);
}

} // namespace

// Without settings the base comes back unchanged: a normal force of 5 N then gives 5 N for the
// start and for the end value alike.
double IAnimationEnvironment::calcValue(int aNumber, double aBase)
{
    if (auto settings = getAnimationSettings())
        return settings->calcValue(aBase, aNumber);
    return aBase;
}

double IAnimationEnvironment::normalForce()
{
    return publicLoadValues().normalForce;
}

// The order must stay c0, c2, c4, c6, because fillStandardValues pairs the entries with cFrom and
// cTo by index.
std::array<double, 4> IAnimationEnvironment::pressureCoefficients()
{
    return {getPublicC0(), getPublicC2(), getPublicC4(), getPublicC6()};
}

double IAnimationEnvironment::contactRadius()
{
    return getPublicA();
}

// The caller owns the result. A list shape is handed out as a copy, so changing it does not touch
// the indenter list.
std::unique_ptr<TShapeParam> IAnimationEnvironment::indenterShape()
{
    // The program's first indenter, as the loaded project or the load page
    // set it; without one of a defined shape, a sphere of the tip radius.
    if (getIndenterListCount() > 0)
        if (const TIndenterListItem* first = getIndenterList();
            first && first->shapeClass && !first->shapeClass->noTypeDefined())
            return first->shapeClass->copy();
    auto shape = std::make_unique<TShapeParam>(0);
    shape->setShapeType(TShapeType::st_sphere);
    // indenterRadius() can be overridden. With the default of 200 µm the first coefficient is 400,
    // which gives a depth of 20 * 20 / 400 = 1 µm at 20 µm from the axis.
    const double r = indenterRadius();
    shape->setRValue(r);
    // The parabola of the sphere's tip, h = r^2 / (2 R).
    shape->setDValues(2.0 * r, 0.0, 0.0, 0.0);
    shape->createNewDi();
    return shape;
}

double IAnimationEnvironment::publicContactRadius()
{
    return getPublicA();
}

// Where nobody can be asked, the answer is yes and the calling operation goes on. In the dialog
// anything but Yes, cancelling included, counts as no.
bool IAnimationEnvironment::askYesNo(const std::string& aText, const std::string& aCaption)
{
    if (!modalDialogsAllowed())
        return true;
    auto dialog = getYesNoCancelDialog();
    if (!dialog)
        return true;
    dialog->initDialog(aText, aCaption, false);
    return dialog->showDialogModal() == kModalResultYes;
}

// A stored 7 or -1 becomes NO_INPUT, so the switch in initPage, which has no default branch, still
// finds a case.
TAnimationInputModes animationInputModeFromStored(int aValue)
{
    return aValue >= 1 && aValue <= 6 ? static_cast<TAnimationInputModes>(aValue) : NO_INPUT;
}

// Outside the range the result is an empty text, not null, so callers can use it as a string
// without a check.
const char* aniUnitKey(int aIndex)
{
    return aIndex >= 0 && aIndex < kAniUnitCount ? kUnitKeys[static_cast<std::size_t>(aIndex)] : "";
}

double aniUnitValueInStandardUnit(int aIndex, const TAniUnitValue& aValue)
{
    const TUnitQuantity& q = quantityOf(aIndex);
    const double v = strToFloatDef(aValue.text, 0.0);
    // loadInputs takes the unit index from the project unchecked; this is where an index outside
    // the quantity's units is replaced by the standard unit.
    const int unit =
        aValue.unit >= 0 && aValue.unit < static_cast<int>(q.units.size()) ? aValue.unit : q.standardIndex;
    // Unit 0 is the largest, so a smaller index than the standard one gives a positive exponent.
    // With a unitFactor of 3 and standard index 1, "2.5" in unit 0 becomes 2500 and in unit 2
    // becomes 0.0025.
    const int exponent = (q.standardIndex - unit) * q.unitFactor;
    // The power is taken of the absolute exponent and divided by when negative, because 1000 is
    // exact in a double and 0.001 is not.
    const double factor = std::pow(10.0, std::abs(exponent));
    return exponent >= 0 ? v * factor : v / factor;
}

// The unit the user had chosen is lost: an edit filled this way shows the standard unit
// afterwards.
TAniUnitValue aniUnitValueFromStandardUnit(int aIndex, double aValue)
{
    return {formatFloatGeneral(aValue), quantityOf(aIndex).standardIndex};
}

// fEnv and fTrigo are used without a null check in places, so both must exist from construction
// on.
TAnimateParamLogic::TAnimateParamLogic() : fEnv(std::make_shared<IAnimationEnvironment>())
{
    // Radius edits show µm, force edits N.
    fValues.units[kRadiusFrom].unit = meterQuantity().standardIndex;
    fValues.units[kRadiusTo].unit = meterQuantity().standardIndex;
    fTopography = std::make_shared<TTopography>();
    fTrigo = std::make_unique<TTrigonometricInterpolation>();
    fImageHandOff = [](const std::string& aFile) { setScratchImageOfAnimationPanels(aFile); };
}

TAnimateParamLogic::~TAnimateParamLogic() = default;

// A null argument brings the default environment back, so fEnv is not null afterwards.
void TAnimateParamLogic::setEnvironment(std::shared_ptr<IAnimationEnvironment> aEnv)
{
    fEnv = aEnv ? std::move(aEnv) : std::make_shared<IAnimationEnvironment>();
}

// The program-wide list is looked up at first use and then held in fList. If the program replaces
// its list later, this object stays with the old one until setAnimationList is given null or
// another list.
TAnimationList& TAnimateParamLogic::list()
{
    if (!fList) {
        fList = getPublicAniList();
        if (!fList)
            fList = createPublicAniList();
    }
    return *fList;
}

// Asked anew at each call, so the answer may differ between loading and saving.
bool TAnimateParamLogic::scratchMode() const
{
    return fScratchMode ? fScratchMode() : isScratchAnimationMode();
}

// A set fReport replaces the program's own error display; the two do not both appear.
void TAnimateParamLogic::report(int aNumber, const std::string& aText) const
{
    if (fReport)
        fReport(aNumber, aText);
    else
        showInputError(aNumber, aText);
}

// One operation may call this several times: initPage does so after its view method already has.
// Listeners must bear repeated calls.
void TAnimateParamLogic::changed() const
{
    if (fChanged)
        fChanged();
}

// "proj/a.ini" gives "proj". Both an ini file without a name and a bare "a.ini" give an empty
// folder.
std::string TAnimateParamLogic::projectFolder(const IOrvikIniFile& aIni) const
{
    const std::string name = aIni.getFileName();
    if (name.empty())
        return std::string();
    return std::filesystem::path(name).parent_path().string();
}

// Reading goes in three stages: the common inputs, those of a scratch mode, and those that need a
// topography. Fields of a stage that is not reached keep what they held before.
void TAnimateParamLogic::loadInputs(IOrvikIniFile& aIni)
{
    aIni.setActiveSection(kSection);
    TAnimateParamValues& v = fValues;
    const TStoredKeys& keys = storedKeys();
    fTopoAniValuesAlreadyCalculated = aIni.readBooleanValue("topoAniValuesAlreadyCalculated", false);
    v.useStandard = aIni.readBooleanValue("useStandard", true);
    fLastMode = animationInputModeFromStored(aIni.readIntegerValue("lastMode", 0));
    // With standard values nothing is stored for these edits; fillStandardValues works them out
    // from the settings instead.
    if (!v.useStandard) {
        for (int i = kFFrom; i <= kRadiusTo; ++i) {
            const auto k = static_cast<std::size_t>(i);
            TAniUnitValue& u = v.units[k];
            u.text = numberOr(aIni.readStringValue(keys.value[k], "0"), "0");
            u.unit = aIni.readIntegerValue(keys.unit[k], 1);
        }
        v.directionFrom = numberOr(aIni.readStringValue("direction", "0"), "0");
        for (std::size_t c = 0; c < kCNames.size(); ++c) {
            v.cFrom[c] = numberOr(aIni.readStringValue(keys.from[c], "0"), "1");
            v.cTo[c] = numberOr(aIni.readStringValue(keys.to[c], "0"), "1");
        }
    }
    const int steps = aIni.readIntegerValue("stepedit", 10);
    // A count outside 1 ... 500 is reported with the stored number and replaced by 10, not by the
    // nearest limit: 501 gives 10, 500 stays.
    if (steps < 1 || steps > 500) {
        report(kMsgAnimationStepCount, std::to_string(steps));
        v.steps = 10;
    } else {
        v.steps = steps;
    }
    if (!scratchMode())
        return;
    // The default depends on the step count, so v.steps must be set before this line: without the
    // key a one-step project starts at "1", a longer one at "0".
    v.x1 = numberOr(aIni.readStringValue("xtopofrom", v.steps == 1 ? "1" : "0"), "0");
    v.x2 = numberOr(aIni.readStringValue("xtopoto", "0"), "0");
    v.y1 = numberOr(aIni.readStringValue("ytopofrom", "0"), "0");
    v.y2 = numberOr(aIni.readStringValue("ytopoto", "0"), "0");
    // The last three unit edits belong to the scratch input, which is why the loop above stops at
    // kRadiusTo.
    for (int i = kFTopoFrom; i <= kTTopo; ++i) {
        const auto k = static_cast<std::size_t>(i);
        TAniUnitValue& u = v.units[k];
        u.text = numberOr(aIni.readStringValue(keys.value[k], "0"), "0");
        u.unit = aIni.readIntegerValue(keys.unit[k], 1);
    }
    // An empty friction text is kept as empty; only other text that is no number becomes "0".
    v.friction = aIni.readStringValue("mytopo", "");
    if (!v.friction.empty() && !isNumber(v.friction))
        v.friction = "0";
    fTopoFile = aIni.readStringValue("topoFile", "temp.topo");
    fWithTopography = aIni.readBooleanValue("withTopo", false);
    (void)aIni.readDoubleValue("topoMin", 0);
    (void)aIni.readDoubleValue("topoDiff", 1);
    v.useFlatSurface = aIni.readBooleanValue("useFlatSF", true);
    v.showFlatSurface = aIni.readBooleanValue("showFlatSF", true);
    // Taken over without a number check; saveInputs turns text that is no number into 0.
    for (std::size_t i = 0; i < kPlasticKeys.size(); ++i)
        v.plastic[i] = aIni.readStringValue(kPlasticKeys[i], "");
    v.usePlasticValues = aIni.readBooleanValue("use_plast_values", false);
    fGX1ForSteps = aIni.readDoubleValue("gX1ForSteps", 0);
    fGX2ForSteps = aIni.readDoubleValue("gX2ForSteps", 0);
    fGY1ForSteps = aIni.readDoubleValue("gY1ForSteps", 0);
    fGY2ForSteps = aIni.readDoubleValue("gY2ForSteps", 0);
    (void)aIni.readBooleanValue("use_wear", false);
    (void)aIni.readDoubleValue("wear_kd_value", 0);
    if (!fWithTopography)
        return;
    // The sections of the topography, each read whole or not at all.
    auto topo = std::make_shared<TTopography>();
    // The data go into a new object first, so a failed read leaves the current fTopography in
    // place.
    bool loaded = false;
    try {
        loaded = topo->loadTopoGraphyFromIni(aIni, "topography", false);
        topo->loadTopoLineFromIni(aIni, "topoline");
    } catch (const TopographyError& e) {
        report(kMsgTopographyCounts, e.what());
        // The line can throw after the grid was read successfully, so loaded has to be taken back
        // here.
        loaded = false;
    }
    fNoTopoLoaded = !loaded;
    if (loaded) {
        fTopography = topo;
        takeTopographyRanges();
    }
    fTrigo->setXYBoundaries(0, 0, 0, 0);
    fTimer.stop();
    // The section is set again after loaders that were given a section name, so the reads below do
    // not depend on which one they left active.
    aIni.setActiveSection(kSection);
    try {
        // Swapped in only after a complete read. After an out_of_range the former object stays,
        // with its boundaries just set to 0.
        auto trigo = std::make_unique<TTrigonometricInterpolation>();
        trigo->loadFromIni(aIni, kSection);
        fTrigo = std::move(trigo);
    } catch (const std::out_of_range& e) {
        report(kMsgTopographyCounts, e.what());
    }
    aIni.setActiveSection(kSection);
    const std::string image = aIni.readStringValue("image_file", "");
    // The conditions run from left to right, so fNoScratchImage and fTembrikImageLink are looked
    // at only once setScratchImageName has accepted the name.
    if (!image.empty() && setScratchImageName(projectFolder(aIni), image) && !fNoScratchImage &&
        fImageHandOff)
        fImageHandOff(fTembrikImageLink);
    auto curve = std::make_shared<TQVTembrikCurve>();
    // Without a readable curve the former measurement stays, which is why resetBeforeLoad drops it
    // beforehand.
    if (curve->LoadValuesFromIniFile(aIni, false, "scratch", "scratch_point_count"))
        fMeasurement = curve;
    aIni.setActiveSection(kSection);
    if (aIni.valueExists("usemeasurementdata"))
        v.useMeasurementData = aIni.readBooleanValue("usemeasurementdata", false);
    v.lateralSelected = aIni.readBooleanValue("ttoposelected", true);
    v.frictionSelected = aIni.readBooleanValue("mytoposelected", false);
    changed();
}

// The groups are written under the conditions loadInputs tests: useStandard, scratch mode and
// fWithTopography. A change to one of them belongs in both methods.
void TAnimateParamLogic::saveInputs(IOrvikIniFile& aIni)
{
    aIni.setActiveSection(kSection);
    const TAnimateParamValues& v = fValues;
    const TStoredKeys& keys = storedKeys();
    aIni.writeBooleanValue("topoAniValuesAlreadyCalculated", fTopoAniValuesAlreadyCalculated);
    aIni.writeBooleanValue("useStandard", v.useStandard);
    // Stored as a plain number, so the values of TAnimationInputModes are part of the project
    // format.
    aIni.writeIntegerValue("lastMode", fLastMode);
    if (!v.useStandard) {
        for (int i = kFFrom; i <= kRadiusTo; ++i) {
            const auto k = static_cast<std::size_t>(i);
            aIni.writeStringValue(keys.value[k], v.units[k].text);
            aIni.writeIntegerValue(keys.unit[k], v.units[k].unit);
        }
        aIni.writeStringValue("direction", v.directionFrom);
        for (std::size_t c = 0; c < kCNames.size(); ++c) {
            aIni.writeStringValue(keys.from[c], v.cFrom[c]);
            aIni.writeStringValue(keys.to[c], v.cTo[c]);
        }
    }
    aIni.writeIntegerValue("stepedit", v.steps);
    if (!scratchMode())
        return;
    aIni.writeStringValue("xtopofrom", v.x1);
    aIni.writeStringValue("xtopoto", v.x2);
    aIni.writeStringValue("ytopofrom", v.y1);
    aIni.writeStringValue("ytopoto", v.y2);
    for (int i = kFTopoFrom; i <= kTTopo; ++i) {
        const auto k = static_cast<std::size_t>(i);
        aIni.writeStringValue(keys.value[k], v.units[k].text);
        aIni.writeIntegerValue(keys.unit[k], v.units[k].unit);
    }
    aIni.writeBooleanValue("usemeasurementData", v.useMeasurementData);
    aIni.writeBooleanValue("ttoposelected", v.lateralSelected);
    aIni.writeBooleanValue("mytoposelected", v.frictionSelected);
    aIni.writeStringValue("mytopo", v.friction);
    aIni.writeStringValue("topoFile", fTopoFile);
    aIni.writeBooleanValue("withTopo", fWithTopography);
    aIni.writeBooleanValue("useFlatSF", v.useFlatSurface);
    aIni.writeBooleanValue("showFlatSF", v.showFlatSurface);
    // Without a topography the defaults that loadInputs names for these keys are written, 1 and 0.
    aIni.writeDoubleValue("topoDiff", fTopography ? fTopography->getTopoDiff() : 1.0);
    aIni.writeDoubleValue("topoMin", fTopography ? fTopography->getTopoMin() : 0.0);
    for (std::size_t i = 0; i < kPlasticKeys.size(); ++i)
        aIni.writeDoubleValue(kPlasticKeys[i], strToFloatDef(v.plastic[i], 0.0));
    aIni.writeBooleanValue("use_plast_values", v.usePlasticValues);
    aIni.writeDoubleValue("gX1ForSteps", fGX1ForSteps);
    aIni.writeDoubleValue("gX2ForSteps", fGX2ForSteps);
    aIni.writeDoubleValue("gY1ForSteps", fGY1ForSteps);
    aIni.writeDoubleValue("gY2ForSteps", fGY2ForSteps);
    // Fixed values; loadInputs reads both keys and drops the results.
    aIni.writeBooleanValue("use_wear", false);
    aIni.writeDoubleValue("wear_kd_value", 0.0);
    if (!fWithTopography)
        return;
    if (fTopography) {
        fTopography->saveTopoGraphy2Ini(aIni, "topography");
        fTopography->saveTopoLine2Ini(aIni, "topoline");
    }
    aIni.setActiveSection(kSection);
    if (fTrigo)
        fTrigo->save2Ini(aIni, kSection);
    if (fMeasurement)
        fMeasurement->saveCurveToIniFile(aIni, "scratch", "scratch_point_count");
    aIni.setActiveSection(kSection);
    // The image goes last: every key is written before the copy can fail.
    if (!fNoScratchImage && !fTembrikImageLink.empty())
        saveScratchImage(aIni);
}

// The start side comes from aStep, the end side from the last step of the list, so aStep need not
// be the first one.
void TAnimateParamLogic::setStartAndEndValues(const TAniListItem* aStep)
{
    if (aStep == nullptr)
        return;
    const TAniListItem* last = list().getLastAni();
    // With an empty list aStep serves as both ends, and start and end values become equal.
    if (last == nullptr)
        last = aStep;
    TAnimateParamValues& v = fValues;
    auto set = [&v](int aIndex, double aValue) {
        v.units[static_cast<std::size_t>(aIndex)] = aniUnitValueFromStandardUnit(aIndex, aValue);
    };
    set(kFFrom, aStep->f);
    set(kTxFrom, aStep->tx);
    set(kTyFrom, aStep->ty);
    set(kRotFrom, aStep->fr);
    set(kTiltFrom, aStep->mt);
    set(kRadiusFrom, aStep->a);
    set(kFTo, last->f);
    set(kTxTo, last->tx);
    set(kTyTo, last->ty);
    set(kRotTo, last->fr);
    set(kTiltTo, last->mt);
    set(kRadiusTo, last->a);
    // The steps hold the direction in the internal measure, the edits show degrees.
    v.directionFrom = formatFloatGeneral(tiltingAngleToDegree(aStep->beta));
    v.directionTo = formatFloatGeneral(tiltingAngleToDegree(last->beta));
    const std::array<double, 4> from{aStep->c0, aStep->c2, aStep->c4, aStep->c6};
    const std::array<double, 4> to{last->c0, last->c2, last->c4, last->c6};
    for (std::size_t c = 0; c < 4; ++c) {
        v.cFrom[c] = formatFloatGeneral(from[c]);
        v.cTo[c] = formatFloatGeneral(to[c]);
    }
    changed();
}

// Only reads the edits; fFromSet is not changed, so a caller that wants to keep the set must store
// it. Text that is no number counts as 0.
TFullSet TAnimateParamLogic::captureStartSet() const
{
    const TAnimateParamValues& v = fValues;
    auto u = [&v](int i) { return aniUnitValueInStandardUnit(i, v.units[static_cast<std::size_t>(i)]); };
    TFullSet s;
    s.f = u(kFFrom);
    s.tx = u(kTxFrom);
    s.ty = u(kTyFrom);
    s.fr = u(kRotFrom);
    s.mt = u(kTiltFrom);
    s.a = u(kRadiusFrom);
    s.beta = strToFloatDef(v.directionFrom, 0.0);
    s.c0 = strToFloatDef(v.cFrom[0], 0.0);
    s.c2 = strToFloatDef(v.cFrom[1], 0.0);
    s.c4 = strToFloatDef(v.cFrom[2], 0.0);
    s.c6 = strToFloatDef(v.cFrom[3], 0.0);
    return s;
}

// Reads the start edits once more; a caller that already holds the start set can pass it to the
// other overload.
TFullSet TAnimateParamLogic::captureEndSet() const
{
    return captureEndSet(captureStartSet());
}

TFullSet TAnimateParamLogic::captureEndSet(const TFullSet& start) const
{
    const TAnimateParamValues& v = fValues;
    auto u = [&v](int i) { return aniUnitValueInStandardUnit(i, v.units[static_cast<std::size_t>(i)]); };
    TFullSet e;
    e.f = u(kFTo);
    e.tx = u(kTxTo);
    e.ty = u(kTyTo);
    e.fr = u(kRotTo);
    e.mt = u(kTiltTo);
    e.a = u(kRadiusTo);
    // Direction and coefficients fall back to the start set, the loads and the radius to 0. With a
    // c0 of 1.5 at the start, an unreadable end text gives 1.5 and c0 stays constant, whereas an
    // unreadable end force gives 0.
    e.beta = strToFloatDef(v.directionTo, start.beta);
    e.c0 = strToFloatDef(v.cTo[0], start.c0);
    e.c2 = strToFloatDef(v.cTo[1], start.c2);
    e.c4 = strToFloatDef(v.cTo[2], start.c4);
    e.c6 = strToFloatDef(v.cTo[3], start.c6);
    return e;
}

void TAnimateParamLogic::fillStandardValues()
{
    TAnimateParamValues& v = fValues;
    if (!v.useStandard)
        return;
    IAnimationEnvironment& env = *fEnv;
    // The normal force is the base of all ten load formulas, those for torque and tilting moment
    // included.
    const double nf = env.normalForce();
    auto set = [&](int aIndex, int aFormula, double aBase) {
        v.units[static_cast<std::size_t>(aIndex)] =
            aniUnitValueFromStandardUnit(aIndex, env.calcValue(aFormula, aBase));
    };
    set(kFFrom, 1, nf);
    set(kFTo, 2, nf);
    set(kTxFrom, 3, nf);
    set(kTxTo, 4, nf);
    set(kTyFrom, 5, nf);
    set(kTyTo, 6, nf);
    set(kRotFrom, 7, nf);
    set(kRotTo, 8, nf);
    set(kTiltFrom, 9, nf);
    set(kTiltTo, 10, nf);
    const std::array<double, 4> c = env.pressureCoefficients();
    for (std::size_t i = 0; i < 4; ++i) {
        // Odd formula numbers belong to start values, even ones to end values: c0 uses 15 and 16,
        // c6 with i = 3 uses 21 and 22.
        v.cFrom[i] = formatFloatGeneral(env.calcValue(15 + 2 * static_cast<int>(i), c[i]));
        v.cTo[i] = formatFloatGeneral(env.calcValue(16 + 2 * static_cast<int>(i), c[i]));
    }
    v.directionFrom = formatFloatGeneral(env.calcValue(29, env.tiltingAngle()));
    v.directionTo = formatFloatGeneral(env.calcValue(30, env.tiltingAngle()));
    set(kRadiusFrom, 31, env.contactRadius());
    set(kRadiusTo, 32, env.contactRadius());
    // The same range as in loadInputs, but the nearest limit is taken without a message: 0 gives
    // 1, 800 gives 500.
    v.steps = std::clamp(env.settingsSteps(), 1, 500);
    changed();
}

std::shared_ptr<ILoadPage> TAnimateParamLogic::getLoadPage()
{
    return std::make_shared<TNullLoadPage>();
}

// Views.

void TAnimateParamLogic::initPage()
{
    // Set before the switch because the view methods below read fActualMode and may move it on.
    fActualMode = fLastMode;
    switch (fLastMode) {
    case NO_INPUT:
        showOverview();
        fillStandardValues();
        break;
    case START_END_DEFINED:
        showStartEndView();
        // A null start step is ignored, and the edits then keep their values.
        setStartAndEndValues(list().getStartAni());
        break;
    case EVERY_STEP_DEFINED:
        // fLastMode is EVERY_STEP_DEFINED here, so showSingleSteps shows the steps already in the
        // list and does not build new ones from start and end.
        showSingleSteps(true);
        break;
    case TEMBRIK:
        if (scratchMode())
            openTembrikPage();
        else
            showOverview();
        break;
    case TEMBRIK_STEP:
        if (scratchMode()) {
            openTembrikPage();
            // fLastMode stands at TEMBRIK only while the steps are shown and is put back below.
            // fActualMode must be TEMBRIK_STEP before the call, because showSingleSteps chooses
            // the scratch view and the existing steps by it.
            fLastMode = TEMBRIK;
            fActualMode = TEMBRIK_STEP;
            showSingleSteps(false);
            fOkEnabled = true;
            fLastMode = TEMBRIK_STEP;
        } else {
            showOverview();
        }
        break;
    case FIT_CURVE:
    case LOADDOTS:
        // Their buttons stay disabled in this edition.
        showOverview();
        break;
    }
    changed();
}

// Changes the view only; unlike showStartEndView it leaves fActualMode alone.
void TAnimateParamLogic::showOverview()
{
    fStepPanelShown = false;
    fOkEnabled = true;
    fView = kOverviewView;
    changed();
}

void TAnimateParamLogic::showStartEndView()
{
    fActualMode = START_END_DEFINED;
    fStepPanelShown = false;
    fOkEnabled = true;
    fView = kStartEndView;
    changed();
}

// aFromStepsButton first moves the mode on; false keeps the mode the caller has set. The mode then
// decides whether steps are built or the ones in the list are shown.
void TAnimateParamLogic::showSingleSteps(bool aFromStepsButton)
{
    if (aFromStepsButton) {
        if (fActualMode == TEMBRIK && scratchMode()) {
            // This test must come before fLastMode is overwritten below. Coming from TEMBRIK_STEP,
            // for example, the list already holds single scratch steps, and building would replace
            // them.
            if (fLastMode == TEMBRIK || fLastMode == NO_INPUT)
                buildScratchSteps();
            fLastMode = TEMBRIK;
            fActualMode = TEMBRIK_STEP;
        } else if (fActualMode != TEMBRIK_STEP) {
            fActualMode = EVERY_STEP_DEFINED;
        }
    }
    fStepPanelShown = true;
    fTimer.stop();
    fView = fActualMode == TEMBRIK_STEP ? kScratchView : kStepsView;
    // Starting is allowed unless reading the topography input below fails.
    fStartAniPossible = true;
    // Reached only with aFromStepsButton false, since the button has already turned TEMBRIK into
    // another mode. A START_END_DEFINED last mode ends in the last branch, where the list is built
    // from both ends.
    if (fActualMode == TEMBRIK)
        fStartAniPossible = readTopoInputAndCreateAniList(false, fValues.simulatePlasticity, false);
    else if (fLastMode == EVERY_STEP_DEFINED || fActualMode == TEMBRIK_STEP)
        showStepValues(0);
    else
        buildStepsFromStartAndEnd();
    changed();
}

// The question comes first, so a refusal returns before any value or the view has changed.
bool TAnimateParamLogic::backToOverview()
{
    if (!fEnv->askYesNo("All changes will be discarded.\nDo you want to proceed?", "discard changes?"))
        return false;
    TAnimateParamValues& v = fValues;
    const TFullSet& s = fFromSet;
    auto set = [&v](int aIndex, double aValue) {
        v.units[static_cast<std::size_t>(aIndex)] = aniUnitValueFromStandardUnit(aIndex, aValue);
    };
    set(kFFrom, s.f);
    set(kTxFrom, s.tx);
    set(kTyFrom, s.ty);
    set(kRotFrom, s.fr);
    set(kTiltFrom, s.mt);
    set(kRadiusFrom, s.a);
    // The set already holds degrees, so no conversion is needed here, unlike in
    // setStartAndEndValues.
    v.directionFrom = formatFloatGeneral(s.beta);
    v.cFrom = {formatFloatGeneral(s.c0), formatFloatGeneral(s.c2), formatFloatGeneral(s.c4),
               formatFloatGeneral(s.c6)};
    // For single scratch steps the line ends come from the fG...ForSteps values, which are stored
    // with the project.
    if (fActualMode == TEMBRIK_STEP) {
        v.x1 = formatFloatGeneral(fGX1ForSteps);
        v.x2 = formatFloatGeneral(fGX2ForSteps);
        v.y1 = formatFloatGeneral(fGY1ForSteps);
        v.y2 = formatFloatGeneral(fGY2ForSteps);
    }
    showOverview();
    return true;
}

// The inputs stay as they are; nothing is restored.
void TAnimateParamLogic::cancel()
{
    fEnv->enableLoadPageButtons();
    fTimer.stop();
}

// loadInputs may return early or find no curve or image and then leaves these fields alone.
// Without this reset, values of the former project would show up in the next one.
void TAnimateParamLogic::resetBeforeLoad()
{
    fTimer.stop();
    fMeasurement.reset();
    fValues.x1 = fValues.x2 = fValues.y1 = fValues.y2 = "0";
    // Only the numbers are reset; the chosen units stay.
    fValues.units[kFTopoFrom].text = "0";
    fValues.units[kFTopoTo].text = "0";
    // Either this flag or the empty link is enough to make saveInputs skip the image.
    fNoScratchImage = true;
    fTembrikImageLink.clear();
    fWithTopography = false;
}

} // namespace lamivex
