/*
 * Checks how a layer stack is cut down for an indent at a given depth. The changer is given one
 * material and returns a new one per depth: layers above the depth are gone, and the layer that is
 * cut keeps its remaining thickness.
 */
#include "modules/residual/MaterialChanger.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

// Three layers 1, 2 and 3 µm thick over a substrate; the moduli name them.
std::unique_ptr<TMaterialParam> threeLayers()
{
    auto m = std::make_unique<TMaterialParam>(6);
    m->setUsedLayers(3);
    for (int i = 1; i <= 3; ++i) {
        m->setEnteredHeightValue(i, i);
        m->setEmodValue(i, 100.0 * i);
    }
    // Index 4, one past the three used layers, holds the substrate.
    m->setEmodValue(4, 50);
    return m;
}

TEST(MaterialChanger, TheStackBelowTheCraterBottom)
{
    struct Case {
        double pos;
        std::vector<double> thicknesses;
        std::vector<double> moduli; // layers, then the substrate
    };
    TMaterialChanger changer(threeLayers());
    // At 1.5 the 1 µm layer is gone and 0.5 of the 2 µm layer too, leaving 1.5 and 3. At 1,
    // exactly on a boundary, no layer of zero thickness stays. From 6, the sum of the thicknesses,
    // just the substrate is left.
    for (const Case& c : {Case{0, {1, 2, 3}, {100, 200, 300, 50}}, Case{1.5, {1.5, 3}, {200, 300, 50}},
                          Case{1, {2, 3}, {200, 300, 50}}, Case{0.25, {0.75, 2, 3}, {100, 200, 300, 50}},
                          Case{6, {}, {50}}, Case{40, {}, {50}}}) {
        const auto m = changer.createMaterialForIndentationPos(c.pos);
        ASSERT_EQ(m->getUsedLayers(), static_cast<int>(c.thicknesses.size())) << c.pos;
        for (int i = 1; i <= m->getUsedLayers(); ++i)
            EXPECT_DOUBLE_EQ(m->getEnteredHeightValue(i), c.thicknesses[static_cast<std::size_t>(i - 1)])
                << c.pos;
        for (int i = 1; i <= m->getUsedLayers() + 1; ++i)
            EXPECT_DOUBLE_EQ(m->getEmodValues().at(static_cast<std::size_t>(i)),
                             c.moduli[static_cast<std::size_t>(i - 1)])
                << c.pos;
    }
    // The original stays as it was.
    EXPECT_EQ(changer.createMaterialForIndentationPos(0)->getUsedLayers(), 3);
}

} // namespace
} // namespace lamivex
