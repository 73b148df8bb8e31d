#pragma once
// A calculated field: a result field kept together with what it was
// calculated from (material, indenter load point, animation steps) and a
// name for lists and legends; and the list of them that a module page holds.

#include "core/params/AnimationList.h"
#include "core/params/IndenterList.h"
#include "core/params/MaterialParam.h"
#include "data/calculated/MaterialPageLoader.h"
#include "data/fields/QVField.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class IOrvikIniFile;

// The animation panel as the calculated fields see it. Fields created from
// disk are handed it and never call it.
class IAnimationPanelAccess {
public:
    virtual ~IAnimationPanelAccess() = default;
    virtual int getAnimationStep() = 0;
    virtual double getScaleXFactor() = 0;
    virtual double getScaleYFactor() = 0;
    virtual double getScaleZFactor() = 0;
    virtual bool isShowIndenter() = 0;
    virtual int getInterval() = 0;
    virtual bool isBackWard() = 0;
    virtual void setAnimationStep(int aStep) = 0;
    virtual bool isChangeDirection() = 0;
};

// Creates the material page form that a calculated-field list with pages
// needs. None is installed in the core: without one no form is created.
class IMaterialFormFactory {
public:
    virtual ~IMaterialFormFactory() = default;
    virtual void createMaterialForm() = 0;
};
void setMaterialFormFactory(std::shared_ptr<IMaterialFormFactory> aFactory);
IMaterialFormFactory* getMaterialFormFactory();

// The sink of the debug texts of field copies; shows nothing.
class TDLLDebugHelper {
public:
    void showDebugInfo(const std::string& aText);
};

class TQVCalculatedField {
public:
    // A new empty result field (28 components), an empty animation list and
    // a material for maxLayers layers.
    explicit TQVCalculatedField(int maxLayers);
    ~TQVCalculatedField();
    TQVCalculatedField(const TQVCalculatedField&) = delete;
    TQVCalculatedField& operator=(const TQVCalculatedField&) = delete;

    static std::unique_ptr<TQVCalculatedField> createSimpleField(const std::string& aName,
                                                                 const IQVField& aField,
                                                                 const TMaterialParam& aMaterial,
                                                                 const TIndenterListItem* aIndenter);
    static std::unique_ptr<TQVCalculatedField> createAnimationField(const std::string& aName,
                                                                    const IQVField& aField,
                                                                    const TMaterialParam& aMaterial,
                                                                    const TAnimationList& aAniList);
    static std::unique_ptr<TQVCalculatedField>
    createScratchField(const std::string& aName, const IQVField& aField, const IQVField& aLeftField,
                       const IQVField& aRightField, const TMaterialParam& aMaterial,
                       const TAnimationList& aAniList, double aStart, double aEnd);
    // Reads another project's field and its calculation context from the
    // project file aFileName. Missing value files are reported as input
    // errors (701, 131, ...); the field then has no values (hasValues()
    // false). aAniPanel and aIsTembrikorTembrikModule have no effect.
    // Raises the errors of the ini layer and of the animation reader.
    static std::unique_ptr<TQVCalculatedField>
    createFromFile(const std::string& aName, const std::string& aFileName, IAnimationPanelAccess* aAniPanel,
                   bool aNoXIndenterFit, bool aIsBrevanEdition, IQVField* aStandardField,
                   IMaterialPageLoader& aMaterialLoader, int aMaxLayerAmount, bool aIsTembrikorTembrikModule);

    // A new calculated field with a copy of the result field and of the
    // material, sharing the animation list and the indenter item; name,
    // file name, flags, scratch part fields and positions are kept.
    std::unique_ptr<TQVCalculatedField> copy() const;

    IQVField* getField() const { return fField.get(); }
    void setField(IQVFieldPtr aField) { fField = std::move(aField); }
    const std::string& getFileName() const { return fFileName; }
    const std::string& getName() const { return fName; }
    // Null for a field without animation.
    TAnimationList* getAniList() const { return fAniList.get(); }
    std::shared_ptr<TAnimationList> getSharedAniList() const { return fAniList; }
    TIndenterListItem* getIndenter() const { return fIndenterItem.get(); }
    TMaterialParam* getMaterialParams() const { return fMatParam.get(); }
    void setMaterialParams(const TMaterialParam& aValue) { fMatParam = aValue.copy(); }
    bool isAnimation() const { return fIsAnimationCalculated; }
    bool isScratchAnimation() const { return fIsScratchAni; }
    IQVField* getLeftScratchField() const { return fScratchLeftField.get(); }
    IQVField* getRightScratchField() const { return fScratchRightField.get(); }
    double getScratchStart() const { return fScratchStart; }
    double getScratchEnd() const { return fScratchEnd; }
    double getSurfaceValue(double x, double y) const;
    // False when the field was read from disk and its values could not be
    // loaded: it holds zeros, not a result.
    bool hasValues() const { return fHasValues; }

private:
    friend class TQVCalculatedFieldList;
    IQVFieldPtr fField;
    std::shared_ptr<TAnimationList> fAniList;
    bool fIsAnimationCalculated = false;
    bool fIsScratchAni = false;
    std::unique_ptr<TMaterialParam> fMatParam;
    std::shared_ptr<TIndenterListItem> fIndenterItem;
    std::string fName;
    std::string fFileName;
    IQVFieldPtr fScratchLeftField;
    IQVFieldPtr fScratchRightField;
    double fScratchStart = 0;
    double fScratchEnd = 0;
    bool fHasValues = true;
};

class TQVCalculatedFieldList {
public:
    // With withPages the material page form is created through the
    // installed material form factory. The other arguments have no effect.
    explicit TQVCalculatedFieldList(const std::function<void()>& aAniInputInit = {}, bool withPages = false,
                                    bool noAnimationInput = false, bool noAniView = false);
    ~TQVCalculatedFieldList();
    TQVCalculatedFieldList(const TQVCalculatedFieldList&) = delete;
    TQVCalculatedFieldList& operator=(const TQVCalculatedFieldList&) = delete;

    // While a calculated animation is loaded the entry gets a copy of the
    // program-wide animation list and is an animation.
    void addField(const std::string& fieldName, const IQVField& fField, const TMaterialParam& fMatParam,
                  const TIndenterListItem* indItem);
    // The current result field with the current material and the first
    // calculated indenter; false (nothing added) without a current field.
    bool addActualField(const std::string& fieldName);
    void addCalculatedField(std::unique_ptr<TQVCalculatedField> f);
    // A field whose values could not be read is not added (its message has
    // been reported); the answer is then false. Errors raised while reading
    // pass on and leave the list unchanged.
    bool addFieldFromDisk(const std::string& fieldName, const std::string& fileName, bool aNoXIndenterFit,
                          bool aIsBrevanEdition, IQVField* aStandardField,
                          IMaterialPageLoader& aMaterialLoader, int aMaxLayerAmount,
                          bool aIsTembrikorTembrikModule);
    // Replaces entry index by the field read from disk; a field whose values
    // could not be read (or an index outside the list) leaves the list
    // unchanged and answers false.
    bool replaceFieldFromFile(int index, const std::string& fieldName, const std::string& fileName,
                              bool aNoXIndenterFit, bool aIsBrevanEdition, IQVField* aStandardField,
                              IMaterialPageLoader& aMaterialLoader, int aMaxLayerAmount,
                              bool aIsTembrikorTembrikModule);
    // Empties the entry's values and removes it; nothing for an index
    // outside the list.
    void deleteField(int index);
    void clearList();

    // Null for an index outside the list.
    TQVCalculatedField* getCalculatedField(int index);
    int getFieldCount();
    std::vector<std::string> getFieldNames();
    std::vector<std::string> getFileNames();
    // Writes the values of entry i (from 1) to fileName with i before its
    // extension (res.rdat: res1.rdat, res2.rdat, ...). Raises the writer's
    // errors.
    void saveFields2File(const std::string& fileName, bool aSaveBinary);
    void setAnimationPanel(IAnimationPanelAccess* panel) { fAniPanel = panel; }

private:
    void dropEmptyEntries();
    std::vector<std::unique_ptr<TQVCalculatedField>> fFieldList;
    IAnimationPanelAccess* fAniPanel = nullptr;
};

} // namespace lamivex
