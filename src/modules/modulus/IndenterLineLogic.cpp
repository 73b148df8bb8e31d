#include "modules/modulus/IndenterLineLogic.h"

#include "core/base/Messages.h"
#include "core/base/NumberText.h"

#include <exception>

namespace lamivex {

namespace {

enum : int {
    kMsgFlatPunchATild = 204,
    kMsgFunctionParse = 205,
    kMsgNoXIndenter = 207,
    kMsgFeatureDisabled = 208,
    kMsgNoFitParameters = 212,
};

double numberOr0(const std::string& aText)
{
    return strToFloatDef(aText, 0.0);
}

} // namespace

TIndenterSelectionLine::TIndenterSelectionLine(const TLoadPageEnvironment& aEnvironment, int aMaxLayers)
    : fKindBox(std::make_shared<TComboBoxValues>()), fShape(0), fEnv(aEnvironment)
{
    (void)aMaxLayers; // the line's shape carries no layers
    if (fEnv.switches.noCreepOPFit)
        fKindControl = std::make_unique<TSelectIndenterKindWithXFitControl>(false);
    else
        fKindControl = std::make_unique<TSelectIndenterKindWithXFitAndTimeDependControl>(false);
    fKindControl->init(std::make_unique<TValuesComboBox>(fKindBox),
                       std::make_shared<TStandardSelectBoxControlOwner>(fEnv.switches), fEnv);
}

TIndenterKind TIndenterSelectionLine::kindOfItem(int aItem) const
{
    if (aItem < 0)
        return TIndenterKind::Count;
    for (int k = 0; k < static_cast<int>(TIndenterKind::Count); ++k) {
        const auto kind = static_cast<TIndenterKind>(k);
        if (fKindControl->entryIndex(kind) == aItem)
            return kind;
    }
    return TIndenterKind::Count;
}

bool TIndenterSelectionLine::acceptable(TIndenterKind aKind) const
{
    if (aKind == TIndenterKind::Count)
        return false;
    if (aKind != TIndenterKind::XFit && !fKindControl->isAvailable(aKind))
        return false;
    switch (aKind) {
    case TIndenterKind::Sphere:
    case TIndenterKind::Paraboloid:
    case TIndenterKind::Cone:
    case TIndenterKind::FlatPunch:
    case TIndenterKind::ExpShaped:
    case TIndenterKind::TimeDepending:
        return true;
    case TIndenterKind::XFit:
        return fCaller && fCaller->isXIndenterCalculated();
    default:
        return false;
    }
}

void TIndenterSelectionLine::selectItem(int aIndex)
{
    fKindBox->index = aIndex >= 0 && aIndex < static_cast<int>(fKindBox->items.size()) ? aIndex : -1;
    indenterKindChanged();
}

void TIndenterSelectionLine::indenterKindChanged()
{
    const int item = fKindBox->index;
    if (item < 0)
        return;
    const TIndenterKind kind = kindOfItem(item);
    if (!acceptable(kind)) {
        if (kind == TIndenterKind::XFit && fCaller)
            fCaller->setFitIndenterMode(true);
        showInputError(kind == TIndenterKind::XFit ? kMsgNoXIndenter : kMsgFeatureDisabled);
        // Back to the previous kind when that one is still acceptable, else
        // to the first acceptable entry; never through this handler again.
        int fallback = -1;
        if (fLastIndex >= 0 && fLastIndex != item && acceptable(kindOfItem(fLastIndex)))
            fallback = fLastIndex;
        else if (fLastIndex >= 0)
            for (int i = 0; i < static_cast<int>(fKindBox->items.size()); ++i)
                if (i != item && acceptable(kindOfItem(i))) {
                    fallback = i;
                    break;
                }
        fKindBox->index = fallback;
        if (fallback < 0)
            return;
        applyKind(kindOfItem(fallback));
    } else {
        applyKind(kind);
    }
    if (fCaller)
        fCaller->indenterSelectionChanged();
    fLastIndex = fKindBox->index;
}

void TIndenterSelectionLine::applyKind(TIndenterKind aKind)
{
    if (fCaller && !fEnv.modes.strelvoProduct && !fEnv.modes.nimbrel)
        fCaller->setDefineIndenterMode(true);
    fShownPanel = aKind;
    switch (aKind) {
    case TIndenterKind::Sphere:
        fShape.setShapeType(TShapeType::st_sphere);
        break;
    case TIndenterKind::Paraboloid:
        fShape.setShapeType(TShapeType::st_paraboloid);
        break;
    case TIndenterKind::Cone:
        fShape.setShapeType(TShapeType::st_roundCone);
        break;
    case TIndenterKind::FlatPunch:
        fShape.setShapeType(TShapeType::st_flatPunch);
        break;
    case TIndenterKind::ExpShaped:
        fShape.setShapeType(TShapeType::st_expshapedindenter);
        break;
    case TIndenterKind::XFit:
        fShownPanel = TIndenterKind::Count;
        if (fCaller) {
            fCaller->setFitIndenterMode(true);
            fCaller->applyXIndenterSelection(*fKindControl);
        }
        break;
    case TIndenterKind::TimeDepending:
        fShape.setShapeType(TShapeType::st_expshapedindenter);
        if (fCaller)
            fCaller->timeDependingSelected();
        break;
    default:
        break;
    }
}

double TIndenterSelectionLine::getH0Value() const
{
    return numberOr0(fInputs.h0);
}

void TIndenterSelectionLine::selectExpShaped()
{
    if (fKindControl->isAvailable(TIndenterKind::ExpShaped))
        fKindBox->index = fKindControl->entryIndex(TIndenterKind::ExpShaped);
}

void TIndenterSelectionLine::importParameters()
{
    const TLoadPageFormState* page = fCaller ? fCaller->getLoadPageValues(fIndex) : nullptr;
    if (page) {
        for (int i = 0; i < 4; ++i)
            fInputs.d[i] = page->d[i];
        fInputs.h0 = page->h0;
        fInputs.b = formatFloatGeneral(numberOr0(page->b), 15);
        fInputs.n = formatFloatGeneral(numberOr0(page->n), 15);
        fInputs.alpha = formatFloatGeneral(numberOr0(page->alpha), 15);
        // The load page's lengths carry their unit: 0 m, 1 mm, 2 µm, 3 nm.
        auto microMeter = [](const TUnitText& aValue) {
            static const double kToMicro[] = {1e6, 1e3, 1.0, 1e-3};
            const int u = aValue.unit >= 0 && aValue.unit < 4 ? aValue.unit : 2;
            return formatFloatGeneral(numberOr0(aValue.text) * kToMicro[u], 15);
        };
        fInputs.sphereR = fInputs.coneR = fInputs.flatPunchR = microMeter(page->r);
        fInputs.aTild = microMeter(page->aTild);
        fInputs.function = page->customerFunction;
    }
    indenterKindChanged();
}

void TIndenterSelectionLine::importButtonClick()
{
    importParameters();
    if (fCaller)
        fCaller->updateAfterIndenterParameterImport();
}

void TIndenterSelectionLine::setTimeSelection(bool aWithTime)
{
    if (aWithTime) {
        if (fKindControl->isAvailable(TIndenterKind::TimeDepending))
            fKindBox->index = fKindControl->entryIndex(TIndenterKind::TimeDepending);
    } else if (fCaller) {
        fKindControl->setUniqueIndex(fCaller->getLoadPageIndenterKind(fIndex));
    }
    indenterKindChanged();
}

bool TIndenterSelectionLine::checkParameters()
{
    try {
        if (fKindControl->isSphere()) {
            fShape.setRValue(strToFloatAnySeparator(fInputs.sphereR));
            fShape.createDiFromRforSphere();
            fShape.createNewDi();
        } else if (fKindControl->isParaboloid()) {
            fShape.setDNewValues(strToFloatAnySeparator(fInputs.d[0]), strToFloatAnySeparator(fInputs.d[1]),
                                 strToFloatAnySeparator(fInputs.d[2]), strToFloatAnySeparator(fInputs.d[3]));
        } else if (fKindControl->isCone()) {
            fShape.setRValue(strToFloatAnySeparator(fInputs.coneR));
            fShape.setAlphaValue(strToFloatAnySeparator(fInputs.alpha));
        } else if (fKindControl->isFlatPunch()) {
            const double r = strToFloatAnySeparator(fInputs.flatPunchR);
            const double aTild = strToFloatAnySeparator(fInputs.aTild);
            fShape.setRValue(r);
            fShape.setAtildValue(aTild);
            if (!(aTild > r)) {
                showInputError(kMsgFlatPunchATild);
                return false;
            }
        }
    } catch (const std::exception& e) {
        showInputError(kMsgNoFitParameters, e.what());
        return false;
    }
    if (fKindControl->isExpShaped() || fKindControl->isKind(TIndenterKind::TimeDepending)) {
        try {
            fShape.setBValue(strToFloatAnySeparator(fInputs.b));
            fShape.setNValue(strToFloatAnySeparator(fInputs.n));
        } catch (const std::exception& e) {
            showInputError(kMsgNoFitParameters, e.what());
            return false;
        }
    } else if (fKindControl->isCustomerDefined()) {
        try {
            fShape.setCustomerDefinedFunctionAsText(fInputs.function);
        } catch (const std::exception& e) {
            showInputError(kMsgFunctionParse, e.what());
            return false;
        }
    }
    return true;
}

} // namespace lamivex
