/*
 * Keeps the modules in a map from id to shared pointer, next to the id of the active one, and
 * offers operations over all of them through a control object. The control shares ownership of the
 * handler and holds the standard module separately under its wider interface. Module lookups go to
 * the handler, while program-wide actions go to the control, which walks the handler's modules.
 * The active id is stored independently of the map, so it can name a module that is not there.
 */
#pragma once
// The module registry: the module handler (id -> module, the active id,
// which is also the analysis mode), the module control with its all-module
// operations and the build's module switches, and the small list and
// dictionary types that carry them.

#include "app/modules/ModuleInterfaces.h"
#include "data/curves/CurveServices.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

// A list that also walks its elements with a procedure. The element count is
// taken once at the start of a walk.
template <class T> class TOrvikGenericList : public std::vector<T> {
public:
    using TMyProc = std::function<void(const T&)>;
    using TMyProcIndex = std::function<void(const T&, int)>;
    void forAll(const TMyProc& aProc) const
    {
        // Elements appended during the walk are not visited. If the list shrinks instead, at()
        // raises std::out_of_range rather than reading past the end.
        const std::size_t n = this->size();
        for (std::size_t i = 0; i < n; ++i)
            aProc(this->at(i));
    }
    void forAllIndexed(const TMyProcIndex& aProc) const
    {
        // Same fixed count as in forAll; the index handed to the procedure starts at 0.
        const std::size_t n = this->size();
        for (std::size_t i = 0; i < n; ++i)
            aProc(this->at(i), static_cast<int>(i));
    }
};

// A dictionary with walks over its values. Nothing may rely on the order of
// a walk.
template <class K, class V> class TOrvikGenericDict : public std::map<K, V> {
public:
    using TValueProc = std::function<void(const V&)>;
    using TKeyValueProc = std::function<void(const K&, const V&)>;
    using TGetInfoFunc = std::function<std::string(const V&)>;
    void forAll(const TValueProc& aProc) const
    {
        // Iterates the map itself, not a copy, so the procedure must not erase the entry it is
        // being called for.
        for (const auto& kv : *this)
            aProc(kv.second);
    }
    void forAllWithKey(const TKeyValueProc& aProc) const
    {
        // The walk to use when the key is needed, for example to name a failing module by its id;
        // getAllValues drops the keys.
        for (const auto& kv : *this)
            aProc(kv.first, kv.second);
    }
    // The non-empty texts aFunc answers.
    std::vector<std::string> collectTextInfos(const TGetInfoFunc& aFunc) const
    {
        std::vector<std::string> texts;
        for (const auto& kv : *this) {
            std::string t = aFunc(kv.second);
            // The texts come back without their keys, and the result can be shorter than the
            // dictionary, so a position in it does not identify an entry.
            if (!t.empty())
                texts.push_back(std::move(t));
        }
        return texts;
    }
    TOrvikGenericList<V> getAllValues() const
    {
        // Builds an independent list. With shared pointers as values, each copy holds its own
        // reference, and null values are copied along, so callers still have to test the elements.
        TOrvikGenericList<V> values;
        for (const auto& kv : *this)
            values.push_back(kv.second);
        return values;
    }
};

// Module ids of the suite; this build registers 0, 1, 2, 18 and 24.
enum TModuleId : int {
    // Each value is written out because the number itself is the key in the handler, the
    // used-modules list and the active id. Inserting a name must not shift the others. The enum is
    // unscoped, so its values pass directly as the int ids these functions take.
    kStandardModuleId = 0,
    kStrelvoModuleId = 1,
    kTembrikModuleId = 2,
    kEmodProfileModuleId = 3,
    kCritLoadModuleId = 4,
    kGlimvarModuleId = 5,
    kPostImpactModuleId = 6,
    kResidualStressModuleId = 7,
    kFitLayerHeightModuleId = 8,
    kNyFitModuleId = 9,
    kStrelvoSeriesModuleId = 10,
    kStrelvoErrorEstimateModuleId = 11,
    kStrelvoCreepMultiSpeedModuleId = 12,
    kAreaFunctionModuleId = 13,
    kStrelvoMultiLayerModuleId = 14,
    kLateralCalibrationModuleId = 15,
    kStrelvoLateralModuleId = 16,
    kCalotteModuleId = 17,
    kIStressModuleId = 18,
    kCritLoadOptimumModuleId = 19,
    kTestOptimizerModuleId = 20,
    kNimbrelModuleId = 21,
    kSACModuleId = 22,
    kSimpleCritLoadModuleId = 23,
    kResidualStressReferenceModuleId = 24,
    kHarnoxModuleId = 25,
    kIndentationStressStrainCurvesModuleId = 26,
    kSingleContactModuleId = 27,
    kMultiImpactModuleId = 28,
    kModule29Id = 29,
};

// Owns the modules by id together with the active id. Entries can only be added: no member removes
// or replaces one, and getModules gives read access only. A module therefore lives at least as
// long as its handler.
class TActiveModuleHandler {
public:
    // Raises std::invalid_argument for an id that is already present.
    void addModule(int aId, IQVModulePtr aModule);
    // Tests for the key alone. An id stored with a null module answers true here while getModule
    // answers nullptr for it.
    bool hasModule(int aId) const { return fModules.count(aId) != 0; }
    // nullptr for an id that is not registered.
    IQVModulePtr getModule(int aId) const;
    // A snapshot: modules added later do not appear in a list already taken.
    TOrvikGenericList<IQVModulePtr> getAllModules() const { return fModules.getAllValues(); }
    // The live map, not a copy; the reference is valid only as long as the handler exists.
    const TOrvikGenericDict<int, IQVModulePtr>& getModules() const { return fModules; }
    // Stores the id without any check.
    void setActiveModule(int aId) { fActModule = aId; }
    // May be an id without a module, since setting it checks nothing.
    int getActiveModuleId() const { return fActModule; }
    // Compares numbers only and says nothing about whether such a module exists.
    bool isActiveModule(int aIdx) const { return aIdx == fActModule; }
    // Looks the id up on each call, so the answer is nullptr as long as no module is registered
    // under the active id.
    IQVModulePtr getActiveModule() const { return getModule(fActModule); }

private:
    TOrvikGenericDict<int, IQVModulePtr> fModules;
    // Starts at 0, the id of the standard module, so that is the active one until another is set.
    int fActModule = 0;
};

// What module creation receives from the main window.
class TInitModuleControl {
public:
    // The first two arguments have the same type, so swapping them compiles without complaint.
    // TModuleControlList gives the first to creators that answer false to useAlternativeCalcStatus
    // and the second to those that answer true.
    TInitModuleControl(ICalcPercentAndTimePtr aCalcInfoWindow, ICalcPercentAndTimePtr aCalcWindowAlternative,
                       IModuleOpenerPtr aModuleOpener, IModulePresenterPtr aModulePresenter)
        : fCalcInfoWindow(std::move(aCalcInfoWindow)),
          fCalcWindowAlternative(std::move(aCalcWindowAlternative)), fModuleOpener(std::move(aModuleOpener)),
          fModulePresenter(std::move(aModulePresenter))
    {
    }
    ICalcPercentAndTimePtr getCalcInfoWindow() const { return fCalcInfoWindow; }
    ICalcPercentAndTimePtr getCalcWindowAlternative() const { return fCalcWindowAlternative; }
    IModuleOpenerPtr getModuleOpener() const { return fModuleOpener; }
    IModulePresenterPtr getModulePresenter() const { return fModulePresenter; }

private:
    // Both displays may be null; TInitModule puts a silent one in place of a missing display
    // before a module sees it.
    ICalcPercentAndTimePtr fCalcInfoWindow;
    ICalcPercentAndTimePtr fCalcWindowAlternative;
    IModuleOpenerPtr fModuleOpener;
    IModulePresenterPtr fModulePresenter;
};

// The single list of switch names. IModuleControl and TModuleControlBasic both expand it, so a
// name added here gets its pure virtual declaration and its implementation together. For example
// X(withStrelvoModule) becomes a pure virtual withStrelvoModule() in the interface and an override
// answering false in the basic class. Every line but the last needs its trailing backslash.
#define LAMIVEX_MODULE_SWITCHES(X)                                                                           \
    X(withLateralCalibrationModule)                                                                          \
    X(withStrelvoSeriesModule)                                                                               \
    X(withStrelvoModule)                                                                                     \
    X(withTembrikModule)                                                                                     \
    X(withPostImpactModule)                                                                                  \
    X(withCritLoadModule)                                                                                    \
    X(withSimpleCritLoadModule)                                                                              \
    X(withEmodProfileModule)                                                                                 \
    X(withGlimvarModule)                                                                                     \
    X(withResidualStressModule)                                                                              \
    X(withResidualStressReferenceModule)                                                                     \
    X(withFitLayerHeightModule)                                                                              \
    X(withAreaFunctionModule)                                                                                \
    X(withNyFitModule)                                                                                       \
    X(withStrelvoLateralModule)                                                                              \
    X(withCalotteModule)                                                                                     \
    X(withIStressModule)                                                                                     \
    X(withCritLoadOptimumModule)                                                                             \
    X(withStrelvoMultiLayerModule)                                                                           \
    X(withStrelvoCreepMultiSpeedModule)                                                                      \
    X(withStrelvoErrorEstimateModule)                                                                        \
    X(withHarnoxModule)                                                                                      \
    X(withNimbrelModule)                                                                                     \
    X(withSimpleAdhesionCalculatorModule)                                                                    \
    X(withTestOptimizerModule)                                                                               \
    X(withIndentationStressStrainCurvesModule)                                                               \
    X(withSingleContactModule)

// The program-wide view of all modules.
class IModuleControl {
public:
    virtual ~IModuleControl() = default;
    virtual void destroyModuleList() = 0;
    virtual void disableInputButtons() = 0;
    virtual void enableInputButtons() = 0;
    virtual void fillAllComboBoxes() = 0;
    virtual std::string getClassName() const = 0;
    virtual IQVStandardModulePtr getStandardModule() const = 0;
    // The standard module has to be set before this call, because TModuleControlList enters it in
    // the handler from here.
    virtual void initModuleList(const TInitModuleControl& aInit) = 0;
    virtual bool noModules() const = 0;
    virtual void resetAllModulesBeforeLoad() = 0;
    virtual void setPicturePathToAllModules(const std::string& aPath) = 0;
    // Changes only the control's own pointer. An entry already made in the handler under id 0
    // keeps the earlier module.
    virtual void setStandardModule(IQVStandardModulePtr aStdModule) = 0;
    virtual void updateMenus(const IModuleOpenerPtr& aModuleOpener) = 0;
#define LAMIVEX_DECLARE_MODULE_SWITCH(name) virtual bool name() const = 0;
    // A class that implements this interface directly must define every switch in the list or it
    // stays abstract.
    LAMIVEX_MODULE_SWITCHES(LAMIVEX_DECLARE_MODULE_SWITCH)
#undef LAMIVEX_DECLARE_MODULE_SWITCH
    virtual TOrvikGenericList<IQVModulePtr> getModuleList() const = 0;
};

// The module switches all answer false in this build, also for the modules
// it registers: ask the used-modules list instead.
class TModuleControlBasic : public IModuleControl {
public:
    // A null handler is accepted: the module list is then empty and the walks do nothing.
    explicit TModuleControlBasic(std::shared_ptr<TActiveModuleHandler> aModuleHandler)
        : fModuleHandler(std::move(aModuleHandler))
    {
    }
    ~TModuleControlBasic() override = default;

    // Divides the splash bar, so an override has to equal the number of reportModuleProgress calls
    // made during initialization. With fewer steps than calls the value passes 100; with more the
    // bar stops short.
    virtual int getProgressStepCount() const { return 29; }
    void destroyModuleList() override {}
    void disableInputButtons() override;
    void enableInputButtons() override;
    void fillAllComboBoxes() override;
    std::string getClassName() const override { return "TModuleControlBasic"; }
    IQVStandardModulePtr getStandardModule() const override { return fStandardModule; }
    bool noModules() const override { return true; }
    // Each module in its own trap: a failing one is reported as 138 with its
    // id and the others are still reset.
    void resetAllModulesBeforeLoad() override;
    void setPicturePathToAllModules(const std::string& aPath) override;
    void setStandardModule(IQVStandardModulePtr aStdModule) override
    {
        fStandardModule = std::move(aStdModule);
    }
    void updateMenus(const IModuleOpenerPtr& aModuleOpener) override;
#define LAMIVEX_FALSE_MODULE_SWITCH(name)                                                                    \
    bool name() const override                                                                               \
    {                                                                                                        \
        return false;                                                                                        \
    }
    LAMIVEX_MODULE_SWITCHES(LAMIVEX_FALSE_MODULE_SWITCH)
#undef LAMIVEX_FALSE_MODULE_SWITCH
    TOrvikGenericList<IQVModulePtr> getModuleList() const override;

    // Counts one step on and sends the splash percentage.
    void reportModuleProgress(int& aCount) const;
    // A borrowed pointer, null if the control was built without a handler. The control keeps
    // ownership, so do not delete it or keep it beyond the control's life. Inside this class and
    // its descendants the name hides the free function getModuleHandler.
    TActiveModuleHandler* getModuleHandler() const
    {
        return fModuleHandler.get();
    }

private:
    // Passes over null entries and modules whose pages do not exist yet, so aProc may use the
    // pages without testing for them.
    void forCreatedModules(const std::function<void(IQVModule&)>& aProc) const;

    // Shared, so the handler and its modules stay alive at least as long as this control.
    std::shared_ptr<TActiveModuleHandler> fModuleHandler;
    // Kept beside the handler's entry because that one is typed as a plain IQVModule; this pointer
    // reaches the graph and animation pages without a cast.
    IQVStandardModulePtr fStandardModule;
};

} // namespace lamivex
