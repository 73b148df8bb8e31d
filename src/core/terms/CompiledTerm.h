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
    static double quantity(const ITermFieldAccess* field, int xpos, int ypos, int zpos, int ani,
                           const Instruction& in);

    ITermPtr fTerm;
    std::vector<Instruction> fCode;
    mutable std::vector<double> fStack;
};

} // namespace lamivex
