// The message dialog and the yes/no/cancel dialog.
#include "app/widgets/qt/MessageDialogQt.h"

#include "app/widgets/qt/QtBridge.h"
#include "app/widgets/qt/Skin.h"
#include "core/base/Messages.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace lamivex {

namespace {

// "\n\r" (line feed, carriage return) breaks a line once on screen.
QString screenText(const std::string& aText)
{
    return toQString(aText).remove(QChar('\r'));
}

void setPixelFont(QLabel* aLabel, int aPixels)
{
    QFont f = aLabel->font();
    f.setPixelSize(aPixels);
    aLabel->setFont(f);
}

void setPointFont(QLabel* aLabel, int aPoints)
{
    QFont f = aLabel->font();
    f.setPointSize(aPoints);
    aLabel->setFont(f);
}

} // namespace

TMessageSymbol::TMessageSymbol(bool aError, QWidget* aParent) : QWidget(aParent), fError(aError)
{
    setFixedSize(44, 45);
}

void TMessageSymbol::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor disc = fError ? QColor(200, 40, 40) : QColor(40, 110, 200);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(QRectF(2, 2, 40, 40));
    p.setPen(Qt::white);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(28);
    p.setFont(f);
    p.drawText(QRectF(2, 2, 40, 40), Qt::AlignCenter, fError ? QStringLiteral("!") : QStringLiteral("i"));
}

TMessageDlg::TMessageDlg(QWidget* aParent) : QDialog(aParent)
{
    setObjectName(QStringLiteral("TMessageDlg"));
    setMinimumSize(590, 265);
    Panel = new QFrame(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    errorImage = new TMessageSymbol(true, Panel);
    infoImage = new TMessageSymbol(false, Panel);
    Label1 = new QLabel(Panel);
    Label1->setWordWrap(true);
    Label2 = new QLabel(Panel);
    setPixelFont(Label2, 19);
    Label3 = new QLabel(Panel);
    setPixelFont(Label3, 16);
    Label4 = new QLabel(Panel);
    setPixelFont(Label4, 21);
    Label4->setWordWrap(true);
    Label5 = new QLabel(Panel);
    setPixelFont(Label5, 13);
    againCheckBox = new QCheckBox(QStringLiteral("Do not show this message again."), Panel);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setDefault(true);
    OKBtn->setFixedSize(80, 25);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    auto* symbols = new QVBoxLayout;
    symbols->addWidget(errorImage);
    symbols->addWidget(infoImage);
    symbols->addStretch(1);
    auto* texts = new QVBoxLayout;
    texts->addWidget(Label2);
    texts->addWidget(Label3);
    texts->addWidget(Label4);
    texts->addWidget(Label1, 1);
    texts->addStretch(0);
    texts->addWidget(Label5);
    texts->addWidget(againCheckBox);
    auto* inner = new QHBoxLayout(Panel);
    inner->setContentsMargins(8, 8, 8, 8);
    inner->setSpacing(12);
    inner->addLayout(symbols);
    inner->addLayout(texts, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->addWidget(Panel, 1);
    outer->addWidget(OKBtn, 0, Qt::AlignHCenter);

    errorImage->hide();
    infoImage->hide();
    Label2->hide();
    Label3->hide();
    Label4->hide();
    Label5->hide();
    roundPanelCorners(Panel, this);
    traceFormCreated("TMessageDlg");
}

void TMessageDlg::setText(const std::string& text, bool isErrorMessage)
{
    Label2->hide();
    Label3->hide();
    Label4->hide();
    Label5->hide();
    Label1->setText(screenText(text));
    Label1->show();
    againCheckBox->setChecked(false);
    againCheckBox->setVisible(!isErrorMessage);
    if (isErrorMessage) {
        setWindowTitle(QStringLiteral("error"));
        setPointFont(Label1, 12);
        Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    } else {
        setWindowTitle(QStringLiteral("information"));
        setPointFont(Label1, 16);
        Label1->setAlignment(Qt::AlignCenter);
    }
    errorImage->setVisible(isErrorMessage);
    infoImage->setVisible(!isErrorMessage);
    fShownText = text;
}

bool TMessageDlg::dontShowAgain()
{
    return againCheckBox->isChecked();
}

void TMessageDlg::showMsgDialogModal()
{
    if (!modalDialogsAllowed()) {
        logInfo(fromQString(windowTitle()) + ": " + fShownText);
        return;
    }
    exec();
}

void TMessageDlg::hideShowAgainOption()
{
    againCheckBox->hide();
}

void TMessageDlg::showInputError(int number, const std::string& msg)
{
    againCheckBox->hide();
    const std::string numberLine = "Input Error (" + std::to_string(number) + " - for internal use only)";
    Label2->setText(QStringLiteral("Dear user,"));
    Label3->setText(QStringLiteral("please check if you performed an input error."));
    Label4->setText(screenText(msg));
    Label5->setText(toQString(numberLine));
    Label2->show();
    Label3->show();
    Label4->show();
    Label5->show();
    Label1->hide();
    errorImage->show();
    infoImage->hide();
    fShownText = "Dear user, please check if you performed an input error. " + msg + " " + numberLine;
}

void TMessageDlg::showInfo(int number, const std::string& addText)
{
    showInformationMessage(*this, number, addText);
}

TQVYesNoCancelDlg::TQVYesNoCancelDlg(QWidget* aParent) : QDialog(aParent)
{
    setObjectName(QStringLiteral("TQVYesNoCancelDlg"));
    setMinimumSize(351, 168);
    Panel = new QFrame(this);
    Panel->setObjectName(QStringLiteral("Panel"));
    Label1 = new QLabel(Panel);
    Label1->setWordWrap(true);
    Label1->setMinimumWidth(321);
    QFont f = font();
    f.setPixelSize(13);
    setFont(f);
    auto* inner = new QVBoxLayout(Panel);
    inner->setContentsMargins(8, 8, 8, 8);
    inner->addWidget(Label1, 1);
    BitBtn1 = new QPushButton(QStringLiteral("&Yes"), this);
    BitBtn3 = new QPushButton(QStringLiteral("&Cancel"), this);
    BitBtn2 = new QPushButton(QStringLiteral("&No"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {BitBtn1, BitBtn3, BitBtn2}) {
        b->setFixedSize(75, 25);
        b->setAutoDefault(false);
    }
    buttons->addWidget(BitBtn1);
    buttons->addStretch(1);
    buttons->addWidget(BitBtn3);
    buttons->addStretch(1);
    buttons->addWidget(BitBtn2);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(Panel, 1);
    outer->addLayout(buttons);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(kModalResultYes); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { done(kModalResultNo); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { done(kModalResultCancel); });
    roundPanelCorners(Panel, this);
    traceFormCreated("TQVYesNoCancelDlg");
}

void TQVYesNoCancelDlg::initDialog(const std::string& _text, const std::string& _caption, bool _showCancel)
{
    setWindowTitle(toQString(_caption));
    Label1->setText(screenText(_text));
    BitBtn3->setVisible(_showCancel);
    adjustSize();
}

int TQVYesNoCancelDlg::showDialogModal()
{
    if (!modalDialogsAllowed()) {
        logInfo(fromQString(windowTitle()) + ": " + fromQString(Label1->text()) + " (answered cancel)");
        return kModalResultCancel;
    }
    const int result = exec();
    return result == kModalResultYes || result == kModalResultNo ? result : kModalResultCancel;
}

void installYesNoCancelDialog()
{
    setYesNoCancelDialogCreator([] { return makeApplicationWidget<TQVYesNoCancelDlg>(); });
}

std::shared_ptr<TMessageDlg> createMessageDialog()
{
    return makeApplicationWidget<TMessageDlg>();
}

} // namespace lamivex
