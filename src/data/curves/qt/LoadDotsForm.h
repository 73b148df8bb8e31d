#pragma once
// The panel of load dots, which holds no dots in this edition.

#include "data/curves/LoadDot.h"

#include <QWidget>

namespace lamivex {

// The load-dot panel: every operation does nothing, every query answers
// empty or zero.
class TLoadDotsForm : public QWidget, public ILoadDot {
    Q_OBJECT
public:
    explicit TLoadDotsForm(QWidget* aParent = nullptr);

    void setPanelParent(QWidget*) {}
    TLoadDotArray getLoadDotArray() const override { return {}; }
    int getUsedLoadDotCount() const override { return 0; }
    const TLoadDotArray* getIndenterList() const override { return nullptr; }
    TLoadDotItem getLoadDot(int) const override { return {}; }
    void createDotAt(double, double) override {}
    void createLoadDot(double, double, double, double, double, double, double) override {}
    void createLoadDotsFromArray(const TLoadDotArray&) override {}
    void createPage() override {}
    void hideTakeButton() override {}
    void setDesignForAddLoadDotToAnimation() override {}
    void setLoadDotMode(int) override {}
    void setPanelPositionLTWH(int, int, int, int) override {}
    void setPanelWidthAndHeight(int, int) override {}
    void showPanel() override {}
    void setStartFolder(const std::string&) override {}
    void resetBeforeLoad() override {}
    void refreshPage() override {}
    bool isLoadDotSelected() const override { return false; }
    double getExtentX() const override { return 0; }
    double getExtentY() const override { return 0; }
};

} // namespace lamivex
