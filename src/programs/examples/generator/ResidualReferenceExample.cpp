#include "programs/examples/generator/ExampleProjects.h"

#include "data/curves/LoadDepthTimeCurve.h"
#include "data/import/ContactData.h"
#include "modules/residual/ResidualReferenceModule.h"
#include "persistence/GeneralData.h"
#include "persistence/MaterialPageData.h"
#include "persistence/QVProject.h"

#include <cmath>
#include <numbers>

namespace lamivex::examples {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLayers = 15;
constexpr int kResidualProjectType = 15;
constexpr double kIndenterRadius = 10; // µm
constexpr double kMaxLoad = 0.01;      // N
constexpr int kPointsPerBranch = 40;

struct TMeasurement {
    const char* file;
    double reducedModulus; // GPa
    double x, y;           // µm
};

// A reference beside the crater and three samples at rising depths:
// 0.19 µm (layer 1), 0.42 µm (layer 2) and 0.70 µm (substrate).
constexpr TMeasurement kMeasurements[] = {{"reference.qvop", 200, -170, 0},
                                          {"sample_1.qvop", 185, -130, 0},
                                          {"sample_2.qvop", 170, -100, 0},
                                          {"sample_3.qvop", 150, -40, 0}};

// Load-controlled loading along F = 4/3 Er sqrt(R) h^1.5 in even load steps
// and unloading along the same law; depth in nm, load in mN.
std::shared_ptr<TQVLoadDepthTimeCurve> hertzCurve(double aReducedModulusGPa, double& aMaxDepthMicro)
{
    const double er = aReducedModulusGPa * 1e9;
    const double r = kIndenterRadius * 1e-6;
    const double hMax = std::pow(3 * kMaxLoad / (4 * er * std::sqrt(r)), 2.0 / 3.0);
    aMaxDepthMicro = hMax * 1e6;
    ExtNArray load, depth, time;
    const int n = kPointsPerBranch;
    for (int i = 0; i <= 2 * n; ++i) {
        const double s = i <= n ? double(i) / n : double(2 * n - i) / n;
        depth.push_back(hMax * std::pow(s, 2.0 / 3.0) * 1e9);
        load.push_back(kMaxLoad * s * 1e3);
        time.push_back(0.25 * i);
    }
    auto curve = std::make_shared<TQVLoadDepthTimeCurve>();
    curve->setCurveValues(load, depth, time, -3, -3, 0);
    curve->setStartPositions({0, n}, false);
    return curve;
}

void writeLayerStack(TQVIniProjectHandler& aHandler)
{
    TMaterialPageData material(kMaxLayers, nullptr);
    material.setMaterialEmodValue(0, 210);
    material.setMaterialNyValue(0, 0.3);
    material.setMaterialName(0, "steel");
    for (int i = 1; i <= kMaxLayers; ++i)
        material.setMaterialUseValue(i, false);
    const struct {
        const char* name;
        double modulus, ny, thickness;
    } layers[] = {{"top coating", 400, 0.22, 0.25}, {"interlayer", 250, 0.25, 0.25}};
    for (int i = 1; i <= 2; ++i) {
        const auto& l = layers[i - 1];
        material.setMaterialUseValue(i, true);
        material.setMaterialName(i, l.name);
        material.setMaterialEmodValue(i, l.modulus);
        material.setMaterialNyValue(i, l.ny);
        material.setMaterialHeightValue(i, l.thickness);
    }
    material.setData();
    aHandler.saveMaterialParameters(material, false);
}

TMeasurementDataIndentationComplete measurements()
{
    TMeasurementDataIndentationComplete all;
    for (const TMeasurement& m : kMeasurements) {
        auto report = std::make_shared<TMeasurementDataIndentation>(false);
        auto& result = report->getResultData();
        double hMax = 0;
        result.setCurve(hertzCurve(m.reducedModulus, hMax));
        result.setFileName(m.file);
        auto emod = std::make_shared<TEffectiveReducedData>();
        emod->createInnerClasses();
        emod->getReducedData()->setEmodInGPa(m.reducedModulus);
        emod->getEffectiveData()->setNy(0.25);
        result.setEmodData(emod);
        auto contact = std::make_shared<TContactData>();
        contact->setMaximumLoadInNewton(kMaxLoad);
        // the Hertz contact: a^2 = R h
        contact->setAreaInSquareMicroMeter(std::numbers::pi * kIndenterRadius * hMax);
        result.setContactData(contact);
        auto map = std::make_shared<TIndentMapData>();
        map->setXSettings(m.x, m.x, 1, 1);
        map->setYSettings(m.y, m.y, 1, 1);
        result.setPositionData(map);
        all.addSingleReportData(report);
    }
    return all;
}

// The part fits of the curve error page: F = p1 (h - p0)^p2 in N and µm.
// The loading part is the Hertz law itself; the two unloading fits lie 2 %
// and 1 % above the measured unloading.
void writeCurveErrors(IOrvikIniFile& aIni)
{
    aIni.setActiveSection("curverrors");
    aIni.deleteSection();
    const int n = kPointsPerBranch;
    for (std::size_t i = 0; i < std::size(kMeasurements); ++i) {
        const double p1 =
            4.0 / 3.0 * kMeasurements[i].reducedModulus * 1e9 * std::sqrt(kIndenterRadius * 1e-6) * 1e-9;
        const struct {
            const char* part;
            int start, end;
            double factor;
        } parts[] = {{"loadpart", 0, n, 1.0},
                     {"unloadpart", n, 2 * n - 5, 1.02},
                     {"unloadoppart", n + 1, 2 * n - 16, 1.01}};
        for (const auto& part : parts) {
            const std::string prefix = part.part + std::to_string(i);
            aIni.writeIntegerValue(prefix + "_start", part.start);
            aIni.writeIntegerValue(prefix + "_end", part.end);
            aIni.writeIntegerValue(prefix + "_count", 3);
            aIni.writeDoubleValue(prefix + "_param0", 0);
            aIni.writeDoubleValue(prefix + "_param1", p1 * part.factor);
            aIni.writeDoubleValue(prefix + "_param2", 1.5);
        }
    }
}

} // namespace

void writeResidualReferenceProject(const fs::path& aProjectFile)
{
    TExampleSetup setup;
    setup.grid = {21, 1, 21};
    setup.steps = 1;
    writeHertzProject(aProjectFile, setup);

    TQVIniProject project(kMaxLayers, nullptr);
    TQVIniProjectHandler& handler = *project.getIniFileHandler();
    handler.setFile(createDataIniFile(aProjectFile.string()));
    IOrvikIniFile& ini = *handler.getFile();
    TGeneralData general;
    general.setProjectType(kResidualProjectType);
    ini.setActiveSection(general.getSection());
    general.save2Ini(ini);
    writeLayerStack(handler);

    // The curves page writes its own keys, as a save of the module does.
    TCurvesPageResidualStressReferenceLogic curves;
    curves.setReport([](int aNumber, const std::string& aText) {
        throw ExampleError("residual example: message " + std::to_string(aNumber) + " " + aText);
    });
    curves.setModulusInputs([] { return TProfileModulusInputs{0.07, 1141, 0.3}; });
    curves.createPage(TInitCurveLoadingPage(true, nullptr, nullptr));
    auto calotte = std::make_shared<TCalottePositionLogic>(kResidualCalotteSection);
    calotte->values().ballDiameter = 30000;
    calotte->values().craterDiameter = 300;
    calotte->geometryUpdate(kCalotteEditBall);
    curves.setCalotteOptions(calotte);
    curves.setLayerBottoms([] { return std::vector<double>{0.25, 0.5}; });
    curves.setMeasurementData(measurements());
    curves.setReferenceIndex(0);
    curves.saveInputs(ini, kResidualReferenceSection, kResidualReferenceCurveSection);
    writeCurveErrors(ini);
    handler.writeToDisk();
}

} // namespace lamivex::examples
