/*
 * Covers helpers shared by the plot views: recognising picture file names, fetching style objects
 * over the message bus, null objects and small matrix operations. A style object is requested with
 * a create message whose receiver fills in the answer, and that answer is then kept. One test uses
 * a bus of its own, while another subscribes on the program-wide bus and needs the style requests
 * there to be unanswered so far.
 */
#include "views/common/GraphUtilities.h"

#include "core/base/MessageBus.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace lamivex {
namespace {

TEST(GraphUtilities, PictureFileNames)
{
    // Case does not matter, but the ending must come last and follow a dot: "a.png.txt" and plain
    // "png" are both refused.
    const struct {
        const char* name;
        bool picture, jpeg;
    } cases[] = {{"a.PNG", true, false},   {"a.jpeg", true, true}, {"a.JPG", true, true},
                 {"x/a.bmp", true, false}, {"a.pdf", true, false}, {"a.emf", false, false},
                 {"a.txt", false, false},  {"png", false, false},  {"a.png.txt", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(isPictureFileName(c.name), c.picture) << c.name;
        EXPECT_EQ(isJpegFileName(c.name), c.jpeg) << c.name;
    }
}

class Selector : public IGraph2DDesignSelector {};

TEST(GraphUtilities, StyleSelectorIsAskedOnce)
{
    MessageBus bus;
    int asked = 0;
    auto selector = std::make_shared<Selector>();
    bus.subscribe<TGraph2DStyleSelectorCreateMsg>([&](TGraph2DStyleSelectorCreateMsg& m) {
        ++asked;
        m.fSelector = selector;
    });
    TGraph2DStyleAccess access(bus);
    EXPECT_EQ(access.getGraph2DStyleSelector(), selector);
    // This answer comes from the kept selector, so the count below stays at 1.
    EXPECT_EQ(access.getGraph2DStyleSelector(), selector);
    EXPECT_EQ(asked, 1);
    // Availability is asked with a message of its own; holding a fetched selector does not make it
    // true.
    EXPECT_FALSE(access.isGraph2DStyleSelectorAvailable());
    bus.subscribe<TGraph2DStyleSelectorAskMsg>(
        [](TGraph2DStyleSelectorAskMsg& m) { m.fWithSelector = true; });
    EXPECT_TRUE(access.isGraph2DStyleSelectorAvailable());
}

TEST(GraphUtilities, ProgramAccessKeepsAnEmptyAnswer)
{
    EXPECT_FALSE(isGraph2DStyleSelectorAvailable());
    EXPECT_EQ(getGraph2DStyleSelector(), nullptr);
    EXPECT_EQ(getGraph2DStyleMaterial(), nullptr);
    // A receiver that comes later is not asked again.
    int asked = 0;
    // The subscription must end with the test, because its handler refers to the local counter.
    ScopedSubscription sub(messageBus().subscribe<TGraph2DStyleMaterialCreateMsg>(
        [&](TGraph2DStyleMaterialCreateMsg&) { ++asked; }));
    EXPECT_EQ(getGraph2DStyleMaterial(), nullptr);
    EXPECT_EQ(asked, 0);
}

TEST(GraphUtilities, NullObjectsAnswerDefaults)
{
    auto pin = createNullPinAnimation();
    ASSERT_NE(pin, nullptr);
    // These calls return nothing to compare; they just have to come back.
    pin->refresh(3);
    pin->setVisibility(true);
    pin->bringWindowToFront();
    ASSERT_NE(createNullMaterialPageLoader(), nullptr);
}

TEST(GraphUtilities, Matrices)
{
    const ExtNNArray a{{1, 2, 3}, {4, 5, 6}};
    const ExtNNArray b{{7, 8}, {9, 10}, {11, 12}};
    // First entry: 1 * 7 + 2 * 9 + 3 * 11 = 58.
    EXPECT_EQ(multiplyMatrices(a, b), (ExtNNArray{{58, 64}, {139, 154}}));
    EXPECT_EQ(transposeMatrix(a), (ExtNNArray{{1, 4}, {2, 5}, {3, 6}}));
    EXPECT_EQ(createSquareMatrix(3, 1), (ExtNNArray{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}));
    EXPECT_EQ(addMatrices(a, a), (ExtNNArray{{2, 4, 6}, {8, 10, 12}}));
    // The second argument is the value on the diagonal, so this product doubles the matrix.
    EXPECT_EQ(multiplyMatrices(createSquareMatrix(2, 2), ExtNNArray{{1, 2}, {3, 4}}),
              (ExtNNArray{{2, 4}, {6, 8}}));
    // Sizes that do not fit are refused instead of read out of range.
    EXPECT_THROW(multiplyMatrices(a, a), std::invalid_argument);
    EXPECT_THROW(addMatrices(a, b), std::invalid_argument);
    EXPECT_THROW(transposeMatrix(ExtNNArray{{1, 2}, {3}}), std::invalid_argument);
    EXPECT_THROW(createSquareMatrix(-1, 1), std::invalid_argument);
    // An empty matrix is valid input and stays empty.
    EXPECT_TRUE(transposeMatrix({}).empty());
}

} // namespace
} // namespace lamivex
