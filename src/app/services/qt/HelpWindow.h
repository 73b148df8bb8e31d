#pragma once
// The help window of the customer-defined values: the local help page in a
// text browser (no network), beside the settings dialog.

#include "app/services/HelpPages.h"

#include <QWidget>

class QTextBrowser;

namespace lamivex {

class THTMLViewForm : public QWidget {
    Q_OBJECT
public:
    // aExeDir: the program folder the page is looked for in.
    explicit THTMLViewForm(const QString& aExeDir, QWidget* aParent = nullptr);

    void setCaller(IHelpFormCaller* aCaller) { fCaller = aCaller; }
    QTextBrowser* browser() const { return fBrowser; }
    // The page shown, empty when none was found.
    QString shownPage() const { return fShownPage; }

protected:
    void showEvent(QShowEvent* aEvent) override;
    void closeEvent(QCloseEvent* aEvent) override;

private:
    QString fExeDir;
    QString fShownPage;
    IHelpFormCaller* fCaller = nullptr;
    QTextBrowser* fBrowser = nullptr;
};

} // namespace lamivex
