#pragma once
// The heat map of the result unit on the field plot page. Kept in a unit
// of its own: the field plot and the multi-page form each declare a page
// part of the same name.

#include <string>

class QWidget;

namespace lamivex {

class GraphComplete;
class IQVField;

// The page without deformed body, extreme markers and local extremes.
GraphComplete* createResidualHeatMap();
QWidget* residualHeatMapWidget(GraphComplete* aMap);
// The field shown, its planes and settings filled.
void showResidualHeatMapField(GraphComplete* aMap, IQVField* aField);
IQVField* residualHeatMapField(GraphComplete* aMap);
// The project whose name heads the map.
void setResidualHeatMapProjectFile(GraphComplete* aMap, const std::string& aFile);
std::string residualHeatMapProjectFile(GraphComplete* aMap);

} // namespace lamivex
