#pragma once
// The intrinsic stress module's fields: the difference of two fields, shown
// as the depth profile of one column, and the copier of one animation step
// between fields.

#include "data/fields/QVField.h"

#include <memory>

namespace lamivex {

// One component, "biaxial intrinsic stress". Every x and y answers the
// value of the column fXIdx at y index 1, so a plot shows the same depth
// profile everywhere; only that column is stored.
class TQVFieldIStress : public TQVField {
public:
    explicit TQVFieldIStress(int values = 1);

    double getValueFromRangeArray(int x, int y, int z, int animationstep, int fieldValue) const override;
    double getStoredValueFromRangeArray(int x, int y, int z, int animationstep,
                                        int fieldValue) const override;
    // The shown column becomes the centre of the stored x points; its
    // component c at y index 1 and every z and step := aOrig's minus aSub's
    // there, within the grid the store was sized for.
    void setFields(const IQVField& aOrig, const IQVField& aSub);
    int getColumnIndex() const { return fXIdx; }

protected:
    void initComponentNames() override;
    std::unique_ptr<TQVField> createEmptyField() const override;

private:
    int fXIdx = 1;
};

// Copies between step 0 of a field and one step of an animated field, for
// every point and every component of aField.
struct TQVFieldChanger {
    static void setFieldDataFromAnimation(IQVField& aField, const IQVField& aAni, int aIndex);
    static void setFieldDataToAnimation(const IQVField& aField, IQVField& aAni, int aIndex);
};

} // namespace lamivex
