#pragma once
// The measured height map of a sample surface: a grid of points with
// heights, a regularly resampled grid for display (it and a regular grid's
// point array are built when first asked for; not safe to ask from two
// threads at once) and a topography line,
// the heights sampled along a straight scratch track. Coordinates and
// heights in micrometres. Height lookups answer 0 outside the scratch
// modes; the application installs the mode query.

#include "core/base/LamivexTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lamivex {

class IOrvikIniFile;

struct TPointWithValue {
    double xpos = 0;
    double ypos = 0;
    double value = 0;
};

// Indexed [x index][y index]; all rows of the same length.
using T2DPointWithValueArray = std::vector<std::vector<TPointWithValue>>;

// Corner positions of the display grid, known without building it.
struct TDisplayGridExtent {
    std::size_t rows = 0, columns = 0;
    double xFirst = 0, yFirst = 0, xLast = 0, yLast = 0;
};

struct TTopoBoundaries {
    double xstart = 0, xend = 0, ystart = 0, yend = 0;
    std::int32_t xPointCount = 0, yPointCount = 0, count = 0;
};

// Raised by the readers for counts in a file that cannot be used.
class TopographyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ITopography;
using ITopographyPtr = std::shared_ptr<ITopography>;

class ITopography {
public:
    virtual ~ITopography() = default;
    virtual ITopographyPtr copy() const = 0;
    virtual void loadTopoLineFromIni(IOrvikIniFile& aIniLoad, const std::string& aSection) = 0;
    virtual void saveTopoLine2Ini(IOrvikIniFile& aIniSave, const std::string& aSection) const = 0;
    virtual bool loadTopoGraphyFromIni(IOrvikIniFile& aIniLoad, const std::string& aSection,
                                       bool aIsBrevanEdition) = 0;
    virtual void saveTopoGraphy2Ini(IOrvikIniFile& aIniSave, const std::string& aSection) const = 0;
    virtual double getValueAtXY(double x, double y, bool useLastPos) = 0;
};

// Whether the program is in a scratch mode (Tembrik or SAC); false until
// the application installs its query.
bool isTopographyScratchMode();
void setTopographyScratchModeQuery(std::function<bool()> aQuery);

class TTopography : public ITopography {
public:
    // Limits of what a file may ask for.
    static constexpr std::int64_t kMaxGridPoints = 1048576; // 1024 x 1024
    static constexpr int kMaxLinePoints = 1000000;
    static constexpr int kMinLinePoints = 500;
    static constexpr int kDisplayGridSize = 100;
    // A stored grid may have at most this many points per height it holds,
    // plus kGridPointsWithoutHeights; the writer stores every point.
    static constexpr std::int64_t kGridPointsPerHeight = 2;
    static constexpr std::int64_t kGridPointsWithoutHeights = 100;

    TTopography() = default;

    // Builds the grid [xn][yn] from the heights values[x index][y index]
    // (missing entries read as 0). The display grid of the given size is
    // built on first use, as it would have been here (scratch mode as now).
    void createTopoGraphy(double x1, double x2, double y1, double y2, int xn, int yn, int xnForDisplay,
                          int ynForDisplay, const ExtNNArray& values, bool aIsBrevanEdition);
    // Samples the line from (xfrom, yfrom) to (xto, yto) with at least
    // kMinLinePoints points. A track of four zeros (no track), or the track
    // already sampled, keeps the present line. The track's x ends are kept
    // within the x positions of the grid's first and last row.
    void createTopoLine(double xfrom, double yfrom, double xto, double yto, int steps);

    double getValueAtXY(double x, double y, bool useLastPos) override;
    double getValueAtXYWithMessageFromArray(const T2DPointWithValueArray& source, double x, double y,
                                            bool& messageshown, int startxpos, int startypos);
    double getValueAtXYWithMessage(double x, double y, bool& messageshown, int startxpos, int startypos);
    static bool isInSquare(double x, double y, double x1, double y1, double x2, double y2, double x3,
                           double y3, double x4, double y4, bool _is1D);

    double getTopolineValueAtXY(double x, double y) const;
    double getTopoTrackLength() const;
    int getTopoXSize() const;
    ExtNNArray getValues() const;
    void ClearTopo();
    void change2FlatTopography();
    void resetBoundaries();

    ITopographyPtr copy() const override;
    // Answers false and changes nothing for a section whose counts are both
    // 1 (or missing). Raises TopographyError for counts below 1, a grid
    // above kMaxGridPoints or one far larger than the heights it holds,
    // before anything changes.
    bool loadTopoGraphyFromIni(IOrvikIniFile& aIniLoad, const std::string& aSection,
                               bool aIsBrevanEdition) override;
    // Rewrites the section at the end of the file; an empty grid leaves the
    // section out.
    void saveTopoGraphy2Ini(IOrvikIniFile& aIniSave, const std::string& aSection) const override;
    // A line of one step is a single point at the start. Raises
    // TopographyError for a step count outside 0 ... kMaxLinePoints.
    void loadTopoLineFromIni(IOrvikIniFile& aIniLoad, const std::string& aSection) override;
    void saveTopoLine2Ini(IOrvikIniFile& aIniSave, const std::string& aSection) const override;

    // A regular 2-D grid is kept as its positions and heights; its point
    // array is built when first asked for here.
    const T2DPointWithValueArray& getTopoArray() const;
    // Rows, columns and the first and last point of the grid, known without
    // building its point array.
    TDisplayGridExtent getGridExtent() const;
    const T2DPointWithValueArray& getTopoArrayForDisplay() const;
    TDisplayGridExtent getDisplayGridExtent() const;
    const std::vector<TPointWithValue>& getTopoLine() const { return fTopoLine; }
    const TTopoBoundaries& getBoundaries() const { return fBoundaries; }
    double getTopoDiff() const { return fTopoDiff; }
    double getTopoMin() const { return fTopoMin; }

private:
    // getValueAtXY in a scratch mode.
    double heightAt(double x, double y, bool useLastPos);
    // What a lookup takes of the grid besides its cells, taken once for a
    // run of lookups: the last indices I, J of the points every row has and
    // the ranges a position is brought into (from the first point to the
    // first of row I and to point J of the first row).
    struct GridFrame {
        int I = -1, J = -1;
        double xLo = 0, xHi = 0, yLo = 0, yHi = 0;
    };
    // False (I = J = -1) for an empty grid.
    static bool gridFrame(const T2DPointWithValueArray& source, GridFrame& frame);
    // The same for the own grid, compact or not.
    bool ownGridFrame(GridFrame& frame) const;
    // lookupInGrid on the own grid, compact or not.
    double lookupInOwnGrid(const GridFrame& frame, double x, double y, int startxpos, int startypos);
    // The search of getValueAtXYWithMessageFromArray on a grid of known frame.
    double lookupInGrid(const T2DPointWithValueArray& source, const GridFrame& frame, double x, double y,
                        int startxpos, int startypos);
    // The same search; the cell hit (if any) goes to hitI, hitJ.
    // regular: the grid is fTopoArray as createTopoGraphy built it, with
    // fRegular set; zeroHeights: and fZeroHeights set.
    static double findInGrid(const T2DPointWithValueArray& source, bool regular, bool zeroHeights,
                             const GridFrame& frame, double x, double y, int startxpos, int startypos,
                             std::int32_t& hitI, std::int32_t& hitJ);
    // findInGrid over a grid's read access (the point array or the compact
    // grid).
    template <class Grid>
    static double findIn(const Grid& grid, bool regular, bool zeroHeights, const GridFrame& frame, double x,
                         double y, int startxpos, int startypos, std::int32_t& hitI, std::int32_t& hitJ);
    void scanGridHeights();
    void scanLineHeights();
    void setMinAndDiff(double aMin, double aMax);
    // What the display grid is built from, kept until it is asked for.
    struct DisplayRequest {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        int xn = 1, yn = 1;
        bool brevan = false;
        bool scratchMode = false;
        // The search position the walk over the display starts from.
        double lastX = 0, lastY = 0;
        std::int32_t lastXPos = 0, lastYPos = 0;
    };
    void buildDisplay(const DisplayRequest& r) const;
    void fillDisplayFromFourier(double x1, double x2, double y1, double y2, int xnForDisplay,
                                int ynForDisplay, const ExtNArray& series, bool alongY,
                                bool aIsBrevanEdition) const;

    std::int32_t fLastXPos = 0;
    std::int32_t fLastYpos = 0;
    double fLastX = 0;
    double fLastY = 0;
    TTopoBoundaries fBoundaries;
    double fTopoDiff = 1;
    double fTopoMin = 0;
    // A regular 2-D grid as createTopoGraphy took it: the x of each row, the
    // y of each column and the heights given ([x index][y index], +0 where
    // none), while its point array is not built.
    struct CompactGrid {
        std::vector<double> xs, ys;
        ExtNNArray heights;
    };
    mutable std::optional<CompactGrid> fCompact;
    // The grid's point array; empty while fCompact holds the grid.
    mutable T2DPointWithValueArray fTopoArray;
    const T2DPointWithValueArray& pointArray() const;
    // Whether fTopoArray is as createTopoGraphy built it (each row at one x,
    // each column at one y) with every position finite.
    bool fRegular = false;
    // Whether, besides, every height is +0: a cell's weighted height is +0
    // then wherever in it a lookup lands (its positions are finite).
    bool fZeroHeights = false;
    mutable T2DPointWithValueArray fTopoArrayForDisplay;
    mutable std::optional<DisplayRequest> fPendingDisplay;
    std::vector<TPointWithValue> fTopoLine;
};

} // namespace lamivex
