#pragma once
// Fields of the tomography tests: a hot ball, a Hertz-like contact field and
// small project files on disk.

#include "data/fields/QVField.h"
#include "data/fields/QVFieldWithFileAcces.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace lamivex::test {

constexpr int kVonMises = 10;

// n^3 points on [-1, 1]^3; component 10 falls from 1 at (cx, 0, 0) to 0 at
// distance 1; every other stored component is x.
inline std::unique_ptr<TQVField> hotBallField(int n, int steps = 0, double cx = 0)
{
    auto f = std::make_unique<TQVField>();
    f->init(makeRegionInputs(-1, 1, -1, 1, -1, 1, n, n, n));
    if (f->initField(steps) != 0)
        return nullptr;
    auto coord = [n](int i) { return n > 1 ? -1.0 + 2.0 * (i - 1) / (n - 1) : 0.0; };
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y)
            for (int z = 1; z <= n; ++z) {
                const double dx = coord(x) - cx, dy = coord(y), dz = coord(z);
                const double r = std::sqrt(dx * dx + dy * dy + dz * dz);
                for (int s = 0; s <= steps; ++s) {
                    f->setValue(x, y, z, s, kVonMises, std::max(0.0, 1.0 - r) * (1 + s));
                    f->setValue(x, y, z, s, 1, coord(x));
                }
            }
    f->FindMinMaxForRangeArray();
    return f;
}

// A Hertz-like contact below a sphere pressed on a half-space: the field's
// z is depth, the largest equivalent stress lies below the surface at about
// half the contact radius.
inline void fillHertzLike(IQVField& f)
{
    const double a = 1.0;
    for (int x = 1; x <= f.getXCount(); ++x)
        for (int y = 1; y <= f.getYCount(); ++y)
            for (int z = 1; z <= f.getZCount(); ++z) {
                const double px = f.getXValue(x), py = f.getYValue(y), pz = f.getZValue(z);
                const double r = std::sqrt(px * px + py * py);
                const double dz = (pz - 0.48 * a) / (0.6 * a);
                const double dr = r / (0.9 * a);
                const double v = 0.62 * std::exp(-(dz * dz + dr * dr)) + 0.1 * std::exp(-pz / a);
                for (int s = 0; s <= f.getCalculatedAniLength(); ++s)
                    f.setValue(x, y, z, s, kVonMises, v * (s + 1) / (f.getCalculatedAniLength() + 1));
            }
}

inline void writeText(const std::filesystem::path& p, const std::string& text)
{
    std::ofstream(p, std::ios::binary) << text;
}

// A project "name.qvp" with its value file in aDir; the field is x, y in
// [-2, 2], z (depth) in [0, 2].
inline std::filesystem::path writeHertzProject(const std::filesystem::path& aDir, const std::string& aName,
                                               int n, int steps)
{
    const auto project = aDir / (aName + ".qvp");
    auto num = [](double v) { return std::to_string(v); };
    writeText(project, "[calculation]\nx1=" + num(-2) + "\nx2=" + num(2) + "\nxn=" + std::to_string(n) +
                           "\ny1=" + num(-2) + "\ny2=" + num(2) + "\nyn=" + std::to_string(n) +
                           "\nz1=" + num(0) + "\nz2=" + num(2) + "\nzn=" + std::to_string(n) +
                           "\nfield_type=0\n[animation]\nanimationsteps=" + std::to_string(steps) + "\n");
    TQVFieldWithFileAcces f;
    f.initFieldFromFile(project.string(), kFieldDescriptionSection, kFieldAnimationSection);
    fillHertzLike(f);
    f.WriteValues(project.string(), true);
    return project;
}

} // namespace lamivex::test
