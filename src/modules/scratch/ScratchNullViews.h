#pragma once
// The null views of the stress modules, in one place: each accepts every
// call and does nothing, answering the default value, except for the fixed
// answers noted. Every creator makes a new object.

#include "app/application/NullResultViews.h"
#include "views/graphs/CompareGraphLogic.h"

#include <memory>
#include <string>
#include <vector>

namespace lamivex {

// The 3D view of a module without one.
class TNullGraph3D : public TNullQVClass, public IGraph3D {
public:
    bool isShowing() override { return false; }
    void redrawForUserDefinedColor() override {}
    void saveDisplaySettings(IOrvikIniFile&) override {}
    void loadDisplaySettings(IOrvikIniFile&) override {}
    std::string getInstanceName() const override { return "TNullGraph3D"; }
    void showPage() override {}
    std::shared_ptr<IMultiAnimation3DConnection> get3SideView()
    {
        return createNullMultiAnimation3DConnection();
    }
};

// The compare view of a module without one: empty captions and lists, a
// black line of width 1 with crosses.
class TNullCompare : public TNullQVClass, public ICompareGraph {
public:
    void setGraphLineWidth(PGraphListItem, int) override {}
    void setGraphLineColor(PGraphListItem, TQVColor) override {}
    void setGraphLineKind(PGraphListItem, TQVLineStyle) override {}
    void setGraphPointColor(PGraphListItem, TQVColor) override {}
    void setGraphPointSize(PGraphListItem, int) override {}
    void changeDisplayedGraphs(int) override {}
    void setGraphLegend(PGraphListItem, const std::string&) override {}
    std::string getGraphBottomAxisCaption() const override { return std::string(); }
    std::string getGraphLeftAxisCaption() const override { return std::string(); }
    // An empty list; whatever is put into it is dropped on the next call.
    TGraphList& getGraphList() override
    {
        fList.clearGraphList();
        return fList;
    }
    std::string getGraphLegend(PGraphListItem) const override { return std::string(); }
    TQVColor getGraphLineColor(PGraphListItem) const override { return TQVColor{0}; }
    TQVColor getGraphPointColor(PGraphListItem) const override { return TQVColor{0}; }
    int getGraphLineWidth(PGraphListItem) const override { return 1; }
    void setGraphProperties(PGraphListItem, TQVColor, TQVColor, TQVPointKind, const std::string&,
                            int) override
    {
    }
    void setGraphPointKind(PGraphListItem, TQVPointKind) override {}
    TQVPointKind getGraphPointKind(PGraphListItem) const override { return TQVPointKind::QVPK_CROSS; }
    void setGraphBottomAxisCaption(const std::string&) override {}
    void setGraphLeftAxisCaption(const std::string&) override {}
    void addDrawer(ILineGraphDrawerPtr) override {}
    const TLineGraphDrawerList& getGraphDrawers() const override { return fDrawers; }
    void removeDrawer(const ILineGraphDrawerPtr&) override {}
    void showCurveKind(int, int, const std::string&) override {}
    // The first of the indexes; 0 without any.
    int selectPageIndex(const std::vector<int>& aIndexes) const
    {
        return aIndexes.empty() ? 0 : aIndexes.front();
    }
    void showWindow() {}
    void selectValue(int) {}

private:
    TGraphList fList;
    TLineGraphDrawerList fDrawers;
};

// The Doralin page of a build without one: shows nothing and plays nothing.
class INew3DPage {
public:
    virtual ~INew3DPage() = default;
    virtual void show3DPage() = 0;
    virtual void playStdScript(int aIndex) = 0;
};
class TNullNew3DPage : public INew3DPage {
public:
    void show3DPage() override {}
    void playStdScript(int) override {}
};

inline std::shared_ptr<IGraph3D> createNullModuleGraph3D()
{
    return std::make_shared<TNullGraph3D>();
}
inline std::shared_ptr<TNullCompare> createNullCompare()
{
    return std::make_shared<TNullCompare>();
}
inline std::shared_ptr<INew3DPage> createNullNew3DPage()
{
    return std::make_shared<TNullNew3DPage>();
}

} // namespace lamivex
