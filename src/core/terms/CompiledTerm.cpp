#include "core/terms/CompiledTerm.h"

#include <cmath>

namespace lamivex {

namespace {

// The component number of a quantity read from the field itself, else 0.
int fieldQuantity(const ITermPtr& t)
{
    auto q = dynamic_cast<const TVariableFromRangeArrayTerm*>(t.get());
    return q && q->fieldpos < kYoungsModulusPos ? q->fieldpos : 0;
}

} // namespace

TCompiledTerm::Op TCompiledTerm::shifted(Op op, Op family)
{
    return static_cast<Op>(static_cast<int>(op) - static_cast<int>(Op::Add) + static_cast<int>(family));
}

TCompiledTerm::TCompiledTerm(ITermPtr term) : fTerm(std::move(term))
{
    if (!fTerm)
        throw EInvalidArgument("no term");
    emit(fTerm);
    std::size_t depth = 0, maxDepth = 0;
    for (const auto& in : fCode) {
        if (in.op <= Op::Node)
            ++depth;
        else if (in.op <= Op::Max)
            --depth;
        maxDepth = std::max(maxDepth, depth);
    }
    fStack.resize(maxDepth + 1);
}

void TCompiledTerm::emit(const ITermPtr& t)
{
    const ITerm* node = t.get();
    if (t->isConstant()) {
        fCode.push_back({Op::Constant, 0, t->getValue(0.0), node});
        return;
    }
    if (const int pos = fieldQuantity(t); pos > 0) {
        fCode.push_back({Op::Quantity, pos, 0, node});
        return;
    }
    if (auto q = dynamic_cast<const TVariableFromRangeArrayTerm*>(node)) {
        fCode.push_back({Op::Node, q->fieldpos, 0, node});
        return;
    }
    if (t->isVariable()) { // a letter reads 0 over a field
        fCode.push_back({Op::Constant, 0, 0.0, node});
        return;
    }
    if (dynamic_cast<const TFunctionTerm*>(node)) {
        emit(t->getFirstOperand());
        const std::string name = t->getOperation();
        const Op op = name == "abs" ? Op::Abs : name == "cos" ? Op::Cos : name == "ln" ? Op::Ln : Op::Sin;
        fCode.push_back({op, 0, 0, node});
        return;
    }
    if (dynamic_cast<const TTwoOperandTerm*>(node)) {
        const std::string name = t->getOperation();
        const Op op = name == "+"     ? Op::Add
                      : name == "-"   ? Op::Sub
                      : name == "*"   ? Op::Mul
                      : name == "/"   ? Op::Div
                      : name == "^"   ? Op::Pow
                      : name == "min" ? Op::Min
                                      : Op::Max;
        emit(t->getFirstOperand());
        const ITermPtr second = t->getSecondOperand();
        const double c = second->isConstant() ? second->getValue(0.0) : 0.0;
        if (op == Op::Pow && second->isConstant() && (c == 2.0 || c == 0.5)) {
            if (c == 2.0 && fCode.back().op == Op::Quantity)
                fCode.back().op = Op::QuantitySquare;
            else
                fCode.push_back({c == 2.0 ? Op::Square : Op::Root, 0, c, node});
            return;
        }
        if (second->isConstant()) {
            fCode.push_back({shifted(op, Op::AddC), 0, c, node});
            return;
        }
        if (const int pos = fieldQuantity(second); pos > 0) {
            fCode.push_back({shifted(op, Op::AddQ), pos, 0, node});
            return;
        }
        emit(second);
        fCode.push_back({op, 0, 0, node});
        return;
    }
    // An unknown node kind is evaluated by the node itself.
    fCode.push_back({Op::Node, 0, 0, node});
}

double TCompiledTerm::quantity(const ITermFieldAccess* field, int xpos, int ypos, int zpos, int ani,
                               const Instruction& in)
{
    return field->getValueFromRangeArray(xpos, ypos, zpos, ani, in.fieldpos);
}

double TCompiledTerm::getValueFromRangeArray(int xpos, int ypos, int zpos, int ani,
                                             const ITermFieldAccess* field, const IMaterialParam* matParam,
                                             const ExtNArray& bfacs) const
{
    if (!field) // the tree raises the same error at the same node
        return fTerm->getValueFromRangeArray(xpos, ypos, zpos, ani, field, matParam, bfacs);
    // The top of the stack is kept in acc, the values below it in s.
    double* const s = fStack.data();
    std::size_t below = 0;
    double acc = 0;
    const Instruction* const end = fCode.data() + fCode.size();
    for (const Instruction* ip = fCode.data(); ip != end; ++ip) {
        const Instruction& in = *ip;
        switch (in.op) {
        case Op::Constant:
            s[below++] = acc;
            acc = in.value;
            break;
        case Op::Quantity:
            s[below++] = acc;
            acc = field->getValueFromRangeArray(xpos, ypos, zpos, ani, in.fieldpos);
            break;
        case Op::QuantitySquare:
            s[below++] = acc;
            acc = field->getValueFromRangeArray(xpos, ypos, zpos, ani, in.fieldpos);
            acc = acc * acc;
            break;
        case Op::AddQ:
            acc = acc + quantity(field, xpos, ypos, zpos, ani, in);
            break;
        case Op::SubQ:
            acc = acc - quantity(field, xpos, ypos, zpos, ani, in);
            break;
        case Op::MulQ:
            acc = acc * quantity(field, xpos, ypos, zpos, ani, in);
            break;
        case Op::DivQ:
            acc = termDivide(acc, quantity(field, xpos, ypos, zpos, ani, in), *in.node);
            break;
        case Op::PowQ:
            acc = termPower(acc, quantity(field, xpos, ypos, zpos, ani, in), *in.node);
            break;
        case Op::MinQ: {
            const double b = quantity(field, xpos, ypos, zpos, ani, in);
            acc = acc < b ? acc : b;
            break;
        }
        case Op::MaxQ: {
            const double b = quantity(field, xpos, ypos, zpos, ani, in);
            acc = acc > b ? acc : b;
            break;
        }
        case Op::Node:
            s[below++] = acc;
            acc = in.node->getValueFromRangeArray(xpos, ypos, zpos, ani, field, matParam, bfacs);
            break;
        case Op::Add:
            acc = s[--below] + acc;
            break;
        case Op::Sub:
            acc = s[--below] - acc;
            break;
        case Op::Mul:
            acc = s[--below] * acc;
            break;
        case Op::Div:
            acc = termDivide(s[--below], acc, *in.node);
            break;
        case Op::Pow:
            acc = termPower(s[--below], acc, *in.node);
            break;
        case Op::Min: {
            const double a = s[--below];
            acc = a < acc ? a : acc;
            break;
        }
        case Op::Max: {
            const double a = s[--below];
            acc = a > acc ? a : acc;
            break;
        }
        case Op::AddC:
            acc = acc + in.value;
            break;
        case Op::SubC:
            acc = acc - in.value;
            break;
        case Op::MulC:
            acc = acc * in.value;
            break;
        case Op::DivC:
            acc = termDivide(acc, in.value, *in.node);
            break;
        case Op::PowC:
            acc = termPower(acc, in.value, *in.node);
            break;
        case Op::MinC:
            acc = acc < in.value ? acc : in.value;
            break;
        case Op::MaxC:
            acc = acc > in.value ? acc : in.value;
            break;
        case Op::Abs:
            acc = std::fabs(acc);
            break;
        case Op::Cos:
            acc = std::cos(acc);
            break;
        case Op::Ln:
            acc = termNaturalLog(acc, *in.node);
            break;
        case Op::Sin:
            acc = std::sin(acc);
            break;
        case Op::Square: // termPower with exponent 2
            acc = acc * acc;
            break;
        case Op::Root: // termPower with exponent 0.5
            if (acc == 0.0)
                acc = 0.0;
            else if (acc < 0.0)
                raiseNegativePowerError(*in.node);
            else
                acc = std::sqrt(acc);
            break;
        default:
            __builtin_unreachable();
        }
    }
    return acc;
}

} // namespace lamivex
