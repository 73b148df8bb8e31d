/*
 * Builds the pieces a line graph is made of: empty containers with a quantity's unit, containers
 * filled from a curve, a line drawer joining an x and a y container, and the link between a graph
 * and its legend. The load and depth containers of one curve match by index, so they can serve as
 * the two axes of one line.
 */
#include "modules/modulus/DataDrawer2Axis.h"

namespace lamivex {

namespace {

IDataContainerPtr containerOf(IDataContainerUnitPtr aUnit)
{
    return std::make_shared<TQVDataContainer>(std::move(aUnit));
}

} // namespace

IDataContainerPtr createZPositionDataContainer()
{
    return containerOf(createZPositionDataUnit());
}

IDataContainerPtr createYieldStrengthDataContainer()
{
    return containerOf(createYieldStrengthDataUnit());
}

IDataContainerPtr createHardnessDataContainer()
{
    return containerOf(createHardnessDataUnit());
}

IDataContainerPtr createReducedEmodDataContainer()
{
    return containerOf(createReducedEmodDataUnit());
}

IDataContainerPtr createIndentationLoadDataContainer()
{
    return containerOf(createIndentationLoadDataUnit());
}

IDataContainerPtr createIndentationDepthDataContainer()
{
    return containerOf(createIndentationDepthDataUnit());
}

// Value i belongs to point i; a curve without points gives an empty container, not null.
IDataContainerPtr createLoadDataContainerFromCurve(const ILoadDepthTimeCurve& aCurve)
{
    IDataContainerPtr data = createIndentationLoadDataContainer();
    for (int i = 0; i < aCurve.getPointCount(); ++i)
        data->addValue(aCurve.getLoadValueInNewton(i));
    return data;
}

IDataContainerPtr createDepthDataContainerFromCurve(const ILoadDepthTimeCurve& aCurve)
{
    IDataContainerPtr data = createIndentationDepthDataContainer();
    for (int i = 0; i < aCurve.getPointCount(); ++i)
        data->addValue(aCurve.getDepthValueInMicroMeter(i));
    return data;
}

// The arguments come x first, then y. Only the line drawer is kept, so the containers are reached
// through it.
TDataDrawer2Axis::TDataDrawer2Axis(const std::string& aName, IDataContainerPtr aXAxisData,
                                   IDataContainerPtr aYAxisData)
    : fLineDrawer(std::make_shared<TLineGraphDrawer>())
{
    fLineDrawer->setLeftData(std::move(aYAxisData));
    fLineDrawer->setBottomData(std::move(aXAxisData));
    fLineDrawer->setName(aName);
}

TDataDrawer2Axis createLoadDepthDataDrawer(const std::string& aCaption)
{
    return TDataDrawer2Axis(aCaption, createIndentationDepthDataContainer(),
                            createIndentationLoadDataContainer());
}

TQVLineGraphParentLegend::TQVLineGraphParentLegend(IGraphLegendComponent& aLegend,
                                                   std::function<void()> aLegendUpdateProc)
    : fLegend(aLegend), fUpdateProc(std::move(aLegendUpdateProc))
{
    // The component now knows this object by address, which is why copying is deleted in the
    // class.
    fLegend.setCaller(this);
}

void TQVLineGraphParentLegend::legendChanged()
{
    // Calling an empty std::function would throw, so a missing procedure means that changes are
    // ignored.
    if (fUpdateProc)
        fUpdateProc();
}

// The graph index is ignored: every graph gets the component's one answer.
bool TQVLineGraphParentLegend::drawLegend(int)
{
    return fLegend.drawLegend();
}

TQVLineGraphLegendPosition TQVLineGraphParentLegend::getLegendPosition(int)
{
    return fLegend.getLegendPosition();
}

bool TQVLineGraphParentLegend::showBigLegend()
{
    return fLegend.drawBigLegend();
}

} // namespace lamivex
