/*
 * Keeps the project's shared services in the program context and moves project data between its
 * in-memory objects and the sections of an ini file. TQVProject creates the data objects;
 * TQVIniProjectHandler selects a section, clears it and lets the object write itself if it was
 * set. Saves and loads need an ini file supplied beforehand, and writeToDisk ends by dropping it.
 * The active section is state of that ini file, so the order of selecting, deleting and writing
 * matters throughout.
 */
#include "persistence/QVProject.h"

#include <algorithm>

#include "core/base/ProgramContext.h"
#include "core/params/AnimationList.h"
#include "core/params/ParamServices.h"
#include "core/params/PublicValues.h"

namespace lamivex {

namespace {

// Each member starts out empty and stays so until its setter runs, so readers have to handle the
// empty case.
struct ProjectState {
    std::shared_ptr<IProjectModeQueries> modeQueries;
    TAnimationInputPages animationInputPages;
    std::shared_ptr<TProjectControl> projectControl;
    TLoadPageSectionWriter loadPageWriter;
};

ProjectState& projectState()
{
    return programContext().state<ProjectState>();
}

} // namespace

void setProjectModeQueries(std::shared_ptr<IProjectModeQueries> aQueries)
{
    projectState().modeQueries = std::move(aQueries);
}

IProjectModeQueries& getProjectModeQueries()
{
    // The fallback is static so that the returned reference outlives the call. A reference to
    // installed queries is good only as long as that object lives, so ask again after
    // setProjectModeQueries instead of keeping it.
    static IProjectModeQueries noModes;
    auto& q = projectState().modeQueries;
    return q ? *q : noModes;
}

void setAnimationInputPages(TAnimationInputPages aPages)
{
    projectState().animationInputPages = std::move(aPages);
}

const TAnimationInputPages& getAnimationInputPages()
{
    return projectState().animationInputPages;
}

void setLoadPageSectionWriter(TLoadPageSectionWriter aWriter)
{
    projectState().loadPageWriter = std::move(aWriter);
}

const TLoadPageSectionWriter& getLoadPageSectionWriter()
{
    return projectState().loadPageWriter;
}

void setProjectControl(std::shared_ptr<TProjectControl> aControl)
{
    projectState().projectControl = std::move(aControl);
}

std::shared_ptr<TProjectControl> getProjectControl()
{
    return projectState().projectControl;
}

std::shared_ptr<TQVProject> getActualProject()
{
    auto control = getProjectControl();
    return control ? control->getActualProject() : nullptr;
}

void TQVProject::init(std::int32_t aMaxLayers, const TMaterialStandard* aMatStdValues)
{
    // This call is virtual, which is why init() runs from the derived constructor's body: from the
    // TQVProject constructor it would reach the empty base version, and TQVIniProject would be
    // left without a file handler.
    createFileHandler();
    fgeneralData = std::make_shared<TGeneralData>();
    fanimationListData = std::make_shared<TAnimationList>();
    ftoData = std::make_shared<TTestOptimizerData>();
    fcalcPageData = std::make_shared<TCalcPageData>("test");
    femodProfileData = std::make_shared<TProfileCompleteData>("profiling");
    flineGraphDisplayOptions = std::make_shared<TLineGraphDisplayData>();
    floadPageOptions = std::make_shared<TLoadPageOptionsData>("indenter");
    fmaterialPageData = std::make_shared<TMaterialPageData>(aMaxLayers, aMatStdValues);
}

void TQVProject::setProjectType()
{
    IProjectModeQueries& q = getProjectModeQueries();
    std::int32_t type = 0;
    // The first mode that answers true wins, so the order is a ranking: with both the fit layer
    // height and the E-modulus profile mode active the type is 4, not 3.
    if (q.isFitLayerHeightMode())
        type = 4;
    else if (q.isEmodProfileMode())
        type = 3;
    else if (q.isTembrikOrSACMode())
        type = 2;
    else if (q.isStrelvoModeOrStrelvo())
        type = 1;
    fgeneralData->setProjectType(type);
}

void TQVProject::clearData()
{
    // The load page, calculation page, profile and animation objects keep their contents.
    fgeneralData->setStandardValues();
    ftoData->setStandardValues();
    fmaterialPageData->setStandardValues();
    flineGraphDisplayOptions->setStandardValues();
}

TQVIniProject::TQVIniProject(std::int32_t aMaxLayers, const TMaterialStandard* aMatStdValues)
{
    init(aMaxLayers, aMatStdValues);
}

IOrvikIniFile& TQVIniProjectHandler::file()
{
    // Turns a missing file into an exception, so the savers and loaders can use the reference
    // without a null test.
    if (!fIniFile)
        throw IniFileError("no project file is open");
    return *fIniFile;
}

void TQVIniProjectHandler::setFileName(const std::string& filename)
{
    // The suffix is appended to the whole name, extension included: "demo.ini" becomes
    // "demo.ininew". A file held before is let go without being written.
    fIniFile = createDataIniFile(filename + "new");
}

void TQVIniProjectHandler::writeToDisk()
{
    IOrvikIniFile& ini = file();
    // The content has to be written before it is freed, and the pointer is reset last because ini
    // refers to the object it holds. If writing throws, the handler still holds the file.
    ini.write2Disk();
    ini.freeFile();
    fIniFile.reset();
}

bool TQVIniProjectHandler::beginSection(const TQVProjectData& data)
{
    IOrvikIniFile& ini = file();
    // The section is deleted before the object is asked whether it was set, so an unset object
    // also removes what an earlier save left. Callers write straight afterwards and rely on this
    // section being the active one.
    ini.setActiveSection(data.getSection());
    ini.deleteSection();
    return data.dataWasSet();
}

void TQVIniProjectHandler::saveMaterialParameters(const TMaterialPageData& inputData, bool aOnlyEmodAndNy)
{
    if (!beginSection(inputData))
        return;
    // The whole section is already gone here, so the short form leaves only the elastic constants
    // in it, not the other material values from before.
    if (aOnlyEmodAndNy)
        inputData.saveElasticConstants2Ini(file(), getLayerAmount());
    else
        inputData.save2Ini(file(), getLayerAmount());
}

void TQVIniProjectHandler::saveLineGraphDisplaySettings(const TLineGraphDisplayData& data)
{
    if (beginSection(data))
        data.save2Ini(file());
}

void TQVIniProjectHandler::saveLoadPageInputs(const TLoadPageOptionsData& inputData,
                                              ICalcPercentAndTime* aInfoDialog)
{
    IOrvikIniFile& ini = file();
    // Unset data with a load page to write its keys: the sections stay as
    // they were read (the curve's among them) and the page writes its keys
    // over them. Set data writes the whole section itself.
    const TLoadPageSectionWriter& writer = getLoadPageSectionWriter();
    if (!inputData.dataWasSet() && writer) {
        ini.setActiveSection(inputData.getSection());
        writer(ini);
        return;
    }
    // The sections of a curve stored before go, whether or not a curve is
    // stored now: options that name a curve file leave no stale copy.
    for (const char* section : {"setting", "positions", "data"}) {
        ini.setActiveSection(section);
        ini.deleteSection();
    }
    // Unset data without a page writer ends here, with the three curve sections and its own
    // section removed.
    if (!beginSection(inputData))
        return;
    if (auto curve = inputData.getCurve())
        curve->saveCurveToQVFFile(aInfoDialog, ini, false, "setting", "positions", "data", "count");
    // Saving the curve works on other sections of the same ini file, so the options section is
    // selected again before its keys are written.
    ini.setActiveSection(inputData.getSection());
    inputData.save2Ini(ini);
}

void TQVIniProjectHandler::saveCalcPageInputs(const TCalcPageData& calcPageData)
{
    if (beginSection(calcPageData))
        calcPageData.save2Ini(file());
}

void TQVIniProjectHandler::saveAnimationList(TAnimationList* animationListData)
{
    IOrvikIniFile& ini = file();
    // Does the steps of beginSection by hand because the list may be null; deleting first clears
    // the old section in that case too.
    ini.setActiveSection("animation");
    ini.deleteSection();
    if (!animationListData || !animationListData->dataWasSet())
        return;
    const TAnimationInputPages& pages = getAnimationInputPages();
    // The page functions are called at each save, so they can name the page that is current then.
    // Calling an empty std::function would throw, hence the test before each call; a missing page
    // is passed as null.
    animationListData->SaveAnimationparam(
        ini, "animation", getPublicField(), pages.animationInputPage ? pages.animationInputPage() : nullptr,
        pages.simpleIntrinsicStressPage ? pages.simpleIntrinsicStressPage() : nullptr);
}

void TQVIniProjectHandler::saveEmodProfileInputs(const TProfileCompleteData& data)
{
    IOrvikIniFile& ini = file();
    // The per-curve sections the stored profile counted, read before its
    // section goes; those this save does not write are deleted below.
    ini.setActiveSection(data.getSection());
    const auto sectionCount = static_cast<std::int32_t>(ini.getSectionCount());
    // The stored count comes from the file and bounds the delete loop below, so it is limited to
    // the number of sections that exist: 5000 in a file with 12 sections becomes 12, and -3
    // becomes 0.
    const std::int32_t storedCount = std::clamp(ini.readIntegerValue("curveCount", 0), 0, sectionCount);
    const bool set = beginSection(data);
    if (set)
        data.save2Ini(ini);
    const std::int32_t written = set ? data.getCurveCount() : 0;
    // Curve sections are numbered from 0, so with 5 stored and 3 written, numbers 3 and 4 are
    // deleted. An unset profile writes none, and all 5 go.
    for (std::int32_t i = written; i < storedCount; ++i) {
        ini.setActiveSection(data.getCurveSectionValue() + std::to_string(i));
        ini.deleteSection();
    }
    ini.setActiveSection(data.getSection());
}

void TQVIniProjectHandler::loadMaterialParameters(TMaterialPageData& inputData,
                                                  const TMaterialStandard* aStdValues,
                                                  std::int32_t aMaxLayers)
{
    IOrvikIniFile& ini = file();
    ini.setActiveSection(inputData.getSection());
    inputData.loadFromIni(ini, aStdValues, aMaxLayers);
}

void TQVIniProjectHandler::loadLineGraphDisplaySettings(TLineGraphDisplayData& data)
{
    IOrvikIniFile& ini = file();
    ini.setActiveSection(data.getSection());
    data.loadFromIni(ini);
    // Without this mark a later save would delete the section and write nothing back.
    data.setData();
}

} // namespace lamivex
