/*
 * Passes three steps of a project load on to the field plot page, held by reference, which must
 * outlive this object.
 */
#include "views/fieldplot/qt/FieldPlotLoadPages.h"

#include "views/fieldplot/qt/GraphComplete.h"

namespace lamivex {

void FieldPlotLoadPages::setLastUsedProject(const std::string& aFileName)
{
    fPage.setProjectFileName(aFileName);
}

void FieldPlotLoadPages::graphs2DTakeField()
{
    // Without a getter the page receives a null field.
    fPage.setStressField(fField ? fField() : nullptr);
    fPage.enableXYZButtons();
    fPage.fillConfig();
}

void FieldPlotLoadPages::loadGraph2DDisplaySettings(IOrvikIniFile& aIni)
{
    fPage.logic().loadDisplaySettings(aIni);
}

} // namespace lamivex
