/*
 * Plays an animation list step by step and shows the current step in the selected view, with its
 * values in rows below the controls. A click or a timer tick goes to the player, which answers
 * through two handlers: one refreshes the buttons and the frame field, the other redraws the
 * selected view and fills the value rows. The constructor makes the controls and createPage the 2D
 * and 3D views; initPanel must set the list before setAniPanelConfig passes it on with the field.
 * A values-only panel leaves those two views out and asks its context for a redraw instead.
 */
#include "views/animation/qt/AnimationPanelForm.h"

#include "app/widgets/MessageDialog.h"
#include "app/widgets/NativeControls.h"
#include "app/widgets/qt/NativeControlsQt.h"
#include "app/widgets/qt/WindowPlacementQt.h"
#include "core/params/AnimationList.h"
#include "core/params/MaterialParam.h"
#include "core/params/PublicValues.h"
#include "data/curves/TembrikCurve.h"
#include "data/fields/QVField.h"
#include "persistence/GlobalAccessors.h"
#include "views/fieldplot/qt/GraphComplete.h"
#include "views/results/qt/StackedPlaneForm.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace lamivex {

namespace {

QString toQ(const std::string& s)
{
    return QString::fromStdString(s);
}

// The timer of the panel as the player sees it.
class TQtAniTimer : public IAniTimer {
public:
    // The timer is borrowed: it stays a child of the panel, and the adapter never deletes it.
    explicit TQtAniTimer(QTimer* aTimer) : fTimer(aTimer) {}
    void start() override { fTimer->start(); }
    void stop() override { fTimer->stop(); }
    bool isActive() const override { return fTimer->isActive(); }
    void setInterval(int aMilliseconds) override { fTimer->setInterval(aMilliseconds); }
    int interval() const override { return fTimer->interval(); }

private:
    QTimer* fTimer;
};

// The player pictures, 24 x 23: a dark symbol on a light rounded plate; the
// inactive stop is grey, the active endless loop green.
QIcon drawPlayerIcon(TPlayerPicture aPicture)
{
    QPixmap pix(24, 23);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const bool inactive = aPicture == TPlayerPicture::stopi || aPicture == TPlayerPicture::endlessinactiven;
    // The inactive endless loop falls through to the blue here, but its branch below replaces it
    // with a darker grey, so the 160 grey is used by stopi alone.
    const QColor ink = aPicture == TPlayerPicture::stopi            ? QColor(160, 160, 160)
                       : aPicture == TPlayerPicture::endlessactiven ? QColor(0, 130, 60)
                                                                    : QColor(40, 60, 110);
    p.setPen(QPen(inactive ? QColor(190, 190, 190) : QColor(120, 140, 180), 1));
    p.setBrush(QColor(245, 247, 252));
    p.drawRoundedRect(QRectF(0.5, 0.5, 23, 22), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    switch (aPicture) {
    case TPlayerPicture::forwardn: {
        const QPointF pts[3] = {{8, 5}, {18, 11.5}, {8, 18}};
        p.drawPolygon(pts, 3);
        break;
    }
    case TPlayerPicture::backwardn: {
        const QPointF pts[3] = {{16, 5}, {6, 11.5}, {16, 18}};
        p.drawPolygon(pts, 3);
        break;
    }
    case TPlayerPicture::pausen:
        p.drawRect(QRectF(7, 5, 3.5, 13));
        p.drawRect(QRectF(13.5, 5, 3.5, 13));
        break;
    case TPlayerPicture::stopn:
    case TPlayerPicture::stopi:
        p.drawRect(QRectF(7, 6, 10, 10));
        break;
    case TPlayerPicture::endlessactiven:
    case TPlayerPicture::endlessinactiven: {
        p.setPen(QPen(inactive ? QColor(110, 110, 110) : ink, 2));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. The
        // arc starts at 30 degrees and runs for 300, which leaves a gap of 60 degrees at the right
        // beside the arrow head.
        p.drawArc(QRectF(5, 6, 14, 11), 30 * 16, 300 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(inactive ? QColor(110, 110, 110) : ink);
        const QPointF pts[3] = {{15, 3.5}, {20.5, 7}, {15, 10}};
        p.drawPolygon(pts, 3);
        break;
    }
    }
    return QIcon(pix);
}

// The settings and the save-table pictures, 17 x 17.
QIcon smallIcon(bool aOptions)
{
    QPixmap pix(17, 17);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 60, 110), 1.4));
    if (aOptions) {
        for (int i = 0; i < 3; ++i) {
            // Three slider lines at y 4, 8.5 and 13; the knob of the middle one sits at x 10, the
            // others at x 6.
            const double y = 4 + 4.5 * i;
            p.drawLine(QPointF(2, y), QPointF(15, y));
            p.setBrush(QColor(245, 247, 252));
            p.drawEllipse(QPointF(i == 1 ? 10 : 6, y), 2, 2);
        }
    } else {
        p.setBrush(QColor(245, 247, 252));
        p.drawRect(QRectF(2.5, 2.5, 12, 12));
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(2.5, 6 + 3 * i), QPointF(14.5, 6 + 3 * i));
        p.drawLine(QPointF(7, 2.5), QPointF(7, 14.5));
    }
    return QIcon(pix);
}

QToolButton* pictureButton(QWidget* aParent, const char* aName, const char* aHint, int aSize)
{
    auto* b = new QToolButton(aParent);
    b->setObjectName(aName);
    b->setToolTip(aHint);
    b->setAutoRaise(true);
    // Size 25 stands for a player button with a 24 x 23 picture; any other size gets a 17 x 17
    // picture, whatever the button measures.
    b->setIconSize(QSize(aSize == 25 ? 24 : 17, aSize == 25 ? 23 : 17));
    b->setFixedSize(aSize, aSize);
    return b;
}

} // namespace

// ---------------------------------------------------------------- value box

TStepValueBoxWidget::TStepValueBoxWidget(QWidget* aParent) : QWidget(aParent)
{
    setObjectName("ScrollBox1");
    QFont bold = font();
    bold.setPixelSize(13);
    bold.setBold(true);
    // Rows count from 1 in the box logic and from 0 in the two label arrays, so each array access
    // subtracts one.
    for (int r = 1; r <= kValueRowCount; ++r) {
        auto* name = new QLabel(toQ(valueRowName(r)), this);
        auto* value = new QLabel(this);
        name->setFont(bold);
        value->setFont(bold);
        value->setObjectName(QString("valueLabel%1").arg(r));
        fNames[static_cast<std::size_t>(r - 1)] = name;
        fValues[static_cast<std::size_t>(r - 1)] = value;
    }
    place();
}

// Puts the labels where fBox wants them and fits the widget to its last visible row: a last row at
// top 100 gives a height of 124. Hidden rows do not count. The scroll area does not resize this
// widget, so without the resize here its scroll range would be stale.
void TStepValueBoxWidget::place()
{
    int bottom = 0;
    for (int r = 1; r <= kValueRowCount; ++r) {
        const auto i = static_cast<std::size_t>(r - 1);
        const bool visible = fBox.isRowVisible(r);
        fNames[i]->setVisible(visible);
        fValues[i]->setVisible(visible);
        fNames[i]->setGeometry(8, fBox.rowTop(r), 136, 20);
        fValues[i]->setGeometry(144, fBox.rowTop(r), 84, 20);
        if (visible)
            bottom = std::max(bottom, fBox.rowTop(r) + 24);
    }
    setMinimumSize(228, bottom);
    resize(228, bottom);
}

// Changes the texts alone; which rows are visible and where they stand stays as the last
// arrangeLabels left it.
void TStepValueBoxWidget::setlabels(const TForcesRecord& aForces, bool aShowRadius)
{
    fBox.setlabels(aForces, aShowRadius);
    for (int r = 1; r <= kValueRowCount; ++r)
        fValues[static_cast<std::size_t>(r - 1)]->setText(toQ(fBox.rowValue(r)));
}

void TStepValueBoxWidget::arrangeLabels(const TShowValuesRecord& aOptions)
{
    fBox.arrangeLabels(aOptions);
    place();
}

// ---------------------------------------------------------------- panel

TAnimationPanelForm::TAnimationPanelForm(TAnimationPanelContext aContext, bool aHideViews, QWidget* aParent)
    : QWidget(aParent), fContext(std::move(aContext)), fHideViews(aHideViews), fTimer(new QTimer(this)),
      fTimerAdapter(std::make_shared<TQtAniTimer>(fTimer)), fPlayer(fTimerAdapter)
{
    setObjectName(aHideViews ? "TAniPanelOnlyValues" : "AnimationPanel");
    setWindowTitle("Animation Control Panel");
    setWindowFlag(Qt::Tool);
    setMinimumSize(250, 500);
    // The minimum width of 250 set above wins over the 234 here, and buildControls widens the
    // panel further for the value rows.
    resize(234, 620);
    // The views hold the panel as their access; the panel outlives them.
    fSelfAccess = std::shared_ptr<IAnimationPanelAccess>(std::shared_ptr<void>(), this);
    // From here on, callbacks the context left empty get a default that asks the program's global
    // objects, so options, showRadius, designControl, material and fieldLoaded are later called
    // without a check. The others, such as reopen or showOptions, may stay empty and are tested at
    // each use.
    if (!fContext.options)
        fContext.options = [] {
            auto s = getProjectSettings();
            auto o = s ? s->getAnimationPanelSettings() : nullptr;
            return o ? o->getOptions() : defaultShowValues();
        };
    if (!fContext.showRadius)
        fContext.showRadius = [] {
            auto s = getProjectSettings();
            auto a = s ? s->getAnimationSettings() : nullptr;
            return a ? a->showRadius() : true;
        };
    if (!fContext.designControl)
        fContext.designControl = createDesignControl;
    if (!fContext.material)
        fContext.material = [] { return static_cast<const TMaterialParam*>(getPublicMaterialParam()); };
    if (!fContext.fieldLoaded)
        fContext.fieldLoaded = [] { return getPublicField() != nullptr; };
    // Asked for once. The null object stands in when the context has no pin animation or returns
    // none, so fPin can be used without a test.
    fPin = fContext.pinAnimation ? fContext.pinAnimation() : nullptr;
    if (!fPin)
        fPin = createNullPinAnimation();
    connect(fTimer, &QTimer::timeout, this, [this] { onTimer(); });
    fPlayer.setStateHandler([this] { updatePlayerControls(); });
    fPlayer.setStepShownHandler([this] { stepShown(); });
    buildControls();
}

TAnimationPanelForm::~TAnimationPanelForm()
{
    // Both handlers capture this panel and reach its widgets, so they are dropped before the timer
    // is stopped and the views are deleted.
    fPlayer.setStateHandler(nullptr);
    fPlayer.setStepShownHandler(nullptr);
    fTimer->stop();
    // The views are windows of their own or sit on tabs; they go with the panel.
    delete fAni2d.data();
    // A values-only panel never made the views; deleting their null pointers does nothing.
    delete fAni3d.data();
}

// Makes every control at fixed coordinates on fPanel, which gets its own size only in createPage.
// createPage and hide3DOptions move these controls relative to the positions given here, so a
// changed coordinate has to be checked there too.
void TAnimationPanelForm::buildControls()
{
    fPanel = new QWidget(this);
    fPanel->setObjectName("Panel");
    fPanel->setAutoFillBackground(true);
    QPalette pal = fPanel->palette();
    pal.setColor(QPalette::Window, QColor(236, 240, 247));
    fPanel->setPalette(pal);
    // The radio buttons share fPanel as their parent, which makes them exclusive: checking one
    // unchecks the others without further code.
    const auto radio = [this](const char* name, const char* text, int top) {
        auto* r = new QRadioButton(text, fPanel);
        r->setObjectName(name);
        r->setGeometry(8, top, 210, 20);
        return r;
    };
    fRadio2D = radio("RadioButton2D", "2D Animation", 8);
    fRadio3D = radio("RadioButton3D", "3D Animation", 28);
    fRadio3DTwoSide = radio("RadioButton3DTwoSide", "3D Animation (two side)", 48);
    fRadio3DThreeSide = radio("RadioButton3dThreeSide", "3D Animation (three side)", 68);
    // The start states and values are set before the signals are connected below, so building the
    // panel calls neither the player nor a view.
    fRadio2D->setChecked(true);
    fRadio3DTwoSide->setEnabled(false);
    fRadio3DThreeSide->setEnabled(false);
    fShowIndenter = new QCheckBox("show 3D topography", fPanel);
    fShowIndenter->setObjectName("ShowIndenterCheckBox");
    fShowIndenter->setGeometry(8, 90, 210, 20);
    fShowIndenter->setVisible(false);
    fChangeDirection = new QCheckBox("change direction", fPanel);
    fChangeDirection->setObjectName("CheckBox1");
    fChangeDirection->setGeometry(8, 112, 210, 20);
    fSpeedLabel = new QLabel("speed:", fPanel);
    fSpeedLabel->setGeometry(8, 138, 50, 20);
    fSpeed = new QSlider(Qt::Horizontal, fPanel);
    fSpeed->setObjectName("AniTrackBar");
    fSpeed->setRange(0, 20);
    fSpeed->setValue(5);
    fSpeed->setGeometry(60, 138, 160, 22);
    fBackwardButton = pictureButton(fPanel, "backwardImage", "play backward", 25);
    fForward = pictureButton(fPanel, "forwardImage", "play forward", 25);
    fStop = pictureButton(fPanel, "stopImage", "stop animation", 25);
    fEndlessButton = pictureButton(fPanel, "endlessImage", "endless", 25);
    int x = 8;
    for (QToolButton* b : {fBackwardButton, fForward, fStop, fEndlessButton}) {
        b->move(x, 168);
        x += 32;
    }
    fFrameCaption = new QLabel("frame:", fPanel);
    fFrameCaption->setGeometry(8, 204, 45, 20);
    fFrameSpin = new QSpinBox(fPanel);
    fFrameSpin->setObjectName("FrameSpinEdit");
    fFrameSpin->setRange(1, 100);
    fFrameSpin->setValue(1);
    fFrameSpin->setGeometry(56, 202, 60, 24);
    fFrameLabel = new QLabel("of 100", fPanel);
    fFrameLabel->setObjectName("FrameLabel");
    fFrameLabel->setGeometry(122, 204, 60, 20);
    fExportButton = pictureButton(fPanel, "exportImage", "export results", 17);
    fExportButton->setIcon(smallIcon(false));
    fExportButton->setCursor(Qt::PointingHandCursor);
    fExportButton->move(190, 205);
    const char* scaleNames[3] = {"ScaleXEdit", "ScaleYEdit", "ScaleZEdit"};
    const char* scaleTexts[3] = {"scale dx:", "scale dy:", "scale dz:"};
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        fScaleLabels[k] = new QLabel(scaleTexts[i], fPanel);
        fScaleLabels[k]->setGeometry(8, 236 + 26 * i, 70, 20);
        fScaleEdits[k] = new QLineEdit("1", fPanel);
        fScaleEdits[k]->setObjectName(scaleNames[i]);
        fScaleEdits[k]->setGeometry(80, 234 + 26 * i, 80, 22);
    }
    fOptionsButton =
        pictureButton(fPanel, "optionsImage", "define which values are shown during the animation", 17);
    fOptionsButton->setIcon(smallIcon(true));
    fOptionsButton->move(190, 290);
    fScroll = new QScrollArea(fPanel);
    fScroll->setFrameShape(QFrame::NoFrame);
    fScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fScroll->setWidgetResizable(false);
    fValueBox = new TStepValueBoxWidget;
    // The box is made without a parent because the scroll area takes ownership of it here.
    fScroll->setWidget(fValueBox);
    fScroll->viewport()->setAutoFillBackground(false);
    fValueBox->setAutoFillBackground(false);
    // Wide enough for the value rows beside the column's scroll bar, so no
    // value ("3.333 mN") is cut.
    const int rows =
        fValueBox->width() + 2 * 8 + 8 + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, fScroll);
    // With a scroll bar of 16 pixels the sum is 228 + 16 + 8 + 16 = 268. Of that width fPanel gets
    // 252 and the scroll area 244, and beside the bar exactly the 228 of the value box remain.
    if (rows > minimumWidth()) {
        setMinimumWidth(rows);
        resize(rows, height());
    }

    connect(fForward, &QToolButton::clicked, this, [this] { fPlayer.forwardClick(); });
    connect(fBackwardButton, &QToolButton::clicked, this, [this] { fPlayer.backwardClick(); });
    connect(fStop, &QToolButton::clicked, this, [this] { fPlayer.stopClick(); });
    // The click may change the player's direction flag as well, so the check box is brought in
    // line. Its signal is blocked, or toggled would send the same value back to the player.
    connect(fEndlessButton, &QToolButton::clicked, this, [this] {
        fPlayer.endlessClick();
        const QSignalBlocker block(fChangeDirection);
        fChangeDirection->setChecked(fPlayer.isChangeDirection());
    });
    connect(fChangeDirection, &QCheckBox::toggled, this, [this](bool on) { fPlayer.setChangeDirection(on); });
    connect(fSpeed, &QSlider::valueChanged, this, [this](int pos) { fPlayer.setSpeedPosition(pos); });
    // With a list, a value equal to the player's own frame is dropped, so the field does not echo
    // a frame the player already shows. Without a list each change is passed on.
    connect(fFrameSpin, &QSpinBox::valueChanged, this, [this](int v) {
        if (!fPlayer.hasList() || v != fPlayer.frame())
            fPlayer.frameEdited(v);
    });
    // The radio buttons use clicked, which Qt does not emit for setChecked. Code can therefore
    // select a view without opening windows; where the click's effect is wanted too, as in
    // showPanel, the handler is called directly.
    connect(fRadio2D, &QRadioButton::clicked, this, [this] { radio2DClicked(); });
    connect(fRadio3D, &QRadioButton::clicked, this, [this] { showViewPages(false, true, false); });
    connect(fRadio3DTwoSide, &QRadioButton::clicked, this, [this] { showViewPages(false, false, true); });
    connect(fRadio3DThreeSide, &QRadioButton::clicked, this, [this] { showViewPages(false, false, false); });
    connect(fExportButton, &QToolButton::clicked, this, [this] { exportStepValues(); });
    connect(fShowIndenter, &QCheckBox::clicked, this, [this] { showIndenterClicked(); });
    // The dialog may have changed which values are wanted, so the rows are arranged anew after it
    // in either case.
    connect(fOptionsButton, &QToolButton::clicked, this, [this] {
        if (fContext.showOptions) {
            fContext.showOptions();
        } else if (auto s = getProjectSettings()) {
            s->selectAnimationSettings();
            s->showFormularModal();
        }
        arrangeValueLabels();
    });
    updatePlayerControls();
}

// Second step of the construction: sizes the inner panel, makes the views and places the value
// rows. It has to run before the panel is used, since until then resizeEvent does no layout and
// the 2D and 3D views are null.
void TAnimationPanelForm::createPage()
{
    fNotCreated = false;
    fShowIndenter->setEnabled(false);
    fPanel->setGeometry(8, 8, width() - 16, height() - 16);
    // The third scale label stands at 236 + 2 * 26 = 288, so the value rows start at 320, below
    // the scale edits.
    int boxTop = fScaleLabels[2]->y() + 32;
    if (fHideViews) {
        for (QWidget* w : std::initializer_list<QWidget*>{
                 fRadio2D, fRadio3D, fRadio3DTwoSide, fRadio3DThreeSide, fShowIndenter, fChangeDirection,
                 fSpeedLabel, fOptionsButton, fSpeed, fBackwardButton, fForward, fStop, fEndlessButton})
            w->hide();
        // With the player and the scales hidden, the frame row moves to the top and the value rows
        // follow at 30. The x positions are kept.
        fFrameCaption->move(fFrameCaption->x(), 10);
        fFrameLabel->move(fFrameLabel->x(), 10);
        fFrameSpin->move(fFrameSpin->x(), 9);
        fExportButton->move(fExportButton->x(), 11);
        for (int i = 0; i < 3; ++i) {
            fScaleLabels[static_cast<std::size_t>(i)]->hide();
            fScaleEdits[static_cast<std::size_t>(i)]->hide();
        }
        boxTop = 30;
    } else {
        // These two exist only in this branch. The methods that forward to them test the pointer
        // first, which lets a values-only panel take the same calls.
        fAni2d = new GraphComplete;
        fAni2d->setObjectName("AnimationGraph2D");
        fAni2d->initDesignForAnimation(fSelfAccess);
        // The 2D view offers its two video exports.
        fAni2d->enableAnimationSaveButtons();
        fAni3d = new TStackedPlaneForm;
        fAni3d->setObjectName("AnimationGraph3D");
        fAni3d->setAnimationPanel(fSelfAccess);
        fAni3d->setAniMode(true);
    }
    // At a panel height of 620, fPanel is 604 high and the rows from 320 on get 604 - 320 - 8 =
    // 276. The floor of 40 keeps the area usable, and its height positive, in a low window.
    fScroll->setGeometry(4, boxTop, fPanel->width() - 8, std::max(fPanel->height() - boxTop - 8, 40));
    arrangeValueLabels();
    enableScaleEdits();
}

// The scale edits can be used only when there is a design control and it reports them as enabled;
// a null control disables them.
void TAnimationPanelForm::enableScaleEdits()
{
    const std::shared_ptr<IDesignControl> design = fContext.designControl();
    for (QLineEdit* edit : fScaleEdits)
        edit->setEnabled(design && design->enabledInThisEdition(true));
}

void TAnimationPanelForm::resizeEvent(QResizeEvent* aEvent)
{
    QWidget::resizeEvent(aEvent);
    if (fNotCreated)
        return;
    // The same margins as in createPage, but with the current top of the scroll area, so the
    // places chosen by values-only mode or hide3DOptions survive a resize.
    fPanel->setGeometry(8, 8, width() - 16, height() - 16);
    fScroll->setGeometry(fScroll->x(), fScroll->y(), fPanel->width() - 8,
                         std::max(fPanel->height() - fScroll->y() - 8, 40));
}

// Draws a picture at its first use and keeps it, because updatePlayerControls asks for four of
// them at each change of the player's state.
const QIcon& TAnimationPanelForm::playerIcon(TPlayerPicture aPicture)
{
    QIcon& icon = fPlayerIcons.at(static_cast<std::size_t>(aPicture));
    if (icon.isNull())
        icon = drawPlayerIcon(aPicture);
    return icon;
}

// Brings the controls in line with the player. It runs as the player's state handler and once at
// the end of building and of initPanel.
void TAnimationPanelForm::updatePlayerControls()
{
    const bool playing = fPlayer.isPlaying();
    fStop->setEnabled(playing || !fPlayer.hasList());
    fStop->setIcon(playerIcon(fPlayer.stopPicture()));
    fForward->setIcon(playerIcon(fPlayer.forwardPicture()));
    fBackwardButton->setIcon(playerIcon(fPlayer.backwardPicture()));
    fEndlessButton->setIcon(playerIcon(fPlayer.endlessPicture()));
    {
        // Without the blocker, setting the range or the value would emit valueChanged and come
        // back to the player as an edit by the user.
        const QSignalBlocker block(fFrameSpin);
        // The maximum goes first because the spin box clamps its value: going from 10 frames to 50
        // with frame 30 shown, the reverse order would leave 10 in the field. It is at least 1,
        // since a maximum of 0 would pull the minimum down as well.
        fFrameSpin->setMaximum(std::max(fPlayer.frameMaximum(), 1));
        fFrameSpin->setValue(fPlayer.frame());
    }
    const bool enabled = fPlayer.playerEnabled();
    fFrameSpin->setEnabled(enabled && !playing);
    for (QWidget* w :
         std::initializer_list<QWidget*>{fForward, fBackwardButton, fEndlessButton, fChangeDirection, fSpeed})
        w->setEnabled(enabled);
    // Has the last word over the stop state set at the top, which enables the button without a
    // list.
    if (!enabled)
        fStop->setEnabled(false);
}

void TAnimationPanelForm::onTimer()
{
    fPlayer.tick();
}

// The player's handler for a new step, also called directly after a change of view. The
// values-only panel has no view to redraw and tells its context instead; the value rows are filled
// in both cases.
void TAnimationPanelForm::stepShown()
{
    if (fHideViews) {
        if (fContext.conditionsRedraw)
            fContext.conditionsRedraw();
    } else {
        redrawSelectedView();
        if (fShowIndenter->isChecked())
            fPin->refresh(fPlayer.step());
    }
    showFrameValues();
}

void TAnimationPanelForm::showIndenterClicked()
{
    const bool checked = fShowIndenter->isChecked();
    fPin->setVisibility(checked);
    // Cleared on checking and unchecking alike, and before the refresh below, so that the refresh
    // starts with the surface marked as not drawn.
    fPin->setSurfaceDrawn(false);
    if (checked)
        fPin->refresh(fPlayer.step());
}

void TAnimationPanelForm::setShowIndenterCBChecked(bool aCheck)
{
    // Sets the tick only. The check box reacts to clicked, which setChecked does not emit, so the
    // pin's visibility is not changed here.
    fShowIndenter->setChecked(aCheck);
}

void TAnimationPanelForm::setScratchFields(IQVField* aLeft, IQVField* aRight)
{
    if (fAni2d)
        fAni2d->setTopoFields(aLeft, aRight);
}

void TAnimationPanelForm::setAddFieldsCalculated(bool aCalculated)
{
    // The flag reaches the 2D view only in the scratch animation mode; otherwise the call has no
    // effect.
    if (fAni2d && isScratchAnimationMode())
        fAni2d->setAddFieldsCalculated(aCalculated);
}

// Hands the field to both 3D views without redrawing them; fillConfig3DViews is the call that also
// redraws.
void TAnimationPanelForm::useField3DView(IQVField* aField)
{
    if (fAni3d)
        fAni3d->setField(aField);
    fAni3dTwoSide.getPage().setField(aField);
}

// Takes the public field rather than fActField, and refreshes both 3D views whichever radio button
// is checked.
void TAnimationPanelForm::fillConfig3DViews()
{
    IQVField* field = getPublicField();
    if (fAni3d) {
        fAni3d->setField(field);
        fAni3d->fillConfig();
    }
    fAni3dTwoSide.getPage().setField(field);
    fAni3dTwoSide.getPage().redrawForAnimation();
}

// Redraws just the view that is selected, which keeps the work of a timer tick small. The 2D view
// is the remaining case and also needs a field, so before setAniPanelConfig has given one nothing
// is drawn there.
void TAnimationPanelForm::redrawSelectedView()
{
    if (fRadio3D->isChecked()) {
        if (fAni3d)
            fAni3d->fillConfig();
    } else if (fRadio3DTwoSide->isChecked()) {
        fAni3dTwoSide.getPage().redrawForAnimation();
    } else if (fAni2d && fActField) {
        fAni2d->redrawForAnimation();
    }
}

void TAnimationPanelForm::showFrameValues()
{
    if (!fAniList)
        return;
    // Frames count from 1 and list items from 0, so frame 1 reads item 0. If the list has no such
    // item, the rows keep their last values.
    const TAniListItem* item = fAniList->getAniItem(fPlayer.frame() - 1);
    if (!item)
        return;
    // Without a material the load values still show; the modulus reads 0.
    static const TMaterialParam noMaterial(1);
    const TMaterialParam* mat = fContext.material();
    if (!mat)
        mat = &noMaterial;
    fValueBox->setlabels(fAniList->getAniStepValues(*item, *mat), fContext.showRadius());
}

void TAnimationPanelForm::arrangeValueLabels()
{
    fValueBox->arrangeLabels(fContext.options());
}

int TAnimationPanelForm::shownStep() const
{
    if (!fAniList)
        return fPlayer.step();
    // The step is held inside the list: with 10 items it lies between 0 and 9. The inner max
    // covers an empty list, where size - 1 is -1 and std::clamp would get an upper bound below its
    // lower one.
    return std::clamp(fPlayer.step(), 0, std::max(0, fAniList->getAniListSize() - 1));
}

void TAnimationPanelForm::setFrame(int aFrame)
{
    fPlayer.setFrame(aFrame);
}

// Starts over with another list, or with none when null is passed. The pointer is kept but not
// owned, so the list has to stay alive until another one is set. The views do not get it here but
// in setAniPanelConfig.
void TAnimationPanelForm::initPanel(TAnimationList* aAniList)
{
    fAniList = aAniList;
    // Has to come before the frame label, whose text is read back from the player's size.
    fPlayer.initList(aAniList ? aAniList->getAniListSize() : 0);
    fFrameLabel->setText(QString("of %1").arg(fPlayer.size()));
    fShowIndenter->setChecked(false);
    arrangeValueLabels();
    updatePlayerControls();
}

void TAnimationPanelForm::initPanel(const TAnimationList* aAniList)
{
    initPanel(const_cast<TAnimationList*>(aAniList));
}

// Passes the list and the field to the views and sets which ones can be chosen. Dimension 3
// enables the 3D choices, any other value disables them. A 3D button that was checked stays
// checked while disabled; showPanel then falls back to 2D.
void TAnimationPanelForm::setAniPanelConfig(int aDimension, IQVField* aActField)
{
    fActField = aActField;
    if (fAni2d) {
        fAni2d->setActualAniList(fAniList);
        fAni2d->setStressField(fActField);
    }
    EnableXYZButtons2DView();
    if (aDimension == 3) {
        if (fAni3d) {
            fAni3d->setField(fActField);
            fAni3d->setAniList(fAniList);
            // The count is given as a function, so the view gets the player's present size at each
            // call. It captures this panel, which deletes the view in its own destructor.
            fAni3d->setAniStepCount([this] { return fPlayer.size(); });
            fAni3d->enableXYZButtons();
        }
        fAni3dTwoSide.getPage().setField(fActField);
        fRadio3D->setEnabled(true);
    } else {
        fRadio3D->setEnabled(false);
    }
    fRadio3DTwoSide->setEnabled(fRadio3D->isEnabled());
}

void TAnimationPanelForm::EnableXYZButtons2DView()
{
    if (fAni2d)
        fAni2d->enableXYZButtons();
}

void TAnimationPanelForm::disableTimerAndHide()
{
    // A QTimer runs on when its widget is hidden, so without this the steps would go on unseen.
    fPlayer.stopTimer();
    hide();
}

bool TAnimationPanelForm::is2DSelected()
{
    return fRadio2D->isChecked();
}

bool TAnimationPanelForm::is3DSelected()
{
    return fRadio3D->isChecked();
}

bool TAnimationPanelForm::is3DTwoSideSelected()
{
    return fRadio3DTwoSide->isChecked();
}

void TAnimationPanelForm::resize2DView()
{
    if (fAni2d)
        fAni2d->resizePanel();
}

void TAnimationPanelForm::show2DView()
{
    if (fAni2d)
        fAni2d->showPage();
}

void TAnimationPanelForm::show3DView()
{
    if (fAni3d)
        fAni3d->show();
}

void TAnimationPanelForm::showPanel()
{
    if (isMinimized())
        showNormal();
    // Beside the window that shows the plot, not over its menu.
    if (!fPlacedBeside && isWindow() && parentWidget()) {
        // Remembered so that the panel is placed once only and later shows keep the place the user
        // gave it.
        fPlacedBeside = true;
        placeBeside(*this, *parentWidget());
    }
    show();
    raise();
    // The first show hands the frame field's value to the views once.
    if (fRadio3D->isChecked() && !fRadio3D->isEnabled()) {
        // The checked 3D view is not available for the present field, so 2D takes over. setChecked
        // emits no clicked, hence the direct call that shows the view.
        fRadio2D->setChecked(true);
        radio2DClicked();
    }
    // Runs at each show, so a list or step set while the panel was hidden appears in the view and
    // the value rows.
    stepShown();
}

void TAnimationPanelForm::closePanel()
{
    fPlayer.stopTimer();
    close();
}

int TAnimationPanelForm::getAniStepCount()
{
    // Without a list the count is 1 and not 0, as if there were a single step.
    return fAniList ? fAniList->getAniListSize() : 1;
}

void TAnimationPanelForm::hideLeftComponents2DView()
{
    if (fAni2d)
        fAni2d->hideLeftSideComponents();
}

void TAnimationPanelForm::showLeftComponents2DView()
{
    if (fAni2d)
        fAni2d->showLeftSideComponents();
}

void TAnimationPanelForm::fillConfig2DView()
{
    if (fAni2d && fActField)
        fAni2d->fillConfig();
}

void TAnimationPanelForm::setScratchImage(const std::string& aFileName)
{
    if (fAni2d)
        fAni2d->setScratchImage(aFileName);
}

void TAnimationPanelForm::setRadioButton3DEnabled(bool aEnable)
{
    fRadio3D->setEnabled(aEnable);
}

// Moves the two views from windows of their own onto the given tabs. A null view or tab leaves
// that pair as it is.
void TAnimationPanelForm::assignPageControls(QWidget* aTab2D, QWidget* aTab3D)
{
    const auto put = [](QWidget* aPage, QWidget* aTab) {
        if (!aPage || !aTab)
            return;
        // A new parent hides a widget in Qt, which is why show follows at the end. If the tab has
        // no layout, the page keeps its own geometry.
        aPage->setParent(aTab);
        if (QLayout* l = aTab->layout())
            l->addWidget(aPage);
        aPage->show();
    };
    put(fAni2d, aTab2D);
    put(fAni3d, aTab3D);
}

// True means the views are windows of their own, which is also the default without a callback.
// When false, a change of view is left to the owner through reopenPanel.
bool TAnimationPanelForm::extraWindows() const
{
    return fContext.extraWindows ? fContext.extraWindows() : true;
}

void TAnimationPanelForm::reopenPanel()
{
    // While stored settings are being loaded the owner must not rebuild anything, so the request
    // is dropped, as it is without a callback.
    if (!fDuringload && fContext.reopen)
        fContext.reopen();
}

// Also called by showPanel, not only by the click. The radio button is already checked at this
// point, so an owner asking is2DSelected while it reopens gets the new choice.
void TAnimationPanelForm::radio2DClicked()
{
    if (extraWindows()) {
        if (fAni2d)
            fAni2d->showPage();
        if (fAni3d)
            fAni3d->hide();
        fAni3dTwoSide.getPage().hide();
    } else {
        reopenPanel();
    }
    stepShown();
}

// Shows the wanted view and hides the others when they are windows of their own. If all three
// arguments are false, as for the three side button, the views are all hidden.
void TAnimationPanelForm::showViewPages(bool a2D, bool a3D, bool aTwoSide)
{
    if (extraWindows()) {
        if (fAni2d)
            fAni2d->setVisible(a2D);
        if (fAni3d)
            fAni3d->setVisible(a3D);
        if (aTwoSide)
            fAni3dTwoSide.getPage().showPage();
        else
            fAni3dTwoSide.getPage().hide();
    } else if (aTwoSide && fAni3dTwoSide.isOpenedExtern()) {
        // A two side page that already has its own window is shown directly, without asking the
        // owner to reopen the panel.
        fAni3dTwoSide.getPage().showPage();
    } else {
        reopenPanel();
    }
    stepShown();
}

void TAnimationPanelForm::saveDisplaySettings(IOrvikIniFile& aIni)
{
    TAniPanelDisplay d;
    d.show2D = fRadio2D->isChecked();
    d.show3D = fRadio3D->isChecked();
    d.show3DTwoSide = fRadio3DTwoSide->isChecked();
    d.show3DThreeSide = fRadio3DThreeSide->isChecked();
    d.showIndenter = fShowIndenter->isChecked();
    d.changeDirection = fChangeDirection->isChecked();
    // The scales are handed over as the typed text, not as numbers, so no rounding enters here.
    d.scaleX = fScaleEdits[0]->text().toStdString();
    d.scaleY = fScaleEdits[1]->text().toStdString();
    d.scaleZ = fScaleEdits[2]->text().toStdString();
    writeAniPanelDisplay(aIni, d);
}

void TAnimationPanelForm::loadDisplaySettings(IOrvikIniFile& aIni)
{
    // Without a loaded field nothing is read and all controls keep their state.
    if (!fContext.fieldLoaded())
        return;
    // Holds reopenPanel back until the flag is cleared at the end of this method.
    fDuringload = true;
    const TAniPanelDisplay d = readAniPanelDisplay(aIni);
    {
        std::vector<std::unique_ptr<QSignalBlocker>> blocks;
        for (QObject* o : std::initializer_list<QObject*>{fRadio2D, fRadio3D, fRadio3DTwoSide, fShowIndenter,
                                                          fChangeDirection})
            blocks.push_back(std::make_unique<QSignalBlocker>(o));
        // A stored view choice is shown; only a click opens a view.
        if (d.show3DTwoSide)
            fRadio3DTwoSide->setChecked(true);
        else if (d.show3D)
            fRadio3D->setChecked(true);
        else
            fRadio2D->setChecked(true);
        fShowIndenter->setChecked(d.showIndenter);
        fChangeDirection->setChecked(d.changeDirection);
    }
    // The check box was set with its signal blocked, so the player has to be told separately.
    fPlayer.setChangeDirection(d.changeDirection);
    fScaleEdits[0]->setText(toQ(d.scaleX));
    fScaleEdits[1]->setText(toQ(d.scaleY));
    fScaleEdits[2]->setText(toQ(d.scaleZ));
    fDuringload = false;
}

// Removes the 3D choices and the scale edits and closes the gaps. It belongs after createPage,
// which places the scroll area, and may run once only, because each further call would shift the
// controls again.
void TAnimationPanelForm::hide3DOptions()
{
    for (QWidget* w :
         std::initializer_list<QWidget*>{fRadio3D, fRadio3DTwoSide, fRadio3DThreeSide, fShowIndenter})
        w->hide();
    for (int i = 0; i < 3; ++i) {
        fScaleLabels[static_cast<std::size_t>(i)]->hide();
        fScaleEdits[static_cast<std::size_t>(i)]->hide();
    }
    // The options button leaves the place beside the hidden scales for the row of the player
    // buttons. It is also in the loop below, so both go from 168 up to 108.
    fOptionsButton->move(fOptionsButton->x(), fStop->y());
    for (QWidget* w : std::initializer_list<QWidget*>{fChangeDirection, fSpeedLabel, fSpeed, fBackwardButton,
                                                      fForward, fStop, fEndlessButton, fFrameCaption,
                                                      fFrameSpin, fFrameLabel, fExportButton, fOptionsButton})
        w->move(w->x(), w->y() - 60);
    // Top and height change by the same 120, so the lower edge stays: a top of 320 becomes 200 and
    // the rows gain the space of the scale edits.
    fScroll->setGeometry(fScroll->x(), fScroll->y() - 120, fScroll->width(), fScroll->height() + 120);
}

// The text is read at each call, so an edited scale takes effect at the next redraw that asks for
// it, with no signal needed.
double TAnimationPanelForm::getScaleXFactor()
{
    return scaleFactorOfText(fScaleEdits[0]->text().toStdString());
}

double TAnimationPanelForm::getScaleYFactor()
{
    return scaleFactorOfText(fScaleEdits[1]->text().toStdString());
}

double TAnimationPanelForm::getScaleZFactor()
{
    return scaleFactorOfText(fScaleEdits[2]->text().toStdString());
}

bool TAnimationPanelForm::isShowIndenter()
{
    return fShowIndenter->isChecked();
}

// Writes the step values to a file. An empty name, as from the export button, asks for one; no
// list, a cancelled dialog or a session without modal dialogs gives false.
bool TAnimationPanelForm::exportStepValues(const std::string& aFileName)
{
    if (!fAniList)
        return false;
    std::string file = aFileName;
    if (file.empty()) {
        if (fContext.askExportFile)
            file = fContext.askExportFile("csv");
        else if (modalDialogsAllowed())
            file =
                askSaveFileName(this, "export results", {}, "Comma Separated Values (*.csv)").toStdString();
        if (file.empty())
            return false;
        // Only a name that was asked for gets the extension, not one passed in. The search starts
        // at the last slash so a dot in a folder does not count: "/runs.v2/step" becomes
        // "/runs.v2/step.csv", while "/runs.v2/step.txt" stays.
        if (file.find('.', file.find_last_of('/') == std::string::npos ? 0 : file.find_last_of('/')) ==
            std::string::npos)
            file += ".csv";
    }
    static const TMaterialParam noMaterial(1);
    const TMaterialParam* mat = fContext.material();
    if (!mat)
        mat = &noMaterial;
    // The namespace is needed because the method's own name hides the free function here.
    return lamivex::exportStepValues(file, *fAniList, *mat, fActField, fContext.options());
}

// Wraps the panel in two shared pointers with an empty owner: they neither count nor delete it, so
// the panel has to outlive the page. A null panel gives a page with both pointers empty.
TAnimationPanelPage animationPanelPage(TAnimationPanelForm* aPanel)
{
    TAnimationPanelPage page;
    if (aPanel) {
        page.panel = std::shared_ptr<IAnimationPanel>(std::shared_ptr<void>(), aPanel);
        page.access = std::shared_ptr<IAnimationPanelAccess>(std::shared_ptr<void>(), aPanel);
    }
    return page;
}

} // namespace lamivex
