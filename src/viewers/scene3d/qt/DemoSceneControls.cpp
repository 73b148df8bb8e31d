/*
 * Builds the control panels of the demonstration scenes and passes what the user enters to the
 * scenes through the shared TDemoHandOver. The plugins group asks the hand-over for a scene first
 * and then opens that scene's tool window, which is made on first use and reused afterwards. The
 * windows keep no scene pointer: every action fetches the current scene again and does nothing
 * when there is none, so a window may stay open while scenes come and go. Pauses are run by the
 * event loop through single-shot timers, so no call here blocks.
 */
#include "viewers/scene3d/qt/DemoSceneControls.h"

#include "app/services/MessageTable.h"
#include "viewers/scene3d/AniScript3D.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace lamivex {

// Returns at once; the step runs later from the event loop, even for a pause of 0. Qt drops the
// pending call if the context object is destroyed first, so a step may use what lives as long as
// that context.
void QtSceneClock::after(int aMs, std::function<void()> aThen)
{
    // A negative pause counts as none: -5 becomes 0.
    QTimer::singleShot(std::max(0, aMs), fContext, std::move(aThen));
}

// The start values are set before the signals are connected, so building the window changes
// nothing in a scene that already exists.
RiotsControlWindow::RiotsControlWindow(TDemoHandOver& aHandOver, TSceneModel& aModel, QWidget* aParent)
    : QWidget(aParent, Qt::Tool), fHandOver(aHandOver), fModel(aModel)
{
    setWindowTitle(tr("riots"));
    auto* layout = new QVBoxLayout(this);
    fPeople = new QComboBox(this);
    fPeople->addItems({tr("People 1"), tr("People 2")});
    fPeople->setCurrentIndex(1);
    fGovernment = new QComboBox(this);
    for (int i = 1; i <= 6; ++i)
        fGovernment->addItem(tr("Government %1").arg(i));
    fText = new QLineEdit(QString::fromUtf8(TRiotsScene::kHeadline), this);
    fMemo = new QPlainTextEdit(this);
    fHide = new QCheckBox(tr("hide"), this);
    fSetText = new QPushButton(tr("set text"), this);
    auto* movement = new QPushButton(tr("movement"), this);
    fSetMemo = new QPushButton(tr("set memo"), this);
    for (QWidget* w : std::initializer_list<QWidget*>{fPeople, fGovernment, fText, fSetText, fMemo, fSetMemo,
                                                      fHide, movement})
        layout->addWidget(w);
    // The scene is looked up when the signal arrives, not captured here, because each new scene
    // replaces the one before. A captured pointer could outlive its scene.
    connect(fPeople, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (TRiotsScene* s = scene())
            s->choosePeople(i);
    });
    connect(fGovernment, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (TRiotsScene* s = scene())
            s->chooseGovernment(i);
    });
    // The edits keep their texts in the scene.
    connect(fText, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (TRiotsScene* s = scene())
            s->text = t.toStdString();
    });
    // Unlike textEdited, textChanged also fires when the program sets the text, which is why
    // showScene() has to block this edit's signals.
    connect(fMemo, &QPlainTextEdit::textChanged, this, [this] {
        if (TRiotsScene* s = scene())
            s->memo = fMemo->toPlainText().toStdString();
    });
    // No text is passed along: the scene already holds what was typed, since the handler of the
    // edit stores each change as it happens.
    connect(fSetText, &QPushButton::clicked, this, [this] {
        if (TRiotsScene* s = scene())
            s->setText();
    });
    connect(fSetMemo, &QPushButton::clicked, this, [this] {
        if (TRiotsScene* s = scene())
            s->setMemo();
    });
    connect(movement, &QPushButton::clicked, this, [this] {
        if (TRiotsScene* s = scene())
            s->toggleMovement();
    });
    // Reacts to clicked and not to toggled, so only the user's click reaches the scene; the
    // setChecked() call in showScene() does not.
    connect(fHide, &QCheckBox::clicked, this, [this](bool on) {
        if (TRiotsScene* s = scene())
            s->setConesHidden(on);
    });
}

// Copies from the scene to the window, the reverse of the handlers above. Without a scene the
// window keeps what it shows.
void RiotsControlWindow::showScene()
{
    TRiotsScene* s = scene();
    if (!s)
        return;
    // Without the blockers, filling the controls would call choosePeople(), chooseGovernment() and
    // the memo handler and write back into the scene being read. The text edit needs none, because
    // setText() does not emit textEdited.
    const QSignalBlocker a(fPeople), b(fGovernment), c(fMemo);
    // Texture 1 on cone 0 selects the first entry; every other texture selects the second.
    fPeople->setCurrentIndex(s->coneTexture(0) == 1 ? 0 : 1);
    fGovernment->setCurrentIndex(std::clamp(s->coneTexture(1) - 3, 0, 4));
    fText->setText(QString::fromStdString(s->text));
    fMemo->setPlainText(QString::fromStdString(s->memo));
    fHide->setChecked(false);
}

SingleObjectWindow::SingleObjectWindow(TDemoHandOver& aHandOver, QWidget* aParent)
    : QWidget(aParent, Qt::Tool), fHandOver(aHandOver)
{
    setWindowTitle(tr("external object"));
    resize(265, 521);
    auto* layout = new QVBoxLayout(this);
    auto* movement = new QGroupBox(tr("movement"), this);
    auto* grid = new QGridLayout(movement);
    const char* rows[3] = {"x from:", "y from:", "z from:"};
    // The order of the boxes is a contract with start(): from and to alternate for x, y and z in 0
    // to 5, and box 6 holds the seconds. They start at 0, the spin box's default.
    for (std::size_t i = 0; i < 7; ++i) {
        numberBoxes[i] = new QSpinBox(movement);
        numberBoxes[i]->setRange(-1000, 1000);
    }
    // Row r takes boxes 2r and 2r + 1, so the y row (r = 1) shows boxes 2 and 3.
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(new QLabel(tr(rows[r]), movement), r, 0);
        grid->addWidget(numberBoxes[std::size_t(2 * r)], r, 1);
        grid->addWidget(new QLabel(tr("to:"), movement), r, 2);
        grid->addWidget(numberBoxes[std::size_t(2 * r + 1)], r, 3);
    }
    grid->addWidget(new QLabel(tr("in"), movement), 3, 0);
    grid->addWidget(numberBoxes[6], 3, 1);
    grid->addWidget(new QLabel(tr("seconds"), movement), 3, 2);
    layout->addWidget(movement);
    auto* dimension = new QGroupBox(tr("dimension"), this);
    auto* dimLayout = new QHBoxLayout(dimension);
    dimLayout->addWidget(new QLabel(tr("size:"), dimension));
    fSize = new QDoubleSpinBox(dimension);
    fSize->setRange(1, 1000);
    fSize->setValue(10);
    dimLayout->addWidget(fSize);
    layout->addWidget(dimension);
    auto* play = new QGroupBox(tr("play"), this);
    auto* playLayout = new QHBoxLayout(play);
    auto* start = new QPushButton(tr("start"), play);
    fReverse = new QCheckBox(tr("reverse"), play);
    fEndless = new QCheckBox(tr("endless"), play);
    playLayout->addWidget(start);
    playLayout->addWidget(fReverse);
    playLayout->addWidget(fEndless);
    layout->addWidget(play);
    auto* image = new QGroupBox(tr("image"), this);
    auto* imageLayout = new QVBoxLayout(image);
    auto* load = new QPushButton(tr("load image"), image);
    fImage = new QLabel(image);
    fImage->setMinimumHeight(80);
    fImage->setAlignment(Qt::AlignCenter);
    imageLayout->addWidget(load);
    imageLayout->addWidget(fImage, 1);
    layout->addWidget(image, 1);
    // The explicit this-> is needed because the local button named start hides the method of the
    // same name.
    connect(start, &QPushButton::clicked, this, [this] { this->start(); });
    connect(load, &QPushButton::clicked, this, [this] {
        // Not modal: nothing waits on the dialog.
        auto* dialog =
            new QFileDialog(this, tr("load image"), QString(), tr("Pictures (*.png *.jpg *.jpeg *.bmp)"));
        // open() returns immediately, so the dialog must outlive this handler; it deletes itself
        // once closed.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setFileMode(QFileDialog::ExistingFile);
        connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& f) { loadImage(f); });
        dialog->open();
    });
}

// Also returns false when there is no external-object scene, even for a readable picture. In both
// cases the preview and the scene stay as they were.
bool SingleObjectWindow::loadImage(const QString& aFile)
{
    TSingleObjectScene* scene = fHandOver.singleObject();
    QImage picture(aFile);
    if (!scene || picture.isNull())
        return false;
    // The preview is a scaled copy that fits the label's present width and its minimum height of
    // 80; the picture itself keeps its size for the steps below.
    fImage->setPixmap(QPixmap::fromImage(picture.scaled(fImage->width(), fImage->minimumHeight(),
                                                        Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // At most 1024 pixels a side on the sphere.
    if (picture.width() > 1024 || picture.height() > 1024)
        picture = picture.scaled(1024, 1024, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The row copy below reads each pixel as one 32-bit QRgb, which holds only in a 32-bit format
    // such as this one.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    TStagePicture p{picture.width(), picture.height(), {}};
    // A picture of 2000 by 1000 arrives here as 1024 by 512, so 524288 pixels are reserved.
    p.argb.reserve(std::size_t(p.width) * std::size_t(p.height));
    // Copied row by row from the top, so the rows follow each other in the array without any
    // padding.
    for (int y = 0; y < p.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        p.argb.insert(p.argb.end(), row, row + p.width);
    }
    scene->setPicture(std::move(p));
    return true;
}

// Reads the boxes at the moment of the call, so later edits have no effect until the next start.
void SingleObjectWindow::start()
{
    TSingleObjectScene* scene = fHandOver.singleObject();
    if (!scene)
        return;
    TSingleObjectScene::TMovement m;
    for (std::size_t i = 0; i < 3; ++i) {
        m.from[i] = numberBoxes[2 * i]->value();
        m.to[i] = numberBoxes[2 * i + 1]->value();
    }
    m.seconds = numberBoxes[6]->value();
    m.size = fSize->value();
    m.reverse = fReverse->isChecked();
    m.endless = fEndless->isChecked();
    scene->start(m);
}

DemoPluginsGroup::DemoPluginsGroup(TDemoHandOver& aHandOver, TSceneModel& aModel, QWidget* aParent)
    : QGroupBox(tr("plugins"), aParent), fHandOver(aHandOver), fModel(aModel)
{
    auto* grid = new QGridLayout(this);
    fMarket = new QPushButton(tr("market calc"), this);
    fMarket->setEnabled(false);
    fFast = new QCheckBox(tr("fast"), this);
    grid->addWidget(fMarket, 0, 0);
    grid->addWidget(fFast, 0, 1);
    const char* defaults[8] = {"3,1", "0", "0,5", "-2,2", "-1", "4,3", "-4", "0"};
    // Even indices hold x and odd ones z, so edits 4 and 5 are one sphere: rows 1 and 2 of column
    // 2.
    for (std::size_t i = 0; i < 8; ++i) {
        positionEdits[i] = new QLineEdit(QString::fromLatin1(defaults[i]), this);
        // Four columns of two: a sphere's x above its z.
        grid->addWidget(positionEdits[i], 1 + int(i % 2), int(i / 2));
    }
    grid->addWidget(new QLabel(tr("speed:"), this), 3, 0);
    fSpeed = new QSpinBox(this);
    fSpeed->setRange(10, 2000);
    fSpeed->setValue(400);
    grid->addWidget(fSpeed, 3, 1);
    fRiots = new QPushButton(tr("riots"), this);
    fRiots->setEnabled(false);
    fExternal = new QPushButton(tr("external object"), this);
    grid->addWidget(fRiots, 4, 0);
    grid->addWidget(fExternal, 4, 1);
    fMessage = new QLabel(this);
    // The message repeats what the user typed, so it is shown literally and never read as rich
    // text.
    fMessage->setTextFormat(Qt::PlainText);
    fMessage->setWordWrap(true);
    grid->addWidget(fMessage, 5, 0, 1, 4);
    connect(fMarket, &QPushButton::clicked, this, [this] { marketCalc(); });
    connect(fRiots, &QPushButton::clicked, this, [this] { riots(); });
    connect(fExternal, &QPushButton::clicked, this, [this] { externalObject(); });
}

// All eight positions must be readable before the hand-over is called. The first one that is not
// ends the call, and the values read so far are dropped with the local inputs.
bool DemoPluginsGroup::marketCalc()
{
    TMarketInputs in;
    for (std::size_t i = 0; i < 8; ++i)
        if (!readScriptNumber(positionEdits[i]->text().toStdString(), in.positions[i])) {
            // The last two texts are filled in by one arg() call, so a typed "%3" is shown as it
            // stands and not taken for a place marker.
            fMessage->setText(QStringLiteral("(%1) %2%3")
                                  .arg(kMsgDemoPositionNoNumber)
                                  .arg(QString::fromStdString(getMessageText(kMsgDemoPositionNoNumber)),
                                       positionEdits[i]->text()));
            return false;
        }
    // Removes the message of an earlier failed attempt.
    fMessage->clear();
    in.speed = fSpeed->value();
    in.fast = fFast->isChecked();
    fHandOver.marketCalc(in);
    return true;
}

// The hand-over comes first, so that showScene() fills the window from the scene current after
// that call. It runs on every call because a reused window still shows the previous scene's
// values.
void DemoPluginsGroup::riots()
{
    fHandOver.riots();
    if (!fRiotsWindow)
        fRiotsWindow = new RiotsControlWindow(fHandOver, fModel, this);
    fRiotsWindow->showScene();
    fRiotsWindow->show();
}

void DemoPluginsGroup::externalObject()
{
    fHandOver.externalObject();
    // The pointer is a QPointer and turns null if the window is destroyed, so a new one is then
    // made. A reused window keeps the numbers last entered.
    if (!fSingleWindow)
        fSingleWindow = new SingleObjectWindow(fHandOver, this);
    fSingleWindow->show();
}

} // namespace lamivex
