/*
 * Writes the pictures of the field plot page to bitmap files or metafiles. saveImage has the parts
 * described as table rows, lets a dialog or the settings choose among them and hands each chosen
 * row to the matching writer. The bitmap writers first set a mode on the shared fExportDetails and
 * then paint from the rectangles it holds, so the mode has to be set before a painting helper
 * runs. The metafile writers use the page's own geometry through drawPlotVector instead. What is
 * shown comes from fSource at the time of the export.
 */
#include "views/fieldplot/qt/FieldPlotExport.h"

#include "app/widgets/MessageDialog.h"
#include "app/widgets/qt/NativeControlsQt.h"
#include "core/base/FileNameHelpers.h"
#include "core/base/Messages.h"
#include "core/base/TextHelpers.h"
#include "persistence/GlobalAccessors.h"
#include "persistence/SettingsInterfaces.h"
#include "views/common/GraphUtilities.h"
#include "views/common/qt/EmfCanvas.h"
#include "views/common/qt/PictureFiles.h"
#include "views/fieldplot/PlotTypes.h"
#include "views/fieldplot/qt/FieldPlotPainter.h"
#include "views/graphs/qt/LineGraphQt.h"
#include "views/graphs/qt/SaveGraphForm.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <QPainter>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace lamivex {

namespace fs = std::filesystem;

namespace {

constexpr int kSaveImageError = 1405;

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// Qt accepts only point sizes above 0, so a size that scaling rounded down to 0 becomes 1.
QFont arial(int size, bool bold)
{
    QFont f("Arial");
    f.setPointSize(std::max(1, size));
    f.setBold(bold);
    return f;
}

// Bundles the text measuring that the layout helpers need, so that they fit sizes with the same
// Arial that is painted later. bold is captured by value because the two functions live on after
// this call.
TTextMeasure measureOf(bool bold)
{
    TTextMeasure m;
    m.width = [bold](int size, const std::string& t) {
        return QFontMetrics(arial(size, bold)).horizontalAdvance(qs(t));
    };
    m.height = [bold](int size) { return QFontMetrics(arial(size, bold)).height(); };
    return m;
}

// A QImage with a side of 0 is null and cannot be painted on, hence at least 1 x 1. The fill is
// needed because a new QImage holds undefined pixels. Format_RGB32 takes 4 bytes a pixel, which
// createDensityPlotPicture relies on.
QImage whitePicture(int w, int h)
{
    QImage image(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Text with its top-left corner at (x, y), as the page's canvas writes it.
void textAt(QPainter& p, int x, int y, const std::string& t)
{
    // drawText places the baseline at the point it is given; adding the ascent turns the top edge
    // y into that baseline.
    p.drawText(QPoint(x, y + p.fontMetrics().ascent()), qs(t));
}

QPoint topLeft(const TExportRect& r)
{
    return QPoint(r.left, r.top);
}

QRect toQRect(const TExportRect& r)
{
    // A rectangle with crossed edges gets size 0 here, so it counts as empty and not as one of
    // negative size.
    return QRect(r.left, r.top, std::max(r.width(), 0), std::max(r.height(), 0));
}

// The font factor of an axis: the picture's scale, lowered until the
// labels in size round((base + 8) * factor) fit; at least a 1 point font.
double fittedAxisScale(int base, double scale, const std::function<bool(const QFontMetrics&)>& fits)
{
    // Each round takes a tenth off the factor. With base 8 and scale 2 the font sizes tried are
    // 32, 29, 26 and so on. The loop also ends at size 1 without asking fits again, so it
    // terminates even where nothing fits. The answer is the factor, not the font size.
    double factor = scale;
    while (exportFontSize(base, 8, factor) > 1 &&
           !fits(QFontMetrics(arial(exportFontSize(base, 8, factor), false))))
        factor *= 0.9;
    return factor;
}

// Always answers false, so that a method can report the reason and leave in a single return
// statement.
bool fail(const std::string& reason)
{
    showInputError(kSaveImageError, reason);
    return false;
}

std::string lowerExt(const std::string& name)
{
    return toLowerAscii(extractFileExt(name));
}

} // namespace

// Failure shows in aError, not in the answer alone: it is cleared first and filled just before
// each empty result. With the folder /out, the name a/b.png gives /out/a/b.png even if /out/a does
// not exist yet; no folder is created here. The name ../x/b.png gives /x/b.png, which passes only
// if /x exists.
std::string resolveExportFileName(const std::string& aName, const std::string& aFolder, std::string& aError)
{
    aError.clear();
    if (aName.find_first_not_of(" \t") == std::string::npos) {
        aError = "no file name given for the picture";
        return {};
    }
    fs::path file(aName);
    const fs::path base = aFolder.empty() ? fs::path() : fs::path(aFolder).lexically_normal();
    if (file.is_relative()) {
        if (base.empty()) {
            aError = "no folder for the picture " + aName;
            return {};
        }
        file = base / file;
    }
    // Resolves "." and ".." by the text alone, without the disk. The comparison below needs this,
    // since it looks at the first part of the relative path only.
    file = file.lexically_normal();
    const fs::path folder = file.parent_path();
    // With the error code, is_directory does not throw; a path that cannot be queried counts as no
    // folder.
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        // New folders only below the chosen one.
        const fs::path rel = base.empty() ? fs::path("..") : folder.lexically_relative(base);
        // An empty rel means that no relative path leads from the chosen folder to this one, for
        // example with different drives. Without a chosen folder rel was set to "..", so a missing
        // folder is refused then too.
        if (rel.empty() || *rel.begin() == "..") {
            aError = "the folder " + folder.string() + " does not exist";
            return {};
        }
    }
    return file.string();
}

TFieldPlotPictureExport::TFieldPlotPictureExport(IFieldPlotExportSource& aSource) : fSource(aSource)
{
    // Asked anew at each export and not once here, so a change of the settings object after
    // construction is picked up.
    fSettings = [] { return getGraph2DSettings(); };
    fBaseNameChooser = []() -> std::string {
        // No file dialog blocks a test or an automatic run.
        if (!modalDialogsAllowed())
            return {};
        return askSaveFileName(nullptr, "save figure", QString(),
                               "PNG (*.png);;JPG (*.jpg);;BMP (*.bmp);;EMF (*.emf);;PDF (*.pdf)")
            .toStdString();
    };
}

// The order of the rows is a contract with saveImage, which picks the writer by index: 0 the whole
// page, 1 the density plot, 2 the upper and 3 the lower graph. Without line graphs the density
// plot is the only row and has index 0. The current screen size serves both as the suggested size
// and as the minimum.
std::vector<TSaveGraphProperty> TFieldPlotPictureExport::saveProperties()
{
    const TFieldPlotScreenSizes s = fSource.screenSizes();
    auto prop = [](const char* name, int w, int h, std::vector<double> facs, std::vector<std::string> names) {
        TSaveGraphProperty p;
        p.graphName = name;
        p.doSave = true;
        p.width = p.minwidth = w;
        p.height = p.minheight = h;
        p.orientFacs = std::move(facs);
        p.orientNames = std::move(names);
        return p;
    };
    // A picture keeps the aspect the page shows (width / height); the
    // fixed factors serve a page not laid out yet.
    auto shown = [](int w, int h, double aFallback) {
        // The cast keeps the fraction: 500 x 600 gives 0.833 where a division of integers would
        // give 0. A side of 0 takes the fallback and avoids the division.
        return w > 0 && h > 0 ? static_cast<double>(w) / h : aFallback;
    };
    const double plot = shown(s.plotWidth, s.plotHeight, 5.0 / 6.0);
    if (!fSource.lineGraphsVisible())
        return {prop("density plot", s.plotWidth, s.plotHeight, {plot}, {})};
    // The shown aspect is used only if the page is wider than high: 1200 x 800 gives 1.5, while
    // 800 x 900 gives 4/3. The factors and the names in the next statement match by position,
    // portrait first.
    const double landscape = s.allWidth > s.allHeight ? shown(s.allWidth, s.allHeight, 0) : 4.0 / 3.0;
    const double graph = shown(s.graphWidth, s.graphHeight, 1.0);
    return {prop("all graphs", s.allWidth, s.allHeight, {0.75, landscape}, {"portrait", "landscape"}),
            prop("density plot", s.plotWidth, s.plotHeight, {plot}, {}),
            prop("upper linegraph", s.graphWidth, s.graphHeight, {graph}, {}),
            prop("lower linegraph", s.graphWidth, s.graphHeight, {graph}, {})};
}

// Runs in one of three ways. With aWithoutUser the given file name is used and the dialog is set
// up without being shown. If the settings hide the options, only a file name is asked for and the
// settings choose the parts. Otherwise the dialog is shown and decides everything. All three meet
// at dosave and share the loop that writes the parts.
void TFieldPlotPictureExport::saveImage(bool aWithoutUser, const std::string& aFileName)
{
    ISaveGraphDialog* dialog = fDialog ? fDialog : getSaveGraphDialog();
    const std::vector<TSaveGraphProperty> props = saveProperties();
    const int rows = static_cast<int>(props.size());
    const std::shared_ptr<IGraph2DSettings> settings = fSettings ? fSettings() : nullptr;
    const bool hideOptions = settings && settings->hideSaveOptions();

    std::string name = aFileName;
    if (aWithoutUser || hideOptions) {
        if (!aWithoutUser)
            name = fBaseNameChooser ? fBaseNameChooser() : std::string();
        if (!aWithoutUser && name.empty())
            return; // the file dialog was cancelled
        std::string error;
        // From here on name is a full path, which both the dialog and the names of the single
        // parts build on.
        name = resolveExportFileName(name, fSource.pictureFolder(), error);
        if (!error.empty()) {
            fail(error);
            return;
        }
    }
    dialog->init(props, 1);
    // In the interactive case name is still aFileName as it was passed, and only its extension is
    // used.
    dialog->setVars(lowerExt(name));
    bool dosave = false;
    if (aWithoutUser || hideOptions) {
        if (!dialog->setNoUserInteraction(name, aWithoutUser ? 0 : 2))
            return;
        dosave = true;
    } else {
        // The callback sets a local variable by reference, so it has to run before showPageModal
        // returns. If it does not run, dosave stays false and nothing is written.
        dialog->showPageModal([&] { dosave = true; });
    }
    if (!dosave)
        return;

    // The density plot first, then the page, the upper and the lower graph.
    std::vector<int> order = {rows > 1 ? 1 : 0};
    if (rows > 1)
        order.insert(order.end(), {0, 2, 3});
    // One try block spans all parts: an exception ends the export, and parts written before it
    // stay on disk.
    try {
        for (int index : order) {
            TSaveGraphProperty p = dialog->getProperty(index, 1);
            // Only the way with hidden options replaces the dialog's choice here; without a user
            // the dialog's own properties stay in force.
            if (!aWithoutUser && hideOptions && settings) {
                // The settings choose the parts; each part gets a name of its own.
                const bool chosen[4] = {settings->saveAll(), settings->saveDensityPlot(),
                                        settings->saveUpperLineGraph(), settings->saveLowerLineGraph()};
                const char* suffix[4] = {"_all", "", "_upper", "_lower"};
                // The arrays above are ordered as the four-row table. A lone row has index 0 but
                // is the density plot, so it is mapped to entry 1.
                const int part = rows > 1 ? index : 1;
                p.doSave = chosen[part];
                // From fig.png this makes fig_all.png, fig.png, fig_upper.png and fig_lower.png.
                // The density plot keeps the name as chosen; the suffixes keep the parts from
                // overwriting one another.
                p.name = removeFileExt(name) + suffix[part] + extractFileExt(name);
            }
            if (!p.doSave)
                continue;
            const std::string& f = p.name;
            const std::string ext = lowerExt(f);
            bool ok = false;
            // The extension alone picks the writer: picture names go to the bitmap methods, .emf
            // to the metafile methods, and anything else ends the whole export.
            const bool bitmap = isPictureFileName(f);
            if (!bitmap && ext != ".emf") {
                fail("unknown picture file type: " + f);
                return;
            }
            // Index 0 stands for the whole page only in the table of four rows. The lone row fails
            // this test and the next one, and so reaches the density plot in the last branch.
            if (index == 0 && rows > 1)
                ok = bitmap ? SaveDimensionedPicture(p.width, p.height, p.minwidth, p.minheight, p.dpi, f,
                                                     p.landScape)
                            : saveAllGraphsAsMetafile(p.width, p.height, f, p.dpi);
            else if (index >= 2)
                ok = bitmap ? SaveDimensionedLineGraph(p.width, p.height, p.minwidth, p.minheight, p.dpi, f,
                                                       index == 2)
                            : saveLineGraphAsMetafile(p.width, p.height, f, index == 2, p.dpi);
            else
                ok = bitmap ? SaveDimensionedDensityPlot(p.width, p.height, p.minwidth, p.minheight, p.dpi, f)
                            : saveDensityPlotAsMetafile(p.width, p.height, f, p.dpi);
            // A part that fails ends the export, so the parts after it in the order are not tried.
            if (!ok)
                return;
        }
    } catch (const std::exception& e) {
        logDebug(std::string("Fehler beim Bildexport: ") + e.what());
        fail(e.what());
    }
}

// Called by the writers before they allocate a picture or open a file, so a size that is refused
// costs no memory and leaves no file. An empty text from pictureSizeProblem means that the size is
// accepted.
bool TFieldPlotPictureExport::checkSize(int X, int Y, const std::string& f)
{
    const std::string problem = pictureSizeProblem(X, Y);
    if (problem.empty())
        return true;
    return fail(f + ": " + problem);
}

// Marks the picture with its resolution and writes it. The marking changes the caller's image,
// which is why it is not const; the pixels stay as they are.
bool TFieldPlotPictureExport::writeBitmap(QImage& aPicture, int dpi, const std::string& f)
{
    const int shownDpi = dpi > 0 ? dpi : 96;
    // An inch has 0.0254 m, so 96 dpi gives 3779.5, rounded to 3780 dots per metre. A dpi of 0 or
    // less is marked as 96, while saveBitmapToImageFile still gets the value as it was passed.
    const int dpm = roundHalfEven(shownDpi / 0.0254);
    aPicture.setDotsPerMeterX(dpm);
    aPicture.setDotsPerMeterY(dpm);
    TQtPDFExportGraph2D pdf;
    return saveBitmapToImageFile(nullptr, f, aPicture, dpi, &pdf);
}

// Paints what the portrait and the landscape page have in common; a template, because the two
// layouts are separate types with the same getters. aLayout has to belong to the mode currently
// set in fExportDetails, since createPlotPicture takes the plot's inner layout from there and not
// from aLayout.
template <class Layout>
void TFieldPlotPictureExport::paintComposed(QPainter& aPainter, const Layout& aLayout, double aScale)
{
    const int base = fSource.labelFontSize();
    aPainter.drawImage(topLeft(aLayout.getPlotDetails()), createPlotPicture(base, aScale));
    const TExportRect head = aLayout.getHeadLineDetails();
    aPainter.drawImage(topLeft(head),
                       createHeadLinePicture(head.width(), head.height(), fSource.unitLabelFontSize(), aScale,
                                             fSource.headLineText()));
    for (bool upper : {true, false}) {
        const TExportRect r = upper ? aLayout.getUpperLineGraphDetails() : aLayout.getLowerLineGraphDetails();
        aPainter.drawImage(topLeft(r), createCrossSectionPicture(r.width(), r.height(), base, aScale, upper));
    }
}

// The two unnamed sizes are not used: the scale compares X and Y with the page's current size from
// fSource, and portrait has its own pair of reference sizes.
bool TFieldPlotPictureExport::SaveDimensionedPicture(int X, int Y, int, int, int dpi, const std::string& f,
                                                     bool landScape)
{
    const TFieldPlotScreenSizes s = fSource.screenSizes();
    if (!landScape)
        return SaveDimensionedPictureAsPortrait(X, Y, s.portraitWidth, s.portraitHeight, dpi, f);
    if (!checkSize(X, Y, f))
        return false;
    const double scale = exportScale(X, Y, s.allWidth, s.allHeight);
    QImage picture = whitePicture(X, Y);
    fExportDetails.setLandScapeExportMode(X, Y);
    const TGraph2DExportDetailsLandScape& l = fExportDetails.getLandScapeDetails();
    {
        // The inner block ends the painter before writeBitmap changes and saves the picture; a
        // QPainter should no longer be active on an image at that point.
        QPainter p(&picture);
        paintComposed(p, l, scale);
        const TExportRect inter = l.getInterSectionDetails();
        p.drawImage(topLeft(inter),
                    createIntersectionPicture(inter.width(), inter.height(), fSource.labelFontSize(), scale));
    }
    const bool ok = writeBitmap(picture, dpi, f);
    fSource.setMarkerLinesActive(true);
    return ok;
}

// Differs from the landscape page in the scale function and in having no intersection part.
bool TFieldPlotPictureExport::SaveDimensionedPictureAsPortrait(int X, int Y, int minx, int miny, int dpi,
                                                               const std::string& f)
{
    if (!checkSize(X, Y, f))
        return false;
    const double scale = portraitExportScale(X, Y, minx, miny);
    QImage picture = whitePicture(X, Y);
    fExportDetails.setPortraitExportMode(X, Y);
    const TGraph2DExportDetailsPortrait& l = fExportDetails.getPortraitDetails();
    {
        QPainter p(&picture);
        paintComposed(p, l, scale);
    }
    const bool ok = writeBitmap(picture, dpi, f);
    fSource.setMarkerLinesActive(true);
    return ok;
}

bool TFieldPlotPictureExport::SaveDimensionedDensityPlot(int X, int Y, int minx, int miny, int dpi,
                                                         const std::string& f)
{
    logDebug("speichere 2D Bild: " + f);
    if (!checkSize(X, Y, f))
        return false;
    QImage picture = createDensityPlotPicture(X, Y, exportScale(X, Y, minx, miny));
    return writeBitmap(picture, dpi, f);
}

bool TFieldPlotPictureExport::SaveDimensionedLineGraph(int X, int Y, int minx, int miny, int dpi,
                                                       const std::string& f, bool isUpper)
{
    if (!checkSize(X, Y, f))
        return false;
    // The page's marker lines are switched off while its graph is rendered and come back after the
    // file is written, also if writing failed.
    fSource.setMarkerLinesActive(false);
    const double scale = exportScale(X, Y, minx, miny);
    QImage picture = whitePicture(X, Y);
    fExportDetails.setLineGraphExportMode(X, Y);
    // No head line: the graph reaches up to the top of the picture.
    TExportRect r = fExportDetails.getLineGraphExportDetails().getLineGraphDetails();
    // r is a copy, so the layout kept in fExportDetails does not change.
    r.top = 0;
    {
        QPainter p(&picture);
        p.drawImage(topLeft(r), createCrossSectionPicture(r.width(), r.height(), fSource.labelFontSize(),
                                                          scale, isUpper));
    }
    const bool ok = writeBitmap(picture, dpi, f);
    fSource.setMarkerLinesActive(true);
    return ok;
}

// Sets the layout, paints the head line, moves the plot up to the end of its text and then paints
// the plot. The order matters, because each step changes or reads the layout left by the one
// before.
QImage TFieldPlotPictureExport::createDensityPlotPicture(int X, int Y, double scale)
{
    fExportDetails.setPlotExportMode(X, Y, true);
    QImage picture = whitePicture(X, Y);
    const TGraph2DExportDetailsCompletePlot& l = fExportDetails.getPlotExportDetails();
    const TExportRect head = l.getHeadLineDetails();
    const int base = fSource.unitLabelFontSize();
    const std::string text = fSource.headLineText();
    QPainter p(&picture);
    p.drawImage(topLeft(head), createHeadLinePicture(head.width(), head.height(), base, scale, text));
    // The plot follows the head line's text, so that no empty band stands
    // between them; its parts keep their shares of the plot.
    TExportRect plot = l.getPlotDetails(true);
    // The plot can only move up, never down. With plot.top at 100, a text ending at 62 moves it to
    // 62, while a text ending at 130 leaves it at 100.
    plot.top = std::clamp(headLineTextBottom(head.width(), head.height(), base, scale, text), 0, plot.top);
    // Lays out the plot's parts again for the new height. This has to come before getPlotDetails
    // is read, here and in paintPlotPicture.
    fExportDetails.resizePlot(plot.width(), plot.height());
    // The plot is painted straight into its part of the picture (as its own
    // picture drawn there would show), not into a picture of its own first.
    const TGraph2DExportDetailsPlot& inner = fExportDetails.getPlotDetails();
    // Cut to the picture, because the view made from this rectangle must not reach past the
    // picture's pixel memory.
    const QRect part =
        QRect(plot.left, plot.top, std::max(inner.getWidth(), 1), std::max(inner.getHeight(), 1)) &
        picture.rect();
    // With a negative corner the view would have to start outside the picture. The plot is then
    // painted on its own and drawn at that corner, where the painter clips it.
    if (plot.left < 0 || plot.top < 0) {
        p.drawImage(topLeft(plot), createPlotPicture(fSource.labelFontSize(), scale));
    } else if (!part.isEmpty()) {
        // The painter has to let go of the picture before its pixels are accessed directly.
        p.end();
        // The view owns no pixels: it points into the picture's memory, 4 bytes a pixel, so a left
        // edge of 10 starts 40 bytes into the row. Its rows are as far apart as the picture's own,
        // hence bytesPerLine of the picture and not of the part. It must not outlive picture.
        QImage view(picture.scanLine(part.top()) + static_cast<std::ptrdiff_t>(part.left()) * 4, part.width(),
                    part.height(), picture.bytesPerLine(), QImage::Format_RGB32);
        // The plot may have moved up into the box of the head line, so its area is first made
        // white as in a picture of its own.
        view.fill(Qt::white);
        paintPlotPicture(view, fSource.labelFontSize(), scale);
    }
    return picture;
}

QFont TFieldPlotPictureExport::headLineFont(int h, int base, double scale)
{
    return arial(fitHeadLineFontSize(h, base, scale, measureOf(true)), true);
}

// Repeats the font fitting and wrapping of createHeadLinePicture, so both need the same arguments
// and have to be changed together. For h = 100 the gap c is 1; with a line height of 20 a single
// line ends at 22 and two lines end at 43, each with one gap below the text.
int TFieldPlotPictureExport::headLineTextBottom(int w, int h, int base, double scale, const std::string& text)
{
    const TTextMeasure m = measureOf(true);
    const int size = fitHeadLineFontSize(h, base, scale, m);
    const THeadLineText lines = wrapHeadLine(text, w, size, m);
    const int c = roundHalfEven(h * 0.01);
    const int lineHeight = QFontMetrics(headLineFont(h, base, scale)).height();
    return lines.line2.empty() ? 2 * c + lineHeight : 3 * c + 2 * lineHeight;
}

QImage TFieldPlotPictureExport::createHeadLinePicture(int w, int h, int base, double scale,
                                                      const std::string& text)
{
    QImage picture = whitePicture(w, h);
    const TTextMeasure m = measureOf(true);
    const int size = fitHeadLineFontSize(h, base, scale, m);
    const THeadLineText lines = wrapHeadLine(text, w, size, m);
    const int c = roundHalfEven(h * 0.01);
    QPainter p(&picture);
    p.setFont(arial(size, true));
    p.setPen(Qt::black);
    textAt(p, 0, c, lines.line1);
    if (!lines.line2.empty())
        textAt(p, 0, 2 * c + p.fontMetrics().height(), lines.line2);
    return picture;
}

// From font only the point size and the bold flag are used; the family is always Arial. The size
// is fitted to the height, and the width serves just to centre the text.
QImage TFieldPlotPictureExport::createFittedTextPicture(const std::string& text, const QFont& font, int w,
                                                        int h)
{
    QImage picture = whitePicture(w, h);
    const bool bold = font.bold();
    const int size = fitTextFontSize(font.pointSize(), h, measureOf(bold));
    QPainter p(&picture);
    p.setFont(arial(size, bold));
    p.setPen(Qt::black);
    const QFontMetrics fm = p.fontMetrics();
    textAt(p, (w - fm.horizontalAdvance(qs(text))) / 2, (h - fm.height()) / 2, text);
    return picture;
}

QImage TFieldPlotPictureExport::createRotatedTextPicture(const std::string& text, const QFont& font, int w,
                                                         int h)
{
    QImage picture = whitePicture(w, h);
    const bool bold = font.bold();
    // Fitted to w and not to h, because the turned line's height runs across the picture.
    const int size = fitTextFontSize(font.pointSize(), w, measureOf(bold));
    QPainter p(&picture);
    p.setFont(arial(size, bold));
    p.setPen(Qt::black);
    const QFontMetrics fm = p.fontMetrics();
    // Running upwards from ((w - height) div 2, (h + width) div 2).
    p.translate((w - fm.height()) / 2, (h + fm.horizontalAdvance(qs(text))) / 2);
    // After the translation the turn makes x run upwards and y to the right. With w = 20, h = 200,
    // a font height of 16 and a text 80 wide, the origin is (2, 140) and the text ends at y = 60,
    // centred on 100.
    p.rotate(-90);
    p.drawText(QPoint(0, fm.ascent()), qs(text));
    return picture;
}

// The size comes from the layout in fExportDetails, so an export mode has to be set before the
// call.
QImage TFieldPlotPictureExport::createPlotPicture(int base, double scale)
{
    const TGraph2DExportDetailsPlot& l = fExportDetails.getPlotDetails();
    QImage picture = whitePicture(l.getWidth(), l.getHeight());
    paintPlotPicture(picture, base, scale);
    return picture;
}

// Paints the density, both axes with captions, the corner line and the colour bar. It does not
// clear the picture, so the caller supplies a white one, and without a field or drawable values
// that background is all that remains. Positions are relative to the plot's own corner, which lets
// the same code serve a separate picture and a view into a larger one.
void TFieldPlotPictureExport::paintPlotPicture(QImage& picture, int base, double scale)
{
    const TGraph2DExportDetailsPlot& l = fExportDetails.getPlotDetails();
    TFieldPlotState state = fSource.exportPlotState();
    const TExportRect density = l.getDensityPlotDetails();
    // Changes only the local state, and comes before the calls that take it, so that the raster is
    // made for the export size and not for the size on the page.
    state.imageWidth = std::max(density.width(), 1);
    state.imageHeight = std::max(density.height(), 1);
    if (!state.field)
        return;
    const TPlotValues values = computePlotValues(state);
    if (!values.drawable || density.width() < 1 || density.height() < 1)
        return;
    QPainter p(&picture);
    // If the raster has to be stretched, its pixels keep hard edges instead of being blended.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(toQRect(density), rasterToImage(computeDensityRaster(state, values)));

    TAxisStyle style;
    style.exportMode = true;
    style.sx = style.sy = style.sf = scale;
    style.font = QFont("Arial", std::max(1, base));
    const QFont textFont = arial(exportFontSize(base, 8, scale), false);
    const QFontMetrics fm(textFont);

    // The depth axis: its labels must fit between the picture's left edge
    // and the ticks; both axes then take the smaller of their fitted fonts,
    // so that depth and lateral labels match.
    const TExportRect left = l.getCoordSystemLeftAxisDetails();
    TAxisLayout leftAxis = layoutAxis(verticalAxisRange(state),
                                      verticalTickCount(left.height(), fm.height(), true), left.height(), 0);
    // Has to come before the font is fitted, since the fitting skips hidden labels.
    hideLabelsPastBottom(leftAxis, fm.height(), left.height());
    // At scale 2 a width of 80 leaves 80 - 16 - 2 = 62 pixels. At scale 0.5 the rounded 6 minus 10
    // is below 0 and counts as 0, leaving 78.
    const int room = left.width() - std::max(0, roundHalfEven(13 * scale) - 10) - 2;
    const double leftSf = fittedAxisScale(base, scale, [&](const QFontMetrics& m) {
        for (const TAxisTick& t : leftAxis.ticks)
            if (t.labelShown && m.horizontalAdvance(qs(t.label)) > room)
                return false;
        return true;
    });
    const TExportRect bottom = l.getCoordSystemBottomAxisDetails();
    // Starts as the left factor, so that without a bottom axis the minimum taken for the left axis
    // is simply its own factor.
    double bottomSf = leftSf;
    if (bottom.width() > 0 && bottom.height() > 0) {
        const TAxisLayout axis = layoutAxis(
            horizontalAxisRange(state),
            horizontalTickCount(bottom.width(), fm.horizontalAdvance("-999"), true), bottom.width(), 0);
        QImage image(bottom.width(), bottom.height(), QImage::Format_RGB32);
        // Labels below the ticks stay inside the axis picture.
        TAxisStyle bottomStyle = style;
        const int ticks = std::max(0, roundHalfEven(13 * scale) - 10);
        bottomSf = fittedAxisScale(
            base, scale, [&](const QFontMetrics& m) { return ticks + m.height() <= bottom.height(); });
        // The left factor counts only if that axis is drawn. With 1.5 at the bottom and 1.2 at the
        // left, both axes use 1.2.
        bottomStyle.sf = std::min(bottomSf, left.width() > 0 && left.height() > 0 ? leftSf : bottomSf);
        drawBottomAxis(image, axis, bottomStyle);
        p.drawImage(topLeft(bottom), image);
        const TExportRect caption = l.getCoordSystemBottomAxisCaptionDetails();
        p.drawImage(topLeft(caption), createFittedTextPicture(axis.caption.caption, textFont, caption.width(),
                                                              caption.height()));
    }
    const TExportRect corner = l.getCoordSystemCornerLineDetails();
    p.setPen(QPen(Qt::black, std::max(1, roundHalfEven(scale))));
    // The shorter side sets the length, so the line runs at 45 degrees and stays inside the
    // corner's rectangle.
    const int d = std::min(corner.width(), corner.height());
    p.drawLine(corner.right, corner.top, corner.right - d, corner.top + d);

    if (left.width() > 0 && left.height() > 0) {
        const TAxisLayout& axis = leftAxis;
        QImage image(left.width(), left.height(), QImage::Format_RGB32);
        TAxisStyle leftStyle = style;
        leftStyle.sf = std::min(leftSf, bottomSf);
        drawLeftAxis(image, axis, leftStyle);
        p.drawImage(topLeft(left), image);
        const TExportRect caption = l.getCoordSystemLeftAxisCaptionDetails();
        p.drawImage(topLeft(caption), createRotatedTextPicture(axis.caption.caption, textFont,
                                                               caption.width(), caption.height()));
    }

    // The colour bar: value caption, strip, extremes and unit below it.
    const TExportRect bar = l.getColorBarDetails();
    const int barSize =
        fitTextFontSize(exportFontSize(base, 8, scale), std::max(1, bar.height() / 4), measureOf(false));
    const QFont barFont = arial(barSize, false);
    const QFontMetrics bm(barFont);
    const int th = bm.height();
    // Leaves one text line above the strip and one below. A bar 60 high with th = 14 puts the
    // strip at 16 with height 26; the lower texts then start at 44 and end at 58, inside the bar.
    const QRect strip(bar.left, bar.top + th + 2, bar.width(), std::max(1, bar.height() - 2 * th - 6));
    const auto width = [&](const std::string& t) { return bm.horizontalAdvance(qs(t)); };
    // The labels are measured with the bar's fitted font, the one they are painted in, so the
    // positions that come back match the texts.
    const TColorScale colorScale = computeColorScale(strip.width(), strip.height(), values, state, width);
    p.drawImage(strip, rasterToImage(colorScale.bar));
    p.setFont(barFont);
    p.setPen(Qt::black);
    textAt(p, bar.left, bar.top, values.exponent.valueCaption);
    // These labels share the line above the strip with the value caption. One is drawn only if it
    // starts at least a text height after the caption: with a caption 40 wide and th = 14, a label
    // at 54 is drawn and one at 50 is left out.
    for (const auto& [text, at] : {std::pair{colorScale.minLabel, colorScale.minLabelLeft},
                                   std::pair{colorScale.maxLabel, colorScale.maxLabelLeft},
                                   std::pair{colorScale.zeroLabel, colorScale.zeroLabelLeft}})
        if (!text.empty() && at >= width(values.exponent.valueCaption) + th)
            textAt(p, strip.left() + at, bar.top, text);
    // QRect::bottom is the last row inside the strip, so two rows stay free before the text.
    const int below = strip.bottom() + 3;
    textAt(p, strip.left(), below, values.labelMin);
    textAt(p, strip.right() - width(values.labelMax), below, values.labelMax);
    textAt(p, strip.center().x() - width(values.unitLabel) / 2, below, values.unitLabel);
}

// Two caption lines on top, the curve from 30 percent of the height down. The graph is the page's
// own object, so its axis caption is changed for the rendering and put back afterwards.
QImage TFieldPlotPictureExport::createCrossSectionPicture(int w, int h, int base, double scale, bool isUpper)
{
    QImage picture = whitePicture(w, h);
    // The margins are one percent: 400 x 300 gives left 4, top 3, right 396 and bottom 297. The
    // curve starts at 90 and gets an area of 392 x 207.
    const int left = roundHalfEven(w * 0.01), top = roundHalfEven(h * 0.01);
    const int right = roundHalfEven(w * 0.99), bottom = roundHalfEven(h * 0.99);
    const int graphTop = roundHalfEven(h * 0.3);
    const int size = fitCrossSectionFontSize(w, h, base, scale, measureOf(false));
    {
        QPainter p(&picture);
        p.setFont(arial(size, false));
        p.setPen(Qt::black);
        textAt(p, left, top, "cross section through:");
        // Captioned as the page shows it: "x:" before a section is chosen.
        std::string where = fSource.crossSectionLabel(isUpper);
        if (where.empty() || where.back() != ':')
            where += ':';
        textAt(p, left, 2 * top + p.fontMetrics().height(), where);
        TQCPLineGraph* graph = fSource.crossSectionGraph(isUpper);
        // A section not chosen yet has no curve: no empty plot is drawn.
        const bool withCurve = graph && graph->getLineCount() > 0 && graph->getLinePointCount(0) > 0;
        // The graph's sizes are divisors below, and the ratio of both factors goes under a square
        // root, so all of them have to be above 0.
        if (withCurve && graph->getGraphWidth() > 0 && graph->getGraphHeight() > 0 && right > left &&
            bottom > graphTop) {
            // The exported graph names its values on the value axis (the
            // page leaves that room to the curve).
            const std::string shownCaption = graph->getLeftAxisCaption();
            // Factors relative to the graph on the page: an area 392 wide for a graph 196 wide
            // gives 2.
            const double fx = static_cast<double>(right - left) / graph->getGraphWidth();
            const double fy = static_cast<double>(bottom - graphTop) / graph->getGraphHeight();
            const TFieldPlotState state = fSource.exportPlotState();
            if (state.field) {
                // The component with its unit, or the unit alone where the
                // axis is too short for it.
                const TValueExponent e = computePlotValues(state).exponent;
                const QFontMetrics m(graph->plot()->yAxis->labelFont());
                // Estimates the axis length in which the caption has to fit. A graph 300 high has
                // 200 with equal factors; stretched four times as much in width as in height it
                // has only 100.
                const double room = graph->getGraphHeight() * 0.8 / 1.2 / std::sqrt(fx / fy);
                // Without a unit there is no shorter form, so the full caption is kept even if it
                // is too long.
                graph->setLeftAxisCaption(m.horizontalAdvance(qs(e.valueCaption)) <= room ||
                                                  e.unitSign.empty()
                                              ? e.valueCaption
                                              : "(" + e.unitSign + ")");
            }
            const QImage g = graph->getGraphAsBitmap(fx, fy);
            // Put back only after the bitmap is made, so that the picture has the export caption
            // and the page keeps its own.
            graph->setLeftAxisCaption(shownCaption);
            p.drawImage(QPoint(left, graphTop), g);
        }
    }
    return picture;
}

std::string TFieldPlotPictureExport::intersectionText()
{
    // Before the sections are chosen the page's value label reads "Val:":
    // then no value is named.
    std::string value = fSource.intersectionValue();
    // Blanks around the text and its case do not matter. The answer is then just "value: " and
    // never empty.
    if (sameTextIgnoringCase(trimText(value), "val:"))
        value.clear();
    return "value: " + value;
}

QImage TFieldPlotPictureExport::createIntersectionPicture(int w, int h, int base, double scale)
{
    QImage picture = whitePicture(w, h);
    const int left = roundHalfEven(w * 0.01), top = roundHalfEven(h * 0.01);
    const std::string text1 = "intersection point";
    const std::string text2 = intersectionText();
    // One size for both lines, so both texts have to be final before the fitting.
    const int size = fitIntersectionFontSize(w, h, base, scale, text1, text2, measureOf(false));
    QPainter p(&picture);
    p.setFont(arial(size, false));
    p.setPen(Qt::black);
    textAt(p, left, top, text1);
    textAt(p, left, 2 * top + p.fontMetrics().height(), text2);
    return picture;
}

// The metafile's counterpart to paintPlotPicture: lines and texts go to the canvas as drawing
// commands, and only the density and the colour strip are pictures. The geometry comes from
// fieldPlotGeometry for w x h, so no export mode is needed. Everything is shifted by (dx, dy).
// Without a field or drawable values nothing is drawn.
void TFieldPlotPictureExport::drawPlotVector(TEmfCanvas& canvas, int dx, int dy, int w, int h)
{
    TFieldPlotState state = fSource.exportPlotState();
    if (!state.field)
        return;
    const TFieldPlotGeometry g = fieldPlotGeometry(QSize(w, h));
    if (g.plot.width() < 1 || g.plot.height() < 1)
        return;
    state.imageWidth = g.plot.width();
    state.imageHeight = g.plot.height();
    const TPlotValues values = computePlotValues(state);
    if (!values.drawable)
        return;
    const QPoint o(dx, dy);
    canvas.picture(g.plot.translated(o), rasterToImage(computeDensityRaster(state, values)));
    const QFont font("Arial", 8);
    const QFontMetrics fm(font);
    // Taken from the font that measures the labels, so that centring and right alignment match the
    // drawn texts: a height of 15 with a descent of 3 gives 11.
    const int px = fm.height() - fm.descent() - 1;
    const QColor grey(0x80, 0x80, 0x80);

    const QRect b = g.bottomAxis.translated(o);
    // The positions span the plot's width but are drawn from the left edge of the axis box, so the
    // two left edges have to agree.
    const TAxisLayout bottom = layoutAxis(
        horizontalAxisRange(state), horizontalTickCount(g.plot.width(), fm.horizontalAdvance("-999"), false),
        g.plot.width(), 0);
    canvas.line(b.left(), b.top(), b.right(), b.top(), grey, 2);
    for (const TAxisTick& t : bottom.ticks) {
        canvas.line(b.left() + t.pos, b.top(), b.left() + t.pos, b.top() + 10, grey);
        canvas.text(b.left() + t.pos - fm.horizontalAdvance(qs(t.label)) / 2, b.top() + 11, t.label, px,
                    false);
    }
    canvas.text(b.center().x() - fm.horizontalAdvance(qs(bottom.caption.caption)) / 2, b.bottom() + 4,
                bottom.caption.caption, px, true);

    const QRect l = g.leftAxis.translated(o);
    TAxisLayout left = layoutAxis(verticalAxisRange(state),
                                  verticalTickCount(g.plot.height(), fm.height(), false), g.plot.height(), 8);
    // Hides only labels; the tick lines below are drawn for every entry.
    hideLabelsPastBottom(left, fm.height(), g.leftAxis.height());
    canvas.line(l.right(), l.top(), l.right(), l.bottom(), grey, 2);
    for (const TAxisTick& t : left.ticks) {
        canvas.line(l.right() - 10, l.top() + t.pos, l.right(), l.top() + t.pos, grey);
        if (t.labelShown)
            canvas.text(l.right() - 12 - fm.horizontalAdvance(qs(t.label)), l.top() + t.pos - fm.height() / 2,
                        t.label, px, false);
    }
    const QRect c = g.leftAxisCaption.translated(o);
    // Starts half a text width below the centre, so that the caption running upwards is centred on
    // the axis.
    canvas.text(c.left() + 2, c.center().y() + fm.horizontalAdvance(qs(left.caption.caption)) / 2,
                left.caption.caption, px, true, Qt::black, 900);

    const QRect s = g.scale.translated(o);
    const auto width = [&](const std::string& t) { return fm.horizontalAdvance(qs(t)); };
    const TColorScale scale = computeColorScale(s.width(), s.height(), values, state, width);
    canvas.picture(s, rasterToImage(scale.bar));
    // colorBar is the one rectangle not translated beforehand, so the offset is added here.
    canvas.text(g.colorBar.left() + dx, g.colorBar.top() + dy, values.exponent.valueCaption, px, false);
    const int below = s.bottom() + 2;
    canvas.text(s.left(), below, values.labelMin, px, false);
    canvas.text(s.right() - width(values.labelMax), below, values.labelMax, px, false);
    canvas.text(s.center().x() - width(values.unitLabel) / 2, below, values.unitLabel, px, false);
}

namespace {

// The metafile of aWidth x aHeight pixels at aDpi: its drawing size in
// 96-dpi units and its frame in 0.01 mm.
struct TMetafileSize {
    int w, h;
    long frameW, frameH;
};
// For 1200 pixels at 300 dpi the drawing is 384 units wide and the frame 10160, that is 101.6 mm.
// A higher dpi thus makes the metafile smaller, not finer. As in writeBitmap, a dpi of 0 or less
// counts as 96.
TMetafileSize metafileSize(int aWidth, int aHeight, int aDpi)
{
    const int dpi = aDpi > 0 ? aDpi : 96;
    return {std::max(1, roundHalfEven(aWidth * 96.0 / dpi)), std::max(1, roundHalfEven(aHeight * 96.0 / dpi)),
            std::lround(aWidth * 2540.0 / dpi), std::lround(aHeight * 2540.0 / dpi)};
}

} // namespace

bool TFieldPlotPictureExport::saveDensityPlotAsMetafile(int aWidth, int aHeight, const std::string& f,
                                                        int aDpi)
{
    if (!checkSize(aWidth, aHeight, f))
        return false;
    const TMetafileSize m = metafileSize(aWidth, aHeight, aDpi);
    const int w = m.w, h = m.h;
    TEmfCanvas canvas(f, w, h, fSource.pageCaption(), m.frameW, m.frameH);
    // The strip for the head line; the plot is moved down by it and loses the same height, so it
    // still ends at the lower edge.
    const int head = 20;
    canvas.text(10, 0, fSource.headLineText(), 16, true);
    drawPlotVector(canvas, 0, head, w, h - head);
    canvas.finish();
    return true;
}

bool TFieldPlotPictureExport::saveAllGraphsAsMetafile(int aWidth, int aHeight, const std::string& f, int aDpi)
{
    if (!checkSize(aWidth, aHeight, f))
        return false;
    const TMetafileSize m = metafileSize(aWidth, aHeight, aDpi);
    const int w = m.w, h = m.h;
    TEmfCanvas canvas(f, w, h, fSource.pageCaption(), m.frameW, m.frameH);
    const TFieldPlotScreenSizes s = fSource.screenSizes();
    // The plot keeps its page width at the right edge, and the graphs get what is left: 1000 wide
    // with a plot of 600 leaves 400. The clamp keeps the edge inside the drawing when the plot is
    // wider than it.
    const int plotLeft = std::clamp(w - s.plotWidth, 0, w);
    canvas.text(plotLeft + 10, 0, fSource.headLineText(), 16, true);
    drawPlotVector(canvas, plotLeft, 20, w - plotLeft, h - 20);
    // At most half the height, so that both graphs fit one above the other: with h = 500 a page
    // height of 300 becomes 250.
    const int graphHeight = std::min(s.graphHeight, h / 2);
    for (bool upper : {true, false}) {
        const int top = upper ? 0 : graphHeight;
        canvas.text(4, top + 2, "cross section through: " + fSource.crossSectionLabel(upper), 11, false);
        // A missing graph leaves its box empty, while its caption above is still written.
        if (TQCPLineGraph* g = fSource.crossSectionGraph(upper))
            canvas.picture(QRect(0, top + 18, plotLeft, graphHeight - 20), g->getGraphAsBitmap(1.0, 1.0));
    }
    canvas.text(4, 2 * graphHeight + 4, "intersection point, " + intersectionText(), 11, false);
    canvas.finish();
    return true;
}

// Two text lines take the top 40 units and the graph fills the rest over the full width. Unlike
// the bitmap version, it leaves the marker lines and the axis caption as they are on the page.
bool TFieldPlotPictureExport::saveLineGraphAsMetafile(int aWidth, int aHeight, const std::string& f,
                                                      bool isUpper, int aDpi)
{
    if (!checkSize(aWidth, aHeight, f))
        return false;
    const TMetafileSize m = metafileSize(aWidth, aHeight, aDpi);
    const int w = m.w, h = m.h;
    TEmfCanvas canvas(f, w, h, fSource.pageCaption(), m.frameW, m.frameH);
    canvas.text(4, 0, fSource.headLineText(), 16, true);
    canvas.text(4, 20, "cross section through: " + fSource.crossSectionLabel(isUpper), 11, false);
    if (TQCPLineGraph* g = fSource.crossSectionGraph(isUpper))
        canvas.picture(QRect(0, 40, w, h - 40), g->getGraphAsBitmap(1.0, 1.0));
    canvas.finish();
    return true;
}

} // namespace lamivex
