#include "programs/examples/generator/ExampleProjects.h"

#include "core/base/AtomicFileWriter.h"
#include "core/base/NumberText.h"
#include "core/params/AnimationList.h"
#include "core/params/ParamServices.h"
#include "core/params/ProgramLayers.h"
#include "core/params/ShapeParam.h"
#include "data/curves/LoadDepthTimeCurve.h"
#include "data/fields/QVFieldWithFileAcces.h"
#include "modules/istress/IStressLoad.h"
#include "modules/istress/IStressResults.h"
#include "modules/strelvo/StrelvoResultPage.h"
#include "persistence/CalcPageData.h"
#include "persistence/LoadPageOptionsData.h"
#include "persistence/MaterialPageData.h"
#include "persistence/ProjectDataValues.h"
#include "persistence/QVProject.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <vector>

#include <signal.h>
#include <unistd.h>

namespace lamivex::examples {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxLayers = kProgramLayerAmount;
constexpr int kStrelvoProjectType = 1;
constexpr int kTembrikProjectType = 2;
constexpr int kIStressProjectType = 9;
constexpr int kUnitNewton = 1;           // force unit list: kN, N, mN, ...
constexpr int kUnitMicrometre = 2;       // length unit list: m, mm, µm, nm
constexpr int kUnitGigaPascal = 1;       // modulus and hardness unit list: TPa, GPa, MPa
constexpr int kUnitSquareMicrometre = 2; // area unit list: m², mm², µm², nm²
constexpr int kCurvePointsPerBranch = 40;
constexpr double kBranchSeconds = 10;
constexpr double kSphereShapeN = 2; // a sphere near its tip: z = r^2 / (2R)

double toGigaPascal(double tpa)
{
    return tpa * 1000;
}

std::shared_ptr<TQVLoadDepthTimeCurve> hertzCurve(const THertzContact& contact)
{
    // Loading along the Hertz law and elastic unloading, which retraces it;
    // depth in nm and load in mN.
    const double hMax = contact.approach();
    ExtNArray load, depth, time;
    const int n = kCurvePointsPerBranch;
    for (int i = 0; i <= 2 * n; ++i) {
        const double s = i <= n ? double(i) / n : double(2 * n - i) / n;
        const double h = hMax * s;
        depth.push_back(h * 1e3);
        load.push_back(contact.loadForApproach(h) * 1e3);
        time.push_back(kBranchSeconds * i / n);
    }
    auto curve = std::make_shared<TQVLoadDepthTimeCurve>();
    curve->setCurveValues(load, depth, time, -3, -3, 0);
    curve->setStartPositions({0, n}, false);
    return curve;
}

std::unique_ptr<TShapeParam> sphereShape(const THertzInput& in)
{
    auto shape = std::make_unique<TShapeParam>(kMaxLayers);
    shape->setShapeType(TShapeType::st_sphere);
    shape->setRValue(in.sphereRadius);
    shape->setMaterialValues(in.sphereNu, in.sphereModulus);
    return shape;
}

double sphereShapeB(const THertzInput& in)
{
    return 1 / (2 * in.sphereRadius);
}

bool withFilm(const TExampleSetup& setup)
{
    return setup.film.thicknessInMicroMeter > 0;
}

bool withScratch(const TExampleSetup& setup)
{
    return setup.scratch.lengthInMicroMeter > 0;
}

void writeMaterial(TQVIniProjectHandler& handler, const TExampleSetup& setup)
{
    const THertzInput& in = setup.contact;
    TMaterialPageData material(kMaxLayers, nullptr);
    material.setMaterialEmodValue(0, toGigaPascal(in.substrateModulus));
    material.setMaterialNyValue(0, in.substrateNu);
    material.setMaterialName(0, "steel");
    for (int i = 1; i <= kMaxLayers; ++i)
        material.setMaterialUseValue(i, false);
    if (withFilm(setup)) {
        material.setMaterialUseValue(1, true);
        material.setMaterialName(1, "film");
        material.setMaterialEmodValue(1, toGigaPascal(in.substrateModulus));
        material.setMaterialNyValue(1, in.substrateNu);
        material.setMaterialHeightValue(1, setup.film.thicknessInMicroMeter);
        material.setMaterialIntrinsicXValue(1, setup.film.stressInGigaPascal);
        material.setMaterialIntrinsicYValue(1, setup.film.stressInGigaPascal);
    }
    material.setData();
    handler.saveMaterialParameters(material, false);
}

void writeIndenter(TQVIniProjectHandler& handler, const THertzContact& contact)
{
    const THertzInput& in = contact.input();
    TLoadPageOptionsData options("indenter");
    options.setIndenterMaterialName("diamond");
    options.setIndenterEmodValueInGigaPascal(toGigaPascal(in.sphereModulus));
    options.setIndenterNyValue(in.sphereNu);
    options.setRValues(std::make_shared<TUnitEditProjectData>(in.sphereRadius, kUnitMicrometre));
    options.setContactRadiusValues(
        std::make_shared<TUnitEditProjectData>(contact.contactRadius(), kUnitMicrometre));
    options.setForceValue(in.load);
    options.setDepthValue(contact.approach());
    options.setEffectiveNyValue(in.substrateNu);
    // The sphere's shape as z = B r^n near its tip: B = 1 / (2R), n = 2.
    options.setBValue(sphereShapeB(in));
    options.setNValue(kSphereShapeN);
    // The evaluation of the curve as the load page shows it: the last fit
    // F = c h^m with the Hertz exponent, E* as effective and reduced
    // modulus, the hardness at the full load over the contact area, and a
    // fit range.
    const THertzEvaluation eval = hertzEvaluation(contact);
    options.setLastExpFitCValue(eval.b);
    options.setLastExpFitMValue(eval.n);
    const double eStarGPa = toGigaPascal(eval.reducedModulus);
    options.setEffectiveEmodValues(std::make_shared<TUnitEditProjectData>(eStarGPa, kUnitGigaPascal));
    options.setReducedEmodValues(std::make_shared<TUnitEditProjectData>(eStarGPa, kUnitGigaPascal));
    options.setHardnessValues(
        std::make_shared<TUnitEditProjectData>(toGigaPascal(eval.hardness), kUnitGigaPascal));
    options.setContactAreaValues(
        std::make_shared<TUnitEditProjectData>(eval.contactArea, kUnitSquareMicrometre));
    options.setLowerFitRangeValue(kFitRangeLowerPercent);
    options.setUpperFitRangeValue(kFitRangeUpperPercent);
    options.setCurveFileNameValue(kCurveInThisFile);
    options.setCurve(hertzCurve(contact));
    options.setData();
    handler.saveLoadPageInputs(options, nullptr);
}

TRegionInputs regionFor(const TExampleSetup& setup, double a)
{
    TRegionInputs r;
    if (setup.quarter.xyEnd > 0) {
        r.x1 = r.y1 = r.z1 = 0;
        r.x2 = r.y2 = setup.quarter.xyEnd;
        r.z2 = setup.quarter.zEnd;
        r.xn = setup.grid.xn;
        r.yn = setup.grid.yn;
        r.zn = setup.grid.zn;
        return r;
    }
    r.x1 = -2 * a;
    r.x2 = 2 * a;
    r.xn = setup.grid.xn;
    r.y1 = setup.grid.yn > 1 ? -2 * a : 0;
    r.y2 = setup.grid.yn > 1 ? 2 * a : 0;
    r.yn = setup.grid.yn;
    r.z1 = 0;
    r.z2 = 3 * a;
    r.zn = setup.grid.zn;
    return r;
}

void writeCalculation(TQVIniProjectHandler& handler, const TRegionInputs& region, double load)
{
    TCalcPageData calc("calculation");
    calc.setRegionInputs(region);
    calc.setNormalForceValue(load);
    calc.setNormalForceUnit(kUnitNewton);
    // The additional components, all 0, show in the page's standard unit.
    calc.setLateralXUnit(kUnitNewton);
    calc.setLateralYUnit(kUnitNewton);
    calc.setRotationUnit(kUnitNewton);
    calc.setTiltingUnit(kUnitNewton);
    calc.setLengthUnit(kUnitMicrometre);
    calc.setBetaValue(0); // the load direction in degrees, along x
    calc.setFieldType(0);
    calc.setWasCalculated(true);
    calc.setData();
    handler.saveCalcPageInputs(calc);
}

void writeAnimation(TQVIniProjectHandler& handler, const TExampleSetup& setup)
{
    TAnimationList list;
    for (int s = 0; s < setup.steps; ++s) {
        THertzInput in = setup.contact;
        in.load = stepLoad(setup, s);
        const THertzContact contact(in);
        TAniListItem item;
        item.f = in.load;
        item.a = contact.contactRadius();
        item.t = s;
        item.x = stepXPosition(setup, s);
        item.shape = sphereShape(in);
        list.addAniToList(item)->calculated = 1; // the field holds every step
    }
    list.setData();
    handler.saveAnimationList(&list);
}

// The indenter list holds the one sphere at the full load; there is no list
// writer, so its keys are written here in the form the list reader takes,
// the shape through the shape's own writer.
void writeIndenterList(IOrvikIniFile& ini, const THertzContact& contact)
{
    const std::string section = "IndenterParams";
    ini.setActiveSection(section);
    ini.deleteSection();
    ini.writeIntegerValue("IndenterCount", 1);
    ini.writeDoubleValue("F1", contact.input().load);
    ini.writeDoubleValue("beta1", kZeroTiltingAngle);
    ini.writeDoubleValue("a1", contact.contactRadius());
    ini.writeDoubleValue("c0_1", 1);
    ini.writeDoubleValue("inde_1", contact.input().sphereModulus);
    ini.writeDoubleValue("indny_1", contact.input().sphereNu);
    sphereShape(contact.input())->saveShapeParams2Ini(ini, section, "1", "");
}

// The measured scratch: the path from 0 to the length (µm), the normal
// force at the full load and a lateral force of a tenth of it, and the
// scratch page's keys of the scratch line.
void writeScratch(IOrvikIniFile& ini, const TExampleSetup& setup, const THertzContact& full)
{
    const int points = setup.steps;
    ini.setActiveSection("scratch");
    ini.deleteSection();
    ini.writeIntegerValue("scratch_point_count", points);
    for (const char* f : {"normalforcefactor", "frictionfactor", "pathfactor", "lateralforcefactor",
                          "penetrationdepthfactor", "postscanfactor"})
        ini.writeIntegerValue(f, 0);
    for (int j = 1; j <= points; ++j) {
        const std::string n = std::to_string(j);
        ini.writeDoubleValue("path_value_" + n, stepXPosition(setup, j - 1));
        ini.writeDoubleValue("normalforce_value_" + n, full.input().load);
        ini.writeDoubleValue("lateralforce_value_" + n, 0.1 * full.input().load);
    }
    ini.setActiveSection("animation");
    ini.writeIntegerValue("lastMode", 3);
    ini.writeIntegerValue("stepedit", setup.steps);
    ini.writeDoubleValue("xtopofrom", 0);
    ini.writeDoubleValue("xtopoto", setup.scratch.lengthInMicroMeter);
    ini.writeDoubleValue("ytopofrom", 0);
    ini.writeDoubleValue("ytopoto", 0);
    // The scratch loads in N: the normal force at both ends and the lateral force.
    for (const char* key : {"ftopofrom", "ftopoto"}) {
        ini.writeDoubleValue(std::string(key) + "_value", full.input().load);
        ini.writeIntegerValue(std::string(key) + "_unit", 1);
    }
    ini.writeDoubleValue("ttopo_value", 0.1 * full.input().load);
    ini.writeIntegerValue("ttopo_unit", 1);
}

void writeField(const fs::path& projectFile, const TExampleSetup& setup, const TRegionInputs& region)
{
    TQVFieldWithFileAcces field;
    field.init(region);
    if (field.initField(setup.steps - 1) != 0)
        throw ExampleError("not enough memory for the example field");
    // The animation list runs lowest load first and is read last step
    // first: value step s holds list item steps - s - 1, so step 0 (the
    // step shown outside animation mode) holds the full load.
    // The film's stress is stored in TPa, as the field stores stresses.
    const double sigma0 = setup.film.stressInGigaPascal / 1000;
    for (int s = 0; s < setup.steps; ++s) {
        THertzInput in = setup.contact;
        in.load = stepLoad(setup, setup.steps - s - 1);
        const THertzContact contact(in);
        const bool film = withFilm(setup) && s == 0;
        const double xs = stepXPosition(setup, setup.steps - s - 1);
        for (int i = 1; i <= region.xn; ++i)
            for (int j = 1; j <= region.yn; ++j)
                for (int k = 1; k <= region.zn; ++k) {
                    const double z = field.getZValue(k - 1);
                    TPointValues v = contact.valuesAt(field.getXValue(i - 1) - xs, field.getYValue(j - 1), z);
                    if (film && z <= setup.film.thicknessInMicroMeter)
                        addEquibiaxialStress(v, sigma0);
                    for (int c = 0; c < 28; ++c)
                        field.setValue(i, j, k, s, c + 1, v[static_cast<std::size_t>(c)]);
                }
    }
    field.WriteValues(projectFile.string(), true);
}

// The Strelvo results of the contact, through the result page's own
// writer: the substrate line (line 0) holds the largest von Mises stress
// and the largest sxx (the radial stress at the contact edge); the layers
// carry nothing. The elastic contact leaves no plastic depth.
void writeStrelvoResults(IOrvikIniFile& ini, const THertzContact& contact)
{
    const THertzEvaluation eval = hertzEvaluation(contact);
    TStrelvoResultPage page(kMaxLayers);
    TStrelvoResultCompleteData& data = page.getCompleteData();
    data.getLineData(0)->setMaxVMValue(eval.maxVonMises);
    data.getLineData(0)->setMaxXXValue(eval.maxTensile);
    data.setCorrectedHardnessValue(eval.hardness);
    data.setClassicHardnessResult(toGigaPascal(eval.hardness));
    data.setClassicEmodResult(toGigaPascal(eval.reducedModulus));
    data.setMaximumNormalForce(contact.input().load);
    data.setMaximumDepth(contact.approach());
    data.setPlasticDepth(0);
    data.setPoissonRatio(contact.input().substrateNu);
    // The effective indenter as the load page hands it: the sphere's shape.
    data.setEffectiveIndenterB(sphereShapeB(contact.input()));
    data.setEffectiveIndenterN(kSphereShapeN);
    page.save2Ini(ini);
}

void writeTextFile(const fs::path& file, const std::string& text)
{
    writeWholeFileAtomically(file.string(), text);
}

std::vector<std::string> readListLines(const fs::path& file)
{
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

// The existing entries without those that open our projects, then ours.
std::string joinLines(const std::vector<std::string>& existing, const std::vector<std::string>& ours)
{
    auto value = [](const std::string& line) {
        const auto eq = line.find('=');
        return eq == std::string::npos ? std::string() : line.substr(eq + 1);
    };
    std::string text;
    for (const std::string& line : existing) {
        bool replaced = false;
        for (const std::string& o : ours)
            replaced = replaced || value(line) == value(o);
        if (!replaced)
            text += line + "\n";
    }
    for (const std::string& o : ours)
        text += o + "\n";
    return text;
}

} // namespace

void addEquibiaxialStress(TPointValues& v, double s0)
{
    v[0] += s0;
    v[1] += s0;
    const double sx = v[0], sy = v[1], sz = v[2], txy = v[3], txz = v[4], tyz = v[5];
    const double i1 = sx + sy + sz;
    const double i2 = sx * sy + sy * sz + sz * sx - txy * txy - txz * txz - tyz * tyz;
    const double i3 =
        sx * (sy * sz - tyz * tyz) - txy * (txy * sz - tyz * txz) + txz * (txy * tyz - sy * txz);
    v[6] = i1;
    v[7] = i2;
    v[8] = i3;
    const double j2 = std::max(0.0, i1 * i1 / 3 - i2);
    v[9] = std::sqrt(3 * j2);
    // Principal stresses of the symmetric tensor, largest first.
    const double m = i1 / 3;
    if (j2 <= 0) {
        v[10] = v[11] = v[12] = m;
        return;
    }
    const double j3 = i3 - i1 * i2 / 3 + 2 * i1 * i1 * i1 / 27;
    const double r = std::sqrt(j2 / 3);
    const double cos3 = std::clamp(j3 / (2 * r * r * r), -1.0, 1.0);
    const double phi = std::acos(cos3) / 3;
    const double twoThirdsPi = 2.0943951023931957;
    v[10] = m + 2 * r * std::cos(phi);
    v[12] = m + 2 * r * std::cos(phi + twoThirdsPi);
    v[11] = i1 - v[10] - v[12];
}

double stepXPosition(const TExampleSetup& aSetup, int aStep)
{
    if (!withScratch(aSetup) || aSetup.steps < 2)
        return 0;
    return aSetup.scratch.lengthInMicroMeter * aStep / (aSetup.steps - 1);
}

TExampleSetup scratchExampleSetup()
{
    TExampleSetup s;
    s.grid = {61, 1, 21};
    s.steps = 4;
    const double a = THertzContact(s.contact).contactRadius();
    s.scratch = {a};
    return s;
}

double stepLoad(const TExampleSetup& aSetup, int aStep)
{
    if (withFilm(aSetup) || withScratch(aSetup))
        return aSetup.contact.load;
    return aSetup.contact.load * (aStep + 1) / aSetup.steps;
}

TExampleSetup cubeExampleSetup()
{
    TExampleSetup s;
    s.quarter = {1.5, 2.2};
    return s;
}

TExampleSetup planeExampleSetup()
{
    TExampleSetup s;
    s.grid = {201, 1, 101};
    return s;
}

TExampleSetup iStressExampleSetup()
{
    TExampleSetup s;
    s.grid = {41, 21, 31};
    s.steps = 2;
    const double a = THertzContact(s.contact).contactRadius();
    // A film of a fifth of the contact radius under -3 GPa.
    s.film = {-3, 0.2 * a};
    return s;
}

void writeHertzProject(const fs::path& aProjectFile, const TExampleSetup& aSetup)
{
    const TExampleGrid& g = aSetup.grid;
    const TQuarterBlock& q = aSetup.quarter;
    if (aSetup.steps < 1 || g.xn < 2 || g.yn < 1 || g.zn < 2 || (withFilm(aSetup) && aSetup.steps != 2) ||
        (q.xyEnd > 0 && (q.zEnd <= 0 || g.yn < 2)))
        throw ExampleError("example grid or steps out of range");
    const THertzContact full(aSetup.contact);
    const TRegionInputs region = regionFor(aSetup, full.contactRadius());

    TQVIniProject project(kMaxLayers, nullptr);
    TQVIniProjectHandler& handler = *project.getIniFileHandler();
    handler.setFile(createDataIniFile(aProjectFile.string()));
    IOrvikIniFile& ini = *handler.getFile();

    TGeneralData general;
    general.setProjectType(withScratch(aSetup) ? kTembrikProjectType
                           : withFilm(aSetup)  ? kIStressProjectType
                                               : kStrelvoProjectType);
    ini.setActiveSection(general.getSection());
    ini.deleteSection();
    general.save2Ini(ini);

    writeMaterial(handler, aSetup);
    writeIndenter(handler, full);
    writeCalculation(handler, region, aSetup.contact.load);
    writeAnimation(handler, aSetup);
    writeIndenterList(ini, full);
    ini.setActiveSection("deformation");
    ini.writeBooleanValue("use3Ddeformation", false);
    if (withFilm(aSetup)) {
        // The intrinsic stress the film was given, as the module shows it.
        TIStressResults results;
        results.setWasCalculated(true);
        results.setIStressResult(0, aSetup.film.stressInGigaPascal);
        results.setIStressResultVisibility(0, true);
        results.saveInputs(ini);
        TIStressLoadInputs load;
        load.forceInNewton = aSetup.contact.load;
        load.saveInputs(ini);
    }

    if (withScratch(aSetup))
        writeScratch(ini, aSetup, full);
    else if (!withFilm(aSetup))
        writeStrelvoResults(ini, full);

    writeField(aProjectFile, aSetup, region);
    handler.writeToDisk();
}

namespace {

const std::string kStagingPrefix = kExampleFolder + ".new-";

// Staging folders of earlier writes that were cut short (a killed process
// leaves tens of megabytes): ".new-<pid>-<stamp>" of a process that no
// longer runs, and ".new-<stamp>" of older writers. A write that is still
// going on in another process keeps its folder.
void removeStaleStagingFolders(const fs::path& aDataFolder)
{
    std::error_code ec;
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(aDataFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(kStagingPrefix, 0) != 0 || !it->is_directory(ec) || it->is_symlink(ec))
            continue;
        // Not a name we make, or that of a process that still runs.
        if (isStaleStagingSuffix(std::string_view(name).substr(kStagingPrefix.size())))
            stale.push_back(it->path());
    }
    for (const fs::path& p : stale)
        fs::remove_all(p, ec);
}

} // namespace

void useProgramSettings()
{
    setLayerAmountQuery([] { return kProgramLayerAmount; });
    setDecimalSeparator('.');
}

void writeExamples(const fs::path& aDataFolder)
{
    std::error_code ec;
    if (!fs::is_directory(aDataFolder, ec))
        throw ExampleError("data folder not found: " + aDataFolder.string());
    removeStaleStagingFolders(aDataFolder);
    const fs::path target = aDataFolder / kExampleFolder;
    const auto stamp = std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    const fs::path staging = aDataFolder / (kStagingPrefix + std::to_string(::getpid()) + "-" + stamp);
    try {
        fs::create_directory(staging);
        writeHertzProject(staging / kHertzProject, cubeExampleSetup());
        writeHertzProject(staging / kHertzPlaneProject, planeExampleSetup());
        writeHertzProject(staging / kIStressProject, iStressExampleSetup());
        writeHertzProject(staging / kScratchProject, scratchExampleSetup());
        writeResidualReferenceProject(staging / kResidualProject);
        const std::vector<std::string> ours = {
            kHertzCaption + "=" + kExampleFolder + "/" + kHertzProject,
            kHertzPlaneCaption + "=" + kExampleFolder + "/" + kHertzPlaneProject,
            kIStressCaption + "=" + kExampleFolder + "/" + kIStressProject,
            kScratchCaption + "=" + kExampleFolder + "/" + kScratchProject,
            kResidualCaption + "=" + kExampleFolder + "/" + kResidualProject};
        if (!fs::exists(target)) {
            writeTextFile(staging / kExampleListFile, joinLines({}, ours));
            fs::rename(staging, target);
            return;
        }
        // The folder also holds the user's own examples: only our files are
        // replaced, each by a rename, and the list keeps the user's entries.
        if (!fs::is_directory(target))
            throw ExampleError("not a folder: " + target.string());
        // The value files (the residual example's per-curve files among
        // them) go before the projects that name them.
        std::vector<fs::path> values, projects;
        for (const fs::directory_entry& e : fs::directory_iterator(staging))
            (e.path().extension() == ".rdat" ? values : projects).push_back(e.path());
        for (const auto* list : {&values, &projects})
            for (const fs::path& file : *list)
                fs::rename(file, target / file.filename());
        writeTextFile(target / kExampleListFile, joinLines(readListLines(target / kExampleListFile), ours));
        fs::remove_all(staging, ec);
    } catch (const ExampleError&) {
        fs::remove_all(staging, ec);
        throw;
    } catch (const std::exception& e) {
        fs::remove_all(staging, ec);
        throw ExampleError(std::string("writing the examples failed: ") + e.what());
    }
}

} // namespace lamivex::examples
