/*
 * Keeps a list of fields and a parallel vector of names, so one index addresses both, and lets the
 * left and right side each point at one entry. A new field passes through fieldAdded into select,
 * which refreshes the side's frame state before it calls sideChanged. The track bar works on the
 * stress edits alone and leaves the fields as they are. Adding and multiplying both end in
 * multiplyField, which renames the left entry.
 */
#include "modules/istress/TwoFieldViewLogic.h"

#include "core/base/FileNameHelpers.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/params/AnimationList.h"
#include "core/params/MaterialParam.h"
#include "persistence/ini/OrvikIniFile.h"

namespace lamivex {

TTwoFieldViewLogic::TTwoFieldViewLogic(TReport aReport) : fReport(std::move(aReport)) {}

void TTwoFieldViewLogic::report(int aNumber, const std::string& aText) const
{
    if (fReport)
        fReport(aNumber, aText);
    else
        showInputError(aNumber, aText);
}

void TTwoFieldViewLogic::addField(const std::string& aName, const IQVField& aField,
                                  const TMaterialParam& aMaterial, const TIndenterListItem* aIndenter,
                                  bool aIsReference)
{
    // The list entry and its name must be appended together, because select checks an index
    // against fNames and field then uses the same index in fList.
    fList.addField(aName, aField, aMaterial, aIndenter);
    fieldAdded(aName, aIsReference);
}

// The first field puts both sides on entry 0. When the second arrives both still stand there, so
// the right side moves to entry 1 and the two can be compared. Later fields leave the selection
// alone unless aIsReference moves the left side to the newest entry.
void TTwoFieldViewLogic::fieldAdded(const std::string& aName, bool aIsReference)
{
    fNames.push_back(aName);
    // Each selector keeps its entry; an empty one takes the first.
    for (int s : {kLeft, kRight})
        if (selected(s) < 0)
            select(s, 0);
    if (selected(kLeft) == 0 && selected(kRight) == 0 && fNames.size() == 2)
        select(kRight, 1);
    if (aIsReference)
        select(kLeft, static_cast<int>(fNames.size()) - 1);
    fCalculateEnabled = true;
    ++fFieldPos;
}

void TTwoFieldViewLogic::deleteAllFields()
{
    // Deleting from the back keeps the indices of the remaining entries valid.
    for (int i = fList.getFieldCount() - 1; i >= 0; --i)
        fList.deleteField(i);
    fNames.clear();
    fSelected = {-1, -1};
    fFrames = {};
    fCalculateEnabled = false;
    fFieldPos = 0;
}

int TTwoFieldViewLogic::selected(int aSide) const
{
    return fSelected[side(aSide)];
}

void TTwoFieldViewLogic::select(int aSide, int aIndex)
{
    if (aIndex < 0 || aIndex >= static_cast<int>(fNames.size()))
        return;
    // The index is stored first because updateFrameSelector and field both read it back. The
    // callback comes last, so a listener finds the new entry, its frame state and its range in
    // place.
    fSelected[side(aSide)] = aIndex;
    updateFrameSelector(aSide);
    if (IQVField* f = field(aSide))
        f->FindMinMaxForRangeArray();
    if (sideChanged)
        sideChanged(aSide);
}

IQVField* TTwoFieldViewLogic::field(int aSide) const
{
    const int i = selected(aSide);
    TQVCalculatedField* entry =
        i >= 0 ? const_cast<TQVCalculatedFieldList&>(fList).getCalculatedField(i) : nullptr;
    return entry ? entry->getField() : nullptr;
}

const TViewFrameSelector& TTwoFieldViewLogic::frameSelector(int aSide) const
{
    return fFrames[side(aSide)];
}

void TTwoFieldViewLogic::updateFrameSelector(int aSide)
{
    TViewFrameSelector& frame = fFrames[side(aSide)];
    TQVCalculatedField* entry = fList.getCalculatedField(selected(aSide));
    const TAnimationList* steps = entry && entry->isAnimation() ? entry->getAniList() : nullptr;
    frame.visible = steps != nullptr;
    if (!steps)
        return;
    frame.maximum = steps->getStepCount();
    frame.countText = "of " + std::to_string(frame.maximum);
    // A frame position survives a change of field if the new animation has that step: with 5
    // steps, 3 stays 3 but 7 goes back to 1.
    if (frame.value > frame.maximum)
        frame.value = 1;
}

double TTwoFieldViewLogic::trackBarValue(int aPosition) const
{
    if (upperStress == lowerStress)
        return upperStress;
    // The double factor comes first, so the division is not an integer one. With upper 2 and lower
    // -1, position 5 gives 3 * 5 / 10 - 1 = 0.5, position 0 gives 2 and position 10 gives -1.
    return (upperStress - lowerStress) * (kTrackBarMaximum - aPosition) / kTrackBarMaximum + lowerStress;
}

bool TTwoFieldViewLogic::trackBarChanged(int aPosition)
{
    // The bar starts at 5, so a first call with 5 writes nothing, even if the upper or lower
    // stress has changed.
    if (aPosition == fTrackBarPosition)
        return false;
    const double value = trackBarValue(aPosition);
    for (std::size_t i = 0; i < fStress.size(); ++i)
        if (fChecked[i])
            fStress[i] = value;
    // "calculate field" would run here; it changes no value in this edition.
    fTrackBarPosition = aPosition;
    return true;
}

std::string TTwoFieldViewLogic::proposedAddName() const
{
    const int l = selected(kLeft), r = selected(kRight);
    if (l < 0 || r < 0)
        return "";
    return fNames[static_cast<std::size_t>(l)] + " + " + fNames[static_cast<std::size_t>(r)];
}

bool TTwoFieldViewLogic::addFields(const std::string& aName)
{
    const IQVField* a = field(kLeft);
    const IQVField* b = field(kRight);
    if (!a || !b)
        return false;
    // The comparison is exact, with no tolerance. Bounds and point counts must both agree, since
    // equal bounds with different counts still put the points in different places.
    const bool sameGrid = a->getXStart() == b->getXStart() && a->getXEnd() == b->getXEnd() &&
                          a->getYStart() == b->getYStart() && a->getYEnd() == b->getYEnd() &&
                          a->getZStart() == b->getZStart() && a->getZEnd() == b->getZEnd() &&
                          a->getXCount() == b->getXCount() && a->getYCount() == b->getYCount() &&
                          a->getZCount() == b->getZCount();
    if (!sameGrid) {
        report(kMsgDifferentFieldBoundaries, "");
        return false;
    }
    return multiplyField(aName);
}

std::string TTwoFieldViewLogic::proposedMultiplyName(double aFactor) const
{
    const int l = selected(kLeft);
    return l < 0 ? "" : fNames[static_cast<std::size_t>(l)] + " * " + formatFloatGeneral(aFactor);
}

bool TTwoFieldViewLogic::multiplyField(const std::string& aName)
{
    const int l = selected(kLeft);
    if (l < 0 || aName.empty())
        return false;
    fNames[static_cast<std::size_t>(l)] = aName;
    // Selecting the same index again looks idle but triggers sideChanged, so the form learns of
    // the new name. The right side needs it too when it shows the same entry.
    select(kLeft, l);
    if (selected(kRight) == l)
        select(kRight, l);
    return true;
}

void TTwoFieldViewLogic::saveFields2File(IOrvikIniFile& aIni, double aForceScalingFactor, bool aBinary)
{
    // Value files beside the project, never over another project file.
    fList.saveFields2File(changeFileExt(aIni.getFileName(), ".rdat"), aBinary);
    TQVCalculatedField* first = fList.getCalculatedField(0);
    const IQVField* f = first ? first->getField() : nullptr;
    // With an empty list the "calculation" section stays untouched.
    if (!f)
        return;
    aIni.setActiveSection("calculation");
    aIni.writeDoubleValue("x1", f->getXStart());
    aIni.writeDoubleValue("x2", f->getXEnd());
    aIni.writeIntegerValue("xn", f->getXCount());
    aIni.writeDoubleValue("y1", f->getYStart());
    aIni.writeDoubleValue("y2", f->getYEnd());
    aIni.writeIntegerValue("yn", f->getYCount());
    aIni.writeDoubleValue("z1", f->getZStart());
    aIni.writeDoubleValue("z2", f->getZEnd());
    aIni.writeIntegerValue("zn", f->getZCount());
    aIni.writeBooleanValue("without_newtonexp", aForceScalingFactor == 1);
}

} // namespace lamivex
