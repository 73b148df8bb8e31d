#include "app/services/qt/HelpWindow.h"

#include <QCloseEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace lamivex {

THTMLViewForm::THTMLViewForm(const QString& aExeDir, QWidget* aParent)
    : QWidget(aParent, Qt::Window | Qt::WindowStaysOnTopHint), fExeDir(aExeDir)
{
    setWindowTitle("Customer Defined Values Help");
    setObjectName("helpWindow");
    resize(640, 480);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    fBrowser = new QTextBrowser(this);
    fBrowser->setOpenExternalLinks(false);
    layout->addWidget(fBrowser);
}

void THTMLViewForm::showEvent(QShowEvent* aEvent)
{
    QWidget::showEvent(aEvent);
    const std::string page = findHelpPage(fExeDir.toStdString());
    if (page.empty()) {
        if (fShownPage.isEmpty())
            fBrowser->setPlainText(QString("The help page \"%1\" is not installed beside the program.")
                                       .arg(QString::fromLatin1(kCustDefValuesHelpPage)));
        return;
    }
    fShownPage = QString::fromStdString(page);
    fBrowser->setSource(QUrl::fromLocalFile(fShownPage));
}

void THTMLViewForm::closeEvent(QCloseEvent* aEvent)
{
    if (fCaller)
        fCaller->helpWindowClosed();
    QWidget::closeEvent(aEvent);
}

} // namespace lamivex
