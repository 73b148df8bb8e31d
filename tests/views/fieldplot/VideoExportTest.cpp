/*
 * Tests the export of an animation as a video, first with a fake panel, source and writer, then
 * with the real AVI writer. An export moves the panel from step to step, has each step drawn,
 * takes a frame, passes it to the writer and finally returns the panel to the step it came from.
 * The fake source paints the step number into the red channel and the fake writer reads it back,
 * so the frame order can be checked without comparing pictures. Failed exports return false and
 * send an error number; a cancelled one returns false without a number.
 */
#include "views/fieldplot/VideoExport.h"

#include "VideoTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lamivex {
namespace {

namespace fs = std::filesystem;
using test::FakeAnimationPanel;
using test::RecordErrors;

// Frames coloured by step: red = 10 * step; the top half has green 255,
// the bottom half blue 255, so that row order shows in a decoded frame.
class FakeSource : public IVideoFrameSource {
public:
    // Keeps a reference to the panel, because the step is read at the moment of each call. The
    // logged texts thus tell which step the panel stood on.
    FakeSource(FakeAnimationPanel& aPanel, int aSteps) : panel(aPanel), steps(aSteps) {}
    int getActualAniListSize() override { return steps; }
    void redraw() override { calls.push_back("redraw " + std::to_string(panel.step)); }
    void redrawForAnimation() override { calls.push_back("draw " + std::to_string(panel.step)); }
    TVideoPageGeometry pageGeometry() override { return page; }
    TVideoFrameSize animationWindowSize() override { return window; }
    TVideoFrame createVideoFrame(bool aWindowMode, int aWidth, int aHeight) override
    {
        // Throws before anything is recorded or allocated, so a failing step leaves no frame
        // behind.
        if (panel.step == failAtStep)
            throw std::runtime_error("drawing failed");
        windowModes.push_back(aWindowMode);
        TVideoFrame frame(aWidth, aHeight);
        // The byte holds 10 * step up to step 25 and wraps beyond that. The test with 50 steps
        // does not look at colours.
        const auto red = static_cast<std::uint8_t>(10 * panel.step);
        for (int y = 0; y < aHeight; ++y)
            for (int x = 0; x < aWidth; ++x) {
                // Three bytes per pixel in the order blue, green, red. For an odd height such as 9
                // the top part is the smaller one, with 4 rows.
                std::uint8_t* p = frame.row(y) + 3 * x;
                p[0] = y < aHeight / 2 ? 0 : 255;
                p[1] = y < aHeight / 2 ? 255 : 0;
                p[2] = red;
            }
        // Counted while this frame is alive. An exporter that still held the previous frame would
        // raise the maximum to 2.
        maxLiveFrames = std::max(maxLiveFrames, TVideoFrame::liveFrames());
        return frame;
    }

    bool continueExport(int aDone, int aCount) override
    {
        progress.push_back(std::to_string(aDone) + "/" + std::to_string(aCount));
        // Returning false asks the export to stop. The default of -1 equals no number of finished
        // frames, so it lets an export run to its end.
        return aDone != cancelAfter;
    }

    FakeAnimationPanel& panel;
    int steps;
    int cancelAfter = -1;
    std::vector<std::string> progress;
    TVideoPageGeometry page{944, 622, 4, 225, 2, 32};
    TVideoFrameSize window{64, 48};
    int failAtStep = -1;
    std::vector<std::string> calls;
    std::vector<bool> windowModes;
    int maxLiveFrames = 0;
};

// Records what reaches the writer; frames by their step (red / 10).
class FakeWriter : public IVideoWriter {
public:
    // Kept outside the writer because the exporter owns the writer it gets from the factory; the
    // log can still be read when that writer is gone.
    struct Log {
        std::string file;
        int width = 0, height = 0, frameTime = 0;
        std::vector<int> frames;
        bool finished = false;
    };
    explicit FakeWriter(Log& aLog) : log(aLog) {}
    void open(const std::string& aFile, int aWidth, int aHeight, int aFrameTime) override
    {
        // Replaces the whole log, so it describes the last opened video only. An unchanged log
        // means that open was not reached.
        log = Log{aFile, aWidth, aHeight, aFrameTime, {}, false};
    }
    // Takes the red byte of the first pixel and divides it by 10, which undoes the colouring of
    // FakeSource.
    void addFrame(const TVideoFrame& aFrame) override { log.frames.push_back(aFrame.row(0)[2] / 10); }
    void finish() override
    {
        // Throws before finished is set, so a failed finish leaves the flag false.
        if (failOnFinish)
            throw std::runtime_error("disk full");
        log.finished = true;
    }
    Log& log;
    bool failOnFinish = false;
};

TVideoWriterFactory recordingFactory(FakeWriter::Log& aLog, bool aFailOnFinish = false)
{
    // The log is captured by reference and must outlive the exporter. Each call makes a new writer
    // for the same log.
    return [&aLog, aFailOnFinish] {
        auto w = std::make_unique<FakeWriter>(aLog);
        w->failOnFinish = aFailOnFinish;
        return w;
    };
}

TEST(VideoExport, StepOrderFollowsTheBackwardFlag)
{
    struct Case {
        int steps;
        bool backward;
        std::vector<int> order;
    };
    // With the backward flag set the steps run upwards from 0; without it they run from the last
    // down to 0.
    const Case cases[] = {
        {4, true, {0, 1, 2, 3}}, {4, false, {3, 2, 1, 0}}, {1, true, {0}}, {1, false, {0}}, {0, false, {}}};
    for (const Case& c : cases) {
        EXPECT_EQ(videoStepOrder(c.steps, c.backward), c.order) << c.steps << " " << c.backward;
        FakeAnimationPanel panel;
        panel.backward = c.backward;
        // The step to be restored. The export must end here whatever steps it visited.
        panel.step = 1;
        FakeSource source(panel, c.steps);
        FakeWriter::Log log;
        RecordErrors errors;
        TVideoExport exporter(panel, source, recordingFactory(log));
        const bool written = exporter.writeVideo(false, "v.avi");
        if (c.steps == 0) {
            // Nothing to write: refused, the writer is never opened.
            EXPECT_FALSE(written);
            EXPECT_EQ(errors.numbers, std::vector<int>{kVideoExportError});
            EXPECT_TRUE(log.file.empty());
        } else {
            EXPECT_TRUE(written);
            EXPECT_TRUE(errors.numbers.empty());
            // One frame per step, each drawn before it is taken.
            EXPECT_EQ(log.frames, c.order);
            EXPECT_TRUE(log.finished);
            // One redraw at the old step before the first frame, one draw for each step, and a
            // final redraw after the panel is back on step 1.
            std::vector<std::string> expected{"redraw 1"};
            for (int s : c.order)
                expected.push_back("draw " + std::to_string(s));
            expected.push_back("redraw 1");
            EXPECT_EQ(source.calls, expected);
        }
        EXPECT_EQ(panel.step, 1);
        // Also holds for the refused export without steps: there too the last step set on the
        // panel is 1.
        ASSERT_FALSE(panel.setSteps.empty());
        EXPECT_EQ(panel.setSteps.back(), 1);
    }
}

TEST(VideoExport, FrameTimeIsThePanelIntervalOfAtLeastOneMillisecond)
{
    // The interval is passed on unchanged from 1 ms upwards; 0 and negative values are raised to
    // 1.
    const std::pair<int, int> cases[] = {{2000, 2000}, {40, 40}, {10, 10}, {1, 1}, {0, 1}, {-25, 1}};
    for (auto [interval, frameTime] : cases) {
        FakeAnimationPanel panel;
        panel.interval = interval;
        FakeSource source(panel, 2);
        FakeWriter::Log log;
        TVideoExport exporter(panel, source, recordingFactory(log));
        ASSERT_TRUE(exporter.writeVideo(false, "v.avi"));
        EXPECT_EQ(log.frameTime, frameTime) << interval;
    }
}

TEST(VideoExport, FrameSizeOfPageAndWindowMode)
{
    // The height is the second value plus the last two: 622 + 2 + 32 = 656. The width is the first
    // minus the third, the fourth and 180: 944 - 4 - 225 - 180 = 535. In the last of the three
    // cases 409 - 4 - 225 - 180 leaves a width of exactly 0.
    EXPECT_EQ(pageModeFrameSize({944, 622, 4, 225, 2, 32}), (TVideoFrameSize{535, 656}));
    EXPECT_EQ(pageModeFrameSize({1200, 700, 0, 225, 8, 20}), (TVideoFrameSize{795, 728}));
    EXPECT_EQ(pageModeFrameSize({409, 100, 4, 225, 0, 0}), (TVideoFrameSize{0, 100}));

    for (bool window : {false, true}) {
        FakeAnimationPanel panel;
        FakeSource source(panel, 2);
        FakeWriter::Log log;
        TVideoExport exporter(panel, source, recordingFactory(log));
        ASSERT_TRUE(exporter.writeVideo(window, "v.avi"));
        const TVideoFrameSize expected = window ? source.window : pageModeFrameSize(source.page);
        EXPECT_EQ(exporter.frameSize(), expected);
        EXPECT_EQ(log.width, expected.width);
        EXPECT_EQ(log.height, expected.height);
        // Both frames must have been asked for in the chosen mode.
        EXPECT_EQ(source.windowModes, std::vector<bool>(2, window));
    }
}

TEST(VideoExport, FailuresReportTheReasonAndRestoreTheStep)
{
    struct Case {
        const char* name;
        TVideoPageGeometry page;
        int failAtStep;
        bool failOnFinish;
        const char* reason;
    };
    // Each case fails at another stage: before the first frame because 400 - 4 - 225 - 180 is
    // negative, while step 2 is drawn, and when the finished video is closed.
    const Case cases[] = {
        {"narrow panel", {400, 622, 4, 225, 2, 32}, -1, false, "leaves nothing to show"},
        {"drawing", {944, 622, 4, 225, 2, 32}, 2, false, "drawing failed"},
        {"writing", {944, 622, 4, 225, 2, 32}, -1, true, "disk full"},
    };
    for (const Case& c : cases) {
        FakeAnimationPanel panel;
        panel.step = 3;
        FakeSource source(panel, 5);
        source.page = c.page;
        source.failAtStep = c.failAtStep;
        FakeWriter::Log log;
        RecordErrors errors;
        TVideoExport exporter(panel, source, recordingFactory(log, c.failOnFinish));
        EXPECT_FALSE(exporter.writeVideo(false, "v.avi")) << c.name;
        // Must hold before the next line, which reads the text of the first error.
        ASSERT_EQ(errors.numbers, std::vector<int>{kVideoExportError}) << c.name;
        EXPECT_NE(errors.texts[0].find(c.reason), std::string::npos) << c.name << ": " << errors.texts[0];
        EXPECT_FALSE(log.finished) << c.name;
        EXPECT_EQ(panel.step, 3) << c.name;
        EXPECT_EQ(source.calls.back(), "redraw 3") << c.name;
        // No frame may survive the failure, even when the exception comes in the middle of the
        // export.
        EXPECT_EQ(TVideoFrame::liveFrames(), 0) << c.name;
    }
}

TEST(VideoExport, TheDialogNamesTheFileAndCancelDoesNothing)
{
    FakeAnimationPanel panel;
    panel.step = 2;
    FakeSource source(panel, 3);
    FakeWriter::Log log;
    TVideoExport exporter(panel, source, recordingFactory(log));

    test::FakeSaveDialog cancelled("");
    EXPECT_FALSE(exporter.saveAnimationAsVideo(true, cancelled));
    EXPECT_EQ(cancelled.runs, 1);
    EXPECT_EQ(cancelled.title, "save video");
    EXPECT_EQ(cancelled.defaultExt, ".avi");
    ASSERT_EQ(cancelled.filter.size(), 1u);
    EXPECT_EQ(cancelled.filter[0].patterns, std::vector<std::string>{"*.avi"});
    // The dialog comes first: after a cancel nothing has been drawn, no step was set and no writer
    // was opened.
    EXPECT_TRUE(source.calls.empty());
    EXPECT_TRUE(panel.setSteps.empty());
    EXPECT_TRUE(log.file.empty());

    test::FakeSaveDialog chosen("/videos/a.avi");
    EXPECT_TRUE(exporter.saveAnimationAsVideo(true, chosen));
    EXPECT_EQ(log.file, "/videos/a.avi");
    // The panel's backward flag is not set here, so the three steps are written from the last to
    // the first.
    EXPECT_EQ(log.frames, (std::vector<int>{2, 1, 0}));

    // No steps: nothing to save, the dialog is not even shown.
    source.steps = 0;
    test::FakeSaveDialog unused("/videos/b.avi");
    EXPECT_FALSE(exporter.saveAnimationAsVideo(false, unused));
    EXPECT_EQ(unused.runs, 0);
    // Still the name of the previous export, because opening another video would have replaced the
    // log.
    EXPECT_EQ(log.file, "/videos/a.avi");
}

// --- the AVI file as real readers see it

TEST(AviWriter, FfprobeReadsFrameCountRateSizeAndCodec)
{
    if (!test::haveFfprobe())
        GTEST_SKIP() << "ffprobe is not installed";
    test::TempDir dir;
    struct Case {
        int steps, interval, width, height;
        const char* rate;
    };
    // Odd widths need padded rows; 2000 ms is the panel's default.
    const Case cases[] = {{5, 40, 321, 240, "25/1"}, {1, 2000, 64, 48, "1/2"}, {3, 1, 17, 9, "1000/1"}};
    for (const Case& c : cases) {
        // The width makes the names distinct; the count of 3 files at the end relies on that.
        const fs::path file = dir / ("v" + std::to_string(c.width) + ".avi");
        FakeAnimationPanel panel;
        panel.interval = c.interval;
        // Steps then run upwards, so the frame number equals the step and the colour of the last
        // frame is known.
        panel.backward = true;
        FakeSource source(panel, c.steps);
        source.window = {c.width, c.height};
        // Without a factory argument the exporter uses its own writer and creates a real file.
        TVideoExport exporter(panel, source);
        ASSERT_TRUE(exporter.writeVideo(true, file.string()));
        auto probe = test::probeVideo(file);
        EXPECT_EQ(probe["format_name"], "avi") << file;
        EXPECT_EQ(probe["codec_name"], "rawvideo") << file;
        EXPECT_EQ(probe["pix_fmt"], "bgr24") << file;
        EXPECT_EQ(probe["width"], std::to_string(c.width)) << file;
        EXPECT_EQ(probe["height"], std::to_string(c.height)) << file;
        EXPECT_EQ(probe["r_frame_rate"], c.rate) << file;
        EXPECT_EQ(probe["nb_read_frames"], std::to_string(c.steps)) << file;
        // The main header holds the frame time in microseconds and the
        // frame count.
        const std::string bytes = test::readFileBytes(file);
        const size_t avih = bytes.find("avih");
        ASSERT_NE(avih, std::string::npos);
        // Reads a 32-bit little-endian number from the main header. The 8 bytes skipped are the
        // "avih" tag and the length that follows it; at counts from the data behind them.
        auto word = [&](size_t at) {
            uint32_t v = 0;
            for (int i = 3; i >= 0; --i)
                v = v << 8 | static_cast<unsigned char>(bytes[avih + 8 + at + i]);
            return v;
        };
        EXPECT_EQ(word(0), static_cast<uint32_t>(c.interval) * 1000u) << file;
        EXPECT_EQ(word(16), static_cast<uint32_t>(c.steps)) << file;
        EXPECT_EQ(word(32), static_cast<uint32_t>(c.width)) << file;

        // The last frame decodes upright with its colours: step c.steps - 1.
        const std::string rgb = test::decodeFrameRgb(file, c.steps - 1);
        ASSERT_EQ(rgb.size(), static_cast<size_t>(c.width * c.height * 3)) << file;
        // The decoded picture has no padding and starts with the top row, with red first in each
        // pixel.
        auto px = [&](int x, int y) {
            const size_t i = static_cast<size_t>((y * c.width + x) * 3);
            return std::vector<int>{static_cast<unsigned char>(rgb[i]),
                                    static_cast<unsigned char>(rgb[i + 1]),
                                    static_cast<unsigned char>(rgb[i + 2])};
        };
        // For 5 steps the last frame has red 40. Green in the top corners and blue in the bottom
        // one show that the rows are not upside down.
        const int red = 10 * (c.steps - 1);
        EXPECT_EQ(px(0, 0), (std::vector<int>{red, 255, 0})) << file;
        EXPECT_EQ(px(c.width - 1, 0), (std::vector<int>{red, 255, 0})) << file;
        EXPECT_EQ(px(c.width - 1, c.height - 1), (std::vector<int>{red, 0, 255})) << file;
    }
    // Nothing but the videos is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3);
}

TEST(AviWriter, AFailedExportLeavesNoFileAndKeepsTheOldOne)
{
    test::TempDir dir;
    test::writeFileBytes(dir / "blocker", "x");
    const fs::path old = dir / "old.avi";
    test::writeFileBytes(old, "previous video");
    struct Case {
        fs::path file;
        int failAtStep;
    };
    // Three ways to fail: the folder does not exist, a plain file stands where the folder should
    // be, and drawing breaks off at step 2 over an existing video.
    const Case cases[] = {{dir / "missing" / "v.avi", -1}, {dir / "blocker" / "v.avi", -1}, {old, 2}};
    for (const Case& c : cases) {
        FakeAnimationPanel panel;
        panel.step = 1;
        FakeSource source(panel, 4);
        source.failAtStep = c.failAtStep;
        RecordErrors errors;
        TVideoExport exporter(panel, source);
        EXPECT_FALSE(exporter.writeVideo(false, c.file.string())) << c.file;
        ASSERT_EQ(errors.numbers, std::vector<int>{kVideoExportError}) << c.file;
        EXPECT_FALSE(errors.texts[0].empty());
        EXPECT_EQ(panel.step, 1) << c.file;
    }
    EXPECT_EQ(test::readFileBytes(old), "previous video");
    // Only "blocker" and the old video remain, so no partly written file is left either.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

TEST(AviWriter, ACancelledExportLeavesNoFileAndReportsNothing)
{
    test::TempDir dir;
    FakeAnimationPanel panel;
    panel.step = 2;
    FakeSource source(panel, 5);
    source.cancelAfter = 2;
    RecordErrors errors;
    TVideoExport exporter(panel, source);
    EXPECT_FALSE(exporter.writeVideo(true, (dir / "v.avi").string()));
    EXPECT_TRUE(exporter.wasCancelled());
    EXPECT_TRUE(errors.numbers.empty());
    // The question comes after each finished frame. The answer to "2/5" stops the export, so no
    // third frame is reported.
    EXPECT_EQ(source.progress, (std::vector<std::string>{"1/5", "2/5"}));
    EXPECT_EQ(panel.step, 2);
    EXPECT_EQ(source.calls.back(), "redraw 2");
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(AviWriter, RefusesUnusableInput)
{
    test::TempDir dir;
    const std::string file = (dir / "v.avi").string();
    struct Case {
        int width, height, frameTime;
    };
    for (const Case& c :
         {Case{0, 10, 40}, Case{10, -1, 40}, Case{kMaxVideoFrameSide + 1, 10, 40}, Case{10, 10, 0}}) {
        // A new writer for each case, so that no refused open can influence the next one.
        TAviWriter writer;
        EXPECT_THROW(writer.open(file, c.width, c.height, c.frameTime), std::runtime_error);
    }
    TAviWriter writer;
    writer.open(file, 8, 6, 40);
    // One row more than the opened 8 by 6. Refusing it, or an empty frame, must leave the writer
    // usable: the matching frame that follows is accepted and is the only one counted.
    EXPECT_THROW(writer.addFrame(TVideoFrame(8, 7)), std::runtime_error);
    EXPECT_THROW(writer.addFrame(TVideoFrame()), std::runtime_error);
    writer.addFrame(TVideoFrame(8, 6));
    writer.finish();
    EXPECT_EQ(writer.framesWritten(), 1);
    EXPECT_TRUE(fs::is_regular_file(file));
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRssMeaningful = false; // freed memory stays in quarantine
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The check sits in an #if of its own because a preprocessor without __has_feature could not parse
// the call on the #elif line.
constexpr bool kRssMeaningful = false;
#else
constexpr bool kRssMeaningful = true;
#endif
#else
constexpr bool kRssMeaningful = true;
#endif

// 50 steps at 800 x 600 (1.44 MB a frame, 72 MB if all were held).
TEST(VideoExport, FiftyLargeStepsKeepOnlyAFrameAtATime)
{
    test::TempDir dir;
    const fs::path file = dir / "big.avi";
    constexpr int kFrameBytes = 800 * 600 * 3;
    // A child process, so that its peak resident size starts at its own
    // current size and no earlier test's peak hides the export's.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child reports through its exit code only, since failed expectations recorded in its
    // memory would not reach the parent.
    if (child == 0) {
        FakeAnimationPanel panel;
        panel.interval = 40;
        FakeSource source(panel, 2);
        source.window = {800, 600};
        TVideoExport exporter(panel, source);
        // A short video first, so that the libraries' pages and the
        // allocator's pools count before the measurement starts.
        bool ok = exporter.writeVideo(true, file.string());
        // The same exporter runs again, now with 50 steps, over the file it has just written.
        source.steps = 50;
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        ok = exporter.writeVideo(true, file.string()) && ok;
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        // Linux gives ru_maxrss in kilobytes, hence the factor 1024. The limit of 4 frames is 5.76
        // MB, far below the 72 MB of all frames together.
        const long growthBytes = (after.ru_maxrss - before.ru_maxrss) * 1024L;
        int code = 0;
        if (!ok)
            code = 1;
        else if (source.maxLiveFrames > 1)
            code = 2;
        else if (kRssMeaningful && growthBytes > 4L * kFrameBytes)
            code = 3;
        // Leaves without running destructors, so the child neither cleans up the parent's TempDir
        // nor returns into the test runner.
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that was killed by a signal has no exit code, so this is checked before the code is
    // read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: not written, 2: frames held, 3: peak memory grew beyond 4 frames";
    // The frames are stored uncompressed, and 800 * 3 = 2400 bytes per row need no padding. The
    // file therefore holds 50 full frames plus the headers.
    EXPECT_GT(fs::file_size(file), 50u * kFrameBytes);
    if (test::haveFfprobe()) {
        EXPECT_EQ(test::probeVideo(file)["nb_read_frames"], "50");
    }
}

} // namespace
} // namespace lamivex
