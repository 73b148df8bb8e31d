/*
 * Supplies the frames of an animation video and runs the export from the two buttons. A click
 * opens the file dialog and hands it, with this object as frame source, to TVideoExport, which
 * calls back for step count, sizes, redraws, frames and progress. What those callbacks do is held
 * in replaceable functions, which the constructor points at the page. Page frames are scaled to
 * fit, while window frames are copied pixel for pixel. placeButtons has to run before
 * enableButtons has any effect.
 */
#include "views/fieldplot/qt/GraphVideoExport.h"

#include "app/widgets/qt/NativeControlsQt.h"
#include "views/fieldplot/AnimationServices.h"
#include "views/fieldplot/qt/GraphComplete.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressDialog>
#include <QToolButton>

#include <stdexcept>

namespace lamivex {

TVideoFrame videoFrameFromImage(const QImage& aImage, int aWidth, int aHeight)
{
    TVideoFrame frame(aWidth, aHeight);
    if (frame.width() == 0 || aImage.isNull())
        return frame;
    // One known 32-bit layout lets each scan line be read as QRgb values, whatever format came in.
    const QImage image = aImage.convertToFormat(QImage::Format_RGB32);
    // Only the overlap is copied: a 100 x 50 image in a 64 x 64 frame fills 64 x 50 pixels, and
    // the rest stays as the frame was created.
    const int w = std::min(aWidth, image.width());
    const int h = std::min(aHeight, image.height());
    for (int y = 0; y < h; ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::uint8_t* target = frame.row(y);
        for (int x = 0; x < w; ++x) {
            // The frame stores three bytes per pixel in the order blue, green, red; pixel 2 takes
            // bytes 6, 7 and 8.
            target[3 * x] = static_cast<std::uint8_t>(qBlue(source[x]));
            target[3 * x + 1] = static_cast<std::uint8_t>(qGreen(source[x]));
            target[3 * x + 2] = static_cast<std::uint8_t>(qRed(source[x]));
        }
    }
    return frame;
}

QImage saveVideoPicture(bool aWindowed)
{
    const int w = aWindowed ? 43 : 35;
    const int h = 23;
    QImage picture(w, h, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    // The strip with its holes along both edges.
    p.fillRect(0, 0, w, h, QColor(40, 40, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 235, 235));
    // The condition keeps whole holes inside the strip: at width 35 the last starts at 32 and ends
    // flush with the edge, at width 43 the last starts at 37.
    for (int x = 2; x + 3 <= w; x += 5) {
        p.drawRect(x, 1, 3, 2);
        p.drawRect(x, h - 3, 3, 2);
    }
    // The frame: a rainbow plot; the complete-window picture also shows
    // the window's side columns.
    const QRect frame = aWindowed ? QRect(3, 5, w - 6, h - 10) : QRect(5, 5, w - 10, h - 10);
    p.fillRect(frame, Qt::white);
    QRect plot = frame.adjusted(1, 1, -1, -1);
    if (aWindowed) {
        p.fillRect(QRect(frame.left() + 1, frame.top() + 1, 6, frame.height() - 2), QColor(200, 200, 210));
        p.fillRect(QRect(frame.right() - 6, frame.top() + 1, 6, frame.height() - 2), QColor(200, 200, 210));
        // Seven pixels go on each side, six for the column and one as a white gap, which leaves 21
        // of 35 for the plot.
        plot = plot.adjusted(7, 0, -7, 0);
    }
    QLinearGradient rainbow(plot.topLeft(), plot.bottomLeft());
    rainbow.setColorAt(0.0, QColor(220, 0, 0));
    rainbow.setColorAt(0.35, QColor(240, 220, 0));
    rainbow.setColorAt(0.65, QColor(0, 200, 80));
    rainbow.setColorAt(1.0, QColor(0, 60, 220));
    p.fillRect(plot, rainbow);
    return picture;
}

// fPanel is initialised from fNullPanel, so fNullPanel must stay declared before it. The default
// functions reach the page when they are called, not now, and therefore see its state at that
// time.
GraphVideoExport::GraphVideoExport(GraphComplete& aPage)
    : fPage(aPage), fNullPanel(std::make_unique<TNullAnimationPanelAccess>()), fPanel(fNullPanel.get())
{
    fStepCount = [this] { return fPage.getActualAniListSize(); };
    fRedrawForAnimation = [this] { fPage.redrawForAnimation(); };
    fPageFrame = [this](int aWidth, int aHeight) { return defaultPageFrame(aWidth, aHeight); };
    fAnimationWindow = [this] { return fPage.window(); };
    fDialogFactory = [this] { return TFileDialogQt::create(&fPage, QFileDialog::AcceptSave); };
}

// Defined here because the unique_ptr to QProgressDialog needs the complete type, which the header
// only declares.
GraphVideoExport::~GraphVideoExport() = default;

void GraphVideoExport::placeButtons(QWidget* aColumn)
{
    fButtonRow = new QWidget(aColumn);
    auto* row = new QHBoxLayout(fButtonRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    auto button = [&](const char* aName, const char* aHint, bool aWindowed) {
        auto* b = new QToolButton(fButtonRow);
        b->setObjectName(aName);
        b->setToolTip(aHint);
        b->setAutoRaise(true);
        b->setFixedSize(48, 25);
        const QImage picture = saveVideoPicture(aWindowed);
        b->setIcon(QIcon(QPixmap::fromImage(picture)));
        b->setIconSize(picture.size());
        b->setEnabled(false);
        // aWindowed is captured by value because the handler outlives this call.
        connect(b, &QToolButton::clicked, this, [this, aWindowed] { saveAnimationAsVideo(aWindowed); });
        row->addWidget(b);
        return b;
    };
    fSaveAniWindow = button("SaveAniWindowButton", "save complete window as animation to file", true);
    fSaveAni = button("SaveAniButton", "save animation to file", false);
    fButtonRow->hide();
    // Without a box layout the row is still created but not placed in any layout.
    if (auto* column = qobject_cast<QBoxLayout*>(aColumn ? aColumn->layout() : nullptr))
        column->addWidget(fButtonRow);
}

void GraphVideoExport::enableButtons()
{
    for (QToolButton* b : {fSaveAni, fSaveAniWindow})
        if (b)
            b->setEnabled(true);
    if (fButtonRow)
        fButtonRow->show();
}

void GraphVideoExport::setAnimationPanel(IAnimationPanelAccess* aPanel)
{
    // The panel is not owned and must outlive its use. Falling back to the null panel also marks
    // that none was set, which saveAnimationAsVideo tests for.
    fPanel = aPanel ? aPanel : fNullPanel.get();
}

void GraphVideoExport::saveAnimationAsVideo(bool aWindowMode)
{
    std::shared_ptr<INativeFileDialog> dialog = fDialogFactory();
    if (!dialog)
        return;
    // Drops a progress window left by an export that ended in an exception; its cancelled state
    // would otherwise stop this one at once.
    fProgress.reset();
    // The panel set here, else the page's own.
    IAnimationPanelAccess* panel = fPanel;
    // If the page has no panel either, the null panel is used, so the exporter gets a valid
    // reference in every case.
    if (panel == fNullPanel.get() && fPage.getAnimationPanel())
        panel = fPage.getAnimationPanel();
    TVideoExport exporter(*panel, *this, fWriterFactory);
    exporter.saveAnimationAsVideo(aWindowMode, *dialog);
    fProgress.reset();
}

bool GraphVideoExport::continueExport(int aFramesDone, int aFrameCount)
{
    if (!fProgress) {
        // Made once the file is chosen: a progress window made before would
        // show itself over the file dialog and take its input.
        fProgress = std::make_unique<QProgressDialog>("saving video", "cancel", 0, 0, &fPage);
        // QProgressDialog handles events inside setValue only when it is modal; without this the
        // cancel click would not get through.
        fProgress->setWindowModality(Qt::WindowModal);
        fProgress->setMinimumDuration(1000);
        // With the automatic close and reset on, reaching the maximum would reset the window. It
        // is to stay until saveAnimationAsVideo removes it.
        fProgress->setAutoClose(false);
        fProgress->setAutoReset(false);
    }
    fProgress->setMaximum(aFrameCount);
    // Paints the page and the progress window and takes the cancel click.
    fProgress->setValue(aFramesDone);
    return !fProgress->wasCanceled();
}

int GraphVideoExport::getActualAniListSize()
{
    return fStepCount();
}

void GraphVideoExport::redraw()
{
    fPage.drawPlot(false);
    // repaint draws at once, whereas update would wait for the event loop.
    fPage.repaint();
}

void GraphVideoExport::redrawForAnimation()
{
    fRedrawForAnimation();
}

TVideoPageGeometry GraphVideoExport::pageGeometry()
{
    return fPage.videoPageGeometry();
}

TVideoFrameSize GraphVideoExport::animationWindowSize()
{
    QWidget* window = fAnimationWindow();
    if (!window)
        return {};
    // In device pixels, as the window renders itself on a high-density
    // screen.
    const qreal ratio = window->devicePixelRatioF();
    // A window of 1000 x 700 at a ratio of 1.5 gives 1500 x 1050, matching the pixels that grab
    // delivers in createVideoFrame.
    return {qRound(window->width() * ratio), qRound(window->height() * ratio)};
}

TVideoFrame GraphVideoExport::createVideoFrame(bool aWindowMode, int aWidth, int aHeight)
{
    if (!aWindowMode)
        return videoFrameFromImage(fPageFrame(aWidth, aHeight), aWidth, aHeight);
    QWidget* window = fAnimationWindow();
    // animationWindowSize answers a missing window with an empty size, but a frame cannot be made
    // without one, so this throws.
    if (!window)
        throw std::runtime_error("no window shows the animation");
    // The window renders itself: what other windows lay over it on the
    // screen stays out of the video.
    QImage copy = window->grab().toImage();
    copy.setDevicePixelRatio(1.0);
    return videoFrameFromImage(copy, aWidth, aHeight);
}

QImage GraphVideoExport::defaultPageFrame(int aWidth, int aHeight) const
{
    // The plot as the page shows it, scaled into the frame. This is the one
    // place to switch to the composed density-plot picture (head line and
    // plot at aWidth x aHeight, scale 1) once the page offers it.
    QImage frame(aWidth, aHeight, QImage::Format_RGB32);
    frame.fill(Qt::white);
    QImage plot = fPage.plotView()->grab().toImage();
    // Treats the grab as plain pixels, so that the ratio of a high-density screen plays no part in
    // scaling and drawing.
    plot.setDevicePixelRatio(1.0);
    if (!plot.isNull()) {
        const QImage fitted = plot.scaled(aWidth, aHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter p(&frame);
        // Centred across but set at the top: an 800 x 600 plot in a 1000 x 600 frame starts at x
        // 100, and in a 640 x 640 frame it becomes 640 x 480 with white below.
        p.drawImage((aWidth - fitted.width()) / 2, 0, fitted);
    }
    return frame;
}

} // namespace lamivex
