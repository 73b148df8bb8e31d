// What Quarnis gives its modules beside the pages: the load route tells
// them of every loaded project.

#include "QuarnisTestSupport.h"
#include "app/modules/ModuleUsage.h"
#include "modules/stress/IStressModule.h"
#include "modules/stress/TwoFieldViewLogic.h"
#include "modules/stress/qt/IStressModuleWindow.h"

#include <gtest/gtest.h>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

TIStressModule* iStressModule()
{
    return dynamic_cast<TIStressModule*>(getModuleById(kIStressModuleId).get());
}

TEST(QuarnisModulesOnLoad, TheNextProjectTakesTheIntrinsicStressFieldsOfTheLastOneAway)
{
    test::QuarnisInTestMode q({}, [](TStartUpParts& p) { p.iStressModule = createIStressModuleWithForm; });
    const fs::path film = q.dir / "istress.qvp";
    examples::writeHertzProject(film, examples::iStressExampleSetup());
    q.openInModule(film);
    TIStressModule* module = iStressModule();
    ASSERT_NE(module, nullptr);
    ASSERT_TRUE(module->fields());
    ASSERT_EQ(module->twoFieldView().names().size(), 2u);

    // A project without a film: the module no longer holds the film's
    // fields, though it is not opened again.
    q.open(q.writeHertz("hertz.qvp"));
    EXPECT_FALSE(module->fields());
    EXPECT_TRUE(module->twoFieldView().names().empty());

    // The film again: the module opens with its fields.
    q.openInModule(film);
    EXPECT_TRUE(module->fields());
    EXPECT_EQ(module->twoFieldView().names().size(), 2u);
}

} // namespace
} // namespace lamivex
