// Material, indenter shape, intrinsic stress and user-defined value loaders
// on arbitrary ini text, followed by the queries and writers that use what
// was loaded.
#include "FuzzInputs.h"
#include "core/params/CustDefValue.h"
#include "core/params/IntrinsicStressInput.h"
#include "core/params/MaterialParam.h"
#include "core/params/ShapeParam.h"
#include "persistence/ini/OrvikIniFile.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

using namespace lamivex;
using lamivex::fuzz::toLines;

namespace {

// Each value the list asks for costs the loader its keys and an object even
// without them; counts beyond the most values are cut to that most. Lists of
// a few values are fed, longer ones are not (an 80-byte input asked for the
// whole 10000).
constexpr int kFedCustDefCount = 32;

// Every loader is checked; what uses a loaded set or shape runs on the
// plain keys' one only: the other keys reach no set or shape those cannot.
enum class Use { loadOnly, loadAndUse };

void exerciseMaterial(IOrvikIniFile& ini, IOrvikIniFile& out, const std::string& prefix, bool oldCount,
                      Use use)
{
    TMaterialParam m(5);
    m.loadFromIni(ini, "material", prefix, oldCount, [](int, const std::string&) {});
    const int n = m.getUsedLayers();
    if (n < 0 || n > m.getMaxLayers())
        __builtin_trap();
    if (use == Use::loadOnly)
        return;
    for (double z : {-1.0, 0.0, 0.5, 2.0, 1e9})
        (void)m.calcLayerIndex(z, n);
    m.addLayer();
    m.splitLayer(1, 3);
    m.deleteMaterial(1);
    auto c = m.copy();
    c->save2Ini(out, "material", prefix);
}

void exerciseShape(IOrvikIniFile& ini, IOrvikIniFile& out, const std::string& prefix,
                   const std::string& suffix, Use use)
{
    TShapeParam s(1);
    try {
        s.loadShapeParamsFromIni(ini, "IndenterParams", prefix, suffix, "_");
    } catch (const std::exception&) {
        return; // a stored formula that does not parse
    }
    if (use == Use::loadOnly)
        return;
    try {
        for (double r : {0.0, 0.3, 1.0, 7.5})
            (void)(s.getShapeAtXY(r, 0.5, true) + s.getShapeAtR(r, false) + s.getShapeDerivativeAtXY(r, r));
        s.calcShapeFromAreaFunction(1.0);
        s.setShapeType(TShapeType::st_areafunction);
        (void)s.getShapeAtR(0.5, false);
    } catch (const std::exception&) {
        // evaluation errors of a stored formula
    }
    auto c = s.copy();
    c->saveShapeParams2Ini(out, "IndenterParams", suffix, prefix);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 8192)
        return 0;
    auto ini = createMemoryIniFile();
    ini->setData(toLines(data, size));

    // One file takes every save: a fresh file per save cost more than the
    // loaders.
    auto out = createMemoryIniFile();
    exerciseMaterial(*ini, *out, "", false, Use::loadAndUse);
    exerciseMaterial(*ini, *out, "", true, Use::loadOnly);
    exerciseMaterial(*ini, *out, "anilist_0_", false, Use::loadOnly);
    exerciseShape(*ini, *out, "", "1", Use::loadAndUse);
    exerciseShape(*ini, *out, "anilist_0_", "", Use::loadOnly);

    TIntrinsicStressAndDimensionInputUnit unit(5);
    unit.loadInputs(*ini, "material");
    (void)unit.getEnteredStressValueInGPa(3);

    ini->setActiveSection(kCustDefValuesSection);
    if (ini->readIntegerValue("count", 0) > kFedCustDefCount)
        return 0;
    try {
        auto values = loadCustDefValuesFromIni(*ini);
        saveCustDefValues2Ini(*out, values);
    } catch (const std::exception&) {
    }
    return 0;
}
