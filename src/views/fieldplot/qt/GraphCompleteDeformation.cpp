// The field plot page's deformed body: the plot drawn with the deformed
// picture and the availability of the deformation controls.

#include "views/fieldplot/qt/DeformedBodyPainter.h"
#include "views/fieldplot/qt/FieldPlotPainter.h"
#include "views/fieldplot/qt/GraphComplete.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>

#include <iterator>

namespace lamivex {

namespace {
// The colour chosen in the interface colour box.
TColor interfaceColor(int aIndex)
{
    const int n = static_cast<int>(std::size(kColorBoxColors));
    return aIndex >= 0 && aIndex < n ? kColorBoxColors[aIndex] : kColorWhite;
}
} // namespace

void GraphComplete::updateDeformationControls()
{
    fDeformation.updateIndenterDrawingOption();
    fDrawIndenter->setEnabled(fDeformation.indenterOption().boxEnabled);
    fRealIndenter->setEnabled(fDeformation.indenterOption().radiosEnabled);
    fEffectiveIndenter->setEnabled(fDeformation.indenterOption().radiosEnabled);
    fRealIndenter->setChecked(fLogic.options().realIndenter);
    fEffectiveIndenter->setChecked(!fLogic.options().realIndenter);
    fDeformedInfo->setVisible(fDeformation.deformedInfoVisible());
}

bool GraphComplete::drawDeformedPlot(TFieldPlotState& s, const TPlotValues& aValues)
{
    fDeformedShown = false;
    if (!fLogic.options().deformedBody || !fDeformed->isEnabled())
        return false;
    updateDeformationControls();
    const TFieldPlotGeometry g = fieldPlotGeometry(fPlot->size());
    TDeformedPlotRequest rq;
    rq.body = fDeformation.bodyInput();
    rq.state = s;
    rq.state.step = rq.body.step;
    // The values of the state's plane serve the body when it shows that step.
    if (rq.state.step == s.step)
        rq.values = &aValues;
    rq.showInterfaces = fLogic.showInterfaceEnabled() && fLogic.options().showInterface;
    rq.interfaceColor = interfaceColor(fLogic.options().interfaceColorIndex);
    rq.drawIndenter = fDeformation.indenterDrawingOn();
    rq.contact = fDeformation.contactInput();
    // The body is painted straight into the plot area of the page's
    // picture; the last picture's pixels serve again when no one shares
    // them (every pixel is drawn anew; a failed drawing sets another
    // picture).
    QImage picture = fPlot->takePicture();
    if (picture.size() != fPlot->size() || picture.format() != QImage::Format_RGB32 || !picture.isDetached())
        picture = QImage(fPlot->size(), QImage::Format_RGB32);
    QImage plotArea = plotAreaOf(picture);
    if (plotArea.size() != g.plot.size())
        return false;
    const TDeformedPlotResult r = renderDeformedPlotInto(fDeformation.body(), rq, plotArea);
    if (!r.drawable)
        return false;
    if (r.indenterFailed) {
        // The option goes off; the picture was drawn without the indenter.
        fLogic.setDrawIndenterChecked(false);
        updateControls();
    }
    takeDeformedAxes(s, r);
    renderFieldPlotAround(picture, s, aValues);
    fPlot->setPicture(std::move(picture));
    fDeformedShown = true;
    return true;
}

} // namespace lamivex
