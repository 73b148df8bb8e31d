#pragma once
// How an indenter's area function was entered: the formula text, whether it
// gives the square root of the area, and the unit of its depth.

#include <cstdint>
#include <memory>
#include <string>

namespace lamivex {

class TAreaFunctionDetails {
public:
    TAreaFunctionDetails(bool aSquareRoot, std::int32_t aUnitIndex, std::string aAreaFunction)
        : fSquareRoot(aSquareRoot), fUnitIndex(aUnitIndex), fAreaFunction(std::move(aAreaFunction))
    {
    }
    bool isSquareRoot() const { return fSquareRoot; }
    std::int32_t getUnitIndex() const { return fUnitIndex; }
    const std::string& getAreaFunction() const { return fAreaFunction; }
    bool operator==(const TAreaFunctionDetails&) const = default;

private:
    bool fSquareRoot;
    std::int32_t fUnitIndex;
    std::string fAreaFunction;
};
using TAreaFunctionDetailsPtr = std::shared_ptr<TAreaFunctionDetails>;

} // namespace lamivex
