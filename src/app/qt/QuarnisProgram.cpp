#include "app/qt/QuarnisProgram.h"

#include "app/DefineControl.h"
#include "app/DirectoryAccess.h"
#include "app/FlowControl.h"
#include "app/NullPages.h"
#include "app/OrvikApplication.h"
#include "app/StandardModuleLogic.h"
#include "app/StartUpServices.h"
#include "app/qt/AskOnStartDialog.h"
#include "app/qt/MainWindow.h"
#include "app/qt/MessageDialogQt.h"
#include "app/qt/SplashForm.h"
#include "core/base/CommandLine.h"
#include "core/base/NumberText.h"
#include "core/base/ProgramContext.h"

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

} // namespace

IProjectManagementLogicPtr createQuarnisProjectManagement()
{
    return createProjectManagement([]() -> IChooseProjectDlgPtr {
        TAskOnStartContext context;
        context.dataFolder = getApplicationDataDir();
        context.exampleListFile = getExampleListFileName();
        context.allowNewProjects = [] { return !noProjectManagement(); };
        return std::make_shared<TAskOnStartDialog>(std::move(context));
    });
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

int runQuarnis(int argc, char** argv, const TStartUpPartsAdjuster& aAdjust)
{
    initDecimalSeparatorFromLocale();
    setCommandLineParams(argc, argv);
    installProjectModeQueries();

    QApplication app(argc, argv);
    QApplication::setApplicationName("Quarnis");
    // Ending the program (test mode, an error in an automatic run) leaves at
    // once: every file has been written and closed by then.
    setTerminator([](int status) {
        std::fflush(nullptr);
        std::_Exit(status);
    });
    installYesNoCancelDialog();
    installSettingsStandIn();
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
        TSoftwareCreatorQVViewer creator(std::move(parts));
        creator.createApp(window.startPage());
        return QApplication::exec();
    } catch (const std::exception& e) {
        std::cerr << "Quarnis: " << e.what() << std::endl;
        return 1;
    }
}

} // namespace lamivex
