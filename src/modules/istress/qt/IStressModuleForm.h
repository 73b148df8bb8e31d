#pragma once
// The intrinsic stress module's form: the page buttons over the pages
// material, load and result (and the graph and carrying-load pages the
// buttons keep hidden or disabled), following the module's logic.

#include "modules/istress/IStressModule.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace lamivex {

class IStressResultPage;

class IStressModuleForm : public QWidget, public IIStressModuleView {
    Q_OBJECT
public:
    // aMaterialPage and aLoadPage become the first two pages (an empty page
    // when not given); the form owns them.
    explicit IStressModuleForm(TIStressModule& aModule, QWidget* aMaterialPage = nullptr,
                               QWidget* aLoadPage = nullptr, QWidget* aParent = nullptr);
    ~IStressModuleForm() override;

    void moduleChanged() override;
    void resultFieldsChanged() override;
    void resultGraphChanged() override;

    QPushButton* materialButton() const { return fMaterial; }
    QPushButton* loadButton() const { return fLoad; }
    QPushButton* resultButton() const { return fResult; }
    QPushButton* graphButton() const { return fGraph; }
    QPushButton* carryLoadButton() const { return fCarryLoad; }
    IStressResultPage* resultPage() const { return fResultPage; }
    // The graph tab: the module's result field, or a note without one.
    QLabel* resultGraph() const { return fResultGraph; }
    QWidget* shownPage() const;

private:
    TIStressModule& fModule;
    QPushButton *fMaterial = nullptr, *fLoad = nullptr, *fResult = nullptr, *fGraph = nullptr,
                *fCarryLoad = nullptr, *fClose = nullptr;
    QStackedWidget* fPages = nullptr;
    IStressResultPage* fResultPage = nullptr;
    QLabel* fResultGraph = nullptr;
};

} // namespace lamivex
