#include "data/calculated/CalculatedField.h"

#include "core/base/FileNameHelpers.h"
#include "core/base/InfoMessages.h"
#include "core/base/Messages.h"
#include "core/base/NumberText.h"
#include "core/base/ProgramContext.h"
#include "core/params/PublicValues.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "data/fields/QVMixedFields.h"
#include "persistence/ini/OrvikIniFile.h"

namespace lamivex {

namespace {

struct MaterialFormFactoryState {
    std::shared_ptr<IMaterialFormFactory> factory;
};

TShowDebugProc debugProc()
{
    return [](const std::string& aText) { TDLLDebugHelper().showDebugInfo(aText); };
}

IQVFieldPtr copyOf(const IQVField& aField)
{
    return aField.copy(debugProc());
}

} // namespace

void setMaterialFormFactory(std::shared_ptr<IMaterialFormFactory> aFactory)
{
    programContext().state<MaterialFormFactoryState>().factory = std::move(aFactory);
}

IMaterialFormFactory* getMaterialFormFactory()
{
    return programContext().state<MaterialFormFactoryState>().factory.get();
}

void TDLLDebugHelper::showDebugInfo(const std::string& /*aText*/) {}

// ---------------------------------------------------------------- TQVCalculatedField

TQVCalculatedField::TQVCalculatedField(int maxLayers)
    : fField(std::make_unique<TQVField>(kStoredFieldComponents)),
      fAniList(std::make_shared<TAnimationList>()), fMatParam(std::make_unique<TMaterialParam>(maxLayers))
{
}

TQVCalculatedField::~TQVCalculatedField() = default;

std::unique_ptr<TQVCalculatedField> TQVCalculatedField::createSimpleField(const std::string& aName,
                                                                          const IQVField& aField,
                                                                          const TMaterialParam& aMaterial,
                                                                          const TIndenterListItem* aIndenter)
{
    auto result = std::make_unique<TQVCalculatedField>(aMaterial.getMaxLayers());
    result->fField = copyOf(aField);
    result->fField->FindMinMaxForRangeArray();
    result->fMatParam = aMaterial.copy();
    result->fIndenterItem = copyIndenterListItem(aIndenter);
    result->fName = aName;
    return result;
}

std::unique_ptr<TQVCalculatedField> TQVCalculatedField::createAnimationField(const std::string& aName,
                                                                             const IQVField& aField,
                                                                             const TMaterialParam& aMaterial,
                                                                             const TAnimationList& aAniList)
{
    auto result = std::make_unique<TQVCalculatedField>(aMaterial.getMaxLayers());
    result->fField = copyOf(aField);
    result->fMatParam = aMaterial.copy();
    result->fAniList = aAniList.copy();
    result->fIsAnimationCalculated = true;
    result->fName = aName;
    return result;
}

std::unique_ptr<TQVCalculatedField> TQVCalculatedField::createScratchField(
    const std::string& aName, const IQVField& aField, const IQVField& aLeftField, const IQVField& aRightField,
    const TMaterialParam& aMaterial, const TAnimationList& aAniList, double aStart, double aEnd)
{
    auto result = createAnimationField(aName, aField, aMaterial, aAniList);
    result->fScratchLeftField = copyOf(aLeftField);
    result->fScratchRightField = copyOf(aRightField);
    result->fIsScratchAni = true;
    result->fScratchStart = aStart;
    result->fScratchEnd = aEnd;
    return result;
}

std::unique_ptr<TQVCalculatedField> TQVCalculatedField::createFromFile(
    const std::string& aName, const std::string& aFileName, IAnimationPanelAccess* /*aAniPanel*/,
    bool aNoXIndenterFit, bool aIsBrevanEdition, IQVField* aStandardField,
    IMaterialPageLoader& aMaterialLoader, int aMaxLayerAmount, bool /*aIsTembrikorTembrikModule*/)
{
    const TErrorMessageProc report = [](int aNumber, const std::string& aText) {
        showInputError(aNumber, aText);
    };
    IOrvikIniFilePtr ini = createDataIniFile(aFileName);
    ini->setActiveSection(kFieldDescriptionSection);
    const int fieldType = ini->readIntegerValue("field_type", 0);
    ini->setActiveSection(kFieldAnimationSection);
    const int steps = ini->readIntegerValue("animationsteps", 0);

    auto result = std::make_unique<TQVCalculatedField>(aMaxLayerAmount);
    IQVFieldPtr field = TQVFieldFactory::createField(fieldType);
    // The value files are checked before any store is sized, and a field
    // that did not load gives its memory back.
    bool loaded =
        field->initFieldWithValueFile(aFileName, kFieldDescriptionSection, kFieldAnimationSection, report);
    if (loaded)
        loaded = field->loadFieldFromFile(aFileName, true, report);
    if (!loaded)
        field->emptyField();
    else if (const std::string text = nonFiniteValuesText(*field); !text.empty())
        showInformation(kMsgNonFiniteValues, aFileName + ": " + text);
    result->fField = std::move(field);
    result->fHasValues = loaded;

    aMaterialLoader.loadAndSetInputs(*ini, *result->fMatParam);
    result->fName = aName;
    result->fFileName = aFileName;
    result->fIsAnimationCalculated = steps > 0;

    auto indenter = std::make_shared<TIndenterListItem>();
    initIndenterListItem(*indenter, aMaxLayerAmount);
    loadIndenterListItemFromIni(1, *ini, *indenter, "IndenterParams");
    result->fIndenterItem = std::move(indenter);

    result->fAniList.reset();
    if (steps > 0) {
        auto aniList = std::make_shared<TAnimationList>();
        aniList->LoadAnimationparam(*ini, kFieldAnimationSection, aNoXIndenterFit, aIsBrevanEdition,
                                    *result->fMatParam, TTopoCreateFunc(), aStandardField, true);
        result->fAniList = std::move(aniList);
    }
    ini->freeFile();
    return result;
}

std::unique_ptr<TQVCalculatedField> TQVCalculatedField::copy() const
{
    auto result = std::make_unique<TQVCalculatedField>(fMatParam->getMaxLayers());
    result->fField = fField ? copyOf(*fField) : nullptr;
    result->fAniList = fAniList;
    result->fIndenterItem = fIndenterItem;
    result->fMatParam = fMatParam->copy();
    result->fName = fName;
    result->fFileName = fFileName;
    result->fIsAnimationCalculated = fIsAnimationCalculated;
    result->fIsScratchAni = fIsScratchAni;
    result->fScratchLeftField = fScratchLeftField ? copyOf(*fScratchLeftField) : nullptr;
    result->fScratchRightField = fScratchRightField ? copyOf(*fScratchRightField) : nullptr;
    result->fScratchStart = fScratchStart;
    result->fScratchEnd = fScratchEnd;
    result->fHasValues = fHasValues;
    return result;
}

double TQVCalculatedField::getSurfaceValue(double /*x*/, double /*y*/) const
{
    return 0;
}

// ---------------------------------------------------------------- TQVCalculatedFieldList

TQVCalculatedFieldList::TQVCalculatedFieldList(const std::function<void()>& /*aAniInputInit*/, bool withPages,
                                               bool /*noAnimationInput*/, bool /*noAniView*/)
{
    if (withPages)
        if (IMaterialFormFactory* factory = getMaterialFormFactory())
            factory->createMaterialForm();
}

TQVCalculatedFieldList::~TQVCalculatedFieldList() = default;

void TQVCalculatedFieldList::addField(const std::string& fieldName, const IQVField& fField,
                                      const TMaterialParam& fMatParam, const TIndenterListItem* indItem)
{
    auto entry = TQVCalculatedField::createSimpleField(fieldName, fField, fMatParam, indItem);
    if (getCalculatedAnimationFlag()) {
        if (const auto publicList = getPublicAniList())
            entry->fAniList = publicList->copy();
        entry->fIsAnimationCalculated = true;
    }
    fFieldList.push_back(std::move(entry));
}

bool TQVCalculatedFieldList::addActualField(const std::string& fieldName)
{
    IQVField* field = getPublicField();
    TMaterialParam* material = getPublicMaterialParam();
    if (field == nullptr || material == nullptr)
        return false;
    addField(fieldName, *field, *material, getCalculatedIndenterList());
    return true;
}

void TQVCalculatedFieldList::addCalculatedField(std::unique_ptr<TQVCalculatedField> f)
{
    fFieldList.push_back(std::move(f));
}

bool TQVCalculatedFieldList::addFieldFromDisk(const std::string& fieldName, const std::string& fileName,
                                              bool aNoXIndenterFit, bool aIsBrevanEdition,
                                              IQVField* aStandardField, IMaterialPageLoader& aMaterialLoader,
                                              int aMaxLayerAmount, bool aIsTembrikorTembrikModule)
{
    auto entry = TQVCalculatedField::createFromFile(fieldName, fileName, fAniPanel, aNoXIndenterFit,
                                                    aIsBrevanEdition, aStandardField, aMaterialLoader,
                                                    aMaxLayerAmount, aIsTembrikorTembrikModule);
    if (!entry->hasValues())
        return false;
    fFieldList.push_back(std::move(entry));
    return true;
}

bool TQVCalculatedFieldList::replaceFieldFromFile(int index, const std::string& fieldName,
                                                  const std::string& fileName, bool aNoXIndenterFit,
                                                  bool aIsBrevanEdition, IQVField* aStandardField,
                                                  IMaterialPageLoader& aMaterialLoader, int aMaxLayerAmount,
                                                  bool aIsTembrikorTembrikModule)
{
    if (index < 0 || static_cast<std::size_t>(index) >= fFieldList.size())
        return false;
    auto entry = TQVCalculatedField::createFromFile(fieldName, fileName, fAniPanel, aNoXIndenterFit,
                                                    aIsBrevanEdition, aStandardField, aMaterialLoader,
                                                    aMaxLayerAmount, aIsTembrikorTembrikModule);
    if (!entry->hasValues())
        return false;
    fFieldList[static_cast<std::size_t>(index)] = std::move(entry);
    return true;
}

void TQVCalculatedFieldList::deleteField(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= fFieldList.size())
        return;
    const auto it = fFieldList.begin() + index;
    if (*it && (*it)->getField())
        (*it)->getField()->emptyField();
    fFieldList.erase(it);
}

void TQVCalculatedFieldList::clearList()
{
    const std::size_t n = fFieldList.size();
    for (std::size_t i = 0; i < n; ++i)
        deleteField(0);
}

void TQVCalculatedFieldList::dropEmptyEntries()
{
    std::erase_if(fFieldList, [](const auto& entry) { return entry == nullptr; });
}

TQVCalculatedField* TQVCalculatedFieldList::getCalculatedField(int index)
{
    dropEmptyEntries();
    if (index < 0 || static_cast<std::size_t>(index) >= fFieldList.size())
        return nullptr;
    return fFieldList[static_cast<std::size_t>(index)].get();
}

int TQVCalculatedFieldList::getFieldCount()
{
    dropEmptyEntries();
    return static_cast<int>(fFieldList.size());
}

std::vector<std::string> TQVCalculatedFieldList::getFieldNames()
{
    dropEmptyEntries();
    std::vector<std::string> names;
    for (const auto& entry : fFieldList)
        names.push_back(entry->getName());
    return names;
}

std::vector<std::string> TQVCalculatedFieldList::getFileNames()
{
    dropEmptyEntries();
    std::vector<std::string> names;
    for (const auto& entry : fFieldList)
        names.push_back(entry->getFileName());
    return names;
}

void TQVCalculatedFieldList::saveFields2File(const std::string& fileName, bool aSaveBinary)
{
    logDebug("saving fField data");
    dropEmptyEntries();
    const std::string stem = removeFileExt(fileName);
    const std::string ext = fileName.substr(stem.size());
    for (std::size_t i = 1; i <= fFieldList.size(); ++i) {
        const std::string name = stem + std::to_string(i) + ext;
        logDebug("saving fField: " + name);
        if (IQVField* field = fFieldList[i - 1]->getField())
            field->WriteValues(name, aSaveBinary);
    }
}

} // namespace lamivex
