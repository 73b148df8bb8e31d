#pragma once
// Sources of value tables: row 0 is the head line, rows 1 to getRowCount
// the lines below it.

#include "data/curves/DataContainer.h"

#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class IListDetailData {
public:
    virtual ~IListDetailData() = default;
    virtual int getRowCount() const = 0;
    virtual int getColumnCount() const = 0;
    virtual std::string getData(int aRow, int aColumn) const = 0;
    virtual int getRowStatus() const = 0;
};
using IListDetailDataPtr = std::shared_ptr<IListDetailData>;

// Two containers (x and y) with the measurement names: one line per value,
// then "average" and "deviation" as the containers last computed them.
class TListDetailData2Axis : public IListDetailData {
public:
    explicit TListDetailData2Axis(std::string aTypeName) : fTypeName(std::move(aTypeName)) {}
    // The names only when given; the containers always.
    void setData(IDataContainerPtr aXData, IDataContainerPtr aYData,
                 const std::vector<std::string>* aNames = nullptr);
    int getRowCount() const override;
    int getColumnCount() const override { return 3; }
    std::string getData(int aRow, int aColumn) const override;
    int getRowStatus() const override { return 3; }

private:
    IDataContainerPtr fDataX;
    IDataContainerPtr fDataY;
    std::vector<std::string> fNames;
    std::string fTypeName;
};

} // namespace lamivex
