#pragma once
// The number edits of pages and dialogs: TFloatEditComp for floating-point
// values and TIntegerEditComp for integers. Each is split three ways: the
// component the pages hold, a logic object that decides (key filter, check
// on leaving the field, text/value conversion) and a GUI adapter over one
// toolkit edit control (IDecimalEditGUI). The owner of an edit hears of
// changes and of the user leaving the field through IDecimalEditCaller.
//
// Ownership: the component owns its logic, the logic owns the adapter, and
// the adapter refers to the logic by a plain pointer that the logic clears
// when it goes. The edit control itself belongs to its form.

#include <cstdint>
#include <memory>
#include <string>

namespace lamivex {

class IDecimalEditLogic;

// Colours are 0x00BBGGRR values.
class IDecimalEditGUI {
public:
    virtual ~IDecimalEditGUI() = default;
    virtual std::string getContent() = 0;
    // Replaces the text; the control reports it as a change (DoChange).
    virtual void setContent(const std::string& aTxt) = 0;
    virtual void setEnabled(bool aValue) = 0;
    virtual void setPosition(int aLeft, int aTop, int aWidth) = 0;
    virtual void setVisibility(bool aValue) = 0;
    // Routes the control's enter, exit, key and change events to aLogic
    // (none: the events go nowhere).
    virtual void setLogicClass(IDecimalEditLogic* aLogic) = 0;
    // The font colour, not the background.
    virtual void setColor(std::uint32_t aCol) = 0;
    virtual void alignToRightTop() = 0;
    virtual void alignToLeftBottom() = 0;
    virtual void moveLeft(int aDiff) = 0;
    virtual void moveUp(int aDiff) = 0;
    virtual bool isVisible() = 0;
    virtual void setFontSize(int aSize) = 0;
    virtual void setWidth(int aWidth) = 0;
    virtual int getWidth() = 0;
    virtual void setHint(const std::string& aHint) = 0;
    // Whether the Ctrl key is held at this moment (for the edit shortcuts).
    virtual bool isCtrlKeyDown() = 0;
};

class IDecimalEditLogic {
public:
    virtual ~IDecimalEditLogic() = default;
    virtual void DoEnter() = 0;
    virtual void DoExit() = 0;
    // Key is one typed character; set to 0 when the edit must ignore it.
    virtual void KeyPress(char32_t& Key) = 0;
    virtual void DoChange() = 0;
};

// Implemented by the owner of edits; aIdx is the index the owner gave the edit.
class IDecimalEditCaller {
public:
    virtual ~IDecimalEditCaller() = default;
    virtual void decimalEditLeaved(int aIdx) = 0;
    virtual void decimalEditChanged(int aIdx) = 0;
};

// Characters of the editing shortcuts Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Y.
bool isEditShortcutKey(char32_t aKey, bool aCtrlDown);

// Integer text: decimal with an optional sign, or hexadecimal after "$" or
// "0x". Answers false for no number or a number beyond 32 bits.
bool parseIntegerText(const std::string& aText, std::int32_t& aValue);

class TDecimalEditLogic : public IDecimalEditLogic {
public:
    explicit TDecimalEditLogic(std::unique_ptr<IDecimalEditGUI> aGui);
    ~TDecimalEditLogic() override;
    TDecimalEditLogic(const TDecimalEditLogic&) = delete;
    TDecimalEditLogic& operator=(const TDecimalEditLogic&) = delete;

    // Remembers the text of entry.
    void DoEnter() override;
    // An invalid text is set back to the text of entry; the caller is told
    // that the field was left in every case.
    void DoExit() override;
    void KeyPress(char32_t& Key) override;
    void DoChange() override;

    // aCaller may be none.
    void setCaller(IDecimalEditCaller* aCaller, int aCompIndex);
    int getComponentIndex() const { return fCompIdx; }
    IDecimalEditGUI& getGui() { return *fGui; }

protected:
    // Checks (and may correct) the text when the field is left.
    virtual bool validateContent() = 0;
    // Digits, backspace, the edit shortcuts, and one minus sign.
    virtual bool isAllowedKey(char32_t aKey);
    bool contentContains(char aChar);

    std::string fContent;
    IDecimalEditCaller* fCaller = nullptr;
    std::int32_t fCompIdx = 0;
    std::unique_ptr<IDecimalEditGUI> fGui;
};

// fMin = fMax = 0 means no limits. fLastValue is the last value set or read
// successfully, 1.0 at first.
class TFloatEditLogic : public TDecimalEditLogic {
public:
    explicit TFloatEditLogic(std::unique_ptr<IDecimalEditGUI> aGui);

    // The text as a number; a text that is no number reads as the last good value.
    double getValue();
    // Shows aValue in the general number text; no limit is applied.
    void setValue(double aValue);
    double getMinValue() const { return fMin; }
    double getMaxValue() const { return fMax; }
    void setMinValue(double aValue) { fMin = aValue; }
    void setMaxValue(double aValue) { fMax = aValue; }
    void setHint(const std::string& aHint) { fGui->setHint(aHint); }

protected:
    // No number: false. Out of limits: the text becomes the exceeded limit.
    bool validateContent() override;
    // Also one decimal separator ("," or ".") and one exponent sign.
    bool isAllowedKey(char32_t aKey) override;

private:
    double fMin = 0;
    double fMax = 0;
    double fLastValue = 1.0;
};

// fMin = fMax = 0 means no limits; an out-of-range number is not clamped
// but set back to the text of entry.
class TIntegerEditLogic : public TDecimalEditLogic {
public:
    explicit TIntegerEditLogic(std::unique_ptr<IDecimalEditGUI> aGui);

    // Raises ConvertError for a text that is no integer.
    int getValue();
    void setValue(int aValue);
    void setMinValue(int aValue) { fMin = aValue; }
    void setMaxValue(int aValue) { fMax = aValue; }

protected:
    bool validateContent() override;

private:
    std::int32_t fMin = 0;
    std::int32_t fMax = 0;
};

// The operations every number edit component forwards to its control.
class TDecimalEditComp {
public:
    virtual ~TDecimalEditComp() = default;
    virtual IDecimalEditGUI& getGui() = 0;

    void setPosition(int aLeft, int aTop, int aWidth) { getGui().setPosition(aLeft, aTop, aWidth); }
    void setEnabled(bool aValue) { getGui().setEnabled(aValue); }
    void setVisibility(bool aValue) { getGui().setVisibility(aValue); }
    void setColor(std::uint32_t aCol) { getGui().setColor(aCol); }
    bool isVisible() { return getGui().isVisible(); }
    void alignToRightTop() { getGui().alignToRightTop(); }
    void alignToLeftBottom() { getGui().alignToLeftBottom(); }
    void moveLeft(int aDiff) { getGui().moveLeft(aDiff); }
    void moveUp(int aDiff) { getGui().moveUp(aDiff); }
    void setFontSize(int aSize) { getGui().setFontSize(aSize); }
    void setWidth(int aWidth) { getGui().setWidth(aWidth); }
    int getWidth() { return getGui().getWidth(); }
    std::string getName() const { return fName; }
    void setName(const std::string& aName) { fName = aName; }

private:
    std::string fName;
};

class TFloatEditComp : public TDecimalEditComp {
public:
    explicit TFloatEditComp(std::unique_ptr<IDecimalEditGUI> aGui);
    IDecimalEditGUI& getGui() override { return flogicClass->getGui(); }

    double getValue() { return flogicClass->getValue(); }
    void setValue(double aValue) { flogicClass->setValue(aValue); }
    double getMinValue() const { return flogicClass->getMinValue(); }
    double getMaxValue() const { return flogicClass->getMaxValue(); }
    void setMinMaxValues(double aMin, double aMax);
    int getComponentIndex() const { return flogicClass->getComponentIndex(); }
    void setHint(const std::string& aHint) { flogicClass->setHint(aHint); }
    void setCaller(IDecimalEditCaller* aCaller, int aCompIndex)
    {
        flogicClass->setCaller(aCaller, aCompIndex);
    }
    // Raises ConvertError for a text that is no number.
    void setFormatedValue(const std::string& aText);
    TFloatEditLogic& getLogic() { return *flogicClass; }

private:
    std::unique_ptr<TFloatEditLogic> flogicClass;
};

class TIntegerEditComp : public TDecimalEditComp {
public:
    explicit TIntegerEditComp(std::unique_ptr<IDecimalEditGUI> aGui);
    IDecimalEditGUI& getGui() override { return flogicClass->getGui(); }

    int getValue() { return flogicClass->getValue(); }
    void setValue(int aValue) { flogicClass->setValue(aValue); }
    void setMinMaxValues(int aMin, int aMax);
    void setCaller(IDecimalEditCaller* aCaller, int aCompIndex)
    {
        flogicClass->setCaller(aCaller, aCompIndex);
    }
    TIntegerEditLogic& getLogic() { return *flogicClass; }

private:
    std::unique_ptr<TIntegerEditLogic> flogicClass;
};

} // namespace lamivex
