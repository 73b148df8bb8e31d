#pragma once
// Named stopwatches for timing the phases of a redraw. Ticks are unsigned
// 32-bit milliseconds and all arithmetic wraps: a timer started at T0 and
// stopped at T1 holds (T1 - T0) + 1, and every further stretch adds its
// length plus one.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lamivex {

using TTickSource = std::function<std::uint32_t()>;

// Milliseconds of the steady clock, cut to 32 bits.
std::uint32_t steadyTickCount();

class TDebugTimeHandler {
public:
    explicit TDebugTimeHandler(TTickSource aTicks = steadyTickCount);

    // Appends a timer holding 0 and answers its index.
    int addTime(const std::string& aName, bool aAutoStart);
    // An index that addTime did not answer is ignored.
    void startTime(int aIdx);
    void stopTime(int aIdx);
    std::uint32_t value(int aIdx) const;
    // One line per timer, "name: time"; formatted, values above 999 ms are
    // written as a duration.
    std::string buildTimeString(bool aFormatted) const;

private:
    bool valid(int aIdx) const { return aIdx >= 0 && aIdx < static_cast<int>(fTimes.size()); }

    TTickSource fTicks;
    std::vector<std::uint32_t> fTimes;
    std::vector<std::string> fNames;
};

} // namespace lamivex
