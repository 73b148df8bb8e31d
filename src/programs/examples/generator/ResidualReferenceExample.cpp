#include "programs/examples/generator/ExampleProjects.h"

#include "core/params/ParamServices.h"
#include "core/params/ProgramLayers.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "data/import/ContactData.h"
#include "modules/residual/ResidualReferenceModule.h"
#include "persistence/GeneralData.h"
#include "persistence/MaterialPageData.h"
#include "persistence/QVProject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lamivex::examples {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLayers = kProgramLayerAmount;
constexpr int kResidualProjectType = 15;
constexpr double kIndenterRadius = 10; // µm
constexpr double kMaxLoad = 0.01;      // N
constexpr int kPointsPerBranch = 40;
constexpr double kSubstrateNu = 0.25;
constexpr double kCoatingBottom = 0.5; // µm, two layers of 0.25 µm

struct TResidualMeasurement {
    const char* file;
    double reducedModulus; // GPa
    int column, row;       // on the indentation map, from 1
    double residualStress; // GPa, equibiaxial, in the film below the indent
};

// The indentation map: columns along x at -140 and -100 µm, rows along y
// at 0 and 60 µm, about the crater's centre (0, 0).
constexpr double kMapX1 = -140, kMapX2 = -100, kMapY1 = 0, kMapY2 = 60;

// A reference beside the crater, free of residual stress, and three samples
// at rising depths in the coating: 0.10 µm (layer 1), 0.30 µm and 0.42 µm
// (layer 2), each with its equibiaxial residual stress in the film.
constexpr TResidualMeasurement kMeasurements[] = {{"reference.qvop", 200, 1, 2, 0},
                                                  {"sample_1.qvop", 185, 1, 1, -1.5},
                                                  {"sample_2.qvop", 170, 2, 2, -2.5},
                                                  {"sample_3.qvop", 150, 2, 1, -3.0}};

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

// Both layers carry the substrate's modulus and Poisson's ratio, so that
// the project's half-space field is the exact field of the stack; they
// differ from the substrate by their residual stresses alone.
void writeLayerStack(TQVIniProjectHandler& aHandler)
{
    const THertzInput substrate;
    TMaterialPageData material(kMaxLayers, nullptr);
    material.setMaterialEmodValue(0, substrate.substrateModulus * 1000);
    material.setMaterialNyValue(0, substrate.substrateNu);
    material.setMaterialName(0, "steel");
    for (int i = 1; i <= kMaxLayers; ++i)
        material.setMaterialUseValue(i, false);
    const char* names[] = {"top coating", "interlayer"};
    for (int i = 1; i <= 2; ++i) {
        material.setMaterialUseValue(i, true);
        material.setMaterialName(i, names[i - 1]);
        material.setMaterialEmodValue(i, substrate.substrateModulus * 1000);
        material.setMaterialNyValue(i, substrate.substrateNu);
        material.setMaterialHeightValue(i, kCoatingBottom / 2);
    }
    material.setData();
    aHandler.saveMaterialParameters(material, false);
}

TMeasurementDataIndentationComplete measurements()
{
    TMeasurementDataIndentationComplete all;
    for (const TResidualMeasurement& m : kMeasurements) {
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
        map->setXSettings(kMapX1, kMapX2, 2, m.column);
        map->setYSettings(kMapY1, kMapY2, 2, m.row);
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

// The Hertz contact of a curve: the sphere on a substrate of Poisson's
// ratio 0.25 whose modulus gives the curve's reduced modulus, at the
// curve's maximum load.
THertzContact curveContact(const TResidualMeasurement& aMeasurement)
{
    THertzInput in;
    in.sphereRadius = kIndenterRadius;
    in.substrateNu = kSubstrateNu;
    in.load = kMaxLoad;
    const double er = aMeasurement.reducedModulus / 1000; // TPa
    const double sphere = (1 - in.sphereNu * in.sphereNu) / in.sphereModulus;
    in.substrateModulus = (1 - in.substrateNu * in.substrateNu) / (1 / er - sphere);
    return THertzContact(in);
}

// The field of a curve on the project's grid: the Hertz field of its
// contact with its residual stress added in xx and yy in the film left
// below the indent (from the crater's bottom down to the coating's bottom).
std::unique_ptr<TQVFieldWithFileAcces> curveField(const fs::path& aProjectFile,
                                                  const TResidualMeasurement& aMeasurement, double aPosition)
{
    auto field = std::make_unique<TQVFieldWithFileAcces>();
    const auto report = [](int aNumber, const std::string& aText) {
        throw ExampleError("residual example grid: message " + std::to_string(aNumber) + " " + aText);
    };
    field->initFieldFromFile(aProjectFile.string(), "calculation", "animation", report);
    if (field->initField(0) != 0)
        throw ExampleError("not enough memory for the residual example fields");
    const THertzContact contact = curveContact(aMeasurement);
    const double film = std::max(kCoatingBottom - aPosition, 0.0);
    const double sigma = aMeasurement.residualStress / 1000; // TPa, as the field stores stresses
    for (int i = 1; i <= field->getXCount(); ++i)
        for (int j = 1; j <= field->getYCount(); ++j)
            for (int k = 1; k <= field->getZCount(); ++k) {
                const double z = field->getZValue(k - 1);
                TPointValues v = contact.valuesAt(field->getXValue(i - 1), field->getYValue(j - 1), z);
                if (sigma != 0 && z <= film)
                    addEquibiaxialStress(v, sigma);
                for (int c = 0; c < 28; ++c)
                    field->setValue(i, j, k, 0, c + 1, v[static_cast<std::size_t>(c)]);
            }
    field->FindMinMaxForRangeArray();
    return field;
}

} // namespace

void writeResidualReferenceProject(const fs::path& aProjectFile)
{
    TExampleSetup setup;
    setup.grid = {41, 1, 41};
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

    // The module after a series evaluation and fit, saved as the module
    // saves itself: curves, results, flags, fit settings, per-curve fields.
    const auto fail = [](int aNumber, const std::string& aText) {
        throw ExampleError("residual example: message " + std::to_string(aNumber) + " " + aText);
    };
    TResidualModuleEnvironment env;
    env.sendGuide = [](const std::string&, int) {};
    env.currentProjectFile = [] { return std::string(); };
    env.layerBottoms = [] { return std::vector<double>{kCoatingBottom / 2, kCoatingBottom}; };
    // The writer's module is no part of a running program's bug report.
    env.bugReport = []() -> IReportBugFormular* { return nullptr; };
    TResidualStressReferenceModule module(env);
    module.createModule(TInitModule(nullptr, nullptr, nullptr));
    TCurvesPageResidualStressReferenceLogic& curves = module.curvesPage();
    curves.setReport(fail);
    curves.setModulusInputs([] { return TProfileModulusInputs{0.07, 1141, 0.3}; });
    TCalottePositionLogic& calotte = module.calotteOptions();
    calotte.values().ballDiameter = 30000;
    calotte.values().craterDiameter = 300;
    calotte.geometryUpdate(kCalotteEditBall);
    curves.setMeasurementData(measurements());
    curves.setReferenceIndex(0);
    // The result unit over the curves' indentation map.
    module.resultUnit().initResults(&curves);

    const int count = static_cast<int>(std::size(kMeasurements));
    for (int k = 0; k < count; ++k) {
        const TResidualMeasurement& m = kMeasurements[k];
        const double position = curves.getUsedPositionValueInMicroMeter(k);
        const auto field = curveField(aProjectFile, m, position);
        const std::string name = curves.getUsedCurveName(k);
        if (k == 0)
            module.addReferenceField2ResultPage(name, field.get());
        else
            module.addTestSampleField2ResultPage(k + 1, name, field.get());
        TResidualStressValues stress;
        stress.setBiaxialStressValue(m.residualStress);
        const THertzEvaluation eval = hertzEvaluation(curveContact(m));
        module.addFitResult(TResidualStressReferenceFitResult(
            name, curves.getXPosValueInMircoMeter(k), curves.getYPosValueInMircoMeter(k), m.row, m.column,
            eval.maxVonMisesDepth, position, stress));
    }
    module.stressCalcFinished();
    if (module.resultUnit().getResultCount() != count || module.fitPage().fieldCount() != count)
        throw ExampleError("residual example: the fit is not complete");
    module.saveInputs(ini);
    writeCurveErrors(ini);
    handler.writeToDisk();
}

} // namespace lamivex::examples
