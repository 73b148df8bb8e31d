// Formula text of any kind: parse, then evaluate, simplify, differentiate and
// write back whatever parses. Only the parser's and evaluator's own errors
// may come out.
#include "core/terms/CompiledTerm.h"
#include "core/terms/TermParser.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace lamivex;

// A stateless field whose values follow from the indices. At x=1, y=2, z=3, s=0 component c reads
// 1 + 1 - 3 + 0 + c = c - 1, so formulas meet negative, zero and positive values.
class NullField : public ITermFieldAccess {
public:
    double getValueFromRangeArray(int x, int y, int z, int s, int c) const override
    {
        return x + y * 0.5 - z + s + c;
    }
    double getXValue(int i) const override { return i; }
    double getYValue(int i) const override { return i; }
    double getZValue(int i) const override { return 0.25 * i; }
    // Caption and exponent must switch at the same component: 13 gives "Pa" with 12, 14 gives "m"
    // with -6.
    std::string getUnitCaption(int c) const override { return c < 14 ? "Pa" : "m"; }
    std::int8_t getUnitExp(int c) const override { return c < 14 ? 12 : -6; }
};

class OneLayer : public IMaterialParam {
public:
    double getHeightValue(int) const override { return 1; }
    double getNyValue(int) const override { return 0.3; }
    double getYieldStrengthValueInGigaPascal(int) const override { return 1; }
    double getPureEmodValueInGigaPascal(int, double) const override { return 200; }
    double getEmodValueInTeraPascalAtXYZForIndexes(int, int, int, const ITermFieldAccess&) const override
    {
        return 0.2;
    }
    // Depths below 1 lie in the one layer of height 1. From 1 on, and for NaN, the index is 2, one
    // above getUsedLayers().
    int calcLayerIndex(double z, int) const override { return z < 1 ? 1 : 2; }
    int getUsedLayers() const override { return 1; }
};

// Any other exception type passes through and ends the run as a failure. Each operation gets its
// own guard, so an error in one does not keep the next from running.
template <class F> void guarded(F f)
{
    try {
        f();
    } catch (const EInvalidArgument&) {
    } catch (const EInvalidOp&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2 || size > 4096)
        return 0;
    // Byte 0 picks the kind, modulo 16: a byte of 17 gives kind 1.
    const auto kind = static_cast<TTermParserTypes>(data[0] % 16);
    const bool prepare = (data[1] & 1) != 0;
    std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    // Up to about twice the deepest nesting the parser reads, so that both
    // sides of the limit are reached; far deeper texts are a unit test.
    if ((data[1] & 2) != 0) {
        // The upper six bits of byte 1 give 0 to 63 steps of 16 levels, so at most 1008. A byte of
        // 11 sets prepare, asks for nesting and gives 2 * 16 = 32 levels.
        const std::size_t levels = static_cast<std::size_t>(data[1] >> 2) * 16;
        text = std::string(levels, '(') + text + std::string(levels, ')');
    }
    static const NullField field;
    static const OneLayer material;
    static const ExtNArray bfacs{1, 2};

    ITermPtr t;
    // If the parser throws, t stays null and the input ends at the test below.
    guarded([&] { t = parseTermOfType(kind, text, prepare); });
    if (!t)
        return 0;
    guarded([&] { t->getValue(0.5); });
    guarded([&] { t->getValueManyVars(1, -2, 3); });
    guarded([&] { t->getValueSettings(1, 2); });
    guarded([&] { t->getValueDefects(1, 2); });
    guarded([&] { t->getValueFromRangeArray(1, 2, 3, 0, &field, &material, bfacs); });
    guarded([&] { TCompiledTerm(t).getValueFromRangeArray(1, 2, 3, 0, &field, &material, bfacs); });
    // Over decoded values the flat form answers what it answers point by point.
    guarded([&] {
        const TCompiledTerm compiled(t);
        // The block form is handed component columns only, neither field nor material, so other
        // terms cannot be compared with it.
        if (!compiled.readsOnlyComponents())
            return;
        constexpr int kPoints = 3;
        // Columns are indexed by component number, 0 included: a highest component of 5 needs six.
        std::vector<std::vector<double>> columns(static_cast<std::size_t>(compiled.highestComponent()) + 1);
        std::vector<const double*> components;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            for (int k = 1; k <= kPoints; ++k)
                columns[c].push_back(field.getValueFromRangeArray(k, 2, 3, 0, static_cast<int>(c)));
            // The pointer is taken once the column is full, as push_back may move its storage. For
            // component c the three rows hold c - 1, c and c + 1.
            components.push_back(columns[c].data());
        }
        double block[kPoints];
        std::string blockError, pointError;
        // Only EInvalidOp is compared. An EInvalidArgument leaves for guarded and ends the
        // comparison.
        try {
            compiled.evaluateBlock(components.data(), kPoints, block);
        } catch (const EInvalidOp& e) {
            blockError = e.what();
        }
        // Runs even when the block failed, since the message must then come from a point too; it
        // stops at the first point that fails. Row k of the block is x = k + 1.
        for (int k = 0; k < kPoints && pointError.empty(); ++k) {
            try {
                const double v = compiled.getValueFromRangeArray(k + 1, 2, 3, 0, &field, &material, bfacs);
                // Compares bits, not values: a NaN matches the same NaN, while 0.0 and -0.0
                // differ.
                if (blockError.empty() && std::memcmp(&v, &block[k], sizeof v) != 0)
                    __builtin_trap();
            } catch (const EInvalidOp& e) {
                pointError = e.what();
            }
        }
        // Both texts are empty when neither form failed, so an error on one side alone also traps.
        if (blockError != pointError)
            __builtin_trap();
    });
    guarded([&] { t->getUnit(&field); });
    guarded([&] { t->simplify()->getFunctionString(); });
    // The result is dropped: the written text must end in a term or in one of the two guarded
    // errors, but is not compared with t.
    guarded([&] { parseTermOfType(kind, t->getFunctionString(), false); });
    guarded([&] { parseTermOfType(kind, t->getFunctionString(), true); });
    guarded([&] { t->shift(-0.5); });
    guarded([&] { t->scale(1e-12); });
    // The added parentheses count too: 128 levels already make 256 characters, so only an empty
    // inner text still passes.
    if (text.size() <= 256) // derivative texts grow with the square of the formula
        guarded([&] { t->getDerivative()->getFunctionString(); });
    return 0;
}
