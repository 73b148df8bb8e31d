#pragma once
// The project road (app/project, with app/project/qt): the load route,
// project loading, management and save hooks, the program and project
// settings pages, the example lists and the launch of the viewer programs.
// It may use the module framework and everything below it; its qt/ part
// holds the start dialog, the settings dialogs and the viewer process.
//
// Project loading: turns a project file into the state of the running
// program. The general section gives the analysis kind; every page, list,
// module and view reads its part, each step inside its own trap so that a
// damaged section costs only that section; the result field receives the
// values of the field value file beside the project; at the end the module
// that fits the project is opened.
//
// The pages and views are reached through IProjectLoadPages. Its operations
// do nothing by default, so an absent page is the interface itself.

#include "app/modules/ModuleInterfaces.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lamivex {

class TAbstractFlowControl;
class IQVField;

// Program-wide result state that loading sets.
struct TProjectLoadState {
    std::uint8_t actualProjectType = 0;
    bool fieldCalculated = false;
    bool fieldValuesLoaded = false;
    bool counterpartValuesLoaded = false;
    bool use3DDeformation = false;
    bool animationHasSeveralSteps = false;
};
TProjectLoadState& projectLoadState();

// The project file a running load has read, from its reading until the load
// (with the module it opens) has finished: null for any other name, after
// the load and for an imported file. Readers set their own section, leave
// the active one as they found it and never free the file.
IOrvikIniFilePtr projectFileInLoad(const std::string& aFileName);

// Message numbers of the loading traps.
enum TProjectLoadMessage : int {
    kMsgLineGraphViews = 118,
    kMsgValueBrowserView = 119,
    kMsgGraph2DViews = 120,
    kMsgGraph3DViews = 121,
    kMsgNoLamivexProject = 128,
    kMsgNoStrelvoProject = 129,
    kMsgNoTembrikProject = 130,
    kMsgCreatingViews = 132,
    kMsgGradientInputs = 153,
    kMsgLoadInputs = 154,
    kMsgMaterialInputs = 155,
    kMsgCalculationInputs = 156,
    kMsgStrelvoResultInputs = 160,
    kMsgEmodFitInputs = 161,
    kMsgAnimationInputs = 162,
    kMsgLineGraphSettings = 168,
    kMsgGraph2DSettings = 169,
    kMsgValueBrowserSettings = 170,
    kMsgGraph3DSettings = 171,
    kMsgAnimationSettings = 172,
    kMsgNoProjectLoader = 177,
    kMsgLastUsedProjectMissing = 195,
    kMsgCantReadProject = 113,
    kMsgNoFieldValueFile = 701,
    kMsgLoadDotInputs = 366,
    kMsgIndenterParameters = 367,
};

// [general] "projecttype" to the actual project type: 0 ... 15 stay, 16 ... 18
// become 17 ... 19, anything else keeps aPrevious.
std::uint8_t mapProjectType(int aStoredType, std::uint8_t aPrevious);

enum class TProjectFileKind {
    Project,       // ".qvp" or ".ini": read directly
    Foreign,       // ".qvop", ".qvtembrik", ".qvprof", ".qvopl": converted first
    TextFieldPair, // ".mth" or ".xyz"
    Unknown,
};
// By the extension, without regard to case.
TProjectFileKind projectFileKind(const std::string& aFileName);
// The added text of 177 for a file of no project kind: a field value file
// is named as such, with the project it belongs to.
std::string notAProjectFileText(const std::string& aFileName);

using TFileExistsFunc = std::function<bool(const std::string&)>;

// Whether a field value file exists under aName bare or with one of the
// plane suffixes "xz", "xy", "yz"; answers the suffix found ("" for bare).
std::optional<std::string> fieldFilesExist(const std::string& aName, const TFileExistsFunc& aExists);

struct TFieldValueFile {
    std::string fileName;       // the project name with the value file's extension
    std::string planeExtension; // "", "xz", "xy" or "yz"
};
// Probes ".rdats", ".rdat", ".zdat" and ".dat" in this order, each bare and
// with the plane suffixes; the first found is taken.
std::optional<TFieldValueFile> probeFieldValueFile(const std::string& aProjectFile,
                                                   const TFileExistsFunc& aExists);

// What a module offers to the standard loading of a project.
class IModuleProjectLoad {
public:
    virtual ~IModuleProjectLoad() = default;
    virtual bool useStandardLoading() { return true; }
    virtual void loadInputs(IOrvikIniFile& aIniLoad) = 0;
    virtual int getLoadInputsErrorNumber() = 0;
};

// The pages, lists and views that a project load reaches. Each operation
// does nothing by default.
class IProjectLoadPages {
public:
    virtual ~IProjectLoadPages() = default;

    // Before the sections are read.
    virtual void resetMissingValues() {}
    virtual void setCalcPageFromLoad(bool) {}
    virtual void loadProjectSettings(IOrvikIniFile&) {}
    virtual void setLastUsedProject(const std::string&) {}
    // The calculation page's red "files not found: " text.
    virtual void showFilesNotFound(const std::string&) {}
    virtual void setStandardForceValues() {}

    // The sections, in the order they are read.
    virtual void loadMultiLayers(IOrvikIniFile&) {}
    virtual void loadSelectBoxIndexes(IOrvikIniFile&) {}
    virtual void loadMaterialInputs(IOrvikIniFile&) {}
    virtual void selectFirstLayer() {}
    virtual void loadLoadPageInputs(IOrvikIniFile&) {}
    // The replay of the page buttons, which lets the pages take their
    // loaded values: the load page button, the material page's OK button,
    // then the load components with the take and sigma-zz buttons.
    virtual void replayLoadPageButton() {}
    virtual void replayMaterialPageButtons() {}
    virtual void replayLoadComponents() {}
    virtual void loadCalcPageInputs(IOrvikIniFile&) {}
    virtual void loadLoadDots(IOrvikIniFile&) {}
    virtual void loadStrelvoResultInputs(IOrvikIniFile&) {}
    virtual void loadEmodFitInputs(IOrvikIniFile&) {}
    virtual void loadAnimationInputs(IOrvikIniFile&) {}
    virtual void loadIndenterList(IOrvikIniFile&) {}
    // Information 128, 129 or 130 with "Standard values will be used.";
    // shown in the message dialog unless replaced.
    virtual void showStandardValuesInfo(int aNumber, const std::string& aText);

    // After the sections.
    virtual void disableViewButtons() {}
    virtual void disableTembrikAnimationButton() {}
    virtual void enableTembrikAnimationButton() {}
    virtual void loadTextFieldPair(const std::string&) {}
    // Answers whether scratch fields were loaded for the value file.
    virtual bool loadScratchFields(const std::string&) { return false; }
    virtual void setAddFieldsCalculated(bool) {}
    // Tells the application's field-calculation listeners.
    virtual void fieldCalculationFinished();

    // The views take the loaded field.
    virtual void lineGraphTakesField(IQVField&) {}
    virtual void valueBrowserTakesField(IQVField&) {}
    virtual void graph3DTakesField(IQVField&) {}
    virtual void graphs2DTakeField() {}
    virtual void initAnimationPanels(IQVField&) {}
    virtual void setCalcAnimationButtonEnabled(bool) {}
    virtual void modulesAfterFieldLoaded() {}
    virtual void modulesAfterProjectLoaded() {}

    // The views' display settings from the project file.
    virtual void loadLineGraphDisplaySettings(IOrvikIniFile&) {}
    virtual void loadGraph2DDisplaySettings(IOrvikIniFile&) {}
    virtual void loadValueBrowserDisplaySettings(IOrvikIniFile&) {}
    virtual void loadGraph3DDisplaySettings(IOrvikIniFile&) {}
    virtual void loadAnimationPanelDisplaySettings(IOrvikIniFile&) {}

    virtual void drawPositionCubes(bool) {}
    virtual void setNeedCubeRecalc() {}
    virtual bool isStandardModuleVisible() { return false; }
    virtual void resetCalcMessage() {}
    virtual void showFirstPage() {}
    virtual void updateCaption() {}
};
using IProjectLoadPagesPtr = std::shared_ptr<IProjectLoadPages>;

// What the loader works with besides the pages. Every member has a default
// that reaches the running program.
struct TProjectLoadContext {
    IProjectLoadPagesPtr pages;
    // The flow control; getFlowControl() when null.
    TAbstractFlowControl* flowControl = nullptr;
    // The current result field; the public field when null.
    IQVField* field = nullptr;
    // The data folder that holds "default.ini"; getApplicationDataDir() when empty.
    std::string dataFolder;
    // The number of steps of the loaded animation; the public animation list when empty.
    std::function<int()> animationStepCount;
    std::function<bool(int)> isModuleUsed;
    std::function<bool()> isStartUpFinished;
    TFileExistsFunc fileExists;
    // From the general settings and the application when 0.
    int maximumProjects = 0;
    int layerAmount = 0;
};

class TProjectLoader {
public:
    explicit TProjectLoader(TProjectLoadContext aContext);

    // Loads the named project. False, with a message, when the file is
    // missing, of an unknown kind or cannot be converted, or a step failed
    // outside its trap; the project name and the recent list are then
    // unchanged.
    bool loadProjectWithName(const std::string& aFileName, const IModuleOpenerPtr& aModuleOpener,
                             bool aAllowModuleOpening);
    // Reads the sections of an opened project file.
    void load(IOrvikIniFile& aIniLoad, const IModuleOpenerPtr& aModuleOpener, bool aIsImport);
    void openModuleForProjectType(const IModuleOpenerPtr& aModuleOpener, const std::string& aFileName);
    TAbstractFlowControl& flowControl() { return fFlow; }
    IProjectLoadPages& pages() { return *fContext.pages; }

private:
    struct TOpenedFile;
    bool loadOpenedProject(const std::string& aFileName, const std::string& aDiskName, TProjectFileKind aKind,
                           const IModuleOpenerPtr& aModuleOpener, bool aIsDefault, TOpenedFile& aFile);
    // aDescribesField: the project describes a calculated field, so its
    // value file belongs beside it.
    void loadFieldValues(const std::string& aProjectFile, const std::string& aDiskName, bool aIsDefault,
                         bool aDescribesField);
    bool loadValues(const std::string& aDescriptionFile, const TFieldValueFile& aValueFile);
    void prepareViews(IOrvikIniFile* aIni);
    void finishLoadingView();
    IQVField* field();
    int animationStepCount() const;
    bool fileExists(const std::string& aName) const;
    bool isModuleUsed(int aId) const;
    bool isStartUpFinished() const;

    TProjectLoadContext fContext;
    TAbstractFlowControl& fFlow;
};

// Runs the open dialog; false without doing anything when it is cancelled.
// Otherwise loads the first selected file with module opening allowed and
// answers the load's result.
// A loaded field whose animation has several steps: the panel takes the
// program's animation at frame 1, the field's dimension and the field.
void initAnimationPanelForField(IAnimationPanel& aPanel, IQVField& aField);

bool loadSelectedProjectFromDialog(TProjectLoader& aLoader, IProjectLoadPages& aPages,
                                   INativeFileDialog& aDialog, const IModuleOpenerPtr& aModuleOpener);

} // namespace lamivex
