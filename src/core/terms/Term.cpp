/*
 * Implements the nodes of formula trees: how they are made, evaluated, written as text, given a
 * unit and simplified. Text is built recursively with every plain binary operation in brackets,
 * and getFunctionString then strips the redundant outer pair. Simplification works from the leaves
 * up: a node simplifies its operands first, then folds constants or drops neutral operands such as
 * 0 in a sum. Folding runs the node's own operation, so an evaluation error such as a division by
 * zero can already be raised while simplifying. New trees may share operand nodes with the old
 * ones through ITermPtr.
 */
#include "core/terms/Term.h"
#include "core/terms/TermParser.h"

#include "core/base/NumberText.h"
#include "core/base/NumericHelpers.h"
#include "core/base/TextHelpers.h"

#include <cmath>
#include <cstring>

namespace lamivex {

namespace {

// Meant for constant nodes, which ignore the argument of getValue; the simplifications check
// isConstant before they call it.
double operandValue(const ITermPtr& t)
{
    return t->getValue(0.0);
}

// Leaves have no operands, so the pointer is tested first. The answer says nothing about the
// operation: 2+x, 2*x and 2^x all qualify, which is why callers also compare getOperation.
bool hasConstantFirst(const ITermPtr& t)
{
    auto first = t->getFirstOperand();
    return first && first->isConstant();
}

bool hasConstantSecond(const ITermPtr& t)
{
    auto second = t->getSecondOperand();
    return second && second->isConstant();
}

// Folded results become plain numbers: a fold that involves e is written with digits afterwards,
// not as "e".
ITermPtr constant(double v)
{
    return std::make_shared<TConstantTerm>(v);
}

} // namespace

// ---------------------------------------------------------------- helpers

void raiseNegativePowerError(const ITerm& node)
{
    throw EInvalidOp("can not power a negative value with a real exponent: " + node.getFunctionString());
}

void raiseDivisionError(const ITerm& node)
{
    throw EInvalidOp("division by zero: " + node.getFunctionString());
}

void raiseLogError(const ITerm& node)
{
    throw EInvalidOp("can not calculate natural log for a value less or equal to zero: " +
                     node.getFunctionString());
}

// Text before the first "(" is skipped and nested groups are counted: in "min(a;(b))+1" the depth
// goes 1, 2, 1, 0 and the answer is position 9.
std::size_t findClosingBracket(std::string_view text)
{
    const auto open = text.find('(');
    if (open == std::string_view::npos)
        throw EInvalidArgument("invalid number of brackets");
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')' && --depth == 0)
            return i;
    }
    throw EInvalidArgument("invalid number of brackets");
}

std::string formatTermNumber(double value)
{
    // Infinities and NaN would not get through the read-back test below, so they are formatted
    // directly.
    if (!std::isfinite(value))
        return formatFloatGeneral(value, 15);
    const char sep = getDecimalSeparator();
    std::string text;
    // Tries 15, 16 and 17 digits and stops at the first text that reads back to the same bits: 0.1
    // is done at 15, while the sum 0.1 + 0.2 needs 17 (0.30000000000000004). The bytes are
    // compared because == would treat 0 and -0 as equal. If no attempt matches, the 17-digit text
    // stays.
    for (int precision = 15; precision <= 17; ++precision) {
        text = formatFloatGeneral(value, precision, sep);
        double back = 0;
        if (parseFloatStrict(text, sep, back) && std::memcmp(&back, &value, sizeof value) == 0)
            break;
    }
    // The general format turns to the exponent form below 1E-4; formula
    // numbers stay in fixed notation down to 0.00001.
    if (const auto e = text.find("E-5"); e != std::string::npos && e + 3 == text.size()) {
        // Rewrites the exponent form by hand: 1.5E-5 gives the digits "15" and becomes 0.000015.
        // The sign is set aside first, so that -1.5E-5 becomes -0.000015. The test on the text
        // length keeps exponents such as E-50 out of this branch.
        const std::size_t sign = text.front() == '-' ? 1 : 0;
        std::string digits;
        for (std::size_t i = sign; i < e; ++i)
            if (text[i] != sep)
                digits.push_back(text[i]);
        text = text.substr(0, sign) + "0" + sep + "0000" + digits;
    }
    return text;
}

// ---------------------------------------------------------------- TTerm

std::string TTerm::getFunctionString() const
{
    // Brackets go only while the first one closes at the very end: "(x+1)" becomes "x+1", but in
    // "(x+1)*(x+2)" the first group closes early and the text stays. Testing the front character
    // first also keeps findClosingBracket from raising on text without brackets.
    std::string s = buildFunctionString(false, false, 0.0);
    while (!s.empty() && s.front() == '(' && findClosingBracket(s) == s.size() - 1)
        s = trimBlanks(s.substr(1, s.size() - 2));
    return s;
}

// Deep copy: operands are copied before the node. createInstance passes on class and operands but
// not the formula kind, so the kind is set afterwards; otherwise the copy would fall back to
// TP_GRADIENT.
ITermPtr TTerm::copy() const
{
    auto result = createInstance(fOp1 ? fOp1->copy() : nullptr, fOp2 ? fOp2->copy() : nullptr);
    result->setParser(fTPType);
    return result;
}

// The default is no unit. Classes without an override, such as constants, quotients and powers,
// answer this, so adding one of them to a quantity that has a unit raises in TAddTerm::getUnit.
std::string TTerm::getUnit(const ITermFieldAccess*) const
{
    return {};
}

// ---------------------------------------------------------------- constants

TConstantTerm::TConstantTerm(double aValue)
{
    value = aValue;
    fConstant = true;
}

std::string TConstantTerm::buildFunctionString(bool, bool, double) const
{
    return formatTermNumber(value);
}

ITermPtr TConstantTerm::createInstance(const ITermPtr&, const ITermPtr&) const
{
    return std::make_shared<TConstantTerm>(value);
}

TExponentialTerm::TExponentialTerm() : TConstantTerm(std::exp(1.0))
{
    fIsE = true;
}

// Overridden so that a copy of e remains e and is still written as "e"; the inherited version
// would make a plain number of it.
ITermPtr TExponentialTerm::createInstance(const ITermPtr&, const ITermPtr&) const
{
    return std::make_shared<TExponentialTerm>();
}

// ---------------------------------------------------------------- variables

TVariableTerm::TVariableTerm(char aLetter) : fLetter(aLetter)
{
    fVariable = true;
}

std::string TVariableTerm::buildFunctionString(bool shift, bool scale, double v) const
{
    // Only z and t take part in shifting and scaling; other letters are written unchanged. Shift
    // wins if both flags are set. The brackets keep the replacement together inside a larger
    // formula: z^2 shifted by 3 must read (z+3)^2, not z+3^2.
    if (fLetter == 'z' || fLetter == 't') {
        const std::string name(1, fLetter);
        if (shift)
            return "(" + name + "+" + formatTermNumber(v) + ")";
        if (scale)
            return "(" + name + "*" + formatTermNumber(v) + ")";
    }
    return std::string(1, fLetter);
}

double TVariableTerm::getValue(double z) const
{
    return fLetter == 'y' ? 0.0 : z;
}

// A letter without a value in this family of formulas reads 0 and raises no error;
// getValueSettings and getValueDefects do the same.
double TVariableTerm::getValueManyVars(double x, double y, double z) const
{
    switch (fLetter) {
    case 'x':
        return x;
    case 'y':
        return y;
    case 'z':
        return z;
    default:
        return 0.0;
    }
}

double TVariableTerm::getValueSettings(double a, double h) const
{
    return fLetter == 'a' ? a : fLetter == 'h' ? h : 0.0;
}

double TVariableTerm::getValueDefects(double a, double f) const
{
    return fLetter == 'a' ? a : fLetter == 'f' ? f : 0.0;
}

// The base constructor is protected and each letter has its own subclass, so the new node is
// requested by letter.
ITermPtr TVariableTerm::createInstance(const ITermPtr&, const ITermPtr&) const
{
    return createVariableTerm(fLetter);
}

TVariableFromRangeArrayTerm::TVariableFromRangeArrayTerm(int aFieldPos) : fieldpos(aFieldPos)
{
    // buildFunctionString indexes kQuantityNames with fieldpos - 1 and relies on this range.
    if (aFieldPos < 1 || aFieldPos > kQuantityCount)
        throw EInvalidArgument("invalid quantity number " + std::to_string(aFieldPos));
    fVariable = true;
}

std::string TVariableFromRangeArrayTerm::buildFunctionString(bool, bool, double) const
{
    return std::string(kQuantityNames[static_cast<std::size_t>(fieldpos - 1)]);
}

double TVariableFromRangeArrayTerm::getValueFromRangeArray(int xpos, int ypos, int zpos, int ani,
                                                           const ITermFieldAccess* field,
                                                           const IMaterialParam* matParam,
                                                           const ExtNArray& bfacs) const
{
    if (!field)
        throw EInvalidOp("no result field for " + getFunctionString());
    // Positions 1 to 29 are read straight from the field and need no material; only 30 and 31 go
    // on to the checks below.
    if (fieldpos < kYoungsModulusPos)
        return field->getValueFromRangeArray(xpos, ypos, zpos, ani, fieldpos);
    if (!matParam)
        throw EInvalidOp("no material for " + getFunctionString());
    if (fieldpos == kYoungsModulusPos)
        return matParam->getEmodValueInTeraPascalAtXYZForIndexes(xpos, ypos, zpos, *field);
    // Position 31: the depth of the grid point selects the layer, and the layer selects the b
    // factor. zpos counts from 1, getZValue is given a position counted from 0.
    const double z = field->getZValue(zpos - 1);
    const int n = matParam->getUsedLayers();
    int k = matParam->calcLayerIndex(z, n);
    // The material numbers the substrate n + 1, but bfacs keeps it at index 0. With 3 used layers,
    // entry 4 reads bfacs[0] and entry 2 reads bfacs[2].
    if (k == n + 1)
        k = 0;
    // Also catches an array shorter than the layer stack: with an empty bfacs even the substrate,
    // index 0, raises.
    if (k < 0 || static_cast<std::size_t>(k) >= bfacs.size())
        throw EInvalidOp("no b factor for layer " + std::to_string(k));
    return bfacs[static_cast<std::size_t>(k)];
}

std::string TVariableFromRangeArrayTerm::getUnit(const ITermFieldAccess* field) const
{
    // Units can be asked for without a field; the quantity then counts as having none.
    if (!field)
        return {};
    return getUnitPrefixUtf8(field->getUnitExp(fieldpos)) + field->getUnitCaption(fieldpos);
}

ITermPtr TVariableFromRangeArrayTerm::createInstance(const ITermPtr&, const ITermPtr&) const
{
    return std::make_shared<TVariableFromRangeArrayTerm>(fieldpos);
}

// ---------------------------------------------------------------- two operands

TTwoOperandTerm::TTwoOperandTerm(ITermPtr aOp1, ITermPtr aOp2)
{
    // Refusing null here lets evaluation, text building and simplification use both operands
    // unchecked.
    if (!aOp1 || !aOp2)
        throw EInvalidArgument("missing operand");
    fOp1 = std::move(aOp1);
    fOp2 = std::move(aOp2);
}

std::string TTwoOperandTerm::buildFunctionString(bool shift, bool scale, double v) const
{
    // A negative number as a base is bracketed: typed text reads -2^x as -(2^x).
    std::string first = fOp1->buildFunctionString(shift, scale, v);
    const std::string op = getOperation();
    if (op == "^" && !first.empty() && first.front() == '-')
        first = "(" + first + ")";
    // The outer brackets are always written, so nesting needs no knowledge of operator precedence.
    return "(" + first + op + fOp2->buildFunctionString(shift, scale, v) + ")";
}

// Builds a node of the same class over the two constants and evaluates it, so the rules of that
// operation apply: folding 1/0 raises EInvalidOp, and the message names the folded node. The
// argument 0.0 has no influence, as both operands must be constants.
ITermPtr TTwoOperandTerm::foldConstants(const ITermPtr& s1, const ITermPtr& s2) const
{
    return constant(createInstance(s1, s2)->getValue(0.0));
}

std::string TSubstractTerm::buildFunctionString(bool shift, bool scale, double v) const
{
    // A negative number after "-" is bracketed, so that the text reads back.
    std::string second = fOp2->buildFunctionString(shift, scale, v);
    // Without the brackets, x minus -2 would come out as "x--2"; it is written "x-(-2)".
    if (!second.empty() && second.front() == '-')
        second = "(" + second + ")";
    return "(" + fOp1->buildFunctionString(shift, scale, v) + "-" + second + ")";
}

std::string TMinTerm::buildFunctionString(bool shift, bool scale, double v) const
{
    return "min(" + fOp1->buildFunctionString(shift, scale, v) + ";" +
           fOp2->buildFunctionString(shift, scale, v) + ")";
}

std::string TMaxTerm::buildFunctionString(bool shift, bool scale, double v) const
{
    return "max(" + fOp1->buildFunctionString(shift, scale, v) + ";" +
           fOp2->buildFunctionString(shift, scale, v) + ")";
}

double TDivideTerm::applyOperation(double a, double b) const
{
    // The node itself is passed along so that an error can quote the failing part of the formula.
    return termDivide(a, b, *this);
}

double TPowerTerm::applyOperation(double a, double b) const
{
    return termPower(a, b, *this);
}

// createInstance differs between the binary classes only in the class it makes. The constructor it
// calls raises on a null operand.
#define LAMIVEX_BINARY_INSTANCE(Name)                                                                        \
    ITermPtr Name::createInstance(const ITermPtr& a, const ITermPtr& b) const                                \
    {                                                                                                        \
        return std::make_shared<Name>(a, b);                                                                 \
    }
LAMIVEX_BINARY_INSTANCE(TAddTerm)
LAMIVEX_BINARY_INSTANCE(TSubstractTerm)
LAMIVEX_BINARY_INSTANCE(TMultiplyTerm)
LAMIVEX_BINARY_INSTANCE(TDivideTerm)
LAMIVEX_BINARY_INSTANCE(TPowerTerm)
LAMIVEX_BINARY_INSTANCE(TMinTerm)
LAMIVEX_BINARY_INSTANCE(TMaxTerm)
#undef LAMIVEX_BINARY_INSTANCE

// Units

std::string TAddTerm::getUnit(const ITermFieldAccess* field) const
{
    // Units are compared as text, prefix included, so two quantities with the same caption but
    // different prefixes cannot be added.
    const std::string u1 = fOp1->getUnit(field), u2 = fOp2->getUnit(field);
    if (u1 != u2)
        throw EInvalidOp("You can't add " + u1 + " and " + u2);
    return u1;
}

std::string TSubstractTerm::getUnit(const ITermFieldAccess* field) const
{
    const std::string u1 = fOp1->getUnit(field), u2 = fOp2->getUnit(field);
    if (u1 != u2)
        throw EInvalidOp("You can't substract " + u1 + " and " + u2);
    return u1;
}

std::string TMultiplyTerm::getUnit(const ITermFieldAccess* field) const
{
    // A factor without a unit drops out; two units are joined as text, "m" and "N" giving "(m)N".
    // No powers or cancellations are worked out.
    const std::string u1 = fOp1->getUnit(field), u2 = fOp2->getUnit(field);
    if (!u1.empty() && !u2.empty())
        return "(" + u1 + ")" + u2;
    return u1.empty() ? u2 : u1;
}

std::string TAbsTerm::getUnit(const ITermFieldAccess* field) const
{
    return fOp1->getUnit(field);
}

// Simplification. Constant folds use the simplified operands, so a sub-tree
// that simplifies to a constant folds even where the original would raise.

ITermPtr TAddTerm::simplify() const
{
    // The zero tests come first so that adding 0 hands back the other operand itself, whatever its
    // class.
    const ITermPtr s1 = fOp1->simplify(), s2 = fOp2->simplify();
    if (s1->isZero())
        return s2;
    if (s2->isZero())
        return s1;
    if (s1->isConstant() && s2->isConstant())
        return constant(operandValue(s1) + operandValue(s2));
    // Merges constants across one level of nesting, putting the merged constant first: (2+x)+3
    // becomes 5+x. The two cases below do the same for 3+(2+x) and 3+(x+2).
    if (s2->isConstant() && hasConstantFirst(s1) && s1->getOperation() == "+")
        return std::make_shared<TAddTerm>(constant(operandValue(s1->getFirstOperand()) + operandValue(s2)),
                                          s1->getSecondOperand());
    if (s1->isConstant() && hasConstantFirst(s2) && s2->getOperation() == "+")
        return std::make_shared<TAddTerm>(constant(operandValue(s2->getFirstOperand()) + operandValue(s1)),
                                          s2->getSecondOperand());
    if (s1->isConstant() && s2->getOperation() == "+" && hasConstantSecond(s2))
        return std::make_shared<TAddTerm>(constant(operandValue(s1) + operandValue(s2->getSecondOperand())),
                                          s2->getFirstOperand());
    return std::make_shared<TAddTerm>(s1, s2);
}

ITermPtr TSubstractTerm::simplify() const
{
    const ITermPtr s1 = fOp1->simplify(), s2 = fOp2->simplify();
    // Only a zero on the right can be dropped; 0-x stays a subtraction.
    if (s2->isZero())
        return s1;
    if (s1->isConstant() && s2->isConstant())
        return foldConstants(s1, s2);
    return std::make_shared<TSubstractTerm>(s1, s2);
}

ITermPtr TMultiplyTerm::simplify() const
{
    const ITermPtr s1 = fOp1->simplify(), s2 = fOp2->simplify();
    // A zero factor answers 0 whatever the other factor is, but both operands have been simplified
    // by then, so 0*(1/0) still raises in the inner fold.
    if (s1->isZero() || s2->isOne())
        return s1;
    if (s2->isZero() || s1->isOne())
        return s2;
    if (s1->isConstant() && s2->isConstant())
        return foldConstants(s1, s2);
    // Merges nested constant factors and moves the result to the right: (2*x)*3 becomes x*6.
    if (s2->isConstant() && hasConstantFirst(s1) && s1->getOperation() == "*")
        return std::make_shared<TMultiplyTerm>(
            s1->getSecondOperand(), constant(operandValue(s2) * operandValue(s1->getFirstOperand())));
    // Distributes a constant over a sum and simplifies the result again, so that new constant
    // products fold: (x+2)*3 becomes 3*x+3*2 and then 3*x+6. The sum on the stack is only a
    // temporary; the answer holds its operands through shared pointers.
    if (s2->isConstant() && s1->getOperation() == "+")
        return TAddTerm(std::make_shared<TMultiplyTerm>(s2, s1->getFirstOperand()),
                        std::make_shared<TMultiplyTerm>(s2, s1->getSecondOperand()))
            .simplify();
    if (s1->isConstant() && s2->getOperation() == "+")
        return TAddTerm(std::make_shared<TMultiplyTerm>(s1, s2->getFirstOperand()),
                        std::make_shared<TMultiplyTerm>(s1, s2->getSecondOperand()))
            .simplify();
    if (s1->isConstant() && hasConstantFirst(s2) && s2->getOperation() == "*")
        return std::make_shared<TMultiplyTerm>(
            s2->getSecondOperand(), constant(operandValue(s1) * operandValue(s2->getFirstOperand())));
    if (s1->isConstant() && hasConstantSecond(s2) && s2->getOperation() == "*")
        return std::make_shared<TMultiplyTerm>(
            s2->getFirstOperand(), constant(operandValue(s1) * operandValue(s2->getSecondOperand())));
    return std::make_shared<TMultiplyTerm>(s1, s2);
}

ITermPtr TDivideTerm::simplify() const
{
    const ITermPtr s1 = fOp1->simplify(), s2 = fOp2->simplify();
    if (s1->isZero() || s2->isOne())
        return s1;
    // Reached with a non-zero dividend, so a constant divisor of 0 raises here.
    if (s1->isConstant() && s2->isConstant())
        return foldConstants(s1, s2);
    return std::make_shared<TDivideTerm>(s1, s2);
}

ITermPtr TPowerTerm::simplify() const
{
    const ITermPtr s1 = fOp1->simplify(), s2 = fOp2->simplify();
    if (s2->isOne())
        return s1;
    // Folding obeys termPower: (-8)^2 gives 64, while (-8)^0.5 raises because a negative base
    // needs an integral exponent.
    if (s1->isConstant() && s2->isConstant())
        return foldConstants(s1, s2);
    return std::make_shared<TPowerTerm>(s1, s2);
}

// ---------------------------------------------------------------- functions

TFunctionTerm::TFunctionTerm(ITermPtr aOp1)
{
    if (!aOp1)
        throw EInvalidArgument("missing operand");
    fOp1 = std::move(aOp1);
}

std::string TFunctionTerm::buildFunctionString(bool shift, bool scale, double v) const
{
    return getOperation() + "(" + fOp1->buildFunctionString(shift, scale, v) + ")";
}

ITermPtr TFunctionTerm::simplify() const
{
    const ITermPtr s1 = fOp1->simplify();
    // The argument 1.0 does not matter for a constant operand. The logarithm of a constant that is
    // zero or negative raises here, during simplification.
    if (s1->isConstant())
        return constant(createInstance(s1, nullptr)->getValue(1.0));
    return createInstance(s1, nullptr);
}

double TAbsTerm::applyOperation(double u) const
{
    return std::fabs(u);
}
// The angle is in radians, as for std::cos; the sine below works the same way.
double TCosinusTerm::applyOperation(double u) const
{
    return std::cos(u);
}
double TNaturalLogTerm::applyOperation(double u) const
{
    return termNaturalLog(u, *this);
}
double TSinusTerm::applyOperation(double u) const
{
    return std::sin(u);
}

// The second operand is ignored, which lets TTerm::copy and TFunctionTerm::simplify pass null for
// it.
#define LAMIVEX_UNARY_INSTANCE(Name)                                                                         \
    ITermPtr Name::createInstance(const ITermPtr& a, const ITermPtr&) const                                  \
    {                                                                                                        \
        return std::make_shared<Name>(a);                                                                    \
    }
LAMIVEX_UNARY_INSTANCE(TAbsTerm)
LAMIVEX_UNARY_INSTANCE(TCosinusTerm)
LAMIVEX_UNARY_INSTANCE(TNaturalLogTerm)
LAMIVEX_UNARY_INSTANCE(TSinusTerm)
#undef LAMIVEX_UNARY_INSTANCE

} // namespace lamivex
