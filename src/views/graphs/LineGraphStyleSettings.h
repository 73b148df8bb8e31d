#pragma once
// The default styles of graph lines and of highlighted points, a page of
// the program settings ("line graphs"). The styles go out as typed messages
// on the bus; every line drawer that subscribed takes them over. Kept in
// sections "linegraphstyle" and "pointgraphstyle".

#include "persistence/SettingsInterfaces.h"
#include "views/common/GraphStyles.h"

#include <cstdint>
#include <functional>
#include <random>

namespace lamivex {

class ILineGraphDrawer;

// linewidth 1, linecolor 0, pointwidth 5, pointcolor 1, pointkind 4, pointstyle 6.
TLineGraphStyle defaultGraphStyle();
// The style of a section, the defaults for missing keys; colour and kind
// indexes outside their tables and widths outside 0 .. 50 take the default.
TLineGraphStyle readGraphStyle(IOrvikIniFile& aFile, const std::string& aSection);
// Deletes the section and writes the six keys.
void writeGraphStyle(IOrvikIniFile& aFile, const std::string& aSection, const TLineGraphStyle& aStyle);

class TLineGraphStyleSettingsLogic : public IQVSettingsForm {
public:
    TLineGraphStyleSettingsLogic() = default;

    void save2ini(IOrvikIniFile& aSaveFile) override;
    void loadfromini(IOrvikIniFile& aLoadFile) override;
    void assignPageControl(INativeTabSheet* aTab) override;
    std::string getTabName() override { return "line graphs"; }

    // Sends the line style message, then the point style message.
    void setStyle();
    // "apply": the styles of the editors, sent.
    void applyStyles();
    // "preview": the styles of the editors on the preview only.
    void previewStyles();
    // The start-up notification.
    void startUp() { setStyle(); }

    const TLineGraphStyle& lineStyle() const { return fLineStyle; }
    const TLineGraphStyle& pointStyle() const { return fPointStyle; }

    // The preview's two drawers (not owned): an 11-point random line and its
    // fifth point highlighted, from a generator seeded with aSeed.
    void setPreviewDrawers(ILineGraphDrawer* aLine, ILineGraphDrawer* aPoint, std::uint32_t aSeed);

    // The form's side: the styles the two editors show, and showing styles
    // in them.
    std::function<TLineGraphStyle()> readLineEditor;
    std::function<TLineGraphStyle()> readPointEditor;
    std::function<void(const TLineGraphStyle& aLine, const TLineGraphStyle& aPoint)> showInEditors;
    std::function<void(INativeTabSheet*)> onAssign;

private:
    void readStylesFromPages();

    TLineGraphStyle fLineStyle = defaultGraphStyle();
    TLineGraphStyle fPointStyle = defaultGraphStyle();
    ILineGraphDrawer* fLineDrawer = nullptr;
    ILineGraphDrawer* fPointDrawer = nullptr;
};

} // namespace lamivex
