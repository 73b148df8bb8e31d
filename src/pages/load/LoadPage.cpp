#include "pages/load/LoadPage.h"

#include "app/services/DirectoryAccess.h"
#include "core/base/Messages.h"
#include "pages/load/LoadPageSection.h"

#include <filesystem>

namespace lamivex {

TLoadPage::TLoadPage(const TLoadPageEnvironment& aEnvironment, std::shared_ptr<ILoadPageModuleLogic> aModule)
    : fOwnedForm(std::make_unique<TLoadPageFormValues>()), fForm(*fOwnedForm),
      fLogic(fForm, std::move(aModule))
{
    fLogic.initVariablesAndClasses(aEnvironment);
}

TLoadPage::TLoadPage(TLoadPageFormValues& aForm, const TLoadPageEnvironment& aEnvironment,
                     std::shared_ptr<ILoadPageModuleLogic> aModule)
    : fForm(aForm), fLogic(fForm, std::move(aModule))
{
    fLogic.initVariablesAndClasses(aEnvironment);
}

void TLoadPage::loadSelectBoxIndexes(IOrvikIniFile& aIni)
{
    fLogic.LoadSelectBoxIndexes(aIni);
}

void TLoadPage::loadInputs(IOrvikIniFile& aIni)
{
    // The route of this program resets no page first: a project without a
    // fit would keep the trial points of the one before.
    resetBeforeLoad();
    fSourceFolder = std::filesystem::path(aIni.getFileName()).parent_path().string();
    const std::string dataFolder = getApplicationDataDir();
    fLogic.setFiles(
        {getMainIniFileName(),
         dataFolder.empty() ? std::string() : (std::filesystem::path(dataFolder) / "default.ini").string()});
    fLogic.setDuringLoad(true);
    fLogic.loadInputs(aIni);
    fLogic.LoadCs(aIni);
    fLogic.setDuringLoad(false);
}

void TLoadPage::replayLoadPageButton()
{
    fLogic.changeSelectLoad(nullptr);
    // As the page's OK: the loaded values go to the calculation values and
    // the field plot; a refusal leaves them as they were.
    fLogic.setDuringLoad(true);
    fLogic.takeInputValues(nullptr, {});
    fLogic.setDuringLoad(false);
}

void TLoadPage::resetBeforeLoad()
{
    fForm.clickClearGraphButton();
    fForm.clearTryGraph();
    fForm.clearHoldTimeTryGraph();
}

void TLoadPage::saveLogicKeys(IOrvikIniFile& aIni) const
{
    fLogic.saveInputs(aIni);
}

bool TLoadPage::saveInputs(IOrvikIniFile& aIni)
{
    TCalibrationCopy copy;
    const std::string calibration = fLogic.getLateralCalibrationDataFileName();
    const auto write = [&](IOrvikIniFile& aTarget) {
        if (calibration.empty()) {
            const std::string none;
            writeLoadPageKeys(aTarget, fForm, fLogic, &none);
            return;
        }
        const std::filesystem::path source = std::filesystem::path(fSourceFolder) / calibration;
        copy = copyCalibrationBesideProject(source.string(), aIni.getFileName());
        writeLoadPageKeys(aTarget, fForm, fLogic, copy.message == 0 ? &copy.fileName : nullptr);
    };
    const std::optional<std::string> error = replaceIniSection(aIni, fLogic.getProjectSection(), write);
    if (copy.message != 0)
        showInputError(copy.message, copy.text);
    if (error) {
        showInputError(kMsgSaveLoadPageInputs, *error);
        return false;
    }
    fLogic.SaveSelectBoxIndexes(aIni);
    return true;
}

std::shared_ptr<ISelectBoxControlOwner> TLoadPage::getSelectBoxControlOwner()
{
    return std::make_shared<TStandardSelectBoxControlOwner>();
}

} // namespace lamivex
