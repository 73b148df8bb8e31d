// The "animation" section (steps, load dots, own materials and
// topographies) and the "topography" and "topoline" sections on arbitrary
// ini text, followed by the writers, copies and lookups that use what was
// loaded.
#include "FuzzInputs.h"
#include "core/base/TextHelpers.h"
#include "core/params/AnimationList.h"
#include "data/fields/QVField.h"
#include "data/fields/Topography.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

using namespace lamivex;
using lamivex::fuzz::asksForALongLine;
using lamivex::fuzz::toLines;

namespace {

constexpr int kMaxRoundTripSteps = 64;

void exerciseAnimation(IOrvikIniFile& ini)
{
    TMaterialParam material(4);
    material.setUsedLayers(2);
    // The loader only hands the step count to the field: one field serves
    // every input.
    static TQVField field;
    TAnimationList list;
    try {
        list.LoadAnimationparam(
            ini, "animation", false, false, material, [] { return std::make_shared<TTopography>(); }, &field,
            true);
    } catch (const std::exception&) {
        return;
    }
    if (list.getStepCount() < 0 || list.getStepCount() > TAnimationList::kMaxStoredSteps + 1)
        __builtin_trap();
    for (PAniListItem p = list.getStartAni(); p != nullptr; p = p->next)
        (void)list.getAniStepValues(*p, material);
    for (int i = -1; i <= list.getAniListSize(); ++i)
        (void)list.getAniItem(i);
    (void)list.getHighestContactRadius();
    const auto copied = list.copy();
    if (copied->getStepCount() != list.getStepCount())
        __builtin_trap();
    // The round trip writes and reads every key of every step, some fifty
    // lines each, whatever the step's number: lists of up to 64 steps (step
    // numbers of one and two digits, every kind of step) show what it does;
    // longer ones repeat the same lines and only cost time.
    if (list.getStepCount() > kMaxRoundTripSteps)
        return;
    auto out = createMemoryIniFile();
    if (!list.SaveAnimationparam(*out, "animation", nullptr, nullptr, nullptr))
        return;
    TAnimationList again;
    try {
        again.LoadAnimationparam(
            *out, "animation", false, false, material, [] { return std::make_shared<TTopography>(); },
            nullptr, false);
    } catch (const std::exception&) {
        return; // a stored formula the parser refuses
    }
    if (again.getStepCount() != list.getStepCount())
        __builtin_trap();
}

void exerciseTopography(IOrvikIniFile& ini)
{
    TTopography topo;
    try {
        topo.loadTopoGraphyFromIni(ini, "topography", false);
        topo.loadTopoLineFromIni(ini, "topoline");
    } catch (const TopographyError&) {
    }
    for (double x : {-1e9, -1.0, 0.0, 0.5, 3.0, 1e9, std::nan("")})
        (void)topo.getValueAtXY(x, x / 2, true);
    (void)topo.getTopolineValueAtXY(0.5, 0);
    (void)topo.getTopoTrackLength();
    // The line read from the input goes through the writer and back: its
    // values are the input's own. A sampled line (at least 500 points of
    // heights the grid already gives) adds only time here; its round trip
    // has a unit test. Lines longer than that are only read.
    auto out = createMemoryIniFile();
    topo.saveTopoGraphy2Ini(*out, "topography");
    const bool lineRoundTrip =
        topo.getTopoLine().size() <= static_cast<std::size_t>(TTopography::kMinLinePoints);
    if (lineRoundTrip)
        topo.saveTopoLine2Ini(*out, "topoline");
    TTopography again;
    try {
        again.loadTopoGraphyFromIni(*out, "topography", false);
        if (lineRoundTrip)
            again.loadTopoLineFromIni(*out, "topoline");
    } catch (const TopographyError&) {
        __builtin_trap(); // what was written must be readable
    }
    if (lineRoundTrip) {
        const auto& line = topo.getTopoLine();
        const auto& back = again.getTopoLine();
        if (back.size() != line.size())
            __builtin_trap();
        for (std::size_t k = 0; k < line.size(); ++k)
            if (std::isfinite(line[k].value) && back[k].value != line[k].value)
                __builtin_trap(); // a height that does not read back as written
    }
    topo.createTopoLine(-1, -1, 2, 2, 500);
    const auto copied = std::static_pointer_cast<TTopography>(topo.copy());
    if (copied->getTopoLine().size() != topo.getTopoLine().size())
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    setTopographyScratchModeQuery([] { return true; });
    auto ini = createMemoryIniFile();
    try {
        ini->setData(toLines(data, size));
    } catch (const std::exception&) {
        return 0;
    }
    if (asksForALongLine(*ini))
        return 0;
    exerciseAnimation(*ini);
    // A topography of defaults costs as much as a read one and shows
    // nothing new: only inputs with a topography section exercise it.
    bool topography = false;
    for (const char* section : {"topography", "topoline"}) {
        ini->setActiveSection(section);
        topography = topography || ini->sectionExists();
    }
    if (topography)
        exerciseTopography(*ini);
    return 0;
}
