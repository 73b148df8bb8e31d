#pragma once
// The results page of the residual stress reference module without its
// form: the fit results of the curves (the result list), the result field
// over the indentation map (heat map, value table, surface), the series per
// stress component for the seven point views, the depth profile with its
// Fourier average, the statistics behind the Gauss and depth graphs, and
// the state of the page buttons.

#include "modules/residual/PositionedSeries.h"
#include "modules/residual/ResidualResultField.h"
#include "modules/residual/ResidualResultLines.h"
#include "modules/residual/ResidualResultUnitInterface.h"
#include "modules/residual/ResultDataHandler.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lamivex {

class ICurveErrorPage;
class IOrvikIniFile;

// The page buttons in the order of the form.
enum class TResultPage : int {
    values,
    valueTable,
    heatMap,
    surface,
    gauss,
    biaxial,
    normalX,
    normalY,
    normalZ,
    shearXY,
    shearXZ,
    shearYZ,
    depthProfile
};
inline constexpr int kResultPageCount = 13;
inline constexpr std::array<const char*, kResultPageCount> kResultPageCaptions = {
    "values",   "value table", "heat map", "surface",  "gauss",    "biaxial",      "normal x",
    "normal y", "normal z",    "shear xy", "shear xz", "shear yz", "depth profile"};
// Component k (0 biaxial, 1..6 xx, yy, zz, xy, xz, yz) has the view page
// biaxial + k.
inline constexpr TResultPage componentPage(int aComponent)
{
    return static_cast<TResultPage>(static_cast<int>(TResultPage::biaxial) + aComponent);
}
// The flatness of the depth profile's average after a set of results.
inline constexpr int kResultAverageFlatness = 10;

// A point view's data: position (µm), stress (GPa) and name per point.
struct TComponentSeries {
    std::vector<double> positions, values;
    std::vector<std::string> names;
};

struct TResultPageButtonState {
    bool enabled = false;
    bool visible = false;
};

class TResidualStressReferenceResultUnit : public IAverageDataHandler,
                                           public IResidualStressReferenceResultUnitInterface {
public:
    using TReport = TResidualStressReferenceResultLines::TReport;
    explicit TResidualStressReferenceResultUnit(bool aWithCalotte = true, TReport aReport = {});

    bool withCalotte() const { return fWithCalotte; }

    // Empties everything; the map pages follow whether aCurvePage uses an
    // indentation map, whose grid the result field then takes (all 0).
    void initResults(const TEmodProfileCurvesPageLogic* aCurvePage) override;
    // One curve's result: its present components into their series, a depth
    // point with the first present one, its biaxial stress into the field.
    void addFitResult(const TResidualStressReferenceFitResult& aResult) override;
    double getFitValue(int aIdx) const override { return fLines.getFitValue(aIdx); }
    // The results of the project ("reference_results"), then finished.
    void loadData(IOrvikIniFile& aIni, const TEmodProfileCurvesPageLogic* aCurvePage);
    void saveData(IOrvikIniFile& aIni) const { fLines.saveResults(aIni); }
    // Averages, statistics, button states and the depth average after a set
    // of results; a fit counts as performed when there are results.
    void stressCalcFinished();
    bool wasFitPerformed() const { return fFitPerformed; }
    int getResultCount() const { return fLines.getResultCount(); }
    // The relative errors of the curve error page for the point views.
    void setErrorData(const ICurveErrorPage* aErrorPage);
    void setErrorData(std::vector<double> aXError, std::vector<double> aYError);

    // Whether that component view's page button is enabled.
    bool exportBiaxialStress() const { return componentViewEnabled(0); }
    bool exportNormalStressXX() const { return componentViewEnabled(1); }
    bool exportNormalStressYY() const { return componentViewEnabled(2); }
    bool exportNormalStressZZ() const { return componentViewEnabled(3); }
    bool exportShearStressXY() const { return componentViewEnabled(4); }
    bool exportShearStressXZ() const { return componentViewEnabled(5); }
    bool exportShearStressYZ() const { return componentViewEnabled(6); }
    bool componentViewEnabled(int aComponent) const;

    // IAverageDataHandler: the depth profile's Fourier average.
    void showAverageData(bool aValue, int aFlatness) override;
    // The series at aPos once computed, else 0.
    double getAverageValue(double aPos) override;
    bool averageReady() const { return fAvgReady; }
    bool averageLineActive() const { return fAvgActive; }
    // 301 points across the depth points' x range.
    const std::vector<std::pair<double, double>>& averageLine() const { return fAvgLine; }
    // (position, stress in GPa) in the order added.
    const std::vector<std::pair<double, double>>& depthPoints() const { return fDepthPoints; }

    // The series of the point views: positions (µm) and per component the
    // stresses (GPa), one value per result that carries it.
    const std::vector<double>& positions() const { return fPositions; }
    const std::vector<double>& component(int aComponent) const
    {
        return fComponents.at(static_cast<std::size_t>(aComponent));
    }
    // The values the statistics use (GPa): the depth points' stresses.
    const std::vector<double>& statisticsData() const { return fStatistics; }
    const std::vector<double>& rawXError() const { return fRawXError; }
    const std::vector<double>& rawYError() const { return fRawYError; }
    // "name value" per result for component aComponent.
    std::vector<std::string> componentNames(int aComponent) const
    {
        return fLines.getResultNamesWithValue(aComponent);
    }
    // The view's points: every result when the series holds one value per
    // result, else the results that carry the component.
    TComponentSeries componentSeries(int aComponent) const;

    // The heat map: the biaxial stress (GPa) of the map's row and column,
    // both from 1, at grid point x = column, y = row (the curves page's x
    // and y); stored / 1000 as the fields hold TPa. False, and nothing
    // written, outside the grid or without a map.
    bool setHeatMapValue(int aRow, int aColumn, double aGPa);
    // GPa; nothing outside the grid or without a map.
    std::optional<double> heatMapValue(int aRow, int aColumn) const;
    bool usesMap() const { return fUseMap; }
    TQVFieldResidualStressReference& resultField() { return fResultField; }

    const TResultPageButtonState& pageButton(TResultPage aPage) const
    {
        return fButtons.at(static_cast<std::size_t>(aPage));
    }
    TResultPage shownPage() const { return fShownPage; }
    void showPage(TResultPage aPage) { fShownPage = aPage; }

    TResidualStressReferenceResultLines& resultLines() { return fLines; }
    const TResidualStressReferenceResultLines& resultLines() const { return fLines; }
    TResultDataHandler& dataHandler() { return fDataHandler; }

    // After the content changed (the form fills its pages again).
    std::function<void()> onChanged;

private:
    TResultPageButtonState& button(TResultPage aPage) { return fButtons.at(static_cast<std::size_t>(aPage)); }
    void updateViewButtons();
    void computeAverage(int aFlatness);
    void addDepthPoint(double aPosition, double aGPa);
    void changed();

    bool fWithCalotte;
    bool fFitPerformed = false;
    bool fUseMap = false;
    TResidualStressReferenceResultLines fLines;
    TQVFieldResidualStressReference fResultField;
    TResultDataHandler fDataHandler;
    std::array<TResultPageButtonState, kResultPageCount> fButtons{};
    TResultPage fShownPage = TResultPage::values;

    std::vector<double> fPositions;
    std::array<std::vector<double>, kReferenceStressComponents> fComponents;
    std::vector<double> fStatistics;
    std::vector<double> fRawXError, fRawYError;
    std::vector<std::pair<double, double>> fDepthPoints;

    TPositionedSeries fAvgTrigo;
    bool fAvgReady = false;
    bool fAvgActive = false;
    std::vector<std::pair<double, double>> fAvgLine;
};

} // namespace lamivex
