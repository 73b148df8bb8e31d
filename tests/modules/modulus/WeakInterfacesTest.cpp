#include "modules/modulus/WeakInterfaces.h"

#include "core/base/NumberText.h"

#include <gtest/gtest.h>

#include <map>

namespace lamivex {
namespace {

// Layer lines 1 .. used visible, line 1's ratio label "0.25".
struct TLines : IWeakInterfaceLines {
    int visibleLines = 1;
    std::map<int, std::string> emodLabels, thicknessLabels, ratioLabels;
    bool isLineCheckBoxVisible(int aLine) override { return aLine <= visibleLines; }
    bool isMaterialLayerUsed(int aLine) override { return aLine <= visibleLines; }
    double getMaterialPageEmodInGPa(int aLine) override { return 100.0 * aLine; }
    std::string getRatioLabelText(int aLine) override { return aLine == 1 ? "0.25" : "?"; }
    void showInterfaceLine(int aLine, const std::string& aEmod, const std::string& aRatio,
                           const std::string& aThickness) override
    {
        emodLabels[aLine] = aEmod;
        ratioLabels[aLine] = aRatio;
        thicknessLabels[aLine] = aThickness;
    }
    void setThicknessLabel(int aLine, const std::string& aText) override { thicknessLabels[aLine] = aText; }
    void setEmodLabel(int aLine, const std::string& aText) override { emodLabels[aLine] = aText; }
};

// A dialog that answers fixed values and confirms at once.
struct TScriptedDialog : IInsertWeakInterfaceDialog {
    double weakness = 0.5, thickness = 0.2;
    int layer = 2;
    std::string text = "wi 1";
    bool insert = true;
    void setInsert(bool aInsert) override { insert = aInsert; }
    void showPageModal(std::function<void()> aOKProc) override
    {
        if (aOKProc)
            aOKProc();
    }
    double getWeakness() override { return weakness; }
    double getThickness() override { return thickness; }
    int getLayer() override { return layer; }
    std::string getComboText() override { return text; }
    void setLayer(int aLayer) override { layer = aLayer; }
    void setComboText(const std::string& aText) override { text = aText; }
    void setWeakness(double aValue) override { weakness = aValue; }
    void setThickness(double aValue) override { thickness = aValue; }
};

struct TScriptedAsk : IAskWeakInterfaceDialog {
    std::map<int, std::string> labels;
    int pick = 1;
    void clearLabels() override { labels.clear(); }
    void setWiLabel(const std::string& aLabel, int aIndex) override { labels[aIndex] = aLabel; }
    int getWiPosition() override { return pick; }
    void showPageModal() override {}
};

// One coating of 1 µm (E 200 GPa, ny 0.25) on a substrate (E 400, ny 0.3).
TMaterialParam coating()
{
    TMaterialParam m(6);
    m.setUsedLayers(1);
    m.setHeightValue(1, 1.0);
    m.setNyValue(1, 0.25);
    m.setEmodValue(1, TMaterialParam::toInternal(200, 0.25));
    m.setNyValue(2, 0.3);
    m.setEmodValue(2, TMaterialParam::toInternal(400, 0.3));
    return m;
}

TEST(WeakInterfaces, AnInsertBelowTheCoatingMovesTheSubstrateAndTheFitLayer)
{
    TMaterialParam m = coating();
    TLines lines;
    TWeakInterfaces wi(6);
    ASSERT_EQ(wi.interfaceSlots().size(), 4u);
    EXPECT_TRUE(wi.canInsertWeakInterface(m, lines));
    TScriptedDialog dialog;
    const double substrateEmod = m.getEmodValues()[2];
    const double coatingEmod = m.getEmodValues()[1];
    for (int cem : {2, 1}) {
        TMaterialParam p = coating();
        int cemLayer = cem;
        TWeakInterfaces w(6);
        ASSERT_TRUE(w.insertWeakInterface(p, lines, dialog, cemLayer, nullptr));
        EXPECT_EQ(cemLayer, cem == 2 ? 3 : 1);
        EXPECT_EQ(p.getUsedLayers(), 2);
        EXPECT_DOUBLE_EQ(p.getHeightValue(2), 1.2);
        EXPECT_EQ(p.getNyValue(2), 0.25);
        EXPECT_EQ(p.getEmodValues()[2], coatingEmod * 0.5);
        EXPECT_EQ(p.getNyValue(3), 0.3);
        EXPECT_EQ(p.getEmodValues()[3], substrateEmod);
        EXPECT_TRUE(w.withWeakenedInterface());
        EXPECT_TRUE(w.interfaceSlots()[1].use);
        EXPECT_EQ(w.interfaceSlots()[1].text, "wi 1");
    }
    EXPECT_EQ(lines.emodLabels[2], "50 GPa");
    EXPECT_EQ(lines.ratioLabels[2], "0.25");
    EXPECT_EQ(lines.thicknessLabels[2], toLocalDecimalSeparator("0.2 µm"));

    wi.clear();
    EXPECT_FALSE(wi.withWeakenedInterface());
}

TEST(WeakInterfaces, AFullSlotListOrMaterialIsRefusedAndEditsAreWrittenBack)
{
    TLines lines;
    TScriptedDialog dialog;
    std::vector<int> reported;
    auto report = [&](int n) { reported.push_back(n); };
    TMaterialParam m = coating();
    TWeakInterfaces wi(6); // three slots
    int cem = 1;
    for (int i = 0; i < 3; ++i) {
        dialog.text = "wi " + std::to_string(i + 1);
        ASSERT_TRUE(wi.insertWeakInterface(m, lines, dialog, cem, report));
    }
    EXPECT_FALSE(wi.insertWeakInterface(m, lines, dialog, cem, report));
    EXPECT_EQ(reported, std::vector<int>{kMsgNoFreeWeakInterfaceSlot});
    EXPECT_EQ(m.getUsedLayers(), 4);

    TMaterialParam full(2);
    full.setUsedLayers(2);
    TWeakInterfaces room(8);
    EXPECT_FALSE(room.canInsertWeakInterface(full, lines));
    EXPECT_FALSE(room.insertWeakInterface(full, lines, dialog, cem, report));
    EXPECT_EQ(full.getUsedLayers(), 2);

    // More than one interface: the ask dialog lists them, the edit writes back.
    TScriptedAsk ask;
    ask.pick = 2;
    // The user's values replace what the dialog was filled with.
    struct TEditing : TScriptedDialog {
        void setWeakness(double) override {}
        void setThickness(double) override {}
    } editor;
    editor.weakness = 0.8;
    editor.thickness = 0.05;
    wi.editWeakInterface(ask, editor, lines);
    EXPECT_EQ(ask.labels.size(), 3u);
    EXPECT_EQ(ask.labels[2], "wi 2");
    EXPECT_FALSE(editor.insert);
    EXPECT_EQ(wi.interfaceSlots()[2].factor, 0.8);
    EXPECT_EQ(wi.interfaceSlots()[2].thickness, 0.05);
    EXPECT_EQ(lines.thicknessLabels[2], toLocalDecimalSeparator("0.05 µm"));
    EXPECT_EQ(lines.emodLabels[2], "80 GPa");

    // The null dialogs answer defaults and never confirm.
    auto nullEdit = createNullInsertWeakInterfaceDialog();
    TMaterialParam n = coating();
    TWeakInterfaces none(6);
    EXPECT_FALSE(none.insertWeakInterface(n, lines, *nullEdit, cem, nullptr)); // layer 0: nothing above it
    EXPECT_TRUE(weakInterfaceDialogsPresent());
}

} // namespace
} // namespace lamivex
