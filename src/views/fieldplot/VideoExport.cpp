/*
 * Turns an animation into a video by stepping the panel through its steps and passing each drawn
 * frame straight to a writer. The dialog entry point only finds a file name; writeVideo then wraps
 * writeFrames, turns its exceptions into a result or a message, and puts the earlier step back.
 * The frame size and the cancelled flag outlive the call, so callers can query them afterwards.
 */
#include "views/fieldplot/VideoExport.h"

#include "app/widgets/FileFilter.h"
#include "app/widgets/NativeControls.h"
#include "core/base/Messages.h"
#include "data/calculated/CalculatedField.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace lamivex {

namespace {
// Not derived from std::exception, so a cancel can't land in the handler that records failures.
struct TCancelled {};
} // namespace

TVideoFrameSize pageModeFrameSize(const TVideoPageGeometry& aPage)
{
    // A panel 1000 wide with an upper graph 200 wide at left 10 gives 1000 - 200 - 10 - 180 = 610.
    // Narrow panels can give zero or less, which writeFrames rejects.
    return {aPage.panelWidth - aPage.upperGraphWidth - aPage.upperGraphLeft - 180,
            aPage.panelHeight + aPage.unitLabelHeight + aPage.unitLabelTop};
}

std::vector<int> videoStepOrder(int aStepCount, bool aBackward)
{
    std::vector<int> steps;
    for (int i = 0; i < aStepCount; ++i)
        steps.push_back(aBackward ? i : aStepCount - 1 - i);
    return steps;
}

TVideoExport::TVideoExport(IAnimationPanelAccess& aPanel, IVideoFrameSource& aSource,
                           TVideoWriterFactory aWriterFactory)
    : fPanel(aPanel), fSource(aSource), fWriterFactory(std::move(aWriterFactory))
{
    if (!fWriterFactory)
        fWriterFactory = [] { return std::make_unique<TAviWriter>(); };
}

bool TVideoExport::saveAnimationAsVideo(bool aWindowMode, INativeFileDialog& aDialog)
{
    // Without animation steps there is nothing to save: no dialog.
    if (fSource.getActualAniListSize() <= 0)
        return false;
    TFilterControl::setVideoFilter(aDialog);
    if (!aDialog.selectFiles())
        return false;
    const std::vector<std::string> names = aDialog.getSelectedFileNames();
    if (names.empty() || names.front().empty())
        return false;
    return writeVideo(aWindowMode, names.front());
}

bool TVideoExport::writeVideo(bool aWindowMode, const std::string& aFileName)
{
    // Must be read before writeFrames moves the panel.
    const int shownStep = fPanel.getAnimationStep();
    fCancelled = false;
    std::string failure;
    try {
        writeFrames(aWindowMode, aFileName);
    } catch (const TCancelled&) {
        fCancelled = true;
    } catch (const std::exception& e) {
        failure = e.what();
        if (failure.empty())
            failure = "unknown failure";
    } catch (...) {
        failure = "unknown failure";
    }
    // The step shown before comes back whatever happened above.
    try {
        // Restoring can throw too, hence its own try; an earlier failure keeps its text because it
        // names the first cause.
        fPanel.setAnimationStep(shownStep);
        fSource.redraw();
    } catch (const std::exception& e) {
        if (failure.empty())
            failure = e.what();
    } catch (...) {
        if (failure.empty())
            failure = "unknown failure";
    }
    if (failure.empty())
        return !fCancelled;
    showInputError(kVideoExportError, failure);
    return false;
}

void TVideoExport::writeFrames(bool aWindowMode, const std::string& aFileName)
{
    fSource.redraw();
    const int frameTime = std::max(1, fPanel.getInterval());
    // Stored before the check, so frameSize() also reports a rejected size.
    fSize = aWindowMode ? fSource.animationWindowSize() : pageModeFrameSize(fSource.pageGeometry());
    if (fSize.width <= 0 || fSize.height <= 0)
        throw std::runtime_error("the frame size " + std::to_string(fSize.width) + " x " +
                                 std::to_string(fSize.height) + " leaves nothing to show");
    const int steps = fSource.getActualAniListSize();
    if (steps <= 0)
        throw std::runtime_error("the animation has no steps");

    // Created only after the checks, so a rejected export never opens the file.
    std::unique_ptr<IVideoWriter> writer = fWriterFactory();
    writer->open(aFileName, fSize.width, fSize.height, frameTime);
    // A counted loop: a panel that kept its step in range would otherwise
    // never let a loop over "step + 1" end.
    int done = 0;
    for (int step : videoStepOrder(steps, fPanel.isBackWard())) {
        fPanel.setAnimationStep(step);
        fSource.redrawForAnimation();
        {
            // The inner scope frees the frame before the progress call.
            const TVideoFrame frame = fSource.createVideoFrame(aWindowMode, fSize.width, fSize.height);
            writer->addFrame(frame);
        }
        // Counts from 1, so the last call gets done equal to steps; a cancel even there skips
        // finish().
        if (!fSource.continueExport(++done, steps))
            throw TCancelled{}; // the writer removes its unfinished file
    }
    writer->finish();
}

} // namespace lamivex
