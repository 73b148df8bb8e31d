#pragma once
// The field plot page's share of a project load: after the field values
// are read the page takes the field (set, plane choice, configuration and
// a redraw), later it reads its display settings from the project file.

#include "app/project/ProjectLoading.h"

#include <functional>

namespace lamivex {

class GraphComplete;

class FieldPlotLoadPages : public IProjectLoadPages {
public:
    FieldPlotLoadPages(GraphComplete& aPage, std::function<IQVField*()> aField)
        : fPage(aPage), fField(std::move(aField))
    {
    }
    void setLastUsedProject(const std::string& aFileName) override;
    void graphs2DTakeField() override;
    void loadGraph2DDisplaySettings(IOrvikIniFile& aIni) override;

private:
    GraphComplete& fPage;
    std::function<IQVField*()> fField;
};

} // namespace lamivex
