#pragma once
// The application object (app/application, with app/application/qt): the
// one holder of the program-wide services and the free accessors to them,
// the design control, the error handler, the missing-values report, the
// calculation conditions and the about and bug-report logic. It may use the
// services and the widget kit; its qt/ part holds the about and bug-report
// windows.
//
// The application object: the one holder of the program-wide services, and
// the free accessors through which the rest of the program reaches them.

#include "app/application/ApplicationServices.h"
#include "app/application/DefineControl.h"
#include "app/services/VersionDetail.h"
#include "app/widgets/MessageDialog.h"
#include "core/params/MaterialStandard.h"
#include "persistence/QVProject.h"
#include "persistence/QVSingleton.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class ICompareGraph;

class IQVProjectAccess;

class TOrvikApplication {
public:
    TOrvikApplication(std::shared_ptr<IModuleControl> aModuleControl,
                      std::unique_ptr<TDefineControl> aDefineControl,
                      std::shared_ptr<IFieldCalcKernel> aFieldCalcKernel,
                      std::shared_ptr<TToolControlBasic> aToolControl,
                      std::shared_ptr<IResultViewControl> aResultViewControl,
                      std::unique_ptr<TVersionDetail> aVersionDetails,
                      std::shared_ptr<IMaterialStructureSetting> aMaterialStructureSetting,
                      std::shared_ptr<TMaterialStandard> aMaterialStandard,
                      std::shared_ptr<TActiveModuleHandler> aModuleHandler);
    virtual ~TOrvikApplication() = default;
    TOrvikApplication(const TOrvikApplication&) = delete;
    TOrvikApplication& operator=(const TOrvikApplication&) = delete;

    virtual void createSingleTonObject(const TInitSingleTon& /*aInit*/, const std::string& /*aVersionName*/)
    {
    }
    virtual void createFieldCalcListener();
    virtual void createPages();
    virtual void createFormulars() {}
    virtual std::string getApplicationIniName() const { return "lamvexo.ini"; }
    virtual std::string getApplicationTitle(bool /*aShort*/) const { return "Quarnis"; }
    // Relative to the data folder.
    virtual std::string getExampleListFileName() const { return "example/examples_"; }
    virtual int getStartYear() const { return fVersionDetails->getStartYear(); }
    virtual std::vector<std::string> getCCList() const { return {}; }

    void createClasses() { createFieldCalcListener(); }
    // Creates the singleton set with the message dialog, installs it for the
    // global accessors and, with doCheck, runs the build self-check.
    void createSingleTon(std::shared_ptr<IMessageDialog> aMessageDialog, bool checkFormularFactories,
                         bool doCheck);

    TDefineControl* getDefines() const { return fDefineControl.get(); }
    std::shared_ptr<TFormularFactory> getFormularFactory() const { return fFormFactory; }
    void setFormularFactory(std::shared_ptr<TFormularFactory> aFactory)
    {
        fFormFactory = std::move(aFactory);
    }
    const TMaterialStandard& getMaterialPageStandardValues() const { return *fMaterialStandardValues; }
    std::shared_ptr<TActiveModuleHandler> getModuleHandler() const { return fModuleHandler; }
    std::shared_ptr<IModuleControl> getModulesControl() const { return fModuleControl; }
    std::shared_ptr<TProjectControl> getProjectControl() const { return fProjectControl; }
    std::shared_ptr<IResultViewControl> getResultViewControl() const { return fResultViewControl; }
    std::shared_ptr<TAbstractQVSingleton> getSingletons() const { return fSingleTon; }
    TStartUpControl& getStartUpControl() { return fStartUp; }
    std::shared_ptr<TToolControlBasic> getToolControl() const { return fToolControl; }
    TVersionDetail* getVersionDetails() const { return fVersionDetails.get(); }
    std::shared_ptr<IFieldCalcKernel> getFieldCalculationKernel() const { return fFieldCalcKernel; }
    TFieldCalculationListenerBasic* getFieldCalcListener() const { return fFieldCalcListener.get(); }

    int getLayerAmount() const { return fMatStruc->getMaxLayerAmount(); }
    int getMaxLayerAmount() const { return fMatStruc->getMaxLayerAmount(); }
    std::string getName() const { return fVersionDetails->getName(); }
    std::string getLink() const;

    bool isStartUpFinished() const { return fStarted; }
    void setStartUpFinished();
    void setClosingApplication() { fStarted = false; }

    void add2FieldCalcListener(std::shared_ptr<IQVFieldCalcListener> aListener);
    void tellListenerThatFieldCalculationWasFinished();
    void add2ProjectHandler(std::shared_ptr<IQVProjectAccess> aPage);
    void loadProjectData() { fProjectHandler.loadData2Pages(); }
    void saveProjectData() { fProjectHandler.saveDataFromPages(); }
    const TProjectAccessHandlerBasic& getProjectHandler() const { return fProjectHandler; }

protected:
    std::shared_ptr<TAbstractQVSingleton> fSingleTon;
    std::unique_ptr<TFieldCalculationListenerBasic> fFieldCalcListener;

private:
    void checkBuild(bool checkFormularFactories);

    bool fStarted = false;
    std::shared_ptr<TFormularFactory> fFormFactory;
    TStartUpControl fStartUp;
    std::shared_ptr<IMaterialStructureSetting> fMatStruc;
    std::shared_ptr<IResultViewControl> fResultViewControl;
    std::shared_ptr<TActiveModuleHandler> fModuleHandler;
    std::shared_ptr<IModuleControl> fModuleControl;
    std::unique_ptr<TDefineControl> fDefineControl;
    std::shared_ptr<TProjectControl> fProjectControl;
    std::unique_ptr<TVersionDetail> fVersionDetails;
    std::shared_ptr<TToolControlBasic> fToolControl;
    TProjectAccessHandlerBasic fProjectHandler;
    std::shared_ptr<TMaterialStandard> fMaterialStandardValues;
    std::shared_ptr<IFieldCalcKernel> fFieldCalcKernel;
};

// Makes the viewer's singleton set; the settings dialogs install theirs.
// Without one the set holds the basic (null) settings.
using TSingleTonCreator = std::function<std::shared_ptr<TAbstractQVSingleton>(
    const TInitSingleTon& aInit, const std::string& aVersionName)>;
void setSingleTonCreator(TSingleTonCreator aCreator);

// Quarnis's application object. Its constructor creates the directory
// access ("Lamivex", "Viewer", "lamvxo.ini"), the module control, the
// switches, the null field kernel, the tool control, the result-view
// control, the product identity, 15 layers and the standard materials.
class TOrvikApplicationQVViewer : public TOrvikApplication {
public:
    explicit TOrvikApplicationQVViewer(std::shared_ptr<TActiveModuleHandler> aModuleHandler,
                                       const std::string& aExePath = std::string());
    void createSingleTonObject(const TInitSingleTon& aInit, const std::string& aVersionName) override;
    void createFieldCalcListener() override;
    std::string getExampleListFileName() const override
    {
        return TOrvikApplication::getExampleListFileName() + "qv_viewer.ini";
    }
};

// The maker's web address in front of the product link.
inline constexpr const char* kMakerWebAddress = "https://www.lamivex.example";

// The process-wide application object, kept for the rest of the run.
void setApplication(std::shared_ptr<TOrvikApplication> aApplication);
TOrvikApplication* getApplication();

// Free accessors. Without application: layer amount 1, a fresh tool control
// and formular factory, the empty title, false, and no objects otherwise.
int getLayerAmount();
std::shared_ptr<TToolControlBasic> getToolControl();
std::shared_ptr<IResultViewControl> getResultViewControl();
// The compare graph of the result-view control; none without it.
std::shared_ptr<ICompareGraph> getCompareGraph();
std::shared_ptr<IModuleControl> getModulesControl();
bool isStartUpFinished();

// What the modules of this build answer to the start-up check of their
// features; the program sets them from the modules' own constants.
struct TModuleBuildAnswers {
    bool scratchModuleImplemented = true;
    bool expShapedFitImplemented = false;
};
void setModuleBuildAnswers(TModuleBuildAnswers aAnswers);
TModuleBuildAnswers getModuleBuildAnswers();
std::shared_ptr<TFormularFactory> getFormularFactory();
std::string getApplicationTitle(bool aShort);
// The GUI application's title, the caption of its task bar entry. The
// shell that shows it installs the sink; without one the title is only kept.
void setGuiApplicationTitle(const std::string& aTitle);
std::string getGuiApplicationTitle();
void setGuiApplicationTitleSink(std::function<void(const std::string&)> aSink);
std::string getExampleListFileName();
int getStartYear();
std::string getLink();
void addFieldCalcListener(std::shared_ptr<IQVFieldCalcListener> aListener);
void tellListenerThatFieldCalculationWasFinished();
std::shared_ptr<TActiveModuleHandler> getModuleHandler();
TDefineControl* getDefineControl();

// The four version numbers of a program file. The program files of this
// platform carry no version block: each of the suite's programs answers
// the version it was built with (the project version, 0.1 as 0.1.0.0).
struct TFileVersion {
    int fMajor = 0;
    int fMinor = 0;
    int fPatch = 0;
    int fBuild = 0;
};
TFileVersion readFileVersion(const std::string& aName);
int getFileMajorNr(const std::string& aName);
int getFileMinorNr(const std::string& aName);
int getFilePatchNr(const std::string& aName);
int getFileBuildNr(const std::string& aName);

// Asks whether the tutorial is wanted: the message's answer, false when
// nobody answers.
struct TAskTutorialCheckMsg {
    bool fWithTutorial = false;
};
bool askWithTutorial();

} // namespace lamivex
