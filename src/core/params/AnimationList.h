#pragma once
// The animation steps of a calculation: for each step the indenter's loads,
// position, time and surface pressure distribution, optionally with a
// material, an indenter shape and a topography of its own, or a set of load
// dots instead of one indenter. Stored in the project's "animation" section.
//
// One program-wide list exists from start-up on (createPublicAniList), with
// the calculated-animation flag beside it.

#include "core/base/LamivexTypes.h"
#include "core/params/MaterialParam.h"
#include "core/params/ShapeParam.h"
#include "data/fields/Topography.h"
#include "persistence/ini/QVProjectData.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace lamivex {

class IOrvikIniFile;
class IQVField;

// The internal form of a tilting angle of 0 degrees (radians + 3*pi/2).
inline constexpr double kZeroTiltingAngle = 4.71238898038469;

struct TAniListItem {
    TAniListItem();
    // A step with the given shapes (null ones get the default shape).
    TAniListItem(std::unique_ptr<TShapeParam> aShape, std::unique_ptr<TShapeParam> aRealShape);
    ~TAniListItem();
    TAniListItem(const TAniListItem&) = delete;
    TAniListItem& operator=(const TAniListItem&) = delete;

    double f = 0;
    double tx = 0, ty = 0;
    double fr = 0;
    double mt = 0;
    double beta = kZeroTiltingAngle;
    double a = 1;
    double c0 = 1, c2 = 0, c4 = 0, c6 = 0;
    double x = 0, y = 0;
    double t = 0;
    double xangle = 0, yangle = 0;
    TLoadDotArray loaddots;
    TAniListItem* prev = nullptr;
    TAniListItem* next = nullptr;
    std::int8_t calculated = 0;
    bool isLoadDot = false;
    bool useDifferentMaterialParameters = false;
    bool useDifferentMatParamsForView = false;
    bool useDifferentIndenter = false;
    std::unique_ptr<TMaterialParam> materialParamClass;
    std::unique_ptr<TMaterialParam> materialParamsForView;
    std::unique_ptr<TShapeParam> shape;
    std::unique_ptr<TShapeParam> realShape;
    TPlasticParameter plastParam;
    bool useDifferentTopography = false;
    ITopographyPtr topo;
    bool counterPartStressed = false;
};
using PAniListItem = TAniListItem*;

// The display values of a step, in this order.
struct TAniStepValues {
    double f = 0, tx = 0, ty = 0, x = 0, a = 0, mt = 0, beta = 0, fr = 0;
    double emod = 0, alpha = 0, atild = 0, t = 0, c0 = 0, c2 = 0, c4 = 0, c6 = 0;
};

// Raised by the reader for step or load-dot counts that cannot be used.
class AnimationListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An input page that writes its inputs into a project file.
class IQVInputSaver {
public:
    virtual ~IQVInputSaver() = default;
    virtual void saveInputs(IOrvikIniFile& aIniSave) = 0;
};

// Creates an empty topography for a step that has its own.
using TTopoCreateFunc = std::function<ITopographyPtr()>;

// "Error occured while saving animation inputs."
inline constexpr int kMsgSaveAnimationInputs = 511;

class TAnimationList : public TQVProjectData {
public:
    // Counts a file may ask for.
    static constexpr int kMaxStoredSteps = 10000;
    static constexpr int kMaxStoredLoadDots = 10000;

    TAnimationList();
    ~TAnimationList() override;
    TAnimationList(const TAnimationList&) = delete;
    TAnimationList& operator=(const TAnimationList&) = delete;

    void resetData() override;

    PAniListItem getStartAni() const { return fStart; }
    PAniListItem getLastAni() const { return fLast; }
    // Steps times the extension factor; 1 for an empty list.
    int getAniListSize() const;
    // The number of linked steps.
    int getStepCount() const { return fSize; }
    bool animationValuesEntered() const { return getAniListSize() > 1; }
    // The step index div extension factor (index <= 0: the first step);
    // nullptr for an empty list or an index at or beyond getAniListSize.
    PAniListItem getAniItem(int index) const;
    // A factor below 1 is taken as 1.
    void setAniXExtensionFac(int aFac);
    int getAniXExtensionFac() const { return fAniExtensionSize; }

    PAniListItem addAniToList(const TAniListItem& item);
    PAniListItem addLoadDotsToAniList(const TLoadDotArray& loaddots);
    void setAniItemLoadDots(PAniListItem aItem, const TLoadDotArray& loaddots);
    void destroyAniList();
    void reset() { destroyAniList(); }
    std::unique_ptr<TAnimationList> copy() const;

    double getHighestContactRadius() const;
    TAniStepValues getAniStepValues(const TAniListItem& aStep, const TMaterialParam& aMatParams) const;

    // Reads the steps of aSection (always starting from an empty list).
    // "animationsteps" n is the highest step index: steps 0 ... n are read;
    // with n = 0 a stored step 0 is read as a single step. Raises
    // AnimationListError for a negative or too large step or load-dot count
    // (the list then stays as it was), and lets the errors of the ini layer,
    // the shape reader and the topography pass.
    void LoadAnimationparam(IOrvikIniFile& iniLoad, const std::string& aSection, bool aNoXIndenterFit,
                            bool aIsBrevanEdition, const TMaterialParam& aMatParams,
                            const TTopoCreateFunc& aTopoCreateFunc, IQVField* aStandardField,
                            bool updateField);
    // Rewrites aSection at the end of the file. Failures are reported as
    // message 511; the answer is false then.
    bool SaveAnimationparam(IOrvikIniFile& iniSave, const std::string& aSection, IQVField* aStandardField,
                            IQVInputSaver* aTembrikInputPage,
                            IQVInputSaver* aSimpleIntrinsicStressDeterminationPage);

private:
    PAniListItem appendNewItem();
    void appendStep(std::unique_ptr<TAniListItem> aItem);

    PAniListItem fStart = nullptr;
    PAniListItem fLast = nullptr;
    std::int32_t fAniExtensionSize = 1;
    std::int32_t fSize = 0;
    std::vector<std::unique_ptr<TAniListItem>> fItems; // owns the steps, in list order
};

// The program-wide list: created (and kept) by createPublicAniList, which
// also clears the calculated-animation flag. getPublicAniList is null
// before.
std::shared_ptr<TAnimationList> createPublicAniList();
std::shared_ptr<TAnimationList> getPublicAniList();
bool getCalculatedAnimationFlag();
void setCalculatedAnimationFlag(bool aValue);

} // namespace lamivex
