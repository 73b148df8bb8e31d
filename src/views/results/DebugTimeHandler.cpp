/*
 * Keeps a list of named millisecond counters, where one number per timer serves both as running
 * mark and as total. startTime turns the total into a mark and stopTime turns the mark back into a
 * total, so the two must alternate; value and buildTimeString make sense only for stopped timers.
 */
#include "views/results/DebugTimeHandler.h"

#include "app/widgets/ProgressLogic.h"

#include <chrono>

namespace lamivex {

std::uint32_t steadyTickCount()
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    return static_cast<std::uint32_t>(ms);
}

TDebugTimeHandler::TDebugTimeHandler(TTickSource aTicks) : fTicks(std::move(aTicks))
{
    if (!fTicks)
        fTicks = steadyTickCount;
}

int TDebugTimeHandler::addTime(const std::string& aName, bool aAutoStart)
{
    const int idx = static_cast<int>(fTimes.size());
    fTimes.push_back(0);
    fNames.push_back(aName);
    if (aAutoStart)
        startTime(idx);
    return idx;
}

void TDebugTimeHandler::startTime(int aIdx)
{
    // The old total is folded into the mark. A new timer started at 1000 holds 999 and, stopped at
    // 1250, 251; started again at 2000 it holds 1748 and, stopped at 2100, 352, which is 251 +
    // 101.
    if (valid(aIdx))
        fTimes[aIdx] = fTicks() - fTimes[aIdx] - 1u;
}

void TDebugTimeHandler::stopTime(int aIdx)
{
    if (valid(aIdx))
        fTimes[aIdx] = fTicks() - fTimes[aIdx];
}

std::uint32_t TDebugTimeHandler::value(int aIdx) const
{
    return valid(aIdx) ? fTimes[aIdx] : 0u;
}

std::string TDebugTimeHandler::buildTimeString(bool aFormatted) const
{
    std::string text;
    for (std::size_t i = 0; i < fTimes.size(); ++i) {
        if (i > 0)
            text += "\n";
        const std::uint32_t v = fTimes[i];
        text += fNames[i] + ": " + (aFormatted && v > 999 ? formatDuration(v) : std::to_string(v) + " ms.");
    }
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

} // namespace lamivex
