/*
 * Builds the objects that the null pages hand out, and the small null classes behind the create
 * functions. Those classes sit in the unnamed namespace, so other code reaches them only through
 * interface pointers. Objects returned as unique_ptr belong to the caller, and changing one has no
 * effect on the next answer. The stress cache is the one object kept between calls; it lives in
 * the program context and not in a page.
 */
#include "app/modules/NullPages.h"

#include "core/base/ProgramContext.h"
#include "core/params/MaterialParam.h"
#include "core/params/ShapeParam.h"
#include "persistence/DisplayData.h"
#include "persistence/EmodFitData.h"

namespace lamivex {

namespace {

// Takes position, size and parent without storing them. The panel object itself exists, but its
// component is null, so code that wants to place something inside it has to test getComponent
// first.
class TNullPanel : public INativePanel {
public:
    void setLeft(int) override {}
    void setTop(int) override {}
    void setWidth(int) override {}
    void setHeight(int) override {}
    void setParent(TNativeComponent) override {}
    void align2Client() override {}
    void updatePanel() override {}
    void setVisibility(bool) override {}
    TNativeComponent getComponent() override { return nullptr; }
};

class TNullDefect : public IDefect {
public:
    bool useDefects() override { return false; }
};

class TNullGradient : public IGradient {
public:
    bool useGradients() override { return false; }
};

class TNullMultiGraphView : public IMultiGraphView {
public:
    void showPage() override {}
};

class TNullWearConfig : public IWearConfig {
public:
    void calculateWearTrack() override {}
};

class TNullAreaFunctionInputComponent : public IAreaFunctionInputComponent {
public:
    std::string getAreaFunctionText() const override { return std::string(); }
};

// The index is 0 and not -1, so a caller that reads a negative index as "nothing selected" sees a
// selection here.
class TNullSelectBoxControlOwner : public ISelectBoxControlOwner {
public:
    int getSelectedIndex() const override { return 0; }
};

class TNullCalcStressCache : public ICalcStressCache {
public:
    void clearCache() override {}
};

class TNullAnimationInputPage : public IAnimationInputPage {
public:
    void disableTimer() override {}
    bool senderIsOKButton(TSender) override { return false; }
    // Each call makes another load page, while the load dot page below is null and needs a test
    // before use.
    std::shared_ptr<ILoadPage> getLoadPage() override { return std::make_shared<TNullLoadPage>(); }
    std::shared_ptr<ILoadDot> getLoadDotPage() override { return nullptr; }
};

class TNullCalcPercentAndTime : public ICalcPercentAndTime {
public:
    void setInfoLabel(const std::string&, int) override {}
    void initSteps(int, int) override {}
    void nextStepCalculated(int) override {}
    void showDialog(bool) override {}
    void closeDialog() override {}
};

// The type itself is the key under which the program context finds this state; the pointer starts
// out null.
struct TStressCacheState {
    std::shared_ptr<ICalcStressCache> cache;
};

} // namespace

std::unique_ptr<TEmodFitDataList> TNullCalcEmodPage::getFitData()
{
    return std::make_unique<TEmodFitDataList>();
}

std::unique_ptr<TResultData> TNullStrelvoResult::getYieldValues()
{
    // A real object built with 0, so the caller may dereference it without a null test.
    return std::make_unique<TResultData>(0);
}

std::unique_ptr<TResultData> TNullStrelvoResult::getTensileValues()
{
    return std::make_unique<TResultData>(0);
}

std::unique_ptr<TResultData> TNullStrelvoResult::getIndentationPercents()
{
    return std::make_unique<TResultData>(0);
}

INativePanelPtr TNullIntroPage::getPanel()
{
    return std::make_shared<TNullPanel>();
}

std::unique_ptr<TShapeParam> TNullLoadPage::getShapeClass(bool /*aForceReadInputs*/)
{
    // The flag is ignored, as there are no inputs to read again; the answer is a non-null shape
    // built with 0.
    return std::make_unique<TShapeParam>(0);
}

std::unique_ptr<TShapeParam> TNullLoadPage::getEffectiveShapeClass()
{
    return std::make_unique<TShapeParam>(0);
}

std::unique_ptr<TShapeParam> TNullLoadPage::getRealIndenterForLoadDots()
{
    // Null, unlike the two shapes above. It goes with useRealIndenterForLoadDots answering false,
    // which callers have to ask first.
    return nullptr;
}

INativePanelPtr TNullLoadPage::getPanelForCalcWindow()
{
    return std::make_shared<TNullPanel>();
}

std::shared_ptr<IAreaFunctionInputComponent> TNullLoadPage::getAreaFunctionComponent()
{
    return createAreaFunctionInputComponent();
}

std::shared_ptr<ISelectBoxControlOwner> TNullLoadPage::getSelectBoxControlOwner()
{
    return createNullSelectBoxControlOwner();
}

std::unique_ptr<TMaterialParam> TNullMaterial::getMaterialParameterFromPage()
{
    return std::make_unique<TMaterialParam>(0);
}

std::shared_ptr<IDefect> createNullDefect()
{
    return std::make_shared<TNullDefect>();
}

std::shared_ptr<IGradient> createNullGradient()
{
    return std::make_shared<TNullGradient>();
}

std::shared_ptr<IMultiGraphView> createNullMultiGraphView()
{
    return std::make_shared<TNullMultiGraphView>();
}

std::shared_ptr<IWearConfig> createNullWearConfig()
{
    return std::make_shared<TNullWearConfig>();
}

std::shared_ptr<IAreaFunctionInputComponent> createAreaFunctionInputComponent()
{
    return std::make_shared<TNullAreaFunctionInputComponent>();
}

std::shared_ptr<ISelectBoxControlOwner> createNullSelectBoxControlOwner()
{
    return std::make_shared<TNullSelectBoxControlOwner>();
}

std::shared_ptr<IAnimationInputPage> createNullAnimationInputPage()
{
    return std::make_shared<TNullAnimationInputPage>();
}

ICalcPercentAndTimePtr createNullCalcPercentAndTime()
{
    return std::make_shared<TNullCalcPercentAndTime>();
}

std::shared_ptr<ICalcStressCache> getCalcStressCache()
{
    // Bound by reference on purpose: with a copy, the new cache would be lost at return and each
    // call would make another one.
    auto& state = programContext().state<TStressCacheState>();
    // Filled only while null, so pointers handed out earlier keep naming the same cache.
    if (!state.cache)
        state.cache = std::make_shared<TNullCalcStressCache>();
    return state.cache;
}

void openClassicOPPage() {}
void fillOPPageComboBoxes() {}
void openCreepOPFitPage() {}
void resetOPPageBeforeLoad() {}
void initOPPages() {}

} // namespace lamivex
