/*
 * Checks that requests for ini files and the data base page are answered while a TDoralinCreators
 * object lives, and that the null extensions leave their arguments alone. The free create
 * functions reach the creators without being given them, so the object's scope decides whether a
 * result or null comes back. Unanswered ini requests are reported over the message bus, where a
 * recorder collects them.
 */
#include "viewers/scene3d/IniFileCreators.h"

#include "core/base/Messages.h"
#include "viewers/scene3d/SceneExtensions.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace lamivex {
namespace {

struct ErrorRecorder {
    std::vector<TErrorNumberMsg> errors;
    // Declared after errors, so the list exists before a message can arrive and is destroyed after
    // the subscription. The handler keeps this, so a recorder must stay where it was built.
    ScopedSubscription sub{
        messageBus().subscribe<TErrorNumberMsg>([this](TErrorNumberMsg& m) { errors.push_back(m); })};
};

TEST(DoralinCreators, UnansweredRequestGivesNumberedMessageAndNull)
{
    ErrorRecorder rec;
    EXPECT_EQ(createStandardIniFile("/tmp/p.qvp"), nullptr);
    EXPECT_EQ(createExampleIniFile("/tmp/e.ini"), nullptr);
    EXPECT_EQ(createDataBasePage(), nullptr);
    // Three requests but two messages: the data base page returns null without a report.
    ASSERT_EQ(rec.errors.size(), 2U);
    EXPECT_EQ(rec.errors[0].fNumber, kMsgNoIniCreator);
    EXPECT_EQ(rec.errors[0].fAddText, "/tmp/p.qvp");
    EXPECT_EQ(rec.errors[1].fAddText, "/tmp/e.ini");
    {
        TDoralinCreators creators;
        EXPECT_NE(createStandardIniFile("/tmp/p.qvp"), nullptr);
    }
    EXPECT_EQ(createStandardIniFile("/tmp/p.qvp"), nullptr) << "released with the creators";
    EXPECT_EQ(rec.errors.size(), 3U);
}

TEST(DoralinCreators, EveryRequestGetsItsOwnFile)
{
    test::TempDir dir;
    const std::string name = (dir / "p.ini").string();
    test::writeFileBytes(name, "[calculation]\nxn=5\n");
    TDoralinCreators creators;
    ErrorRecorder rec;
    auto a = createStandardIniFile(name);
    auto b = createStandardIniFile(name);
    auto e = createExampleIniFile(name);
    ASSERT_TRUE(a && b && e);
    EXPECT_NE(a, b);
    a->setActiveSection("calculation");
    b->setActiveSection("calculation");
    e->setActiveSection("calculation");
    EXPECT_EQ(e->readIntegerValue("xn", 0), 5);
    a->writeIntegerValue("xn", 9);
    // Both objects were read from the same file, yet a's change stays with a; b keeps the 5 it has
    // loaded.
    EXPECT_EQ(b->readIntegerValue("xn", 0), 5);
    a->write2Disk();
    // The value is on disk by now, but without an active section the read falls back to the
    // default 0.
    EXPECT_EQ(createStandardIniFile(name)->readIntegerValue("xn", 0), 0) << "no active section yet";
    auto c = createStandardIniFile(name);
    c->setActiveSection("calculation");
    EXPECT_EQ(c->readIntegerValue("xn", 0), 9);
    EXPECT_TRUE(rec.errors.empty());

    auto page = createDataBasePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getMaterialList(), std::vector<std::string>{"user defined"});
    EXPECT_EQ(page->getActualEmodValue(), 0);
    EXPECT_EQ(page->getActualPoissonValue(), 0);
    EXPECT_EQ(page->getActualYieldStrengthValue(), 0);
    EXPECT_EQ(page->getActualTensileStressValue(), 0);
    EXPECT_EQ(page->getEModValueAsString(3), "0");
    EXPECT_TRUE(page->noDBLoaded());
    EXPECT_FALSE(page->useFullDB());
    // page is still held here, so a different pointer means a new page and not a reused address.
    EXPECT_NE(createDataBasePage(), page);
}

TEST(DoralinNullExtensions, TouchNothingTheyAreGiven)
{
    TNullDropletExtension drop;
    // Values other than zero, so a reset to zero would show as well as a changed offset.
    TStepOffset offset{1.5F, -2.0F};
    drop.getStepOffset(offset, 3, 10);
    EXPECT_EQ(offset.fX, 1.5F);
    EXPECT_EQ(offset.fY, -2.0F);
    int calls = 0;
    drop.playbackStarted([&](const std::string&) { ++calls; });
    // The null pointers would fail on any use, and the three callbacks share one counter that has
    // to stay at 0.
    drop.initDroplets(
        nullptr, nullptr, nullptr, nullptr, [&](int) { ++calls; }, [&](int) { ++calls; }, [&] { ++calls; }, 0,
        0);
    TNullRepeatedImpactExtension().prepareImpacts(nullptr, nullptr, nullptr);
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace lamivex
