#pragma once
// The load page as a module's input page control hands it out: the sheet
// owns the form, the unit shares its page, and once the form is gone the
// unit answers a null page.

#include "app/modules/NullPages.h"
#include "app/startup/InputPageControl.h"
#include "pages/load/qt/Indenter.h"

#include <QPointer>

#include <memory>

namespace lamivex {

class TLoadPageFormUnit : public ILoadPageUnit {
public:
    explicit TLoadPageFormUnit(TIndenter* aForm) : fForm(aForm) {}
    std::shared_ptr<ILoadPage> getLoadPage() override { return getLoadPageWithCurve(); }
    std::shared_ptr<ILoadPageWithCurve> getLoadPageWithCurve() override
    {
        if (!fForm)
            return std::make_shared<TNullLoadPage>();
        return fForm->page();
    }

private:
    QPointer<TIndenter> fForm;
};

} // namespace lamivex
