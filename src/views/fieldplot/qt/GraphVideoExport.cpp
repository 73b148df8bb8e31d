#include "views/fieldplot/qt/GraphVideoExport.h"

#include "app/qt/NativeControlsQt.h"
#include "views/fieldplot/AnimationServices.h"
#include "views/fieldplot/qt/GraphComplete.h"

#include <QPainter>
#include <QProgressDialog>

#include <stdexcept>

namespace lamivex {

TVideoFrame videoFrameFromImage(const QImage& aImage, int aWidth, int aHeight)
{
    TVideoFrame frame(aWidth, aHeight);
    if (frame.width() == 0 || aImage.isNull())
        return frame;
    const QImage image = aImage.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(aWidth, image.width());
    const int h = std::min(aHeight, image.height());
    for (int y = 0; y < h; ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::uint8_t* target = frame.row(y);
        for (int x = 0; x < w; ++x) {
            target[3 * x] = static_cast<std::uint8_t>(qBlue(source[x]));
            target[3 * x + 1] = static_cast<std::uint8_t>(qGreen(source[x]));
            target[3 * x + 2] = static_cast<std::uint8_t>(qRed(source[x]));
        }
    }
    return frame;
}

GraphVideoExport::GraphVideoExport(GraphComplete& aPage)
    : fPage(aPage), fNullPanel(std::make_unique<TNullAnimationPanelAccess>())
{
    fStepCount = [this] { return fPage.getActualAniListSize(); };
    fRedrawForAnimation = [this] { fPage.redrawForAnimation(); };
    fPageFrame = [this](int aWidth, int aHeight) { return defaultPageFrame(aWidth, aHeight); };
    fAnimationWindow = [this] { return fPage.window(); };
    fDialogFactory = [this] { return TFileDialogQt::create(&fPage, QFileDialog::AcceptSave); };
    connect(&fPage, &GraphComplete::saveAnimationRequested, this, [this] { saveAnimationAsVideo(false); });
    connect(&fPage, &GraphComplete::saveAnimationWindowRequested, this,
            [this] { saveAnimationAsVideo(true); });
}

GraphVideoExport::~GraphVideoExport() = default;

void GraphVideoExport::saveAnimationAsVideo(bool aWindowMode)
{
    std::shared_ptr<INativeFileDialog> dialog = fDialogFactory();
    if (!dialog)
        return;
    fProgress = std::make_unique<QProgressDialog>("saving video", "cancel", 0, 0, &fPage);
    fProgress->setWindowModality(Qt::WindowModal);
    fProgress->setMinimumDuration(1000);
    fProgress->setAutoClose(false);
    fProgress->setAutoReset(false);
    IAnimationPanelAccess* panel = fPage.getAnimationPanel();
    TVideoExport exporter(panel ? *panel : *fNullPanel, *this, fWriterFactory);
    exporter.saveAnimationAsVideo(aWindowMode, *dialog);
    fProgress.reset();
}

bool GraphVideoExport::continueExport(int aFramesDone, int aFrameCount)
{
    if (!fProgress)
        return true;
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
    fPage.Redraw();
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
    return {qRound(window->width() * ratio), qRound(window->height() * ratio)};
}

TVideoFrame GraphVideoExport::createVideoFrame(bool aWindowMode, int aWidth, int aHeight)
{
    if (!aWindowMode)
        return videoFrameFromImage(fPageFrame(aWidth, aHeight), aWidth, aHeight);
    QWidget* window = fAnimationWindow();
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
    plot.setDevicePixelRatio(1.0);
    if (!plot.isNull()) {
        const QImage fitted = plot.scaled(aWidth, aHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter p(&frame);
        p.drawImage((aWidth - fitted.width()) / 2, 0, fitted);
    }
    return frame;
}

} // namespace lamivex
