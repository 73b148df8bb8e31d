#pragma once
// A term tree flattened for repeated evaluation over a result field: the
// same operations in the same order as the tree walk, so every value (and
// every error) is the same to the last bit, without a virtual call per node.

#include "core/terms/Term.h"

#include <cstdint>
#include <vector>

namespace lamivex {

class TCompiledTerm {
public:
    explicit TCompiledTerm(ITermPtr term);

    // As ITerm::getValueFromRangeArray of the term. Not reentrant: one
    // evaluation at a time per object.
    double getValueFromRangeArray(int xpos, int ypos, int zpos, int ani, const ITermFieldAccess* field,
                                  const IMaterialParam* matParam, const ExtNArray& bfacs) const;

    // Whether the term reads nothing but field components (no material
    // quantities, no positions), so that evaluateBlock can take it.
    bool readsOnlyComponents() const { return fOnlyComponents; }
    // The largest component number the term reads (0 for none).
    int highestComponent() const { return fHighestComponent; }
    // The component numbers the term reads, each once, in the order it
    // first reads them.
    const std::vector<int>& componentsRead() const { return fComponentsRead; }
    // The term at count points from decoded values: components[c][k] is
    // component c at point k (c from 1 to highestComponent(); arrays the
    // term does not read may be null). out[k] receives what
    // getValueFromRangeArray answers at point k, to the last bit, and the
    // first error in point order is raised as it would raise it. Raises
    // EInvalidArgument when the term reads more than field components. May
    // run on several threads at once.
    void evaluateBlock(const double* const* components, std::size_t count, double* out) const;

    const ITermPtr& term() const { return fTerm; }

private:
    // Constant ... Node push a value; Add ... Max combine the two top values;
    // the rest change the top value (C: with a constant, Q: with a quantity).
    enum class Op : std::uint8_t {
        Constant,
        Quantity,
        QuantitySquare,
        Node,
        Add,
        Sub,
        Mul,
        Div,
        Pow,
        Min,
        Max,
        AddC,
        SubC,
        MulC,
        DivC,
        PowC,
        MinC,
        MaxC,
        AddQ,
        SubQ,
        MulQ,
        DivQ,
        PowQ,
        MinQ,
        MaxQ,
        Abs,
        Cos,
        Ln,
        Sin,
        Square,
        Root,
    };
    struct Instruction {
        Op op;
        int fieldpos;
        double value;
        const ITerm* node; // for error messages and material quantities
    };

    void emit(const ITermPtr& t);
    static Op shifted(Op op, Op family);

    // s holds the values below the top of the stack.
    template <class Read, class NodeValue>
    double run(const Read& read, const NodeValue& nodeValue, double* s) const;
    // False when a value raises an error; the caller then repeats the points
    // one by one. s holds the stack levels above the first, kBlock values each.
    bool runBlock(const double* const* components, std::size_t first, std::size_t n, double* out,
                  double* s) const;

    ITermPtr fTerm;
    std::vector<Instruction> fCode;
    mutable std::vector<double> fStack; // getValueFromRangeArray's
    std::size_t fMaxDepth = 0;
    std::vector<int> fComponentsRead;
    bool fOnlyComponents = true;
    int fHighestComponent = 0;
};

} // namespace lamivex
