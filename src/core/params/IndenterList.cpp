/*
 * Keeps two owning lists of indenters in the program context, a working list and a calculated
 * snapshot, and fills them from stored settings. Callers walk a list through raw prev and next
 * pointers, while vectors of unique pointers own the items, so the links must be rebuilt after an
 * insertion. Loading reads stored entries into one reusable item, appends copies of it and may
 * then take the snapshot, whose first item supplies the public values. The last functions compute
 * cosine height profiles for a rough surface and indenter.
 */
#include "core/params/IndenterList.h"

#include "core/base/Messages.h"
#include "core/base/ProgramContext.h"
#include "core/params/AnimationList.h"
#include "core/params/ParamServices.h"
#include "core/params/PublicValues.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace lamivex {

namespace {

using ItemList = std::vector<std::unique_ptr<TIndenterListItem>>;

struct IndenterListState {
    ItemList items;
    ItemList calculated;
};

IndenterListState& indState()
{
    return programContext().state<IndenterListState>();
}

// Rebuilds the links of the whole list from vector order, so the vector is the authority on
// sequence. The links point to separately allocated items, not into the vector's storage, and
// therefore survive its reallocation. With three items, the middle one links to both neighbours
// and the outer ends are null.
void relink(ItemList& list)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i]->prev = i > 0 ? list[i - 1].get() : nullptr;
        list[i]->next = i + 1 < list.size() ? list[i + 1].get() : nullptr;
    }
}

void append(ItemList& list, std::unique_ptr<TIndenterListItem> item)
{
    list.push_back(std::move(item));
    relink(list);
}

std::unique_ptr<TIndenterListItem> freshItem(int aLayerCount)
{
    auto item = std::make_unique<TIndenterListItem>();
    initIndenterListItem(*item, aLayerCount);
    return item;
}

// Maps the stored number to the enum. Anything but 1 or 2, such as 0 or 7, becomes tip-to-tip, so
// no out-of-range enum value arises from a stored number.
TRoughnessType roughnessTypeOf(int v)
{
    switch (v) {
    case 1:
        return TRoughnessType::tr_conforming;
    case 2:
        return TRoughnessType::tr_inclined;
    default:
        return TRoughnessType::tr_tiptotip;
    }
}

} // namespace

// The list keeps ownership of the returned item. The pointer survives appends but not
// clearIndenterList, which loading also calls. Null means an empty list.
PIndenterListItem getIndenterList()
{
    auto& s = indState();
    return s.items.empty() ? nullptr : s.items.front().get();
}

// The pointer also ends with the next successful storeCalculatedIndenterList, which replaces every
// item of the snapshot.
PIndenterListItem getCalculatedIndenterList()
{
    auto& s = indState();
    return s.calculated.empty() ? nullptr : s.calculated.front().get();
}

int getIndenterListCount()
{
    return static_cast<int>(indState().items.size());
}

// Resetting an item that is already in a list also cuts its own links, until the list is next
// relinked. Both previous shapes are destroyed, so pointers to them must not be kept.
void initIndenterListItem(TIndenterListItem& aItem, int aLayerCount)
{
    aItem.f = aItem.tx = aItem.ty = aItem.fr = aItem.mt = aItem.beta = aItem.a = 0;
    aItem.c0 = aItem.c2 = aItem.c4 = aItem.c6 = 0;
    aItem.x = aItem.y = aItem.my_indent = 0;
    aItem.prev = aItem.next = nullptr;
    aItem.inde = aItem.indny = 0;
    aItem.isRoughness = false;
    aItem.roughnessValues = TIndenterRoughness{};
    aItem.isEdgedIndenter = false;
    aItem.edgeCount = 0;
    aItem.edgeAngle = 0;
    aItem.realShape = std::make_unique<TShapeParam>(aLayerCount);
    aItem.shapeClass = std::make_unique<TShapeParam>(aLayerCount);
    aItem.energy = aItem.speed = aItem.time = aItem.activeTime = aItem.mass = aItem.density = 0;
    aItem.color = 0;
}

void assignIndenterListItem(TIndenterListItem& aTarget, const TIndenterListItem& aSource)
{
    // Self-assignment would replace both shapes by copies and end the life of the objects others
    // may point to.
    if (&aTarget == &aSource)
        return;
    // The links describe the target's place in its own list, so the source's links must never be
    // taken over; they would lead into another list.
    TIndenterListItem* prev = aTarget.prev;
    TIndenterListItem* next = aTarget.next;
    aTarget.f = aSource.f;
    aTarget.tx = aSource.tx;
    aTarget.ty = aSource.ty;
    aTarget.fr = aSource.fr;
    aTarget.mt = aSource.mt;
    aTarget.beta = aSource.beta;
    aTarget.a = aSource.a;
    aTarget.c0 = aSource.c0;
    aTarget.c2 = aSource.c2;
    aTarget.c4 = aSource.c4;
    aTarget.c6 = aSource.c6;
    aTarget.x = aSource.x;
    aTarget.y = aSource.y;
    aTarget.my_indent = aSource.my_indent;
    aTarget.inde = aSource.inde;
    aTarget.indny = aSource.indny;
    aTarget.isRoughness = aSource.isRoughness;
    aTarget.roughnessValues = aSource.roughnessValues;
    aTarget.isEdgedIndenter = aSource.isEdgedIndenter;
    aTarget.edgeCount = aSource.edgeCount;
    aTarget.edgeAngle = aSource.edgeAngle;
    // A source without a shape leaves the target without one too, so code using a copied item
    // cannot assume that both shapes exist.
    aTarget.realShape = aSource.realShape ? aSource.realShape->copy() : nullptr;
    aTarget.shapeClass = aSource.shapeClass ? aSource.shapeClass->copy() : nullptr;
    aTarget.energy = aSource.energy;
    aTarget.speed = aSource.speed;
    aTarget.time = aSource.time;
    aTarget.activeTime = aSource.activeTime;
    aTarget.mass = aSource.mass;
    aTarget.density = aSource.density;
    aTarget.color = aSource.color;
    aTarget.prev = prev;
    aTarget.next = next;
}

std::unique_ptr<TIndenterListItem> copyIndenterListItem(const TIndenterListItem* aItem)
{
    if (aItem == nullptr)
        return nullptr;
    auto result = std::make_unique<TIndenterListItem>();
    assignIndenterListItem(*result, *aItem);
    return result;
}

void appendIndenterListItem(const TIndenterListItem& aItem)
{
    append(indState().items, copyIndenterListItem(&aItem));
}

// Only the values passed in are written; the others, such as tx, ty, x, y, mass and color, stay as
// they are in an existing item and are 0 in a new one. A negative n changes nothing. With two
// items present, n = 5 adds the new item at index 2, not 5.
void setIndenterListItem(int n, double f, double a, double c0, double c2, double c4, double c6, double inde,
                         double indny, const TShapeParam& aShape, const TShapeParam& aRealShape,
                         bool aRoughness, const TIndenterRoughness& aRoughnessValues, double aOwnIndentation)
{
    if (n < 0)
        return;
    ItemList& items = indState().items;
    TIndenterListItem* target = nullptr;
    if (static_cast<std::size_t>(n) < items.size()) {
        target = items[static_cast<std::size_t>(n)].get();
    } else {
        // An empty list is filled with n fresh items first; a list that has items
        // gets the new item at its end. The callers set item 0 or, after it, item 1.
        const int layers = getLayerAmount();
        if (items.empty())
            while (items.size() < static_cast<std::size_t>(n))
                items.push_back(freshItem(layers));
        items.push_back(freshItem(layers));
        // One relink covers the filler items and the new one, as both were pushed without links.
        relink(items);
        target = items.back().get();
    }
    target->f = f;
    target->a = a;
    target->c0 = c0;
    target->c2 = c2;
    target->c4 = c4;
    target->c6 = c6;
    target->inde = inde;
    target->indny = indny;
    target->my_indent = aOwnIndentation;
    target->isRoughness = aRoughness;
    target->roughnessValues = aRoughnessValues;
    target->shapeClass = aShape.copy();
    target->realShape = aRealShape.copy();
}

void clearIndenterList()
{
    auto& s = indState();
    s.items.clear();
    s.calculated.clear();
}

// The snapshot is built completely before it replaces the old one, so an exception while copying
// leaves the old one intact. Moving the vector keeps the item addresses, so links set before the
// move stay valid.
void storeCalculatedIndenterList()
{
    auto& s = indState();
    if (s.items.empty())
        return;
    ItemList copy;
    for (const auto& item : s.items)
        copy.push_back(copyIndenterListItem(item.get()));
    relink(copy);
    s.calculated = std::move(copy);
}

// Fields that are not read here, among them my_indent, activeTime and the edge data, keep what
// aItem held before, so the caller has to initialise the item first.
void loadIndenterListItemFromIni(int i, IOrvikIniFile& aIni, TIndenterListItem& aItem,
                                 const std::string& aSection)
{
    const std::string n = std::to_string(i);
    aIni.setActiveSection(aSection);
    // The item number is appended to the key: for item 3, "F" reads "F3" and "c0_" reads "c0_3". A
    // missing key gives 0.
    auto rd = [&aIni, &n](const char* key) { return aIni.readDoubleValue(key + n, 0); };
    aItem.f = rd("F");
    aItem.tx = rd("Tx");
    aItem.ty = rd("Ty");
    aItem.fr = rd("Fr");
    aItem.mt = rd("Mt");
    aItem.beta = rd("beta");
    aItem.a = rd("a");
    aItem.c0 = rd("c0_");
    aItem.c2 = rd("c2_");
    aItem.c4 = rd("c4_");
    aItem.c6 = rd("c6_");
    aItem.x = rd("x_");
    aItem.y = rd("y_");
    aItem.inde = rd("inde_");
    aItem.indny = rd("indny_");
    aItem.energy = rd("energy_");
    aItem.speed = rd("speed_");
    aItem.time = rd("time_");
    aItem.mass = rd("mass_");
    aItem.density = rd("density_");
    aItem.color = aIni.readIntegerValue("color_" + n, 0);

    // The layer count comes from the shape the item already has, so it must be taken before that
    // shape is replaced below.
    const int layers =
        aItem.shapeClass ? aItem.shapeClass->getMaterialParams().getMaxLayers() : getLayerAmount();
    auto shape = std::make_unique<TShapeParam>(layers);
    shape->loadShapeParamsFromIni(aIni, aSection, "", n, "_");
    // The shape loader works on the same ini object, so the section is set again before the keys
    // that follow are read.
    aIni.setActiveSection(aSection);
    std::unique_ptr<TShapeParam> real;
    // Without a stored type for the real shape, it becomes a copy of the shape just read.
    if (aIni.readIntegerValue("realShape_type" + n, -1) == -1) {
        real = shape->copy();
    } else {
        real = std::make_unique<TShapeParam>(layers);
        real->loadShapeParamsFromIni(aIni, aSection, "real", n, "_");
    }
    aIni.setActiveSection(aSection);
    // One zero is enough to replace both material values: a real shape with ny 0.3 and modulus 0
    // takes both from the other shape, so the pair always has one source.
    if (real->getNyValue() == 0 || real->getEmodValue() == 0)
        real->setMaterialValues(shape->getNyValue(), shape->getEmodValue());
    aItem.shapeClass = std::move(shape);
    aItem.realShape = std::move(real);

    aItem.isRoughness = aIni.readBooleanValue("roughness_" + n, false);
    aItem.roughnessValues.hs = rd("roughness_hs_");
    aItem.roughnessValues.hi = rd("roughness_hi_");
    aItem.roughnessValues.ls = rd("roughness_ls_");
    aItem.roughnessValues.li = rd("roughness_li_");
    aItem.roughnessValues.roughType = roughnessTypeOf(aIni.readIntegerValue("roughness_type_" + n, 0));
    aItem.roughnessValues.modelExceeded = aIni.readBooleanValue("roughness_model_exceeded_" + n, false);
}

bool loadIndenterListFromIni(IOrvikIniFile& aIni, bool aSetPublicValues, int aMaxLayerCount)
{
    try {
        setSplashText("Loading indenter parameters...");
        aIni.setActiveSection("IndenterParams");
        const int count = aIni.readIntegerValue("IndenterCount", 0);
        // Both lists are emptied before the count is checked, so a refused count leaves them empty
        // rather than with their former items.
        clearIndenterList();
        if (count < 0 || count > kMaxStoredIndenters)
            throw std::out_of_range("IndenterCount out of range: " + std::to_string(count));
        // One item serves all passes, which works because appending stores a copy. Its initial
        // reset gives the fields that are not in the file their zeros.
        TIndenterListItem prepared;
        initIndenterListItem(prepared, aMaxLayerCount);
        // Files of the suite hold the items in reverse order.
        for (int i = count; i >= 1; --i) {
            loadIndenterListItemFromIni(i, aIni, prepared, "IndenterParams");
            appendIndenterListItem(prepared);
        }
        const auto aniList = getPublicAniList();
        // No snapshot is taken without an animation list or when its start entry is a load dot.
        // The snapshot was cleared above and then stays empty, so the public values below are left
        // untouched.
        if (aniList && (aniList->getStartAni() == nullptr || !aniList->getStartAni()->isLoadDot))
            storeCalculatedIndenterList();
    } catch (const std::exception& e) {
        showInputError(kMsgLoadIndenterParams, e.what());
        return false;
    }
    if (aSetPublicValues) {
        if (const PIndenterListItem first = getCalculatedIndenterList()) {
            setPublicA(first->a);
            setPublicC0(first->c0);
            setPublicC2(first->c2);
            setPublicC4(first->c4);
            setPublicC6(first->c6);
        }
    }
    return true;
}

// The wave starts at +amplitude for x = 0 and reaches -amplitude at half a wavelength. The
// wavelength must not be 0, since the division would leave the cosine without a finite argument.
double cosineWave(double x, double wavelength, double amplitude)
{
    return amplitude * std::cos(2 * std::numbers::pi * x / wavelength);
}

// The profile is 0 at x = 0 and departs from there by up to twice hs: with hs = 2 in tip-to-tip
// mode it rises to 4 at x = ls / 2. The inclined type gives 0 everywhere.
double TIndenterRoughness::getSurfaceProfile(double x) const
{
    switch (roughType) {
    case TRoughnessType::tr_tiptotip:
        return hs - cosineWave(x, ls, hs);
    case TRoughnessType::tr_conforming:
        return hs > hi ? hs - cosineWave(x, ls, hs) : cosineWave(x, ls, hs) - hs;
    case TRoughnessType::tr_inclined:
        break;
    }
    return 0;
}

double TIndenterRoughness::getIndenterProfile(double x) const
{
    switch (roughType) {
    case TRoughnessType::tr_tiptotip:
        return cosineWave(x, li, hi) - hi;
    case TRoughnessType::tr_conforming:
        // This uses the same test as getSurfaceProfile, so both profiles bend the same way: upward
        // if hs exceeds hi, otherwise downward, equal heights included. Changing the test in one
        // method alone would turn the profiles against each other.
        return hs > hi ? hi - cosineWave(x, li, hi) : cosineWave(x, li, hi) - hi;
    case TRoughnessType::tr_inclined:
        break;
    }
    return 0;
}

} // namespace lamivex
