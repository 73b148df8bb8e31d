#pragma once
// The field plot page's deformed-body side without widgets: the page's
// answers to the deformation builder, the indenter in view (the page's own
// copy, else the first indenter of the last calculation), the item of the
// shown animation step, the availability of the deformed body and of the
// draw-indenter option, and the inputs of the deformed picture.

#include "views/fieldplot/DeformedBody.h"
#include "views/fieldplot/IndenterOutline.h"

#include <memory>

namespace lamivex {

class IAnimationPanelAccess;
class TAnimationList;
class TGraphPageLogic;

class TGraphPageDeformation : public IDeformBuilderCaller {
public:
    explicit TGraphPageDeformation(TGraphPageLogic& aLogic);
    ~TGraphPageDeformation() override;

    // IDeformBuilderCaller
    bool isAniMode() override { return fAniMode; }
    bool showAdditionalFields() override { return false; }
    bool isTembrikScratch() override;
    double getSurfaceValue(double x, double y, int step) override;
    double getanimationScaleXFactor() override;
    double getanimationScaleYFactor() override;
    double getanimationScaleZFactor() override;
    const TMaterialParam* getMaterialParams() override;

    // The page keeps its own copy; nullptr drops it.
    void setIndenterItem(const TIndenterListItem* aItem);
    const TIndenterListItem* getIndenterItem() const;
    void setAniMode(bool aAniMode) { fAniMode = aAniMode; }
    void setAnimationPanel(IAnimationPanelAccess* aPanel) { fPanel = aPanel; }
    void setAniList(TAnimationList* aList) { fAniList = aList; }
    // The shown step's item: number size - step - 1 (the list is kept last
    // step first); nullptr outside animation mode.
    const TAniListItem* stepItem() const;
    int shownStep() const;

    // Deformed body offered: a bending ratio of 0.5 or more unchecks it and
    // shows the info image.
    void updateDeformedBodyOption();
    bool deformedInfoVisible() const { return fDeformedInfo; }
    // Enables the draw-indenter box and the shape choice.
    TIndenterOptionState updateIndenterDrawingOption();
    const TIndenterOptionState& indenterOption() const { return fIndenterOption; }
    // The option counts as on: box enabled and checked, with an indenter.
    bool indenterDrawingOn() const;

    TDeformedBodyInput bodyInput() const;
    TIndenterContactInput contactInput() const;
    TDeformedBody& body() { return fBody; }

private:
    TGraphPageLogic& fLogic;
    std::unique_ptr<TIndenterListItem> fIndenter;
    bool fAniMode = false;
    IAnimationPanelAccess* fPanel = nullptr;
    TAnimationList* fAniList = nullptr;
    bool fDeformedInfo = false;
    TIndenterOptionState fIndenterOption;
    TDeformedBody fBody{*this};
};

} // namespace lamivex
