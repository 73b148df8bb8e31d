/*
 * Sends style selector and material requests over the bus and reads the answer from the message's
 * own field once send returns; the free functions do this through one access object held in the
 * program context. The null object factories keep their log flags in the same state. The matrix
 * functions check shapes first and return new matrices, leaving their arguments unchanged.
 */
#include "views/common/GraphUtilities.h"

#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/base/ProgramContext.h"
#include "data/curves/QVCurve.h"

#include <stdexcept>

namespace lamivex {

// Asks anew at each call, unlike the two getters, and gives false when nobody answers.
bool TGraph2DStyleAccess::isGraph2DStyleSelectorAvailable()
{
    TGraph2DStyleSelectorAskMsg msg;
    fBus.send(msg);
    return msg.fWithSelector;
}

std::shared_ptr<IGraph2DDesignSelector> TGraph2DStyleAccess::getGraph2DStyleSelector()
{
    // The flag, not the pointer, tells whether the request was made, so a null answer is kept too.
    // It is set after send: if send throws, the next call asks again.
    if (!fSelectorFetched) {
        TGraph2DStyleSelectorCreateMsg msg;
        fBus.send(msg);
        fSelector = msg.fSelector;
        fSelectorFetched = true;
    }
    return fSelector;
}

std::shared_ptr<IGraph2DMaterialData> TGraph2DStyleAccess::getGraph2DStyleMaterial()
{
    if (!fMaterialFetched) {
        TGraph2DStyleMaterialCreateMsg msg;
        fBus.send(msg);
        fMaterial = msg.fMatData;
        fMaterialFetched = true;
    }
    return fMaterial;
}

namespace {

struct TGraphUtilityState {
    std::unique_ptr<TGraph2DStyleAccess> access;
    bool loaderLogged = false;
    bool pinLogged = false;
};

TGraph2DStyleAccess& programStyleAccess()
{
    auto& s = programContext().state<TGraphUtilityState>();
    if (!s.access)
        s.access = std::make_unique<TGraph2DStyleAccess>(messageBus());
    return *s.access;
}

// Compares every row with row 0. For an empty matrix the loop body never runs, so front() is not
// called on it.
void checkRectangular(const ExtNNArray& a, const char* what)
{
    for (const auto& row : a)
        if (row.size() != a.front().size())
            throw std::invalid_argument(std::string(what) + ": rows of different length");
}

} // namespace

bool isGraph2DStyleSelectorAvailable()
{
    return programStyleAccess().isGraph2DStyleSelectorAvailable();
}
std::shared_ptr<IGraph2DDesignSelector> getGraph2DStyleSelector()
{
    return programStyleAccess().getGraph2DStyleSelector();
}
std::shared_ptr<IGraph2DMaterialData> getGraph2DStyleMaterial()
{
    return programStyleAccess().getGraph2DStyleMaterial();
}

void TNullMaterialPageLoader::loadAndSetInputs(IOrvikIniFile&, TMaterialParam&) {}

std::shared_ptr<IMaterialPageLoader> createNullMaterialPageLoader()
{
    auto& s = programContext().state<TGraphUtilityState>();
    // Only the log line is limited to once; each call makes a new loader.
    if (!s.loaderLogged) {
        s.loaderLogged = true;
        logDebug("no material page loader: a null loader stands in");
    }
    return std::make_shared<TNullMaterialPageLoader>();
}

std::shared_ptr<IPinAnimation> createNullPinAnimation()
{
    auto& s = programContext().state<TGraphUtilityState>();
    if (!s.pinLogged) {
        s.pinLogged = true;
        logDebug("no pin animation window: a null window stands in");
    }
    return std::make_shared<TNullPinAnimation>();
}

bool isPictureFileName(const std::string& fileName)
{
    return isJpegFile(fileName) || isBmpFile(fileName) || isPngFile(fileName) || isPdfFile(fileName);
}

bool isJpegFileName(const std::string& fileName)
{
    return isJpegFile(fileName);
}

ExtNNArray createSquareMatrix(int n, double value)
{
    // Checked before the cast, which would turn -1 into a huge unsigned size.
    if (n < 0)
        throw std::invalid_argument("createSquareMatrix: negative size");
    const auto size = static_cast<std::size_t>(n);
    ExtNNArray m(size, ExtNArray(size, 0.0));
    for (std::size_t i = 0; i < size; ++i)
        m[i][i] = value;
    return m;
}

ExtNNArray addMatrices(const ExtNNArray& a, const ExtNNArray& b)
{
    if (a.empty() && b.empty())
        return {};
    checkRectangular(a, "addMatrices");
    checkRectangular(b, "addMatrices");
    // The order matters: with just one side empty the row counts differ, so the test ends before
    // front() is reached.
    if (a.size() != b.size() || b.empty() || a.front().size() != b.front().size())
        throw std::invalid_argument("addMatrices: sizes differ");
    ExtNNArray r = a;
    for (std::size_t i = 0; i < r.size(); ++i)
        for (std::size_t j = 0; j < r[i].size(); ++j)
            r[i][j] += b[i][j];
    return r;
}

ExtNNArray multiplyMatrices(const ExtNNArray& a, const ExtNNArray& b)
{
    if (a.empty())
        return {};
    checkRectangular(a, "multiplyMatrices");
    checkRectangular(b, "multiplyMatrices");
    if (a.front().size() != b.size())
        throw std::invalid_argument("multiplyMatrices: columns of A differ from rows of B");
    // b can be empty here only when the rows of a are empty as well; the result is then a.size()
    // empty rows.
    const std::size_t cols = b.empty() ? 0 : b.front().size();
    ExtNNArray r(a.size(), ExtNArray(cols, 0.0));
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < cols; ++j) {
            double sum = 0;
            // Row i of a times column j of b: {{1, 2}} by {{3}, {4}} gives 1 * 3 + 2 * 4 = 11.
            for (std::size_t k = 0; k < b.size(); ++k)
                sum += a[i][k] * b[k][j];
            r[i][j] = sum;
        }
    return r;
}

ExtNNArray transposeMatrix(const ExtNNArray& a)
{
    if (a.empty())
        return {};
    checkRectangular(a, "transposeMatrix");
    // A 2 x 3 matrix becomes 3 x 2. The sizes come from row 0, so without the check above a longer
    // later row would write outside r.
    ExtNNArray r(a.front().size(), ExtNArray(a.size(), 0.0));
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < a[i].size(); ++j)
            r[j][i] = a[i][j];
    return r;
}

} // namespace lamivex
