/*
 * Answers navigation questions from constant tables and chooses the module for a loaded project.
 * Guides and open operations are looked up by id or name, and tabs through a map filled by
 * assignTab. openModuleForProject is a ladder of tests on project type and file extension. Some
 * steps return and others fall through, so one load can trigger several window calls, and the
 * order of the steps decides which module wins.
 */
#include "app/startup/PageNavigation.h"

#include "core/base/FileNameHelpers.h"
#include "core/base/Messages.h"

#include <filesystem>

namespace lamivex {

namespace {

const std::vector<TPageGuide>& pageGuides()
{
    static const std::vector<TPageGuide> guides = {
        {23,
         "Look at material structure and proceed by clicking \"load\".",
         {"On this page you can define the structure of your sample.",
          "Add or remove layers by checking the box at the left hand side.",
          "Enter for each material part the Young's modulus, Poisson's ratio and thickness.",
          "Store all entered values and proceed to the loadpage by clicking \"OK\"."}},
        {24,
         "Look at the contact conditions and proceed by clicking \"calculate\".",
         {"On this page you can define the contact conditions for the planned simulation.",
          "Select the contact type at \"select load method\"."}},
        {25,
         "Look at the calculation settings and proceed by clicking \"2d graph\".",
         {"On this page you can define the calculation parameters for the evaluation.",
          "You can select which force components should be used.",
          "You can select define the calculation region and resolution.",
          "Click \"calculate\" or \"animate\" to start the stress strain field calculation."}},
    };
    return guides;
}

} // namespace

// The result points into a static table, so it stays valid for the rest of the program and must
// not be deleted.
const TPageGuide* findPageGuide(int aId)
{
    for (const auto& g : pageGuides())
        if (g.id == aId)
            return &g;
    return nullptr;
}

void sendPageGuide(int aId, bool aStartUpFinished)
{
    // A guide asked for during start-up is dropped, not sent later.
    if (!aStartUpFinished)
        return;
    if (const auto* g = findPageGuide(aId))
        sendGuideMessage(g->shortText, g->id, g->guideText);
}

// The names are lookup keys and must match the callers' strings exactly. storeInputsFirst is not
// read by runModuleOpenOperation; whoever starts the operation has to act on it beforehand.
const std::vector<TModuleOpenOperation>& moduleOpenOperations()
{
    static const std::vector<TModuleOpenOperation> ops = {
        {"openStrelvoModule", 1, false, true},
        {"openTembrikModule", 2, false, false},
        {"openProfilingModule", 3, false, false},
        {"openCritLoadModule", 4, false, false},
        {"openGlimvarModule", 5, true, false},
        {"menuPostImpactClick", 6, false, false},
        {"menuResidualStressClick", 7, false, false},
        {"openFitLayerHeightModule", 8, false, false},
        {"openNyFitModule", 9, false, false},
        {"openStrelvoSeriesModule", 10, false, false},
        {"openStrelvoErrorEstimationModule", 11, false, false},
        {"openStrelvoCreepMultiSpeedModule", 12, false, true},
        {"menuFitAreaFunctionClick", 13, false, false},
        {"menuStrelvoMultiLayerClick", 14, false, false},
        {"openLateralCalibrationModule", 15, false, false},
        {"openStrelvoLateralModule", 16, false, false},
        {"openCalotteModule", 17, false, false},
        {"openIStressModule", 18, false, false},
        {"openCritLoadOptimumModule", 19, false, false},
        {"openTOModule", 20, false, false},
        {"openNimbrelModule", 21, false, false},
        {"openSACModule", 22, false, false},
        {"openSimpleCritLoadModule", 23, false, false},
        {"openResidualStressReferenceModule", 24, false, false},
        {"openHarnoxModule", 25, false, false},
        {"openIndentStressStrainCurvesModule", 26, false, false},
        {"openSingleContactModule", 27, false, false},
        {"menuMultiImpactClick", 28, false, false},
    };
    return ops;
}

bool runModuleOpenOperation(const std::string& aName, IModuleOpener& aOpener, TSender aSender)
{
    for (const auto& op : moduleOpenOperations()) {
        if (aName == op.name) {
            // For example, "openGlimvarModule" becomes openModule(5, aSender, true). The true
            // returned next means that the name was found, not that a module opened:
            // TModuleOpenerList ignores an id without a procedure.
            aOpener.openModule(op.moduleId, aSender, op.autoStart);
            return true;
        }
    }
    return false;
}

void TModuleTabs::selectModule(int aIdx)
{
    // find instead of operator[], which would insert an empty tab for an unknown index.
    auto it = fTabs.find(aIdx);
    if (it == fTabs.end()) {
        showInputError(189, std::to_string(aIdx));
        return;
    }
    if (fActivate)
        fActivate(it->second);
}

void openModuleForProject(const TModuleChoice& c, IModuleOpeningWindow& w, IModuleOpener& aOpener)
{
    const int mode = c.projectType;
    const std::string ext = extractFileExt(c.projectFile);
    // noAutomaticRun is true by default, and then each hasExt test fails and the project type
    // decides.
    auto hasExt = [&](const char* e) { return !c.noAutomaticRun && ext == e; };
    // Without a callback all modules count as unused, which leaves the steps that do not ask for a
    // module's use.
    auto used = [&](int id) { return c.isModuleUsed && c.isModuleUsed(id); };

    // Module 1 comes first and ends the choice, so bringToFront is not reached. A type 1 project
    // therefore gets to module 21 below only when module 1 is unused.
    if (used(1)) {
        if (hasExt(".qvop")) {
            // The auto start is set before the click, so that it is in place when the module
            // opens.
            w.setModuleAutoStart(1);
            w.menuStrelvoClick();
            return;
        }
        if (mode == 1) {
            w.menuStrelvoClick();
            return;
        }
    }
    // No return here: a ".qvtembrik" file goes on to the tembrikAutoRun step below.
    if (used(2)) {
        if (hasExt(".qvtembrik")) {
            w.setModuleAutoStart(2);
            w.menuTembrikClick();
        } else if (mode == 2) {
            w.menuTembrikClick();
        }
    }
    // Types 0 and 1 run at once unless the field values came with the project or the project is
    // new. A ".qvop" file gets here only when module 1 is unused.
    if ((hasExt(".qvop") || hasExt(".qvp")) && (mode == 0 || mode == 1) && !c.fieldValuesLoaded &&
        !c.newProject)
        w.oandpAutoRun();
    if (hasExt(".qvtembrik")) {
        if (c.newProject)
            w.showInformation("At first set your sample material properties.", 8);
        else
            w.tembrikAutoRun();
    }
    if (used(3)) {
        if (hasExt(".qvprof")) {
            w.setModuleAutoStart(3);
            w.menuGradientCharactersClick();
        } else if (mode == 3) {
            w.menuGradientCharactersClick();
        }
    }
    // Type 4 is needed in both branches; the extension just adds the auto start.
    if (used(8)) {
        if (hasExt(".qvprof") && mode == 4)
            w.openFitLayerHeightModule(true);
        else if (mode == 4)
            w.openFitLayerHeightModule(false);
    }
    if (used(21)) {
        if (hasExt(".qvop")) {
            aOpener.openModule(21, nullptr, true);
            return;
        }
        // Compares ext directly, so noAutomaticRun does not matter. With it set, a type 0 ".qvop"
        // project fails the hasExt test above but still opens module 21 here, without auto start.
        if (mode == 1 || ext == ".qvop") {
            aOpener.openModule(21, nullptr, false);
            return;
        }
    }
    // Pairs of project type and module id: type 8 opens module 16. Each type occurs once, so at
    // most one module opens, and isModuleUsed is not asked.
    static constexpr std::pair<int, int> kModeToModule[] = {{5, 9},   {6, 10},  {8, 16},  {9, 18},  {10, 21},
                                                            {11, 22}, {12, 20}, {14, 19}, {15, 24}, {16, 26}};
    for (const auto& [m, id] : kModeToModule)
        if (mode == m)
            aOpener.openModule(id, nullptr, false);
    if (!c.strelvoProduct && mode == 0 && !c.newProject)
        w.showFirstPage();
    w.bringToFront();
}

} // namespace lamivex
