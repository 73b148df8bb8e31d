#include "app/application/qt/AboutWindow.h"

#include "app/application/OrvikApplication.h"
#include "app/widgets/qt/ShellLinks.h"

#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace lamivex {

namespace {

// The selector names the object as well as the class: QLabel is itself a QFrame, so a bare QFrame
// rule would also paint the labels inside the panel.
constexpr const char* kPanelStyle = "QFrame#aboutPanel { background: #fffbf0; border-radius: 10px; }";

QFrame* makePanel(QWidget* aParent)
{
    auto* panel = new QFrame(aParent);
    panel->setObjectName("aboutPanel");
    panel->setStyleSheet(kPanelStyle);
    return panel;
}

// Plain text is forced because a QLabel otherwise guesses the format, and a text with angle
// brackets could be taken for markup.
QLabel* plainLabel(const QString& aText, QWidget* aParent)
{
    auto* label = new QLabel(aText, aParent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Both parts are escaped since they land in HTML; an & in an address becomes &amp;. The
// two-argument arg() fills both places in one pass. With two chained calls, a percent-encoded
// target holding "%2C" would have its "%2" taken as the place for the caption.
void setLink(QLabel* aLabel, const QString& aTarget, const QString& aCaption)
{
    aLabel->setText(QString("<a href=\"%1\">%2</a>").arg(aTarget.toHtmlEscaped(), aCaption.toHtmlEscaped()));
}

// A label showing aCaption as a link; a click opens aTarget.
QLabel* linkLabel(const QString& aTarget, const QString& aCaption, QWidget* aParent)
{
    auto* label = new QLabel(aParent);
    label->setTextFormat(Qt::RichText);
    setLink(label, aTarget, aCaption);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setCursor(Qt::PointingHandCursor);
    // The label does not open links by itself, which is the QLabel default, so the click arrives
    // here as linkActivated. Naming the label as context ends the connection together with it.
    QObject::connect(label, &QLabel::linkActivated, label, [](const QString& link) { openFileOrUrl(link); });
    return label;
}

// QLabel has no signal for a click on a pixmap, so the release event is overridden. The class adds
// no signals or slots and therefore needs no Q_OBJECT.
class LogoLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mouseReleaseEvent(QMouseEvent*) override { openFileOrUrl(QString::fromLatin1(kMakerWebAddress)); }
};

} // namespace

QPixmap drawProgramLogo()
{
    QPixmap pixmap(100, 62);
    // A new pixmap has undefined content; without this fill the corners outside the rounded
    // rectangle could show random pixels.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 62);
    sky.setColorAt(0, QColor(40, 90, 160));
    sky.setColorAt(1, QColor(20, 50, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    // The half-pixel inset, from 0.5 to 99.5 across and 0.5 to 61.5 down, keeps the smoothed edge
    // inside the 100 by 62 pixmap.
    p.drawRoundedRect(QRectF(0.5, 0.5, 99, 61), 8, 8);
    // A layered body with a sphere pressed into it.
    p.setBrush(QColor(230, 190, 90));
    p.drawRect(QRectF(8, 40, 84, 6));
    p.setBrush(QColor(160, 160, 170));
    p.drawRect(QRectF(8, 46, 84, 8));
    p.setBrush(QColor(235, 240, 250));
    // Drawn after the layers so that it covers them: the centre at y 30 with radius 11 reaches
    // down to 41, one pixel below the upper layer's top edge at 40.
    p.drawEllipse(QPointF(50, 30), 11, 11);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setBold(true);
    // A pixel size keeps the caption independent of the screen's resolution; its box ends at y 18,
    // just above the sphere's top at 19.
    font.setPixelSize(12);
    p.setFont(font);
    p.drawText(QRectF(0, 2, 100, 16), Qt::AlignCenter, "Lamivex");
    return pixmap;
}

TAboutWindow::TAboutWindow(const QString& aProgName, const QString& aVersionName, QWidget* aParent)
    : QDialog(aParent), fProgName(aProgName), fVersionName(aVersionName),
      fLanguage(std::make_shared<TQtLanguageForm>())
{
    setWindowTitle("program information");
    setObjectName("aboutWindow");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setMinimumSize(450, 350);
    resize(450, 419);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(166, 202, 240));
    setPalette(pal);
    fLanguage->registerControl(this, 19);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->setSpacing(8);

    QFrame* panel1 = makePanel(this);
    auto* top = new QGridLayout(panel1);
    top->setContentsMargins(8, 8, 8, 8);
    fVerLabel = plainLabel(QString(), panel1);
    QFont bold = fVerLabel->font();
    bold.setBold(true);
    fVerLabel->setFont(bold);
    fCopyRightLabel = plainLabel(QString(), panel1);
    fTradeMarkLabel = plainLabel(QString(), panel1);
    fTradeMarkLabel->setWordWrap(true);
    top->addWidget(fVerLabel, 0, 0, 1, 2);
    top->addWidget(fCopyRightLabel, 1, 0, 1, 2);
    top->addWidget(fTradeMarkLabel, 2, 0, 1, 3);
    auto* logo = new LogoLabel(panel1);
    logo->setPixmap(drawProgramLogo());
    logo->setCursor(Qt::PointingHandCursor);
    top->addWidget(logo, 0, 2, 2, 1, Qt::AlignRight | Qt::AlignTop);
    const char* credits[][2] = {{"programming", "Lamivex development team"},
                                {"GUI design", "Lamivex development team"}};
    // Rows 0 to 2 are taken. The two credits use rows 3 and 4, so the web link lands in row 5 and
    // the mail link in row 6. An entry added to credits needs its number at the same place in
    // creditIds, and the loop bound raised.
    int row = 3;
    const int creditIds[] = {12, 13};
    for (int i = 0; i < 2; ++i, ++row) {
        QLabel* caption = plainLabel(credits[i][0], panel1);
        fLanguage->registerControl(caption, creditIds[i]);
        top->addWidget(caption, row, 0);
        top->addWidget(plainLabel(credits[i][1], panel1), row, 1, 1, 2);
    }
    QLabel* info = plainLabel("further information", panel1);
    fLanguage->registerControl(info, 14);
    top->addWidget(info, row, 0);
    fWebLabel = linkLabel(QString(), QString(), panel1);
    top->addWidget(fWebLabel, row++, 1, 1, 2);
    QLabel* mail = plainLabel("or email to", panel1);
    fLanguage->registerControl(mail, 15);
    top->addWidget(mail, row, 0);
    fMailLabel = linkLabel(QString(), QString(), panel1);
    top->addWidget(fMailLabel, row++, 1, 1, 2);
    top->setColumnStretch(1, 1);
    top->setColumnMinimumWidth(0, 176);
    outer->addWidget(panel1);

    fCreditPanel = makePanel(this);
    auto* credit = new QVBoxLayout(fCreditPanel);
    credit->setContentsMargins(8, 8, 8, 8);
    QLabel* thanks = plainLabel("We would like to thank the authors of the following", fCreditPanel);
    fLanguage->registerControl(thanks, 17);
    credit->addWidget(thanks);
    fFreewareLabel = plainLabel(QString(), fCreditPanel);
    credit->addWidget(fFreewareLabel);
    fCreditRows = new QGridLayout();
    fCreditRows->setColumnMinimumWidth(0, 120);
    fCreditRows->setColumnStretch(2, 1);
    credit->addLayout(fCreditRows);
    credit->addStretch();
    outer->addWidget(fCreditPanel, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    auto* close = new QPushButton("close", this);
    close->setObjectName("CloseButton");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    buttons->addStretch();
    outer->addLayout(buttons);
    addLanguageForm(fLanguage);
}

// Runs its body once. A second pass would add another set of labels to the same cells of the
// credit grid, which is why fFilled guards it.
void TAboutWindow::fillAboutWindow()
{
    if (fFilled)
        return;
    fFilled = true;
    fLogic = std::make_unique<TAboutPageLogic>(fProgName.toStdString(), fVersionName.toStdString(),
                                               QDate::currentDate().year());
    const QString url = QString::fromStdString(fLogic->getURL());
    setLink(fWebLabel, url, url);
    const QString mail = QString::fromLatin1(kMakerInfoMailAddress);
    const QUrl mailUrl = composeMailUrl(mail, QString::fromStdString(fLogic->getVersionName()), QString());
    // The target is fully encoded, so spaces and other special characters from the version name
    // survive in the link, while the caption shows the bare address.
    setLink(fMailLabel, mailUrl.toString(QUrl::FullyEncoded), mail);
    fCopyRightLabel->setText(QString::fromStdString(fLogic->getCopyRightText()));
    fFreewareLabel->setText(QString::fromStdString(fLogic->getFreeWareText()));
    fTradeMarkLabel->setText(QString::fromStdString(fLogic->getTradeMarkText()));
    fVerLabel->setText(QString::fromStdString(fLogic->getVersionName()));

    // Without credits the panel is hidden and the window shrinks from its initial height of 419 to
    // 350, which is also its minimum height. The credit rows are then not created.
    if (!fLogic->showCreditPanel()) {
        fCreditPanel->hide();
        resize(width(), 350);
        return;
    }
    int row = 0;
    for (const TCreditRow& credit : fLogic->getCreditRows()) {
        const QString name = QString::fromStdString(credit.fName);
        fCreditRows->addWidget(plainLabel(name, fCreditPanel), row, 0);
        fCreditRows->addWidget(plainLabel(QString::fromStdString(credit.fUse), fCreditPanel), row, 1);
        const QString web = QString::fromStdString(credit.fWebAddress);
        fCreditRows->addWidget(linkLabel(web, web, fCreditPanel), row, 2);
        ++row;
    }
}

// The fill comes first so that the texts, and the smaller height when the credit panel is hidden,
// are in place when the window appears.
void TAboutWindow::showPageModal()
{
    fillAboutWindow();
    exec();
}

void TAboutWindow::updateTranslation()
{
    if (!fLogic)
        return;
    fFreewareLabel->setText(QString::fromStdString(fLogic->getFreeWareText()));
    fTradeMarkLabel->setText(QString::fromStdString(fLogic->getTradeMarkText()));
}

} // namespace lamivex
