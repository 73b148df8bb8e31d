#pragma once
// The program settings dialog: one tab per settings page, OK writes every
// page into the settings store, every close reloads the pages from it.

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

#include "app/application/ApplicationServices.h"
#include "app/project/SettingsPages.h"

class QPushButton;
class QTabWidget;
class QWidget;

namespace lamivex {

class THTMLViewForm;
class IHelpFormCaller;

class TGlobalSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit TGlobalSettingsDialog(TProgramSettings& aSettings, QWidget* aParent = nullptr);
    ~TGlobalSettingsDialog() override;

    QTabWidget* tabs() const { return fTabs; }
    // Shows every page's values again.
    void updatePages();
    // Makes the tab with this caption the current one.
    void selectTab(const QString& aCaption);
    void pressOk();
    void pressCancel();
    // The help window of the customer-defined values, null until first opened.
    THTMLViewForm* helpWindow() const { return fHelpWindow; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void addTab(QWidget* page, const QString& caption);
    // A tab holding a form of the formular factory.
    QWidget* formPage(std::shared_ptr<ISettingsPageFormular> aForm);
    void addRuntimePage(IQVSettingsForm& page);
    void afterClose();
    QWidget* generalPage();
    QWidget* calculationPage();
    QWidget* custDefPage();
    QWidget* emodFitPage();
    QWidget* errorEstimatePage();
    QWidget* viewPage(TViewSettingsLogic& view);
    void toggleHelp(QPushButton* aButton);

    TProgramSettings& fSettings;
    QTabWidget* fTabs;
    THTMLViewForm* fHelpWindow = nullptr;
    std::unique_ptr<IHelpFormCaller> fHelpCaller;
    std::vector<std::function<void()>> fUpdaters;
    std::vector<std::shared_ptr<ISettingsPageFormular>> fForms;
};

} // namespace lamivex
