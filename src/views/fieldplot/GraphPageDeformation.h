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

class TGraphPageLogic;

class TGraphPageDeformation : public IDeformBuilderCaller {
public:
    explicit TGraphPageDeformation(TGraphPageLogic& aLogic);
    ~TGraphPageDeformation() override;

    // IDeformBuilderCaller: the page logic's answers.
    bool isAniMode() override;
    bool showAdditionalFields() override;
    bool isTembrikScratch() override;
    double getSurfaceValue(double x, double y, int step) override;
    double getanimationScaleXFactor() override;
    double getanimationScaleYFactor() override;
    double getanimationScaleZFactor() override;
    const TMaterialParam* getMaterialParams() override;

    // The page keeps its own copy (and gives its shape to the page logic);
    // nullptr drops it.
    void setIndenterItem(const TIndenterListItem* aItem);
    // The shown step's own indenter in animation mode, else the page's
    // copy, else the first indenter of the last calculation.
    const TIndenterListItem* getIndenterItem() const;
    // The shown step's item (number size - step - 1 of the list, which is
    // kept last step first); nullptr outside animation mode.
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
    bool fDeformedInfo = false;
    TIndenterOptionState fIndenterOption;
    TDeformedBody fBody{*this};
};

} // namespace lamivex
