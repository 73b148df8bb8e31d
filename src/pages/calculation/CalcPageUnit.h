#pragma once
// The calculation page as a module's input page control hands it out: the
// unit shares the page, which lives without its form.

#include "app/startup/InputPageControl.h"
#include "pages/calculation/CalcPage.h"

#include <memory>
#include <utility>

namespace lamivex {

class TCalcPageUnit : public ICalcPageUnit {
public:
    explicit TCalcPageUnit(std::shared_ptr<TCalcPage> aPage) : fPage(std::move(aPage)) {}
    std::shared_ptr<IConfig> getCalcPage() override { return fPage; }

private:
    std::shared_ptr<TCalcPage> fPage;
};

} // namespace lamivex
