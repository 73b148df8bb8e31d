/*
 * Lays two value containers out as a text table of names, x values and y values, closed by an
 * average and a deviation line. The x container sets the number of lines.
 */
#include "modules/modulus/ListDetailData.h"

#include "persistence/ValueFormatting.h"

namespace lamivex {

void TListDetailData2Axis::setData(IDataContainerPtr aXData, IDataContainerPtr aYData,
                                   const std::vector<std::string>* aNames)
{
    fDataX = std::move(aXData);
    fDataY = std::move(aYData);
    if (aNames != nullptr)
        fNames = *aNames;
}

int TListDetailData2Axis::getRowCount() const
{
    // The count leaves out the head line, so with 3 values it returns 5 and rows 0 to 5 can be
    // read: head, three values, average, deviation.
    return (fDataX ? fDataX->getValueCount() : 0) + 2;
}

std::string TListDetailData2Axis::getData(int aRow, int aColumn) const
{
    if (aRow < 0 || aColumn < 0 || aRow > getRowCount())
        return {};
    const IDataContainer* data = aColumn == 0 ? nullptr : aColumn == 1 ? fDataX.get() : fDataY.get();
    if (aColumn != 0 && data == nullptr)
        return {};
    const int n = getRowCount() - 2;
    if (aRow == 0) {
        if (aColumn == 0)
            return fTypeName;
        return data->getUnit().getShortName() + " (" + data->getUnit().getUnitText() + ")";
    }
    if (aRow == n + 1)
        return aColumn == 0 ? std::string("average") : floatToStrFixed(data->getAverage());
    if (aRow == n + 2)
        return aColumn == 0 ? std::string("deviation") : floatToStrFixed(data->getDeviation());
    const int idx = aRow - 1;
    if (aColumn == 0)
        return idx < static_cast<int>(fNames.size()) ? fNames[static_cast<std::size_t>(idx)] : std::string();
    // The y container can be shorter than x; its lacking cells then stay empty.
    return idx < data->getValueCount() ? floatToStrFixed(data->getValue(idx)) : std::string();
}

} // namespace lamivex
