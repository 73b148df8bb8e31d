#pragma once
// Formula terms: immutable trees of term nodes shared through ITermPtr.
// A tree is evaluated in one of five ways (one per family of formula kinds),
// written back as text that the parser of its kind reads again, simplified,
// differentiated, scaled and shifted. Every operation that makes a different
// formula answers a new tree and leaves the receiver unchanged.

#include "core/base/LamivexTypes.h"
#include "core/terms/MaterialParamInterface.h"
#include "core/terms/TermFieldAccess.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lamivex {

// Parse errors (bad formula text).
class EInvalidArgument : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Evaluation errors (division by zero, bad power or log, unit mismatch).
class EInvalidOp : public std::domain_error {
public:
    using std::domain_error::domain_error;
};

// The formula kinds; each has its own parser.
enum TTermParserTypes : std::uint8_t {
    TP_GRADIENT = 0,
    TP_CUSTOMER_DEFINED_INDENTER = 1,
    TP_HEIGHT = 2,
    TP_TIME = 3,
    TP_SETTING = 4,
    TP_MANY_VALUES = 5,
    TP_USER_DEFINED = 6,
    TP_DEFECT = 7,
    TP_POISSON = 8,
    TP_FORCE = 9,
    TP_STRESS = 10,
    TP_C = 11,
    TP_TILTING_ANGLE = 12,
    TP_INCLINED = 13,
};

// The stored quantities of a result field that user-defined values may use;
// position i + 1 is field component i + 1 (1 ... 29), 30 and 31 come from
// the layered material.
inline constexpr int kQuantityCount = 31;
inline constexpr std::array<std::string_view, kQuantityCount> kQuantityNames{
    "nstressx",     "nstressy",     "nstressz",      "sstressxy",    "sstressxz",    "sstressyz",
    "firstinvst",   "secondinvst",  "thirdinvst",    "vonmises",     "firstpstress", "secondpstress",
    "thirdpstress", "dispx",        "dispy",         "dispz",        "nstrainx",     "nstrainy",
    "nstrainz",     "sstrainxy",    "sstrainxz",     "sstrainyz",    "freeenergy",   "volswork",
    "distswork",    "firstmaindef", "secondmaindef", "thirdmaindef", "hydrostatic",  "youngsmodulus",
    "b_factor"};
inline constexpr int kYoungsModulusPos = 30;
inline constexpr int kBFactorPos = 31;

class ITerm;
using ITermPtr = std::shared_ptr<ITerm>;

class ITerm {
public:
    virtual ~ITerm() = default;

    virtual std::string getDerivativeString() const = 0;
    // The formula text without redundant outer brackets.
    virtual std::string getFunctionString() const = 0;
    // Value for a one-variable formula: every letter but y reads z.
    virtual double getValue(double z) const = 0;
    virtual ITermPtr copy() const = 0;
    // The full text; with shift (or scale) the variables z and t are written
    // increased by (or multiplied by) value.
    virtual std::string buildFunctionString(bool shift, bool scale, double value) const = 0;
    virtual double getValueManyVars(double x, double y, double z) const = 0;
    virtual double getValueSettings(double a, double h) const = 0;
    virtual double getValueDefects(double a, double f) const = 0;
    // Value at grid point (xpos, ypos, zpos), 1-based, of animation step ani.
    // The field is needed for quantities, the material and the b factors
    // (one per layer, index 0 the substrate) for "youngsmodulus" and
    // "b_factor".
    virtual double getValueFromRangeArray(int xpos, int ypos, int zpos, int ani,
                                          const ITermFieldAccess* field, const IMaterialParam* matParam,
                                          const ExtNArray& bfacs) const = 0;
    virtual std::string getUnit(const ITermFieldAccess* field) const = 0;
    virtual ITermPtr simplify() const = 0;
    virtual bool isOne() const = 0;
    virtual bool isZero() const = 0;
    virtual bool isConstant() const = 0;
    virtual bool isVariable() const = 0;
    virtual ITermPtr getFirstOperand() const = 0;
    virtual ITermPtr getSecondOperand() const = 0;
    virtual std::string getOperation() const = 0;
    virtual void setParser(TTermParserTypes parserType) = 0;
    virtual TTermParserTypes getParser() const = 0;
    // The derivative, parsed with the parser of this term's kind, simplified.
    virtual ITermPtr getDerivative() const = 0;
    // The formula with z and t multiplied by / increased by diff.
    virtual ITermPtr scale(double diff) const = 0;
    virtual ITermPtr shift(double diff) const = 0;
};

class TTerm : public ITerm {
public:
    std::string getFunctionString() const final;
    ITermPtr copy() const final;
    std::string getOperation() const override { return {}; }
    bool isOne() const override { return fConstant && value == 1.0; }
    bool isZero() const override { return fConstant && value == 0.0; }
    bool isConstant() const final { return fConstant; }
    bool isVariable() const final { return fVariable; }
    ITermPtr getFirstOperand() const final { return fOp1; }
    ITermPtr getSecondOperand() const final { return fOp2; }
    void setParser(TTermParserTypes parserType) final { fTPType = parserType; }
    TTermParserTypes getParser() const final { return fTPType; }
    std::string getUnit(const ITermFieldAccess* field) const override;
    ITermPtr getDerivative() const final;
    ITermPtr scale(double diff) const final;
    ITermPtr shift(double diff) const final;
    // A new node of this node's class with the given operands.
    virtual ITermPtr createInstance(const ITermPtr& aFirstOp, const ITermPtr& aSecondOp) const = 0;

    // The number of a constant node (exp(1) for e); 0 for every other node.
    double value = 0;

protected:
    TTerm() = default;

    bool fConstant = false;
    bool fVariable = false;
    bool fIsE = false;
    ITermPtr fOp1;
    ITermPtr fOp2;

private:
    TTermParserTypes fTPType = TP_GRADIENT;
};

class TConstantTerm : public TTerm {
public:
    explicit TConstantTerm(double aValue);
    std::string buildFunctionString(bool shift, bool scale, double value) const override;
    double getValue(double) const override { return value; }
    double getValueManyVars(double, double, double) const override { return value; }
    double getValueSettings(double, double) const override { return value; }
    double getValueDefects(double, double) const override { return value; }
    double getValueFromRangeArray(int, int, int, int, const ITermFieldAccess*, const IMaterialParam*,
                                  const ExtNArray&) const override
    {
        return value;
    }
    ITermPtr simplify() const override { return copy(); }
    std::string getDerivativeString() const override { return "0"; }
    ITermPtr createInstance(const ITermPtr&, const ITermPtr&) const override;
};

class TExponentialTerm : public TConstantTerm {
public:
    TExponentialTerm();
    std::string buildFunctionString(bool, bool, double) const override { return "e"; }
    ITermPtr createInstance(const ITermPtr&, const ITermPtr&) const override;
};

// A one-letter variable: x, y, z, t, c, b, f, r, a, h, p or n.
class TVariableTerm : public TTerm {
public:
    char letter() const { return fLetter; }
    std::string buildFunctionString(bool shift, bool scale, double value) const override;
    double getValue(double z) const override;
    double getValueManyVars(double x, double y, double z) const override;
    double getValueSettings(double a, double h) const override;
    double getValueDefects(double a, double f) const override;
    double getValueFromRangeArray(int, int, int, int, const ITermFieldAccess*, const IMaterialParam*,
                                  const ExtNArray&) const override
    {
        return 0;
    }
    ITermPtr simplify() const override { return copy(); }
    std::string getDerivativeString() const override { return "1"; }
    ITermPtr createInstance(const ITermPtr&, const ITermPtr&) const override;

protected:
    explicit TVariableTerm(char aLetter);

private:
    char fLetter;
};

#define LAMIVEX_VARIABLE_TERM(Name, letter)                                                                  \
    class Name : public TVariableTerm {                                                                      \
    public:                                                                                                  \
        Name() : TVariableTerm(letter) {}                                                                    \
    };
LAMIVEX_VARIABLE_TERM(TVariableXTerm, 'x')
LAMIVEX_VARIABLE_TERM(TVariableYTerm, 'y')
LAMIVEX_VARIABLE_TERM(TVariableZTerm, 'z')
LAMIVEX_VARIABLE_TERM(TVariableTTerm, 't')
LAMIVEX_VARIABLE_TERM(TVariableCTerm, 'c')
LAMIVEX_VARIABLE_TERM(TVariableBTerm, 'b')
LAMIVEX_VARIABLE_TERM(TVariableFTerm, 'f')
LAMIVEX_VARIABLE_TERM(TVariableRTerm, 'r')
LAMIVEX_VARIABLE_TERM(TVariableATerm, 'a')
LAMIVEX_VARIABLE_TERM(TVariableHTerm, 'h')
LAMIVEX_VARIABLE_TERM(TVariablePTerm, 'p')
LAMIVEX_VARIABLE_TERM(TVariableNTerm, 'n')
#undef LAMIVEX_VARIABLE_TERM

// One stored quantity of a result field (position 1 ... 31 of kQuantityNames).
class TVariableFromRangeArrayTerm : public TTerm {
public:
    explicit TVariableFromRangeArrayTerm(int aFieldPos);
    std::string buildFunctionString(bool, bool, double) const override;
    double getValue(double) const override { return 0; }
    double getValueManyVars(double, double, double) const override { return 0; }
    double getValueSettings(double, double) const override { return 0; }
    double getValueDefects(double, double) const override { return 0; }
    double getValueFromRangeArray(int xpos, int ypos, int zpos, int ani, const ITermFieldAccess* field,
                                  const IMaterialParam* matParam, const ExtNArray& bfacs) const override;
    std::string getUnit(const ITermFieldAccess* field) const override;
    ITermPtr simplify() const override { return copy(); }
    std::string getDerivativeString() const override { return "1"; }
    ITermPtr createInstance(const ITermPtr&, const ITermPtr&) const override;

    int fieldpos;
};

class TTwoOperandTerm : public TTerm {
public:
    std::string buildFunctionString(bool shift, bool scale, double value) const override;
    double getValue(double z) const override { return applyOperation(fOp1->getValue(z), fOp2->getValue(z)); }
    double getValueManyVars(double x, double y, double z) const override
    {
        return applyOperation(fOp1->getValueManyVars(x, y, z), fOp2->getValueManyVars(x, y, z));
    }
    double getValueSettings(double a, double h) const override
    {
        return applyOperation(fOp1->getValueSettings(a, h), fOp2->getValueSettings(a, h));
    }
    double getValueDefects(double a, double f) const override
    {
        return applyOperation(fOp1->getValueDefects(a, f), fOp2->getValueDefects(a, f));
    }
    double getValueFromRangeArray(int xpos, int ypos, int zpos, int ani, const ITermFieldAccess* field,
                                  const IMaterialParam* matParam, const ExtNArray& bfacs) const override
    {
        const double a = fOp1->getValueFromRangeArray(xpos, ypos, zpos, ani, field, matParam, bfacs);
        const double b = fOp2->getValueFromRangeArray(xpos, ypos, zpos, ani, field, matParam, bfacs);
        return applyOperation(a, b);
    }
    virtual double applyOperation(double a, double b) const = 0;

protected:
    TTwoOperandTerm(ITermPtr aOp1, ITermPtr aOp2);
    // The constant that both simplified operands fold to.
    ITermPtr foldConstants(const ITermPtr& s1, const ITermPtr& s2) const;
};

class TAddTerm : public TTwoOperandTerm {
public:
    TAddTerm(ITermPtr aOp1, ITermPtr aOp2) : TTwoOperandTerm(std::move(aOp1), std::move(aOp2)) {}
    std::string getOperation() const override { return "+"; }
    double applyOperation(double a, double b) const override { return a + b; }
    std::string getUnit(const ITermFieldAccess* field) const override;
    ITermPtr simplify() const override;
    std::string getDerivativeString() const override;
    ITermPtr createInstance(const ITermPtr& a, const ITermPtr& b) const override;
};

class TSubstractTerm : public TTwoOperandTerm {
public:
    TSubstractTerm(ITermPtr aOp1, ITermPtr aOp2) : TTwoOperandTerm(std::move(aOp1), std::move(aOp2)) {}
    std::string getOperation() const override { return "-"; }
    std::string buildFunctionString(bool shift, bool scale, double value) const override;
    double applyOperation(double a, double b) const override { return a - b; }
    std::string getUnit(const ITermFieldAccess* field) const override;
    ITermPtr simplify() const override;
    std::string getDerivativeString() const override;
    ITermPtr createInstance(const ITermPtr& a, const ITermPtr& b) const override;
};

class TMultiplyTerm : public TTwoOperandTerm {
public:
    TMultiplyTerm(ITermPtr aOp1, ITermPtr aOp2) : TTwoOperandTerm(std::move(aOp1), std::move(aOp2)) {}
    std::string getOperation() const override { return "*"; }
    double applyOperation(double a, double b) const override { return a * b; }
    std::string getUnit(const ITermFieldAccess* field) const override;
    ITermPtr simplify() const override;
    std::string getDerivativeString() const override;
    ITermPtr createInstance(const ITermPtr& a, const ITermPtr& b) const override;
};

class TDivideTerm : public TTwoOperandTerm {
public:
    TDivideTerm(ITermPtr aOp1, ITermPtr aOp2) : TTwoOperandTerm(std::move(aOp1), std::move(aOp2)) {}
    std::string getOperation() const override { return "/"; }
    double applyOperation(double a, double b) const override;
    ITermPtr simplify() const override;
    std::string getDerivativeString() const override;
    ITermPtr createInstance(const ITermPtr& a, const ITermPtr& b) const override;
};

class TPowerTerm : public TTwoOperandTerm {
public:
    TPowerTerm(ITermPtr aOp1, ITermPtr aOp2) : TTwoOperandTerm(std::move(aOp1), std::move(aOp2)) {}
    std::string getOperation() const override { return "^"; }
    double applyOperation(double a, double b) const override;
    ITermPtr simplify() const override;
    std::string getDerivativeString() const override;
    ITermPtr createInstance(const ITermPtr& a, const ITermPtr& b) const override;
};

class TMinTerm : public TTwoOperandTerm {
public:
    TMinTerm(ITermPtr aOp1, ITermPtr aOp2) : TTwoOperandTerm(std::move(aOp1), std::move(aOp2)) {}
    std::string getOperation() const override { return "min"; }
    std::string buildFunctionString(bool shift, bool scale, double value) const override;
    double applyOperation(double a, double b) const override { return a < b ? a : b; }
    ITermPtr simplify() const override { return copy(); }
    std::string getDerivativeString() const override { return {}; }
    ITermPtr createInstance(const ITermPtr& a, const ITermPtr& b) const override;
};

class TMaxTerm : public TTwoOperandTerm {
public:
    TMaxTerm(ITermPtr aOp1, ITermPtr aOp2) : TTwoOperandTerm(std::move(aOp1), std::move(aOp2)) {}
    std::string getOperation() const override { return "max"; }
    std::string buildFunctionString(bool shift, bool scale, double value) const override;
    double applyOperation(double a, double b) const override { return a > b ? a : b; }
    ITermPtr simplify() const override { return copy(); }
    std::string getDerivativeString() const override { return {}; }
    ITermPtr createInstance(const ITermPtr& a, const ITermPtr& b) const override;
};

// A one-argument function node: abs, cos, ln, sin.
class TFunctionTerm : public TTerm {
public:
    std::string buildFunctionString(bool shift, bool scale, double value) const override;
    double getValue(double z) const override { return applyOperation(fOp1->getValue(z)); }
    double getValueManyVars(double x, double y, double z) const override
    {
        return applyOperation(fOp1->getValueManyVars(x, y, z));
    }
    double getValueSettings(double a, double h) const override
    {
        return applyOperation(fOp1->getValueSettings(a, h));
    }
    double getValueDefects(double a, double f) const override
    {
        return applyOperation(fOp1->getValueDefects(a, f));
    }
    double getValueFromRangeArray(int xpos, int ypos, int zpos, int ani, const ITermFieldAccess* field,
                                  const IMaterialParam* matParam, const ExtNArray& bfacs) const override
    {
        return applyOperation(fOp1->getValueFromRangeArray(xpos, ypos, zpos, ani, field, matParam, bfacs));
    }
    ITermPtr simplify() const override;
    virtual double applyOperation(double u) const = 0;

protected:
    explicit TFunctionTerm(ITermPtr aOp1);
};

class TAbsTerm : public TFunctionTerm {
public:
    explicit TAbsTerm(ITermPtr aOp1) : TFunctionTerm(std::move(aOp1)) {}
    std::string getOperation() const override { return "abs"; }
    double applyOperation(double u) const override;
    std::string getUnit(const ITermFieldAccess* field) const override;
    std::string getDerivativeString() const override;
    ITermPtr createInstance(const ITermPtr& a, const ITermPtr& b) const override;
};

class TCosinusTerm : public TFunctionTerm {
public:
    explicit TCosinusTerm(ITermPtr aOp1) : TFunctionTerm(std::move(aOp1)) {}
    std::string getOperation() const override { return "cos"; }
    double applyOperation(double u) const override;
    std::string getDerivativeString() const override;
    ITermPtr createInstance(const ITermPtr& a, const ITermPtr& b) const override;
};

class TNaturalLogTerm : public TFunctionTerm {
public:
    explicit TNaturalLogTerm(ITermPtr aOp1) : TFunctionTerm(std::move(aOp1)) {}
    std::string getOperation() const override { return "ln"; }
    double applyOperation(double u) const override;
    std::string getDerivativeString() const override;
    ITermPtr createInstance(const ITermPtr& a, const ITermPtr& b) const override;
};

class TSinusTerm : public TFunctionTerm {
public:
    explicit TSinusTerm(ITermPtr aOp1) : TFunctionTerm(std::move(aOp1)) {}
    std::string getOperation() const override { return "sin"; }
    double applyOperation(double u) const override;
    std::string getDerivativeString() const override;
    ITermPtr createInstance(const ITermPtr& a, const ITermPtr& b) const override;
};

// Raise the evaluation errors, naming the failing node by its text.
[[noreturn]] void raiseNegativePowerError(const ITerm& node);
[[noreturn]] void raiseDivisionError(const ITerm& node);
[[noreturn]] void raiseLogError(const ITerm& node);

// The power a^b of the formulas: 0^0 = 1, 0^b = 0 for every other b; a
// negative a needs an integral b (EInvalidOp otherwise).
inline double termPower(double a, double b, const ITerm& node)
{
    if (a == 0.0)
        return b == 0.0 ? 1.0 : 0.0;
    if (a < 0.0 && b != std::trunc(b))
        raiseNegativePowerError(node);
    if (b == 2.0)
        return a * a;
    if (b == 1.0)
        return a;
    if (b == 0.5)
        return std::sqrt(a);
    return std::pow(a, b);
}

inline double termDivide(double a, double b, const ITerm& node)
{
    if (b == 0.0)
        raiseDivisionError(node);
    return a / b;
}

inline double termNaturalLog(double u, const ITerm& node)
{
    if (u <= 0.0)
        raiseLogError(node);
    return std::log(u);
}

// Position (0-based) of the ")" that closes the first "(" of text; raises
// EInvalidArgument "invalid number of brackets" when the text has no "(" or
// the group is not closed.
std::size_t findClosingBracket(std::string_view text);

// A number as formula text: the shortest general format (15 to 17
// significant digits) that reads back as the same double, with the
// program's decimal separator; fixed notation from 0.00001 in magnitude up
// to the exponent form of the general format.
std::string formatTermNumber(double value);

} // namespace lamivex
