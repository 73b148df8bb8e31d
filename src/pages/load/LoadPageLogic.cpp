/*
 * Connects the load page's form with its project data, its measured curve and the calculation.
 * initVariablesAndClasses has to run first, because the method and kind queries go through the
 * selection boxes it builds, and a box that a switch turns off stays null. Loading takes ini text
 * through range and count checks into form edits and members, and the save methods write the
 * members and fitted points back. takeInputValues then gathers the form's values, reads the
 * indenter shape into fShapeClass, passes both on to the other pages and copies the resulting
 * loads to the field plot. The section named by fPrjSection is shared state: loaders that switch
 * to another section have to be followed by a switch back.
 */
#include "pages/load/LoadPageLogic.h"

#include "app/widgets/MessageDialog.h"
#include "app/widgets/UnitEdit.h"
#include "core/base/FileNameHelpers.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"
#include "core/base/ProgramContext.h"
#include "core/base/TextHelpers.h"
#include "data/curves/NullCurveDialogs.h"
#include "pages/load/ContactConversions.h"
#include "pages/load/CurveEvaluation.h"
#include "persistence/ini/OrvikIniFile.h"
#include "views/fieldplot/AnimationServices.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <numbers>

namespace lamivex {

namespace {

std::string text(double aValue)
{
    return formatFloatGeneral(aValue);
}

// Builds the keys of numbered entries, so that loader and saver agree on them: prefix
// "fit_curve_", index 3 and suffix "_x" give "fit_curve_3_x".
std::string pointKey(const char* aPrefix, int aIndex, const char* aSuffix)
{
    return aPrefix + std::to_string(aIndex) + aSuffix;
}

// A name taken from the project that must stay beside it: a bare file name,
// no folder part, no "..", not absolute (in either path convention).
bool isBareFileName(const std::string& aName)
{
    if (aName.empty() || aName == "." || aName == "..")
        return false;
    // Both separators are refused on every platform, and the colon too, so "C:data" fails although
    // it holds no slash. A name that merely contains dots, such as "a..b", passes.
    return aName.find_first_of("/\\:") == std::string::npos;
}

} // namespace

// A null module is replaced by the plain TLoadPageModuleLogic, so later code can use fModuleLogic
// without a test. The selection boxes do not exist yet at this point, which is why the queries
// below test their pointers.
TLoadPageLogic::TLoadPageLogic(ILoadPageFormular& aForm, std::shared_ptr<ILoadPageModuleLogic> aModule,
                               bool aIsVoskel)
    : fForm(aForm), fModuleLogic(std::move(aModule)), fIsVoskel(aIsVoskel)
{
    if (!fModuleLogic)
        fModuleLogic = std::make_shared<TLoadPageModuleLogic>();
}

void TLoadPageLogic::report(int aNumber, const std::string& aText) const
{
    showInputError(aNumber, aText);
}

// The returned function captures this object by pointer, so it must not be kept longer than the
// page logic lives.
TReportFunc TLoadPageLogic::reporter() const
{
    return [this](int aNumber) { report(aNumber); };
}

// Resets the page state and builds the boxes the switches allow. The environment is stored before
// anything else because the module's factories and each init call receive fEnv, and the switches
// are read from that stored copy.
void TLoadPageLogic::initVariablesAndClasses(const TLoadPageEnvironment& aEnvironment)
{
    fEnv = aEnvironment;
    fDuringLoad = false;
    fKurveFileName.clear();
    fPrjSection = "indenter";
    fLastmethodindex = 0;
    const TLoadPageSwitches& s = fEnv.switches;
    // One owner is shared by all boxes created here.
    auto owner = fModuleLogic->getSelectBoxControlOwner();
    fSelectLoadControl = fModuleLogic->createSelectLoadMethodControl(fEnv);
    fSelectLoadControl->init(fForm.createComboBoxForSelectMethodControl(), owner, fEnv);
    fDefineIndenterKindControl = std::make_unique<TSelectIndenterKindControl>(s.setSelectLoadIfDisabled);
    fDefineIndenterKindControl->init(fForm.createComboBoxForDefineIndenterControl(), owner, fEnv);
    // With noImpact set no impact box is made. getActualIndenterKindControl then answers with the
    // null control even if the impact method is selected.
    if (!s.noImpact) {
        if (s.onlySphereImpact)
            fImpactKindControl =
                std::make_unique<TSelectIndenterKindOnlySphereControl>(s.setSelectLoadIfDisabled);
        else
            fImpactKindControl = std::make_unique<TSelectIndenterKindControl>(s.setSelectLoadIfDisabled);
        fImpactKindControl->init(fForm.createComboBoxForImpactControl(), owner, fEnv);
    }
    if (!s.noDefineSpeed) {
        fDefineSpeedKindControl = std::make_unique<TSelectIndenterKindControl>(s.setSelectLoadIfDisabled);
        fDefineSpeedKindControl->init(fForm.createComboBoxForDefineSpeedControl(), owner, fEnv);
    }
    fFitCurveKindControl = fModuleLogic->createFitCurveIndenterKindControl(fEnv);
    fFitCurveKindControl->init(fForm.createComboBoxForFitCurveControl(), owner, fEnv);
    if (!s.noCalcFitCurve) {
        fCalcFitCurveKindControl = std::make_unique<TSelectIndenterKindControl>(s.setSelectLoadIfDisabled);
        fCalcFitCurveKindControl->init(fForm.createComboBoxForCalcFitCurveControl(), owner, fEnv);
    }
    if (!s.noSingleRoughness) {
        fRoughnessKindControl = std::make_unique<TSelectRoughnessKindControl>();
        fRoughnessKindControl->init(fForm.createComboBoxForRoughnessControl(), owner, fEnv);
    }
    fForceSpinsave = 0;
    fHeightSpinsave = 0;
    fCommonData.setLastFitCListSize(0);
}

// Finds the kind box that belongs to the selected method. The result starts as fNullKindControl,
// so callers can ask for the kind without a pointer test; the null control stays when the method
// has no kind box or its box was not created.
const TSelectIndenterKindControl& TLoadPageLogic::getActualIndenterKindControl() const
{
    const TSelectIndenterKindControl* result = &fNullKindControl;
    // A later match replaces an earlier one, so the order of the calls below decides if more than
    // one condition should hold.
    auto take = [&](bool aSelected, const std::unique_ptr<TSelectIndenterKindControl>& aControl) {
        if (aSelected && aControl)
            result = aControl.get();
    };
    take(isDefineIndenter(), fDefineIndenterKindControl);
    take(isDefineSpeed(), fDefineSpeedKindControl);
    take(isFitCurve(), fFitCurveKindControl);
    take(isCalcFitCurve(), fCalcFitCurveKindControl);
    take(fSelectLoadControl && fSelectLoadControl->isImpact(), fImpactKindControl);
    return *result;
}

bool TLoadPageLogic::isSphere() const
{
    return fSelectLoadControl && getActualIndenterKindControl().isSphere();
}

// Three things must agree: the switch allows the kind, the single roughness method is selected,
// and the roughness box exists and shows it. The two queries after this one follow the same
// pattern.
bool TLoadPageLogic::isConforming() const
{
    return !fEnv.switches.noConforming && isSingleRoughness() && fRoughnessKindControl &&
           fRoughnessKindControl->isConforming();
}

bool TLoadPageLogic::isTipToTip() const
{
    return !fEnv.switches.noTipToTip && isSingleRoughness() && fRoughnessKindControl &&
           fRoughnessKindControl->isTipToTip();
}

bool TLoadPageLogic::isInclined() const
{
    return !fEnv.switches.noInclined && isSingleRoughness() && fRoughnessKindControl &&
           fRoughnessKindControl->isInclined();
}

bool TLoadPageLogic::withCurvePanels() const
{
    return isFitCurve() || isClassicOandP() || isCreepOandP() || isTimeDependingForce() || isPlasticity();
}

bool TLoadPageLogic::withSelectLoadComboBox() const
{
    const TLoadPageModes& m = fEnv.modes;
    // The missing creep fit hides the box only together with strelvo or strelvoProduct. A strelvo
    // page with creep fit keeps the box, while strelvoSeries, tembrik, emodProfile and nimbrel
    // lose it in either case.
    const bool noCreep = fEnv.switches.noCreepOPFit;
    if (fIsVoskel || (m.strelvoProduct && noCreep) || m.tembrikProduct || (noCreep && m.strelvo))
        return false;
    return !(m.tembrik || m.emodProfile || m.strelvoSeries || m.nimbrel);
}

bool TLoadPageLogic::withIndKindComboBox() const
{
    return !fIsVoskel && !fEnv.modes.strelvoProduct;
}

bool TLoadPageLogic::withFitKindComboBox() const
{
    const TLoadPageModes& m = fEnv.modes;
    return !(m.strelvo || m.strelvoProduct) && !m.emodProfile && !m.strelvoSeries;
}

void TLoadPageLogic::updateLoadMethodView()
{
    fForm.updateLoadMethodView();
}

// Unlike the other view selections, this one has the form check the lateral values of the curve
// before the view is updated. selectMethodView therefore sends FitCurve through here instead of
// setting the method itself.
void TLoadPageLogic::selectFitCurveView()
{
    if (fSelectLoadControl)
        fSelectLoadControl->selectMethod(TLoadMethod::FitCurve);
    fForm.checkLateralValuesInCurve();
    updateLoadMethodView();
}

void TLoadPageLogic::selectDefineIndenterView()
{
    if (fSelectLoadControl)
        fSelectLoadControl->selectMethod(TLoadMethod::DefineIndenter);
    updateLoadMethodView();
}

void TLoadPageLogic::selectDefineStressView()
{
    if (fSelectLoadControl)
        fSelectLoadControl->selectMethod(TLoadMethod::DefineNormalStress);
    updateLoadMethodView();
}

// Applies a kind to whichever box belongs to the current method. XFit and AreaFunction are
// accepted only while fitting a curve; for another method the call does nothing.
void TLoadPageLogic::selectKindView(TIndenterKind aKind)
{
    if ((aKind == TIndenterKind::XFit || aKind == TIndenterKind::AreaFunction) && !isFitCurve())
        return;
    const auto& active = getActualIndenterKindControl();
    // The null control is shared by all methods without a box, so it must not be given a kind. The
    // cast is valid because the other boxes are owned, non-const objects of this class and this
    // method is not const.
    if (&active != &fNullKindControl)
        const_cast<TSelectIndenterKindControl&>(active).selectKind(aKind);
    fForm.updateIndenterKindView();
}

void TLoadPageLogic::selectMethodView(TLoadMethod aMethod)
{
    if (aMethod == TLoadMethod::FitCurve) {
        selectFitCurveView();
        return;
    }
    if (fSelectLoadControl)
        fSelectLoadControl->selectMethod(aMethod);
    updateLoadMethodView();
}

void TLoadPageLogic::selectRoughnessView(TRoughnessKind aKind)
{
    const TLoadPageSwitches& s = fEnv.switches;
    // A kind that is neither conforming nor tip-to-tip is judged by the noInclined switch.
    const bool off = aKind == TRoughnessKind::Conforming ? s.noConforming
                     : aKind == TRoughnessKind::TipToTip ? s.noTipToTip
                                                         : s.noInclined;
    if (off)
        return;
    if (fRoughnessKindControl)
        fRoughnessKindControl->selectKind(aKind);
    fForm.updateIndenterKindView();
}

// Changes the box without asking the form for a view update, as do the two selections after it.
// Callers that need the page redrawn use the methods ending in View.
void TLoadPageLogic::selectCreepOandP()
{
    if (fSelectLoadControl)
        fSelectLoadControl->selectMethod(TLoadMethod::CreepOandP);
}

void TLoadPageLogic::selectDefineIndenterParaboloid()
{
    if (fSelectLoadControl)
        fSelectLoadControl->selectMethod(TLoadMethod::DefineIndenter);
    if (fDefineIndenterKindControl)
        fDefineIndenterKindControl->selectKind(TIndenterKind::Paraboloid);
}

void TLoadPageLogic::selectFitCurveExpShaped()
{
    if (fSelectLoadControl)
        fSelectLoadControl->selectMethod(TLoadMethod::FitCurve);
    if (fFitCurveKindControl)
        fFitCurveKindControl->selectKind(TIndenterKind::ExpShaped);
}

void TLoadPageLogic::showFrictionDialog()
{
    fFriction.showProc([this] {
        fForm.setfrictionCheckBoxchecked(true);
        fIMyIndent = fForm.getFrictionValue();
    });
}

void TLoadPageLogic::setSelectMethodSettings(int aUniqueIndex)
{
    if (fSelectLoadControl)
        fSelectLoadControl->setUniqueIndex(aUniqueIndex);
}

// Shows the panel of the method chosen in the box. A null sender marks a call by the program and
// forces the display; with a sender, an unchanged index ends the call early.
void TLoadPageLogic::changeSelectLoad(TSender aSender)
{
    TSelectLoadMethodControl* c = fSelectLoadControl.get();
    if (!c)
        return;
    // Without the sender test, a project whose stored method has the same index as
    // fLastmethodindex, 0 after initialisation, would never get its panel shown by
    // LoadSelectBoxIndexes.
    if (aSender && c->getActualIndex() == fLastmethodindex)
        return;
    // An unavailable choice is reported and the box goes back to the last accepted index. The code
    // below then shows that restored method, so box and panel stay in step.
    if (!c->isPossibleSelection()) {
        report(kMsgFeatureDisabled);
        c->setActualIndex(fLastmethodindex, true);
        // The restored method is shown as it is, possible or not: no second
        // round, so an unavailable stored method cannot loop.
        if (!c->isPossibleSelection())
            return;
    }
    using M = TLoadMethod;
    struct TView {
        M method;
        void (ILoadPageFormular::*show)();
    };
    // Pairs each method with the form call that shows it. A new method needs a row here, otherwise
    // the loop finds no match and the panel of the former method stays while the index still moves
    // on.
    static constexpr TView kViews[] = {
        {M::DefineNormalStress, &ILoadPageFormular::selectDefineLoad},
        {M::DefineIndenter, &ILoadPageFormular::selectDefineIndenter},
        {M::FitCurve, &ILoadPageFormular::selectFitCurve},
        {M::CalcFitCurve, &ILoadPageFormular::selectCalcFitCurve},
        {M::LoadDots, &ILoadPageFormular::selectLoadDots},
        {M::Impact, &ILoadPageFormular::SelectImpact},
        {M::DropletImpact, &ILoadPageFormular::SelectDropletImpact},
        {M::SingleRoughness, &ILoadPageFormular::SelectSingleRoughness},
        {M::TimeDependingForce, &ILoadPageFormular::selectTimeDependingForce},
        {M::Plasticity, &ILoadPageFormular::selectPlasticity},
        {M::ClassicOandP, &ILoadPageFormular::selectOPClassic},
        {M::CreepOandP, &ILoadPageFormular::selectOPCreep},
        {M::IndenterDots, &ILoadPageFormular::selectIndenterDots},
        {M::DefineSpeed, &ILoadPageFormular::selectDefineSpeed},
        {M::DefineComplexStress, &ILoadPageFormular::selectDefineComplexStress},
    };
    for (const TView& v : kViews) {
        if (c->isMethod(v.method)) {
            (fForm.*v.show)();
            break;
        }
    }
    // Stored only after the choice was accepted, because this index is what a later refused choice
    // falls back to.
    fLastmethodindex = c->getActualIndex();
    fForm.resizePanel(nullptr);
}

// Copies the stored items of the source's last fit. With 10 fit points but 6 stored items, 6 are
// copied; a negative count gives 0 and leaves an empty list.
void TLoadPageLogic::copyLastFitSettings(const TLoadPageLogic& aSource, int aSourceFitPoints)
{
    // The source may hold fewer items than its fit-points value.
    const int n = std::max(0, std::min(aSourceFitPoints, aSource.fCommonData.getLastFitCListSize()));
    // The list gets its size before the items are saved by index.
    fCommonData.setLastFitCListSize(n);
    for (int i = 0; i < n; ++i) {
        const TIndenterItem& s = aSource.fCommonData.fCListForLastFit[static_cast<std::size_t>(i)];
        TCListItem item;
        item.f = s.f;
        item.a = s.a;
        item.c0 = s.c0;
        item.c2 = s.c2;
        item.c4 = s.c4;
        item.c6 = s.c6;
        fCommonData.saveClistForEmodFit(i, item);
    }
}

void TLoadPageLogic::copyRadiusAreaHardnessSettings(int aSourceAAHIndex)
{
    fForm.setaAHcomboboxItemindex(aSourceAAHIndex);
    // Setting the previous index to the new one first makes selectAAHComboBox see no change. It
    // then sets only the design and converts nothing, so the values shown are not recalculated
    // from one another.
    fLastaAHindex = aSourceAAHIndex;
    selectAAHComboBox();
}

void TLoadPageLogic::copySelectMethodSettings(const TLoadPageLogic& aSource)
{
    setSelectMethodSettings(aSource.getSLUniqueIndex());
}

// Nothing happens if this page has no define-indenter box. A source without one supplies 200, the
// fallback of getIKUniqueIndex.
void TLoadPageLogic::copyDefineIndenterSettings(const TLoadPageLogic& aSource)
{
    if (fDefineIndenterKindControl)
        fDefineIndenterKindControl->setUniqueIndex(aSource.getIKUniqueIndex());
}

// The 200 for a missing box equals the default LoadSelectBoxIndexes uses when the key is absent,
// so a save and reload of a page without this box stays consistent.
int TLoadPageLogic::getIKUniqueIndex() const
{
    return fDefineIndenterKindControl ? fDefineIndenterKindControl->getUniqueIndex() : 200;
}

int TLoadPageLogic::getFCUniqueIndex() const
{
    return fFitCurveKindControl ? fFitCurveKindControl->getUniqueIndex() : 200;
}

// ---------------------------------------------------------------- section "indenter"

namespace {
int unitCount(const TUnitQuantity& aQuantity)
{
    return static_cast<int>(aQuantity.units.size());
}
// Upper bound for the stress unit indexes read from a project; it follows the unit table, so a
// unit added there is accepted here without a change.
const int kStressUnits = unitCount(stressQuantity());
} // namespace

// Reads a list position that is certain to fit the box. A missing key silently gives the default,
// while a stored value outside 0 to aCount - 1 is reported first: "red_eff_index=2" with two
// entries is reported and becomes 0.
int TLoadPageLogic::readBoxIndex(IOrvikIniFile& aIni, const std::string& aKey, int aDefault, int aCount) const
{
    if (!aIni.valueExists(aKey))
        return aDefault;
    const int n = aIni.readIntegerValue(aKey, -1);
    if (n < 0 || n >= aCount) {
        report(kMsgLoadPageBoxIndex, aKey + "=" + aIni.readStringValue(aKey, ""));
        return aDefault;
    }
    return n;
}

namespace {

// Lines of the active section that hold a key.
int keyLineCount(const IOrvikIniFile& aIni)
{
    int lines = 0;
    aIni.visitSectionValues([&lines](std::string_view, std::string_view) { ++lines; });
    return lines;
}

} // namespace

// Returns the count, or -1 after reporting a bad one, so callers must test for a negative result
// before sizing anything. The section that holds the entries must be active, because its lines are
// what the count is compared with.
int TLoadPageLogic::readCount(IOrvikIniFile& aIni, const std::string& aKey, int aDefault) const
{
    // Every stored entry writes at least one line, so a count beyond the
    // section's lines names entries that are not there; a few hundred
    // lines of a short damaged file must not become 10^5 entries. Files of
    // older writers lack some per-entry keys: small counts always pass.
    const int n = aIni.readIntegerValue(aKey, aDefault);
    // The section is walked only for counts above kCountWithoutKeyLines, since the comparison
    // before it ends the test for small ones.
    if (n < 0 || n > kMaxStoredPoints || (n > kCountWithoutKeyLines && n > keyLineCount(aIni))) {
        report(kMsgLoadPageCount, aKey + "=" + aIni.readStringValue(aKey, ""));
        return -1;
    }
    return n;
}

// Fills the page from the project in a fixed order, because later steps use earlier ones: the
// force is set before the hardness is worked out, and the depth factor is read before the h0 unit
// label is built. An error part way is reported and ends the read; fields already filled keep
// their new values.
void TLoadPageLogic::loadInputs(IOrvikIniFile& aIni)
{
    logDebug("loading loadpage values");
    // A material the database took in means the whole read again; once.
    for (int round = 0; round < 2; ++round) {
        // Stays false when an exception ends the round, so a failed read is not repeated.
        bool restart = false;
        try {
            aIni.setActiveSection(fPrjSection);
            fForm.clickClearGraphButton();
            const std::string name = [&] {
                // Decides the default material for a file without a name entry. The empty tests
                // matter: without them an ini file with no name would match a main file name that
                // was never set.
                const bool diamond =
                    fIsVoskel ||
                    (!fFiles.mainIniFileName.empty() && aIni.getFileName() == fFiles.mainIniFileName) ||
                    (!fFiles.defaultProjectFileName.empty() &&
                     aIni.getFileName() == fFiles.defaultProjectFileName);
                std::string n = trimText(toLocalDecimalSeparator(aIni.readStringValue(
                    "indenter_matname", diamond ? kDiamondMaterial : kUserDefinedMaterial)));
                return n.empty() ? std::string(kUserDefinedMaterial) : n;
            }();
            const std::string nyText = aIni.readStringValue("indenter_ny", "0.07");
            const std::string eText = aIni.readStringValue("indenter_E", "1141");
            // The box holds "TPa", "GPa" and "MPa".
            fForm.setIndenterEmodComboIndex(readBoxIndex(aIni, "indenter_E_unit", 1, 3));
            double e = 1141.0;
            // The text must be a finite number as a whole; otherwise the modulus goes back to
            // 1141.
            if (!parseFloatStrict(trimText(toLocalDecimalSeparator(eText)), getDecimalSeparator(), e) ||
                !std::isfinite(e)) {
                report(kMsgLoadPageInputs, "indenter_E=" + eText);
                e = 1141.0;
                // The unit is reset together with the number. With a stored index of 0 the
                // substituted 1141 would otherwise be taken as TPa, a thousand times too stiff.
                fForm.setIndenterEmodComboIndex(1);
            }
            const int unit = fForm.getIndenterEModComboIndex();
            // Converts to GPa by the box index: index 0 gives the exponent 3, index 1 gives 0 and
            // index 2 gives -3. So 1.141 in TPa and 1141000 in MPa both become 1141 GPa. The clamp
            // keeps an index outside the list, such as -1 for no selection, within these three.
            const double eGPa = e * powerOfTen(3 - 3 * std::clamp(unit, 0, 2));
            const double ny = strToFloatDef(nyText, 0.07);
            std::string materialName = name;
            int found = 0;
            if (name != kUserDefinedMaterial) {
                // Cuts the modulus note off the displayed name, so "Steel (E: 210)" is looked up
                // as "Steel". A name without the note is kept whole, because substr accepts npos
                // as a length.
                const std::string shortName = name.substr(0, name.find(" (E:"));
                // Without a database each name counts as known, so fDatabase is certain to be set
                // wherever known is false.
                bool known = !fDatabase || fDatabase->isKnown(shortName, eGPa, ny);
                // The material is offered in the first round only. If it is still unknown in the
                // second, the branch at the end applies and the loop cannot go on asking.
                if (!known && round == 0 && fDatabase->offerMaterial(shortName, eGPa, ny)) {
                    restart = true;
                } else if (known) {
                    // The list is searched with the full name, not the short one. If no entry
                    // matches, found stays 0 and the first entry is selected, while the name set
                    // below is still the project's.
                    for (int i = 0; i < fForm.getIndenterComboBoxCount(); ++i) {
                        if (fForm.getIndenterComboBoxItem(i) == name) {
                            found = i;
                            break;
                        }
                    }
                } else {
                    // Only the name falls back to user-defined; the modulus and Poisson's ratio of
                    // the project are still used.
                    materialName = kUserDefinedMaterial;
                }
            }
            // Goes straight to the second round, before any of the values below are set from a
            // material list that has just changed.
            if (restart)
                continue;
            // The value is shown in GPa whatever unit the project stored, so number and unit index
            // have to be set in one step.
            fForm.setIndenterEmodAndUnit(text(eGPa), 1);
            fForm.setIndNEditText(toLocalDecimalSeparator(nyText));
            fForm.setIndenterComboBoxItemIndex(found);
            fForm.setIndenterMaterialName(materialName);

            loadEffectiveInputs(aIni);
            // The edits show the program's decimal separator, whichever the file has.
            fForm.setEKinEditText(toLocalDecimalSeparator(aIni.readStringValue("EKin", "100")));
            fForm.setFEditText(toLocalDecimalSeparator(aIni.readStringValue("f", "0.5")));
            fForm.setH0EditText(toLocalDecimalSeparator(aIni.readStringValue("h0", "0")));
            loadFitCurveFromIni(aIni);
            fForm.setProfAccuSpinEditText(aIni.readStringValue("accuracy", "10"));
            loadFitCurveInputs(aIni);
            fForm.loadIndenterParameterInputs(aIni);
            // The form has been given the ini file and may have left another section active, so
            // the page's section is selected again. The same holds after the friction inputs.
            aIni.setActiveSection(fPrjSection);
            loadAAHInputs(aIni);
            fForm.setfrictionCheckBoxchecked(aIni.readBooleanValue("use_friction", false));
            fFriction.loadInputs(aIni);
            aIni.setActiveSection(fPrjSection);
            fForm.setCreepMode(aIni.readIntegerValue("creep_mode", 1));
            fForm.setCreepHoldTimeMode(aIni.readIntegerValue("creep_hold_time_mode", 8));
            // The depth factor is an exponent relative to micrometres: 0 gives -6 and the label
            // "µm", 3 gives -3 and "mm". The clamp bounds the value before it is narrowed to eight
            // bits.
            fForm.setH0UnitLabelcaption(
                getUnitPrefixUtf8(static_cast<std::int8_t>(std::clamp(fHeightSpinsave - 6, -24, 24))) + "m");
            fForm.setActivatedCurveButtons();
            loadViscousValues(aIni);
            loadFittedCurve(aIni);
            loadStrelvoLateralInputs(aIni);
        } catch (const ProgramTerminated&) {
            // An automatic run ends on its first error.
            throw;
        } catch (const std::exception& ex) {
            report(kMsgLoadPageInputs, ex.what());
        } catch (...) {
            report(kMsgLoadPageInputs);
        }
        if (!restart)
            return;
    }
}

// Loads both moduli first and then the choice between them, since the change handler derives one
// modulus from the other and needs both edits filled.
void TLoadPageLogic::loadEffectiveInputs(IOrvikIniFile& aIni)
{
    fForm.setNEffEditText(toLocalDecimalSeparator(aIni.readStringValue("effective_ny", "0.208")));
    fForm.setEEffUnitEditAndComboText(toLocalDecimalSeparator(aIni.readStringValue("effective_E", "82")),
                                      readBoxIndex(aIni, "effective_unit", 1, kStressUnits));
    fForm.setErEffUnitEditAndComboText(toLocalDecimalSeparator(aIni.readStringValue("reduced_E", "100")),
                                       readBoxIndex(aIni, "reduced_unit", 1, kStressUnits));
    fForm.setreducedComboBoxItemIndex(readBoxIndex(aIni, "red_eff_index", 0, 2));
    // The null sender marks a call by the program, so fDuringLoad alone decides in which direction
    // the handler converts.
    changeReducedComboBox(nullptr);
    // Taken after the conversion, so it is the modulus the page really shows. takeInputValues
    // passes it on beside the current one.
    fLoadedEmod = fForm.getEffectiveEmodInGigaPascal();
}

void TLoadPageLogic::loadFitCurveFromIni(IOrvikIniFile& aIni)
{
    fKurveFileName = aIni.readStringValue("curveFile", "");
    fDataFileName = aIni.readStringValue("dataFile", "");
    // The project-data route stores the pair as "fspinsave"/"hspinsave".
    fForceSpinsave = aIni.readIntegerValue("fForceSpinsave", aIni.readIntegerValue("fspinsave", 0));
    // The newer key wins and the older one serves as its default, so either kind of project gives
    // the same member; with neither present the factor is 0.
    fHeightSpinsave = aIni.readIntegerValue("fHeightSpinsave", aIni.readIntegerValue("hspinsave", 0));
    fForm.setFileNameLabel(fDataFileName);
    // The factors have to be read before this call, because a measurement table is converted with
    // them.
    loadMeasuredCurve(aIni);
    // loadMeasuredCurve can return with the "setting" section active, which would send the
    // following reads to the wrong place.
    aIni.setActiveSection(fPrjSection);
}

void TLoadPageLogic::loadMeasuredCurve(IOrvikIniFile& aIni)
{
    // Reading only: no file is written or deleted here, and a failure
    // leaves an empty curve.
    fMeasuredCurve.clear();
    // The kind of name decides the route: a measurement table read with stored units and columns,
    // the project itself, or a separate curve file. The new curve is built aside and set only when
    // complete. On failure fKurveFileName is kept, so a later save still names the file.
    const TCurveSource source = curveSourceOf(fKurveFileName, false);
    if (source == TCurveSource::none || source == TCurveSource::commandLine)
        return;
    auto curve = std::make_shared<TQVLoadDepthTimeCurve>();
    // Returns void, so "return fail(...)" reports and leaves the method in one statement.
    const auto fail = [&](const std::string& aText) { report(kMsgCurveLoadError, aText); };
    if (source == TCurveSource::otherFile) {
        // A measurement table named in the project: beside the project when
        // relative, in the page's stored units, with the project's stored
        // columns, and no dialog.
        std::filesystem::path file(fKurveFileName);
        if (file.is_relative())
            file = std::filesystem::path(aIni.getFileName()).parent_path() / file;
        // With an error code the file query does not throw; a missing or unreachable path simply
        // counts as no regular file and is reported.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec))
            return fail(file.string());
        // Units beyond any curve's are refused before a point is read.
        if (std::abs(fForceSpinsave) > kMaxCurveFactor || std::abs(fHeightSpinsave) > kMaxCurveFactor)
            return fail(file.string() + ": fForceSpinsave=" + std::to_string(fForceSpinsave) +
                        ", fHeightSpinsave=" + std::to_string(fHeightSpinsave));
        aIni.setActiveSection("setting");
        // Slot 0 belongs to depth and slot 1 to load, in the factors as well as in the columns;
        // the columns also use slot 2 for time. Slots not set stay zero.
        TCurveFactors factors{};
        factors[0] = fHeightSpinsave;
        factors[1] = fForceSpinsave;
        TCurveFactors columns{};
        // The project counts columns from 0 and the table reader gets them counted from 1. The
        // defaults 1, 0 and 2 become 2, 1 and 3, that is load, depth, time from left to right.
        columns[0] = aIni.readIntegerValue("depthcolumn", 1) + 1;
        columns[1] = aIni.readIntegerValue("loadcolumn", 0) + 1;
        columns[2] = aIni.readIntegerValue("timecolumn", 2) + 1;
        aIni.setActiveSection(fPrjSection);
        std::error_code pathError, sizeError, timeError;
        // Describes a table read by everything that affects its result: full path, size, write
        // time, factors and columns. Two pages may share a curve only if all of these agree. The
        // time is filled in by the next statement.
        TTableRead read{std::filesystem::absolute(file, pathError).lexically_normal().string(),
                        std::filesystem::file_size(file, sizeError), 0, factors, columns};
        read.time = static_cast<std::int64_t>(
            std::filesystem::last_write_time(file, timeError).time_since_epoch().count());
        // If path, size or time could not be found out, the description is not reliable: no curve
        // is shared, and none is offered to other pages.
        const bool known = !pathError && !sizeError && !timeError;
        // The same table another page of this load has read: a copy of its curve.
        if (known && fTableSource && fTableSource->fTableRead == read &&
            !fTableSource->fMeasuredCurve.isEmpty() &&
            fTableSource->fMeasuredCurve.generation() == fTableSource->fTableGeneration) {
            // The generation test before this line makes sure the source's curve is still the one
            // it read from the table; a curve changed or replaced since then is read anew from the
            // file.
            fMeasuredCurve.copyFrom(&fTableSource->fMeasuredCurve.curve());
            fTableRead = read;
            // Notes this page's own generation, so that it can serve as the source for a further
            // page.
            fTableGeneration = fMeasuredCurve.generation();
            return;
        }
        const auto noColumns = createNullCurveColumns();
        const auto noCurves = createNullMultiCurveDlg();
        // A refused table has reported its own message.
        if (!curve->loadValuesFromCurveWithFactorsAndIndexes(file.string(), factors, true, false, true,
                                                             columns, *noColumns, nullptr, *noCurves, nullptr,
                                                             false))
            return;
        if (curve->getPointCount() == 0)
            return fail(file.string());
        fMeasuredCurve.setCurve(curve);
        if (known)
            fTableRead = read;
        else
            fTableRead.reset();
        // Has to follow setCurve, so that the stored number belongs to the curve just set.
        fTableGeneration = fMeasuredCurve.generation();
        return;
    }
    // The curve reader keeps the points it finds; a file cut off before
    // "count" points is refused as a whole.
    const auto read = [&](IOrvikIniFile& aFile) {
        aFile.setActiveSection("setting");
        const int count = aFile.readIntegerValue("count", 0);
        // Both conditions must hold. With "count" 500 and a file that breaks off after 420 points,
        // the result is false and the page is left without a curve. A missing count reads as 0 and
        // so matches only a curve without points.
        return curve->LoadValuesForFitKurveFromQVF(aFile, false, "setting", "positions", "data") &&
               curve->getPointCount() == count;
    };
    // Here the points are stored in the project file itself, so the same reader runs on aIni
    // instead of on a separate file.
    if (source == TCurveSource::project) {
        if (!read(aIni))
            return fail(fKurveFileName);
    } else {
        std::filesystem::path file(fKurveFileName);
        if (file.is_relative())
            file = std::filesystem::path(aIni.getFileName()).parent_path() / file;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec))
            return fail(file.string());
        IOrvikIniFilePtr qvf;
        // A curve file that cannot be opened as an ini file becomes a reported message naming the
        // file, and the rest of the project goes on loading.
        try {
            qvf = createDataIniFile(file.string());
        } catch (const IniFileError& e) {
            return fail(file.string() + ": " + e.what());
        }
        if (!read(*qvf))
            return fail(file.string());
    }
    fMeasuredCurve.setCurve(curve);
}

// Takes a curve chosen for this page. Curve, names, factors and form change only after the whole
// load has succeeded, so a false result leaves the former curve in place.
bool TLoadPageLogic::loadCurveFromFile(const std::string& aFileName, const TCurveImport& aImport)
{
    if (aFileName.empty())
        return false;
    auto curve = std::make_shared<TQVLoadDepthTimeCurve>();
    bool loaded = false;
    // A curve file is read directly with zero factors. Other names go to aImport; if no import
    // function was given, the load counts as failed.
    if (curveSourceOf(aFileName, false) == TCurveSource::curveFile) {
        const auto noColumns = createNullCurveColumns();
        const auto noCurves = createNullMultiCurveDlg();
        loaded = curve->loadValuesFromCurveWithFactor(aFileName, TCurveFactors{}, true, false, *noColumns,
                                                      nullptr, *noCurves, nullptr, false);
    } else {
        // Prepared as a curve the project names.
        loaded = aImport && aImport(*curve, aFileName);
        if (loaded)
            curve->prepareCurve(true);
    }
    if (!loaded)
        return false;
    if (curve->getPointCount() == 0) {
        report(kMsgCurveLoadError, aFileName);
        return false;
    }
    fMeasuredCurve.setCurve(curve);
    // The curve is taken into the project when the project is written.
    fKurveFileName = aFileName;
    fDataFileName = aFileName;
    // The factors come from the curve itself, so a save stores the units it was read with and
    // loadMeasuredCurve can apply them again.
    fForceSpinsave = curve->getLoadFactor();
    fHeightSpinsave = curve->getDepthFactor();
    fForm.clearTryGraph();
    fForm.clearHoldTimeTryGraph();
    fForm.setFileNameLabel(aFileName);
    // The curve's largest load becomes the force; the fit range starts at
    // the last point's share of it and ends at 100 % (98 % for classic
    // O&P) unless this mode keeps the percentages.
    fForm.setFEditText(text(curve->getMaxLoadInNewton()));
    if (!dontChangePercentsAfterCurveLoad(fEnv.modes.strelvo, false)) {
        const bool lateral = fForm.useLateralCurveValues();
        // For the two O&P methods the lower limit is left as the user has it; only the upper one
        // is set below.
        if (!isClassicOandP() && !isCreepOandP()) {
            const int lower =
                defaultLowerFitPercent(curve->getCompleteLoadDepthCurve(), curve->getMaxCurveLoad());
            if (lateral)
                fForm.setLateralLoadLowerFitRangeValue(lower);
            else
                fForm.setNormalLoadLowerFitRangeValue(lower);
        }
        const int upper = isClassicOandP() ? 98 : 100;
        if (lateral)
            fForm.setLateralLoadUpperFitRangeValue(upper);
        else
            fForm.setNormalLoadUpperFitRangeValue(upper);
        fForm.updateFitPercents(lateral);
    }
    // Called after the force edit was filled, because SetF reads the force from the form.
    SetF(0);
    fForm.setActivatedCurveButtons();
    return true;
}

// The extension picks the format: ".txt" in any case writes a text table, anything else a curve
// file. For text the check for an existing file is made here, while saveCurveAsQvf receives
// aMayReplace itself.
bool TLoadPageLogic::saveActualCurve(const std::string& aFileName, bool aMayReplace)
{
    if (fMeasuredCurve.isEmpty() || aFileName.empty())
        return false;
    ILoadDepthTimeCurve& curve = fMeasuredCurve.curve();
    if (sameTextIgnoringCase(extractFileExt(aFileName), ".txt")) {
        std::error_code ec;
        if (std::filesystem::exists(aFileName, ec) && !aMayReplace) {
            report(kMsgCurveFileExists, aFileName);
            return false;
        }
        return curve.saveCurveToTextFile(aFileName);
    }
    return saveCurveAsQvf(curve, aFileName, aMayReplace, false);
}

// The file name goes together with the curve; otherwise the next save would write it and the next
// load would bring the curve back.
void TLoadPageLogic::clearCurve()
{
    fMeasuredCurve.clear();
    fKurveFileName.clear();
    fForm.clearTryGraph();
    fForm.clearHoldTimeTryGraph();
    fForm.setActivatedCurveButtons();
}

// Each missing value falls back on a related one. Without "fitprocents_down" the older
// "fitprocents" gives the width of the range, so 60 becomes a lower limit of 100 - 60 = 40. The
// lateral limits default to the normal ones.
void TLoadPageLogic::loadFitCurveInputs(IOrvikIniFile& aIni)
{
    fForm.setFitPointsValue(aIni.readIntegerValue("fitpoints", 10));
    const int up = aIni.readIntegerValue("fitprocents_up", 98);
    const int lateralUp = aIni.readIntegerValue("lateral_fitprocents_up", up);
    int down = aIni.readIntegerValue("fitprocents_down", -1);
    if (down == -1)
        down = 100 - aIni.readIntegerValue("fitprocents", 60);
    const int lateralDown = aIni.readIntegerValue("lateral_fitprocents_down", down);
    fForm.setNormalLoadUpperFitRangeValue(up);
    fForm.setNormalLoadLowerFitRangeValue(down);
    fForm.setLateralLoadUpperFitRangeValue(lateralUp);
    fForm.setLateralLoadLowerFitRangeValue(lateralDown);
    fForm.updateFitPercents(fForm.useLateralCurveValues());
}

// Loads radius, area and hardness, then lets the selected one determine the others. The force must
// already be in the form, since the hardness is worked out from it.
void TLoadPageLogic::loadAAHInputs(IOrvikIniFile& aIni)
{
    fForm.setAreaAndUnit(toLocalDecimalSeparator(aIni.readStringValue("area_value", "0")),
                         readBoxIndex(aIni, "area_unit", 2, unitCount(areaQuantity())));
    fForm.setHardnessAndUnit(toLocalDecimalSeparator(aIni.readStringValue("hardness_value", "0")),
                             readBoxIndex(aIni, "hardness_unit", 1, kStressUnits));
    fForm.setContactRadiusAndUnit(toLocalDecimalSeparator(aIni.readStringValue("a", "1")),
                                  readBoxIndex(aIni, "a_unit", 2, unitCount(meterQuantity())));
    // The previous index is set before the box, so selectAAHComboBox finds no change and does not
    // convert values that have just been loaded.
    fLastaAHindex = aIni.readIntegerValue("aAHindex", 0);
    fForm.setaAHcomboboxItemindex(fLastaAHindex);
    selectAAHComboBox();
    calcHardnessIfNeccessary();
    // Recorded after the completion above, so that it is the hardness the page shows, which may
    // differ from the stored text.
    fLoadedHardness = fForm.getHardnessValueInGigaPascal();
}

void TLoadPageLogic::loadViscousValues(IOrvikIniFile& aIni)
{
    if (fEnv.switches.noViscosity)
        return;
    const int n = readCount(aIni, "visc_count", 0);
    if (n < 0)
        return;
    // The terms are collected aside and moved in at the end. If the count is refused, or a read
    // throws, the former values stay complete.
    TViscosityValues values(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        TViscosityValue& v = values[static_cast<std::size_t>(i)];
        const std::string s = std::to_string(i);
        v.use = aIni.readBooleanValue("visc_use_" + s, true);
        v.isTau = aIni.readBooleanValue("visc_isTau_" + s, true);
        v.e = aIni.readDoubleValue("visc_ei_" + s, 0.0);
        v.tau = aIni.readDoubleValue("visc_taui_" + s, 0.0);
        v.viscous = aIni.readDoubleValue("visc_visci_" + s, 0.0);
        v.ny = aIni.readDoubleValue("visc_nyi_" + s, 0.0);
    }
    fViscousValues = std::move(values);
}

// The last fit's two numbers are read even if no curve was fitted; the points follow only with the
// flag set. The section with these keys must already be active.
void TLoadPageLogic::loadFittedCurve(IOrvikIniFile& aIni)
{
    fCommonData.fLastExpFitm = aIni.readDoubleValue("last_fit_m", 0.0);
    fCommonData.fLastExpFitc = aIni.readDoubleValue("last_fit_c", 0.0);
    if (!aIni.readBooleanValue("curveWasFitted", false))
        return;
    // Every count is checked before anything is sized; a bad one loads none
    // of the fitted points.
    const int points = readCount(aIni, "fitPointCount", 0);
    if (points < 0)
        return;
    // A project without its own list count takes the number of fitted points, which has passed the
    // check already.
    const int cList = readCount(aIni, "cListFitPointCount", points);
    const int holdTime = readCount(aIni, "holdtimefitPointCount", 0);
    if (cList < 0 || holdTime < 0)
        return;
    fCommonData.setLastFitCListSize(cList);
    fForm.clearTryGraph();
    for (int i = 0; i < points; ++i)
        fForm.addXY2TryGraph(aIni.readDoubleValue(pointKey("fit_curve_", i, "_x"), 0.0),
                             aIni.readDoubleValue(pointKey("fit_curve_", i, "_y"), 0.0),
                             aIni.readDoubleValue(pointKey("fit_curve_", i, "_t"), 0.0));
    fForm.clearHoldTimeTryGraph();
    for (int i = 0; i < holdTime; ++i)
        fForm.addXY2HoldTimeTryGraph(aIni.readDoubleValue(pointKey("hold_time_fit_curve_", i, "_x"), 0.0),
                                     aIni.readDoubleValue(pointKey("hold_time_fit_curve_", i, "_y"), 0.0),
                                     aIni.readDoubleValue(pointKey("hold_time_fit_curve_", i, "_t"), 0.0));
}

void TLoadPageLogic::loadStrelvoLateralInputs(IOrvikIniFile& aIni)
{
    aIni.setActiveSection(fPrjSection);
    fForm.setLateralLoadPosition(aIni.readIntegerValue("lateralloadpos", 70));
    fForm.setCalibrationValue(aIni.readDoubleValue("calibrationValue", 1.0));
    fForm.setLateralAnimationSteps(aIni.readIntegerValue("lateralanimationsteps", 11));
    fForm.setLateralLoadMethodIndex(aIni.readIntegerValue("lateralloadmethod", 1));
    const std::string name = aIni.readStringValue("lateralcalibrationdata", "");
    // Cleared before any return below, so a missing or refused name leaves no file from the
    // project loaded before.
    fCalibrationDataFileName.clear();
    if (name.empty())
        return;
    if (!isBareFileName(name)) {
        report(kMsgCalibrationFileName, name);
        return;
    }
    const std::filesystem::path folder = std::filesystem::path(aIni.getFileName()).parent_path();
    fCalibrationDataFileName = (folder / name).string();
}

// Restores the box selections from either of two formats. If "loadcombobox_unique" exists, the
// unique indexes are used; otherwise plain list positions are read, which depend on which boxes
// the page shows.
void TLoadPageLogic::LoadSelectBoxIndexes(IOrvikIniFile& aIni)
{
    logInfo("loading selectbox entries for loadpage");
    aIni.setActiveSection(fPrjSection);
    const int unique = aIni.readIntegerValue("loadcombobox_unique", -1);
    if (unique == -1) {
        int method = aIni.readIntegerValue("loadcombobox_new", -1);
        if (method == -1) {
            method = aIni.readIntegerValue("loadcombobox", 0);
            // The oldest key counts one entry more from position 6 on: a stored 6 becomes 5 and 7
            // becomes 6, while 0 to 5 stay as they are.
            if (method > 5)
                method -= 1;
        }
        // Sets a list position only if the key was there, the page shows the box and the box was
        // created. In the other cases the box keeps its current choice.
        auto give = [](bool aShown, TQVSelectBoxControl* aControl, int aIndex) {
            if (aIndex != -1 && aShown && aControl)
                aControl->setActualIndex(aIndex, false);
        };
        give(withSelectLoadComboBox(), fSelectLoadControl.get(), method);
        give(withIndKindComboBox(), fDefineIndenterKindControl.get(),
             aIni.readIntegerValue("indkindcb_defind", -1));
        give(withImpKindComboBox(), fImpactKindControl.get(), aIni.readIntegerValue("indkindcb_impact", -1));
        give(withFitKindComboBox(), fFitCurveKindControl.get(),
             aIni.readIntegerValue("indkindcb_fitldc", -1));
        (void)aIni.readIntegerValue("indkindcb_classicop", -1);
        give(withroughKindComboBox(), fRoughnessKindControl.get(),
             aIni.readIntegerValue("indkindcb_roughness", -1));
        give(withDefineSpeedKindComboBox(), fDefineSpeedKindControl.get(),
             aIni.readIntegerValue("indkindcb_defspeed", -1));
    } else {
        if (fSelectLoadControl)
            fSelectLoadControl->setUniqueIndex(unique);
        if (fDefineIndenterKindControl)
            fDefineIndenterKindControl->setUniqueIndex(aIni.readIntegerValue("defind_unique", 200));
        if (fImpactKindControl && !fEnv.switches.noImpact)
            fImpactKindControl->setUniqueIndex(aIni.readIntegerValue("impact_unique", 200));
        if (fRoughnessKindControl && withroughKindComboBox())
            fRoughnessKindControl->setUniqueIndex(aIni.readIntegerValue("roughness_unique", 301));
        if (fFitCurveKindControl)
            fFitCurveKindControl->setUniqueIndex(aIni.readIntegerValue("fitldc_unique", 200));
    }
    // The null sender forces the panel to be shown even if the restored index equals the last one.
    // Pages without the method box skip this.
    if (withSelectLoadComboBox())
        changeSelectLoad(nullptr);
}

// Loads the shape coefficients and the contact radius. A missing key counts as 1 for all four, but
// text that is no number gives 1 for c0 and 0 for the others.
void TLoadPageLogic::LoadCs(IOrvikIniFile& aIni)
{
    aIni.setActiveSection(fPrjSection);
    const std::string c0 = aIni.readStringValue("c0", "1");
    // A stored text of exactly "0" leaves the c0 already in the form untouched.
    if (c0 != "0")
        fForm.setC0Value(strToFloatDef(c0, 1.0));
    fForm.setC2Value(strToFloatDef(aIni.readStringValue("c2", "1"), 0.0));
    fForm.setC4Value(strToFloatDef(aIni.readStringValue("c4", "1"), 0.0));
    fForm.setC6Value(strToFloatDef(aIni.readStringValue("c6", "1"), 0.0));
    fForm.setContactRadiusAndUnit(toLocalDecimalSeparator(aIni.readStringValue("a", "1")),
                                  readBoxIndex(aIni, "a_unit", 2, unitCount(meterQuantity())));
    // An empty edit means no radius was given, so fIA keeps its former value instead of taking a
    // number from an empty field.
    if (!fForm.getaunitedittext().empty())
        fIA = fForm.getContactRadiusInMicrometer();
}

void TLoadPageLogic::SaveSelectBoxIndexes(IOrvikIniFile& aIni) const
{
    aIni.setActiveSection(fPrjSection);
    aIni.writeIntegerValue("loadcombobox_unique", getSLUniqueIndex());
    if (!fEnv.switches.noImpact)
        aIni.writeIntegerValue("impact_unique",
                               fImpactKindControl ? fImpactKindControl->getUniqueIndex() : 200);
    aIni.writeIntegerValue("fitldc_unique", getFCUniqueIndex());
    aIni.writeIntegerValue("defind_unique", getIKUniqueIndex());
    // The loader prefers the unique index, so these older position keys are no longer needed and
    // would only contradict it.
    aIni.deleteKey("loadcombobox");
    aIni.deleteKey("indkindcombobox");
}

void TLoadPageLogic::saveCurveSettings2Ini(IOrvikIniFile& aIni) const
{
    aIni.setActiveSection(fPrjSection);
    // Written with the sign turned: a depth factor of 3 is stored as -3 here, while
    // "fHeightSpinsave" below keeps 3.
    aIni.writeIntegerValue("h_expo", -fHeightSpinsave);
    aIni.writeStringValue("curveFile", fKurveFileName);
    aIni.writeIntegerValue("fForceSpinsave", fForceSpinsave);
    aIni.writeIntegerValue("fHeightSpinsave", fHeightSpinsave);
    aIni.writeStringValue("dataFile", fDataFileName);
}

void TLoadPageLogic::saveLastFitValues2Ini(IOrvikIniFile& aIni) const
{
    aIni.setActiveSection(fPrjSection);
    aIni.writeDoubleValue("last_fit_c", fCommonData.fLastExpFitc);
    aIni.writeDoubleValue("last_fit_m", fCommonData.fLastExpFitm);
}

void TLoadPageLogic::saveFittedCurveValuesToIni(IOrvikIniFile& aIni, const std::string& aSection) const
{
    aIni.setActiveSection(aSection);
    const bool fitted = wasCurveFitted();
    // The flag is written in either case. After a save without a fit it is false, and
    // loadFittedCurve then ignores points left in the section by an earlier save.
    aIni.writeBooleanValue("curveWasFitted", fitted);
    if (!fitted)
        return;
    const int n = fForm.getTryGraphCount();
    const int holdTime = fForm.getHoldTimeTryGraphCount();
    aIni.writeIntegerValue("fitPointCount", n);
    aIni.writeIntegerValue("holdtimefitPointCount", holdTime);
    // The real size and the times, so that both survive a save.
    aIni.writeIntegerValue("clistfitPointCount", fCommonData.getLastFitCListSize());
    for (int i = 0; i < n; ++i) {
        aIni.writeDoubleValue(pointKey("fit_curve_", i, "_x"), fForm.getTryGraphXValue(i));
        aIni.writeDoubleValue(pointKey("fit_curve_", i, "_y"), fForm.getTryGraphYValue(i));
        aIni.writeDoubleValue(pointKey("fit_curve_", i, "_t"), fForm.getTryGraphTimeValue(i));
    }
    for (int i = 0; i < holdTime; ++i) {
        aIni.writeDoubleValue(pointKey("hold_time_fit_curve_", i, "_x"),
                              fForm.getHoldTimeTryGraphDepthValue(i));
        aIni.writeDoubleValue(pointKey("hold_time_fit_curve_", i, "_y"),
                              fForm.getHoldTimeTryGraphLoadValue(i));
        aIni.writeDoubleValue(pointKey("hold_time_fit_curve_", i, "_t"),
                              fForm.getHoldTimeTryGraphTimeValue(i));
    }
}

// The loader stops at "visc_count", so entries with higher numbers from an earlier, longer list do
// no harm if they remain in the section.
void TLoadPageLogic::saveViscousValues2Ini(IOrvikIniFile& aIni) const
{
    if (fEnv.switches.noViscosity)
        return;
    aIni.setActiveSection(fPrjSection);
    aIni.writeIntegerValue("visc_count", static_cast<int>(fViscousValues.size()));
    for (std::size_t i = 0; i < fViscousValues.size(); ++i) {
        const TViscosityValue& v = fViscousValues[i];
        const std::string s = std::to_string(i);
        aIni.writeBooleanValue("visc_use_" + s, v.use);
        aIni.writeDoubleValue("visc_ei_" + s, v.e);
        aIni.writeDoubleValue("visc_taui_" + s, v.tau);
        aIni.writeDoubleValue("visc_visci_" + s, v.viscous);
        aIni.writeDoubleValue("visc_nyi_" + s, v.ny);
        aIni.writeBooleanValue("visc_isTau_" + s, v.isTau);
    }
}

// Every helper selects its section before writing and they share no keys, so their order does not
// matter.
void TLoadPageLogic::saveInputs(IOrvikIniFile& aIni) const
{
    saveCurveSettings2Ini(aIni);
    saveViscousValues2Ini(aIni);
    saveLastFitValues2Ini(aIni);
    saveFittedCurveValuesToIni(aIni, fPrjSection);
    SaveSelectBoxIndexes(aIni);
}

// ---------------------------------------------------------------- contact values and moduli

void TLoadPageLogic::selectAAHComboBox()
{
    // Completes the three contact values when the leading one changes. Index 0 stands for radius,
    // 1 for area and 2 for hardness. Going from 1 to 2 first derives radius and hardness from the
    // area, so the hardness that becomes the input already fits the former values.
    const int selected = fForm.getaAHComboBoxItemindex();
    if (selected != fLastaAHindex) {
        // The completion from the previous input never stops the switch.
        const TReportFunc ignore = [](int) {};
        if (fLastaAHindex == 0)
            calcAreaAndHardness();
        else if (fLastaAHindex == 1)
            contactRadiusAndHardnessFromArea(fForm, ignore);
        else if (fLastaAHindex == 2)
            contactRadiusAndAreaFromHardness(fForm, ignore);
    }
    fForm.setAAHDesign(selected);
    // Updated last, because the conversion above depends on the former index.
    fLastaAHindex = selected;
}

// Works out the dependent values for a given radius or area. With hardness selected nothing is
// done here.
void TLoadPageLogic::calcHardnessIfNeccessary()
{
    const int selected = fForm.getaAHComboBoxItemindex();
    if (selected == 1)
        calcContactRadiusAndHardness();
    else if (selected == 0)
        calcAreaAndHardness();
}

// Uses the area pi * a * a and the mean pressure F / area. With a = 1 µm and F = 0.5 N the area is
// 3.14 µm² and the hardness 0.159 N/µm². One N/µm² is one TPa, hence unit index 0.
void TLoadPageLogic::calcAreaAndHardness()
{
    const double a = fForm.getContactRadiusInMicrometer();
    // A radius of zero would divide by zero below. Area and hardness then keep what they show.
    if (a == 0.0 || !std::isfinite(a))
        return;
    const double area = std::numbers::pi * a * a;
    fForm.setAreaAndUnit(text(area), 2);
    fForm.setHardnessAndUnit(text(readForceInNewton(fForm) / area), 0);
}

void TLoadPageLogic::calcContactRadiusAndHardness()
{
    contactRadiusAndHardnessFromArea(fForm, reporter());
}

void TLoadPageLogic::calcContactRadiusAndArea()
{
    contactRadiusAndAreaFromHardness(fForm, reporter());
}

void TLoadPageLogic::calcContactRadiusIfNeccessary()
{
    contactRadiusForSelection(fForm, reporter());
}

// Switches between the effective and the reduced modulus edit and recalculates one from the other.
// If the right edit is already visible it returns, so a repeated call converts nothing.
void TLoadPageLogic::changeReducedComboBox(TSender aSender)
{
    const bool showEffective = !fForm.isReducedEmodSelected();
    if (fForm.isEEffUnitEditVisible() == showEffective)
        return;
    fForm.setEEffUnitEditVisibility(showEffective);
    fForm.setErEffUnitEditVisibility(!showEffective);
    // A switch by the user or during a load computes the newly shown modulus from the one shown
    // before. For other calls by the program it is the reverse: the newly shown modulus is taken
    // as given and the hidden one follows. Example: a user choosing "effective" gets it from the
    // reduced one.
    const bool userOrLoad = aSender != nullptr || fDuringLoad;
    if (showEffective == userOrLoad)
        calcAndSetEffectiveEModulus();
    else
        calcAndSetEffectiveReducedEModulus();
}

void TLoadPageLogic::calcAndSetEffectiveEModulus()
{
    effectiveModulusFromReduced(fForm, reporter());
}

void TLoadPageLogic::calcAndSetEffectiveReducedEModulus()
{
    reducedModulusFromEffective(fForm, reporter());
}

// Derives the reduced modulus from force, contact radius and the last fit's two numbers, then the
// effective one from it. It acts only if the form asks for it.
void TLoadPageLogic::recalcValuesAfterContactRadiusChange()
{
    if (!fForm.recalcAorEr())
        return;
    const double er =
        reducedModulusFromContactRadius(readForceInNewton(fForm), fForm.getContactRadiusInMicrometer(),
                                        fCommonData.fLastExpFitm, fCommonData.fLastExpFitc);
    // Without a usable fit the result can be NaN, infinite or not positive. It is then reported
    // and both moduli stay as shown.
    if (!std::isfinite(er) || er <= 0.0) {
        report(kMsgModuliNotCompatible);
        return;
    }
    // Index 0 is TPa, which matches a force in newton and a radius in micrometres.
    fForm.setErEffUnitEditAndComboText(text(er), 0);
    calcAndSetEffectiveEModulus();
    if (fEnv.modes.glimvar)
        fForm.drawIndenterShape();
}

// Changes only the selection and its design. Unlike selectAAHComboBox it converts no values and
// does not move fLastaAHindex.
void TLoadPageLogic::selectContactValue(int aIndex)
{
    fForm.setaAHcomboboxItemindex(aIndex);
    fForm.setAAHDesign(aIndex);
}

// A value that is not finite is dropped and the edit keeps its content; index 2 is µm².
void TLoadPageLogic::setContactAreaInMicroSquaremeter(double aValue)
{
    if (std::isfinite(aValue))
        fForm.setAreaAndUnit(text(aValue), 2);
}

void TLoadPageLogic::setHardnessValueInGigaPascal(double aValue)
{
    if (std::isfinite(aValue))
        fForm.setHardnessAndUnit(text(aValue), 1);
}

void TLoadPageLogic::showRadiusAreaHardnessQuestionMessage() const
{
    showInformationMessage(386, "");
}

void TLoadPageLogic::showReducedEQuestionMessage() const
{
    showInformationMessage(387, "");
}

// The modulus is divided by 1000 to get TPa, that is N/µm², so that a force in newton gives a
// radius in micrometres. A result that is not finite is reported but still returned, so the caller
// has to test it.
double TLoadPageLogic::calcContactRadiusFromReducedModulus()
{
    const double a =
        contactRadiusFromReducedModulus(readForceInNewton(fForm), fForm.getReducedEmodInGigaPascal() / 1000.0,
                                        fCommonData.fLastExpFitm, fCommonData.fLastExpFitc);
    if (!std::isfinite(a))
        report(kMsgModuliNotCompatible);
    return a;
}

bool TLoadPageLogic::doCreepOP()
{
    logDebug("fitte effektiven Indenter mit Zeitabhängigkeit");
    fCreepFitResults.isCreep = true;
    return false;
}

// Adds decaying terms to the effective modulus: E(t) = E + sum of e * exp(-t / tau). With E = 80,
// one term of 20 and tau = 10, time 0 gives 100 and time 10 gives about 87.4. The time must be in
// the unit of tau. With viscosity switched off the result is 0, not E.
double TLoadPageLogic::getViscoelasticModulus(double aTime)
{
    if (fEnv.switches.noViscosity)
        return 0.0;
    double e = fForm.getEffectiveEmodInGigaPascal();
    for (const TViscosityValue& v : fViscousValues) {
        // A tau of zero would divide by zero and a negative one would make the term grow with
        // time, so such terms are left out.
        if (v.use && v.e != 0.0 && v.tau > 0.0)
            e += v.e * std::exp(-aTime / v.tau);
    }
    return e;
}

// Reads the form's inputs, adds the shape kind and roughness taken from the boxes, and has the
// free function of the same name fill fShapeClass. On refusal it returns false and the form's
// outputs are not updated.
bool TLoadPageLogic::setShapeParameters()
{
    TShapeInputs in = fForm.getShapeInputs();
    in.indenterNy = fForm.getIndenterNy();
    in.indenterEmodInGigaPascal = fForm.getIndenterEmodInGigaPascal();
    using T = TShapeType;
    // A given stress distribution has no kind box of its own: its shape is
    // the define-indenter box's kind (sphere without that box).
    const bool stress = isDefineStress() || isDefineComplexStress();
    const TSelectIndenterKindControl& kinds =
        stress && fDefineIndenterKindControl ? *fDefineIndenterKindControl : getActualIndenterKindControl();
    // The first matching kind wins. If none matches, in.kind keeps what the form's inputs
    // delivered.
    if (kinds.isSphere() && fSelectLoadControl)
        in.kind = T::st_sphere;
    else if (kinds.isParaboloid())
        in.kind = T::st_paraboloid;
    else if (kinds.isCone())
        in.kind = T::st_roundCone;
    else if (kinds.isFlatPunch())
        in.kind = T::st_flatPunch;
    else if (kinds.isExpShaped())
        in.kind = T::st_expshapedindenter;
    else if (stress && !fDefineIndenterKindControl)
        in.kind = T::st_sphere;
    // Used when the visibility of the edits follows from the kind. A round cone needs both radius
    // and angle, a sphere only the radius, so in.rVisible is true for two kinds.
    if (in.visibleByKind) {
        in.rVisible = in.kind == T::st_sphere || in.kind == T::st_roundCone;
        in.alphaVisible = in.kind == T::st_roundCone;
        in.paraboloid = in.kind == T::st_paraboloid;
        in.expPanelVisible = in.kind == T::st_expshapedindenter;
    }
    if (isSingleRoughness())
        in.roughness = isInclined()     ? TShapeRoughness::inclined
                       : isTipToTip()   ? TShapeRoughness::tipToTip
                       : isConforming() ? TShapeRoughness::conforming
                                        : TShapeRoughness::none;
    TShapeOutputs out;
    // The namespace is needed: inside the class the plain name would find this method instead of
    // the free function.
    if (!lamivex::setShapeParameters(in, fShapeClass, reporter(), &out))
        return false;
    if (out.selectParaboloid)
        selectDefineIndenterParaboloid();
    fForm.showShapeOutputs(out);
    return true;
}

// Returns the shape, reading the inputs first when asked to or when a sphere or cone still has
// radius 0, the mark of a shape not read yet. The reference is to the member, so a later read
// changes what the caller sees; copy it to keep it.
const TShapeParam& TLoadPageLogic::getShapeClass(bool aForceReadInputs)
{
    if (aForceReadInputs || (fShapeClass.isSphereOrCone() && fShapeClass.getRValue() == 0))
        setShapeParameters();
    return fShapeClass;
}

TShapeParam TLoadPageLogic::getShapeWindowShape()
{
    // A given stress distribution draws the indenter its inputs describe
    // (the project's sphere), read afresh; the other methods the real one.
    if ((isDefineStress() || isDefineComplexStress()) && setShapeParameters())
        return TShapeParam(fShapeClass);
    // Also reached for a stress distribution whose inputs were refused, so the window still gets a
    // shape.
    return getRealShape();
}

// Returns false without a curve and leaves aData untouched. The maximum load is the force set in
// the form, while the maximum depth comes from the curve.
bool TLoadPageLogic::strelvoMeasurementData(TStrelvoMeasurementData& aData) const
{
    if (fMeasuredCurve.isEmpty())
        return false;
    aData.maxLoad = readForceInNewton(fForm);
    aData.maxDepth = fMeasuredCurve.curve().getMaxDepthInMicroMeter();
    aData.plasticDepth = fForm.getH0ValueInMicroMeter();
    aData.ny = fForm.getEffectiveNy();
    return true;
}

bool TLoadPageLogic::readExpShapeIfUnread()
{
    // A loaded project leaves the shape untyped until its inputs are read,
    // while the form already shows the exp-shaped B and n.
    if ((fShapeClass.isExpShape() || isExpShaped()) && fShapeClass.getAlphaValue() == 0)
        return setShapeParameters();
    // True also means there was nothing to read; false comes only from a refused read.
    return true;
}

void TLoadPageLogic::setResultsAndMeasurementData2StrelvoPage(IHandOverStrelvoResult& aPage)
{
    TStrelvoMeasurementData data;
    if (!strelvoMeasurementData(data))
        return;
    aPage.setMeasurementData(data);
    // Has to precede the next line, because B and n of a freshly loaded project are not in
    // fShapeClass until the inputs are read.
    readExpShapeIfUnread();
    aPage.setEffectiveIndenterParameters(fShapeClass.getBValue(), fShapeClass.getNValue());
}

// The flag passed on is true for a defined indenter and for impact, the two methods where the
// indenter is given by the user.
TShapeParam TLoadPageLogic::getRealShape() const
{
    return lamivex::getRealShape(kShapeLayers, fForm.getIndenterNy(), fForm.getIndenterEmodInGigaPascal(),
                                 isDefineIndenter() || (fSelectLoadControl && fSelectLoadControl->isImpact()),
                                 fShapeClass);
}

// Combines an outside force with the form's loads and writes the resulting force back to the form,
// so edit and calculation agree. loadCurveFromFile calls it with 0 after putting the curve's
// largest load into the edit.
double TLoadPageLogic::SetF(double aExternF)
{
    TFormLoads loads = fForm.getFormLoads();
    loads.forceInNewton = readForceInNewton(fForm);
    const double f = setForceValues(aExternF, loads, calculationLoadValues());
    fForm.setForceInNewton(f);
    return f;
}

// Hands the page's inputs to the other pages and returns whether they were accepted. Everything is
// gathered into one structure first; fIA and the field plot's loads are changed only after
// acceptance.
bool TLoadPageLogic::takeInputValues(TSender aSender, const THandOverPages& aPages)
{
    // Comes first because the contact radius is read from the form further down and has to fit the
    // selected contact value.
    calcContactRadiusIfNeccessary();
    THandOverInputs in;
    in.withSender = aSender != nullptr;
    in.xFit = isXFit();
    in.fitCurve = isFitCurve();
    in.tryGraphEmpty = noCurveFitted();
    in.c = {fForm.getC0Value(), fForm.getC2Value(), fForm.getC4Value(), fForm.getC6Value()};
    in.contactRadiusText = fForm.getaunitedittext();
    in.contactRadiusInMicrometer = fForm.getContactRadiusInMicrometer();
    in.contactValueSelection = fForm.getaAHComboBoxItemindex();
    in.voskel = fIsVoskel;
    in.loads = fForm.getFormLoads();
    in.loads.forceInNewton = readForceInNewton(fForm);
    in.friction = fForm.getFrictionValue();
    in.singleRoughness = isSingleRoughness();
    in.indenterEmodInGigaPascal = fForm.getIndenterEmodInGigaPascal();
    in.indenterNy = fForm.getIndenterNy();
    in.impact = fSelectLoadControl && fSelectLoadControl->isImpact();
    in.duringProjectLoad = fDuringLoad;
    in.contactAmount = fForm.getContactAmount();
    in.creepOP = isCreepOandP();
    in.effectiveEmodInGigaPascal = fForm.getEffectiveEmodInGigaPascal();
    in.hardnessInGigaPascal = fForm.getHardnessValueInGigaPascal();
    in.effectiveNy = fForm.getEffectiveNy();
    in.loadedEmod = fLoadedEmod;
    in.loadedHardness = fLoadedHardness;
    in.curvePointCount = fMeasuredCurve.curve().getPointCount();
    TStrelvoMeasurementData measured;
    // Without a curve the two depths keep the defaults of the structure.
    if (strelvoMeasurementData(measured)) {
        in.maxDepth = measured.maxDepth;
        in.plasticDepth = measured.plasticDepth;
    }
    // The shape is read into a copy first, so a refusal leaves it too.
    TShapeParam previous(fShapeClass);
    if (fShapeClass.isSphere() && fShapeClass.getRValue() == 0) {
        if (!setShapeParameters())
            return false;
    } else if (!readExpShapeIfUnread()) {
        return false;
    }
    const THandOverResult r =
        lamivex::takeInputValues(in, fShapeClass, getRealShape(), aPages, calculationLoadValues());
    // Messages are shown before the result is looked at, so an accepted hand-over can still report
    // something.
    for (int m : r.messages)
        report(m);
    if (!r.accepted) {
        // Takes back a shape read in this call, so the page is left with the one it had before.
        fShapeClass = previous;
        return false;
    }
    // A radius of 0 means the hand-over delivered none, and fIA stays as it was.
    if (r.contactRadius != 0)
        fIA = r.contactRadius;
    // The field plot draws the indenter with the loads handed over.
    const TPublicLoadValues& loads = calculationLoadValues();
    // Filled after the hand-over, which receives the calculation's loads, so that the plot does
    // not draw the values of the previous run.
    TFieldLoadData& field = publicLoadValues();
    field.normalForce = loads.f;
    field.lateralForceX = loads.lateralForceX;
    field.lateralForceY = loads.lateralForceY;
    field.rotation = loads.rotatingForce;
    field.tilting = loads.tiltingMoment;
    return true;
}

} // namespace lamivex
