#pragma once
// The help window of the customer-defined values: the local help page in a
// text browser (no network), beside the settings dialog.

#include "app/services/HelpPages.h"

#include <QRect>
#include <QWidget>

class QTextBrowser;

namespace lamivex {

// The frame of a window of aWanted size beside aOwner on aScreen: on the
// side with more room, as wide as that room allows but not narrower than
// aMinimumWidth, and always inside the screen.
QRect besideWindow(const QRect& aOwner, const QSize& aWanted, int aMinimumWidth, const QRect& aScreen);

class THTMLViewForm : public QWidget {
    Q_OBJECT
public:
    // aExeDir: the program folder the page is looked for in.
    explicit THTMLViewForm(const QString& aExeDir, QWidget* aParent = nullptr);

    void setCaller(IHelpFormCaller* aCaller) { fCaller = aCaller; }
    // Moves and sizes the window beside aOwner, within aOwner's screen.
    void placeBeside(const QWidget& aOwner);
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
