// The project's contour and user colour sections on arbitrary file text: no
// input may crash the readers, the contour borders they keep are valid, and
// what they write reads back the same.
#include "persistence/ini/OrvikIniDiskFile.h"
#include "views/common/ContourBands.h"
#include "views/graphs/ContourPlotSetup.h"
#include "views/graphs/UserDefinedColorLogic.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace lamivex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto ini = std::make_shared<TOrvikIniDiskFile>();
    try {
        ini->setFileBytes(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0; // a text the ini layer refuses
    }
    // The contour page lives on as in the program: a load sets all of it,
    // and its saves rewrite only what changed since the last one, which
    // the read back checks.
    static TContourPlotSetupLogic contour;
    TUserDefinedColorLogic colors;
    contour.loadfromini(*ini);
    colors.loadfromini(*ini);
    for (int n = kMinContourCount; n <= kMaxContourCount; ++n)
        if (!validContourBorders(contour.infoFor(n).usedBorderView(), n))
            std::abort();
    if (contour.getCount() < kMinContourCount || contour.getCount() > kMaxContourCount)
        std::abort();
    if (colors.formulas().empty() || colors.selectedIndex() < 0 ||
        colors.selectedIndex() >= static_cast<int>(colors.formulas().size()))
        std::abort();
    (void)colors.curveRows(64, 32);
    for (float v : {0.0f, 0.5f, 1.0f})
        (void)contour.getColorvalueForValue(v);

    try {
        auto out = std::make_shared<TOrvikIniDiskFile>();
        out->setFileBytes("");
        contour.save2ini(*out);
        colors.save2ini(*out);
        // A load sets all of the page it reads back into as well.
        static TContourPlotSetupLogic contour2;
        TUserDefinedColorLogic colors2;
        contour2.loadfromini(*out);
        colors2.loadfromini(*out);
        if (contour2.getCount() != contour.getCount())
            std::abort();
        for (int n = kMinContourCount; n <= kMaxContourCount; ++n)
            if (!contour2.infoFor(n).isEqual(contour.infoFor(n)))
                std::abort();
        if (colors2.getColorString() != colors.getColorString())
            std::abort();
    } catch (const std::exception&) {
        // A formula text the ini layer cannot write back (blanks at its ends).
    }
    return 0;
}
