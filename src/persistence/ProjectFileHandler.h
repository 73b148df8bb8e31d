/*
 * Declares the abstract interface through which project data objects are saved to and loaded from
 * a project file, leaving the storage format to the implementing class. The data types are only
 * declared by name, since references and pointers need no more, so an implementer includes their
 * definitions.
 */
#pragma once
// The contract of the object that writes and reads the project-data
// sections of a project file.

#include <cstdint>
#include <string>

namespace lamivex {

class TMaterialPageData;
class TMaterialStandard;
class TLineGraphDisplayData;
class TLoadPageOptionsData;
class TCalcPageData;
class TAnimationList;
class TProfileCompleteData;
class ICalcPercentAndTime;

class TAbstractProjectFileHandler {
public:
    virtual ~TAbstractProjectFileHandler() = default;
    virtual void setFileName(const std::string& filename) = 0;
    // In TQVIniProjectHandler this also lets go of the file, so a further save needs a new file
    // first.
    virtual void writeToDisk() = 0;
    virtual void saveMaterialParameters(const TMaterialPageData& inputData, bool aOnlyEmodAndNy) = 0;
    virtual void loadMaterialParameters(TMaterialPageData& inputData, const TMaterialStandard* aStdValues,
                                        std::int32_t aMaxLayers) = 0;
    virtual void loadLineGraphDisplaySettings(TLineGraphDisplayData& lineGraphDisplayData) = 0;
    virtual void saveLineGraphDisplaySettings(const TLineGraphDisplayData& lineGraphDisplayData) = 0;
    virtual void saveLoadPageInputs(const TLoadPageOptionsData& inputData,
                                    ICalcPercentAndTime* aInfoDialog) = 0;
    virtual void saveCalcPageInputs(const TCalcPageData& calcPageData) = 0;
    // The ini handler accepts null here and then just deletes the stored section.
    virtual void saveAnimationList(TAnimationList* animationListData) = 0;
    virtual void saveEmodProfileInputs(const TProfileCompleteData& emodProfileData) = 0;
};

} // namespace lamivex
