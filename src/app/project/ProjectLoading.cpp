/*
 * Loads a project: checks the name, opens or converts the file, fills the inputs of pages and
 * modules, reads the field values and hands the field to the views. loadProjectWithName drives
 * this through loadOpenedProject and may then open the module that fits the project type. The
 * steps pass results on through projectLoadState: load sets the type and loadFieldValues the flag
 * that prepareViews reads, so their order matters. Steps run through trapped report their own
 * failure and let the rest go on, so a load can succeed with some sections unread.
 */
#include "app/project/ProjectLoading.h"

#include "app/application/ApplicationServices.h"
#include "app/application/MissingValues.h"
#include "app/application/OrvikApplication.h"
#include "app/application/ResultViewInterfaces.h"
#include "app/modules/FlowControl.h"
#include "app/services/DirectoryAccess.h"
#include "app/widgets/MessageDialog.h"
#include "core/base/FileNameHelpers.h"
#include "core/base/Messages.h"
#include "core/base/ProgramContext.h"
#include "core/base/TextHelpers.h"
#include "core/params/AnimationList.h"
#include "core/params/IndenterList.h"
#include "core/params/PublicValues.h"
#include "data/curves/CurveLoadErrorHandler.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "persistence/GlobalAccessors.h"
#include "persistence/ProjectConversion.h"

#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

namespace lamivex {

namespace {

// Compared with the whole name given to loadProjectWithName, so a full path to the same file loads
// as an ordinary project.
const std::string kDefaultProject = "default.ini";

struct TProjectLoadStateHolder {
    TProjectLoadState state;
};

std::string extensionLower(const std::string& aFileName)
{
    return toLowerAscii(extractFileExt(aFileName));
}

bool diskFileExists(const std::string& aName)
{
    // With the error code, a path that cannot be examined answers false instead of raising. A
    // folder is no file here either.
    std::error_code ec;
    return std::filesystem::is_regular_file(aName, ec);
}

std::string exceptionText()
{
    // Call this only inside a catch block: it rethrows the exception being handled to find its
    // type, and with none active the program would terminate.
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

// Runs one step; a failure is reported under its number and loading goes on.
template <class F> void trapped(int aNumber, F&& aStep)
{
    // A failure ends the whole step, so statements after the failing one in the same lambda are
    // skipped. Work that must run regardless of an earlier failure needs a trapped call of its
    // own.
    try {
        aStep();
    } catch (...) {
        showInputError(aNumber, exceptionText());
    }
}

// fileName is the name the load was asked for and diskName the path that was opened. They differ
// for the default project: "default.ini" against its full path in the data folder.
struct TProjectFileInLoadState {
    IOrvikIniFilePtr file;
    std::string fileName, diskName;
};

} // namespace

void IProjectLoadPages::showStandardValuesInfo(int aNumber, const std::string& aText)
{
    showInformationMessage(aNumber, aText);
}

void IProjectLoadPages::fieldCalculationFinished()
{
    tellListenerThatFieldCalculationWasFinished();
}

TProjectLoadState& projectLoadState()
{
    return programContext().state<TProjectLoadStateHolder>().state;
}

// Frees an opened ini file however the load ends. Once published, the
// file is handed out by projectFileInLoad until then (a nested load hands
// the outer load's file back when it ends).
struct TProjectLoader::TOpenedFile {
    IOrvikIniFilePtr file;
    // Set only by publish, so the destructor leaves the published state alone for a file that was
    // converted and never published, but still frees it.
    std::optional<TProjectFileInLoadState> outer;

    // Call at most once per object: a second call would save this load's own file as the outer
    // one, and the real outer file would not be put back.
    void publish(const std::string& aFileName, const std::string& aDiskName)
    {
        auto& shown = programContext().state<TProjectFileInLoadState>();
        outer = shown;
        shown = TProjectFileInLoadState{file, aFileName, aDiskName};
    }
    ~TOpenedFile()
    {
        // The outer state goes back before the file is freed, so projectFileInLoad does not hand
        // out a freed file.
        if (outer)
            programContext().state<TProjectFileInLoadState>() = std::move(*outer);
        if (file)
            file->freeFile();
    }
};

IOrvikIniFilePtr projectFileInLoad(const std::string& aFileName)
{
    // Both names are compared exactly, upper and lower case included. Null tells the caller that
    // the named file is not the one being loaded.
    const auto& shown = programContext().state<TProjectFileInLoadState>();
    if (!shown.file || aFileName.empty() || (aFileName != shown.fileName && aFileName != shown.diskName))
        return nullptr;
    return shown.file;
}

// Stored types 16 to 18 move up by one: a stored 16 becomes 17, the type for which
// openModuleForProjectType opens the single contact module. A value outside 0 to 18, such as 42,
// keeps the type of the project before.
std::uint8_t mapProjectType(int aStoredType, std::uint8_t aPrevious)
{
    if (aStoredType >= 0 && aStoredType <= 15)
        return static_cast<std::uint8_t>(aStoredType);
    if (aStoredType >= 16 && aStoredType <= 18)
        return static_cast<std::uint8_t>(aStoredType + 1);
    return aPrevious;
}

TProjectFileKind projectFileKind(const std::string& aFileName)
{
    // Judged by the extension alone; nothing is opened. Apart from the list kind, upper and lower
    // case do not matter.
    const std::string ext = extensionLower(aFileName);
    if (ext == ".qvp" || ext == ".ini")
        return TProjectFileKind::Project;
    if (ext == ".qvop" || ext == ".qvtembrik" || ext == ".qvprof")
        return TProjectFileKind::Foreign;
    // The converter takes the list kind only in its exact spelling.
    if (extractFileExt(aFileName) == ".qvopl")
        return TProjectFileKind::Foreign;
    if (ext == ".mth" || ext == ".xyz")
        return TProjectFileKind::TextFieldPair;
    return TProjectFileKind::Unknown;
}

std::string notAProjectFileText(const std::string& aFileName)
{
    // For "p.rdatxz" the extension ".rdatxz" loses "xz" and becomes ".rdat", so the text names
    // "p.rdatxz" as a value file and suggests "p.qvp". At most one plane suffix is taken off.
    const std::string name = extractFileName(aFileName);
    std::string ext = extensionLower(aFileName);
    // The plane suffix of a value file ("p.rdatxz") is part of its extension.
    for (const char* suffix : {"xz2", "xy2", "yz2", "yz0", "xz0", "xz", "xy", "yz"})
        if (ext.size() > std::strlen(suffix) && ext.ends_with(suffix)) {
            ext.resize(ext.size() - std::strlen(suffix));
            break;
        }
    if (ext == ".rdat" || ext == ".rdats" || ext == ".zdat" || ext == ".dat")
        return name + " is a field value file, not a project: choose the project file (" +
               changeFileExt(name, ".qvp") + ") it belongs to.";
    return name +
           " is not a project file: a project file (.qvp, .ini, .qvop, .qvtembrik, .qvprof) is expected.";
}

std::optional<std::string> fieldFilesExist(const std::string& aName, const TFileExistsFunc& aExists)
{
    // The suffix follows the extension, as in "p.rdatxz". The first match wins, and a caller must
    // test the optional itself, not the text in it.
    for (const char* suffix : {"", "xz", "xy", "yz"}) {
        if (aExists(aName + suffix))
            return std::string(suffix);
    }
    return std::nullopt;
}

std::optional<TFieldValueFile> probeFieldValueFile(const std::string& aProjectFile,
                                                   const TFileExistsFunc& aExists)
{
    // The order is the preference, and all planes of one extension are tried before the next:
    // "p.rdatsyz" wins over "p.rdatxz". The answer keeps name and plane apart, so a lone
    // "p.rdatxz" gives "p.rdat" and "xz".
    for (const char* ext : {".rdats", ".rdat", ".zdat", ".dat"}) {
        const std::string candidate = changeFileExt(aProjectFile, ext);
        if (auto plane = fieldFilesExist(candidate, aExists))
            return TFieldValueFile{candidate, *plane};
    }
    return std::nullopt;
}

// Either the context or the program must supply a flow control, because fFlow is bound to it here
// and must outlive the loader. The initializer reads fContext, since aContext has been moved from
// by then.
TProjectLoader::TProjectLoader(TProjectLoadContext aContext)
    : fContext(std::move(aContext)), fFlow(fContext.flowControl ? *fContext.flowControl : *getFlowControl())
{
    if (!fContext.pages)
        fContext.pages = std::make_shared<IProjectLoadPages>();
    if (fContext.dataFolder.empty())
        fContext.dataFolder = getApplicationDataDir();
    // Zero or a negative number counts as not given. Without general settings the limit is 10.
    if (fContext.maximumProjects <= 0) {
        auto general = getGeneralSettings();
        fContext.maximumProjects = general ? general->getMaximumProjects() : 10;
    }
    if (fContext.layerAmount <= 0)
        fContext.layerAmount = getLayerAmount();
}

IQVField* TProjectLoader::field()
{
    // A field from the context is used as it is. Otherwise the public field may be replaced here,
    // so do not hold on to a public field obtained before this call.
    if (fContext.field)
        return fContext.field;
    // Only a field with file access reads value files.
    if (!dynamic_cast<TQVFieldWithFileAcces*>(getPublicField()))
        setPublicField(std::make_unique<TQVFieldWithFileAcces>());
    return getPublicField();
}

int TProjectLoader::animationStepCount() const
{
    if (fContext.animationStepCount)
        return fContext.animationStepCount();
    auto list = getPublicAniList();
    return list ? list->getStepCount() : 0;
}

bool TProjectLoader::fileExists(const std::string& aName) const
{
    return fContext.fileExists ? fContext.fileExists(aName) : diskFileExists(aName);
}

bool TProjectLoader::isModuleUsed(int aId) const
{
    // The lamivex:: prefix is needed: a plain isModuleUsed would find this method again and
    // recurse without end. The same holds for isStartUpFinished below.
    return fContext.isModuleUsed ? fContext.isModuleUsed(aId) : lamivex::isModuleUsed(aId);
}

bool TProjectLoader::isStartUpFinished() const
{
    return fContext.isStartUpFinished ? fContext.isStartUpFinished() : lamivex::isStartUpFinished();
}

// True means that the file was opened and the load ran to its end, not that each section could be
// read: trapped steps report their failure without changing the answer.
bool TProjectLoader::loadProjectWithName(const std::string& aFileName, const IModuleOpenerPtr& aModuleOpener,
                                         bool aAllowModuleOpening)
{
    auto& pages = *fContext.pages;
    logInfo("loading project: " + aFileName);
    // The main pages and the module's own pages read some sections alike.
    TTellOnceScope tellOnce;
    showSplashScreen();

    const bool isDefault = aFileName == kDefaultProject;
    const TProjectFileKind kind = isDefault ? TProjectFileKind::Project : projectFileKind(aFileName);
    const std::string diskName =
        isDefault ? (std::filesystem::path(fContext.dataFolder) / kDefaultProject).string() : aFileName;

    // Nothing changes for a file that cannot be loaded.
    auto refuse = [&](int aNumber, const std::string& aText) {
        // The splash is already up at this point, so each refusal passes through
        // finishLoadingView, which may take it down before the error is shown.
        finishLoadingView();
        showInputError(aNumber, aText);
        return false;
    };
    if (kind == TProjectFileKind::Unknown)
        return refuse(kMsgNoProjectLoader, notAProjectFileText(aFileName));
    if (!isDefault && !fileExists(aFileName)) {
        pages.showFilesNotFound(extractFileName(aFileName));
        return refuse(kMsgCantReadProject, aFileName);
    }
    if (kind == TProjectFileKind::TextFieldPair) {
        // Both files of the pair must exist whichever was named: for "p.mth" this also asks for
        // "p.xyz".
        for (const char* ext : {".xyz", ".mth"}) {
            const std::string part = changeFileExt(aFileName, ext);
            if (!fileExists(part)) {
                pages.showFilesNotFound(extractFileName(part));
                return refuse(kMsgCantReadProject, part);
            }
        }
    }
    // Kept until the module opened below has read its sections.
    TOpenedFile projectFile;
    if (!loadOpenedProject(aFileName, diskName, kind, aModuleOpener, isDefault, projectFile))
        return false;
    if (aAllowModuleOpening)
        openModuleForProjectType(aModuleOpener, aFileName);
    return true;
}

bool TProjectLoader::loadOpenedProject(const std::string& aFileName, const std::string& aDiskName,
                                       TProjectFileKind aKind, const IModuleOpenerPtr& aModuleOpener,
                                       bool aIsDefault, TOpenedFile& aOpened)
{
    // A reference into the caller's object, so the file stays open after this method returns and
    // is freed there, on failure too. It stays null for a text field pair, which is why the steps
    // below test it.
    IOrvikIniFilePtr& openedFile = aOpened.file;
    auto& pages = *fContext.pages;
    auto& state = projectLoadState();
    bool imported = false;

    // Opens (or converts) the file before anything is changed.
    try {
        if (aKind == TProjectFileKind::Project) {
            openedFile = createDataIniFile(aDiskName);
            // The modules read their sections from the file just read.
            aOpened.publish(aFileName, aDiskName);
        } else if (aKind == TProjectFileKind::Foreign) {
            bool success = true;
            TMissingValueSetter setter;
            TCurveErrorHandlerSingle curveErrors(336);
            openedFile = convertForeignProjectFile(success, aFileName, fContext.layerAmount, setter,
                                                   isModuleUsed(kFitLayerHeightModuleId), curveErrors, true);
            // Two failures are told apart: no file at all is reported here, while a file with
            // success cleared has been reported already and only ends the load.
            if (!openedFile) {
                finishLoadingView();
                showInputError(kMsgNoProjectLoader, aFileName);
                return false;
            }
            // The converter has reported the value that is no number.
            if (!success) {
                finishLoadingView();
                return false;
            }
            // An imported file skips loadFieldValues below, so fieldValuesLoaded stays false and
            // prepareViews gives the views no field.
            imported = true;
        }
    } catch (...) {
        // finishLoadingView may handle an exception of its own; once it is back, exceptionText
        // still sees the one caught here.
        finishLoadingView();
        showInputError(kMsgCantReadProject, aFileName + ": " + exceptionText());
        return false;
    }

    try {
        if (openedFile) {
            pages.resetMissingValues();
            pages.setCalcPageFromLoad(true);
            // The reset must come before load, which fills the same modules from the file.
            fFlow.resetAllModulesBeforeLoad();
            if (aIsDefault) {
                fFlow.disableInputButtons();
            } else {
                // Set before load runs, because a window module without its own currentProjectFile
                // asks the flow control for this name. For the default project and a text field
                // pair the name changes only after this block.
                fFlow.projectinifilename = aFileName;
                fFlow.enableInputButtons();
                if (!imported)
                    logInfo("loading project settings");
            }
            trapped(kMsgCantReadProject, [&] { pages.loadProjectSettings(*openedFile); });
            load(*openedFile, aModuleOpener, imported);
            if (!aIsDefault)
                pages.setLastUsedProject(aFileName);
            pages.setCalcPageFromLoad(false);
        }

        // Cleared before loadFieldValues, so that a project without values does not show the views
        // the results of the one before.
        state.fieldCalculated = false;
        state.fieldValuesLoaded = false;
        state.counterpartValuesLoaded = false;
        fFlow.projectinifilename = aFileName;
        pages.disableViewButtons();
        if (isModuleUsed(kTembrikModuleId))
            pages.disableTembrikAnimationButton();
        // Only valid after load, which reads the animation list that is counted here. One step is
        // no animation.
        state.animationHasSeveralSteps = animationStepCount() > 1;

        if (openedFile && !imported) {
            // The field is sized for the steps when its values are read (or
            // found missing) below, so a large store is not cleared twice.
            trapped(kMsgCalculationInputs, [&] { pages.loadCalcPageInputs(*openedFile); });
        }
        if (!imported) {
            // Decides only whether a missing value file is worth telling the user about; it does
            // not stop the values from being looked for.
            bool describesField = false;
            if (openedFile) {
                openedFile->setActiveSection(kFieldDescriptionSection);
                describesField = openedFile->sectionExists();
            }
            loadFieldValues(aFileName, aDiskName, aIsDefault, describesField);
        }

        setSplashText("Creating views ...");
        if (openedFile) {
            prepareViews(openedFile.get());
            // The views read their settings from the same file.
            IOrvikIniFile& ini = *openedFile;
            trapped(kMsgLineGraphSettings, [&] { pages.loadLineGraphDisplaySettings(ini); });
            // Asked after the values were read or the empty field was sized. Graph settings for 2D
            // and 3D are read under the same condition, dimension above 1, under which
            // prepareViews gives those graphs the field.
            const int dim = field()->getDimension();
            if (dim > 1)
                trapped(kMsgGraph2DSettings, [&] { pages.loadGraph2DDisplaySettings(ini); });
            trapped(kMsgValueBrowserSettings, [&] { pages.loadValueBrowserDisplaySettings(ini); });
            if (dim > 1)
                trapped(kMsgGraph3DSettings, [&] { pages.loadGraph3DDisplaySettings(ini); });
            trapped(kMsgAnimationSettings, [&] { pages.loadAnimationPanelDisplaySettings(ini); });
        } else {
            prepareViews(nullptr);
        }
        trapped(kMsgCreatingViews, [&] { pages.drawPositionCubes(false); });
        fFlow.showLoadPageTree = false;
        finishLoadingView();

        trapped(kMsgCreatingViews, [&] {
            pages.resetCalcMessage();
            pages.showFirstPage();
        });
        fFlow.projectinifilename = aFileName;
        trapped(kMsgCreatingViews, [&] { pages.updateCaption(); });
        fFlow.updateMenus(fContext.maximumProjects, aModuleOpener);
        // Set after each completed load; openModuleForProjectType clears it again for some of the
        // modules it opens.
        fFlow.runAutomatic = true;
    } catch (...) {
        finishLoadingView();
        showInputError(kMsgCreatingViews, exceptionText());
        return false;
    }
    return true;
}

void TProjectLoader::loadFieldValues(const std::string& aProjectFile, const std::string& aDiskName,
                                     bool aIsDefault, bool aDescribesField)
{
    auto& pages = *fContext.pages;
    auto& state = projectLoadState();
    if (projectFileKind(aProjectFile) == TProjectFileKind::TextFieldPair) {
        trapped(kMsgCalculationInputs, [&] { pages.loadTextFieldPair(changeFileExt(aProjectFile, ".xyz")); });
        // The text field reader reads nothing in this edition.
        state.fieldValuesLoaded = true;
        pages.fieldCalculationFinished();
        return;
    }
    // The default project's values lie beside it in the data folder.
    const std::string description = aIsDefault ? aDiskName : aProjectFile;
    // Goes through the member fileExists, so a file test given in the context also governs this
    // search.
    if (auto valueFile =
            probeFieldValueFile(description, [this](const std::string& n) { return fileExists(n); })) {
        state.fieldValuesLoaded = loadValues(description, *valueFile);
    } else if (getAutomaticRunFlag() && !aIsDefault) {
        // Without a solver a batch run can only show the stored results: a
        // project without its value file leaves it nothing to do.
        showInputError(kMsgNoFieldValueFile, changeFileExt(description, ".rdat"));
    } else if (aDescribesField && !aIsDefault) {
        // A user is told why the result views stay empty; the load goes on.
        showInformationMessage(kMsgNoFieldValueFile, changeFileExt(description, ".rdat"));
    }
    // Also reached when a value file was found but could not be loaded, so the field is sized for
    // the project either way. The argument is one less than the step count: 5 steps give 4, none
    // or one gives 0.
    if (!state.fieldValuesLoaded) {
        const int steps = animationStepCount();
        field()->initField(steps > 0 ? steps - 1 : 0);
    }
}

bool TProjectLoader::loadValues(const std::string& aDescriptionFile, const TFieldValueFile& aValueFile)
{
    auto& pages = *fContext.pages;
    IQVField& f = *field();
    const TErrorMessageProc report = [](int aNumber, const std::string& aText) {
        showInputError(aNumber, aText);
    };
    bool loaded = false;
    trapped(kMsgCantReadProject, [&] {
        // Must come before the reading: the file name passed to LoadValues lacks the plane,
        // "p.rdat" for a file "p.rdatxz".
        f.setFieldExtension(aValueFile.planeExtension);
        // The grid comes from the project; the store is sized only once the
        // value file was found and fits it.
        if (f.initFieldWithValueFile(aDescriptionFile, kFieldDescriptionSection, kFieldAnimationSection,
                                     report))
            loaded = f.LoadValues(aValueFile.fileName, report);
    });
    // A step of its own, run whether or not the main values were loaded; its failure leaves the
    // result in loaded untouched.
    trapped(kMsgCalculationInputs,
            [&] { pages.setAddFieldsCalculated(pages.loadScratchFields(aValueFile.fileName)); });
    if (loaded) {
        // Told, and the finite values still show.
        if (const std::string text = nonFiniteValuesText(f); !text.empty())
            showInformationMessage(kMsgNonFiniteValues, aValueFile.fileName + ": " + text);
        pages.fieldCalculationFinished();
    }
    return loaded;
}

void TProjectLoader::prepareViews(IOrvikIniFile* aIni)
{
    auto& pages = *fContext.pages;
    auto& state = projectLoadState();
    IQVField& f = *field();
    if (state.fieldValuesLoaded) {
        // Reset first, so a load without an ini file, such as a text field pair, does not inherit
        // the setting of the project before.
        state.use3DDeformation = false;
        if (aIni) {
            aIni->setActiveSection("deformation");
            state.use3DDeformation = aIni->readBooleanValue("use3Ddeformation", false);
        }
        // Runs before the views take the field, so that they receive it with its minimum and
        // maximum already searched.
        trapped(kMsgCreatingViews, [&] {
            if (auto* plain = dynamic_cast<TQVField*>(&f))
                plain->calcOrLoadFinished();
            f.FindMinMaxForRangeArray();
            storeCalculatedIndenterList();
        });
        // The dimension picks the views: 0 reaches only the value browser, 1 adds the line graph,
        // and 2 or more adds the 3D and 2D graphs and the animation panels.
        const int dim = f.getDimension();
        if (dim > 0)
            trapped(kMsgLineGraphViews, [&] { pages.lineGraphTakesField(f); });
        trapped(kMsgValueBrowserView, [&] { pages.valueBrowserTakesField(f); });
        if (dim > 1) {
            trapped(kMsgGraph3DViews, [&] { pages.graph3DTakesField(f); });
            trapped(kMsgCreatingViews, [&] {
                pages.setCalcAnimationButtonEnabled(state.animationHasSeveralSteps);
                if (state.animationHasSeveralSteps) {
                    pages.initAnimationPanels(f);
                    if (isModuleUsed(kTembrikModuleId))
                        pages.enableTembrikAnimationButton();
                }
            });
            trapped(kMsgGraph2DViews, [&] { pages.graphs2DTakeField(); });
        }
        trapped(kMsgCreatingViews, [&] { pages.modulesAfterFieldLoaded(); });
    }
    // Runs without field values too, so the modules learn of the project and the animation button
    // matches its step count instead of the one before.
    trapped(kMsgCreatingViews, [&] {
        pages.modulesAfterProjectLoaded();
        pages.setCalcAnimationButtonEnabled(state.animationHasSeveralSteps);
    });
}

void TProjectLoader::finishLoadingView()
{
    // Nothing may escape from here: the method is also called inside catch blocks, and an
    // exception would then leave the load without its error report.
    try {
        // After the start-up the main window is on screen: a load from its
        // menus must not leave the splash over it.
        if (fContext.pages->isStandardModuleVisible() || isStartUpFinished()) {
            hideSplashScreen();
            fFlow.BringActualModuleToFront();
        }
    } catch (...) {
        showInputError(kMsgCreatingViews, exceptionText());
    }
}

void TProjectLoader::load(IOrvikIniFile& aIniLoad, const IModuleOpenerPtr& aModuleOpener, bool aIsImport)
{
    (void)aModuleOpener;
    auto& pages = *fContext.pages;
    auto& state = projectLoadState();
    logInfo("loading project type");
    // The type is read first because later steps depend on it. A missing key reads as 0, while a
    // number outside the known range keeps the previous type.
    aIniLoad.setActiveSection("general");
    state.actualProjectType =
        mapProjectType(aIniLoad.readIntegerValue("projecttype", 0), state.actualProjectType);

    trapped(kMsgGradientInputs, [&] { pages.loadMultiLayers(aIniLoad); });
    trapped(kMsgLoadInputs, [&] { pages.loadSelectBoxIndexes(aIniLoad); });
    // An imported file's material structure may be ignored by setting.
    bool materialLoadAllowed = true;
    if (aIsImport) {
        auto general = getGeneralSettings();
        materialLoadAllowed = !(general && general->ignoreImportedMaterialStructure());
    }
    trapped(kMsgMaterialInputs, [&] {
        if (materialLoadAllowed) {
            pages.loadMaterialInputs(aIniLoad);
        } else if (auto* mat = getPublicMaterialParam(); mat && mat->getUsedLayers() > 0) {
            pages.selectFirstLayer();
        }
    });
    trapped(kMsgLoadInputs, [&] { pages.loadLoadPageInputs(aIniLoad); });
    trapped(kMsgLoadInputs, [&] { pages.replayLoadPageButton(); });
    trapped(kMsgMaterialInputs, [&] { pages.replayMaterialPageButtons(); });
    trapped(kMsgLoadInputs, [&] { pages.replayLoadComponents(); });
    trapped(kMsgCalculationInputs, [&] { pages.loadCalcPageInputs(aIniLoad); });
    trapped(kMsgLoadDotInputs, [&] { pages.loadLoadDots(aIniLoad); });
    // Type 1 is enough to read this section, even when the module is not in use.
    if (state.actualProjectType == 1 || isModuleUsed(kStrelvoModuleId))
        trapped(kMsgStrelvoResultInputs, [&] { pages.loadStrelvoResultInputs(aIniLoad); });
    trapped(kMsgEmodFitInputs, [&] { pages.loadEmodFitInputs(aIniLoad); });
    trapped(kMsgAnimationInputs, [&] {
        // Fills the list before the page reads its inputs. The list and the material must both
        // exist for that, but the page is served in either case. The step count used after load
        // comes from this list.
        auto list = getPublicAniList();
        auto* mat = getPublicMaterialParam();
        if (list && mat)
            list->LoadAnimationparam(
                aIniLoad, "animation", true, false, *mat, [] { return ITopographyPtr(); }, field(), true);
        pages.loadAnimationInputs(aIniLoad);
    });
    trapped(kMsgIndenterParameters, [&] {
        // The material inputs were read above, so the layer limit passed on here belongs to this
        // project.
        auto* mat = getPublicMaterialParam();
        if (mat)
            loadIndenterListFromIni(aIniLoad, false, mat->getMaxLayers());
        pages.loadIndenterList(aIniLoad);
    });
    if (auto* handler = fFlow.getModuleHandler()) {
        for (const auto& module : handler->getAllModules()) {
            // Modules without this interface, or with a loading of their own, are passed over.
            // Each failure is reported under the module's own number, and the next module still
            // gets its turn.
            auto* loader = dynamic_cast<IModuleProjectLoad*>(module.get());
            if (!loader || !loader->useStandardLoading())
                continue;
            try {
                loader->loadInputs(aIniLoad);
            } catch (...) {
                showInputError(loader->getLoadInputsErrorNumber(), exceptionText());
            }
        }
    }
    // Must be built exactly as diskName in loadProjectWithName, because the two are compared as
    // text. The default project is exempt from the check, so it brings up no message whichever
    // module is active.
    const std::string defaultProject =
        (std::filesystem::path(fContext.dataFolder) / kDefaultProject).string();
    trapped(kMsgCreatingViews, [&] {
        if (aIniLoad.getFileName() != defaultProject && !fFlow.correctProjectFileForActualModule(aIniLoad)) {
            const int number = fFlow.isStrelvoMode()   ? kMsgNoStrelvoProject
                               : fFlow.isTembrikMode() ? kMsgNoTembrikProject
                                                       : kMsgNoLamivexProject;
            pages.showStandardValuesInfo(number, "Standard values will be used.");
        }
    });
}

void TProjectLoader::openModuleForProjectType(const IModuleOpenerPtr& aModuleOpener,
                                              const std::string& aFileName)
{
    if (!aModuleOpener)
        return;
    // A copy, like the two values below: all are settled before the first opening, so what a
    // module does while it opens cannot change the choice.
    const auto type = projectLoadState().actualProjectType;
    const bool noModuleActive =
        !fFlow.getModuleHandler() || fFlow.getModuleHandler()->getActiveModuleId() == 0;
    const std::string ext = extensionLower(aFileName);
    auto fileKindOpensModule = [&](const char* aExt) {
        // Applies to files that are converted, where the extension names the module. The test
        // below applies to project files, where the stored type does, so one file never meets both
        // conditions.
        return isStartUpFinished() && ext == aExt && noModuleActive;
    };
    const bool projectTypeOpensModule =
        isStartUpFinished() && projectFileKind(aFileName) == TProjectFileKind::Project && noModuleActive;
    // Nothing reads the senders beyond their identity.
    static const int senderObject = 0;
    const TSender sender = &senderObject;
    auto open = [&](int aId, TSender aSender, bool aAutoStart, bool aClearRunAutomatic) {
        // The flag is cleared only after the opener returns, so it is still set while the module
        // opens. aAutoStart reaches the module's open procedure, where a TWindowModule remembers
        // it.
        aModuleOpener->openModule(aId, aSender, aAutoStart);
        if (aClearRunAutomatic)
            fFlow.runAutomatic = false;
    };

    if (isModuleUsed(kStrelvoModuleId) && fileKindOpensModule(".qvop"))
        open(kStrelvoModuleId, sender, true, false);
    if (isModuleUsed(kStrelvoModuleId) && projectTypeOpensModule && type == 1)
        open(kStrelvoModuleId, sender, false, false);
    if (isModuleUsed(kTembrikModuleId) && fileKindOpensModule(".qvtembrik"))
        open(kTembrikModuleId, sender, true, false);
    if (isModuleUsed(kTembrikModuleId) && projectTypeOpensModule && type == 2)
        open(kTembrikModuleId, sender, false, false);
    // Opens on the type alone, during start-up or with another module active too. Type 17 is what
    // mapProjectType makes of a stored 16; type 18 below, of a stored 17.
    if (isModuleUsed(kSingleContactModuleId) && type == 17)
        open(kSingleContactModuleId, nullptr, false, false);
    if (isModuleUsed(kEmodProfileModuleId) && fileKindOpensModule(".qvprof"))
        open(kEmodProfileModuleId, nullptr, true, false);
    if (isModuleUsed(kEmodProfileModuleId) && projectTypeOpensModule && type == 3)
        open(kEmodProfileModuleId, nullptr, false, true);
    if (isModuleUsed(kCalotteModuleId) && type == 18)
        open(kCalotteModuleId, nullptr, false, false);
    struct TypeToModule {
        int type;
        int module;
    };
    // Pairs of mapped type and module id: type 4 opens module 8, and a stored 18, mapped to 19,
    // opens module 28. No type occurs twice in the two tables, so at most one row matches.
    static constexpr TypeToModule kFirst[] = {{4, 8}, {5, 9}, {6, 10}, {8, 16}, {9, 18}};
    static constexpr TypeToModule kSecond[] = {{10, 21}, {11, 22}, {12, 20}, {15, 24}, {14, 19}, {19, 28}};
    for (const auto& e : kFirst)
        if (projectTypeOpensModule && type == e.type)
            open(e.module, nullptr, false, true);
    if (isModuleUsed(kNimbrelModuleId) && fileKindOpensModule(".qvop"))
        open(kNimbrelModuleId, nullptr, true, false);
    for (const auto& e : kSecond)
        if (projectTypeOpensModule && type == e.type)
            open(e.module, nullptr, false, true);
}

bool loadSelectedProjectFromDialog(TProjectLoader& aLoader, IProjectLoadPages& aPages,
                                   INativeFileDialog& aDialog, const IModuleOpenerPtr& aModuleOpener)
{
    if (!aDialog.selectFiles())
        return false;
    // Only the first of several selected files is loaded.
    const auto files = aDialog.getSelectedFileNames();
    if (files.empty())
        return false;
    aLoader.flowControl().showLoadPageTree = false;
    aPages.setCalcPageFromLoad(true);
    const bool loaded = aLoader.loadProjectWithName(files.front(), aModuleOpener, true);
    aPages.setNeedCubeRecalc();
    aPages.drawPositionCubes(false);
    // The loader clears this flag only after it got a file open; this call clears it after a
    // refused load as well. The cubes are redrawn in both cases.
    aPages.setCalcPageFromLoad(false);
    return loaded;
}

void initAnimationPanelForField(IAnimationPanel& aPanel, IQVField& aField)
{
    // The list comes first, then the frame, and the field's dimension before the 2D configuration
    // is filled. The pointer is null when there is no animation list.
    aPanel.initPanel(getPublicAniList().get());
    aPanel.setFrame(1);
    aPanel.EnableXYZButtons2DView();
    aPanel.setAniPanelConfig(aField.getDimension(), &aField);
    aPanel.fillConfig2DView();
}

} // namespace lamivex
