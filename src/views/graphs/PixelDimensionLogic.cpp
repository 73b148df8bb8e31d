/*
 * Converts a picture size between pixels, centimetres and inches at a chosen resolution, with the
 * dialog's edits held as texts. recalculate is the centre: fUnit decides whether the pixel texts
 * or the two size edits are the source, and the rest is derived from them. The centimetre and inch
 * fields hold the size as doubles, so changing the unit merely reprints them. SetVars comes first,
 * then formShow and the edits, then accept; getX and getY parse the pixel texts anew.
 */
#include "views/graphs/PixelDimensionLogic.h"

#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "persistence/ValueFormatting.h"
#include "views/graphs/SaveGraphLogic.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lamivex {

namespace {

// Outer spaces are allowed, but the rest must be a whole number: "12a" returns false although out
// already holds 12. A blank text or a number too large for int leaves out unchanged.
bool readInt(const std::string& text, int& out)
{
    const auto b = text.find_first_not_of(' ');
    if (b == std::string::npos)
        return false;
    const auto e = text.find_last_not_of(' ') + 1;
    const auto r = std::from_chars(text.data() + b, text.data() + e, out);
    return r.ec == std::errc() && r.ptr == text.data() + e;
}

int pixels(double inch, int dpi)
{
    // Sizes that are not positive, or too large for int, become 0, which pixelText then raises to
    // 10. For example, 6.3 inch at 96 dpi is 604.8 and gives 605.
    const double v = std::nearbyint(inch * dpi);
    return v > 0 && v < 2147483647.0 ? static_cast<int>(v) : 0;
}

// The pixel edits accept 10 .. 100000.
std::string pixelText(int v)
{
    return std::to_string(std::clamp(v, 10, 100000));
}

} // namespace

void TPixelDimLogic::SetVars(int aCurrX, int aCurrY)
{
    fCurrX = aCurrX;
    fCurrY = aCurrY;
    // Ends in centimetres. unitChosen refills both edits from the stored sizes, so the 16 cm
    // proposal has to be written after it; a graph of 800 x 600 gets a height of 16 * 600 / 800 =
    // 12.
    unitChosen(0);
    unitChosen(1);
    fEdit1 = "16";
    fEdit2 = floatToStrFixed(aCurrX > 0 ? 16.0 * aCurrY / aCurrX : 0.0);
}

void TPixelDimLogic::formShow()
{
    fWidthText = pixelText(fCurrX);
    fHeightText = pixelText(fCurrY);
    // With centimetres or inches chosen, this derives the pixel texts anew from the size edits: 16
    // cm at 500 dpi is 3149.6, so the width text becomes 3150.
    recalculate();
}

int TPixelDimLogic::getDPI() const
{
    return dpiOfResolutionIndex(fDpiIndex, fCustomDpi);
}

void TPixelDimLogic::recalculate()
{
    const int d = getDPI();
    if (fUnit == 0) {
        readInt(fWidthText, fCurrX);
        readInt(fHeightText, fCurrY);
        fInchWidth = static_cast<double>(fCurrX) / d;
        fInchHeight = static_cast<double>(fCurrY) / d;
        fcmWidth = fInchWidth * 2.54;
        fcmHeight = fInchHeight * 2.54;
        fEdit1 = floatToStrFixed(fcmWidth);
        fEdit2 = floatToStrFixed(fcmHeight);
        return;
    }
    if (fUnit == 1) {
        // The previous value serves as the fallback for an edit that cannot be read as a number.
        fcmWidth = strToFloatDef(fEdit1, fcmWidth);
        fcmHeight = strToFloatDef(fEdit2, fcmHeight);
        fInchWidth = fcmWidth / 2.54;
        fInchHeight = fcmHeight / 2.54;
    } else {
        fInchWidth = strToFloatDef(fEdit1, fInchWidth);
        fInchHeight = strToFloatDef(fEdit2, fInchHeight);
        fcmWidth = fInchWidth * 2.54;
        fcmHeight = fInchHeight * 2.54;
    }
    fWidthText = pixelText(pixels(fInchWidth, d));
    fHeightText = pixelText(pixels(fInchHeight, d));
}

void TPixelDimLogic::showValues()
{
    // Pixel mode shows centimetres in the size edits, in line with unitLabel.
    if (fUnit == 2) {
        fEdit1 = floatToStrFixed(fInchWidth);
        fEdit2 = floatToStrFixed(fInchHeight);
    } else {
        fEdit1 = floatToStrFixed(fcmWidth);
        fEdit2 = floatToStrFixed(fcmHeight);
    }
}

void TPixelDimLogic::unitChosen(int aUnit)
{
    fUnit = std::clamp(aUnit, 0, 2);
    showValues();
}

void TPixelDimLogic::resolutionChosen(int aIndex)
{
    fDpiIndex = std::clamp(aIndex, 0, 4);
    // In pixel mode a new resolution changes the physical size; in the other modes it changes the
    // pixel counts.
    recalculate();
}

void TPixelDimLogic::setCustomDpi(int aDpi)
{
    fCustomDpi = std::clamp(aDpi, 10, 10000);
    recalculate();
}

int TPixelDimLogic::getX() const
{
    int v = 0;
    return readInt(fWidthText, v) ? v : 0;
}

int TPixelDimLogic::getY() const
{
    int v = 0;
    return readInt(fHeightText, v) ? v : 0;
}

bool TPixelDimLogic::accept()
{
    fMessage = "Please enter the messurements for the picture.";
    int w = 0, h = 0;
    if (!readInt(fWidthText, w)) {
        showInputError(101);
        return false;
    }
    if (!readInt(fHeightText, h)) {
        showInputError(102);
        return false;
    }
    if (w < fCurrX) {
        showInputError(103, "Width need to be >= " + std::to_string(fCurrX));
        return false;
    }
    if (h < fCurrY) {
        showInputError(103, "Height need to be >= " + std::to_string(fCurrY));
        return false;
    }
    // The upper limits are the ones storeRecords applies when graphs are saved.
    const std::string problem = pictureSizeProblem(w, h);
    if (!problem.empty()) {
        showInputError(103, problem);
        return false;
    }
    return true;
}

} // namespace lamivex
