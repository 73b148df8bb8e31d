#pragma once
// The owner of a curve form's graph, told of mouse clicks on it in axis
// values. Kept apart from the graph model so that the line graph's own
// owner interface (of the same name, with more calls) can be used beside
// the model.

namespace lamivex {

class IQVLineGraphParent {
public:
    virtual ~IQVLineGraphParent() = default;
    virtual void lineGraphMouseDown(int aGraphIndex, double aXValue, double aYValue) = 0;
};

} // namespace lamivex
