#pragma once
// The rules of the picture-size dialog ("select image dimensions"): a size
// in pixels, centimetres or inches at a resolution, converted into pixels;
// the size may not be below the graph's current size nor beyond the
// picture cap (messages 101, 102 and 103, the dialog stays open).

#include <string>

namespace lamivex {

class TPixelDimLogic {
public:
    // The current size of the graph; the dialog offers 16 cm wide.
    void SetVars(int aCurrX, int aCurrY);
    // The dialog is shown: the pixel edits take the current size.
    void formShow();
    void recalculate();
    void unitChosen(int aUnit); // 0 pixels, 1 cm, 2 inch
    void resolutionChosen(int aIndex);
    void setCustomDpi(int aDpi);
    // OK: false with a reported message while the values do not pass.
    bool accept();

    void setWidthText(const std::string& aText) { fWidthText = aText; }
    void setHeightText(const std::string& aText) { fHeightText = aText; }
    void setEdit1(const std::string& aText) { fEdit1 = aText; }
    void setEdit2(const std::string& aText) { fEdit2 = aText; }
    const std::string& widthText() const { return fWidthText; }
    const std::string& heightText() const { return fHeightText; }
    const std::string& edit1() const { return fEdit1; }
    const std::string& edit2() const { return fEdit2; }
    const std::string& message() const { return fMessage; }
    std::string unitLabel() const { return fUnit == 2 ? "inch" : "cm"; }
    int unit() const { return fUnit; }
    int resolutionIndex() const { return fDpiIndex; }
    int customDpi() const { return fCustomDpi; }
    bool customDpiVisible() const { return fDpiIndex == 4; }
    bool pixelEditsEnabled() const { return fUnit == 0; }

    int getX() const;
    int getY() const;
    int getDPI() const;

private:
    void showValues();

    int fCurrX = 0, fCurrY = 0;
    double fcmWidth = 0, fcmHeight = 0, fInchWidth = 0, fInchHeight = 0;
    std::string fWidthText, fHeightText, fEdit1, fEdit2;
    std::string fMessage = "please enter the messurements for the picture";
    int fUnit = 0;
    int fDpiIndex = 2;
    int fCustomDpi = 200;
};

// The dialog as its callers see it: SetVars(current size), showPageModal,
// then getX, getY and getDPI.
class IPixelDimensionDialog {
public:
    virtual ~IPixelDimensionDialog() = default;
    virtual void SetVars(int aCurrX, int aCurrY) = 0;
    virtual bool showPageModal() = 0;
    virtual int getX() = 0;
    virtual int getY() = 0;
    virtual int getDPI() = 0;
};

} // namespace lamivex
