/*
 * Assembles the application object from its controls and gives the rest of the program free
 * functions to reach it. The creators for modules and singletons are installed first, then the
 * application is built and registered with setApplication, and only then do the free accessors
 * answer from it; before that they fall back to null, an empty value or a default object. A build
 * check compares the features that the definitions promise with those that are present. The
 * application, the creators and the used modules live in the program context, while the GUI title
 * and the module build answers are function statics.
 */
#include "app/application/OrvikApplication.h"

#include "app/services/DirectoryAccess.h"
#include "core/base/MessageBus.h"
#include "core/base/ProgramContext.h"
#include "core/base/ProgramVersion.h"
#include "core/params/ParamServices.h"
#include "core/params/ProgramLayers.h"
#include "persistence/GlobalAccessors.h"

namespace lamivex {

namespace {

struct TApplicationState {
    std::shared_ptr<TOrvikApplication> application;
    TSingleTonCreator singleTonCreator;
    TModuleControlCreator moduleControlCreator;
    std::vector<int> usedModules;
};

TApplicationState& appState()
{
    return programContext().state<TApplicationState>();
}

// Upper limit of layers that the viewer passes to its material structure setting.
constexpr int kMaxLayersOfViewer = kProgramLayerAmount;

} // namespace

// --- services ----------------------------------------------------------------

void TToolControlBasic::createPages()
{
    createHardnessCheckPage();
    createFitLayerHeightPage();
    createConvolutionAndWeightingPage();
    createMultiAnimation2DPage();
    createMultiAnimation3DPage();
    createMultiAnimation3DDifferentStressesPage();
    createIntrinsicStressDeterminationPage();
    createSimpleIntrinsicStressDeterminationPage();
}

void TFieldCalculationListenerStandard::calculationFinished()
{
    // Thus a listener registered during the loop is first told at the next finished calculation.
    const auto listeners = fListeners; // a listener may register another
    for (const auto& l : listeners)
        if (l)
            l->fieldCalculationFinished();
}

// Must be installed before the viewer application is constructed, because its constructor already
// calls createModuleControl.
void setModuleControlCreator(TModuleControlCreator aCreator)
{
    appState().moduleControlCreator = std::move(aCreator);
}

std::shared_ptr<IModuleControl> createModuleControl(std::shared_ptr<TActiveModuleHandler> aModuleHandler)
{
    const auto& creator = appState().moduleControlCreator;
    // Without an installed creator the application gets no module control, and getModulesControl
    // then has nothing to hand out.
    return creator ? creator(std::move(aModuleHandler)) : nullptr;
}

void addUsedModule(int aModuleId)
{
    // Duplicates are kept; isModuleUsed only asks whether the number occurs at all.
    appState().usedModules.push_back(aModuleId);
}

// A reference to the live list: a later addUsedModule shows up in it and can invalidate iterators
// that a caller still holds.
const std::vector<int>& getUsedModules()
{
    return appState().usedModules;
}

bool isModuleUsed(int aModuleId)
{
    for (int id : appState().usedModules)
        if (id == aModuleId)
            return true;
    return false;
}

// --- application ---------------------------------------------------------------

TOrvikApplication::TOrvikApplication(std::shared_ptr<IModuleControl> aModuleControl,
                                     std::unique_ptr<TDefineControl> aDefineControl,
                                     std::shared_ptr<IFieldCalcKernel> aFieldCalcKernel,
                                     std::shared_ptr<TToolControlBasic> aToolControl,
                                     std::shared_ptr<IResultViewControl> aResultViewControl,
                                     std::unique_ptr<TVersionDetail> aVersionDetails,
                                     std::shared_ptr<IMaterialStructureSetting> aMaterialStructureSetting,
                                     std::shared_ptr<TMaterialStandard> aMaterialStandard,
                                     std::shared_ptr<TActiveModuleHandler> aModuleHandler)
    : fMatStruc(std::move(aMaterialStructureSetting)), fResultViewControl(std::move(aResultViewControl)),
      fModuleControl(std::move(aModuleControl)), fDefineControl(std::move(aDefineControl)),
      fVersionDetails(std::move(aVersionDetails)), fToolControl(std::move(aToolControl)),
      fMaterialStandardValues(std::move(aMaterialStandard))
{
    // Four parts get a default when null, because code below and elsewhere uses them without a
    // test. The result view control, the define control, the module control, the kernel and the
    // module handler may stay null, so their users must check.
    if (!fMatStruc)
        fMatStruc = std::make_shared<TMaterialStructureSetting>(1);
    if (!fVersionDetails)
        fVersionDetails = std::make_unique<TVersionDetail>();
    if (!fToolControl)
        fToolControl = std::make_shared<TToolControlBasic>();
    if (!fMaterialStandardValues)
        fMaterialStandardValues = std::make_shared<TMaterialStandard>();
    // Needs the layer limit and the standard values, so it has to follow the defaults above. It
    // receives a bare pointer to the standard values, which remain owned here.
    fProjectControl =
        std::make_shared<TProjectControl>(fMatStruc->getMaxLayerAmount(), fMaterialStandardValues.get());
    fFieldCalcKernel = std::move(aFieldCalcKernel);
    fModuleHandler = std::move(aModuleHandler);
}

// Has to run before add2FieldCalcListener, which drops a listener while no listener object exists.
// The viewer overrides this to get the kind that passes the news on.
void TOrvikApplication::createFieldCalcListener()
{
    fFieldCalcListener = std::make_unique<TFieldCalculationListenerBasic>();
}

void TOrvikApplication::createPages()
{
    // Without a define control the flag passed is false, so the views are not limited to normal x
    // and von Mises stress.
    if (fResultViewControl)
        fResultViewControl->createPages(fDefineControl && fDefineControl->useOnlyNormalXAndVMisesStres());
    fToolControl->createPages();
}

void TOrvikApplication::createSingleTon(std::shared_ptr<IMessageDialog> aMessageDialog,
                                        bool checkFormularFactories, bool doCheck)
{
    {
        // The inner block ends the life of init before the singletons are registered and the build
        // is checked.
        const TInitSingleTon init(std::move(aMessageDialog));
        createSingleTonObject(init, getApplicationTitle(true));
    }
    // If createSingleTonObject left no object, nothing is registered, and checkBuild returns at
    // once as well.
    if (fSingleTon)
        setApplicationSingletons(fSingleTon);
    if (doCheck)
        checkBuild(checkFormularFactories);
}

std::string TOrvikApplication::getLink() const
{
    return std::string(kMakerWebAddress) + fVersionDetails->getLink();
}

void TOrvikApplication::setStartUpFinished()
{
    fStarted = true;
    fStartUp.setFinished();
}

void TOrvikApplication::add2FieldCalcListener(std::shared_ptr<IQVFieldCalcListener> aListener)
{
    if (fFieldCalcListener)
        fFieldCalcListener->addListener(std::move(aListener));
}

void TOrvikApplication::tellListenerThatFieldCalculationWasFinished()
{
    if (fFieldCalcListener)
        fFieldCalcListener->calculationFinished();
}

void TOrvikApplication::add2ProjectHandler(std::shared_ptr<IQVProjectAccess> aPage)
{
    fProjectHandler.addPage(std::move(aPage));
}

// Hands checkFeature one pair per feature, what the definitions want and what the build offers,
// together with the names for the report. It needs the singletons, so createSingleTon calls it
// last.
void TOrvikApplication::checkBuild(bool checkFormularFactories)
{
    if (fVersionDetails->isOstrelEdition() || !fSingleTon || !fDefineControl)
        return;
    const TDefineControl& d = *fDefineControl;

    const auto singleton = [](const char* feature, bool defined, bool built) {
        checkFeature(146, defined, built, feature, "singleton");
    };
    // The definitions mostly speak in negatives, so both sides are negated: noSettings false on
    // both sides becomes wanted and built.
    singleton("settings", !d.noSettings(), !fSingleTon->noSettings());
    // A literal true or false as the last argument states what this build contains, so only the
    // definitions can change the outcome of such a line.
    singleton("curves", !d.noCurveImport(), true);
    // These answers come from setModuleBuildAnswers, which must have been called before the check
    // to have an effect on it.
    const TModuleBuildAnswers modules = getModuleBuildAnswers();
    // Scratch is expected either from the version itself or because module 2 was registered as
    // used.
    singleton("scratch (module)", fVersionDetails->isTembrik() || isModuleUsed(2),
              modules.scratchModuleImplemented);
    singleton("viscosity", !d.noViscosity(), false);
    singleton("database", !d.noDataBase(), false);
    // The one definition in this block that is worded positively, hence no negation.
    singleton("moreIntrinsicStresses", d.moreIntrinsicStresses(), false);
    singleton("animation", !d.noAnimationView(), true);
    // The built side is asked over the message bus rather than read from a definition.
    singleton("tutorial", !d.noTutorial(), askWithTutorial());
    singleton("automatic run", !d.noAutomaticRun(), false);
    singleton("exp shaped fit", !d.noExpShapedFit(), modules.expShapedFitImplemented);
    singleton("materialProperties", !d.noPlasticity(), !fSingleTon->noMaterialProperties());

    if (checkFormularFactories) {
        // The qualification picks the free function instead of the member of the same name. It
        // asks the registered application, not necessarily this one, and falls back to a default
        // factory, so the pointer can be used below without a test.
        const std::shared_ptr<TFormularFactory> factory = lamivex::getFormularFactory();
        checkFeature(147, !d.noComplexIntrinsicStresses(), false, "complex intrinsic stress", "formulars");
        // The color bar is wanted by the 2D graph and also by modules 20 and 2, so any one of the
        // three is enough.
        checkFeature(147, !d.noGraph2DView() || isModuleUsed(20) || isModuleUsed(2), !factory->noColorBar(),
                     "color bar", "formulars");
    }

    // The calculation parts are not built into this edition.
    const auto calculation = [](const char* kind, const char* feature, bool defined) {
        checkFeature(148, defined, false, feature, kind);
    };
    // The same feature can appear under several kinds, such as lateral load under matrix, ulist,
    // constants and mathematics; the kind tells the reports apart.
    calculation("matrix", "normal load", !d.noNormalLoad());
    calculation("matrix", "lateral load", !d.noLateralLoad());
    calculation("matrix", "rotation load", !d.noRotatingLoad());
    calculation("matrix", "defects", !d.noDefects());
    calculation("matrix", "lateral defects", !d.noLateralDefects());
    calculation("ulist", "normal load", !d.noNormalLoad());
    calculation("ulist", "lateral load", !d.noLateralLoad());
    calculation("constants", "lateral load", !d.noLateralLoad());
    calculation("constants", "rotation load", !d.noRotatingLoad());
    calculation("constants", "defects", !d.noDefects());
    calculation("constants", "lateral defects", !d.noLateralDefects());
    calculation("mathematics", "lateral load", !d.noLateralLoad());
    calculation("mathematics", "tilting", !d.noTiltingMoment());
    calculation("mathematics", "rotation load", !d.noRotatingLoad());
    calculation("mathematics", "berkovich", !d.noBerkovichCalculation());
    calculation("mathematics", "knife", !d.noKnifeCalculation());
    calculation("mathematics", "vickers", !d.noVickersCalculation());
    calculation("mathematics", "defects", !d.noDefects());
    calculation("mathematics", "lateral defects", !d.noLateralDefects());

    // A compare graph is demanded only when the module that needs it is in use; an unused module
    // makes the wanted side false.
    checkFeature(138, isModuleUsed(4), !d.noCritLoadCompareView(), "critload", "compare graph");
    checkFeature(138, isModuleUsed(5), !d.noGlimvarCompareView(), "glimvar", "compare graph");
}

// Must be set before createSingleTon, otherwise the viewer builds its basic singleton.
void setSingleTonCreator(TSingleTonCreator aCreator)
{
    appState().singleTonCreator = std::move(aCreator);
}

// The comma operator inside the extra parentheses makes one argument of two calls: the directory
// access is created first, then the module control, whose value is passed on. This orders only
// these two calls, not the other arguments. For the same reason aModuleHandler is copied in both
// places: a move could empty it before the other use.
TOrvikApplicationQVViewer::TOrvikApplicationQVViewer(std::shared_ptr<TActiveModuleHandler> aModuleHandler,
                                                     const std::string& aExePath)
    : TOrvikApplication((createDirectoryAccess("Lamivex", "Viewer", "lamvxo.ini", aExePath),
                         createModuleControl(aModuleHandler)),
                        std::make_unique<TDefineControlQVViewer>(), std::make_shared<TFieldCalcKernelMock>(),
                        std::make_shared<TToolControlBasic>(),
                        std::make_shared<TResultViewControlWithAnimationAndValueBrowser>(),
                        std::make_unique<TVersionDetailLamivex>(),
                        std::make_shared<TMaterialStructureSetting>(kMaxLayersOfViewer),
                        std::make_shared<TMaterialStandard>(), aModuleHandler)
{
}

void TOrvikApplicationQVViewer::createSingleTonObject(const TInitSingleTon& aInit,
                                                      const std::string& aVersionName)
{
    const auto& creator = appState().singleTonCreator;
    // An installed creator decides alone, and even a null result from it is kept; the basic object
    // is used only when there is no creator.
    fSingleTon = creator ? creator(aInit, aVersionName)
                         : std::make_shared<TAbstractQVSingleton>(
                               aInit, std::make_shared<TSettingsSingleTonBasic>(), aVersionName);
}

// Replaces the basic listener by the one that forwards the end of a calculation to the registered
// listeners.
void TOrvikApplicationQVViewer::createFieldCalcListener()
{
    fFieldCalcListener = std::make_unique<TFieldCalculationListenerStandard>();
}

// --- free accessors ---------------------------------------------------------------

void setApplication(std::shared_ptr<TOrvikApplication> aApplication)
{
    appState().application = std::move(aApplication);
    // Read back from the state because the parameter was moved from. A null application registers
    // no project control.
    if (TOrvikApplication* app = appState().application.get())
        setProjectControl(app->getProjectControl());
    // The one layer amount of the program (core/params) asks the application.
    setLayerAmountQuery([] {
        // Looks the application up on each query instead of capturing it, so the answer follows a
        // later setApplication. Without an application the layer amount is 1.
        const TOrvikApplication* app = getApplication();
        return app ? app->getLayerAmount() : 1;
    });
}

// Null before setApplication. The context keeps ownership, so the pointer should not be held
// across a replacement.
TOrvikApplication* getApplication()
{
    return appState().application.get();
}

std::shared_ptr<TToolControlBasic> getToolControl()
{
    const TOrvikApplication* app = getApplication();
    // Without an application each call makes a new basic control, so nothing set on one is seen by
    // the next caller.
    return app ? app->getToolControl() : std::make_shared<TToolControlBasic>();
}

std::shared_ptr<IResultViewControl> getResultViewControl()
{
    const TOrvikApplication* app = getApplication();
    return app ? app->getResultViewControl() : nullptr;
}

std::shared_ptr<ICompareGraph> getCompareGraph()
{
    std::shared_ptr<IResultViewControl> views = getResultViewControl();
    // Null when either the application or its result view control is absent, so callers have to
    // test the result.
    return views ? views->getCompareView() : nullptr;
}

std::shared_ptr<IModuleControl> getModulesControl()
{
    const TOrvikApplication* app = getApplication();
    return app ? app->getModulesControl() : nullptr;
}

bool isStartUpFinished()
{
    const TOrvikApplication* app = getApplication();
    return app && app->isStartUpFinished();
}

namespace {

TModuleBuildAnswers& moduleBuildAnswers()
{
    // Created at first use and shared by the whole process; unlike the state above it is not tied
    // to the program context.
    static TModuleBuildAnswers answers;
    return answers;
}

} // namespace

void setModuleBuildAnswers(TModuleBuildAnswers aAnswers)
{
    moduleBuildAnswers() = aAnswers;
}

TModuleBuildAnswers getModuleBuildAnswers()
{
    return moduleBuildAnswers();
}

std::shared_ptr<TFormularFactory> getFormularFactory()
{
    const TOrvikApplication* app = getApplication();
    std::shared_ptr<TFormularFactory> factory = app ? app->getFormularFactory() : nullptr;
    // Covers both a missing application and an application without a factory, so the result is
    // never null. The default is a new object on each call.
    return factory ? factory : std::make_shared<TFormularFactory>();
}

std::string getApplicationTitle(bool aShort)
{
    const TOrvikApplication* app = getApplication();
    return app ? app->getApplicationTitle(aShort) : std::string();
}

namespace {

// The window title and the function that brings it to the window, kept together so that the title
// can be set with no window attached.
struct TGuiTitle {
    std::string title;
    std::function<void(const std::string&)> sink;
};
TGuiTitle& guiTitle()
{
    static TGuiTitle t;
    return t;
}

} // namespace

void setGuiApplicationTitle(const std::string& aTitle)
{
    // Stored before the sink runs, so a sink that calls getGuiApplicationTitle already reads the
    // new title.
    guiTitle().title = aTitle;
    if (guiTitle().sink)
        guiTitle().sink(aTitle);
}

std::string getGuiApplicationTitle()
{
    return guiTitle().title;
}

void setGuiApplicationTitleSink(std::function<void(const std::string&)> aSink)
{
    // Does not pass on a title set earlier; the sink first hears of the next change. An empty
    // function detaches it.
    guiTitle().sink = std::move(aSink);
}

std::string getExampleListFileName()
{
    const TOrvikApplication* app = getApplication();
    return app ? app->getExampleListFileName() : std::string();
}

int getStartYear()
{
    const TOrvikApplication* app = getApplication();
    // 0 means that no application is registered.
    return app ? app->getStartYear() : 0;
}

std::string getLink()
{
    const TOrvikApplication* app = getApplication();
    return app ? app->getLink() : std::string();
}

void addFieldCalcListener(std::shared_ptr<IQVFieldCalcListener> aListener)
{
    // Without an application the listener is dropped and not kept for later, so register it after
    // setApplication.
    if (TOrvikApplication* app = getApplication())
        app->add2FieldCalcListener(std::move(aListener));
}

void tellListenerThatFieldCalculationWasFinished()
{
    if (TOrvikApplication* app = getApplication())
        app->tellListenerThatFieldCalculationWasFinished();
}

std::shared_ptr<TActiveModuleHandler> getModuleHandler()
{
    const TOrvikApplication* app = getApplication();
    return app ? app->getModuleHandler() : nullptr;
}

// The object belongs to the application; null without one, as with getVersionDetails below.
TDefineControl* getDefineControl()
{
    const TOrvikApplication* app = getApplication();
    return app ? app->getDefines() : nullptr;
}

TVersionDetail* getVersionDetails()
{
    const TOrvikApplication* app = getApplication();
    return app ? app->getVersionDetails() : nullptr;
}

// Defines a free function that forwards to the version detail member of the same name and answers
// false while there is no application. A new identity therefore needs a member of exactly that
// name.
#define LAMIVEX_IDENTITY(name)                                                                               \
    bool name()                                                                                              \
    {                                                                                                        \
        const TVersionDetail* v = getVersionDetails();                                                       \
        return v && v->name();                                                                               \
    }
LAMIVEX_IDENTITY(isTembrik)
LAMIVEX_IDENTITY(isPindral)
LAMIVEX_IDENTITY(isStrelvo)
LAMIVEX_IDENTITY(isLamivex)
LAMIVEX_IDENTITY(isZennet)
LAMIVEX_IDENTITY(isBrevanEdition)
LAMIVEX_IDENTITY(isOstrelEdition)
#undef LAMIVEX_IDENTITY

TFileVersion readFileVersion(const std::string& /*aName*/)
{
    // The file name is ignored: the numbers are those of the running program, whichever name is
    // passed to the getters below.
    const TProgramVersionNumbers v = programVersionNumbers();
    return TFileVersion{v.major, v.minor, v.patch, v.tweak};
}

int getFileMajorNr(const std::string& aName)
{
    return readFileVersion(aName).fMajor;
}

int getFileMinorNr(const std::string& aName)
{
    return readFileVersion(aName).fMinor;
}

int getFilePatchNr(const std::string& aName)
{
    return readFileVersion(aName).fPatch;
}

int getFileBuildNr(const std::string& aName)
{
    return readFileVersion(aName).fBuild;
}

bool askWithTutorial()
{
    TAskTutorialCheckMsg msg;
    // The answer is read from the same message right after sending, so a listener has to write it
    // during the send. With no listener the default of the message stands.
    messageBus().send(msg);
    return msg.fWithTutorial;
}

} // namespace lamivex
