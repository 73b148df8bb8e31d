#include "programs/quarnis/pages/QuarnisPages.h"

#include "app/project/ProjectLoading.h"
#include "app/startup/MainWindowLogic.h"
#include "app/startup/qt/MainWindow.h"
#include "app/startup/qt/QuarnisProgram.h"
#include "core/params/PublicValues.h"
#include "pages/load/LoadPage.h"
#include "persistence/GlobalAccessors.h"
#include "persistence/QVProject.h"
#include "views/fieldplot/qt/FieldPlotLoadPages.h"
#include "views/fieldplot/qt/GraphComplete.h"

#include <QPointer>
#include <QTabWidget>

namespace lamivex {

namespace {

constexpr const char* kFieldPlotPageName = "Graph2DPage";

// The share of project loading of the pages in the main window. The window
// owns the page; once it is gone, loading reaches no page.
class TQuarnisLoadPages : public IProjectLoadPages {
public:
    TQuarnisLoadPages(TMainWindow* aWindow, GraphComplete* aPage, std::shared_ptr<TLoadPage> aLoadPage)
        : fWindow(aWindow), fPage(aPage), fLoadPage(std::move(aLoadPage))
    {
    }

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
    void loadSelectBoxIndexes(IOrvikIniFile& aIni) override { fLoadPage->loadSelectBoxIndexes(aIni); }
    void loadLoadPageInputs(IOrvikIniFile& aIni) override { fLoadPage->loadInputs(aIni); }
    void replayLoadPageButton() override { fLoadPage->replayLoadPageButton(); }

private:
    FieldPlotLoadPages fieldPlot()
    {
        return FieldPlotLoadPages(*fPage, [] { return getPublicField(); });
    }

    QPointer<TMainWindow> fWindow;
    QPointer<GraphComplete> fPage;
    std::shared_ptr<TLoadPage> fLoadPage;
};

} // namespace

void composeQuarnisPages(TMainWindow& aWindow, TStartUpParts& aParts)
{
    auto* page = new GraphComplete;
    page->setObjectName(kFieldPlotPageName);
    aWindow.placeOnTab(graph2DTab, page);
    // The tab owns the page; the standard module hands it out without owning it.
    aWindow.setGraph2DPage(std::shared_ptr<IGraph2D>(std::shared_ptr<void>(), page));
    // The load page without widgets: its values are loaded with every
    // project and its keys written wherever a project is written.
    auto loadPage = std::make_shared<TLoadPage>();
    aWindow.setLoadPage(loadPage);
    setLoadPageSectionWriter([weak = std::weak_ptr<TLoadPage>(loadPage)](IOrvikIniFile& aIni) {
        if (auto p = weak.lock())
            p->saveInputs(aIni);
    });
    auto pages = std::make_shared<TQuarnisLoadPages>(&aWindow, page, loadPage);
    aParts.createProjectManagement = [pages] { return createQuarnisProjectManagement(pages); };
}

GraphComplete* quarnisFieldPlotPage(TMainWindow& aWindow)
{
    return aWindow.findChild<GraphComplete*>(kFieldPlotPageName);
}

} // namespace lamivex
