#pragma once

// Quarnis with the two stress modules, and the residual module's shown form.

#include "QuarnisTestSupport.h"

#include "modules/stress/qt/IStressModuleWindow.h"
#include "modules/stress/qt/ResidualReferenceModuleWindow.h"

#include <QApplication>
#include <QWidget>

namespace lamivex::test {

inline void withStressModules(TStartUpParts& aParts)
{
    aParts.referenceStressModule = createResidualStressReferenceModuleWithForm;
    aParts.iStressModule = createIStressModuleWithForm;
}

inline TResidualReferenceModuleForm* shownResidualModuleForm()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TResidualReferenceModuleForm*>(w); form && form->isVisible())
            return form;
    return nullptr;
}

} // namespace lamivex::test
