// Pictures of the field plot page of a Hertz example: every file written is
// opened by a real reader (ImageMagick's identify for the bitmaps, a record
// walk for the metafile).

#include "views/fieldplot/qt/FieldPlotExport.h"
#include "app/application/ApplicationServices.h"
#include "app/application/OrvikApplication.h"
#include "app/modules/FlowControl.h"
#include "app/project/SettingsPages.h"
#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/params/AnimationList.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "views/fieldplot/qt/CrossSectionPanel.h"
#include "views/fieldplot/qt/FieldPlotLoadPages.h"
#include "views/fieldplot/qt/FoldingPanel.h"
#include "views/fieldplot/qt/GraphComplete.h"
#include "views/fieldplot/qt/GraphCompletePictures.h"
#include "views/graphs/qt/LineGraphQt.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace lamivex {
namespace {

namespace fs = std::filesystem;

class RecordErrors {
public:
    RecordErrors()
        : fSub(messageBus().subscribe<TErrorNumberMsg>(
              [this](TErrorNumberMsg& m) { numbers.push_back(m.fNumber); }))
    {
    }
    std::vector<int> numbers;

private:
    ScopedSubscription fSub;
};

bool haveIdentify()
{
    return std::system("command -v identify >/dev/null 2>&1") == 0;
}

// "width height format xres yres units" as ImageMagick reads the file.
std::string identify(const fs::path& file)
{
    const std::string cmd = "identify -format '%w %h %m %x %y %U' '" + file.string() + "' 2>&1";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, p))
            out += buf;
        pclose(p);
    }
    return out;
}

struct EmfWalk {
    bool headerValid = false;
    bool endsWithEof = false;
    std::uint32_t records = 0, headerRecords = 0, bytes = 0, headerBytes = 0;
    std::uint32_t width = 0, height = 0;           // bounds in device pixels
    std::uint32_t frameWidth = 0, frameHeight = 0; // frame in 0.01 mm
    double mmPerPixelX = 0, mmPerPixelY = 0;       // of the reference device
};

std::uint32_t le32(const std::string& b, std::size_t at)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
    return v;
}

// The header (type 1, " EMF" signature, sizes) and every record up to the
// end-of-file record (type 14), each size a multiple of 4 inside the file.
EmfWalk walkEmf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EmfWalk w;
    if (b.size() < 88 || le32(b, 0) != 1 || b.compare(40, 4, " EMF") != 0)
        return w;
    w.headerValid = true;
    w.headerBytes = le32(b, 48);
    w.headerRecords = le32(b, 52);
    w.width = le32(b, 16) - le32(b, 8) + 1;
    w.height = le32(b, 20) - le32(b, 12) + 1;
    w.frameWidth = le32(b, 32) - le32(b, 24);
    w.frameHeight = le32(b, 36) - le32(b, 28);
    w.mmPerPixelX = double(le32(b, 80)) / le32(b, 72);
    w.mmPerPixelY = double(le32(b, 84)) / le32(b, 76);
    std::size_t at = 0;
    while (at + 8 <= b.size()) {
        const std::uint32_t type = le32(b, at), size = le32(b, at + 4);
        if (size < 8 || size % 4 != 0 || at + size > b.size())
            return w;
        ++w.records;
        at += size;
        if (type == 14) {
            w.endsWithEof = at == b.size();
            break;
        }
    }
    w.bytes = static_cast<std::uint32_t>(at);
    return w;
}

class FieldPlotExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        env = std::make_unique<test::ScopedEnv>("XDG_DATA_HOME", tmp.path().c_str());
        modules = std::make_shared<TActiveModuleHandler>();
        setApplication(
            std::make_shared<TOrvikApplicationQVViewer>(modules, (tmp / "bin" / "quarnis").string()));
        getApplication()->createSingleTon(nullptr, false, false);
        initPublicValues(2);
        createPublicAniList();
        flow = std::make_unique<TFlowControlBasic>(modules, false);
        fs::create_directories(tmp / "data");
        examples::TExampleSetup setup;
        setup.grid = {41, 1, 21};
        setup.steps = 1;
        const fs::path project = tmp / "hertz.qvp";
        examples::writeHertzProject(project, setup);
        page.resize(960, 638);
        page.show();
        TProjectLoadContext c;
        c.pages =
            std::make_shared<FieldPlotLoadPages>(page, [this] { return static_cast<IQVField*>(&field); });
        c.flowControl = flow.get();
        c.field = &field;
        c.dataFolder = (tmp / "data").string();
        c.isModuleUsed = [](int) { return false; };
        c.isStartUpFinished = [] { return true; };
        c.maximumProjects = 5;
        c.layerAmount = 2;
        TProjectLoader loader(c);
        ASSERT_TRUE(loader.loadProjectWithName(project.string(), nullptr, false));
        ASSERT_TRUE(page.logic().fieldWasSet());
        out = tmp / "pictures";
        fs::create_directories(out);
        page.pictureSource().setPictureFolder(out.string());
    }

    test::TempDir tmp;
    std::unique_ptr<test::ScopedEnv> env;
    std::shared_ptr<TActiveModuleHandler> modules;
    std::unique_ptr<TFlowControlBasic> flow;
    TQVFieldWithFileAcces field;
    GraphComplete page;
    fs::path out;
};

struct BitmapCase {
    const char* name;
    const char* format; // as identify names it
    int dpi;
};

TEST_F(FieldPlotExport, EveryBitmapKindOpensWithItsSizeAndResolution)
{
    if (!haveIdentify())
        GTEST_SKIP() << "ImageMagick identify is not installed";
    const BitmapCase cases[] = {{"plot.png", "PNG", 300}, {"plot.jpg", "JPEG", 500}, {"plot.bmp", "BMP", 96}};
    TFieldPlotPictureExport& e = page.pictureExport();
    for (const BitmapCase& c : cases) {
        const fs::path f = out / c.name;
        RecordErrors errors;
        ASSERT_TRUE(e.SaveDimensionedDensityPlot(800, 960, 400, 480, c.dpi, f.string())) << c.name;
        EXPECT_TRUE(errors.numbers.empty());
        std::istringstream got(identify(f));
        int w = 0, h = 0;
        std::string format, units;
        double xres = 0, yres = 0;
        got >> w >> h >> format >> xres >> yres >> units;
        EXPECT_EQ(w, 800) << c.name;
        EXPECT_EQ(h, 960) << c.name;
        EXPECT_EQ(format.substr(0, std::string(c.format).size()), c.format) << c.name;
        // PNG and BMP keep pixels per centimetre or metre: allow the rounding.
        const double dpi = units == "PixelsPerCentimeter" ? xres * 2.54 : xres;
        EXPECT_NEAR(dpi, c.dpi, 0.5) << c.name << " " << units;
        EXPECT_NEAR(yres, xres, 1e-9) << c.name;
    }
}

TEST_F(FieldPlotExport, LandscapePageHasHeadLineSectionsAndPlot)
{
    // Sections through the middle of the plot.
    QTest::mouseClick(page.plotView(), Qt::LeftButton, {}, page.crossSections()->imageRect().center());
    ASSERT_FALSE(page.pictureSource().crossSectionLabel(true).empty());
    TFieldPlotPictureExport& e = page.pictureExport();
    const fs::path f = out / "page.png";
    ASSERT_TRUE(e.SaveDimensionedPicture(1600, 1000, 700, 600, 96, f.string(), true));
    const QImage picture(QString::fromStdString(f.string()));
    ASSERT_EQ(picture.size(), QSize(1600, 1000));
    test::saveScreenshot(picture, "fieldplot_export_landscape");
    // The plot (right of 30 %) holds the colours of the density picture; the
    // head line (top left) and the section captions are dark text.
    EXPECT_GT(test::distinctColours(picture.copy(520, 40, 1050, 500)), 30);
    EXPECT_GT(test::colourShare(picture.copy(16, 10, 440, 140), Qt::black, 90), 0.01);
    EXPECT_GT(test::colourShare(picture.copy(16, 160, 440, 60), Qt::black, 90), 0.005);
    // Nothing drawn past the margins.
    EXPECT_GT(test::colourShare(picture.copy(1590, 0, 10, 1000), Qt::white, 0), 0.99);

    const fs::path g = out / "portrait.png";
    ASSERT_TRUE(e.SaveDimensionedPicture(1000, 1400, 700, 600, 96, g.string(), false));
    const QImage portrait(QString::fromStdString(g.string()));
    test::saveScreenshot(portrait, "fieldplot_export_portrait");
    EXPECT_GT(test::distinctColours(portrait.copy(180, 480, 800, 500)), 30);

    // A section graph alone: its curve is drawn, the marker lines are on again.
    const fs::path u = out / "upper.png";
    ASSERT_TRUE(e.SaveDimensionedLineGraph(690, 600, 230, 200, 96, u.string(), true));
    const QImage upper(QString::fromStdString(u.string()));
    test::saveScreenshot(upper, "fieldplot_export_upper_section");
    EXPECT_GT(test::distinctColours(upper.copy(0, 180, 690, 420)), 3);
    EXPECT_TRUE(page.crossSections()->upperGraph().getLineActivity(CrossSectionPanel::kMarkerLine));
    // The exported graph names its values on the value axis: left of the
    // axis line, the rotated caption, a wide gap, then the tick labels. The
    // page's graph keeps its empty caption.
    int runs = 0, gap = 12;
    for (int x = 0; x < 200; ++x) {
        int ink = 0;
        for (int y = 200; y < 500; ++y)
            ink += upper.pixelColor(x, y).lightness() < 90;
        if (ink > 200) // the axis line
            break;
        if (ink > 0 && gap >= 12)
            ++runs;
        gap = ink > 0 ? 0 : gap + 1;
    }
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(page.crossSections()->upperGraph().getLeftAxisCaption(), "");

    const QImage density = page.createDensityPlotPicture(640, 768, 1.5);
    test::saveScreenshot(density, "fieldplot_export_density");
    EXPECT_EQ(density.size(), QSize(640, 768));
    EXPECT_GT(test::distinctColours(density.copy(110, 130, 500, 400)), 30);
}

// The exported density plot follows its head line: between the last row of
// the head line's text and the first row of the plot (its top axis label or
// the picture) only a few rows of background stand, at any picture size.
// Each section in a picture is captioned as its own box on the page: by the
// position its title names ("cross section through: z=..." above), and
// before a section is chosen by the box's label (the upper box says "x:").
TEST_F(FieldPlotExport, SectionCaptionsAreThoseOfTheirBoxesOnThePage)
{
    const auto holds = [](const fs::path& file, const std::string& text) {
        std::ifstream in(file, std::ios::binary);
        const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string wide;
        for (char c : text)
            wide += std::string{c, '\0'};
        return b.find(text) != std::string::npos || b.find(wide) != std::string::npos;
    };
    TFieldPlotPictureExport& e = page.pictureExport();
    CrossSectionPanel& sections = *page.crossSections();
    for (const bool chosen : {false, true}) {
        if (chosen)
            QTest::mouseClick(page.plotView(), Qt::LeftButton, {}, sections.imageRect().center());
        const std::string upperTitle = sections.upperPanel()->title().toStdString();
        const std::string lowerTitle = sections.lowerPanel()->title().toStdString();
        // What the page shows in each box: the title's position, else the label.
        const std::string upper =
            chosen ? upperTitle.substr(upperTitle.find(": ") + 2) : sections.xLabel()->text().toStdString();
        const std::string lower =
            chosen ? lowerTitle.substr(lowerTitle.find(": ") + 2) : sections.yLabel()->text().toStdString();
        EXPECT_EQ(upper, chosen ? "z=" + upper.substr(2) : "x:");
        EXPECT_EQ(lower, chosen ? "x=" + lower.substr(2) : "z:");
        EXPECT_EQ(page.pictureSource().crossSectionLabel(true), upper) << chosen;
        EXPECT_EQ(page.pictureSource().crossSectionLabel(false), lower) << chosen;
        const fs::path all = out / "captions.emf";
        ASSERT_TRUE(e.saveAllGraphsAsMetafile(700, 600, all.string()));
        const fs::path one = out / "upper.emf";
        ASSERT_TRUE(e.saveLineGraphAsMetafile(230, 300, one.string(), true));
        const std::string start = "cross section through: ";
        EXPECT_TRUE(holds(all, start + upper)) << upper;
        EXPECT_TRUE(holds(all, start + lower)) << lower;
        EXPECT_TRUE(holds(one, start + upper)) << upper;
        EXPECT_FALSE(holds(one, start + lower)) << lower;
        if (chosen) {
            EXPECT_TRUE(holds(one, upperTitle)) << upperTitle;
        }
    }
}

TEST_F(FieldPlotExport, TheDensityPlotFollowsItsHeadLineWithoutAnEmptyBand)
{
    TFieldPlotPictureExport& e = page.pictureExport();
    IFieldPlotExportSource& source = page.pictureSource();
    const double scale = 1.5;
    const auto firstInkedRow = [](const QImage& aPicture, int aFrom) {
        int y = aFrom;
        for (; y < aPicture.height(); ++y)
            for (int x = 0; x < aPicture.width(); ++x)
                if (aPicture.pixelColor(x, y) != QColor(Qt::white))
                    return y;
        return y;
    };
    for (const QSize size : {QSize(640, 768), QSize(1200, 600), QSize(400, 1000)}) {
        const QImage picture = page.createDensityPlotPicture(size.width(), size.height(), scale);
        ASSERT_EQ(picture.size(), size);
        const auto inked = [&](int y) {
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixelColor(x, y) != QColor(Qt::white))
                    return true;
            return false;
        };
        int y = firstInkedRow(picture, 0);
        ASSERT_LT(y, picture.height() / 10) << "no head line";
        while (y < picture.height() && inked(y)) // the head line's text
            ++y;
        int band = 0;
        while (y < picture.height() && !inked(y)) {
            ++band;
            ++y;
        }
        // Below the text's baseline the layout leaves the margin c and the
        // descent of the head line's font, then the plot picture's own
        // blank rows: measured with the font the head line is drawn in.
        const TExportRect head = e.exportDetails().getPlotExportDetails().getHeadLineDetails();
        const QFontMetrics font(
            TFieldPlotPictureExport::headLineFont(head.height(), source.unitLabelFontSize(), scale));
        const int c = roundHalfEven(head.height() * 0.01);
        const int plotBlank = firstInkedRow(e.createPlotPicture(source.labelFontSize(), scale), 0);
        EXPECT_LE(band, c + font.descent() + plotBlank + 1) << size.width() << " x " << size.height();
        // Below the head line's text the picture is the plot's own picture,
        // pixel for pixel, as far as the picture reaches.
        const TExportRect plot = e.exportDetails().getPlotExportDetails().getPlotDetails(true);
        const int plotTop =
            std::clamp(e.headLineTextBottom(head.width(), head.height(), source.unitLabelFontSize(), scale,
                                            source.headLineText()),
                       0, plot.top);
        const QImage own = e.createPlotPicture(source.labelFontSize(), scale);
        const QRect part = QRect(QPoint(plot.left, plotTop), own.size()) & picture.rect();
        ASSERT_FALSE(part.isEmpty());
        EXPECT_EQ(picture.copy(part), own.copy(QRect(QPoint(0, 0), part.size())))
            << size.width() << " x " << size.height();
        // The plot still reaches down to its colour bar at the bottom.
        EXPECT_GT(test::distinctColours(
                      picture.copy(0, picture.height() * 4 / 5, picture.width(), picture.height() / 5)),
                  20);
    }
}

std::string runTool(const std::string& aCommand)
{
    std::string out;
    if (FILE* p = popen((aCommand + " 2>&1").c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, p))
            out += buf;
        pclose(p);
    }
    return out;
}

// The density plot's picture size without user: 16 cm at 96 dpi wide, its
// height from the aspect the page shows.
QSize densityPictureSize(TFieldPlotPictureExport& aExport)
{
    const std::vector<TSaveGraphProperty> props = aExport.saveProperties();
    const TSaveGraphProperty& plot = props.size() > 1 ? props[1] : props.at(0);
    return {605, static_cast<int>(std::nearbyint(605 / plot.orientFacs.at(0)))};
}

// ".pdf" is a picture kind of the export: one page of the promised printed
// size (in whole points at 96 dpi), which a reader renders back with the
// plot's colours.
TEST_F(FieldPlotExport, PdfOpensInAReaderAtThePromisedSize)
{
    const fs::path f = out / "plot.pdf";
    RecordErrors errors;
    page.saveImage(true, f.string());
    EXPECT_TRUE(errors.numbers.empty());
    const QSize promised = densityPictureSize(page.pictureExport());
    const std::string info = runTool("pdfinfo '" + f.string() + "'");
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    const std::string points = std::to_string(std::lround(promised.width() * 0.75)) + " x ";
    EXPECT_NE(info.find("Page size:       " + points), std::string::npos) << info;
    runTool("pdftoppm -r 96 -png -singlefile '" + f.string() + "' '" + (out / "pdfpage").string() + "'");
    const QImage rendered(QString::fromStdString((out / "pdfpage.png").string()));
    EXPECT_NEAR(rendered.width(), promised.width(), 2);
    EXPECT_NEAR(rendered.height(), promised.height(), 2);
    EXPECT_GT(test::distinctColours(rendered), 30);
}

TEST_F(FieldPlotExport, TinyPicturesFinishWithOnePointFonts)
{
    TFieldPlotPictureExport& e = page.pictureExport();
    QElapsedTimer t;
    t.start();
    for (auto [w, h] : {std::pair{12, 10}, std::pair{3, 3}, std::pair{60, 2}})
        EXPECT_TRUE(e.SaveDimensionedPicture(w, h, 700, 600, 96, (out / "tiny.png").string(), true)) << w;
    EXPECT_LT(t.elapsed(), 20000);
}

TEST_F(FieldPlotExport, WithoutUserTheDensityPlotGoesToTheGivenName)
{
    struct Case {
        std::string name;
        bool written;
        fs::path expect;
    } cases[] = {
        {(out / "auto.png").string(), true, out / "auto.png"},
        // A relative name lies in the picture folder, new folders below it.
        {"run1/auto.png", true, out / "run1" / "auto.png"},
        {"", false, {}},
        {"  ", false, {}},
        // Outside the picture folder no folder is made.
        {(tmp / "elsewhere" / "new" / "x.png").string(), false, tmp / "elsewhere"},
        {"../escape/x.png", false, tmp / "escape"},
        // Only picture kinds are written.
        {(out / "notes.txt").string(), false, out / "notes.txt"},
    };
    for (const Case& c : cases) {
        RecordErrors errors;
        page.saveImage(true, c.name);
        if (c.written) {
            EXPECT_TRUE(errors.numbers.empty()) << c.name;
            EXPECT_TRUE(fs::is_regular_file(c.expect)) << c.name;
            // 16 cm at 96 dpi, height from the density plot's shown aspect.
            const QImage written(QString::fromStdString(c.expect.string()));
            const QSize promised = densityPictureSize(page.pictureExport());
            EXPECT_EQ(written.width(), promised.width()) << c.name;
            EXPECT_NEAR(written.height(), promised.height(), 1) << c.name;
        } else {
            EXPECT_EQ(errors.numbers, std::vector<int>{1405}) << c.name;
            if (!c.expect.empty()) {
                EXPECT_FALSE(fs::exists(c.expect)) << c.name;
            }
        }
    }
    // A folder that cannot be made: 1405.
    std::ofstream(out / "afile") << "x";
    RecordErrors errors;
    page.saveImage(true, (out / "afile" / "x.png").string());
    EXPECT_EQ(errors.numbers, std::vector<int>{1405});
}

TEST_F(FieldPlotExport, MetafileHeaderAndRecordsWalkToTheEnd)
{
    const fs::path f = out / "plot.emf";
    RecordErrors errors;
    page.saveImage(true, f.string());
    EXPECT_TRUE(errors.numbers.empty());
    const EmfWalk w = walkEmf(f);
    ASSERT_TRUE(w.headerValid);
    EXPECT_TRUE(w.endsWithEof);
    EXPECT_EQ(w.records, w.headerRecords);
    EXPECT_EQ(w.bytes, w.headerBytes);
    // Cells of the density picture, axes and texts: many records.
    EXPECT_GT(w.records, 200u);
    for (const char* name : {"all.emf", "upper.emf"}) {
        TFieldPlotPictureExport& e = page.pictureExport();
        const fs::path g = out / name;
        ASSERT_TRUE(name[0] == 'a' ? e.saveAllGraphsAsMetafile(700, 600, g.string())
                                   : e.saveLineGraphAsMetafile(230, 300, g.string(), true));
        const EmfWalk v = walkEmf(g);
        EXPECT_TRUE(v.headerValid && v.endsWithEof && v.records == v.headerRecords) << name;
    }
    // No temporary file is left beside them.
    for (const auto& entry : fs::directory_iterator(out))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

// A metafile has the size the save dialog promised: its frame is the
// printed size, and the drawing fills it.
TEST_F(FieldPlotExport, MetafilesHaveThePromisedSize)
{
    TFieldPlotPictureExport& e = page.pictureExport();
    const struct {
        const char* name;
        int part; // 0 all graphs, 1 density plot, 2 upper line graph
        int w, h, dpi;
        std::uint32_t frameW, frameH; // 0.01 mm
    } cases[] = {
        {"density 16 x 16 cm at 300 dpi", 1, 1890, 1890, 300, 16002, 16002},
        {"all graphs 16 x 12 cm at 96 dpi", 0, 605, 454, 96, 16007, 12012},
        {"upper graph 4 x 3 inch at 500 dpi", 2, 2000, 1500, 500, 10160, 7620},
    };
    for (const auto& c : cases) {
        const fs::path f = out / "sized.emf";
        const bool ok = c.part == 0   ? e.saveAllGraphsAsMetafile(c.w, c.h, f.string(), c.dpi)
                        : c.part == 1 ? e.saveDensityPlotAsMetafile(c.w, c.h, f.string(), c.dpi)
                                      : e.saveLineGraphAsMetafile(c.w, c.h, f.string(), true, c.dpi);
        ASSERT_TRUE(ok) << c.name;
        const EmfWalk v = walkEmf(f);
        ASSERT_TRUE(v.headerValid && v.endsWithEof) << c.name;
        EXPECT_NEAR(v.frameWidth, c.frameW, 2) << c.name;
        EXPECT_NEAR(v.frameHeight, c.frameH, 2) << c.name;
        // The drawing (its background fills it) covers the frame.
        EXPECT_NEAR(v.width * v.mmPerPixelX * 100, c.frameW, 60) << c.name;
        EXPECT_NEAR(v.height * v.mmPerPixelY * 100, c.frameH, 60) << c.name;
    }
    // Through the page: no longer the screen size of the plot.
    const fs::path f = out / "page.emf";
    page.saveImage(true, f.string());
    const EmfWalk v = walkEmf(f);
    ASSERT_TRUE(v.headerValid);
    EXPECT_NEAR(v.frameWidth, 605 * 2540 / 96, 2);
    EXPECT_NEAR(v.width * v.mmPerPixelX * 100, v.frameWidth, 60);
}

// The dialog's choice per part: only the parts it marks are written.
class ChoosingDialog : public ISaveGraphDialog {
public:
    std::vector<TSaveGraphProperty> props;
    std::vector<bool> save;
    std::vector<std::string> names;
    void init(const std::vector<TSaveGraphProperty>& p, int) override { props = p; }
    void setVars(const std::string&) override {}
    void showPageModal(const std::function<void()>& ok) override { ok(); }
    TSaveGraphProperty getProperty(int i, int) override
    {
        TSaveGraphProperty p = props.at(i);
        p.doSave = save.at(i);
        p.name = names.at(i);
        p.completeFileName = true;
        p.dpi = 96;
        p.landScape = true;
        return p;
    }
    bool setNoUserInteraction(const std::string&, int) override { return true; }
};

TEST_F(FieldPlotExport, TheDialogsPartChoicesAreHonoured)
{
    ChoosingDialog dialog;
    dialog.save = {false, true, true, false};
    dialog.names = {(out / "all.png").string(), (out / "density.png").string(), (out / "upper.bmp").string(),
                    (out / "lower.png").string()};
    auto settings = std::make_shared<TGraph2DSettingsLogic>();
    settings->hideOptions = false;
    page.pictureExport().setSettings([settings] { return settings; });
    page.pictureExport().setSaveGraphDialog(&dialog);
    RecordErrors errors;
    QTest::mouseClick(page.saveGraphButton(), Qt::LeftButton);
    ASSERT_EQ(dialog.props.size(), 4u);
    EXPECT_EQ(dialog.props[0].graphName, "all graphs");
    // The density plot is offered in the aspect the page shows.
    ASSERT_EQ(dialog.props[1].orientFacs.size(), 1u);
    EXPECT_DOUBLE_EQ(dialog.props[1].orientFacs[0],
                     static_cast<double>(dialog.props[1].width) / dialog.props[1].height);
    EXPECT_TRUE(errors.numbers.empty());
    EXPECT_FALSE(fs::exists(out / "all.png"));
    EXPECT_TRUE(fs::exists(out / "density.png"));
    EXPECT_TRUE(fs::exists(out / "upper.bmp"));
    EXPECT_FALSE(fs::exists(out / "lower.png"));

    // A failing part reports 1405 and the parts before it stay written.
    fs::remove(out / "density.png");
    dialog.save = {true, true, false, false};
    std::ofstream(out / "blocked") << "x";
    dialog.names[0] = (out / "blocked" / "all.png").string();
    page.saveImage(false, "");
    EXPECT_EQ(errors.numbers, std::vector<int>{1405});
    EXPECT_TRUE(fs::exists(out / "density.png"));

    // With the sections hidden only the density plot is offered.
    page.hideLeftSideComponents();
    dialog.save = {true};
    dialog.names = {(out / "alone.png").string()};
    page.saveImage(false, "");
    EXPECT_EQ(dialog.props.size(), 1u);
    EXPECT_TRUE(fs::exists(out / "alone.png"));

    // Hidden save options: one name asked for, the settings choose the parts.
    page.showLeftSideComponents();
    settings->hideOptions = true;
    settings->all = settings->upper = false;
    settings->density = settings->lower = true;
    dialog.save = {true, true, true, true};
    dialog.names = std::vector<std::string>(4, "ignored.png");
    page.pictureExport().setBaseNameChooser([&] { return (out / "base.png").string(); });
    page.saveImage(false, "");
    EXPECT_TRUE(fs::exists(out / "base.png"));
    EXPECT_TRUE(fs::exists(out / "base_lower.png"));
    EXPECT_FALSE(fs::exists(out / "base_all.png"));
    EXPECT_FALSE(fs::exists(out / "base_upper.png"));
    page.pictureExport().setSaveGraphDialog(nullptr);
}

} // namespace
} // namespace lamivex
