#pragma once
// The select boxes of the load page: load method, indenter kind and roughness
// kind. A control owns the list of its possible entries, decides from the
// build switches and the analysis mode which are available, fills the
// drop-down, remembers the item index each entry received (-2 when it was not
// added) and converts the selection to and from the stable code the project
// stores (load methods 100-114, indenter kinds 200-216, roughness 300-302).
//
// A control reaches its drop-down only through TComboBoxForSelectControl and
// owns that wrapper, never the box behind it.

#include "app/modules/PageInterfaces.h"
#include "app/services/LanguageTexts.h"
#include "pages/load/LoadPageEnvironment.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace lamivex {

// A drop-down as the select controls see it; item indexes from 0, -1 when
// nothing is selected.
class TComboBoxForSelectControl {
public:
    virtual ~TComboBoxForSelectControl() = default;
    virtual int getItemCount() const = 0;
    virtual std::string getItemName(int aIndex) const = 0;
    // The item's text without a copy where the box holds it as a string;
    // other boxes copy it into aBuffer (whose room is used again).
    virtual std::string_view itemNameView(int aIndex, std::string& aBuffer) const
    {
        aBuffer = getItemName(aIndex);
        return aBuffer;
    }
    virtual void setEnabled(bool aEnable) = 0;
    virtual void setDropDownListStyle() = 0;
    virtual void setActualIndex(int aIndex) = 0;
    virtual int getActualIndex() const = 0;
    virtual void hide() = 0;
    virtual void addItem(const std::string& aItem) = 0;
    // An item the caller gives up; boxes that hold strings keep it as it is.
    virtual void takeItem(std::string aItem) { addItem(aItem); }
    virtual void clear() = 0;
    virtual bool isEnabled() const = 0;
    virtual void changeItem(int aIndex, const std::string& aItem) = 0;
};
using TComboBoxForSelectControlPtr = std::unique_ptr<TComboBoxForSelectControl>;

// The owner handed to the controls: each query negates the build switch of
// the same name. The controls of this page read the switches themselves.
class TStandardSelectBoxControlOwner : public ISelectBoxControlOwner {
public:
    explicit TStandardSelectBoxControlOwner(TLoadPageSwitches aSwitches = {}) : fS(aSwitches) {}
    int getSelectedIndex() const override { return 0; }
    bool withDefineNormalStress() const { return !fS.noDefineNormalStress; }
    bool withDefineComplexStress() const { return !fS.noDefineComplexStress; }
    bool withDefineIndenter() const { return !fS.noDefineIndenter; }
    bool withFitCurve() const { return !fS.noFitCurve; }
    bool withLoadDots() const { return !fS.noLoadDots; }
    bool withIndenterDots() const { return !fS.noIndenterDots; }
    bool withSingleRoughness() const { return !fS.noSingleRoughness; }
    bool withMultiRoughness() const { return !fS.noMultiRoughness; }
    bool withTimeDependingForce() const { return !fS.noTimeDependingForce; }
    bool withPlasticity() const { return !fS.noPlasticity; }
    bool withDefineSpeed() const { return !fS.noDefineSpeed; }

private:
    TLoadPageSwitches fS;
};

// The text an unavailable entry carries when it is listed anyway.
inline constexpr const char* kNotIncludedSuffix = " (not included)";

class TQVSelectBoxControl {
public:
    virtual ~TQVSelectBoxControl() = default;

    // Connects and fills the box; the first included item is selected, a
    // box of one item is disabled (and hidden when hideWhenSingle).
    void init(TComboBoxForSelectControlPtr aCombo, std::shared_ptr<ISelectBoxControlOwner> aOwner,
              const TLoadPageEnvironment& aEnvironment);
    virtual int getUniqueIndex() const = 0;
    virtual void setUniqueIndex(int aIndex) = 0;
    // The selected item's text without any "(disabled)" marker.
    std::string getPureSelectedText() const;
    // With exactly one included entry the selection stays (an empty one
    // becomes item 0) unless aForce.
    void setActualIndex(int aIndex, bool aForce);
    int getActualIndex() const;
    // The item the first included entry received; 0 when none is included.
    int firstIncludedIndex() const;
    bool hasOneIncludedEntry() const;
    TComboBoxForSelectControl* combo() const { return fComboBox.get(); }

protected:
    virtual void fillItems() = 0;
    virtual void initIndexes() = 0;
    virtual bool hideWhenSingle() const { return false; }
    // Adds the entry (unavailable ones with the suffix, or not at all in the
    // modes that hide them) and answers its item index, -2 when not added.
    int addEntry(bool aAvailable, std::string_view aText);
    bool isSelectedIndex(int aIndex) const { return aIndex >= 0 && getActualIndex() == aIndex; }
    void selectIndexIf(bool aFlag, int aIndex);
    bool hideExcludedEntries() const;
    bool comboLocked() const;

    TComboBoxForSelectControlPtr fComboBox;
    std::shared_ptr<ISelectBoxControlOwner> fOwner;
    TLoadPageEnvironment fEnv;
    bool fSetIndexIfDisabled = false;
};

// The load methods, in the order of the box.
enum class TLoadMethod : int {
    DefineNormalStress,
    DefineIndenter,
    FitCurve,
    CalcFitCurve,
    LoadDots,
    IndenterDots,
    Impact,
    SingleRoughness,
    MultiRoughness,
    TimeDependingForce,
    Plasticity,
    DefineSpeed,
    DefineComplexStress,
    DropletImpact,
    ClassicOandP,
    CreepOandP,
    Count
};

class TSelectLoadMethodControl : public TQVSelectBoxControl, public ILanguageSelfChange {
public:
    explicit TSelectLoadMethodControl(bool aSetIfDisabled);

    int getUniqueIndex() const override;
    void setUniqueIndex(int aIndex) override;
    // Renames the define-indenter entry to language text 300.
    void applyLanguage(const ILanguageData& aData) override;

    bool isMethod(TLoadMethod aMethod) const { return isSelectedIndex(entryIndex(aMethod)); }
    void selectMethod(TLoadMethod aMethod);
    bool isAvailable(TLoadMethod aMethod) const { return fWith[static_cast<int>(aMethod)]; }
    int entryIndex(TLoadMethod aMethod) const { return fIndex[static_cast<int>(aMethod)]; }

    bool isDefineNormalStress() const { return isMethod(TLoadMethod::DefineNormalStress); }
    bool isDefineIndenter() const { return isMethod(TLoadMethod::DefineIndenter); }
    bool isFitCurve() const { return isMethod(TLoadMethod::FitCurve); }
    bool isCalcFitCurve() const { return isMethod(TLoadMethod::CalcFitCurve); }
    bool isLoadDot() const { return isMethod(TLoadMethod::LoadDots); }
    bool isIndenterDot() const { return isMethod(TLoadMethod::IndenterDots); }
    bool isImpact() const { return isMethod(TLoadMethod::Impact); }
    bool isSingleRoughness() const { return isMethod(TLoadMethod::SingleRoughness); }
    bool isMultiRoughness() const { return isMethod(TLoadMethod::MultiRoughness); }
    bool isTimeDependingForce() const { return isMethod(TLoadMethod::TimeDependingForce); }
    bool isPlasticity() const { return isMethod(TLoadMethod::Plasticity); }
    bool isDefineSpeed() const { return isMethod(TLoadMethod::DefineSpeed); }
    bool isDefineComplexStress() const { return isMethod(TLoadMethod::DefineComplexStress); }
    bool isDropletImpact() const { return isMethod(TLoadMethod::DropletImpact); }
    bool isClassicOandP() const { return isMethod(TLoadMethod::ClassicOandP); }
    bool isCreepOandP() const { return isMethod(TLoadMethod::CreepOandP); }
    bool fitCurvePossible() const { return isAvailable(TLoadMethod::FitCurve); }
    bool defineComplexStressPossible() const { return isAvailable(TLoadMethod::DefineComplexStress); }
    bool withLoadDotPage() const { return isAvailable(TLoadMethod::LoadDots); }
    bool withIndenterDotPage() const { return isAvailable(TLoadMethod::IndenterDots); }
    bool isMultiParaboloid() const { return false; }
    // The availability of the selected entry; true when none is selected.
    bool isPossibleSelection() const;

protected:
    void fillItems() override;
    void initIndexes() override;

    bool fWithStandardMethods = true;
    bool fWithOandPMethods = false;
    bool fAddClassicOandP = false;
    bool fAddCreepOandP = false;

private:
    std::array<bool, static_cast<int>(TLoadMethod::Count)> fWith{};
    std::array<int, static_cast<int>(TLoadMethod::Count)> fIndex{};
};

class TSelectLoadOnlyOandPMethodControl : public TSelectLoadMethodControl {
public:
    TSelectLoadOnlyOandPMethodControl();
};

class TSelectLoadWithOandPMethodControl : public TSelectLoadMethodControl {
public:
    explicit TSelectLoadWithOandPMethodControl(bool aSetIfDisabled);
};

// The indenter kinds, in the order of the box.
enum class TIndenterKind : int {
    Sphere,
    Paraboloid,
    Cone,
    FlatPunch,
    CustomerDefined,
    ExpShaped,
    AreaFunction,
    Berkowich,
    Vickers,
    CubeCorner,
    AFMScan,
    ProfileScan,
    BerkowichRoundTip,
    VickersRoundTip,
    CubeCornerRoundTip,
    XFit,
    TimeDepending,
    Count
};

class TSelectIndenterKindControl : public TQVSelectBoxControl {
public:
    explicit TSelectIndenterKindControl(bool aSetIfDisabled);

    int getUniqueIndex() const override;
    void setUniqueIndex(int aIndex) override;

    // True only for an available entry whose item is selected.
    bool isKind(TIndenterKind aKind) const;
    // Selects only an available entry.
    void selectKind(TIndenterKind aKind);
    bool isAvailable(TIndenterKind aKind) const { return fWith[static_cast<int>(aKind)]; }
    int entryIndex(TIndenterKind aKind) const { return fIndex[static_cast<int>(aKind)]; }

    bool isSphere() const { return isKind(TIndenterKind::Sphere); }
    bool isParaboloid() const { return isKind(TIndenterKind::Paraboloid); }
    bool isCone() const { return isKind(TIndenterKind::Cone); }
    bool isFlatPunch() const { return isKind(TIndenterKind::FlatPunch); }
    bool isCustomerDefined() const { return isKind(TIndenterKind::CustomerDefined); }
    bool isExpShaped() const { return isKind(TIndenterKind::ExpShaped); }
    bool isAreaFunction() const { return isKind(TIndenterKind::AreaFunction); }
    bool isXFit() const { return isKind(TIndenterKind::XFit); }

protected:
    void fillItems() override;
    void initIndexes() override;
    void clearAvailability() { fWith.fill(false); }
    void setAvailable(TIndenterKind aKind, bool aValue) { fWith[static_cast<int>(aKind)] = aValue; }
    bool sphereRule() const;

    bool fWithIndenterKinds = true;
    bool fWithOandPKinds = false;
    bool fWithFitKinds = false;
    bool fWithTimeDependingKinds = false;

private:
    std::array<bool, static_cast<int>(TIndenterKind::Count)> fWith{};
    std::array<int, static_cast<int>(TIndenterKind::Count)> fIndex{};
};

class TSelectIndenterKindWithXFitControl : public TSelectIndenterKindControl {
public:
    explicit TSelectIndenterKindWithXFitControl(bool aSetIfDisabled);
};

// Every entry unavailable: answers the defaults of an unselected box.
class TNullSelectIndenterKindControl : public TSelectIndenterKindControl {
public:
    TNullSelectIndenterKindControl();

protected:
    void initIndexes() override;
};

class TSelectIndenterKindOnlySphereControl : public TSelectIndenterKindControl {
public:
    using TSelectIndenterKindControl::TSelectIndenterKindControl;

protected:
    void initIndexes() override;
};

enum class TRoughnessKind : int { Conforming, TipToTip, Inclined, Count };

class TSelectRoughnessKindControl : public TQVSelectBoxControl {
public:
    int getUniqueIndex() const override;
    // Applies 300, 301 and 302 whatever the box's state.
    void setUniqueIndex(int aIndex) override;
    bool isKind(TRoughnessKind aKind) const { return isSelectedIndex(fIndex[static_cast<int>(aKind)]); }
    void selectKind(TRoughnessKind aKind);
    bool isConforming() const { return isKind(TRoughnessKind::Conforming); }
    bool isTipToTip() const { return isKind(TRoughnessKind::TipToTip); }
    bool isInclined() const { return isKind(TRoughnessKind::Inclined); }

protected:
    void fillItems() override;
    void initIndexes() override;

private:
    std::array<bool, 3> fWith{};
    std::array<int, 3> fIndex{-2, -2, -2};
};

} // namespace lamivex
