#pragma once
// The in-memory project with its ini handler, and the small holders the
// application creates with it: the project control, the start-up control
// and the project access handler.

#include "core/params/MaterialStandard.h"
#include "persistence/CalcPageData.h"
#include "persistence/DisplayData.h"
#include "persistence/GeneralData.h"
#include "persistence/LoadPageOptionsData.h"
#include "persistence/MaterialPageData.h"
#include "persistence/ProfileData.h"
#include "persistence/ProjectFileHandler.h"
#include "persistence/ini/OrvikIniFile.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class TAnimationList;
class IQVInputSaver;
class IQVProjectAccess;

// The mode queries of the workflow control that the project asks. The
// shell installs its own; without one every query answers false.
class IProjectModeQueries {
public:
    virtual ~IProjectModeQueries() = default;
    virtual bool isFitLayerHeightMode() { return false; }
    virtual bool isEmodProfileMode() { return false; }
    virtual bool isTembrikOrSACMode() { return false; }
    virtual bool isStrelvoModeOrStrelvo() { return false; }
};
void setProjectModeQueries(std::shared_ptr<IProjectModeQueries> aQueries);
IProjectModeQueries& getProjectModeQueries();

// The input pages whose values the animation list writes with its section:
// the active animation input page and the standard module's simple
// intrinsic-stress determination page. The shell installs them; without
// them none is written.
struct TAnimationInputPages {
    std::function<IQVInputSaver*()> animationInputPage;
    std::function<IQVInputSaver*()> simpleIntrinsicStressPage;
};
void setAnimationInputPages(TAnimationInputPages aPages);
const TAnimationInputPages& getAnimationInputPages();

// The load page's own keys, written into the load page section after the
// project data of that section; the shell installs it, without one nothing
// more is written.
using TLoadPageSectionWriter = std::function<void(IOrvikIniFile& aIni)>;
void setLoadPageSectionWriter(TLoadPageSectionWriter aWriter);
const TLoadPageSectionWriter& getLoadPageSectionWriter();

class IQVProject {
public:
    virtual ~IQVProject() = default;
    virtual std::int32_t getProjectType() const = 0;
};

class TQVProject : public IQVProject {
public:
    virtual ~TQVProject() = default;

    virtual TAbstractProjectFileHandler* getFileHandler() = 0;

    std::shared_ptr<TCalcPageData> getcalcPageInputs() const { return fcalcPageData; }
    void setCalcPageInputs(std::shared_ptr<TCalcPageData> v) { fcalcPageData = std::move(v); }
    std::shared_ptr<TLoadPageOptionsData> getLoadPageInputs() const { return floadPageOptions; }
    void setLoadPageInputs(std::shared_ptr<TLoadPageOptionsData> v) { floadPageOptions = std::move(v); }
    std::shared_ptr<TMaterialPageData> getMaterialPageInputs() const { return fmaterialPageData; }
    void setMaterialPageInputs(std::shared_ptr<TMaterialPageData> v) { fmaterialPageData = std::move(v); }
    std::shared_ptr<TProfileCompleteData> getEmodProfileInputs() const { return femodProfileData; }
    void setEmodProfileInputs(std::shared_ptr<TProfileCompleteData> v) { femodProfileData = std::move(v); }
    std::shared_ptr<TLineGraphDisplayData> getLineGraphDisplayOptions() const
    {
        return flineGraphDisplayOptions;
    }
    void setLineGraphDisplayOptions(std::shared_ptr<TLineGraphDisplayData> v)
    {
        flineGraphDisplayOptions = std::move(v);
    }
    std::shared_ptr<TAnimationList> getAnimationListData() const { return fanimationListData; }
    void setAnimationListData(std::shared_ptr<TAnimationList> v) { fanimationListData = std::move(v); }
    std::shared_ptr<TTestOptimizerData> getTestOptimizerData() const { return ftoData; }
    void setTestOptimizerData(std::shared_ptr<TTestOptimizerData> v) { ftoData = std::move(v); }
    std::shared_ptr<TGeneralData> getGeneralData() const { return fgeneralData; }

    std::int32_t getProjectType() const override { return fgeneralData->getProjectType(); }
    // From the workflow mode: 4 fit layer height, 3 E-modulus profile,
    // 2 Tembrik or SAC, 1 Strelvo, else 0.
    void setProjectType();
    // True while no file name is stored in the general data.
    bool isNewProject() const { return fgeneralData->getProjectFileName().empty(); }
    // General, test-optimizer, material and line-graph data back to their
    // standard values.
    void clearData();

protected:
    // Derived classes call init() at the end of their constructor.
    TQVProject() = default;
    void init(std::int32_t aMaxLayers, const TMaterialStandard* aMatStdValues);
    virtual void createFileHandler() {}

private:
    std::shared_ptr<TGeneralData> fgeneralData;
    std::shared_ptr<TLoadPageOptionsData> floadPageOptions;
    std::shared_ptr<TLineGraphDisplayData> flineGraphDisplayOptions;
    std::shared_ptr<TMaterialPageData> fmaterialPageData;
    std::shared_ptr<TCalcPageData> fcalcPageData;
    std::shared_ptr<TAnimationList> fanimationListData;
    std::shared_ptr<TTestOptimizerData> ftoData;
    std::shared_ptr<TProfileCompleteData> femodProfileData;
};

// Writes and reads the project-data sections of one ini file.
class TQVIniProjectHandler : public TAbstractProjectFileHandler {
public:
    void setFile(IOrvikIniFilePtr aFile) { fIniFile = std::move(aFile); }
    IOrvikIniFilePtr getFile() const { return fIniFile; }
    // Opens the file named filename + "new" and works on it.
    void setFileName(const std::string& filename) override;
    // Writes the file (atomically) and frees its content.
    void writeToDisk() override;

    // Each writer deletes the object's section and writes it anew only when
    // the object was set. Raise IniFileError without an open file.
    void saveMaterialParameters(const TMaterialPageData& inputData, bool aOnlyEmodAndNy) override;
    void saveLineGraphDisplaySettings(const TLineGraphDisplayData& data) override;
    // The curve first into "setting", "positions" and "data" (count key
    // "count"), then the section of the options.
    void saveLoadPageInputs(const TLoadPageOptionsData& inputData, ICalcPercentAndTime* aInfoDialog) override;
    void saveCalcPageInputs(const TCalcPageData& calcPageData) override;
    void saveAnimationList(TAnimationList* animationListData) override;
    void saveEmodProfileInputs(const TProfileCompleteData& data) override;

    void loadMaterialParameters(TMaterialPageData& inputData, const TMaterialStandard* aStdValues,
                                std::int32_t aMaxLayers) override;
    // Reads the section (defaults for missing keys) and marks the object set.
    void loadLineGraphDisplaySettings(TLineGraphDisplayData& data) override;

private:
    IOrvikIniFile& file();
    // Selects and deletes the section; false when the object was not set.
    bool beginSection(const TQVProjectData& data);

    IOrvikIniFilePtr fIniFile;
};

class TQVIniProject : public TQVProject {
public:
    TQVIniProject(std::int32_t aMaxLayers, const TMaterialStandard* aMatStdValues);
    TAbstractProjectFileHandler* getFileHandler() override { return fIniFileHandler.get(); }
    TQVIniProjectHandler* getIniFileHandler() { return fIniFileHandler.get(); }

protected:
    void createFileHandler() override { fIniFileHandler = std::make_unique<TQVIniProjectHandler>(); }

private:
    std::unique_ptr<TQVIniProjectHandler> fIniFileHandler;
};

class TProjectControl {
public:
    TProjectControl(std::int32_t aMaxLayers, const TMaterialStandard* aMatStdValues)
        : fActPrj(std::make_shared<TQVIniProject>(aMaxLayers, aMatStdValues))
    {
    }
    std::shared_ptr<TQVProject> getActualProject() const { return fActPrj; }

private:
    std::shared_ptr<TQVProject> fActPrj;
};

class TStartUpControl {
public:
    void setFinished() { fFinished = true; }
    bool isStartUpFinished() const { return fFinished; }

private:
    bool fFinished = false;
};

class TProjectAccessHandlerBasic {
public:
    void addPage(std::shared_ptr<IQVProjectAccess> page) { fPages.push_back(std::move(page)); }
    void loadData2Pages() {}
    void saveDataFromPages() {}
    std::size_t getPageCount() const { return fPages.size(); }

private:
    std::vector<std::shared_ptr<IQVProjectAccess>> fPages;
};

// The application's project control, kept in the program context.
void setProjectControl(std::shared_ptr<TProjectControl> aControl);
std::shared_ptr<TProjectControl> getProjectControl();
// The current project; no object without a project control.
std::shared_ptr<TQVProject> getActualProject();

} // namespace lamivex
