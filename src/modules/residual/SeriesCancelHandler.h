#pragma once
// The cancel handler of a series evaluation: the progress dialog's cancel
// button tells it, the evaluation polls it between its steps.

#include "data/curves/CurveServices.h"

namespace lamivex {

class TSeriesCancelHandler : public ICalcInfoCancelUser {
public:
    void cancelRequested() override { fCancelled = true; }
    bool isCancelled() const { return fCancelled; }
    void reset() { fCancelled = false; }

private:
    bool fCancelled = false;
};

} // namespace lamivex
