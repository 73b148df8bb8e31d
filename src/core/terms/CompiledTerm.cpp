/*
 * Turns a formula tree into a flat instruction list for a small stack machine and evaluates that
 * list. The constructor puts operands before operators, works out the stack depth and notes which
 * field components are read. getValueFromRangeArray runs the list for one point, evaluateBlock for
 * whole component arrays. runBlock takes a block one instruction at a time and gives up on an
 * error; run then repeats the block point by point. Both have to give the same values, so a change
 * to an operation in one belongs in the other too.
 */
#include "core/terms/CompiledTerm.h"

#include "core/base/ArrayLoops.h"

#include <algorithm>
#include <cmath>

namespace lamivex {

namespace {

constexpr std::size_t kBlock = 256; // points evaluated together

// The component number of a quantity read from the field itself, else 0.
int fieldQuantity(const ITermPtr& t)
{
    // 0 means not from the field, so component numbers start at 1. Positions from
    // kYoungsModulusPos up also give 0 and become Node instructions in emit.
    auto q = dynamic_cast<const TVariableFromRangeArrayTerm*>(t.get());
    return q && q->fieldpos < kYoungsModulusPos ? q->fieldpos : 0;
}

} // namespace

// Turns a plain binary operator into its constant or quantity form by its distance from Add: the
// operator two places after Add becomes the one two places after AddC. The three families must
// therefore keep the same order in the enum.
TCompiledTerm::Op TCompiledTerm::shifted(Op op, Op family)
{
    return static_cast<Op>(static_cast<int>(op) - static_cast<int>(Op::Add) + static_cast<int>(family));
}

TCompiledTerm::TCompiledTerm(ITermPtr term) : fTerm(std::move(term))
{
    if (!fTerm)
        throw EInvalidArgument("no term");
    emit(fTerm);
    // Replays the list to find the deepest stack. This rests on the enum order: instructions up to
    // Node push a value, those up to Max take one off, the rest work on the top. For quantities a
    // + b*c the depth goes 1, 2, 2, 1, as MulQ reads c without a push.
    std::size_t depth = 0, maxDepth = 0;
    for (const auto& in : fCode) {
        if (in.op <= Op::Node)
            ++depth;
        else if (in.op <= Op::Max)
            --depth;
        maxDepth = std::max(maxDepth, depth);
    }
    fMaxDepth = maxDepth;
    fStack.resize(maxDepth + 1);
    // One Node bars the term from evaluateBlock. Components are listed once each, in order of
    // first use, and the highest tells how far a caller's pointer array has to reach.
    for (const auto& in : fCode) {
        if (in.op == Op::Node)
            fOnlyComponents = false;
        else if (in.op == Op::Quantity || in.op == Op::QuantitySquare ||
                 (in.op >= Op::AddQ && in.op <= Op::MaxQ)) {
            fHighestComponent = std::max(fHighestComponent, in.fieldpos);
            if (std::find(fComponentsRead.begin(), fComponentsRead.end(), in.fieldpos) ==
                fComponentsRead.end())
                fComponentsRead.push_back(in.fieldpos);
        }
    }
}

// Writes operands before their operator. The order of the tests matters: a constant subtree
// becomes one number before its kind is looked at, and quantities are taken out before the
// isVariable test, which turns what it accepts into 0.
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
        // A name not listed here ends as Sin, as an unlisted two-operand name ends as Max below; a
        // new function needs its own entry and Op.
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
        // The first operand goes out first, so it lies below the second on the stack; Sub, Div and
        // Pow depend on that.
        emit(t->getFirstOperand());
        const ITermPtr second = t->getSecondOperand();
        const double c = second->isConstant() ? second->getValue(0.0) : 0.0;
        if (op == Op::Pow && second->isConstant() && (c == 2.0 || c == 0.5)) {
            // An operand whose list ends in a push is that push alone, so the whole base is one
            // quantity and x^2 becomes a single QuantitySquare.
            if (c == 2.0 && fCode.back().op == Op::Quantity)
                fCode.back().op = Op::QuantitySquare;
            else
                fCode.push_back({c == 2.0 ? Op::Square : Op::Root, 0, c, node});
            return;
        }
        // A constant or quantity on the right goes into the operator itself and needs no stack
        // slot: x + 3 is Quantity, AddC. On the left it is pushed as usual: 3 + x is Constant,
        // AddQ.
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

double TCompiledTerm::getValueFromRangeArray(int xpos, int ypos, int zpos, int ani,
                                             const ITermFieldAccess* field, const IMaterialParam* matParam,
                                             const ExtNArray& bfacs) const
{
    if (!field) // the tree raises the same error at the same node
        return fTerm->getValueFromRangeArray(xpos, ypos, zpos, ani, field, matParam, bfacs);
    // fStack belongs to the object and is written on each call, so two threads must not evaluate
    // the same object this way at once; evaluateBlock makes stacks of its own.
    return run([&](int c) { return field->getValueFromRangeArray(xpos, ypos, zpos, ani, c); },
               [&](const ITerm& node) {
                   return node.getValueFromRangeArray(xpos, ypos, zpos, ani, field, matParam, bfacs);
               },
               fStack.data());
}

// read fetches a component and nodeValue evaluates a tree node, so one loop serves both a field
// and component arrays; s needs room for fMaxDepth values. For a + b*c, the push of b puts a into
// s[1], MulQ makes acc b*c and Add takes a back.
template <class Read, class NodeValue>
double TCompiledTerm::run(const Read& read, const NodeValue& nodeValue, double* const s) const
{
    // The top of the stack is kept in acc, the values below it in s.
    std::size_t below = 0;
    // The first push stores this 0 in s[0], where no operator reads it back; it spares a test for
    // an empty stack.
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
            acc = read(in.fieldpos);
            break;
        case Op::QuantitySquare:
            s[below++] = acc;
            acc = read(in.fieldpos);
            acc = acc * acc;
            break;
        case Op::AddQ:
            acc = acc + read(in.fieldpos);
            break;
        case Op::SubQ:
            acc = acc - read(in.fieldpos);
            break;
        case Op::MulQ:
            acc = acc * read(in.fieldpos);
            break;
        case Op::DivQ:
            acc = termDivide(acc, read(in.fieldpos), *in.node);
            break;
        case Op::PowQ:
            acc = termPower(acc, read(in.fieldpos), *in.node);
            break;
        case Op::MinQ: {
            const double b = read(in.fieldpos);
            // If either value is NaN the comparison is false and the second operand is the result.
            // The other Min and Max cases, and runBlock, keep this operand order so that they
            // agree.
            acc = acc < b ? acc : b;
            break;
        }
        case Op::MaxQ: {
            const double b = read(in.fieldpos);
            acc = acc > b ? acc : b;
            break;
        }
        case Op::Node:
            s[below++] = acc;
            acc = nodeValue(*in.node);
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
            // Catches -0 too, whose std::sqrt would be -0. A NaN fails both tests and stays NaN.
            if (acc == 0.0)
                acc = 0.0;
            else if (acc < 0.0)
                raiseNegativePowerError(*in.node);
            else
                acc = std::sqrt(acc);
            break;
        default:
            // Reaching this is undefined behaviour, so a new Op needs a case here and in runBlock
            // before emit can produce it.
            __builtin_unreachable();
        }
    }
    return acc;
}

// Vectorised; the file is built without errno for sqrt (a negative value gives NaN there,
// and the block is then worked again point by point).
LAMIVEX_ARRAY_LOOPS bool TCompiledTerm::runBlock(const double* const* components, std::size_t first,
                                                 std::size_t n, double* out, double* const s) const
{
    // The same operations as run, an instruction at a time over n points.
    // Stack level 0 is out, level d > 0 the block at s[(d - 1) * kBlock];
    // acc is the top level. A pushed value stays where it was computed, and
    // a binary operation writes into its lower operand, so the last value
    // ends in out without a copy.
    std::size_t depth = 0;
    double* acc = out;
    bool started = false; // the first value has nothing beneath it
    // For a + b*c, a is loaded into out and b into the first block of s; MulQ works there and Add
    // writes into out. A term thus uses fMaxDepth - 1 blocks of s.
    const auto level = [&](std::size_t d) { return d == 0 ? out : s + (d - 1) * kBlock; };
    const auto push = [&] {
        // The first value takes level 0 without a step up; counted like the others it would leave
        // the result in s instead of out.
        if (!started) {
            started = true;
            return;
        }
        acc = level(++depth);
    };
    // Gives the lower operand while acc still points to the upper one, so each binary case has to
    // set acc to the lower one after its loop, or the next instruction would work on a level
    // already taken off.
    const auto pop = [&] { return level(--depth); };
    try {
        for (const Instruction& in : fCode) {
            const double* q = in.fieldpos > 0 ? components[in.fieldpos] + first : nullptr;
            const double c = in.value;
            switch (in.op) {
            case Op::Constant:
                push();
                for (std::size_t i = 0; i < n; ++i)
                    acc[i] = c;
                break;
            case Op::Quantity:
                push();
                for (std::size_t i = 0; i < n; ++i)
                    acc[i] = q[i];
                break;
            case Op::QuantitySquare:
                push();
                for (std::size_t i = 0; i < n; ++i)
                    acc[i] = q[i] * q[i];
                break;
            case Op::AddQ:
                for (std::size_t i = 0; i < n; ++i)
                    acc[i] = acc[i] + q[i];
                break;
            case Op::SubQ:
                for (std::size_t i = 0; i < n; ++i)
                    acc[i] = acc[i] - q[i];
                break;
            case Op::MulQ:
                for (std::size_t i = 0; i < n; ++i)
                    acc[i] = acc[i] * q[i];
                break;
            case Op::DivQ: {
                // A divisor 0 is told afterwards, as in Root.
                long zero = 0;
                for (std::size_t i = 0; i < n; ++i) {
                    // Gathered over the whole block, since leaving the loop early would keep it
                    // from being vectorised. -0 equals 0 and counts; a NaN divisor does not, and
                    // passes through as NaN.
                    zero |= q[i] == 0.0;
                    acc[i] = acc[i] / q[i];
                }
                if (zero)
                    return false;
                break;
            }
            case Op::PowQ:
                for (std::size_t i = 0; i < n; ++i)
                    acc[i] = termPower(acc[i], q[i], *in.node);
                break;
            case Op::MinQ:
                for (std::size_t i = 0; i < n; ++i)
                    acc[i] = acc[i] < q[i] ? acc[i] : q[i];
                break;
            case Op::MaxQ:
                for (std::size_t i = 0; i < n; ++i)
                    acc[i] = acc[i] > q[i] ? acc[i] : q[i];
                break;
            case Op::Add: {
                double* const a = pop();
                for (std::size_t i = 0; i < n; ++i)
                    a[i] = a[i] + acc[i];
                acc = a;
                break;
            }
            case Op::Sub: {
                double* const a = pop();
                for (std::size_t i = 0; i < n; ++i)
                    a[i] = a[i] - acc[i];
                acc = a;
                break;
            }
            case Op::Mul: {
                double* const a = pop();
                for (std::size_t i = 0; i < n; ++i)
                    a[i] = a[i] * acc[i];
                acc = a;
                break;
            }
            case Op::Div: {
                double* const a = pop();
                long zero = 0;
                for (std::size_t i = 0; i < n; ++i) {
                    zero |= acc[i] == 0.0;
                    a[i] = a[i] / acc[i];
                }
                if (zero)
                    return false;
                acc = a;
                break;
            }
            case Op::Pow: {
                double* const a = pop();
                for (std::size_t i = 0; i < n; ++i)
                    a[i] = termPower(a[i], acc[i], *in.node);
                acc = a;
                break;
            }
            case Op::Min: {
                double* const a = pop();
                for (std::size_t i = 0; i < n; ++i)
                    a[i] = a[i] < acc[i] ? a[i] : acc[i];
                acc = a;
                break;
            }
            case Op::Max: {
                double* const a = pop();
                for (std::size_t i = 0; i < n; ++i)
                    a[i] = a[i] > acc[i] ? a[i] : acc[i];
                acc = a;
                break;
            }
            case Op::AddC:
                for (std::size_t i = 0; i < n; ++i)
                    acc[i] = acc[i] + c;
                break;
            case Op::SubC:
                for (std::size_t i = 0; i < n; ++i)
                    acc[i] = acc[i] - c;
                break;
            case Op::MulC:
                for (std::size_t i = 0; i < n; ++i)
                    acc[i] = acc[i] * c;
                break;
            case Op::DivC:
                // One test serves the block, as the divisor is the same at each point.
                if (c == 0.0)
                    return false;
                for (std::size_t i = 0; i < n; ++i)
                    acc[i] = acc[i] / c;
                break;
            case Op::PowC:
                for (std::size_t i = 0; i < n; ++i)
                    acc[i] = termPower(acc[i], c, *in.node);
                break;
            case Op::MinC:
                for (std::size_t i = 0; i < n; ++i)
                    acc[i] = acc[i] < c ? acc[i] : c;
                break;
            case Op::MaxC:
                for (std::size_t i = 0; i < n; ++i)
                    acc[i] = acc[i] > c ? acc[i] : c;
                break;
            case Op::Abs:
                for (std::size_t i = 0; i < n; ++i)
                    acc[i] = std::fabs(acc[i]);
                break;
            case Op::Cos:
                for (std::size_t i = 0; i < n; ++i)
                    acc[i] = std::cos(acc[i]);
                break;
            case Op::Ln:
                for (std::size_t i = 0; i < n; ++i)
                    acc[i] = termNaturalLog(acc[i], *in.node);
                break;
            case Op::Sin:
                for (std::size_t i = 0; i < n; ++i)
                    acc[i] = std::sin(acc[i]);
                break;
            case Op::Square:
                for (std::size_t i = 0; i < n; ++i)
                    acc[i] = acc[i] * acc[i];
                break;
            case Op::Root: {
                // sqrt of every value, then 0 in place of -0: the same as
                // the tree, without a branch the loop cannot take in pairs.
                // A value below 0 is told afterwards; the block is then
                // worked again point by point.
                long negative = 0;
                for (std::size_t i = 0; i < n; ++i) {
                    const double a = acc[i];
                    const double r = std::sqrt(a);
                    negative |= a < 0.0;
                    acc[i] = a == 0.0 ? 0.0 : r;
                }
                if (negative)
                    return false;
                break;
            }
            case Op::Node:
                return false; // not taken: evaluateBlock refuses such terms
            default:
                __builtin_unreachable();
            }
        }
    } catch (const EInvalidOp&) {
        return false;
    }
    return true;
}

// Writes count values to out, and each component read must hold as many. out also serves as the
// lowest stack level, so it must not overlap a component the term reads: later instructions, and
// the second pass after an error, would read changed values.
void TCompiledTerm::evaluateBlock(const double* const* components, std::size_t count, double* out) const
{
    // A Node needs the position, field and material, which component arrays do not carry.
    if (!fOnlyComponents)
        throw EInvalidArgument("the term reads more than field components");
    // This call's own stacks: calls on other threads have theirs.
    std::vector<double> blockStack(fMaxDepth * kBlock), stack(fMaxDepth + 1);
    for (std::size_t first = 0; first < count; first += kBlock) {
        // 600 points make blocks of 256, 256 and 88; a count of 0 leaves out untouched.
        const std::size_t n = std::min(kBlock, count - first);
        // runBlock meets errors instruction by instruction, not point by point. If point 7 fails
        // in the first instruction and point 3 in the second, it stops because of point 7, while
        // the second pass raises the error of point 3.
        if (runBlock(components, first, n, out + first, blockStack.data()))
            continue;
        // An error: the points in order raise the first one.
        for (std::size_t k = first; k < first + n; ++k)
            out[k] = run([&](int c) { return components[c][k]; },
                         [](const ITerm& node) -> double { return node.getValue(0.0); }, stack.data());
    }
}

} // namespace lamivex
