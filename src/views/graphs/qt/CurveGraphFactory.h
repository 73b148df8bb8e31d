#pragma once
// Makes the line graph (TCurveLineGraph) the graph of every curve form
// created afterwards; the programs call it at start. A header of its own,
// so that code holding the curve forms' owner interface can call it.

namespace lamivex {

void installCurveGraphFactory();

} // namespace lamivex
