#pragma once
// The maximum number of material layers of the programs: Quarnis and the
// example writer, whose projects Quarnis opens, answer the same.

namespace lamivex {

inline constexpr int kProgramLayerAmount = 15;

} // namespace lamivex
