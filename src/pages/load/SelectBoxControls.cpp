/*
 * Fills the load page's drop-downs and translates between their selected item and a stable code.
 * init copies the environment, lets initIndexes work out the availability flags, then has
 * fillItems list the entries and record the item index each one got. From then on, queries compare
 * the recorded index with the box's selection, and selecting goes through selectIndexIf. Items can
 * be left out, so an enum value is not an item index; the recorded index has to be used.
 */
#include "pages/load/SelectBoxControls.h"

#include "core/base/TextHelpers.h"

#include <algorithm>
#include <string_view>

namespace lamivex {

namespace {

// Differs from the -1 a box reports without a selection, so an entry that was left out cannot be
// mistaken for an empty selection.
constexpr int kNotAdded = -2;

// ASCII letters compared without case, other bytes as they stand; no
// lowered copies (the boxes ask this for every entry on every fill).
bool containsNoCase(std::string_view aText, std::string_view aPart)
{
    const auto same = [](char a, char b) {
        return kLowerAsciiBytes[static_cast<unsigned char>(a)] ==
               kLowerAsciiBytes[static_cast<unsigned char>(b)];
    };
    if (aPart.empty())
        return true;
    // A first byte that is no letter matches only itself: the candidates are
    // found by a plain byte search.
    const char first = aPart.front();
    // The first test catches upper-case letters, the second lower-case ones; both need the slower
    // search that folds every byte. The not-included suffix starts with a blank and so takes the
    // faster path below.
    if (kLowerAsciiBytes[static_cast<unsigned char>(first)] != static_cast<unsigned char>(first) ||
        (first >= 'a' && first <= 'z'))
        return std::search(aText.begin(), aText.end(), aPart.begin(), aPart.end(), same) != aText.end();
    const std::string_view rest = aPart.substr(1);
    // The size test in the loop condition makes sure tail is as long as rest; std::equal takes its
    // length from tail alone and would otherwise accept a cut-off match at the end of aText.
    for (std::size_t at = aText.find(first);
         at != std::string_view::npos && aText.size() - at >= aPart.size(); at = aText.find(first, at + 1)) {
        const std::string_view tail = aText.substr(at + 1, rest.size());
        if (std::equal(tail.begin(), tail.end(), rest.begin(), same))
            return true;
    }
    return false;
}

// Each load method with its text, its code (0: none) and the entry whose
// flag guards its select.
struct TLoadMethodEntry {
    const char* text;
    int code;
    // Differs from the entry itself for two methods: the calculated curve is guarded by FitCurve
    // and multi asperity roughness by SingleRoughness.
    TLoadMethod guard;
};

// Indexed by TLoadMethod, so the rows must keep the order of the enum. The codes need not ascend:
// multi asperity roughness has 110 but stands between 106 and 107.
constexpr std::array<TLoadMethodEntry, static_cast<int>(TLoadMethod::Count)> kLoadMethods{{
    {"define normal stress distribution", 100, TLoadMethod::DefineNormalStress},
    {"define indenter or contact pairing", 101, TLoadMethod::DefineIndenter},
    {"fit load-depth curve", 102, TLoadMethod::FitCurve},
    {"calculate load-depth curve", 0, TLoadMethod::FitCurve},
    {"set arbitrary load dots", 103, TLoadMethod::LoadDots},
    {"set arbitrary indenter dots", 104, TLoadMethod::IndenterDots},
    {"impact", 105, TLoadMethod::Impact},
    {"roughness (single asperity model)", 106, TLoadMethod::SingleRoughness},
    {"roughness (multi asperity model)", 110, TLoadMethod::SingleRoughness},
    {"time depending force", 107, TLoadMethod::TimeDependingForce},
    {"plasticity", 108, TLoadMethod::Plasticity},
    {"define speed", 111, TLoadMethod::DefineSpeed},
    {"define complex stress distribution", 113, TLoadMethod::DefineComplexStress},
    {"droplet impact", 114, TLoadMethod::DropletImpact},
    {"classic o&p method", 0, TLoadMethod::ClassicOandP},
    {"creep o&p method", 109, TLoadMethod::CreepOandP},
}};

struct TIndenterKindEntry {
    const char* text;
    int code;
};

// Indexed by TIndenterKind, so row order must follow the enum. The codes are looked up, not
// computed: XIndenterFit is 206 yet stands after 214.
constexpr std::array<TIndenterKindEntry, static_cast<int>(TIndenterKind::Count)> kIndenterKinds{{
    {"spherical indenter", 200},
    {"paraboloid", 201},
    {"cone with rounded tip", 202},
    {"flat punch with rounded edge", 203},
    {"arbitrary shaped indenter", 204},
    {"exponentially shaped indenter", 205},
    {"indenter given through its area function", 207},
    {"Berkowich", 209},
    {"Vickers", 211},
    {"Cube corner", 213},
    {"AFM-scan of real indenter", 215},
    {"Profil-scan of real indenter", 216},
    {"Berkowich (given as cone with rounded tip)", 210},
    {"Vickers (given as cone with rounded tip)", 212},
    {"Cube corner (given as cone with rounded tip)", 214},
    {"XIndenterFit", 206},
    {"time depending values", 208},
}};

// The position plus 300 is the code, which setUniqueIndex relies on.
constexpr std::array<const char*, 3> kRoughnessKinds{"conforming indent (single asperity model)",
                                                     "tip to tip (single asperity model)",
                                                     "inclined contact (single asperity model)"};

// The language text that renames the define-indenter entry.
constexpr int kDefineIndenterText = 300;

} // namespace

// ---------------------------------------------------------------- base

void TQVSelectBoxControl::init(TComboBoxForSelectControlPtr aCombo,
                               std::shared_ptr<ISelectBoxControlOwner> aOwner,
                               const TLoadPageEnvironment& aEnvironment)
{
    // The order matters: initIndexes reads fEnv, fillItems reads the flags initIndexes set, and
    // the first included item can be found only once the box is filled. Without a box nothing is
    // computed and the flags keep their earlier values.
    fComboBox = std::move(aCombo);
    fOwner = std::move(aOwner);
    fEnv = aEnvironment;
    if (!fComboBox)
        return;
    fComboBox->setEnabled(true);
    fComboBox->setDropDownListStyle();
    initIndexes();
    fillItems();
    fComboBox->setActualIndex(firstIncludedIndex());
    // Counts listed items, not included ones: a box with one included entry and several marked as
    // not included stays enabled.
    if (fComboBox->getItemCount() == 1) {
        fComboBox->setEnabled(false);
        if (hideWhenSingle())
            fComboBox->hide();
    }
}

bool TQVSelectBoxControl::hideExcludedEntries() const
{
    // When this holds, item indexes shift. With strelvo as the sole mode and no build switch set,
    // the first two load methods are left out and FitCurve becomes item 0, although its enum value
    // is 2.
    const TLoadPageModes& m = fEnv.modes;
    return fEnv.switches.hideUnusedSelectBoxEntries || m.strelvo || m.critLoad || m.critLoadOptimum ||
           m.calotte || m.iStress || m.tembrik || m.glimvar || m.postImpact || m.emodProfile ||
           m.defineAnimation || m.nyFit || m.strelvoSeries;
}

int TQVSelectBoxControl::addEntry(bool aAvailable, std::string_view aText)
{
    if (!aAvailable && hideExcludedEntries())
        return kNotAdded;
    const std::string_view suffix = aAvailable ? std::string_view() : std::string_view(kNotIncludedSuffix);
    std::string item;
    item.reserve(aText.size() + suffix.size());
    item.append(aText).append(suffix);
    fComboBox->takeItem(std::move(item));
    // Relies on the box appending the new item at its end; a sorting box would make the recorded
    // index wrong.
    return fComboBox->getItemCount() - 1;
}

int TQVSelectBoxControl::firstIncludedIndex() const
{
    // With excluded entries hidden, whatever is listed is included, so the first item is the
    // answer without a search.
    if (!fComboBox || hideExcludedEntries())
        return 0;
    const int n = fComboBox->getItemCount();
    std::string buffer;
    for (int i = 0; i < n; ++i) {
        if (!containsNoCase(fComboBox->itemNameView(i, buffer), kNotIncludedSuffix))
            return i;
    }
    return 0;
}

bool TQVSelectBoxControl::hasOneIncludedEntry() const
{
    if (!fComboBox)
        return false;
    // Counted from the item texts rather than from the flags, since the flags belong to the
    // derived classes. The buffer is shared by the loop so that its room is reused.
    int included = 0;
    const int n = fComboBox->getItemCount();
    std::string buffer;
    for (int i = 0; i < n; ++i) {
        if (!containsNoCase(fComboBox->itemNameView(i, buffer), kNotIncludedSuffix))
            ++included;
    }
    return included == 1;
}

void TQVSelectBoxControl::setActualIndex(int aIndex, bool aForce)
{
    if (!fComboBox)
        return;
    if (hasOneIncludedEntry()) {
        if (fComboBox->getActualIndex() == -1)
            fComboBox->setActualIndex(0);
        if (!aForce)
            return;
    }
    // Unlike selectIndexIf, this hands aIndex on as it is, negative values included.
    fComboBox->setActualIndex(aIndex);
}

int TQVSelectBoxControl::getActualIndex() const
{
    return fComboBox ? fComboBox->getActualIndex() : -1;
}

void TQVSelectBoxControl::selectIndexIf(bool aFlag, int aIndex)
{
    // A negative index means the entry was not added; the selection then stays unchanged, as it
    // does when the flag is false.
    if (aFlag && fComboBox && aIndex >= 0)
        fComboBox->setActualIndex(aIndex);
}

bool TQVSelectBoxControl::comboLocked() const
{
    // A disabled box refuses stored codes unless the control was built with aSetIfDisabled.
    // Without a box this is false, and the later selectIndexIf does nothing.
    return fComboBox && !fComboBox->isEnabled() && !fSetIndexIfDisabled;
}

std::string TQVSelectBoxControl::getPureSelectedText() const
{
    // getActualIndex gives -1 without a box, so the range test also keeps fComboBox from being
    // used when it is null.
    const int i = getActualIndex();
    if (i < 0 || i >= fComboBox->getItemCount())
        return std::string();
    std::string text = fComboBox->getItemName(i);
    static const std::string marker = "(disabled)";
    // The position found in the lowered copy is applied to the original, so toLowerAscii must keep
    // the length. Blanks around the marker stay: "cone (disabled)" becomes "cone " with its
    // trailing blank.
    for (std::size_t pos; (pos = toLowerAscii(text).find(marker)) != std::string::npos;)
        text.erase(pos, marker.size());
    return text;
}

// ---------------------------------------------------------------- load method

TSelectLoadMethodControl::TSelectLoadMethodControl(bool aSetIfDisabled)
{
    fSetIndexIfDisabled = aSetIfDisabled;
    // The header's zero would name item 0; with -2, entryIndex reports the entries as not added
    // until fillItems has run.
    fIndex.fill(kNotAdded);
}

// Lists the classic method alone, so init finds at most one item and disables the box. The creep
// flag is still computed, so isAvailable can be true for creep while its entryIndex is -2.
TSelectLoadOnlyOandPMethodControl::TSelectLoadOnlyOandPMethodControl() : TSelectLoadMethodControl(false)
{
    fWithStandardMethods = false;
    fWithOandPMethods = true;
    fAddClassicOandP = true;
}

TSelectLoadWithOandPMethodControl::TSelectLoadWithOandPMethodControl(bool aSetIfDisabled)
    : TSelectLoadMethodControl(aSetIfDisabled)
{
    // Creep follows the standard methods. The classic method gets an availability flag as well but
    // is not listed, because fAddClassicOandP stays false.
    fWithOandPMethods = true;
    fAddCreepOandP = true;
}

void TSelectLoadMethodControl::initIndexes()
{
    const TLoadPageSwitches& s = fEnv.switches;
    const TLoadPageModes& m = fEnv.modes;
    const bool none = m.noModule;
    // A build switch that is set always wins over the mode rule. Most rules name the modes that
    // allow a method, with noModule among them; FitCurve and the two O&P rules instead name modes
    // that forbid it.
    auto set = [&](TLoadMethod aMethod, bool aSwitch, bool aRule) {
        fWith[static_cast<int>(aMethod)] = !aSwitch && aRule;
    };
    set(TLoadMethod::DefineNormalStress, s.noDefineNormalStress, none || m.critLoad);
    set(TLoadMethod::DefineIndenter, s.noDefineIndenter,
        none || m.tembrik || m.critLoad || m.glimvar || m.defineAnimation || m.postImpactHidden ||
            m.critLoadOptimum || m.singleContact || m.iStress);
    set(TLoadMethod::FitCurve, s.noFitCurve,
        !(m.critLoad || m.critLoadOptimum || m.tembrik || m.glimvar || m.postImpact || m.defineAnimation ||
          m.postImpactHidden || m.strelvoCreepMultiSpeed || m.iStress || m.singleContact || m.multiImpact));
    set(TLoadMethod::CalcFitCurve, s.noCalcFitCurve, none);
    set(TLoadMethod::LoadDots, s.noLoadDots, none || m.critLoad || m.lateralCalibration);
    set(TLoadMethod::IndenterDots, s.noIndenterDots, none);
    set(TLoadMethod::Impact, s.noImpact, none || m.postImpact);
    set(TLoadMethod::SingleRoughness, s.noSingleRoughness, none);
    set(TLoadMethod::MultiRoughness, s.noMultiRoughness, none);
    set(TLoadMethod::TimeDependingForce, s.noTimeDependingForce, none);
    set(TLoadMethod::Plasticity, s.noPlasticity, none);
    set(TLoadMethod::DefineSpeed, s.noDefineSpeed, none);
    set(TLoadMethod::DefineComplexStress, s.noDefineComplexStress, none || m.iStress);
    set(TLoadMethod::DropletImpact, s.noDropletImpact, none);
    set(TLoadMethod::ClassicOandP, s.noClassicOPFit,
        fWithOandPMethods && (!m.hasFlowControl || !(m.strelvo || m.strelvoSeries || m.critLoadOptimum)));
    set(TLoadMethod::CreepOandP, s.noCreepOPFit,
        fWithOandPMethods && !(m.postImpact || m.tembrik || m.glimvar || m.emodProfile || m.defineAnimation ||
                               m.postImpactHidden || m.critLoad || m.residualStress ||
                               m.residualStressReference || m.fitLayerHeight || m.nyFit ||
                               m.strelvoMultiLayer || m.strelvoLateral || m.critLoadOptimum || m.calotte));
    // DropletImpact marks the end of the standard methods here and in fillItems. A new standard
    // method has to stand before it in the enum, or both loops must be changed.
    if (!fWithStandardMethods) {
        for (int i = 0; i <= static_cast<int>(TLoadMethod::DropletImpact); ++i)
            fWith[i] = false;
    }
    if (!fWithOandPMethods) {
        fWith[static_cast<int>(TLoadMethod::ClassicOandP)] = false;
        fWith[static_cast<int>(TLoadMethod::CreepOandP)] = false;
    }
}

void TSelectLoadMethodControl::fillItems()
{
    fComboBox->clear();
    // Reset first because groups that are not listed below get no new index; a second init would
    // otherwise leave them with stale ones.
    fIndex.fill(kNotAdded);
    auto add = [&](TLoadMethod aMethod) {
        const int i = static_cast<int>(aMethod);
        const bool pin = aMethod == TLoadMethod::DefineIndenter && fEnv.modes.glimvar;
        fIndex[i] = addEntry(fWith[i], pin ? "define pin" : kLoadMethods[i].text);
    };
    if (fWithStandardMethods) {
        for (int i = 0; i <= static_cast<int>(TLoadMethod::DropletImpact); ++i)
            add(static_cast<TLoadMethod>(i));
    }
    if (fWithOandPMethods) {
        if (fAddClassicOandP)
            add(TLoadMethod::ClassicOandP);
        if (fAddCreepOandP)
            add(TLoadMethod::CreepOandP);
    }
}

void TSelectLoadMethodControl::selectMethod(TLoadMethod aMethod)
{
    const int i = static_cast<int>(aMethod);
    // The flag comes from the guard but the index from the method itself. So with FitCurve
    // available, a listed "calculate load-depth curve" can be selected even if its own flag is
    // false; isPossibleSelection then answers false.
    selectIndexIf(fWith[static_cast<int>(kLoadMethods[i].guard)], fIndex[i]);
}

int TSelectLoadMethodControl::getUniqueIndex() const
{
    for (int i = 0; i < static_cast<int>(TLoadMethod::Count); ++i) {
        // Entries with code 0 are passed over, so selecting one of them gives 100, the same answer
        // as an empty selection.
        if (kLoadMethods[i].code != 0 && isSelectedIndex(fIndex[i]))
            return kLoadMethods[i].code;
    }
    return 100;
}

void TSelectLoadMethodControl::setUniqueIndex(int aIndex)
{
    if (comboLocked())
        return;
    // An unknown code leaves the selection alone, and so does 0, which stands for "no code" in the
    // table.
    for (int i = 0; i < static_cast<int>(TLoadMethod::Count); ++i) {
        if (kLoadMethods[i].code != 0 && kLoadMethods[i].code == aIndex) {
            selectMethod(static_cast<TLoadMethod>(i));
            return;
        }
    }
}

bool TSelectLoadMethodControl::isPossibleSelection() const
{
    for (int i = 0; i < static_cast<int>(TLoadMethod::Count); ++i) {
        // The classic method is left out of the check, so selecting it answers true whatever its
        // flag says.
        if (static_cast<TLoadMethod>(i) == TLoadMethod::ClassicOandP)
            continue;
        if (isSelectedIndex(fIndex[i]))
            return fWith[i];
    }
    return true;
}

void TSelectLoadMethodControl::applyLanguage(const ILanguageData& aData)
{
    // The index is negative when the entry was not added. Filling the box again restores the
    // built-in text, so the language text has to be applied after init.
    const int i = entryIndex(TLoadMethod::DefineIndenter);
    if (i >= 0 && fComboBox)
        fComboBox->changeItem(i, aData.getLanguageData(kDefineIndenterText));
}

// ---------------------------------------------------------------- indenter kind

TSelectIndenterKindControl::TSelectIndenterKindControl(bool aSetIfDisabled)
{
    fSetIndexIfDisabled = aSetIfDisabled;
    fIndex.fill(kNotAdded);
}

TSelectIndenterKindWithXFitControl::TSelectIndenterKindWithXFitControl(bool aSetIfDisabled)
    : TSelectIndenterKindControl(aSetIfDisabled)
{
    // Adds the XIndenterFit entry after the six basic shapes. The flag must be set before init,
    // which reads it both for the availability and for the list.
    fWithFitKinds = true;
}

TNullSelectIndenterKindControl::TNullSelectIndenterKindControl() : TSelectIndenterKindControl(false)
{
    clearAvailability();
}

// init calls this, so the override keeps the base rules from making entries available again. The
// six basic shapes are still listed with the suffix unless the mode hides them, and getUniqueIndex
// stays at 200.
void TNullSelectIndenterKindControl::initIndexes()
{
    clearAvailability();
}

bool TSelectIndenterKindControl::sphereRule() const
{
    const TLoadPageModes& m = fEnv.modes;
    const bool excluded = m.strelvo || m.strelvoLateral || m.residualStress || m.residualStressReference ||
                          m.indentationStressStrainCurves || m.nyFit || m.strelvoErrorEstimate;
    // The listed modes matter only together with flow control; without it the standard shapes are
    // allowed.
    return !m.hasFlowControl || !excluded;
}

// fillItems is inherited, so the other basic shapes still appear with the suffix. In modes that
// hide them, an available sphere is the one item left and init disables the box.
void TSelectIndenterKindOnlySphereControl::initIndexes()
{
    clearAvailability();
    setAvailable(TIndenterKind::Sphere, !fEnv.switches.noSphere && sphereRule());
}

void TSelectIndenterKindControl::initIndexes()
{
    const TLoadPageSwitches& s = fEnv.switches;
    const TLoadPageModes& m = fEnv.modes;
    // Kinds without a rule below, such as Berkowich or AFMScan, stay unavailable, and so do the
    // optional groups whose flag is off.
    clearAvailability();
    const bool standard = sphereRule();
    const bool notGlimvar = !m.hasFlowControl || !m.glimvar;
    const bool asCone = standard && notGlimvar;
    setAvailable(TIndenterKind::Sphere, !s.noSphere && standard);
    setAvailable(TIndenterKind::Paraboloid, !s.noParaboloid && standard);
    setAvailable(TIndenterKind::Cone, !s.noConeWithRoundTip && asCone);
    setAvailable(TIndenterKind::FlatPunch, !s.noFlatPunch && asCone);
    // tembrik and critLoad exclude this shape even without flow control, unlike the modes in
    // sphereRule.
    setAvailable(TIndenterKind::CustomerDefined,
                 !s.noCustomerDefinedIndenter && asCone && !m.tembrik && !m.critLoad);
    // Does not depend on sphereRule: with flow control in strelvo mode the sphere is excluded
    // while this shape remains available.
    setAvailable(TIndenterKind::ExpShaped, !s.noExpShapedIndenter && notGlimvar);
    if (fWithOandPKinds)
        setAvailable(TIndenterKind::AreaFunction, !s.noClassicOPFit);
    if (fWithFitKinds) {
        // The same modes as in sphereRule, but here they exclude the kind with or without flow
        // control.
        const bool excluded = m.strelvo || m.strelvoLateral || m.residualStress ||
                              m.residualStressReference || m.indentationStressStrainCurves || m.nyFit ||
                              m.strelvoErrorEstimate;
        setAvailable(TIndenterKind::XFit, !s.noXIndenterFit && !excluded);
    }
    if (fWithTimeDependingKinds)
        setAvailable(TIndenterKind::TimeDepending, !s.noCreepOPFit && !m.nyFit);
}

void TSelectIndenterKindControl::fillItems()
{
    fComboBox->clear();
    fIndex.fill(kNotAdded);
    auto add = [&](TIndenterKind aKind) {
        const int i = static_cast<int>(aKind);
        fIndex[i] = addEntry(fWith[i], kIndenterKinds[i].text);
    };
    // The groups are added in enum order. An entry of a group that is switched off keeps -2 and
    // can be neither selected nor reported.
    if (fWithIndenterKinds) {
        for (int i = 0; i <= static_cast<int>(TIndenterKind::ExpShaped); ++i)
            add(static_cast<TIndenterKind>(i));
    }
    if (fWithOandPKinds) {
        for (int i = static_cast<int>(TIndenterKind::AreaFunction);
             i <= static_cast<int>(TIndenterKind::CubeCornerRoundTip); ++i)
            add(static_cast<TIndenterKind>(i));
    }
    if (fWithFitKinds)
        add(TIndenterKind::XFit);
    if (fWithTimeDependingKinds)
        add(TIndenterKind::TimeDepending);
}

bool TSelectIndenterKindControl::isKind(TIndenterKind aKind) const
{
    const int i = static_cast<int>(aKind);
    return fWith[i] && isSelectedIndex(fIndex[i]);
}

void TSelectIndenterKindControl::selectKind(TIndenterKind aKind)
{
    const int i = static_cast<int>(aKind);
    // Uses the kind's own flag, where the load methods use a guard.
    selectIndexIf(fWith[i], fIndex[i]);
}

int TSelectIndenterKindControl::getUniqueIndex() const
{
    for (int i = 0; i < static_cast<int>(TIndenterKind::Count); ++i) {
        // isKind asks for availability too, so a selected item marked as not included falls
        // through to 200, the sphere's code.
        if (isKind(static_cast<TIndenterKind>(i)))
            return kIndenterKinds[i].code;
    }
    return 200;
}

void TSelectIndenterKindControl::setUniqueIndex(int aIndex)
{
    if (comboLocked())
        return;
    for (int i = 0; i < static_cast<int>(TIndenterKind::Count); ++i) {
        if (kIndenterKinds[i].code == aIndex) {
            // A code whose kind is unavailable or not listed changes nothing: 206 has no effect in
            // a control built without the fit kinds.
            selectKind(static_cast<TIndenterKind>(i));
            return;
        }
    }
}

// ---------------------------------------------------------------- roughness

void TSelectRoughnessKindControl::initIndexes()
{
    // The inclined contact is unavailable in every mode: it is listed with the suffix, or left out
    // where excluded entries are hidden.
    fWith = {true, true, false};
}

void TSelectRoughnessKindControl::fillItems()
{
    fComboBox->clear();
    // Each of the three indexes is assigned here, so no reset is needed beforehand.
    for (int i = 0; i < 3; ++i)
        fIndex[i] = addEntry(fWith[i], kRoughnessKinds[i]);
}

void TSelectRoughnessKindControl::selectKind(TRoughnessKind aKind)
{
    const int i = static_cast<int>(aKind);
    selectIndexIf(fWith[i], fIndex[i]);
}

int TSelectRoughnessKindControl::getUniqueIndex() const
{
    if (isConforming())
        return 300;
    if (isTipToTip())
        return 301;
    // Stands for the inclined contact and also for a box without a selection.
    return 302;
}

void TSelectRoughnessKindControl::setUniqueIndex(int aIndex)
{
    // The range test keeps the flag and index arrays within bounds: 301 gives position 1, tip to
    // tip. 302 passes the test, but selectKind leaves the selection as it is because that kind's
    // flag is false. comboLocked is not asked, so a disabled box takes the code too.
    if (aIndex >= 300 && aIndex <= 302)
        selectKind(static_cast<TRoughnessKind>(aIndex - 300));
}

} // namespace lamivex
