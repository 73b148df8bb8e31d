#pragma once
// The intrinsic stress module's result page: the fields "orig" and "new"
// side by side in one colour scale, with the value, plane and position
// selectors both plots follow, and the intrinsic stresses the project
// holds.

#include "views/fieldplot/DensityPlot.h"

#include <QWidget>

#include <array>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace lamivex {

class TIStressModule;

class IStressResultPage : public QWidget {
    Q_OBJECT
public:
    explicit IStressResultPage(TIStressModule& aModule, QWidget* aParent = nullptr);

    // The module's fields and result labels changed.
    void fieldsChanged();
    void labelsChanged();
    // Both plots again, for the present size and selection.
    void redrawGraphs();

    QLabel* plot(int aSide) const { return fPlots[static_cast<std::size_t>(aSide)]; }
    QComboBox* valueSelector() const { return fValue; }
    QComboBox* planeSelector() const { return fPlane; }
    QSpinBox* positionEdit() const { return fPosition; }
    QLabel* resultLabel(int aIndex) const { return fLabels[static_cast<std::size_t>(aIndex)]; }
    QImage picture(int aSide) const;
    // The side's plot as its deformed body with the maximum marked, the
    // flat plot where the plane has no body to draw.
    QImage deformedPicture(int aSide) const;
    // "orig" to aOutputDir + aBeforeName, "new" with its maximum marked to
    // aOutputDir + aAfterName (each written atomically); false when a
    // picture could not be written (reported).
    bool exportResults(const std::string& aOutputDir, const std::string& aBeforeName,
                       const std::string& aAfterName) const;
    // The state a side's plot is drawn from.
    TFieldPlotState plotState(int aSide) const;

protected:
    // A plot drawn again when its own size changes (the result panel below
    // grows as labels are shown).
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void fillPlanes();
    void planeChanged();

    TIStressModule& fModule;
    std::array<QLabel*, 2> fPlots{};
    std::array<QLabel*, 15> fLabels{};
    QComboBox* fValue = nullptr;
    QComboBox* fPlane = nullptr;
    QSpinBox* fPosition = nullptr;
    QPushButton* fBoundaries = nullptr;
    QPushButton* fRegion = nullptr;
    QPushButton* fStart = nullptr;
};

} // namespace lamivex
