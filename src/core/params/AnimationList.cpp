/*
 * Keeps the ordered steps of an animation and moves them between memory and an ini section. A
 * vector owns the steps while raw prev/next pointers link them in the same order; appendStep is
 * the one place that links a step, and destroyAniList drops vector and links together. Loading
 * builds a separate list and takes it over at the end, so an error on the way leaves the current
 * steps alone. Saving first collects plain lines in a text buffer that replaces the section, then
 * adds material and topography through the ini interface. The program-wide list and its calculated
 * flag live in a state object of the program context, and loading sets that flag whichever list is
 * loaded.
 */
#include "core/params/AnimationList.h"

#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/base/ProgramContext.h"
#include "core/base/TextHelpers.h"
#include "data/fields/QVField.h"
#include "persistence/ini/OrvikIniFile.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace lamivex {

namespace {

struct AnimationListState {
    std::shared_ptr<TAnimationList> publicList;
    bool calculatedAnimation = false;
};

AnimationListState& aniState()
{
    return programContext().state<AnimationListState>();
}

std::string num(double v)
{
    return formatFloatGeneral(v);
}
// For flags that are collected as text with the other lines; flags written straight to the file go
// through writeBooleanValue.
std::string boolText(bool v)
{
    return v ? "-1" : "0";
}

// A number of a step (or of its plastic parameters, or of a load dot) under
// its key; the tables keep the order the keys are written in.
template <typename T> struct TNumberKey {
    // Pairs a key with a pointer to member, so that loading and saving walk the same table and a
    // field cannot be stored under one name and read under another.
    const char* key;
    double T::*value;
};

// Loading, saving and the copying of default steps all use this table. A new number of a step
// needs an entry here and also an assignment in addAniToList, which names its fields one by one.
// The key "angle" belongs to yangle.
constexpr TNumberKey<TAniListItem> kStepKeys[] = {
    {"t", &TAniListItem::t},           {"f", &TAniListItem::f},   {"x", &TAniListItem::x},
    {"y", &TAniListItem::y},           {"tx", &TAniListItem::tx}, {"ty", &TAniListItem::ty},
    {"fr", &TAniListItem::fr},         {"mt", &TAniListItem::mt}, {"beta", &TAniListItem::beta},
    {"a", &TAniListItem::a},           {"c0", &TAniListItem::c0}, {"c2", &TAniListItem::c2},
    {"c4", &TAniListItem::c4},         {"c6", &TAniListItem::c6}, {"angle", &TAniListItem::yangle},
    {"xangle", &TAniListItem::xangle},
};

constexpr TNumberKey<TPlasticParameter> kPlasticKeys[] = {
    {"cxx", &TPlasticParameter::cxx}, {"cxxx", &TPlasticParameter::cxxx}, {"cy", &TPlasticParameter::cy},
    {"h0", &TPlasticParameter::h0},   {"b", &TPlasticParameter::b},
};

constexpr TNumberKey<TLoadDotItem> kLoadDotKeys[] = {
    {"f", &TLoadDotItem::f},   {"d", &TLoadDotItem::d},   {"a", &TLoadDotItem::a},
    {"c0", &TLoadDotItem::c0}, {"c2", &TLoadDotItem::c2}, {"c4", &TLoadDotItem::c4},
    {"c6", &TLoadDotItem::c6}, {"h0", &TLoadDotItem::h0}, {"tx", &TLoadDotItem::tx},
    {"ty", &TLoadDotItem::ty}, {"mt", &TLoadDotItem::mt}, {"mta", &TLoadDotItem::mta},
    {"x", &TLoadDotItem::x},   {"y", &TLoadDotItem::y},   {"rot", &TLoadDotItem::rot},
};

// "anilist_" in any case, compared as one word.
bool hasStepKeyPrefix(std::string_view aKey)
{
    // The prefix has 8 characters, and LoadAnimationparam relies on that length when it cuts it
    // off with substr(8).
    static constexpr FoldedKey kPrefix("anilist_");
    return kPrefix.startOf(aKey);
}

// The key lines of a section collected in one text and written at once.
// The file gets what deleteSection and a text of "[section]" and these
// lines given to setData after getData leave; as the writers put the
// lines in where every name reads back as it is written, and through that
// text otherwise.
class TSectionLines {
public:
    void add(std::string_view aKey, std::string_view aValue) { add({}, aKey, aValue); }
    // Prefix and key are joined into one name, so a line adds two ends. Offsets are kept instead
    // of views because fText may move in memory as it grows. Example: prefix "anilist_0_", key
    // "calc" and value "0" as the first line give the ends 14 and 15.
    void add(std::string_view aPrefix, std::string_view aKey, std::string_view aValue)
    {
        fText.append(aPrefix);
        fText.append(aKey);
        fEnds.push_back(fText.size());
        fText.append(aValue);
        fEnds.push_back(fText.size());
        // A value with a line break would become several lines once the file text is parsed. One
        // such value is enough to send the whole section through the text route in writeTo.
        fLineBreak = fLineBreak || aValue.find_first_of("\r\n") != std::string_view::npos;
    }

    void writeTo(IOrvikIniFile& aIni, const std::string& aSection) const
    {
        // Set first because deleteSection and writeSectionLines take no section name and work on
        // the active one.
        aIni.setActiveSection(aSection);
        if (fLineBreak || aSection.empty() || !readsBackAsWritten(aSection) || !sectionNamesReadBack(aIni)) {
            // The old section has to go before the text is fetched, or its lines would still be in
            // data beside the new ones. The new header is appended last, so the section ends up at
            // the end of the file.
            aIni.deleteSection();
            TextList data = aIni.getData();
            data.push_back("[" + aSection + "]");
            forEachLine([&data](std::string_view k, std::string_view v) {
                std::string& l = data.emplace_back();
                l.reserve(k.size() + 1 + v.size());
                l.append(k);
                l.push_back('=');
                l.append(v);
            });
            aIni.setData(data);
            return;
        }
        std::vector<TIniKeyLine> lines;
        lines.reserve(fEnds.size() / 2);
        forEachLine([&lines](std::string_view k, std::string_view v) { lines.push_back({k, v}); });
        aIni.writeSectionLines(lines);
    }

private:
    // Ends come in pairs, and a line begins where the value before it ended. With the ends 14 and
    // 15 the key is characters 0 to 13, the value is character 14, and the next key starts at 15.
    // Without lines the loop does not run.
    template <typename F> void forEachLine(F aLine) const
    {
        std::size_t begin = 0;
        for (std::size_t e = 0; e + 1 < fEnds.size(); e += 2) {
            const std::string_view key(fText.data() + begin, fEnds[e] - begin);
            const std::string_view value(fText.data() + fEnds[e], fEnds[e + 1] - fEnds[e]);
            aLine(key, value);
            begin = fEnds[e + 1];
        }
    }
    // A name without blanks or control characters at its ends or line
    // breaks in it: what a header line holding it reads back as.
    static bool readsBackAsWritten(std::string_view aName)
    {
        // The cast matters where char is signed: bytes above 127 would be negative there and count
        // as blanks, so names with accented or UTF-8 letters would be turned down.
        const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
        return aName.empty() || (!blank(aName.front()) && !blank(aName.back()) &&
                                 aName.find_first_of("\r\n") == std::string_view::npos);
    }
    // Looks at the whole file and not just the section being written, since the text route reads
    // all sections anew and a name with outer blanks could change on the way. An empty name passes
    // here; writeTo tests its own section for that separately.
    static bool sectionNamesReadBack(const IOrvikIniFile& aIni)
    {
        for (const std::string& name : aIni.getSectionNames())
            if (!readsBackAsWritten(name))
                return false;
        return true;
    }

    std::string fText;
    std::vector<std::size_t> fEnds; // end of each key and of each value
    bool fLineBreak = false;
};

// Limits before narrowing, so that a stored 200 becomes 127 and does not wrap to -56.
std::int8_t toInt8(int v)
{
    return static_cast<std::int8_t>(std::clamp(v, static_cast<int>(std::numeric_limits<std::int8_t>::min()),
                                               static_cast<int>(std::numeric_limits<std::int8_t>::max())));
}

} // namespace

// Both shapes exist from construction on. The copying of default steps in LoadAnimationparam
// dereferences them without a test.
TAniListItem::TAniListItem()
    : shape(std::make_unique<TShapeParam>(0)), realShape(std::make_unique<TShapeParam>(0))
{
}

TAniListItem::TAniListItem(std::unique_ptr<TShapeParam> aShape, std::unique_ptr<TShapeParam> aRealShape)
    : shape(aShape ? std::move(aShape) : std::make_unique<TShapeParam>(0)),
      realShape(aRealShape ? std::move(aRealShape) : std::make_unique<TShapeParam>(0))
{
}
TAniListItem::~TAniListItem() = default;

// ---------------------------------------------------------------- list

TAnimationList::TAnimationList() : TQVProjectData(std::string())
{
    resetData();
}
TAnimationList::~TAnimationList() = default;

void TAnimationList::resetData()
{
    destroyAniList();
}

// An empty list and a single step with factor 1 both give 1, so animationValuesEntered is false
// for both. Use getStepCount to tell them apart.
int TAnimationList::getAniListSize() const
{
    return fSize == 0 ? 1 : fSize * fAniExtensionSize;
}

// Maps an extended index back to its step. With 4 steps and a factor of 3 the size is 12: index 7
// gives 7 / 3 = 2, the third step, and index 12 gives nullptr. The empty list is handled first
// because its size is reported as 1, not 0.
PAniListItem TAnimationList::getAniItem(int index) const
{
    if (fItems.empty())
        return nullptr;
    if (index <= 0)
        return fStart;
    if (index >= getAniListSize())
        return nullptr;
    const auto step = static_cast<std::size_t>(index / fAniExtensionSize);
    return step < fItems.size() ? fItems[step].get() : nullptr;
}

void TAnimationList::setAniXExtensionFac(int aFac)
{
    // getAniItem divides by this factor, so it must not become 0.
    fAniExtensionSize = std::max(aFac, 1);
}

// aItem must not be null. The raw pointer is taken before the move, which empties aItem. Growth of
// fItems moves the owning pointers but not the steps themselves, so links and pointers handed out
// earlier stay valid.
void TAnimationList::appendStep(std::unique_ptr<TAniListItem> aItem)
{
    TAniListItem* raw = aItem.get();
    raw->next = nullptr;
    raw->prev = fLast;
    if (fLast != nullptr)
        fLast->next = raw;
    else
        fStart = raw;
    fLast = raw;
    fItems.push_back(std::move(aItem));
    ++fSize;
}

PAniListItem TAnimationList::appendNewItem()
{
    appendStep(std::make_unique<TAniListItem>());
    return fLast;
}

// Makes a deep copy of an ordinary step at the end of the list. The fields calculated, isLoadDot
// and loaddots keep their defaults here, which is why copy() sends load-dot steps through
// addLoadDotsToAniList. The links are not copied either; appendStep sets them for this list.
PAniListItem TAnimationList::addAniToList(const TAniListItem& item)
{
    // The step is built with copies of the item's shapes, not with default
    // ones that the copies would replace.
    auto step = std::make_unique<TAniListItem>(item.shape ? item.shape->copy() : nullptr,
                                               item.realShape ? item.realShape->copy() : nullptr);
    step->t = item.t;
    step->f = item.f;
    step->tx = item.tx;
    step->ty = item.ty;
    step->fr = item.fr;
    step->mt = item.mt;
    step->beta = item.beta;
    step->a = item.a;
    step->c0 = item.c0;
    step->c2 = item.c2;
    step->c4 = item.c4;
    step->c6 = item.c6;
    step->x = item.x;
    step->y = item.y;
    step->xangle = item.xangle;
    step->yangle = item.yangle;
    // Flag and object are taken over together, so a set flag in the new step means that the
    // material is there. The view material below follows the same rule.
    if (item.useDifferentMaterialParameters && item.materialParamClass) {
        step->useDifferentMaterialParameters = true;
        step->materialParamClass = item.materialParamClass->copy();
    }
    step->useDifferentIndenter = item.useDifferentIndenter;
    if (item.useDifferentMatParamsForView && item.materialParamsForView) {
        step->useDifferentMatParamsForView = true;
        step->materialParamsForView = item.materialParamsForView->copy();
    }
    step->plastParam = item.plastParam;
    step->counterPartStressed = item.counterPartStressed;
    // This flag is copied as it stands, even when there is no topo, so code using the topography
    // has to test the pointer as well.
    step->useDifferentTopography = item.useDifferentTopography;
    if (item.useDifferentTopography && item.topo)
        step->topo = item.topo->copy();
    appendStep(std::move(step));
    return fLast;
}

PAniListItem TAnimationList::addLoadDotsToAniList(const TLoadDotArray& loaddots)
{
    // Apart from the dots the step keeps its default values, for example a = 1; its display values
    // come from the dots in getAniStepValues.
    PAniListItem step = appendNewItem();
    step->isLoadDot = true;
    step->loaddots = loaddots;
    return step;
}

// Replaces the dots only. Whether the step counts as a load-dot step is still decided by
// isLoadDot, which is left unchanged.
void TAnimationList::setAniItemLoadDots(PAniListItem aItem, const TLoadDotArray& loaddots)
{
    if (aItem != nullptr)
        aItem->loaddots = loaddots;
}

// Frees the steps, so pointers obtained from getAniItem, getStartAni or the add methods must not
// be used afterwards. The extension factor is kept.
void TAnimationList::destroyAniList()
{
    fItems.clear();
    fStart = nullptr;
    fLast = nullptr;
    fSize = 0;
}

// Of a load-dot step only the dots are carried over; its other values start from the defaults. The
// new list has an extension factor of 1.
std::unique_ptr<TAnimationList> TAnimationList::copy() const
{
    auto result = std::make_unique<TAnimationList>();
    for (const auto& item : fItems) {
        if (item->isLoadDot)
            result->addLoadDotsToAniList(item->loaddots);
        else
            result->addAniToList(*item);
    }
    return result;
}

double TAnimationList::getHighestContactRadius() const
{
    // Starting from 0 makes an empty list give 0.
    double highest = 0;
    for (const auto& item : fItems)
        highest = std::max(highest, item->a);
    return highest;
}

// Ordinary steps show their own values. A load-dot step shows the maximum of each column taken
// separately, so the values need not belong to one dot: dots with f = 5, tx = -2 and f = 3, tx =
// -1 give f = 5 and tx = -1. Of the dot fields, rot feeds fr and mta feeds beta, while x stays 0.
TAniStepValues TAnimationList::getAniStepValues(const TAniListItem& aStep,
                                                const TMaterialParam& aMatParams) const
{
    TAniStepValues v;
    if (!aStep.isLoadDot) {
        v.f = aStep.f;
        v.tx = aStep.tx;
        v.ty = aStep.ty;
        v.x = aStep.x;
        v.a = aStep.a;
        v.mt = aStep.mt;
        v.beta = aStep.beta;
        v.fr = aStep.fr;
        v.c0 = aStep.c0;
        v.c2 = aStep.c2;
        v.c4 = aStep.c4;
        v.c6 = aStep.c6;
    } else if (!aStep.loaddots.empty()) {
        // tx and ty may be negative in all dots, so their maximum starts from the lowest double;
        // from 0 the result could not fall below 0. The branch needs at least one dot, otherwise
        // this start value would be shown.
        v.tx = -std::numeric_limits<double>::max();
        v.ty = -std::numeric_limits<double>::max();
        for (const TLoadDotItem& d : aStep.loaddots) {
            v.f = std::max(v.f, d.f);
            v.tx = std::max(v.tx, d.tx);
            v.ty = std::max(v.ty, d.ty);
            v.a = std::max(v.a, d.a);
            v.fr = std::max(v.fr, d.rot);
            v.mt = std::max(v.mt, d.mt);
            v.beta = std::max(v.beta, d.mta);
            v.c0 = std::max(v.c0, d.c0);
            v.c2 = std::max(v.c2, d.c2);
            v.c4 = std::max(v.c4, d.c4);
            v.c6 = std::max(v.c6, d.c6);
        }
    }
    // The step's own material comes before the common one. A material that cannot give the modulus
    // of its first layer leaves 0 here, and the other values are still returned.
    try {
        const TMaterialParam& mat = aStep.useDifferentMaterialParameters && aStep.materialParamClass
                                        ? *aStep.materialParamClass
                                        : aMatParams;
        v.emod = mat.getPureEmodValueInGigaPascal(1, 0);
    } catch (const std::exception&) {
        v.emod = 0;
    }
    // Without an exponential shape of the step's own, alpha and atild stay 0.
    if (aStep.useDifferentIndenter && aStep.shape && aStep.shape->isExpShape()) {
        v.alpha = aStep.shape->getAlphaValue();
        v.atild = aStep.shape->getAtildValue();
    }
    v.t = aStep.t;
    return v;
}

// ---------------------------------------------------------------- project section

void TAnimationList::LoadAnimationparam(IOrvikIniFile& iniLoad, const std::string& aSection,
                                        bool /*aNoXIndenterFit*/, bool aIsBrevanEdition,
                                        const TMaterialParam& aMatParams,
                                        const TTopoCreateFunc& aTopoCreateFunc, IQVField* aStandardField,
                                        bool updateField)
{
    setSplashText("Loading animation parameter ...");
    iniLoad.setActiveSection(aSection);
    const int n = iniLoad.readIntegerValue("animationsteps", 0);
    // Checked before anything is sized by the count. The largest n accepted, 10000, gives 10001
    // steps, because n is an index.
    if (n < 0 || n > kMaxStoredSteps)
        throw AnimationListError("Animation step count out of range: " + std::to_string(n));

    // Steps without a key of their own all read the same defaults: the first
    // is read, the others are copies of it, so a long list of such steps
    // costs little per step. One pass over the keys finds the steps that
    // have keys (any case; "anilist_<step>_...", "anilist_diffMaterial_<step>",
    // "anilist_toplayerheight_<step>", at most six digits).
    bool stepZeroKey = false;
    // May hold a step more than once and in any order; it only serves to set the marks in
    // hasOwnKeys.
    std::vector<int> keyedSteps;
    // Finds the step number in a key: "anilist_12_f" leaves "12_f" and gives step 12, and
    // "anilist_diffMaterial_3" loses its infix and gives step 3. Keys without a number are passed
    // over.
    iniLoad.visitSectionValues([&](std::string_view aKey, std::string_view) {
        if (!hasStepKeyPrefix(aKey))
            return;
        std::string_view rest = aKey.substr(8);
        // Only a letter starts an infix; a step's own keys start with its number.
        if (!rest.empty() && !(rest[0] >= '0' && rest[0] <= '9'))
            for (const std::string_view infix :
                 {std::string_view("diffmaterial_"), std::string_view("toplayerheight_")})
                if (startsWithIgnoringCase(rest, infix))
                    rest.remove_prefix(infix.size());
        // Six digits at most keep step at or below 999999, well within an int.
        std::size_t digits = 0;
        int step = 0;
        while (digits < rest.size() && digits < 6 && rest[digits] >= '0' && rest[digits] <= '9')
            step = step * 10 + (rest[digits++] - '0');
        // The pointer comparison tells that no infix was removed, so "anilist_diffMaterial_0"
        // alone does not make a step. "anilist_0_f" counts as a key of step 0, while "anilist_0"
        // and "anilist_00_f" do not.
        if (rest.data() == aKey.data() + 8 && digits == 1 && step == 0 && rest.size() > 1 && rest[1] == '_')
            stepZeroKey = true;
        // A seventh digit means the number was cut short, so the key is ignored instead of being
        // credited to the wrong step.
        if (digits == 0 || (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9'))
            return;
        // A step's keys mostly stand together: it is noted once for them.
        if (keyedSteps.empty() || keyedSteps.back() != step)
            keyedSteps.push_back(step);
    });
    // A single step is stored with the count 0 and its keys.
    const int count = n > 0 ? n + 1 : (stepZeroKey ? 1 : 0);
    // One mark for each step to be read: n = 3 gives 4 marks, n = 0 gives one if step 0 has keys
    // and none otherwise.
    std::vector<bool> hasOwnKeys(static_cast<std::size_t>(count), false);
    // Keys of steps beyond the count, such as those of a longer list stored before, are left out.
    for (const int step : keyedSteps)
        if (step < count)
            hasOwnKeys[static_cast<std::size_t>(step)] = true;
    const TAniListItem* defaultStep = nullptr;

    // Collects the steps apart from this list, so the members are untouched if a reader below
    // throws.
    TAnimationList loaded;
    std::string keyText;
    for (int i = 0; i < count; ++i) {
        // Only numbers, plastic parameters, calculated and the shapes are copied. That is enough
        // because a step qualifies as defaultStep only without load dots, topography or material
        // of its own.
        if (defaultStep && !hasOwnKeys[static_cast<std::size_t>(i)]) {
            // Built with copies of the first one's shapes, not with default
            // ones that the copies would replace.
            auto item =
                std::make_unique<TAniListItem>(defaultStep->shape->copy(), defaultStep->realShape->copy());
            for (const auto& k : kStepKeys)
                item.get()->*k.value = defaultStep->*k.value;
            item->plastParam = defaultStep->plastParam;
            item->calculated = defaultStep->calculated;
            loaded.appendStep(std::move(item));
            continue;
        }
        const std::string idx = std::to_string(i);
        const std::string P = "anilist_" + idx + "_";
        // Every key of the step is P and a name, built in one buffer.
        const auto stepKey = [&keyText, &P](std::string_view aName) -> const std::string& {
            keyText.assign(P);
            keyText.append(aName);
            return keyText;
        };
        auto rd = [&iniLoad, &stepKey](const char* key, double def = 0) {
            return iniLoad.readDoubleValue(stepKey(key), def);
        };
        // The step's shape is read first and the step built with it and its
        // copy, not with default shapes that they would replace.
        auto shape = std::make_unique<TShapeParam>(aMatParams.getMaxLayers());
        shape->loadShapeParamsFromIni(iniLoad, aSection, P, "", "");
        // The reads below go by the active section, so it is set again after the shape reader has
        // worked on the file.
        iniLoad.setActiveSection(aSection);
        auto realShape = shape->copy();
        auto item = std::make_unique<TAniListItem>(std::move(shape), std::move(realShape));
        // A missing key reads as 0 and not as the default of TAniListItem, so a becomes 0 here
        // although a newly made step has 1.
        for (const auto& k : kStepKeys)
            item.get()->*k.value = rd(k.key);

        for (const auto& k : kPlasticKeys)
            item->plastParam.*k.value = rd(k.key);
        item->calculated = toInt8(iniLoad.readIntegerValue(stepKey("calc"), 0));

        item->isLoadDot = iniLoad.readBooleanValue(stepKey("isLoadDot"), false);
        if (item->isLoadDot) {
            // The count is checked before resize, so a damaged number cannot ask for a huge or
            // negative amount of dots.
            const int m = iniLoad.readIntegerValue(stepKey("loadDotCount"), 0);
            if (m < 0 || m > kMaxStoredLoadDots)
                throw AnimationListError("Load dot count of animation step " + idx +
                                         " out of range: " + std::to_string(m));
            item->loaddots.resize(static_cast<std::size_t>(m));
            for (int j = 0; j < m; ++j) {
                stepKey("loaddot_");
                keyText += std::to_string(j);
                keyText += '_';
                // The length up to the name is remembered so that the buffer can be cut back for
                // each key. For step 2 and dot 5 it is the 20 characters of
                // "anilist_2_loaddot_5_", followed in turn by "f", "d" and so on.
                const std::size_t dotPrefix = keyText.size();
                TLoadDotItem& dot = item->loaddots[static_cast<std::size_t>(j)];
                for (const auto& k : kLoadDotKeys) {
                    keyText.resize(dotPrefix);
                    keyText += k.key;
                    dot.*k.value = iniLoad.readDoubleValue(keyText, 0);
                }
            }
        }

        item->useDifferentTopography = iniLoad.readBooleanValue(stepKey("diffTopo"), false);
        if (item->useDifferentTopography) {
            // Without a way to create a topography the step keeps none.
            item->topo = aTopoCreateFunc ? aTopoCreateFunc() : nullptr;
            if (item->topo) {
                // Line and topography have sections of their own for each step, so the section of
                // the steps is made active again afterwards.
                item->topo->loadTopoLineFromIni(iniLoad, "anilist_topoline_" + idx);
                item->topo->loadTopoGraphyFromIni(iniLoad, "anilist_topo_" + idx, aIsBrevanEdition);
                iniLoad.setActiveSection(aSection);
            } else {
                item->useDifferentTopography = false;
            }
        }

        item->useDifferentMaterialParameters = iniLoad.readBooleanValue("anilist_diffMaterial_" + idx, false);
        if (item->useDifferentMaterialParameters) {
            // Starts from a copy of the common material, so whatever the keys below do not cover
            // comes from there. The top layer is reduced by the difference to the stored height: 5
            // in the common material and 3 in the file reduce it by 2. Without the stored height
            // the difference is the full 5.
            std::unique_ptr<TMaterialParam> mat = aMatParams.copy();
            if (mat->getUsedLayers() >= 1)
                mat->decreaseTopLayerThickness(aMatParams.getHeightValue(1) -
                                               iniLoad.readDoubleValue("anilist_toplayerheight_" + idx, 0));
            mat->setUsedLayers(iniLoad.readIntegerValue(stepKey("layers"), 1));
            // Read back from the material instead of taken from the file, so that the indices
            // below fit the count the material really holds. Layers are 1 to L and the substrate
            // is L + 1, for example 3 with two layers.
            const int L = mat->getUsedLayers();
            mat->setNyValue(L + 1, rd("substrat_ny", 0.2));
            mat->setPureEmodValueInGigaPascal(L + 1, rd("substrat_E", 200));
            for (int k = 1; k <= L; ++k) {
                const std::string K = "layer" + std::to_string(k);
                mat->setNyValue(k, iniLoad.readDoubleValue(P + K + "_ny", 0.3));
                mat->setEnteredHeightValue(k, iniLoad.readDoubleValue(P + K + "_h", 1));
                mat->setPureEmodValueInGigaPascal(k, iniLoad.readDoubleValue(P + K + "_E", 500));
            }
            item->materialParamClass = std::move(mat);
        }
        // The step is kept as read: its mark, and for a load-dot step its
        // other values, stay with it.
        const bool plainDefault = !hasOwnKeys[static_cast<std::size_t>(i)] && !item->isLoadDot &&
                                  !item->useDifferentTopography && !item->useDifferentMaterialParameters;
        loaded.appendStep(std::move(item));
        // Later steps without keys are copied from this one. The pointer stays valid while loaded
        // grows, since the steps do not move.
        if (plainDefault)
            defaultStep = loaded.fLast;
    }

    // The field is given n, the highest step index, not the number of steps: 3 for a list of 4.
    if (updateField && aStandardField != nullptr)
        aStandardField->setAnimationSteps(n);
    // Moving the vector frees the old steps and passes on the ownership of the new ones. These
    // stay at their addresses, so their prev and next links and both end pointers remain right.
    fItems = std::move(loaded.fItems);
    fStart = loaded.fStart;
    fLast = loaded.fLast;
    fSize = loaded.fSize;
    // loaded no longer owns the steps, so its pointers and count are cleared to match its emptied
    // vector.
    loaded.fStart = loaded.fLast = nullptr;
    loaded.fSize = 0;
    // The flag is only ever set here; with n = 0, which includes a single stored step, it keeps
    // its value.
    if (n > 0)
        setCalculatedAnimationFlag(true);
}

bool TAnimationList::SaveAnimationparam(IOrvikIniFile& iniSave, const std::string& aSection,
                                        IQVField* aStandardField, IQVInputSaver* aTembrikInputPage,
                                        IQVInputSaver* aSimpleIntrinsicStressDeterminationPage)
{
    // Turns an exception from the ini layer, a shape, a material or a page into a message and
    // false. What was put into iniSave before the failure is not taken back.
    try {
        setSplashText("Saving animation parameter ...");
        iniSave.setActiveSection(aSection);
        // A list of 4 steps stores the count 3. An empty list and a single step both store 0, and
        // the loader tells them apart by the "anilist_0_" keys.
        TSectionLines lines;
        // The highest step index, so that a reload gives the same steps.
        lines.add("animationsteps", std::to_string(fSize > 0 ? fSize - 1 : 0));
        lines.add("d_new", "1");
        // Takes the place of a missing shape, so that the shape keys are written for such a step
        // too.
        const TShapeParam noShape(0);
        int i = 0;
        for (const auto& item : fItems) {
            const std::string P = "anilist_" + std::to_string(i) + "_";
            auto line = [&lines, &P](std::string_view key, const std::string& value) {
                lines.add(P, key, value);
            };
            for (const auto& k : kStepKeys)
                line(k.key, num(item.get()->*k.value));
            line("calc", std::to_string(static_cast<int>(item->calculated)));
            for (const auto& k : kPlasticKeys)
                line(k.key, num(item->plastParam.*k.value));
            const TShapeParam& s = item->shape ? *item->shape : noShape;
            line("shape_d0", num(s.getD0Value()));
            line("shape_d2", num(s.getD2Value()));
            line("shape_d4", num(s.getD4Value()));
            line("shape_d6", num(s.getD6Value()));
            line("shape_d0_new", num(s.getD0NewValue()));
            line("shape_d2_new", num(s.getD2NewValue()));
            line("shape_d4_new", num(s.getD4NewValue()));
            line("shape_d6_new", num(s.getD6NewValue()));
            line("shape_r", num(s.getRValue()));
            line("shape_alpha", num(s.getAlphaValue()));
            line("shape_inde", num(s.getEmodValue()));
            line("shape_indn", num(s.getNyValue()));
            line("shape_emod_", num(s.getEmodValue()));
            line("shape_ny_", num(s.getNyValue()));
            line("shape_scale", num(s.getScaleValue()));
            line("shape_atild", num(s.getAtildValue()));
            line("shape_type", std::to_string(s.getShapeTypeValue()));
            // The function texts are written only where there is a function; otherwise the key is
            // absent from the new section.
            if (s.getAreaFunction())
                line("shape_areafunction", s.getAreaFunction()->getFunctionString());
            if (s.getCustomerDefinedFunction())
                line("Shape_customerdefinedfunction", s.getCustomerDefinedFunction()->getFunctionString());
            // Read back by the shape reader, so written as well.
            line("shape_angle", num(s.getAngle()));
            line("shape_areaisroot", boolText(s.getAreaIsRootValue()));
            line("isLoadDot", boolText(item->isLoadDot));
            if (item->isLoadDot) {
                line("loadDotCount", std::to_string(item->loaddots.size()));
                std::string D;
                for (std::size_t j = 0; j < item->loaddots.size(); ++j) {
                    const TLoadDotItem& d = item->loaddots[j];
                    const std::string dot = "loaddot_" + std::to_string(j) + "_";
                    for (const auto& k : kLoadDotKeys) {
                        D.assign(dot);
                        D += k.key;
                        line(D, num(d.*k.value));
                    }
                }
            }
            // Written as true only if there is a topography to go with it, since the loader would
            // otherwise create one and look for sections that were not stored.
            line("diffTopo", boolText(item->useDifferentTopography && item->topo != nullptr));
            ++i;
        }
        // Must come before the loop below: it replaces the whole section, and material keys
        // written earlier would be lost with the old content.
        lines.writeTo(iniSave, aSection);

        i = 0;
        for (const auto& item : fItems) {
            const std::string idx = std::to_string(i);
            const std::string P = "anilist_" + idx + "_";
            if (item->useDifferentTopography && item->topo) {
                item->topo->saveTopoLine2Ini(iniSave, "anilist_topoline_" + idx);
                item->topo->saveTopoGraphy2Ini(iniSave, "anilist_topo_" + idx);
            }
            // The topography writers work on other sections, so the one of the steps has to be
            // active again before the material keys follow.
            iniSave.setActiveSection(aSection);
            const bool ownMaterial = item->useDifferentMaterialParameters && item->materialParamClass;
            // Written for steps without a material as well, so the loader finds a definite false.
            iniSave.writeBooleanValue("anilist_diffMaterial_" + idx, ownMaterial);
            if (ownMaterial) {
                const TMaterialParam& m = *item->materialParamClass;
                const int L = m.getUsedLayers();
                // With no layers, index 1 is the substrate, so there is no top layer height to
                // store. The loader takes the difference between this height and that of the
                // common material.
                if (L > 0)
                    iniSave.writeDoubleValue("anilist_toplayerheight_" + idx, m.getHeightValue(1));
                iniSave.writeIntegerValue(P + "layers", L);
                iniSave.writeDoubleValue(P + "substrat_ny", m.getNyValue(L + 1));
                iniSave.writeDoubleValue(P + "substrat_E", m.getPureEmodValueInGigaPascal(L + 1, 0));
                for (int k = 1; k <= L; ++k) {
                    const std::string K = P + "layer" + std::to_string(k);
                    iniSave.writeDoubleValue(K + "_ny", m.getNyValue(k));
                    iniSave.writeDoubleValue(K + "_h", m.getHeightValueForView(k));
                    iniSave.writeBooleanValue(K + "_s", true);
                    iniSave.writeDoubleValue(K + "_E", m.getPureEmodValueInGigaPascal(k, 0));
                }
            }
            ++i;
        }

        // The pages are saved only along with a field; without one they are skipped even if they
        // are given.
        if (aStandardField != nullptr) {
            if (aTembrikInputPage != nullptr)
                aTembrikInputPage->saveInputs(iniSave);
            if (aSimpleIntrinsicStressDeterminationPage != nullptr)
                aSimpleIntrinsicStressDeterminationPage->saveInputs(iniSave);
        }
        return true;
    } catch (const std::exception& e) {
        showInputError(kMsgSaveAnimationInputs, e.what());
        return false;
    }
}

// ---------------------------------------------------------------- program-wide list

std::shared_ptr<TAnimationList> createPublicAniList()
{
    AnimationListState& s = aniState();
    // A list created earlier lives on for those who still hold its pointer, but getPublicAniList
    // returns the new one from here on.
    s.publicList = std::make_shared<TAnimationList>();
    s.calculatedAnimation = false;
    return s.publicList;
}

std::shared_ptr<TAnimationList> getPublicAniList()
{
    return aniState().publicList;
}
bool getCalculatedAnimationFlag()
{
    return aniState().calculatedAnimation;
}
// There is one flag for the program, not one for each list, so loading a separate TAnimationList
// with n > 0 sets it too.
void setCalculatedAnimationFlag(bool aValue)
{
    aniState().calculatedAnimation = aValue;
}

} // namespace lamivex
