#include "app/startup/qt/SplashForm.h"

#include "app/modules/ModuleUsage.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace lamivex {

TSplashForm::TSplashForm(QWidget* aParent)
    : QWidget(aParent, Qt::SplashScreen | Qt::FramelessWindowHint), fStatus(new QLabel(this)),
      fName(new QLabel(this)), fBar(new QProgressBar(this))
{
    setFixedSize(500, 300);
    QFont status = font();
    status.setPixelSize(15);
    fStatus->setFont(status);
    fStatus->setText("Initializing GUI ...");
    fStatus->move(8, 240);
    fStatus->adjustSize();
    QFont name = font();
    name.setPixelSize(13);
    name.setBold(true);
    fName->setFont(name);
    fName->setText("Lamivex");
    fName->move(8, 272);
    fName->adjustSize();
    fBar->setGeometry(240, 240, 161, 17);
    fBar->setRange(0, 100);
    fBar->setValue(0);
    fBar->setTextVisible(false);
    fBar->hide();
    if (auto* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TSplashForm::paintEvent(QPaintEvent*)
{
    // The start picture: a light field with the program's colour band.
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    QLinearGradient band(0, 0, width(), 0);
    band.setColorAt(0, QColor(0, 84, 147));
    band.setColorAt(1, QColor(88, 160, 214));
    p.fillRect(QRect(0, 60, width(), 110), band);
    p.setPen(Qt::white);
    QFont title = font();
    title.setPixelSize(46);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(24, 60, width() - 48, 110), Qt::AlignVCenter | Qt::AlignLeft, "Quarnis");
    p.setPen(QColor(0, 84, 147));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TSplashForm::repaintNow()
{
    fStatus->adjustSize();
    update();
    // Lets the window system paint while the program works on the GUI thread.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int TSplashForm::getPercentBarLeftPlusWidth()
{
    fStatus->adjustSize();
    return fStatus->x() + fStatus->width();
}

void TSplashForm::initAndShowPercentBar(int aLeft, int aWidth, int aPercent)
{
    fBar->setGeometry(aLeft, fBar->y(), aWidth, fBar->height());
    fBar->setValue(aPercent);
    fBar->show();
    repaintNow();
}

void TSplashForm::hidePercentBar()
{
    fBar->hide();
}

void TSplashForm::showAndUpdate()
{
    fStatus->show();
    fName->show();
    repaintNow();
}

void TSplashForm::setVersionText(const std::string& aValue)
{
    fName->setText(QString::fromStdString(aValue));
    fName->adjustSize();
}

void TSplashForm::setPercentText(const std::string& aValue)
{
    // The logic has doubled every "&" already; a label shows text as it is.
    QString text = QString::fromStdString(aValue);
    text.replace("&&", "&");
    fStatus->setText(text);
    fStatus->adjustSize();
}

void TSplashForm::setCaption(const std::string& aValue)
{
    setWindowTitle(QString::fromStdString(aValue));
}

void TSplashForm::hideSplashScreen()
{
    fBar->hide();
    lower();
    hide();
}

void TSplashForm::closeSplashScreen()
{
    fBar->hide();
    close();
}

void TSplashForm::showSplashScreen()
{
    fStatus->show();
    fName->show();
    show();
    raise();
}

void TSplashForm::updateSplashScreen()
{
    repaintNow();
}

void TSplashForm::mousePressEvent(QMouseEvent*)
{
    if (auto standard = getStandardModule())
        standard->bringModuleToFront();
}

} // namespace lamivex
