#pragma once
// The field plot page's two video buttons and what the video export draws
// with: page-mode frames come from a frame callback (by default the plot as
// the page shows it), window-mode frames are the animation window rendered
// by itself (QWidget::grab), so that nothing else on the screen ends up in
// the video. The buttons start hidden and disabled; enableButtons shows
// them once the page shows an animation.

#include "views/fieldplot/VideoExport.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>

class QProgressDialog;
class QToolButton;
class QWidget;

namespace lamivex {

class GraphComplete;
class INativeFileDialog;

// aImage drawn at (0, 0) of a white aWidth x aHeight frame; what lies
// outside is cut off.
TVideoFrame videoFrameFromImage(const QImage& aImage, int aWidth, int aHeight);

// The pictures of the two buttons: a film strip framing a coloured plot,
// 35 x 23 for the plot video and 43 x 23 for the complete-window video.
QImage saveVideoPicture(bool aWindowed);

class GraphVideoExport : public QObject, public IVideoFrameSource {
    Q_OBJECT

public:
    explicit GraphVideoExport(GraphComplete& aPage);
    ~GraphVideoExport() override;

    // The two buttons in a row at the foot of aColumn's vertical layout.
    void placeButtons(QWidget* aColumn);
    void enableButtons();
    QToolButton* saveAniButton() const { return fSaveAni; }
    QToolButton* saveAniWindowButton() const { return fSaveAniWindow; }

    // The button handlers: page mode (false) or window mode (true). A
    // progress window with a cancel button appears when the export takes
    // longer than a second; it keeps the page painting meanwhile.
    void saveAnimationAsVideo(bool aWindowMode);

    // Services; each has a default (see the members).
    // Without one (or with nullptr) the page's own panel drives the steps.
    void setAnimationPanel(IAnimationPanelAccess* aPanel);
    void setStepCount(std::function<int()> aCount) { fStepCount = std::move(aCount); }
    void setRedrawForAnimation(std::function<void()> aRedraw) { fRedrawForAnimation = std::move(aRedraw); }
    void setPageFrame(std::function<QImage(int, int)> aFrame) { fPageFrame = std::move(aFrame); }
    void setAnimationWindow(std::function<QWidget*()> aWindow) { fAnimationWindow = std::move(aWindow); }
    void setFileDialogFactory(std::function<std::shared_ptr<INativeFileDialog>()> aFactory)
    {
        fDialogFactory = std::move(aFactory);
    }
    void setWriterFactory(TVideoWriterFactory aFactory) { fWriterFactory = std::move(aFactory); }

    // IVideoFrameSource
    int getActualAniListSize() override;
    void redraw() override;
    void redrawForAnimation() override;
    TVideoPageGeometry pageGeometry() override;
    TVideoFrameSize animationWindowSize() override;
    TVideoFrame createVideoFrame(bool aWindowMode, int aWidth, int aHeight) override;
    bool continueExport(int aFramesDone, int aFrameCount) override;

private:
    QImage defaultPageFrame(int aWidth, int aHeight) const;

    GraphComplete& fPage;
    QWidget* fButtonRow = nullptr;
    QToolButton* fSaveAni = nullptr;
    QToolButton* fSaveAniWindow = nullptr;
    std::unique_ptr<IAnimationPanelAccess> fNullPanel;
    IAnimationPanelAccess* fPanel = nullptr;
    // The animation's step count; by default the page's.
    std::function<int()> fStepCount;
    // Draws the panel's step; by default the page's redrawForAnimation.
    std::function<void()> fRedrawForAnimation;
    // A page-mode frame of the given size; by default defaultPageFrame.
    std::function<QImage(int, int)> fPageFrame;
    // The window copied in window mode; by default the page's window.
    std::function<QWidget*()> fAnimationWindow;
    // The save dialog; by default Qt's save dialog over the page.
    std::function<std::shared_ptr<INativeFileDialog>()> fDialogFactory;
    TVideoWriterFactory fWriterFactory;
    // Shown during an export that takes a while; its cancel button stops it.
    std::unique_ptr<QProgressDialog> fProgress;
};

} // namespace lamivex
