/*
 * Thin functions that set up the field plot page as a result map and pass its field and project
 * file through, so callers get by with a forward-declared GraphComplete.
 */
#include "modules/residual/qt/ResidualHeatMap.h"

#include "views/fieldplot/qt/GraphComplete.h"

namespace lamivex {

GraphComplete* createResidualHeatMap()
{
    // Made without a parent, so the caller has to give it one or delete it.
    auto* map = new GraphComplete;
    map->setObjectName("ResidualResultHeatMap");
    map->disableDeformedBody();
    map->disableShowMaxAndMin();
    map->disableLocalMinMaxSelection();
    return map;
}

QWidget* residualHeatMapWidget(GraphComplete* aMap)
{
    // The conversion to the base class needs the full type, which callers may lack.
    return aMap;
}

void showResidualHeatMapField(GraphComplete* aMap, IQVField* aField)
{
    aMap->setStressField(aField);
    // the result field's one component
    aMap->logic().selectComponentIndex(0);
    aMap->enableXYZButtons();
    aMap->fillConfig();
}

IQVField* residualHeatMapField(GraphComplete* aMap)
{
    return aMap->getStressField();
}

void setResidualHeatMapProjectFile(GraphComplete* aMap, const std::string& aFile)
{
    aMap->setProjectFileName(aFile);
}

std::string residualHeatMapProjectFile(GraphComplete* aMap)
{
    return aMap->logic().plotState().projectIniFileName;
}

} // namespace lamivex
