// Section "istress" from arbitrary ini text: the result labels and the load
// page's forces read, written back and read again. A key that was not taken
// must be among the reported problems; what loads must come back the same.
#include "modules/istress/IStressLoad.h"
#include "modules/istress/IStressResults.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace lamivex;

namespace {

// A problem counts only if it starts with the key and its "=": for "force", "force=abc" matches
// but "forces=abc" does not. A problem shorter than that compares unequal.
bool mentioned(const std::vector<std::string>& aProblems, const std::string& aKey)
{
    for (const std::string& p : aProblems)
        if (p.compare(0, aKey.size() + 1, aKey + "=") == 0)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The lowest bit of the first byte picks the mode and the ini text starts at the second byte,
    // so both modes can be tried on the same text.
    const bool complex = (data[0] & 1) != 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    TextList lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    auto ini = createMemoryIniFile();
    ini->setData(lines);

    std::vector<std::string> problems;
    TIStressResults results;
    results.loadInputs(*ini, &problems);
    TIStressLoadInputs load;
    load.loadInputs(*ini, complex, &problems);

    // The look-ups below go to the active section, so it is set here whatever the two loaders left
    // active.
    ini->setActiveSection(kIStressSection);
    std::vector<std::string> keys{"force"};
    if (complex)
        keys.insert(keys.end(), {"lateral_x", "tilting", "tilt_angle"});
    // The fallback is NaN because a finite one, such as 0, could not be told from a number that
    // was really read.
    for (const std::string& key : keys)
        if (ini->valueExists(key) &&
            !std::isfinite(ini->readDoubleValue(key, std::numeric_limits<double>::quiet_NaN())) &&
            !mentioned(problems, key))
            std::abort(); // garbage taken silently
    // Holds for any text, and the comparisons at the end need it: NaN differs from itself, so a
    // kept NaN would look like a failed round trip.
    for (double v : {load.forceInNewton, load.lateralXInNewton, load.tiltingInNewton, load.tiltAngle})
        if (!std::isfinite(v))
            std::abort();

    auto saved = createMemoryIniFile();
    results.saveInputs(*saved);
    load.saveInputs(*saved);
    std::vector<std::string> again;
    TIStressResults results2;
    TIStressLoadInputs load2;
    // Arbitrary text may be refused, so the first read's result was ignored; text the writer made
    // must load without a single problem.
    if (!results2.loadInputs(*saved, &again) || !again.empty())
        std::abort();
    // Reads with true even if the first read was not complex, so all four values are compared in
    // either mode.
    load2.loadInputs(*saved, true, &again);
    if (!again.empty() || results2.wasCalculated() != results.wasCalculated() ||
        load2.forceInNewton != load.forceInNewton || load2.lateralXInNewton != load.lateralXInNewton ||
        load2.tiltingInNewton != load.tiltingInNewton || load2.tiltAngle != load.tiltAngle)
        std::abort();
    for (int i = 0; i < kIStressResultCount; ++i)
        if (results2.label(i).visible != results.label(i).visible ||
            results2.label(i).text != results.label(i).text)
            std::abort();
    return 0;
}
