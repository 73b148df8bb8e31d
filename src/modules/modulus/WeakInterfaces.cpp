/*
 * Keeps a list of weakened interfaces and pushes each new one into the material's layer arrays as
 * an extra layer. Inserting reads the dialog's values, shifts the deeper layers by one index,
 * fills the next free slot and has the page show the line; editing picks a slot and rewrites it
 * once the dialog confirms. Slots fill in ascending order without gaps until clear() frees them
 * together, and both operations rely on that.
 */
#include "modules/modulus/WeakInterfaces.h"

#include "core/base/NumberText.h"

namespace lamivex {

namespace {

class TNullAskWeakInterfaceDialog : public IAskWeakInterfaceDialog {
public:
    void clearLabels() override {}
    void setWiLabel(const std::string&, int) override {}
    // Slot 0 is not filled by an insertion, so this answer makes editWeakInterface() return before
    // it opens the edit dialog.
    int getWiPosition() override { return 0; }
    void showPageModal() override {}
};

class TNullInsertWeakInterfaceDialog : public IInsertWeakInterfaceDialog {
public:
    void setInsert(bool) override {}
    void showPageModal(std::function<void()>) override {}
    double getWeakness() override { return 0; }
    double getThickness() override { return 0; }
    int getLayer() override { return 0; }
    std::string getComboText() override { return std::string(); }
    void setLayer(int) override {}
    void setComboText(const std::string&) override {}
    void setWeakness(double) override {}
    void setThickness(double) override {}
};

} // namespace

std::unique_ptr<IAskWeakInterfaceDialog> createNullAskWeakInterfaceDialog()
{
    return std::make_unique<TNullAskWeakInterfaceDialog>();
}

std::unique_ptr<IInsertWeakInterfaceDialog> createNullInsertWeakInterfaceDialog()
{
    return std::make_unique<TNullInsertWeakInterfaceDialog>();
}

bool weakInterfaceDialogsPresent()
{
    return true;
}

// One element more than half the layers, so that slot numbers serve as indices: 15 layers give 7 +
// 1 = 8 elements, slots 1 to 7. A count of zero or less leaves slot 0 alone, and every insertion
// is refused.
TWeakInterfaces::TWeakInterfaces(int aMaxLayers)
    : fSlots(static_cast<std::size_t>(aMaxLayers > 0 ? aMaxLayers / 2 : 0) + 1)
{
}

void TWeakInterfaces::clear()
{
    for (TWeakenedInterface& s : fSlots)
        s.use = false;
    fWithWeakenedInterface = false;
}

int TWeakInterfaces::usedSlots() const
{
    int n = 0;
    for (std::size_t i = 1; i < fSlots.size(); ++i)
        if (fSlots[i].use)
            ++n;
    return n;
}

std::string TWeakInterfaces::thicknessText(double aMicroMeter)
{
    return formatFloatGeneral(aMicroMeter, 6) + " µm";
}

std::string TWeakInterfaces::emodText(double aGPa)
{
    return formatFloatGeneral(aGPa, 6) + " GPa";
}

bool TWeakInterfaces::canInsertWeakInterface(const TMaterialParam& aMaterial,
                                             IWeakInterfaceLines& aLines) const
{
    const int max = aMaterial.getMaxLayers();
    if (aMaterial.getUsedLayers() >= max)
        return false;
    for (int i = 1; i < max; ++i)
        if (aLines.isLineCheckBoxVisible(i) && !aLines.isLineCheckBoxVisible(i + 1) &&
            aLines.isMaterialLayerUsed(i))
            return true;
    return false;
}

bool TWeakInterfaces::insertWeakInterface(TMaterialParam& aMaterial, IWeakInterfaceLines& aLines,
                                          IInsertWeakInterfaceDialog& aDialog, int& aCemLayer,
                                          const std::function<void(int)>& aReport)
{
    // The count plus one is the next free slot only because slots are taken in order and freed all
    // together.
    const int slot = 1 + usedSlots();
    const int line = aDialog.getLayer();
    const int used = aMaterial.getUsedLayers() + 1;
    // No slot or no layer left, or no layer above the line: nothing is written.
    if (slot >= static_cast<int>(fSlots.size()) || used > aMaterial.getMaxLayers() || line < 2) {
        if (aReport)
            aReport(kMsgNoFreeWeakInterfaceSlot);
        return false;
    }
    fWithWeakenedInterface = true;
    aMaterial.setUsedLayers(used);
    int position = 1;
    for (int l = 1; l < line; ++l)
        if (aLines.isLineCheckBoxVisible(l))
            ++position;
    const double thickness = aDialog.getThickness();
    const double weakness = aDialog.getWeakness();
    // Runs from the bottom up so that no value is overwritten before it has moved. With 3 layers
    // and position 3, k goes 4, 3: ratio and modulus move from 4 to 5, then from 3 to 4, so both
    // arrays need an entry at used + 1.
    for (int k = used; k >= position; --k) {
        aMaterial.setHeightValue(k, aMaterial.getHeightValue(k - 1) + thickness);
        aMaterial.setNyValue(k + 1, aMaterial.getNyValue(k));
        aMaterial.setEmodValue(k + 1, aMaterial.getEmodValues()[static_cast<std::size_t>(k)]);
    }
    // Keeps aCemLayer on the same layer: with position 3, a 3 becomes 4 and a 2 stays.
    if (aCemLayer >= position)
        ++aCemLayer;
    TWeakenedInterface& wi = fSlots[static_cast<std::size_t>(slot)];
    wi.thickness = thickness;
    wi.factor = weakness;
    // The page line, not the material index, because editing addresses the labels with it.
    wi.layer = line;
    wi.use = true;
    wi.text = aDialog.getComboText();
    aMaterial.setHeightValue(position, aMaterial.getHeightValue(position - 1) + wi.thickness);
    aMaterial.setNyValue(position, aMaterial.getNyValue(position - 1));
    aMaterial.setEmodValue(position,
                           aMaterial.getEmodValues()[static_cast<std::size_t>(position - 1)] * wi.factor);
    aLines.showInterfaceLine(line, emodText(aLines.getMaterialPageEmodInGPa(line - 1) * weakness),
                             aLines.getRatioLabelText(line - 1), thicknessText(thickness));
    return true;
}

void TWeakInterfaces::editWeakInterface(IAskWeakInterfaceDialog& aAsk, IInsertWeakInterfaceDialog& aEdit,
                                        IWeakInterfaceLines& aLines)
{
    int slot = 1;
    // Slot 2 in use means at least two interfaces. Otherwise slot 1 is taken without asking, and
    // the check below drops it if it is unused.
    if (fSlots.size() > 2 && fSlots[2].use) {
        aAsk.clearLabels();
        for (std::size_t i = 0; i < fSlots.size(); ++i)
            if (fSlots[i].use)
                aAsk.setWiLabel(fSlots[i].text, static_cast<int>(i));
        aAsk.showPageModal();
        slot = aAsk.getWiPosition();
    }
    if (slot < 0 || slot >= static_cast<int>(fSlots.size()) || !fSlots[static_cast<std::size_t>(slot)].use)
        return;
    const TWeakenedInterface& wi = fSlots[static_cast<std::size_t>(slot)];
    aEdit.setWeakness(wi.factor);
    aEdit.setThickness(wi.thickness);
    aEdit.setInsert(false);
    aEdit.setLayer(wi.layer);
    aEdit.setComboText(wi.text);
    // aEdit and aLines are captured by reference, so both must live until the callback can no
    // longer run.
    aEdit.showPageModal([this, slot, &aEdit, &aLines] {
        TWeakenedInterface& edited = fSlots[static_cast<std::size_t>(slot)];
        edited.thickness = aEdit.getThickness();
        edited.factor = aEdit.getWeakness();
        aLines.setThicknessLabel(edited.layer, thicknessText(edited.thickness));
        aLines.setEmodLabel(edited.layer,
                            emodText(aLines.getMaterialPageEmodInGPa(edited.layer - 1) * edited.factor));
    });
}

} // namespace lamivex
