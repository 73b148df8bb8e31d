/*
 * Runs the start of the exponentially shaped indenter fit as a chain of optional callbacks, where
 * the first check that objects ends it with false. The error state is cleared before missing
 * values are highlighted, and the fit is called last. The button caption and the creep range's
 * text conversion stand apart from that chain.
 */
#include "pages/load/IndenterFitCommands.h"

#include "core/base/NumberText.h"

namespace lamivex {

bool startExpShapedFit(const TExpShapedFitRun& aRun)
{
    const auto log = [&](const std::string& text) {
        if (aRun.log)
            aRun.log(text);
    };
    if (aRun.clearErrorState)
        aRun.clearErrorState();
    if (aRun.highlightMissingValues)
        aRun.highlightMissingValues();
    log("start effective indenter calculation");
    if (aRun.creepOandP && aRun.creepOandP())
        return false;
    if (aRun.missingInput) {
        if (const int missing = aRun.missingInput(); missing != 0) {
            if (aRun.report)
                aRun.report(missing);
            return false;
        }
    }
    const double hardness = aRun.hardnessInGigaPascal ? aRun.hardnessInGigaPascal() : 0.0;
    // The comparison is strict, so exactly 100 GPa passes without a question. A run without the
    // hardness callback counts as 0 and passes too.
    if (hardness > kDiamondHardnessInGigaPascal) {
        if (aRun.automatic) {
            // A batch run has nobody to answer: log it and stop the fit.
            log(std::string("check values: ") + kHardnessQuestion);
            if (aRun.report)
                aRun.report(kMsgHardnessAboveDiamondInAutomaticRun);
            return false;
        }
        // Without an ask callback the answer counts as no.
        if (!aRun.ask || !aRun.ask(kHardnessQuestion, "check values"))
            return false;
    }
    log("all input values read");
    // A run without a fit callback is logged and answered as failed.
    const bool fitted = aRun.fit && aRun.fit();
    log(fitted ? "effective indenter calculation successfull" : "effective indenter calculation failed");
    return fitted;
}

std::string calculateButtonCaption(bool aRunning)
{
    return aRunning ? "cancel" : "calculate cn + a";
}

double TCreepRange::getKOCStartValue() const
{
    return strToFloatAnySeparator(startValue);
}

double TCreepRange::getKOCEndValue() const
{
    return strToFloatAnySeparator(endValue);
}

} // namespace lamivex
