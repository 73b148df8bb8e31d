/*
 * Shows a local help page in a top-level window that stays on top and can be placed next to
 * another window. The page is looked up at each show event, so one that was missing can be found
 * the next time; a page found earlier stays in place when a later lookup fails. Closing first
 * tells the caller, a plain pointer that must be valid until then or be null.
 */
#include "app/services/qt/HelpWindow.h"

#include <QCloseEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace lamivex {

namespace {
constexpr int kHelpWidth = 640;
constexpr int kHelpHeight = 480;
constexpr int kHelpMinimumWidth = 360;
} // namespace

// For an owner from x = 100 to 899 on a 1920 wide screen starting at 0, the room is 100 on the
// left and 1020 on the right, so a 640 wide window goes right, to x = 900.
QRect besideWindow(const QRect& aOwner, const QSize& aWanted, int aMinimumWidth, const QRect& aScreen)
{
    const int leftRoom = std::max(0, aOwner.left() - aScreen.left());
    const int rightRoom = std::max(0, aScreen.right() - aOwner.right());
    const bool right = rightRoom >= leftRoom;
    const int room = right ? rightRoom : leftRoom;
    const int width = std::min({aWanted.width(), std::max(room, aMinimumWidth), aScreen.width()});
    const int height = std::min(aWanted.height(), aScreen.height());
    int x = right ? aOwner.right() + 1 : aOwner.left() - width;
    // QRect's right edge is the last pixel inside, hence the + 1. The width was capped at the
    // screen's, so the upper bound is not below the lower one, as std::clamp requires.
    x = std::clamp(x, aScreen.left(), aScreen.right() + 1 - width);
    const int y = std::clamp(aOwner.top(), aScreen.top(), aScreen.bottom() + 1 - height);
    return QRect(x, y, width, height);
}

THTMLViewForm::THTMLViewForm(const QString& aExeDir, QWidget* aParent)
    : QWidget(aParent, Qt::Window | Qt::WindowStaysOnTopHint), fExeDir(aExeDir)
{
    setWindowTitle("Customer Defined Values Help");
    setObjectName("helpWindow");
    resize(kHelpWidth, kHelpHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    fBrowser = new QTextBrowser(this);
    fBrowser->setOpenExternalLinks(false);
    layout->addWidget(fBrowser);
}

void THTMLViewForm::placeBeside(const QWidget& aOwner)
{
    const QScreen* screen = aOwner.screen();
    if (!screen)
        return;
    // The frame's border is kept out of the client area's room.
    const QSize border = frameGeometry().size() - geometry().size();
    const QRect frame = besideWindow(aOwner.frameGeometry(), QSize(kHelpWidth, kHelpHeight) + border,
                                     kHelpMinimumWidth, screen->availableGeometry());
    // The border comes off again because resize sets the client area, while move places the frame.
    resize(frame.size() - border);
    move(frame.topLeft());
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
