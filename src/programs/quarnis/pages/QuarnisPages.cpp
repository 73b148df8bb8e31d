#include "programs/quarnis/pages/QuarnisPages.h"

#include "app/project/ProjectLoading.h"
#include "app/startup/MainWindowLogic.h"
#include "app/startup/qt/MainWindow.h"
#include "app/startup/qt/QuarnisProgram.h"
#include "core/params/PublicValues.h"
#include "persistence/GlobalAccessors.h"
#include "views/fieldplot/qt/FieldPlotLoadPages.h"
#include "views/fieldplot/qt/GraphComplete.h"
#include "views/graphs/qt/CurveGraphFactory.h"

#include <QPointer>
#include <QTabWidget>

namespace lamivex {

namespace {

constexpr const char* kFieldPlotPageName = "Graph2DPage";

// The share of project loading of the pages in the main window. The window
// owns the page; once it is gone, loading reaches no page.
class TQuarnisLoadPages : public IProjectLoadPages {
public:
    TQuarnisLoadPages(TMainWindow* aWindow, GraphComplete* aPage) : fWindow(aWindow), fPage(aPage) {}

    void loadProjectSettings(IOrvikIniFile& aIni) override
    {
        if (auto settings = getProjectSettings())
            settings->load(aIni);
    }
    void setLastUsedProject(const std::string& aFileName) override
    {
        if (fPage)
            fieldPlot().setLastUsedProject(aFileName);
    }
    // The result navigation bar waits for the loaded field.
    void disableViewButtons() override
    {
        if (fWindow)
            fWindow->logic().disableViewButtons();
    }
    void graphs2DTakeField() override
    {
        if (fPage)
            fieldPlot().graphs2DTakeField();
    }
    void loadGraph2DDisplaySettings(IOrvikIniFile& aIni) override
    {
        if (fPage)
            fieldPlot().loadGraph2DDisplaySettings(aIni);
    }

private:
    FieldPlotLoadPages fieldPlot()
    {
        return FieldPlotLoadPages(*fPage, [] { return getPublicField(); });
    }

    QPointer<TMainWindow> fWindow;
    QPointer<GraphComplete> fPage;
};

} // namespace

void composeQuarnisPages(TMainWindow& aWindow, TStartUpParts& aParts)
{
    // The curve forms draw on the line graph.
    installCurveGraphFactory();
    auto* page = new GraphComplete;
    page->setObjectName(kFieldPlotPageName);
    aWindow.placeOnTab(graph2DTab, page);
    // The tab owns the page; the standard module hands it out without owning it.
    aWindow.setGraph2DPage(std::shared_ptr<IGraph2D>(std::shared_ptr<void>(), page));
    auto pages = std::make_shared<TQuarnisLoadPages>(&aWindow, page);
    aParts.createProjectManagement = [pages] { return createQuarnisProjectManagement(pages); };
}

GraphComplete* quarnisFieldPlotPage(TMainWindow& aWindow)
{
    return aWindow.findChild<GraphComplete*>(kFieldPlotPageName);
}

} // namespace lamivex
