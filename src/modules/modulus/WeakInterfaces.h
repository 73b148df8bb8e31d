#pragma once
// Weakened interfaces of the Young's modulus fit: thin extra layers that the
// E-fit page inserts into the public material directly below a layer, with
// that layer's Poisson's ratio and its modulus times a weakening factor, and
// shows as extra layer lines. The insert and choice dialogs of this edition
// are null objects; the algorithms work with real ones all the same.

#include "core/params/MaterialParam.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

// Every slot of the interface list holds an interface already.
inline constexpr int kMsgNoFreeWeakInterfaceSlot = 3371;

struct TWeakenedInterface {
    bool use = false;
    double thickness = 0; // µm
    double factor = 0;    // applied to the modulus of the layer above
    int layer = 0;        // the E-fit page's line that shows it
    std::string text;     // its name in the choice list
};

class IAskWeakInterfaceDialog {
public:
    virtual ~IAskWeakInterfaceDialog() = default;
    virtual void clearLabels() = 0;
    virtual void setWiLabel(const std::string& aLabel, int aIndex) = 0;
    virtual int getWiPosition() = 0;
    virtual void showPageModal() = 0;
};

class IInsertWeakInterfaceDialog {
public:
    virtual ~IInsertWeakInterfaceDialog() = default;
    virtual void setInsert(bool aInsert) = 0;
    // Calls aOKProc when the user confirms.
    virtual void showPageModal(std::function<void()> aOKProc) = 0;
    virtual double getWeakness() = 0;
    virtual double getThickness() = 0;
    virtual int getLayer() = 0;
    virtual std::string getComboText() = 0;
    virtual void setLayer(int aLayer) = 0;
    virtual void setComboText(const std::string& aText) = 0;
    virtual void setWeakness(double aValue) = 0;
    virtual void setThickness(double aValue) = 0;
};

// The null dialogs: default answers, nothing shown, OK never called.
std::unique_ptr<IAskWeakInterfaceDialog> createNullAskWeakInterfaceDialog();
std::unique_ptr<IInsertWeakInterfaceDialog> createNullInsertWeakInterfaceDialog();
bool weakInterfaceDialogsPresent();

// What the interfaces need of the E-fit page's layer lines (1-based).
class IWeakInterfaceLines {
public:
    virtual ~IWeakInterfaceLines() = default;
    virtual bool isLineCheckBoxVisible(int aLine) = 0;
    // Whether the material page uses layer aLine.
    virtual bool isMaterialLayerUsed(int aLine) = 0;
    // The material page's Young's modulus of line aLine, GPa.
    virtual double getMaterialPageEmodInGPa(int aLine) = 0;
    virtual std::string getRatioLabelText(int aLine) = 0;
    // Line aLine shows an interface: check box unticked and disabled, the
    // three labels, all six controls visible.
    virtual void showInterfaceLine(int aLine, const std::string& aEmodText, const std::string& aRatioText,
                                   const std::string& aThicknessText) = 0;
    virtual void setThicknessLabel(int aLine, const std::string& aText) = 0;
    virtual void setEmodLabel(int aLine, const std::string& aText) = 0;
};

class TWeakInterfaces {
public:
    // Slots 1 .. aMaxLayers div 2 (slot 0 is not used).
    explicit TWeakInterfaces(int aMaxLayers);

    // Clears every slot's use and the inserted flag (the set-up does this).
    void clear();
    bool withWeakenedInterface() const { return fWithWeakenedInterface; }
    const std::vector<TWeakenedInterface>& interfaceSlots() const { return fSlots; }
    int usedSlots() const;

    // Room for another layer in aMaterial and a used layer line with a
    // free line after it.
    bool canInsertWeakInterface(const TMaterialParam& aMaterial, IWeakInterfaceLines& aLines) const;

    // The insert dialog's OK: the interface into aMaterial at the line the
    // dialog names, the layers below it moved down, the fit's layer aCemLayer
    // moved with them. A full slot list or material refuses with
    // kMsgNoFreeWeakInterfaceSlot through aReport and changes nothing.
    bool insertWeakInterface(TMaterialParam& aMaterial, IWeakInterfaceLines& aLines,
                             IInsertWeakInterfaceDialog& aDialog, int& aCemLayer,
                             const std::function<void(int)>& aReport);

    // Lets the user pick an interface (the ask dialog, when there is more
    // than one) and edit it; the dialog's OK writes the edited thickness and
    // factor back into the slot and updates the line's labels.
    void editWeakInterface(IAskWeakInterfaceDialog& aAsk, IInsertWeakInterfaceDialog& aEdit,
                           IWeakInterfaceLines& aLines);

    // The label texts: 6 significant digits and the unit.
    static std::string thicknessText(double aMicroMeter);
    static std::string emodText(double aGPa);

private:
    std::vector<TWeakenedInterface> fSlots;
    bool fWithWeakenedInterface = false;
};

} // namespace lamivex
