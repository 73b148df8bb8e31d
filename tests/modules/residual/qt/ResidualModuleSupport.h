#pragma once
// The residual example's module as the program opens it: the project's field
// as the program's current field, the module over it in an environment of
// two layers (bottoms at 0.25 and 0.5 µm).

#include "core/base/FileNameHelpers.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "modules/residual/qt/ResidualReferenceModuleWindow.h"
#include "persistence/ini/OrvikIniFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex::test {

inline std::shared_ptr<TResidualStressReferenceModule>
openResidualModule(const std::filesystem::path& aProject, std::function<void(const std::string&, int)> aGuide)
{
    auto field = std::make_unique<TQVFieldWithFileAcces>();
    EXPECT_TRUE(
        field->initFieldFromFile(aProject.string(), kFieldDescriptionSection, kFieldAnimationSection, {}));
    EXPECT_TRUE(field->LoadValues(changeFileExt(aProject.string(), ".rdat"), {}));
    setPublicField(std::move(field));
    TResidualModuleEnvironment env;
    env.currentProjectFile = [aProject] { return aProject.string(); };
    env.layerBottoms = [] { return std::vector<double>{0.25, 0.5}; };
    env.sendGuide = std::move(aGuide);
    auto module = createResidualReferenceModuleInEnvironment(TInitModule(nullptr, nullptr, nullptr), env);
    module->openModule(nullptr, false);
    return module;
}

} // namespace lamivex::test
