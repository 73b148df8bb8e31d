#pragma once
// The layer stack below the bottom of an indentation crater: the layers
// the crater cut through are removed and the one it ends in is thinned.

#include "core/params/MaterialParam.h"

#include <memory>

namespace lamivex {

class TMaterialChanger {
public:
    explicit TMaterialChanger(std::unique_ptr<TMaterialParam> aMaterial) : fOrigMaterial(std::move(aMaterial))
    {
    }

    // aPos: the crater's depth in µm, layer thicknesses as entered. The
    // caller owns the answer; without a material it is null.
    std::unique_ptr<TMaterialParam> createMaterialForIndentationPos(double aPos) const;

private:
    std::unique_ptr<TMaterialParam> fOrigMaterial;
};

} // namespace lamivex
