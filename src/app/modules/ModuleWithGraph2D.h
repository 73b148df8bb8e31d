#pragma once
// The graph operations of a module that shows a 2D field graph, forwarded to
// the graph page, which is fetched anew for every call.

#include "app/modules/ModuleInterfaces.h"

namespace lamivex {

class TAbstractQVModuleWithGraph2D : public virtual IQVModuleWithGraph2D {
public:
    virtual std::shared_ptr<IGraph2D> getGraph2DPage() = 0;
    // Hands the current result field to the graph first.
    void enableGraph2DXYZButtons() override;
    void fillGraph2DConfig() override;
    void hideGraph2DLeftComponents() override;
    void showGraph2DLeftComponents() override;
    void projectWasSaved() override;
};

} // namespace lamivex
