#pragma once

// Quarnis with the two stress modules, and the residual module's shown form.

#include "QuarnisTestSupport.h"

#include "modules/istress/qt/IStressModuleWindow.h"
#include "modules/residual/qt/ResidualReferenceModuleWindow.h"
#include "programs/examples/generator/ExampleProjects.h"

#include <QApplication>
#include <QWidget>

#include <filesystem>
#include <string>

namespace lamivex::test {

inline void withStressModules(TStartUpParts& aParts)
{
    aParts.referenceStressModule = createResidualStressReferenceModuleWithForm;
    aParts.iStressModule = createIStressModuleWithForm;
}

// The shown top-level window of the form's kind.
template <typename Form> Form* shownForm()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<Form*>(w); form && form->isVisible())
            return form;
    return nullptr;
}

inline TResidualReferenceModuleForm* shownResidualModuleForm()
{
    return shownForm<TResidualReferenceModuleForm>();
}

// The residual example written into the test folder and loaded through the
// main window's load route.
inline std::filesystem::path loadResidualExample(QuarnisInTestMode& q)
{
    const std::filesystem::path project = q.dir / examples::kResidualProject;
    examples::writeResidualReferenceProject(project);
    q.window->logic().loadProjectWithName(project.string(), true, false, std::string());
    return project;
}

} // namespace lamivex::test
