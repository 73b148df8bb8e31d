#pragma once
// Saving an animation as a video, one frame per animation step: the steps
// are driven through the animation panel, each step is drawn and its frame
// handed to the writer at once (no frame is kept after it is written), and
// the step shown before is restored and drawn again however the export
// ends. A failure is reported as message 1400 with its reason.
//
// Page mode writes the composed density-plot picture of each step, window
// mode a copy of the window that shows the animation.

#include "views/fieldplot/AviWriter.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class IAnimationPanelAccess;
class INativeFileDialog;

constexpr int kVideoExportError = 1400;

struct TVideoFrameSize {
    int width = 0;
    int height = 0;
    bool operator==(const TVideoFrameSize&) const = default;
};

// The page's sizes that fix the page-mode frame size, in pixels.
struct TVideoPageGeometry {
    int panelWidth = 0;
    int panelHeight = 0;
    int upperGraphLeft = 0;
    int upperGraphWidth = 0;
    int unitLabelTop = 0;
    int unitLabelHeight = 0;
};

// Width: panel width - upper graph width - its left - 180; height: panel
// height + caption height + caption top.
TVideoFrameSize pageModeFrameSize(const TVideoPageGeometry& aPage);

// The steps in the order they are written: 0 .. n-1 with the panel's
// backward flag set, n-1 .. 0 without it.
std::vector<int> videoStepOrder(int aStepCount, bool aBackward);

// What the export needs of the page.
class IVideoFrameSource {
public:
    virtual ~IVideoFrameSource() = default;
    // The number of animation steps.
    virtual int getActualAniListSize() = 0;
    // Redraws the page as it is and repaints it at once.
    virtual void redraw() = 0;
    // Draws the panel's current step.
    virtual void redrawForAnimation() = 0;
    virtual TVideoPageGeometry pageGeometry() = 0;
    // The client size of the window that shows the animation.
    virtual TVideoFrameSize animationWindowSize() = 0;
    // One frame of the current step, aWidth x aHeight.
    virtual TVideoFrame createVideoFrame(bool aWindowMode, int aWidth, int aHeight) = 0;
    // Progress after each written frame; false when the user cancelled
    // (nothing is then written and nothing reported).
    virtual bool continueExport(int aFramesDone, int aFrameCount)
    {
        (void)aFramesDone;
        (void)aFrameCount;
        return true;
    }
};

using TVideoWriterFactory = std::function<std::unique_ptr<IVideoWriter>()>;

class TVideoExport {
public:
    // Without a factory the AVI writer is used.
    TVideoExport(IAnimationPanelAccess& aPanel, IVideoFrameSource& aSource,
                 TVideoWriterFactory aWriterFactory = {});

    // Asks for the file (AVI filter, title "save video"); a cancelled dialog
    // does nothing, and without animation steps no dialog is shown. True
    // when a video was written.
    bool saveAnimationAsVideo(bool aWindowMode, INativeFileDialog& aDialog);
    // The export to a chosen file. True when the video was written; false
    // after message 1400 or when cancelled.
    bool writeVideo(bool aWindowMode, const std::string& aFileName);

    // The frame size of the last export.
    TVideoFrameSize frameSize() const { return fSize; }
    bool wasCancelled() const { return fCancelled; }

private:
    void writeFrames(bool aWindowMode, const std::string& aFileName);

    IAnimationPanelAccess& fPanel;
    IVideoFrameSource& fSource;
    TVideoWriterFactory fWriterFactory;
    TVideoFrameSize fSize;
    bool fCancelled = false;
};

} // namespace lamivex
