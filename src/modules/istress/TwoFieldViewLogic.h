#pragma once
// The two-field stress view without its controls: the list of calculated
// fields it keeps (deep copies), the left and right field selectors with
// their frame selectors, the stress edits with the track bar, the add and
// multiply commands that only rename, and the writing of the fields with
// the grid into the project's "calculation" section.

#include "data/calculated/CalculatedField.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace lamivex {

class IOrvikIniFile;
struct TIndenterListItem;
class TMaterialParam;

inline constexpr int kMsgDifferentFieldBoundaries = 702;

// The six stress edits: intrinsic stress in x, y, z and the shear stresses.
enum class TViewStress { x, y, z, xy, xz, yz };

// The "frame:" spin edit of a side with its "of N" label.
struct TViewFrameSelector {
    bool visible = false;
    int maximum = 100;
    int value = 1;
    std::string countText = "of 100";
};

class TTwoFieldViewLogic {
public:
    static constexpr int kLeft = 1;
    static constexpr int kRight = 2;
    static constexpr int kTrackBarMaximum = 10;

    using TReport = std::function<void(int aNumber, const std::string& aText)>;
    explicit TTwoFieldViewLogic(TReport aReport = {});

    TQVCalculatedFieldList& fieldList() { return fList; }
    // A deep copy of aField joins the list and both selectors; with
    // aIsReference the left selector shows it.
    void addField(const std::string& aName, const IQVField& aField, const TMaterialParam& aMaterial,
                  const TIndenterListItem* aIndenter, bool aIsReference = false);
    void deleteAllFields();

    const std::vector<std::string>& names() const { return fNames; }
    // Selected entry of side kLeft or kRight; -1 without selection.
    int selected(int aSide) const;
    // A selector changed: the side shows that entry (nothing for an entry
    // outside the list).
    void select(int aSide, int aIndex);
    IQVField* field(int aSide) const;
    const TViewFrameSelector& frameSelector(int aSide) const;
    bool calculateEnabled() const { return fCalculateEnabled; }
    int fieldPos() const { return fFieldPos; }
    // The form redraws a side's graph.
    std::function<void(int aSide)> sideChanged;

    // The stress edits (GPa) with their check boxes, and the track bar
    // between the upper and the lower stress.
    double stress(TViewStress aStress) const { return fStress[index(aStress)]; }
    void setStress(TViewStress aStress, double aGPa) { fStress[index(aStress)] = aGPa; }
    bool isChecked(TViewStress aStress) const { return fChecked[index(aStress)]; }
    void setChecked(TViewStress aStress, bool aChecked) { fChecked[index(aStress)] = aChecked; }
    double upperStress = 0, lowerStress = 0;
    int trackBarPosition() const { return fTrackBarPosition; }
    // The stress of a track bar position: the upper stress at the top (0),
    // the lower at the bottom.
    double trackBarValue(int aPosition) const;
    // A new position writes its stress into every checked edit; the same
    // position changes nothing (false).
    bool trackBarChanged(int aPosition);

    // "add": both fields on the same grid, else 702 and no change. The
    // left entry is renamed; no value changes.
    std::string proposedAddName() const;
    bool addFields(const std::string& aName);
    // "multiply with factor": the left entry is renamed.
    std::string proposedMultiplyName(double aFactor) const;
    bool multiplyField(const std::string& aName);

    // The fields into value files named after the project (res.qvp:
    // res1.rdat, res2.rdat, ..., each written atomically) and, with at least one field, the grid of
    // the first into "calculation"; "without_newtonexp" when the force
    // scaling factor is exactly 1.
    void saveFields2File(IOrvikIniFile& aIni, double aForceScalingFactor, bool aBinary = true);

private:
    void fieldAdded(const std::string& aName, bool aIsReference);
    static std::size_t index(TViewStress aStress) { return static_cast<std::size_t>(aStress); }
    std::size_t side(int aSide) const { return aSide == kLeft ? 0 : 1; }
    void updateFrameSelector(int aSide);
    void report(int aNumber, const std::string& aText) const;

    TReport fReport;
    TQVCalculatedFieldList fList;
    std::vector<std::string> fNames;
    std::array<int, 2> fSelected{-1, -1};
    std::array<TViewFrameSelector, 2> fFrames{};
    std::array<double, 6> fStress{};
    std::array<bool, 6> fChecked{};
    int fTrackBarPosition = 5;
    int fFieldPos = 0;
    bool fCalculateEnabled = false;
};

} // namespace lamivex
