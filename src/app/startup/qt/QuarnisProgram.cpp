#include "app/startup/qt/QuarnisProgram.h"

#include "app/application/ApplicationServices.h"
#include "app/application/DefineControl.h"
#include "app/application/OrvikApplication.h"
#include "app/application/qt/CalculationConditionsView.h"
#include "app/modules/FlowControl.h"
#include "app/modules/ModuleRegistry.h"
#include "app/modules/NullPages.h"
#include "app/modules/StandardModuleLogic.h"
#include "app/project/ProjectSettingsLogic.h"
#include "app/project/SettingsPages.h"
#include "app/project/qt/AskOnStartDialog.h"
#include "app/project/qt/GlobalSettingsDialog.h"
#include "app/project/qt/ProjectSettingsDialog.h"
#include "app/services/DirectoryAccess.h"
#include "app/services/StartUpServices.h"
#include "app/startup/qt/MainWindow.h"
#include "app/startup/qt/SplashForm.h"
#include "app/widgets/FileFilter.h"
#include "app/widgets/qt/GuardedApplication.h"
#include "app/widgets/qt/MessageDialogQt.h"
#include "app/widgets/qt/NativeControlsQt.h"
#include "app/widgets/qt/QtBridge.h"
#include "app/widgets/qt/WindowPlacementQt.h"
#include "core/base/CommandLine.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/base/ProgramContext.h"
#include "persistence/GlobalAccessors.h"
#include "persistence/QVSingleton.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>

namespace lamivex {

namespace {

// A module whose form is not part of this build yet: every call answers the
// default.
IQVModulePtr createAbsentModule(const TInitModule&)
{
    return std::make_shared<TNullQVModule>();
}

// The program and project settings with their dialogs; the dialogs go
// first, since they hold on to the settings.
class TQuarnisSettingsSingleTon : public TSettingsSingleTonBasic {
public:
    explicit TQuarnisSettingsSingleTon(std::function<void()> aSaveProject)
        : fSaveProject(std::move(aSaveProject))
    {
        createProgramSettings();
        createProjectSettings();
    }
    ~TQuarnisSettingsSingleTon() override
    {
        fProjectDialog.reset();
        fProgramDialog.reset();
    }
    void createProgramSettings() override
    {
        fProgram = std::make_shared<TProgramSettings>();
        fProgram->calculation->activeModule = calculationModuleOfActiveMode;
        // The damage stays in the file until the next OK; closing the dialog
        // reloads it, and the user has been told already.
        fProgram->logic().report = [reported = false](const std::string& aText) mutable {
            if (reported)
                return;
            reported = true;
            reportSettingsFallBack(aText);
        };
        if (const auto& source = settingsPagesSource(); source.programPages)
            for (auto& page : source.programPages())
                fProgram->addSettings(page);
        fProgram->addSettings(std::make_shared<TViewSettingsLogic>());
        // The dialog is built when it is first shown or one of its pages is
        // selected; it takes over both hooks then.
        // (The running hook is replaced: only the copy on the stack is used after.)
        fProgram->onShow = [self = this] {
            TQuarnisSettingsSingleTon* const me = self;
            me->programDialog();
            me->fProgram->onShow();
        };
        fProgram->onSelect = [self = this](const std::string& aCaption) {
            TQuarnisSettingsSingleTon* const me = self;
            const std::string caption = aCaption;
            me->programDialog();
            me->fProgram->onSelect(caption);
        };
    }
    void programDialog()
    {
        if (!fProgramDialog)
            fProgramDialog = makeApplicationWidget<TGlobalSettingsDialog>(*fProgram);
    }
    void createProjectSettings() override
    {
        const auto& source = settingsPagesSource();
        fProject = std::make_shared<TProjectSettingsLogic>(source.projectPages ? source.projectPages()
                                                                               : TProjectSettingsPages{});
        // This edition writes no project files: the project save of OK would
        // only report 135, so OK writes the settings sections alone.
        fProject->onSaved = source.projectSaved;
        // Built like the program's dialog: when first shown or a page is selected.
        fProject->onShow = [self = this](bool aModal) {
            TQuarnisSettingsSingleTon* const me = self;
            me->projectDialog();
            me->fProject->onShow(aModal);
        };
        fProject->onSelect = [self = this](int aTab) {
            TQuarnisSettingsSingleTon* const me = self;
            me->projectDialog();
            me->fProject->onSelect(aTab);
        };
    }
    void projectDialog()
    {
        if (!fProjectDialog)
            fProjectDialog = makeApplicationWidget<TProjectSettingsDialog>(*fProject);
    }
    std::shared_ptr<IProgramSettings> getProgramSettings() override { return fProgram; }
    std::shared_ptr<IProjectSettings> getProjectSettings() override { return fProject; }
    bool noSettings() override { return false; }

private:
    std::function<void()> fSaveProject;
    std::shared_ptr<TProgramSettings> fProgram;
    std::shared_ptr<TProjectSettingsLogic> fProject;
    std::shared_ptr<TGlobalSettingsDialog> fProgramDialog;
    std::shared_ptr<TProjectSettingsDialog> fProjectDialog;
};

} // namespace

TAskOnStartContext quarnisAskOnStartContext()
{
    TAskOnStartContext context;
    context.dataFolder = getApplicationDataDir();
    context.exampleListFile = getExampleListFileName();
    // The viewer starts no project of its own from the start question.
    context.allowNewProjects = [] { return false; };
    context.lastUsedIni = [] { return loadSysSettings(getMainIniFileName()).lastUsedIni; };
    // The "load" button: the project open dialog, in the data folder.
    context.chooseExistingProject = [folder = context.dataFolder]() -> std::optional<std::string> {
        auto dialog = TFileDialogQt::create(nullptr, QFileDialog::AcceptOpen);
        // The project kinds of the main window's open dialog.
        TFilterControl::setLoadProjectFilter(*dialog, isModuleUsed(kStrelvoModuleId),
                                             isModuleUsed(kTembrikModuleId),
                                             isModuleUsed(kEmodProfileModuleId));
        dialog->setTitle("load");
        dialog->setInitialDir(folder);
        if (!dialog->selectFiles())
            return std::nullopt;
        const auto files = dialog->getSelectedFileNames();
        if (files.empty())
            return std::nullopt;
        return files.front();
    };
    return context;
}

IProjectManagementLogicPtr createQuarnisProjectManagement(std::shared_ptr<IProjectLoadPages> aPages)
{
    return createProjectManagement(
        []() -> IChooseProjectDlgPtr {
            return std::make_shared<TAskOnStartDialog>(quarnisAskOnStartContext());
        },
        std::move(aPages));
}

void installQuarnisSettings(std::function<void()> aSaveProject)
{
    setSingleTonCreator([aSaveProject](const TInitSingleTon& aInit, const std::string& aVersionName) {
        return std::make_shared<TAbstractQVSingleton>(
            aInit, std::make_shared<TQuarnisSettingsSingleTon>(aSaveProject), aVersionName);
    });
}

TProgramSettings* quarnisProgramSettings()
{
    return dynamic_cast<TProgramSettings*>(getProgramSettings().get());
}

TProjectSettingsLogic* quarnisProjectSettings()
{
    return dynamic_cast<TProjectSettingsLogic*>(getProjectSettings().get());
}

void reportSettingsFallBack(const std::string& aText)
{
    if (modalDialogsAllowed())
        showInformationMessage(kMsgSettingsDefaultsApplied, aText);
    else
        sendLogMessage(logLevelError, composeInformationText(kMsgSettingsDefaultsApplied, aText));
}

TStartUpParts createQuarnisParts(const std::string& aExecutablePath)
{
    TStartUpParts parts;
    parts.executablePath = aExecutablePath;
    parts.createSplashForm = [] { return std::make_shared<TSplashForm>(); };
    parts.createMessageDialog = [] { return createMessageDialog(); };
    parts.createProjectManagement = [] { return createQuarnisProjectManagement(); };
    parts.createFormularFactory = [] {
        return std::make_shared<TFormularFactory>(std::make_shared<TFormularFactoryComponentsWithColorBar>());
    };
    parts.strelvoModule = createAbsentModule;
    parts.tembrikModule = createAbsentModule;
    parts.iStressModule = createAbsentModule;
    parts.referenceStressModule = createAbsentModule;
    return parts;
}

int runQuarnis(int argc, char** argv, const TStartUpPartsAdjuster& aAdjust,
               const TMainWindowComposer& aCompose)
{
    initDecimalSeparatorFromLocale();
    setCommandLineParams(argc, argv);
    installProjectModeQueries();

    TGuardedApplication app(argc, argv);
    QApplication::setApplicationName("Quarnis");
    installWindowPlacement();
    // Ending the program (test mode, an error in an automatic run) leaves at
    // once: every file has been written and closed by then.
    setTerminator([](int status) {
        std::fflush(nullptr);
        std::_Exit(status);
    });
    installYesNoCancelDialog();
    setDocumentOpener([](const std::string& aFileName) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(aFileName)));
    });

    const std::string exePath =
        QFileInfo(QCoreApplication::applicationFilePath()).absoluteFilePath().toStdString();
    try {
        TStartUpParts parts = createQuarnisParts(exePath);
        if (aAdjust)
            aAdjust(parts);
        TMainWindow window(exePath);
        installQuarnisSettings([&window] { window.logic().MenuSaveProjectClick(); });
        installCalculationConditionsView(&window);
        if (aCompose)
            aCompose(window, parts);
        TSoftwareCreatorQVViewer creator(std::move(parts));
        creator.createApp(window.startPage());
        return QApplication::exec();
    } catch (const std::exception& e) {
        std::cerr << "Quarnis: " << e.what() << std::endl;
        return 1;
    }
}

} // namespace lamivex
