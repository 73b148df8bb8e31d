#pragma once
// The indenter shape as the load page enters it: the checks that turn the
// form's shape inputs into a TShapeParam, the roughness series, the real
// indenter of the indenter list and the checks before an effective-indenter
// fit. Every refusal is one numbered message; a refused input leaves the
// shape as it was.

#include "core/params/ShapeParam.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace lamivex {

// Numbers this part of the page reports.
enum TShapeInputMessage : int {
    kMsgBadR = 304,
    kMsgBadAlpha = 305,
    kMsgBadAtild = 306,
    kMsgAtildNotAboveR = 307,
    kMsgCantParseFunction = 339,
    kMsgRoughnessNotDifferent = 340,
    kMsgNoCurveWithSender = 344,
    kMsgBadEffectiveEmod = 368,
    kMsgBadContactRadius = 371,
    kMsgBadIndenterEmod = 375,
    kMsgBadIndenterNy = 377,
    kMsgBadEffectiveNy = 378,
    kMsgBadFitRange = 381,
    kMsgFitRangeOrder = 382,
    kMsgBadFitPoints = 383,
    kMsgBadWavelength = 3353,
    kMsgZeroRoughnessTerm = 3354,
    kMsgBadBValue = 3355,
    kMsgBadNValue = 3356,
};

// The dialog text shown instead of 344 during an automatic run.
inline constexpr const char* kNoCurveDialogText = "You have to load a load-fDepth-curve.";

enum class TShapeRoughness { none, tipToTip, conforming, inclined };

// The form's shape inputs. A text is read only while its edit is visible;
// lengths in µm, moduli in GPa.
struct TShapeInputs {
    // The shape type the active indenter kind sets; none leaves the type.
    std::optional<TShapeType> kind;
    bool sacMode = false;
    bool rVisible = false;
    std::string rText;
    bool alphaVisible = false;
    std::string alphaText;
    bool atildVisible = false;
    std::string atildText;
    bool expPanelVisible = false;
    std::string bText;
    std::string nText;
    bool customerVisible = false;
    std::string customerText;
    TShapeRoughness roughness = TShapeRoughness::none;
    // Full heights and wavelengths of the indenter and surface asperities.
    double indenterHeight = 0, surfaceHeight = 0, indenterLambda = 0, surfaceLambda = 0;
    bool paraboloid = false;
    std::array<std::string, 4> dTexts; // D0, D2, D4, D6
    double indenterNy = 0;
    double indenterEmodInGigaPascal = 0;
    double yieldStrengthInGigaPascal = 0;
    // The texts come from held values with no visibility of their own: the
    // reader shows the fields of the chosen kind (R for a sphere, R and
    // alpha for a cone, the D edits for a paraboloid, B and n for the
    // exp-shaped indenter).
    bool visibleByKind = false;
};

// What the form shows after a successful read.
struct TShapeOutputs {
    // The R text after the empty and SAC replacements.
    std::string rText;
    // Roughness switched the kind to paraboloid; the D edits show dNew.
    bool selectParaboloid = false;
    std::array<double, 4> dNew{};
};

using TShapeReport = std::function<void(int aNumber)>;

// The term of order k (1..4) of an asperity of half height h and wavelength
// lambda: h (pi/lambda)^(2k) / (2k)!.
double roughnessTerm(int k, double h, double lambda);

// Reads aInputs into a copy of aShape and commits it only when every field
// passes; false (with the field's message) leaves aShape unchanged.
bool setShapeParameters(const TShapeInputs& aInputs, TShapeParam& aShape, const TShapeReport& aReport,
                        TShapeOutputs* aOutputs = nullptr);

// The real indenter: a round cone (R 0.2, alpha 70.3) of the form's
// indenter material, or a copy of the page's shape for define-indenter and
// impact.
TShapeParam getRealShape(int aMaxLayers, double aIndenterNy, double aIndenterEmodInGigaPascal,
                         bool aUsePageShape, const TShapeParam& aPageShape);

// The values the effective-indenter fit checks, in their check order.
struct TExpFitInputs {
    int curvePointCount = 0;
    bool withSender = false;
    double indenterNy = 0;
    double indenterEmodInGigaPascal = 0;
    bool contactRadiusError = false;
    double contactRadiusInMicrometer = 0;
    bool missingValuesShown = false;
    double effectiveNy = 0;
    double effectiveEmodInGigaPascal = 0;
    double lowerFitRange = 0;
    double upperFitRange = 0;
    int fitPoints = 0;
};

struct TExpFitCheck {
    bool missing = false;
    int message = 0;        // 0: none, or the dialog instead of a number
    std::string dialogText; // the automatic run's dialog
    bool stopAutomatic = false;
};

TExpFitCheck missingInputsForExpShapedFit(const TExpFitInputs& aInputs);

} // namespace lamivex
