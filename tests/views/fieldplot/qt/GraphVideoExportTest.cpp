// The field plot page's video buttons writing real AVI files of a Hertz
// contact field, read back by ffprobe and ffmpeg.

#include "views/fieldplot/qt/GraphVideoExport.h"

#include "data/fields/QVField.h"
#include "programs/examples/generator/HertzContact.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "views/fieldplot/VideoTestSupport.h"
#include "views/fieldplot/qt/GraphComplete.h"

#include <QProgressDialog>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

// Samples a Hertz contact on a grid scaled by its contact radius a: 4a in 40 steps and 3a in 30
// steps, so the spacing is 0.1a both ways whatever a is.
std::unique_ptr<TQVField> hertzField()
{
    const examples::THertzContact contact{examples::THertzInput{}};
    const double a = contact.contactRadius();
    const int nx = 41, nz = 31;
    auto f = std::make_unique<TQVField>();
    f->init(makeRegionInputs(-2 * a, 2 * a, 0, 0, 0, 3 * a, nx, 1, nz));
    f->initField(0);
    for (int i = 1; i <= nx; ++i)
        for (int k = 1; k <= nz; ++k) {
            // Three index bases meet here: getXValue and getZValue count from 0, setValue counts
            // from 1, and component c lies at v[c - 1].
            const auto v = contact.valuesAt(f->getXValue(i - 1), 0, f->getZValue(k - 1));
            for (int c = 1; c <= 28; ++c)
                f->setValue(i, 1, k, 0, c, v[c - 1]);
        }
    f->FindMinMaxForRangeArray();
    return f;
}

// A page of the Hertz field inside a window of its own, with a panel of
// n steps and a save dialog that answers the given file.
struct VideoPage {
    explicit VideoPage(int aSteps) : field(hertzField())
    {
        window.resize(1000, 700);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        page = new GraphComplete(&window);
        layout->addWidget(page);
        window.show();
        page->setStressField(field.get());
        page->enableXYZButtons();
        page->fillConfig();
        // With 4 steps an export ends on step 0 or 3, so finding 1 afterwards proves that the old
        // step was restored.
        panel.step = 1;
        panel.interval = 100;
        auto& video = page->videoExport();
        video.setAnimationPanel(&panel);
        video.setStepCount([aSteps] { return aSteps; });
        // Only notes the step and leaves the drawing alone. The lambdas capture this, so a
        // VideoPage must stay where it was built.
        video.setRedrawForAnimation([this] { drawnSteps.push_back(panel.step); });
        // The name is read when the dialog is made, so a test can change fileName between two
        // clicks.
        video.setFileDialogFactory([this] { return std::make_shared<test::FakeSaveDialog>(fileName); });
        video.enableButtons();
    }
    // ffmpeg's decoding of frame aIndex.
    QImage decodedFrame(const fs::path& aFile, int aIndex, QSize aSize) const
    {
        // Three bytes per pixel are expected, 15000 for a 100 x 50 frame. Any other length, such
        // as from a failed decoding, gives a null image that the caller has to check.
        const std::string rgb = test::decodeFrameRgb(aFile, aIndex);
        if (rgb.size() != static_cast<size_t>(aSize.width() * aSize.height() * 3))
            return {};
        // The row length is passed because QImage otherwise expects rows padded to 4 bytes: 101
        // pixels take 303 bytes here, not 304. The image only borrows the buffer, so copy() is
        // needed before rgb is destroyed.
        return QImage(reinterpret_cast<const uchar*>(rgb.data()), aSize.width(), aSize.height(),
                      aSize.width() * 3, QImage::Format_RGB888)
            .copy();
    }

    // Declared before the window, so it outlives the page, which holds only a raw pointer to it.
    std::unique_ptr<TQVField> field;
    QWidget window;
    // Owned by window as its child widget and deleted with it.
    GraphComplete* page;
    test::FakeAnimationPanel panel;
    std::string fileName;
    std::vector<int> drawnSteps;
};

TEST(GraphVideoExport, ButtonsStartHiddenAndShowTheirPictures)
{
    GraphComplete page;
    page.resize(960, 638);
    page.show();
    auto& video = page.videoExport();
    for (QToolButton* b : {video.saveAniButton(), video.saveAniWindowButton()}) {
        EXPECT_FALSE(b->isVisible());
        EXPECT_FALSE(b->isEnabled());
    }
    EXPECT_EQ(video.saveAniButton()->toolTip(), "save animation to file");
    EXPECT_EQ(video.saveAniWindowButton()->toolTip(), "save complete window as animation to file");
    video.enableButtons();
    for (QToolButton* b : {video.saveAniButton(), video.saveAniWindowButton()}) {
        EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(b->isEnabled());
    }
    EXPECT_EQ(saveVideoPicture(false).size(), QSize(35, 23));
    EXPECT_EQ(saveVideoPicture(true).size(), QSize(43, 23));
    const QImage shot = test::grabScreenshot(page, "field_plot_video_buttons");
    EXPECT_GT(test::distinctColours(shot), 20);
    // The buttons stand at the foot of the option column.
    const QPoint at = video.saveAniButton()->mapTo(&page, QPoint(0, 0));
    // On the 960 x 638 page this means y above 578 and x above 480.
    EXPECT_GT(at.y(), page.height() - 60);
    EXPECT_GT(at.x(), page.width() / 2);
}

TEST(GraphVideoExport, PageAndWindowVideosOfAllSteps)
{
    if (!test::haveFfprobe())
        GTEST_SKIP() << "ffprobe is not installed";
    test::TempDir dir;
    VideoPage v(4);
    for (bool windowMode : {false, true}) {
        const fs::path file = dir / (windowMode ? "window.avi" : "page.avi");
        v.fileName = file.string();
        // Both modes use the same page, so the steps of the first export must not remain in the
        // list.
        v.drawnSteps.clear();
        v.panel.backward = windowMode;
        test::RecordErrors errors;
        QToolButton* button =
            windowMode ? v.page->videoExport().saveAniWindowButton() : v.page->videoExport().saveAniButton();
        // The export runs to its end inside the click, so the file can be probed right afterwards.
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(errors.numbers.empty()) << (errors.texts.empty() ? "" : errors.texts[0]);

        // Window mode records the whole window. Page mode takes its size from pageModeFrameSize,
        // the same rule the expected width and height below rest on.
        const QSize size = windowMode ? v.window.size() : [&] {
            const TVideoFrameSize s = pageModeFrameSize(v.page->videoPageGeometry());
            return QSize(s.width, s.height);
        }();
        ASSERT_GT(size.width(), 100);
        auto probe = test::probeVideo(file);
        EXPECT_EQ(probe["codec_name"], "rawvideo");
        EXPECT_EQ(probe["pix_fmt"], "bgr24");
        EXPECT_EQ(probe["width"], std::to_string(size.width()));
        EXPECT_EQ(probe["height"], std::to_string(size.height()));
        // The panel's interval of 100 ms gives 1000 / 100 = 10 frames a second.
        EXPECT_EQ(probe["r_frame_rate"], "10/1");
        EXPECT_EQ(probe["nb_read_frames"], "4");
        // With backward set the steps are drawn from 0 up to 3, without it from 3 down to 0.
        EXPECT_EQ(v.drawnSteps, windowMode ? (std::vector<int>{0, 1, 2, 3}) : (std::vector<int>{3, 2, 1, 0}));
        EXPECT_EQ(v.panel.step, 1);

        // A frame shows the coloured plot, and in window mode the whole
        // window as it renders itself.
        const QImage frame = v.decodedFrame(file, 0, size);
        ASSERT_FALSE(frame.isNull());
        test::saveScreenshot(frame,
                             windowMode ? "field_plot_video_window_frame" : "field_plot_video_page_frame");
        EXPECT_GT(test::distinctColours(frame), 30);
        EXPECT_LT(test::colourShare(frame, Qt::white), 0.9);
        if (windowMode) {
            // The window is back at step 1 while the frame shows step 0. They can still be
            // compared because the redraw callback does not change the picture.
            const QImage window = v.window.grab().toImage().convertToFormat(QImage::Format_RGB888);
            EXPECT_EQ(frame.pixelColor(5, 5), window.pixelColor(5, 5));
            EXPECT_EQ(frame.pixelColor(size.width() / 2, size.height() / 2),
                      window.pixelColor(size.width() / 2, size.height() / 2));
        }
    }
}

TEST(GraphVideoExport, FailureCancelAndClosedDialogRestoreTheStep)
{
    test::TempDir dir;
    // A plain file where the export path needs a directory, so the video file cannot be created.
    test::writeFileBytes(dir / "blocker", "x");
    VideoPage v(3);
    v.fileName = (dir / "blocker" / "v.avi").string();
    test::RecordErrors errors;
    QTest::mouseClick(v.page->videoExport().saveAniButton(), Qt::LeftButton);
    EXPECT_EQ(errors.numbers, std::vector<int>{kVideoExportError});
    EXPECT_EQ(v.panel.step, 1);
    // The export gives up before the first step is drawn.
    EXPECT_TRUE(v.drawnSteps.empty());

    // A cancelled dialog does nothing at all.
    v.fileName.clear();
    const int draws = v.page->drawCount();
    QTest::mouseClick(v.page->videoExport().saveAniWindowButton(), Qt::LeftButton);
    // Still the one error of the failed export above, as the log is shared by all three cases.
    EXPECT_EQ(errors.numbers.size(), 1u);
    EXPECT_EQ(v.page->drawCount(), draws);
    EXPECT_EQ(v.panel.setSteps.back(), 1);

    // The progress window's cancel stops the export: no file, no message.
    v.fileName = (dir / "cancelled.avi").string();
    // Replaces the recording callback with one that also cancels during the second redraw. The 3
    // steps run downwards from 2, so 2 and 1 are noted and step 0 is never reached.
    v.page->videoExport().setRedrawForAnimation([&v] {
        v.drawnSteps.push_back(v.panel.step);
        if (v.drawnSteps.size() == 2)
            if (auto* progress = v.page->findChild<QProgressDialog*>())
                progress->cancel();
    });
    QTest::mouseClick(v.page->videoExport().saveAniButton(), Qt::LeftButton);
    EXPECT_EQ(v.drawnSteps, (std::vector<int>{2, 1}));
    EXPECT_EQ(errors.numbers.size(), 1u);
    EXPECT_EQ(v.panel.step, 1);
    EXPECT_FALSE(fs::exists(dir / "cancelled.avi"));
    // Only the blocker file is left, so the cancelled export leaves no partial or temporary file
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

} // namespace
} // namespace lamivex
