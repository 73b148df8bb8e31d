/*
 * Builds a material page that runs without the rest of the program: its environment is a set of
 * lambdas that answer from plain members of the fixture or with constants. A test changes those
 * members, drives the page through the pointer-like operators, then looks at the page, the shared
 * material or the logged calls. Error messages go over the message bus instead, so a recorder must
 * exist before the action whose reports it should catch.
 */
#pragma once
// A material page over a program-wide material of its own, with every mode
// off, and a recorder of the reported message numbers.

#include "core/base/MessageBus.h"
#include "core/base/Messages.h"
#include "core/params/ParamServices.h"
#include "pages/material/MaterialLogic.h"

#include <memory>
#include <string>
#include <vector>

namespace lamivex::test {

class RecordErrors {
public:
    RecordErrors()
        : fSub(messageBus().subscribe<TErrorNumberMsg>([this](TErrorNumberMsg& m) {
              numbers.push_back(m.fNumber);
              texts.push_back(m.fAddText);
          }))
    {
    }
    std::vector<int> numbers;
    std::vector<std::string> texts;

private:
    // Declared last, so it is destroyed before the vectors its handler writes to.
    ScopedSubscription fSub;
};

// 15 layers while it lives.
class FifteenLayers {
public:
    FifteenLayers()
    {
        setLayerAmountQuery([] { return 15; });
    }
    // Clears the query instead of restoring an earlier one.
    ~FifteenLayers() { setLayerAmountQuery(nullptr); }
};

struct TestMaterialPage {
    // Stays first: the layer amount is set before the material and page are built and cleared
    // after both are gone.
    FifteenLayers layers;
    TMaterialParam material{15};
    std::string currentProject = "/data/current.ini";
    std::vector<std::string> calls;
    bool scratch = false;
    bool layerSelection = false;
    bool viscosity = false;
    std::unique_ptr<TMaterialLogic> page;

    // Most lambdas capture this and read the members when called, so setting layerSelection after
    // construction still takes effect; the fixture must outlive every page given this environment.
    TMaterialPageEnvironment environment()
    {
        TMaterialPageEnvironment e;
        auto no = [] { return false; };
        e.strelvoMode = e.strelvoLateralMode = e.strelvoModuleUsed = e.glimvarMode = e.postImpactMode = no;
        e.fitLayerHeightMode = e.ignoreImportedMaterialStructure = e.anyLayerValueMissing = no;
        e.databaseAvailable = no;
        e.anyLayerValueMissingForScratch = [this] { return scratch; };
        e.scratchMode = [this] { return scratch; };
        e.layerSelectionMode = [this] { return layerSelection; };
        e.viscosityAvailable = [this] { return viscosity; };
        e.startUpFinished = [] { return true; };
        e.currentProjectFile = [this] { return currentProject; };
        e.dataFolder = [] { return std::string("/data"); };
        e.missingValuesHintEnabled = [] { return true; };
        e.showMissingValuesHint = [this](const std::string&) {
            calls.push_back("hint");
            return false;
        };
        e.onlyLayerValueMissing = [](int) { return false; };
        e.highlightAllMissingValues = [this] { calls.push_back("highlight"); };
        e.resetMissingValues = [this](int) { calls.push_back("resetMissing"); };
        e.selectNextPage = [this](TSender) { calls.push_back("nextPage"); };
        e.publicMaterial = [this] { return &material; };
        e.resetPublicValues = [this] {
            calls.push_back("resetPublic");
            material.reset();
        };
        return e;
    }

    explicit TestMaterialPage(TMaterialPageNeighbours aNeighbours = {})
    {
        page = std::make_unique<TMaterialLogic>(environment(), std::move(aNeighbours));
        page->createGUI();
    }
    TMaterialLogic& operator*() { return *page; }
    TMaterialLogic* operator->() { return page.get(); }
};

} // namespace lamivex::test
