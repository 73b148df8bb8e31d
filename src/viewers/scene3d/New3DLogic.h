#pragma once
// The 3D viewer's project loader: it reads the material, the indenter, the
// animation list and the field description of a project and loads the field
// (a cube, six faces, or the two or three planes of a plane project) from the
// value files beside it, with a copy that supplies the displacements of the
// scene's vertices. openProjectInView hands the result to a view.
//
// Every load collects its own numbered messages; a load that fails leaves no
// field behind and says so.

#include "app/widgets/WarningPresenter.h"
#include "core/base/LamivexTypes.h"
#include "core/params/AnimationList.h"
#include "core/params/IndenterList.h"
#include "data/fields/QVField.h"

#include <memory>
#include <string>
#include <vector>

namespace lamivex {

class ITopography;
class TShapeParam;

// Material layer counts of the viewer: the project's material, the
// indenter's material and the public values.
inline constexpr int kViewMaterialLayers = 15;
inline constexpr int kViewerLayerCount = 14;
inline constexpr int kIndenterMaterialLayers = 20;
inline constexpr int kPublicValueLayers = 10;

// "External file not found."
inline constexpr int kMsgExternalFileNotFound = 137;

struct TLoadMessage {
    int number = 0;
    std::string text;
};

// The outcome of one load: failed or not, and every numbered message.
struct TLoadReport {
    bool ok = false;
    std::vector<TLoadMessage> messages;
    bool hasMessage(int aNumber) const;
};

// The text of a warning: the message text, a line feed and carriage return,
// then the added text.
std::string warningText(int aInfoNumber, const std::string& aAddText);

class TTestNew3DLogic {
public:
    TTestNew3DLogic();
    ~TTestNew3DLogic();
    TTestNew3DLogic(const TTestNew3DLogic&) = delete;
    TTestNew3DLogic& operator=(const TTestNew3DLogic&) = delete;

    // True when the project's field was loaded. A missing project file is
    // shown through the presenter (137) and leaves an empty field.
    bool loadProject(const std::string& aName, bool aUseCalo, bool aExtendField,
                     IWarningPresenter& aWarningPresenter);
    // An AFM height map (readAfmHeights) as a cube field without animation;
    // a missing file gives 137 through the presenter, a short one 737.
    bool loadAFMData(const std::string& aName, IWarningPresenter& aWarningPresenter);
    const TLoadReport& lastLoadReport() const { return fReport; }
    // Component 10 of the XZ plane of a second plane project, its steps
    // 0 ... 3, into steps 7 ... 10 of the field. False (702) when the field
    // has fewer steps or another x or z count, or the plane cannot be read.
    bool addSecondField(const std::string& aName);
    // The field (and a copy for the displacements) takes the loaded XY
    // plane's values of step 0 at its top; the shape is not used.
    void setFieldAndShape(IQVFieldPtr aField, const TShapeParam& aShape);
    void emptyfields();

    IQVField* getField() const { return fField.get(); }
    IQVField* getDeformationField() const { return fDefField.get(); }
    IQVField* getIndenterField() const { return nullptr; }
    IQVField* getIndenterDeformationField() const { return nullptr; }
    const std::shared_ptr<TAnimationList>& getAnimationData() const { return fAniList; }
    double getContactRadius() const { return fContactRadius; }
    double getH0() const { return fH0; }
    PIndenterListItem getIndenter() const { return fIndenter; }
    TRegionInputs getLoadedInputs() const { return fInputs; }
    bool isCube() const { return fCube; }
    bool is3Sided() const { return f3Sides; }
    bool is6Sided() const { return f6Sides; }

private:
    bool load(const std::string& aName, bool aUseCalo, bool aExtendField);
    bool loadPlanes(const std::string& aName, int aZn, int aSteps);
    void report(int aNumber, const std::string& aText);

    IQVFieldPtr fField;
    IQVFieldPtr fDefField;
    PIndenterListItem fIndenter = nullptr;
    double fContactRadius = 0;
    double fH0 = 0;
    TRegionInputs fInputs{};
    bool fCube = false;
    bool f3Sides = false;
    bool f6Sides = false;
    std::shared_ptr<TAnimationList> fAniList;
    TLoadReport fReport;
    // Step 0 of a plane project's XY plane, x, then y, then component.
    struct SampleXY {
        int xn = 0, yn = 0;
        std::vector<double> values;
    } fSampleXY;
};

// Component 16 of aDefField, for every step i = 0 ... S, from the topography
// of step S - i: minus its height at the top (z index 1), and on the points
// of y index 1 fading linearly with depth to 0 at depth 0.75. Steps without a
// topography are left as they are.
void applyTopography(IQVField& aDefField, const std::vector<ITopography*>& aTopographyOfStep);

// The view the loader hands a project to.
class INew3DView {
public:
    virtual ~INew3DView() = default;
    virtual void resetMaterial() = 0;
    virtual void setSubstrateValues(double aEmodGPa, double aNy, double aYieldGPa) = 0;
    virtual void addLayerValues(double aEmodGPa, double aNy, double aThickness, double aYieldGPa) = 0;
    virtual void setFields(IQVField* aField, IQVField* aDefField, IQVField* aIndField, IQVField* aIndDefField,
                           bool a3Sided, bool aCube, bool a6Sided) = 0;
    virtual void setAniData(const std::shared_ptr<TAnimationList>& aAniList) = 0;
};

// Reads the project's material, loads it with aLogic and hands both to the
// view: the substrate first, then layers 1 ... n, the fields and, with more
// than one step, the animation list. Answers the load's report.
TLoadReport openProjectInView(const std::string& aName, TTestNew3DLogic& aLogic, INew3DView& aView,
                              IWarningPresenter& aWarningPresenter);

} // namespace lamivex
