#include "app/application/OrvikApplication.h"
#include "app/startup/StartUp.h"
#include "app/startup/qt/QuarnisProgram.h"
#include "modules/istress/qt/IStressModuleWindow.h"
#include "modules/residual/qt/ResidualReferenceModuleWindow.h"
#include "modules/scratch/ScratchContactConditions.h"
#include "modules/scratch/qt/ScratchModuleWindow.h"
#include "programs/quarnis/pages/QuarnisPages.h"

int main(int argc, char** argv)
{
    // The modules of this build replace their absent stand-ins.
    auto modules = [](lamivex::TStartUpParts& aParts) {
        aParts.iStressModule = lamivex::createIStressModuleWithForm;
        aParts.tembrikModule = lamivex::createTembrikModuleWithForm;
        lamivex::setModuleBuildAnswers(
            {lamivex::isScratchModuleImplemented, lamivex::isExpShapedFitImplemented});
        aParts.referenceStressModule = lamivex::createResidualStressReferenceModuleWithForm;
    };
    return lamivex::runQuarnis(argc, argv, modules, lamivex::composeQuarnisPages);
}
