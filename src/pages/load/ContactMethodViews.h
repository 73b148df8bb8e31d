#pragma once
// The load page's views of the load methods besides a plain indenter, as
// data: the roughness-kind change, the impact and droplet-impact views, the
// real indenter of the load dots, the multi-paraboloid inputs and the coated
// indenter's transfer into the shape. This build offers none of these load
// methods; a build that does shows these views.

#include "core/params/ShapeParam.h"
#include "pages/load/LoadPageEnvironment.h"

#include <functional>
#include <memory>
#include <string>

namespace lamivex {

class TMaterialParam;
class TSelectRoughnessKindControl;

inline constexpr int kMsgRoughnessKindDisabled = 333;
inline constexpr int kMsgFeatureUnderDevelopment = 335;

// What the roughness view shows for the chosen roughness kind.
struct TRoughnessKindView {
    bool accepted = false;
    int picture = -1;            // 6 conforming, 7 tip to tip, 8 inclined
    bool roughnessPanel = false; // heights and wavelengths
    bool inclinedPanel = false;  // the two surface functions and the contact region
    bool inputPanelEnabled = true;
};

// The change of the roughness-kind box. A kind without a view is refused
// with 333 and the box goes back to its last accepted entry (then to the
// first entry), each tried once; the inclined contact is shown with the note
// 335 and a disabled input panel outside the Brevan edition. A change that
// starts while one runs does nothing.
class TRoughnessKindChange {
public:
    TRoughnessKindView change(TSelectRoughnessKindControl& aBox, const TLoadPageSwitches& aSwitches,
                              bool aBrevanEdition, const std::function<void(int)>& aReport);
    int lastIndex() const { return fLast; }

private:
    int fLast = 0;
    bool fRunning = false;
};

// The kinetic energy text in µJ; 100 when it cannot be read.
double kineticEnergyFromText(const std::string& aText);

// The impact view (nothing in a build without impact) and the droplet
// impact view.
struct TImpactView {
    bool shown = false;
    bool kindBox = false; // the impact-kind box, else the impact input panel
    bool kineticEnergy = false;
    bool forceInputs = true;
};
TImpactView impactView(const TLoadPageSwitches& aSwitches, bool aShowKindSelection);
struct TDropletImpactView {
    bool inputPanel = true;
    bool dropletPanel = false;
    bool indenterKindBox = true;
    bool frictionControls = true;
};
TDropletImpactView dropletImpactView();

// The real indenter of the load dots.
enum class TLoadDotIndenter { sphere, cone, expShaped };
struct TLoadDotRealIndenterInputs {
    bool use = false;
    TLoadDotIndenter kind = TLoadDotIndenter::expShaped;
    std::string r = "1";          // µm
    std::string coneAngle = "60"; // degrees
    std::string b = "1";
    std::string n = "2";
};
struct TLoadDotRealIndenterView {
    bool radius = false;
    bool coneAngle = false;
    bool expShaped = false;
};
TLoadDotRealIndenterView loadDotRealIndenterView(TLoadDotIndenter aKind);
// A new shape for aMaxLayers layers: indenter ν 0.07 and E 1.141 TPa; the
// sphere with R and its series, the cone with R and its angle, the
// exponentially shaped indenter with B and n. Numbers read with either
// separator; unreadable ones as 0 (B as 1, n as 2).
std::unique_ptr<TShapeParam> realIndenterForLoadDots(const TLoadDotRealIndenterInputs& aInputs,
                                                     int aMaxLayers);

// The multi-paraboloid inputs, both in µm.
struct TMultiParaboloidValues {
    double squareSectionSize = 5.0;
    double distance = 5.0;
};

// The coated indenter into the shape: only when "use coated indenter" is
// checked and the coated-indenter page gives a material. The shape takes its
// layers, and ν and E (GPa to TPa) of its layer 1. Answers whether it did.
bool setCoatedIndenterIntoShape(bool aChecked, const TMaterialParam* aCoated, TShapeParam& aShape);

} // namespace lamivex
