#include "core/params/CustDefValue.h"

#include "core/base/Messages.h"
#include "core/terms/CompiledTerm.h"
#include "persistence/ini/OrvikIniFile.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace lamivex {

TCustDefValue::TCustDefValue(std::string aName, std::string aUnit, ITermPtr aFormula, bool aUse,
                             int aUnitMapIndex)
    : fresunit(std::move(aUnit)), fname(std::move(aName)), fuse(aUse), funitMapIdx(aUnitMapIndex)
{
    setFormula(std::move(aFormula));
}

void TCustDefValue::setFormula(ITermPtr aFormula)
{
    fFormula = std::move(aFormula);
    fCompiled = fFormula ? std::make_shared<const TCompiledTerm>(fFormula) : nullptr;
}

std::string TCustDefValue::getFormulaAsString() const
{
    return fFormula ? fFormula->getFunctionString() : std::string();
}

double TCustDefValue::getValue(int xIdx, int yIdx, int zIdx, int aniIdx, const ITermFieldAccess* field,
                               const IMaterialParam* matParam, const ExtNArray& bfacs) const
{
    return fCompiled ? fCompiled->getValueFromRangeArray(xIdx, yIdx, zIdx, aniIdx, field, matParam, bfacs)
                     : 0.0;
}

void TCustDefValue::getValues(int xCount, int yCount, int zCount, int aniIdx, const ITermFieldAccess* field,
                              const IMaterialParam* matParam, const ExtNArray& bfacs,
                              std::vector<double>& aValues) const
{
    const std::size_t plane =
        static_cast<std::size_t>(std::max(yCount, 0)) * static_cast<std::size_t>(std::max(zCount, 0));
    aValues.assign(plane * static_cast<std::size_t>(std::max(xCount, 0)), 0.0);
    if (!fCompiled || aValues.empty())
        return;
    const TCompiledTerm& term = *fCompiled;
    if (!field || !term.readsOnlyComponents()) {
        std::size_t k = 0;
        for (int x = 1; x <= xCount; ++x)
            for (int y = 1; y <= yCount; ++y)
                for (int z = 1; z <= zCount; ++z)
                    aValues[k++] = term.getValueFromRangeArray(x, y, z, aniIdx, field, matParam, bfacs);
        return;
    }
    // The components of one plane x, read in the order the formula first
    // reads them, then the whole plane at once.
    std::vector<std::vector<double>> columns(term.componentsRead().size());
    std::vector<const double*> components(static_cast<std::size_t>(term.highestComponent()) + 1, nullptr);
    const std::vector<int>& read = term.componentsRead();
    for (int x = 1; x <= xCount; ++x) {
        field->readComponentPlanes(x, yCount, zCount, aniIdx, read.data(), read.size(), columns.data());
        for (std::size_t i = 0; i < columns.size(); ++i)
            components[static_cast<std::size_t>(read[i])] = columns[i].data();
        term.evaluateBlock(components.data(), plane,
                           aValues.data() + plane * static_cast<std::size_t>(x - 1));
    }
}

void TCustDefValue::save2Ini(IOrvikIniFile& aSaveFile, const std::string& aSection, int aIndex) const
{
    const std::string suffix = "_" + std::to_string(aIndex);
    aSaveFile.setActiveSection(aSection);
    aSaveFile.writeStringValue("unit" + suffix, fresunit);
    aSaveFile.writeStringValue("name" + suffix, fname);
    aSaveFile.writeStringValue("formula" + suffix, getFormulaAsString());
    aSaveFile.writeBooleanValue("use" + suffix, fuse);
    aSaveFile.writeIntegerValue("unitIndex" + suffix, funitMapIdx);
}

void saveCustDefValues2Ini(IOrvikIniFile& aIni, const std::vector<ICustomerDefinedValuePtr>& aValues,
                           const std::string& aSection)
{
    aIni.setActiveSection(aSection);
    aIni.writeIntegerValue("count", static_cast<int>(aValues.size()));
    for (std::size_t i = 0; i < aValues.size(); ++i)
        if (aValues[i])
            aValues[i]->save2Ini(aIni, aSection, static_cast<int>(i));
}

std::vector<ICustomerDefinedValuePtr> loadCustDefValuesFromIni(IOrvikIniFile& aIni,
                                                               const std::string& aSection)
{
    aIni.setActiveSection(aSection);
    const int count = std::clamp(aIni.readIntegerValue("count", 0), 0, kMaxCustDefValues);
    std::vector<ICustomerDefinedValuePtr> result;
    for (int i = 0; i < count; ++i) {
        const std::string suffix = "_" + std::to_string(i);
        const std::string text = aIni.readStringValue("formula" + suffix, "");
        ITermPtr formula;
        // A formula that does not parse is reported with its value's number; the others still load.
        if (text.find_first_not_of(" \t") != std::string::npos) {
            try {
                formula = parseUserDefinedTerm(text, true);
            } catch (const std::exception& e) {
                showInputError(kMsgCustDefFormula, "formula" + suffix + " \"" + text + "\": " + e.what());
            }
        }
        result.push_back(std::make_shared<TCustDefValue>(
            aIni.readStringValue("name" + suffix, "unnamed"), aIni.readStringValue("unit" + suffix, ""),
            std::move(formula), aIni.readBooleanValue("use" + suffix, false),
            aIni.readIntegerValue("unitIndex" + suffix, 1)));
    }
    return result;
}

} // namespace lamivex
