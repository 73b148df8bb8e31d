#pragma once
// Small routines the graph and field views share: the 2D graph style
// selector requests on the message bus, null objects for absent windows,
// picture file names, and the matrix operations of curve fitting.

#include "core/base/LamivexTypes.h"
#include "data/calculated/CalculatedField.h"

#include <memory>
#include <string>

namespace lamivex {

class MessageBus;

class IGraph2DDesignSelector {
public:
    virtual ~IGraph2DDesignSelector() = default;
};
class IGraph2DMaterialData {
public:
    virtual ~IGraph2DMaterialData() = default;
};

// Requests answered synchronously by whoever subscribes.
struct TGraph2DStyleSelectorAskMsg {
    bool fWithSelector = false;
};
struct TGraph2DStyleSelectorCreateMsg {
    std::shared_ptr<IGraph2DDesignSelector> fSelector;
};
struct TGraph2DStyleMaterialCreateMsg {
    std::shared_ptr<IGraph2DMaterialData> fMatData;
};

// Asks once per object and keeps the answer, also an empty one.
class TGraph2DStyleAccess {
public:
    explicit TGraph2DStyleAccess(MessageBus& aBus) : fBus(aBus) {}
    bool isGraph2DStyleSelectorAvailable();
    std::shared_ptr<IGraph2DDesignSelector> getGraph2DStyleSelector();
    std::shared_ptr<IGraph2DMaterialData> getGraph2DStyleMaterial();

private:
    MessageBus& fBus;
    bool fSelectorFetched = false, fMaterialFetched = false;
    std::shared_ptr<IGraph2DDesignSelector> fSelector;
    std::shared_ptr<IGraph2DMaterialData> fMaterial;
};

// The program's access over the program's bus, kept in the program context.
bool isGraph2DStyleSelectorAvailable();
std::shared_ptr<IGraph2DDesignSelector> getGraph2DStyleSelector();
std::shared_ptr<IGraph2DMaterialData> getGraph2DStyleMaterial();

// The pin animation window; this program has none.
class IPinAnimation {
public:
    virtual ~IPinAnimation() = default;
    virtual void refresh(int animation) = 0;
    virtual void setButtons() = 0;
    virtual void setSurfaceDrawn(bool draw) = 0;
    virtual void setVisibility(bool vis) = 0;
    virtual void bringWindowToFront() = 0;
};

// Loads nothing and leaves the material as it is.
class TNullMaterialPageLoader : public IMaterialPageLoader {
public:
    void loadAndSetInputs(IOrvikIniFile& aIniLoad, TMaterialParam& aMatParam) override;
};
class TNullPinAnimation : public IPinAnimation {
public:
    void refresh(int) override {}
    void setButtons() override {}
    void setSurfaceDrawn(bool) override {}
    void setVisibility(bool) override {}
    void bringWindowToFront() override {}
};
// Each logs once per run that a null object stands in.
std::shared_ptr<IMaterialPageLoader> createNullMaterialPageLoader();
std::shared_ptr<IPinAnimation> createNullPinAnimation();

// ".jpg", ".jpeg", ".bmp", ".png" or ".pdf" in any letter case.
bool isPictureFileName(const std::string& fileName);
// ".jpg" or ".jpeg" in any letter case.
bool isJpegFileName(const std::string& fileName);

// Matrices are [row][column]; the column count is that of row 0. Sizes that
// do not fit raise std::invalid_argument.
ExtNNArray createSquareMatrix(int n, double value);
ExtNNArray addMatrices(const ExtNNArray& a, const ExtNNArray& b);
ExtNNArray multiplyMatrices(const ExtNNArray& a, const ExtNNArray& b);
ExtNNArray transposeMatrix(const ExtNNArray& a);

} // namespace lamivex
