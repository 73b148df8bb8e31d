// Derivative, scale and shift: each writes a formula text and parses it
// again with the parser of the term's kind.
#include "core/terms/Term.h"
#include "core/terms/TermParser.h"

namespace lamivex {

namespace {

std::string fs(const ITermPtr& t)
{
    return t->getFunctionString();
}
std::string ds(const ITermPtr& t)
{
    return t->getDerivativeString();
}

} // namespace

// Operands go in brackets because the parser splits at the loosest operator outside them; the sum
// itself has none, so callers that embed it add their own.
std::string TAddTerm::getDerivativeString() const
{
    return "(" + ds(fOp1) + ")+(" + ds(fOp2) + ")";
}

std::string TSubstractTerm::getDerivativeString() const
{
    return "(" + ds(fOp1) + ")-(" + ds(fOp2) + ")";
}

std::string TMultiplyTerm::getDerivativeString() const
{
    return "(" + ds(fOp1) + ")*(" + fs(fOp2) + ")+(" + fs(fOp1) + ")*(" + ds(fOp2) + ")";
}

std::string TDivideTerm::getDerivativeString() const
{
    // "/" is split before "^", so the square covers the divisor alone.
    return "((" + ds(fOp1) + ")*(" + fs(fOp2) + ")-(" + fs(fOp1) + ")*(" + ds(fOp2) + "))/(" + fs(fOp2) +
           ")^2";
}

std::string TPowerTerm::getDerivativeString() const
{
    // A constant exponent needs no ln of the base, so bases of 0 or below stay usable: x^3 gives
    // (3*(1)*(x)^2).
    if (fOp2->isConstant())
        return "(" + fs(fOp2) + "*(" + ds(fOp1) + ")*(" + fs(fOp1) + ")^" +
               formatTermNumber(fOp2->getValue(1.0) - 1.0) + ")";
    // u^v*(v'*ln(u)+v*u'/u), which holds only for a base above 0.
    return "(" + getFunctionString() + "*((" + ds(fOp2) + ")*(ln(" + fs(fOp1) + "))+((" + fs(fOp2) + ")*(" +
           ds(fOp1) + ")/(" + fs(fOp1) + "))))";
}

std::string TNaturalLogTerm::getDerivativeString() const
{
    return "(" + ds(fOp1) + ")/(" + fs(fOp1) + ")";
}

std::string TCosinusTerm::getDerivativeString() const
{
    // A "-" right after "*" is read as a sign, so -sin(u) becomes -1 times sin(u).
    return "(" + ds(fOp1) + ")*-sin(" + fs(fOp1) + ")";
}

std::string TSinusTerm::getDerivativeString() const
{
    return "(" + ds(fOp1) + ")*cos(" + fs(fOp1) + ")";
}

// d|u| = u/|u| * u' (undefined where u is 0).
std::string TAbsTerm::getDerivativeString() const
{
    return "((" + fs(fOp1) + ")/abs(" + fs(fOp1) + "))*(" + ds(fOp1) + ")";
}

ITermPtr TTerm::getDerivative() const
{
    // With prepare false, parseTerm uses the recursive split and does not simplify, hence the call
    // here.
    ITermPtr result = TTermParserFactory::createTermParser(getParser())
                          ->parseTerm(getDerivativeString(), false)
                          ->simplify();
    // parseTerm tagged the term before simplify, which may return another one; a further
    // derivative picks its parser by this tag.
    result->setParser(getParser());
    return result;
}

ITermPtr TTerm::scale(double diff) const
{
    // Unlike the derivative, the result is left unsimplified.
    return TTermParserFactory::createTermParser(getParser())
        ->parseTerm(buildFunctionString(false, true, diff), false);
}

ITermPtr TTerm::shift(double diff) const
{
    return TTermParserFactory::createTermParser(getParser())
        ->parseTerm(buildFunctionString(true, false, diff), false);
}

} // namespace lamivex
