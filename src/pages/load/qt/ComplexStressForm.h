#pragma once
// The complex stress input's graphs: the surface normal stress zz and the
// surface shear stress xz along x, side by side, each a line graph over its
// graph logic; "draw stresses" draws both for the distribution and forces
// the page gives.

#include "pages/load/SurfaceStressGraph.h"

#include <QWidget>

#include <functional>
#include <memory>

class QFrame;
class QPushButton;

namespace lamivex {

class TForceSetting;
class TQCPLineGraph;
class TStressDistribution;

// One graph of a surface stress, as the pages hold it.
class TSurfaceStressGraphUnit {
public:
    TSurfaceStressGraphUnit(std::unique_ptr<TSurfaceStressGraphLogic> aLogic, QFrame& aParent);
    ~TSurfaceStressGraphUnit();
    bool calcStressGraph(const TStressDistribution& aLoad, const TForceSetting& aForces);
    TQCPLineGraph& graph() { return *fGraph; }
    const TSurfaceStressGraphLogic& logic() const { return *fLogic; }

private:
    std::unique_ptr<TSurfaceStressGraphLogic> fLogic;
    std::unique_ptr<TQCPLineGraph> fGraph;
    std::unique_ptr<TLineGraphFormular> fFormular;
};

class TComplexStressForm : public QWidget {
public:
    // The distribution and forces "draw stresses" takes from the page.
    struct TInputs {
        std::unique_ptr<TStressDistribution> load;
        std::unique_ptr<TForceSetting> forces;
    };
    using TInputSource = std::function<TInputs()>;

    explicit TComplexStressForm(QWidget* aParent = nullptr);
    ~TComplexStressForm() override;
    void setInputSource(TInputSource aSource) { fSource = std::move(aSource); }
    // Draws both graphs; false when the inputs were refused.
    bool drawStresses();

    TSurfaceStressGraphUnit& normalGraph() { return *fNormal; }
    TSurfaceStressGraphUnit& shearGraph() { return *fShear; }
    QPushButton* drawButton() const { return fDrawButton; }

private:
    TInputSource fSource;
    std::unique_ptr<TSurfaceStressGraphUnit> fNormal;
    std::unique_ptr<TSurfaceStressGraphUnit> fShear;
    QPushButton* fDrawButton = nullptr;
};

} // namespace lamivex
