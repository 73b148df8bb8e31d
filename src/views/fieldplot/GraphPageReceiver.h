#pragma once
// A page as the receiver of another page's option changes: each change is
// applied through the page's own setter, which redraws the page and
// forwards the change to that page's receiver in turn. A change that comes
// back to a page while it is notifying is applied without a second
// notification (see TGraphPageLogic).

#include "views/fieldplot/GraphPageLogic.h"

namespace lamivex {

class TGraphPageReceiver : public IMultiAnimation2DConnection {
public:
    explicit TGraphPageReceiver(TGraphPageLogic& aPage) : fPage(aPage) {}

    void setUseLocalMinMax(bool a) override { fPage.localMinMaxClicked(a); }
    void setLayeredView(bool a) override { fPage.contourPlotClicked(a); }
    void setUseGlobalValues(bool a) override { fPage.globalScalingClicked(a); }
    void showPosition(bool a) override { fPage.showPositionClicked(a); }
    void showInterface(bool a) override { fPage.showInterfaceClicked(a); }
    void showDeformedBody(bool a, bool b) override { fPage.deformedBodyClicked(a, b); }
    void setIndenterDrawing(bool a, bool b) override { fPage.indenterDrawingClicked(a, b); }
    void changeDimension(bool a, bool b, bool c) override { fPage.planeClicked(a, b, c); }
    void changeFieldValue(int i) override { fPage.componentSelected(i); }
    void changePosition(int i) override { fPage.positionSelected(i); }
    void changeSelectedColor(const std::string& s) override { fPage.schemeChosen(s); }
    void showMaximum(bool a) override { fPage.highlightActiveChanged(THighlightKind::maximum, a); }
    void showMinimum(bool a) override { fPage.highlightActiveChanged(THighlightKind::minimum, a); }
    void showPlasticRegion(bool a) override
    {
        fPage.highlightActiveChanged(THighlightKind::plasticRegion, a);
    }
    void changeMaxColor(int c, int s) override { fPage.highlightColorChanged(THighlightKind::maximum, c, s); }
    void changeMinColor(int c, int s) override { fPage.highlightColorChanged(THighlightKind::minimum, c, s); }
    void changePlasticRegionColor(int c, int s) override
    {
        fPage.highlightColorChanged(THighlightKind::plasticRegion, c, s);
    }
    void selectMaxPoint() override { fPage.highlightPointSelected(THighlightKind::maximum); }
    void selectMinPoint() override { fPage.highlightPointSelected(THighlightKind::minimum); }
    void selectPlasticRegionPoint() override { fPage.highlightPointSelected(THighlightKind::plasticRegion); }
    void selectMaxCross() override { fPage.highlightCrossSelected(THighlightKind::maximum); }
    void selectMinCross() override { fPage.highlightCrossSelected(THighlightKind::minimum); }
    void selectPlasticRegionCross() override { fPage.highlightCrossSelected(THighlightKind::plasticRegion); }
    void changeInterfaceColor(int c) override { fPage.interfaceColorChanged(c); }
    void showAdditionalTopography(bool a) override { fPage.additionalTopographyClicked(a); }
    void showScratchImage(bool a) override { fPage.showScratchImageClicked(a); }
    // Nothing to lay out on this side: the page lays itself out on a fold.
    void resizeChilds() override {}

private:
    TGraphPageLogic& fPage;
};

} // namespace lamivex
