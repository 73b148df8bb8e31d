#pragma once
// One viscous (Prony) term of a material or of the indenter contact: its
// modulus contribution in GPa, its relaxation time or viscosity and its
// Poisson's ratio. The material page and the load page both keep lists of
// them.

#include <vector>

namespace lamivex {

struct TViscosityValue {
    double e = 0.0;       // modulus contribution, GPa
    double tau = 0.0;     // relaxation time
    double viscous = 0.0; // viscosity
    double ny = 0.0;
    bool isTau = true;
    bool use = true;
    bool operator==(const TViscosityValue&) const = default;
};
using TViscosityValues = std::vector<TViscosityValue>;

} // namespace lamivex
