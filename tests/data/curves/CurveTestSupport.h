#pragma once
// Helpers of the curve tests: a recorder of numbered messages, recording
// dialogs and small curve builders.

#include "core/base/LamivexTypes.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "data/curves/CurveDialogs.h"
#include "data/curves/CurveServices.h"

#include <array>
#include <string>
#include <vector>

namespace lamivex::test {

class ErrorRecorder {
public:
    ErrorRecorder()
        : fSub(messageBus().subscribe<TErrorNumberMsg>([this](TErrorNumberMsg& m) { messages.push_back(m); }))
    {
    }
    std::vector<int> numbers() const
    {
        std::vector<int> n;
        for (const auto& m : messages)
            n.push_back(m.fNumber);
        return n;
    }
    std::vector<TErrorNumberMsg> messages;

private:
    ScopedSubscription fSub;
};

// The text with "." replaced by the program's decimal separator.
inline std::string local(std::string text)
{
    for (char& c : text)
        if (c == '.')
            c = getDecimalSeparator();
    return text;
}

// A multi-curve dialog that answers a fixed choice, or cancels.
class RecordingMultiCurveDialog : public IMultiCurveDataHandler {
public:
    void setCurves(const TASCIIColumnArray& a, int, int, int, int, const std::vector<std::string>&,
                   bool) override
    {
        curveCount = static_cast<int>(a.size());
    }
    void setLoadedFromFileDesign() override {}
    void showPageModal(std::function<void()> yes) override
    {
        ++shown;
        if (!cancel)
            yes();
    }
    int getSelectedCurve() override { return selected; }
    TASCIIColumns getAveragedCurve() override { return averaged; }
    void resetBeforeLoad() override {}

    bool cancel = false;
    int selected = 0;
    int shown = 0;
    int curveCount = 0;
    TASCIIColumns averaged;
};

// Curve rows from (depth, load, time) points; the other columns 0.
inline TCurveValues curveRows(const std::vector<std::array<double, 3>>& points)
{
    TCurveValues v;
    for (const auto& p : points) {
        TCurveRow r{};
        r[0] = p[0];
        r[1] = p[1];
        r[2] = p[2];
        v.push_back(r);
    }
    return v;
}

} // namespace lamivex::test
