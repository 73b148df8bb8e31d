#pragma once
// Pictures of the field plot page for reports: the whole page ("all
// graphs", portrait or landscape), the density plot alone and either
// cross-section line graph. A bitmap of any size is composed from part
// pictures (head line, plot with axes and colour bar, cross sections,
// intersection value) placed at the rectangles of TGraph2DExportDetails-
// Complete; ".emf" names get a vector picture of the on-screen size.
// The page hands its state in through IFieldPlotExportSource.

#include "views/fieldplot/DensityPlot.h"
#include "views/fieldplot/ExportLayout.h"
#include "views/graphs/SaveGraphLogic.h"

#include <QFont>
#include <QImage>

#include <functional>
#include <memory>
#include <string>

class QPainter;

namespace lamivex {

class IGraph2DSettings;
class TQCPLineGraph;
class TEmfCanvas;

// On-screen sizes of the page's parts, in pixels.
struct TFieldPlotScreenSizes {
    int allWidth = 0, allHeight = 0;           // the page without its option boxes
    int portraitWidth = 0, portraitHeight = 0; // the same without the left side
    int plotWidth = 0, plotHeight = 0;         // plot with axes and colour bar
    int graphWidth = 0, graphHeight = 0;       // a cross-section graph with captions
};

// What the export reads of the page.
class IFieldPlotExportSource {
public:
    virtual ~IFieldPlotExportSource() = default;
    virtual TFieldPlotState exportPlotState() = 0;
    // The name of the selected component.
    virtual std::string headLineText() = 0;
    // Whether the cross sections are shown (else only the density plot is offered).
    virtual bool lineGraphsVisible() = 0;
    // A cross-section graph, null while the page shows none.
    virtual TQCPLineGraph* crossSectionGraph(bool aUpper) = 0;
    // Where the section runs, as its label shows it ("x = 1.2 µm").
    virtual std::string crossSectionLabel(bool aUpper) = 0;
    // The value at the sections' intersection without "val = ".
    virtual std::string intersectionValue() = 0;
    // Marker lines of the cross sections on or off.
    virtual void setMarkerLinesActive(bool) {}
    virtual TFieldPlotScreenSizes screenSizes() = 0;
    // Point sizes of the page's axis label and unit label fonts.
    virtual int labelFontSize() { return 8; }
    virtual int unitLabelFontSize() { return 8; }
    virtual std::string pageCaption() { return "Lamivex field plot"; }
    // The folder the pictures go to when a bare name is given.
    virtual std::string pictureFolder() = 0;
};

class TFieldPlotPictureExport {
public:
    explicit TFieldPlotPictureExport(IFieldPlotExportSource& aSource);

    // The save command: asks through the save-graph dialog (or, without
    // user, writes the density plot to aFileName) and writes every chosen
    // part. A failed part reports 1405; parts written before stay.
    void saveImage(bool aWithoutUser, const std::string& aFileName);
    // The dialog used; the program's one when none is set.
    void setSaveGraphDialog(ISaveGraphDialog* aDialog) { fDialog = aDialog; }
    // Asks for a base name when the settings hide the dialog's options.
    void setBaseNameChooser(std::function<std::string()> aChooser) { fBaseNameChooser = std::move(aChooser); }
    // The 2D graph settings asked for hideSaveOptions and the part choices;
    // the program's by default.
    void setSettings(std::function<std::shared_ptr<IGraph2DSettings>()> aSettings)
    {
        fSettings = std::move(aSettings);
    }
    // The rows offered to the dialog.
    std::vector<TSaveGraphProperty> saveProperties();

    // Composed bitmaps written with dpi; false after a reported failure.
    bool SaveDimensionedPicture(int X, int Y, int minx, int miny, int dpi, const std::string& f,
                                bool landScape);
    bool SaveDimensionedPictureAsPortrait(int X, int Y, int minx, int miny, int dpi, const std::string& f);
    bool SaveDimensionedDensityPlot(int X, int Y, int minx, int miny, int dpi, const std::string& f);
    bool SaveDimensionedLineGraph(int X, int Y, int minx, int miny, int dpi, const std::string& f,
                                  bool isUpper);
    // Vector pictures of the on-screen size.
    // Metafiles of w x h pixels at aDpi: drawn at that size in 96-dpi
    // units, the frame the size the dialog promised.
    bool saveAllGraphsAsMetafile(int w, int h, const std::string& f, int aDpi = 96);
    bool saveDensityPlotAsMetafile(int w, int h, const std::string& f, int aDpi = 96);
    bool saveLineGraphAsMetafile(int w, int h, const std::string& f, bool isUpper, int aDpi = 96);

    // Part pictures (RGB32, white background).
    QImage createDensityPlotPicture(int X, int Y, double scale);
    QImage createHeadLinePicture(int w, int h, int fontSize, double scale, const std::string& text);
    // The font of the head line in a head of height h.
    static QFont headLineFont(int h, int fontSize, double scale);
    // The lowest row the head line's text uses, with its margin below.
    int headLineTextBottom(int w, int h, int fontSize, double scale, const std::string& text);
    QImage createPlotPicture(int fontSize, double scale);
    // The same painted into aPicture (white, the plot's size or a part of
    // it from its top-left corner).
    void paintPlotPicture(QImage& aPicture, int fontSize, double scale);
    QImage createCrossSectionPicture(int w, int h, int fontSize, double scale, bool isUpper);
    QImage createIntersectionPicture(int w, int h, int fontSize, double scale);
    // "value: " and the value at the sections' intersection, if any.
    std::string intersectionText();
    static QImage createFittedTextPicture(const std::string& text, const QFont& font, int w, int h);
    static QImage createRotatedTextPicture(const std::string& text, const QFont& font, int w, int h);

    TGraph2DExportDetailsComplete& exportDetails() { return fExportDetails; }

private:
    bool writeBitmap(QImage& aPicture, int dpi, const std::string& f);
    bool checkSize(int X, int Y, const std::string& f);
    void drawPlotVector(TEmfCanvas& canvas, int dx, int dy, int w, int h);
    // Plot, head line and both cross sections at their places in aLayout.
    template <class Layout> void paintComposed(QPainter& aPainter, const Layout& aLayout, double aScale);

    IFieldPlotExportSource& fSource;
    TGraph2DExportDetailsComplete fExportDetails;
    ISaveGraphDialog* fDialog = nullptr;
    std::function<std::string()> fBaseNameChooser;
    std::function<std::shared_ptr<IGraph2DSettings>()> fSettings;
};

// The file an export without user writes: an empty name is refused; a
// relative name lies in aFolder; missing folders are made only below
// aFolder. Empty with aError set when the name is refused.
std::string resolveExportFileName(const std::string& aName, const std::string& aFolder, std::string& aError);

} // namespace lamivex
