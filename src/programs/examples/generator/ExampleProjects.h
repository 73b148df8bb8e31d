#pragma once
// The example projects that come with the viewer: a sphere pressed on an
// elastic half-space, written as Strelvo projects with the closed-form
// result field, a three-step load animation and the load-depth curve, and
// the example list that offers them at the first start.

#include "programs/examples/generator/HertzContact.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace lamivex::examples {

// Below the data folder: the example folder and, in it, the example list
// (the application's example list file name).
inline const std::string kExampleFolder = "example";
inline const std::string kExampleListFile = "examples_qv_viewer.ini";
inline const std::string kHertzProject = "hertz_sphere.qvp";
inline const std::string kHertzPlaneProject = "hertz_sphere_xz.qvp";
inline const std::string kHertzCaption = "Sphere on a half-space (Hertz)";
inline const std::string kHertzPlaneCaption = "Sphere on a half-space (Hertz), XZ plane";
inline const std::string kIStressProject = "istress_film.qvp";
inline const std::string kIStressCaption = "Film with an intrinsic stress (Hertz contact)";
inline const std::string kScratchProject = "scratch_sphere.qvp";
inline const std::string kScratchCaption = "Sphere scratching a half-space (Tembrik)";
inline const std::string kResidualProject = "residual_reference_calotte.qvp";
inline const std::string kResidualCaption = "Residual stress reference: indents in a calotte (Hertz curves)";

// The load page's fit range of the Hertz examples, in percent of the
// maximum load.
inline constexpr int kFitRangeLowerPercent = 20;
inline constexpr int kFitRangeUpperPercent = 95;

class ExampleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TExampleGrid {
    int xn = 41, yn = 41, zn = 31;
};

// The block as the quarter of the symmetric contact, with the bounds an
// engineer types: x and y from 0 (the axis) to xyEnd, z from 0 to zEnd
// (µm). Used when xyEnd is above 0; otherwise the grid spans ±2a and 3a.
struct TQuarterBlock {
    double xyEnd = 0, zEnd = 0;
};

// The grid is ±2a in x and y (y = 0 for one point) and 0 ... 3a in depth, a
// being the contact radius at the full load, or the quarter block below. The animation runs `aSteps`
// loads rising evenly up to the full load; its last item holds it, and so
// does step 0 of the field values (the list is read last step first).
// A film on the half-space, of the same elastic constants, with an
// equibiaxial intrinsic stress: the field's step 1 ("orig") is the Hertz
// field, step 0 ("new") the same plus the stress in xx and yy within the
// film. Used when the thickness is above 0; the animation has two steps at
// the full load then.
struct TIStressFilm {
    double stressInGigaPascal = 0;
    double thicknessInMicroMeter = 0;
};

// A scratch project (Tembrik): with a length above 0 every step holds the
// full load, its contact moved along x from 0 to the length in even steps,
// and the project holds a "scratch" section with the measured path and
// forces.
struct TScratchPath {
    double lengthInMicroMeter = 0;
};

struct TExampleSetup {
    THertzInput contact;
    TExampleGrid grid;
    TQuarterBlock quarter;
    int steps = 3;
    TIStressFilm film;
    TScratchPath scratch;
};

// An equibiaxial stress s0 (TPa) added to xx and yy of a point's values;
// the invariants, the von Mises stress and the principal stresses follow
// the new tensor. The strains and displacements stay: the stress is
// intrinsic (or residual).
void addEquibiaxialStress(TPointValues& aValues, double aStress);

// Writes the project file, its field value file and its curve. Raises
// ExampleError (or the writers' errors) on failure.
void writeHertzProject(const std::filesystem::path& aProjectFile, const TExampleSetup& aSetup);

// The loads of the animation list items, lowest first.
double stepLoad(const TExampleSetup& aSetup, int aStep);

// The block example's setup: the quarter from 0 to 1.5 µm in x and y and
// to 2.2 µm in depth (a little over 2a and 3a).
TExampleSetup cubeExampleSetup();
// The XZ plane example's setup: ±2a and 3a through the axis.
TExampleSetup planeExampleSetup();
// The intrinsic stress example's setup.
TExampleSetup iStressExampleSetup();
// The scratch example's setup.
TExampleSetup scratchExampleSetup();
// The x place of the contact at animation step aStep (0 for no scratch).
double stepXPosition(const TExampleSetup& aSetup, int aStep);

// The residual stress reference example: the Hertz project of a two-layer
// stack (project type 15) with a reference and three sample curves from
// the Hertz load-depth law with different moduli, placed in a calotte.
void writeResidualReferenceProject(const std::filesystem::path& aProjectFile);

// The program-wide settings the project writers ask, as Quarnis has them:
// its layer amount (every layer of a stack is written) and "." as decimal
// separator, so that the shipped files read the same in every locale.
void useProgramSettings();

// Writes the examples and the example list into aDataFolder/example. A new
// folder is built beside it under a temporary name and renamed into place,
// so that a failure leaves the data folder as it was. In an existing folder
// (which may hold the user's own examples) only our project and value files
// are replaced, each by a rename, and our entries replace their earlier
// lines in the list while every other line stays. Raises ExampleError.
void writeExamples(const std::filesystem::path& aDataFolder);

} // namespace lamivex::examples
