#include "pages/calculation/LoadAndCalc.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace lamivex {

namespace {

std::string lowerExtension(const std::string& aFileName)
{
    std::string ext = std::filesystem::path(aFileName).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

class TIniRelease {
public:
    explicit TIniRelease(ILoadAndCalcPages& aPages) : fPages(aPages) {}
    ~TIniRelease() { fPages.freeIni(); }
    TIniRelease(const TIniRelease&) = delete;
    TIniRelease& operator=(const TIniRelease&) = delete;

private:
    ILoadAndCalcPages& fPages;
};

} // namespace

bool isBatchRun(const std::string& aFileName, bool aOnlyCianda)
{
    return aOnlyCianda || lowerExtension(aFileName) == ".ini";
}

void runLoadAndCalc(ILoadAndCalcPages& aPages, const std::string& aFileName, bool aOnlyCianda)
{
    const bool batch = isBatchRun(aFileName, aOnlyCianda);
    aPages.setAutomaticRunFlag(batch);
    aPages.setApplicationTitle("Lamivex - loading configuration");
    aPages.setRunProjectName(aFileName);
    if (!aPages.openIni(aFileName))
        return;
    const TIniRelease release(aPages);
    aPages.hideLoadPageTree();
    aPages.materialLoadInputs();
    aPages.loadPageLoadInputs();
    aPages.openLoadPage();
    aPages.materialClickOK();
    aPages.loadPageLoadCs();
    if (!aPages.isStrelvo())
        aPages.loadPageLoadSelectBoxIndexes();
    aPages.loadPageClickOK();
    aPages.loadPageUpdateStressGraph();
    if (aPages.isLoadDotView())
        aPages.loadDotPageReadDots();
    aPages.loadAnimationParameters();
    if (aOnlyCianda) {
        aPages.setAutomaticRunFlag(batch);
        aPages.loadPageClickCalcButton();
        return;
    }
    aPages.openCalcPage();
    aPages.calcPageLoadInputs();
    aPages.setAutomaticRunFlag(batch);
    if (aPages.getAniListSize() > 1)
        aPages.pressAnimate();
    else
        aPages.pressGo();
}

} // namespace lamivex
