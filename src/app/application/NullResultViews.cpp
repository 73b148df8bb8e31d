#include "app/application/NullResultViews.h"

#include "app/application/NullAnimationPanel.h"

namespace lamivex {

namespace {

// The display operations of a view that shows nothing: the ini file stays
// as it is.
template <class TView> class TNullView : public TNullQVClass, public TView {
public:
    void saveDisplaySettings(IOrvikIniFile&) override {}
    void loadDisplaySettings(IOrvikIniFile&) override {}
    // The name is empty here, unlike in TNullGraph2D and TNullAnimationPanel, which answer their
    // class names.
    std::string getInstanceName() const override { return std::string(); }
    void showPage() override {}
};

class TNullValueBrowser : public TNullView<IValueBrowser> {
public:
    void redrawPage() override {}
    void setActualField(IQVField*) override {}
    void enablexyzbuttons() override {}
    void fillConfig() override {}
};

class TNullLineGraph : public TNullView<ILineGraph> {
public:
    void setActualField(IQVField*) override {}
    void enablexyzbuttons() override {}
    void fillConfig() override {}
    void redrawGraph() override {}
};

class TNullGraph3D : public TNullView<IGraph3D> {
public:
    // Reports the view as hidden, which also holds after showPage, because that call changes
    // nothing.
    bool isShowing() override { return false; }
    void redrawForUserDefinedColor() override {}
};

// Built on the interface alone: it has neither the form operations nor the display settings of
// TNullView.
class TNullFieldCompare : public IFieldCompare {
public:
    void showPage() override {}
};

class TNullMultiAnimation3DConnection : public IMultiAnimation3DConnection {
public:
    void setIndenterDrawing(bool) override {}
    void setDrawRealIndenter(bool) override {}
    void setDrawEffectiveIndenter(bool) override {}
    void setColorDraw(bool) override {}
    void setSolidDraw(bool) override {}
    void setGlobalValues(bool) override {}
    void setColorValueSelection(int) override {}
    void setIndenterMaxValue(double) override {}
    void setIndenterDiffValue(double) override {}
    void setMouseControlZoom(bool) override {}
    void setMouseControlRotate(bool) override {}
    void setViewPoint(int) override {}
    void exportImage(const std::string&) override {}
    void exportImageForWebService(const std::string&) override {}
};

} // namespace

std::shared_ptr<IAnimationPanel> createNullAnimationPanel()
{
    return std::make_shared<TNullAnimationPanel>();
}

// Same class as in createNullAnimationPanel, but a separate object on each call; the two faces
// obtained this way are not one panel.
std::shared_ptr<IAnimationPanelAccess> createNullAnimationPanelAccess()
{
    return std::make_shared<TNullAnimationPanel>();
}

std::shared_ptr<IValueBrowser> createNullValueBrowser()
{
    return std::make_shared<TNullValueBrowser>();
}

std::shared_ptr<IFieldCompare> createNullFieldCompare()
{
    return std::make_shared<TNullFieldCompare>();
}

std::shared_ptr<IMultiAnimation3DConnection> createNullMultiAnimation3DConnection()
{
    return std::make_shared<TNullMultiAnimation3DConnection>();
}

std::shared_ptr<ILineGraph> createNullLineGraph()
{
    return std::make_shared<TNullLineGraph>();
}

std::shared_ptr<IGraph3D> createNullGraph3D()
{
    return std::make_shared<TNullGraph3D>();
}

} // namespace lamivex
