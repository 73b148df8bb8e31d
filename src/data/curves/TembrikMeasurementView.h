#pragma once
// The logic of the window "measured values": a scratch measurement as five
// lines of one graph (loads on the left axis, the depths or the friction
// coefficient on the inverted right axis, the path at the bottom), the
// check boxes that switch them, the colour or gray scheme and the vertical
// marker lines. The window itself sits behind ITembrikMeasurementForm.

#include "data/curves/LineGraphModel.h"
#include "data/curves/TembrikCurve.h"

#include <array>
#include <string>

namespace lamivex {

enum class TTembrikSeries { normalLoad, lateralLoad, friction, penetrationDepth, postScan };
constexpr int kTembrikSeriesCount = 5;

// The check boxes of the five lines and the choice of the right axis.
class ITembrikMeasurementForm {
public:
    virtual ~ITembrikMeasurementForm() = default;
    virtual bool isChecked(TTembrikSeries aBox) const = 0;
    virtual bool isCheckEnabled(TTembrikSeries aBox) const = 0;
    virtual void setCheckEnabled(TTembrikSeries aBox, bool aEnabled) = 0;
    virtual void setCheckVisible(TTembrikSeries aBox, bool aVisible) = 0;
    // The right axis shows the friction coefficient (else the depths).
    virtual bool isFrictionAxisSelected() const = 0;
};

class TTembrikMeasurementViewLogic {
public:
    // Both must outlive the logic.
    TTembrikMeasurementViewLogic(ITembrikMeasurementForm& aForm, IQVLineGraph& aGraph);

    // The five lines, their axes and the colored scheme; the friction line off.
    void createLines();
    // Replaces the five lines by the measurement.
    void setMeasurementData(const ITembrikCurve& aCurve);
    // Enables the boxes of the right axis, updates the lines and the caption.
    void rightAxisChoice(bool aFriction);
    // Line activity from the check boxes.
    void checkBoxClick();
    void setColoredScheme(bool aColored);

    int addVerticalDottedLine(const std::string& aName);
    // x = aPos from the left axis minimum to its maximum.
    void initVerticalLine(int aLineIdx, double aPos);
    void setVerticalLinePosition(int aLineIdx, double aPos);

    int getLineIndex(TTembrikSeries aSeries) const { return fLineIdx[static_cast<int>(aSeries)]; }
    const std::string& getDepthCaption() const { return fDepthCaption; }
    bool hasSeries(TTembrikSeries aSeries) const { return fWith[static_cast<int>(aSeries)]; }

    static constexpr TQVColor kStandardBackground = 0xF0CAA6;
    static constexpr TQVColor kMarkerLineColor = 0x808080;

private:
    ITembrikMeasurementForm& fForm;
    IQVLineGraph& fGraph;
    std::array<int, kTembrikSeriesCount> fLineIdx{};
    std::array<bool, kTembrikSeriesCount> fWith{};
    std::string fDepthCaption;
};

// "load (" + prefix + "N)" and the like: the caption of a quantity whose
// values are in 10^aExponent of the unit.
std::string tembrikAxisCaption(const std::string& aQuantity, int aExponent, const std::string& aUnit);

} // namespace lamivex
