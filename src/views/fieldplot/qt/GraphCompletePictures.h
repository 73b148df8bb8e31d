#pragma once
// What the picture export reads of the field plot page: the shown plot,
// the component name, the on-screen sizes of its parts and the picture
// folder. The cross-section graphs are handed in by whoever builds them.

#include "views/fieldplot/qt/FieldPlotExport.h"

class QToolButton;
class QWidget;

namespace lamivex {

class GraphComplete;

// The page's "save graphs to images" button with its drawn icon.
QToolButton* createSaveGraphButton(QWidget* aParent);

class TGraphCompleteExportSource : public IFieldPlotExportSource {
public:
    explicit TGraphCompleteExportSource(GraphComplete& aPage) : fPage(aPage) {}

    // Graphs used instead of the page's cross sections.
    void setCrossSectionGraphs(TQCPLineGraph* aUpper, TQCPLineGraph* aLower);
    // Where the sections run ("x = 1.20 µm") and the value where they cross;
    // the page's section labels while these are empty.
    void setCrossSectionTexts(const std::string& aUpper, const std::string& aLower, const std::string& aValue)
    {
        fUpperLabel = aUpper;
        fLowerLabel = aLower;
        fIntersectionValue = aValue;
    }
    void setPictureFolder(const std::string& aFolder) { fFolder = aFolder; }

    TFieldPlotState exportPlotState() override;
    std::string headLineText() override;
    bool lineGraphsVisible() override;
    TQCPLineGraph* crossSectionGraph(bool aUpper) override;
    void setMarkerLinesActive(bool aActive) override;
    std::string crossSectionLabel(bool aUpper) override;
    std::string intersectionValue() override;
    TFieldPlotScreenSizes screenSizes() override;
    std::string pictureFolder() override;

private:
    GraphComplete& fPage;
    TQCPLineGraph* fUpper = nullptr;
    TQCPLineGraph* fLower = nullptr;
    std::string fFolder;
    std::string fUpperLabel, fLowerLabel, fIntersectionValue;
};

} // namespace lamivex
