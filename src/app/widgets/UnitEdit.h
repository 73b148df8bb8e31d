#pragma once
// The unit edits of physical inputs: a number edit with a unit selector
// beside it. The program reads and writes the value in one fixed standard
// unit per quantity (N, µm, µm², GPa, µJ, µm/s); the edit shows it in the
// unit in which the number lies between 1 and 1000 (1 and 10^6 for areas).
// Unit index 0 is the largest unit. In an ini section a unit edit named N
// stores N + "_value" (the number in the shown unit) and N + "_unit" (the
// unit index).
//
// Ownership: the edit owns its number edit component and its GUI adapter;
// the controls belong to the owner form given at creation.

#include "app/widgets/NativeControls.h"
#include "app/widgets/NumberEdit.h"

#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class IOrvikIniFile;

// One quantity: its units (index 0 the largest), the standard unit, the
// decimal exponent between neighbouring units and the extra selector width.
struct TUnitQuantity {
    std::vector<std::string> units;
    int standardIndex;
    int unitFactor;
    int extraSelectorWidth;
};

const TUnitQuantity& stressQuantity(); // "TPa" ... "Pa", standard "GPa"
const TUnitQuantity& energyQuantity(); // "kJ" ... "nJ", standard "µJ"
const TUnitQuantity& loadQuantity();   // "kN" ... "fN", standard "N"
const TUnitQuantity& meterQuantity();  // "m" ... "fm", standard "µm"
const TUnitQuantity& areaQuantity();   // "m²" ... "nm²", standard "µm²"
const TUnitQuantity& speedQuantity();  // "m/s" ... "nm/s", standard "µm/s"

// Conversions between units use exact powers of ten (a division for
// negative exponents), so that 500 MPa reads as exactly 0.5 GPa.
// The number of aValue fitted to a unit: starting at aIndex, the unit moves
// towards larger units while |v| >= 10^aFactor and towards smaller ones
// while 0 < |v| < 1, never beyond the ends of a list of aCount units.
struct TFittedValue {
    double value;
    int index;
};
TFittedValue fitValueToUnitIndex(double aValue, int aIndex, int aCount, int aFactor);

// The selector width for a quantity's extra width: 51 + extra, and 8 more
// above 96 dots per inch.
int unitSelectorWidth(int aExtraWidth, int aScreenDpi);

// The unit selector and the frame that carries value edit and selector.
class IUnitEditGUI {
public:
    virtual ~IUnitEditGUI() = default;
    virtual void setUnitItems(const std::vector<std::string>& aItems) = 0;
    virtual std::vector<std::string> getUnitItems() = 0;
    // -1 when no unit is selected.
    virtual int getComboIndex() = 0;
    virtual void setComboIndex(int aIndex) = 0;
    virtual void setSelectorWidth(int aWidth) = 0;
    virtual int getScreenDpi() = 0;
    // Frame position and width; the value edit takes the width less the
    // selector and a gap of 6.
    virtual void setPosition(int aLeft, int aTop, int aWidth) = 0;
    virtual int getLeft() = 0;
    virtual int getTop() = 0;
    virtual bool isVisible() = 0;
    virtual void setVisibility(bool aVis) = 0;
    virtual void bringToFront() = 0;
    // The widget the frame sits on.
    virtual TNativeComponent getComponentParent() = 0;
    virtual void moveLeft(int aValue) = 0;
    virtual void alignToRight() = 0;
    virtual void alignToLeftBottom() = 0;
    // Selector and frame.
    virtual void setEnabled(bool aValue) = 0;
    virtual void setSelectorFontSize(int aSize) = 0;
};

class TUnitEditComp {
public:
    // Value 0 in the standard unit. The GUI calls unitComboSelect when the
    // user chooses a unit.
    TUnitEditComp(const TUnitQuantity& aQuantity, std::unique_ptr<IUnitEditGUI> aGui,
                  std::unique_ptr<TFloatEditComp> aEdit);
    virtual ~TUnitEditComp() = default;
    TUnitEditComp(const TUnitEditComp&) = delete;
    TUnitEditComp& operator=(const TUnitEditComp&) = delete;

    double getValueInStandardUnit();
    // Shows aValue in the standard unit, then refits.
    void setValueInStandardUnit(double aValue);
    // The value edit's number as general number text, in the shown unit.
    std::string getEditText();
    // Raises ConvertError for a text that is no number; the unit stays.
    void setEditText(const std::string& aText);
    // Selects the unit, sets the number and refits; raises ConvertError
    // for a text that is no number (the unit is selected by then).
    void setEditAndComboText(const std::string& aText, int aIndex);
    void copyValues(TUnitEditComp& aFrom);
    void fitValueToUnit();

    int getComboIndex();
    // An index outside the list selects the standard unit.
    void setComboIndex(int aIndex);
    int getStandardComboIndex() const { return fStandardCBIndex; }
    std::vector<std::string> getUnitItems() { return fGui->getUnitItems(); }

    void loadFromIni(IOrvikIniFile& aIniLoad, const std::string& aSection, const std::string& aName,
                     const std::string& aDefText, int aDefUnit);
    void saveToIni(IOrvikIniFile& aIniSave, const std::string& aSection, const std::string& aName);

    // Passed on to the value edit as well; choosing a unit also reports a change.
    void setCaller(IDecimalEditCaller* aCaller, int aCompIdx);
    // The user chose a unit: the shown number is kept and now means that unit.
    void unitComboSelect();

    void setPosition(int aLeft, int aTop, int aWidth) { fGui->setPosition(aLeft, aTop, aWidth); }
    int getLeft() { return fGui->getLeft(); }
    int getTop() { return fGui->getTop(); }
    bool isVisible() { return fGui->isVisible(); }
    void setVisibility(bool aVis) { fGui->setVisibility(aVis); }
    void bringToFront() { fGui->bringToFront(); }
    TNativeComponent getComponentParent() { return fGui->getComponentParent(); }
    void moveLeft(int aValue) { fGui->moveLeft(aValue); }
    void alignToRight() { fGui->alignToRight(); }
    void alignToLeftBottom() { fGui->alignToLeftBottom(); }
    void enable();
    void disable();
    void setColor(std::uint32_t aCol) { fEdit->setColor(aCol); }
    void setHint(const std::string& aHint) { fEdit->setHint(aHint); }
    void setSmallSize();

    TFloatEditComp& getValueEdit() { return *fEdit; }
    IUnitEditGUI& getGui() { return *fGui; }

private:
    void fillUnitList(const TUnitQuantity& aQuantity);

    IDecimalEditCaller* fCaller = nullptr;
    int fCompIndex = 0;
    std::unique_ptr<IUnitEditGUI> fGui;
    std::unique_ptr<TFloatEditComp> fEdit;
    int fStandardCBIndex = 0;
    int fUnitFactor = 3;
};

void setUnitEditEnabled(TUnitEditComp& aEdit, bool aValue);

// The quantities, each with its getter and setter in the standard unit.
class TUnitEditStress : public TUnitEditComp {
public:
    TUnitEditStress(std::unique_ptr<IUnitEditGUI> aGui, std::unique_ptr<TFloatEditComp> aEdit)
        : TUnitEditComp(stressQuantity(), std::move(aGui), std::move(aEdit))
    {
    }
    double getInGigaPascal() { return getValueInStandardUnit(); }
    void setInGigaPascal(double aValue) { setValueInStandardUnit(aValue); }
};

class TUnitEditEnergy : public TUnitEditComp {
public:
    TUnitEditEnergy(std::unique_ptr<IUnitEditGUI> aGui, std::unique_ptr<TFloatEditComp> aEdit)
        : TUnitEditComp(energyQuantity(), std::move(aGui), std::move(aEdit))
    {
    }
    double getInMicroJoule() { return getValueInStandardUnit(); }
    void setInMicroJoule(double aValue) { setValueInStandardUnit(aValue); }
};

class TUnitEditLoad : public TUnitEditComp {
public:
    TUnitEditLoad(std::unique_ptr<IUnitEditGUI> aGui, std::unique_ptr<TFloatEditComp> aEdit)
        : TUnitEditComp(loadQuantity(), std::move(aGui), std::move(aEdit))
    {
    }
    double getInNewton() { return getValueInStandardUnit(); }
    void setInNewton(double aValue) { setValueInStandardUnit(aValue); }
};

class TUnitEditMeter : public TUnitEditComp {
public:
    TUnitEditMeter(std::unique_ptr<IUnitEditGUI> aGui, std::unique_ptr<TFloatEditComp> aEdit)
        : TUnitEditComp(meterQuantity(), std::move(aGui), std::move(aEdit))
    {
    }
    double getInMicroMeter() { return getValueInStandardUnit(); }
    void setInMicroMeter(double aValue) { setValueInStandardUnit(aValue); }
};

class TUnitEditArea : public TUnitEditComp {
public:
    TUnitEditArea(std::unique_ptr<IUnitEditGUI> aGui, std::unique_ptr<TFloatEditComp> aEdit)
        : TUnitEditComp(areaQuantity(), std::move(aGui), std::move(aEdit))
    {
    }
    double getInMicroSquareMeter() { return getValueInStandardUnit(); }
    void setInMicroSquareMeter(double aValue) { setValueInStandardUnit(aValue); }
};

class TUnitEditSpeed : public TUnitEditComp {
public:
    TUnitEditSpeed(std::unique_ptr<IUnitEditGUI> aGui, std::unique_ptr<TFloatEditComp> aEdit)
        : TUnitEditComp(speedQuantity(), std::move(aGui), std::move(aEdit))
    {
    }
    double getInMicroMeterPerSecond() { return getValueInStandardUnit(); }
    void setInMicroMeterPerSecond(double aValue) { setValueInStandardUnit(aValue); }
};

} // namespace lamivex
