#pragma once
// Worst-case error estimates of a fitted layer (or the substrate): six
// assumed input errors in percent turned into worst-case result errors in
// percent, weighted by the layer's share of the measurement information.

#include <array>
#include <functional>
#include <string>

namespace lamivex {

class IErrorEstimateSettings;

enum class TErrorLineKind { AreaFunction, PileUp, Roughness, Creep, TemperatureDrift, Thickness };
inline constexpr int kErrorLineCount = 6;

struct TErrorLine {
    double assumedError = 1; // percent
    double result = 0;       // percent; infinite when unbounded
    std::string text;        // general format, 8 digits; "∞" when unbounded
    bool red = false;        // bold as well
    bool improveVisible = false;
};

// The page of the consulting service behind "improve it"; only https
// addresses are ever opened.
// A placeholder under a reserved domain until the real address is set.
inline constexpr const char* kConsultingUrl = "https://consulting.lamivex.example/";
bool isAllowedConsultingUrl(const std::string& aUrl);

class TErrorEstimates {
public:
    TErrorEstimates();

    // aNumber 0 is the substrate (no thickness line).
    void setLayerValues(int aNumber, double aIndCheckValue, double aPowerLawExp, double aLayerHeight,
                        double aContactRadius);
    // The standard errors and the critical value of the settings; nothing
    // changes without settings.
    void setStandardValues(IErrorEstimateSettings* aSettings);
    void setAssumedError(TErrorLineKind aKind, double aValue);
    void setCriticalValue(double aValue) { fCritValue = aValue; }
    // Names the evaluated layer (0 the substrate, which has no thickness
    // line) without taking new values.
    void setEvaluatedLayer(int aNumber);
    void calcEstimates();
    bool criticalValueReached() const;

    const TErrorLine& line(TErrorLineKind aKind) const { return fLines[static_cast<std::size_t>(aKind)]; }
    bool isSubstrate() const { return fIsSubstrate; }
    const std::string& layerCaption() const { return fLayerCaption; }
    double getCriticalValue() const { return fCritValue; }

    // The thickness line's error; infinite for a layer depth of 0, an
    // assumed error of 100 % or more, or an exponent that overflows.
    static double thicknessError(double aAssumed, double aIndCheck, double aContactRadius,
                                 double aLayerHeight);

    // "improve it": the consulting page goes to the opener, which the window
    // sets to the desktop's browser and tests to a recorder. Answers whether
    // an address was handed on.
    bool requestImprove(const std::function<void(const std::string&)>& aOpener,
                        const std::string& aUrl = kConsultingUrl) const;

private:
    std::array<TErrorLine, kErrorLineCount> fLines;
    double fIndCheckValue = 0;
    double fPowerLawExp = 0;
    double fLayerHeight = 0;
    double fContactRadius = 0;
    double fCritValue = 50;
    bool fIsSubstrate = false;
    std::string fLayerCaption = "layer 1";
};

} // namespace lamivex
