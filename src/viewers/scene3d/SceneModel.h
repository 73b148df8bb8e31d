#pragma once
// The state of the 3D scene that animation scripts drive: position,
// rotation, scale, visibility and opacity of every node, the headline, the
// step counter, and the 54 operations a script calls.
//
// Scene axes: X right, Y down (the field's depth), Z into the screen (the
// field's y). The y operations of the counterpart and the pin move along Z,
// their z operations along Y, as the field's axes are drawn.

#include "viewers/scene3d/SceneExtensions.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace lamivex {

// The plane a cube's tomography sweep moves through.
enum class TTomoPlane { None, XZ, XY, YZ };

// How the view edits and a mouse drag read the view vector.
enum class TViewMode { Move, Rotate, Zoom };
enum class TDragButton { Left, Right, Middle };

struct TSceneNode {
    std::array<double, 3> position{0, 0, 0};
    std::array<double, 3> rotation{0, 0, 0}; // degrees about X, Y, Z
    std::array<double, 3> scale{1, 1, 1};
    bool visible = true;
    double opacity = 1;
};

// The operations an animation script calls, in their slot order.
class IAni3DScriptPlayer {
public:
    virtual ~IAni3DScriptPlayer() = default;
    virtual void moveX(double v) = 0;
    virtual void moveY(double v) = 0;
    virtual void moveZ(double v) = 0;
    virtual void rotateX(double v) = 0;
    virtual void rotateY(double v) = 0;
    virtual void rotateZ(double v) = 0;
    virtual void zoomX(double v) = 0;
    virtual void zoomY(double v) = 0;
    virtual void zoomZ(double v) = 0;
    virtual void zoomAll(double v) = 0;
    virtual void setZoomAll(double v) = 0;
    virtual void setX(double v) = 0;
    virtual void setY(double v) = 0;
    virtual void setZ(double v) = 0;
    virtual void setRotateX(double v) = 0;
    virtual void setRotateY(double v) = 0;
    virtual void setRotateZ(double v) = 0;
    virtual void moveCounterPartX(double v) = 0;
    virtual void moveCounterPartY(double v) = 0;
    virtual void moveCounterPartZ(double v) = 0;
    virtual void setCounterPartX(double v) = 0;
    virtual void setCounterPartY(double v) = 0;
    virtual void setCounterPartZ(double v) = 0;
    virtual void setText(const std::string& v) = 0;
    virtual void setForceBarText(const std::string& v) = 0;
    virtual void setFieldTransparency(double v) = 0;
    virtual void changeFieldTransparency(double v) = 0;
    virtual void setCounterPartTransparency(double v) = 0;
    virtual void changeCounterPartTransparency(double v) = 0;
    virtual void frameNext() = 0;
    virtual void framePrev() = 0;
    virtual void showMax(bool v) = 0;
    virtual void showContour(bool v) = 0;
    virtual void showFieldXY(bool v) = 0;
    virtual void showFieldXZ(bool v) = 0;
    virtual void showFieldYZ(bool v) = 0;
    virtual void showCounterPartXY(bool v) = 0;
    virtual void showCounterPartXZ(bool v) = 0;
    virtual void showCounterPartYZ(bool v) = 0;
    virtual void showSampleXY(bool v) = 0;
    virtual void showSampleXZ(bool v) = 0;
    virtual void showSampleYZ(bool v) = 0;
    virtual void showFullSampleXY(bool v) = 0;
    virtual void showHalfSampleXY(bool v) = 0;
    virtual void setFrame(int n) = 0;
    virtual void selectFieldValue(int n) = 0;
    virtual void movePinX(double v) = 0;
    virtual void movePinY(double v) = 0;
    virtual void movePinZ(double v) = 0;
    virtual void setPinX(double v) = 0;
    virtual void setPinY(double v) = 0;
    virtual void setPinZ(double v) = 0;
    virtual void showPin(bool v) = 0;
    virtual void* getOwnerComponent() = 0;
};

class TSceneModel : public IAni3DScriptPlayer {
public:
    // Node names of the scene.
    static constexpr const char* kScene = "Layout3D1";
    static constexpr const char* kCounterPart = "indXYMesh";
    static constexpr const char* kCounterPartXZ = "indXZMesh";
    static constexpr const char* kPin = "wearPinXYMesh";
    static constexpr const char* kSample = "sampleXYMesh";
    static constexpr const char* kFieldXY = "fieldMeshXYTop";
    static constexpr const char* kFieldXZ = "fieldMeshXZFront";
    static constexpr const char* kFieldYZ = "fieldMeshYZLeft";

    TSceneModel();

    // The node of a name (created on first use).
    TSceneNode& node(const std::string& aName);
    const TSceneNode& node(const std::string& aName) const;
    bool hasNode(const std::string& aName) const { return fNodes.count(aName) != 0; }
    void removeNode(const std::string& aName) { fNodes.erase(aName); }

    // Field steps 0 ... N; the counter starts at 0.
    void setLastStep(int aN);
    int lastStep() const { return fLastStep; }
    int aniStep() const { return fAniStep; }
    const std::string& headline() const { return fHeadline; }
    const std::string& forceBarText() const { return fForceBarText; }
    bool contour() const { return fContour; }
    bool maxShown() const { return fShowMax; }
    // 0-based index of the shown component.
    int selectedValueIndex() const { return fValueIndex; }

    // The extensions; when none is set the null objects are used.
    void setDropletExtension(std::shared_ptr<IDropletExtension3D> aExtension);
    void setRepeatedImpactExtension(std::shared_ptr<IRepeatedImpactExtension> aExtension);
    IDropletExtension3D& dropletExtension();
    IRepeatedImpactExtension& repeatedImpactExtension();
    // A new animation list: the droplet extension gets the scene, the
    // fields and the view's procedures, the repeated-impact extension the
    // fields and the list; the middle hook does nothing.
    static constexpr int kGreyTexture = 0;
    static constexpr int kDropletTexture = 1;
    void setAniData(const TAnimationList* aList, const IQVField* aField, const IQVField* aDisplacementField,
                    const TFillDeformationProc& aFillDeformation);
    // Shows field step s: the droplet extension gives the depth offset of the
    // field planes first and is told the step after the view has shown it.
    void showStep(int aStep);
    double stepDepthOffset() const { return fStepDepthOffset; }
    // The field meshes' scale; the droplet extension is told of every change.
    void scaleMeshes(double aX, double aY, double aZ);
    const std::array<double, 3>& meshScale() const { return fMeshScale; }
    bool meshScaleSet() const { return fMeshScaleSet; }

    // Playback hooks: the middle hook runs on the tick that leaves the step
    // counter at 8, the after-step hook after every playback step with the
    // counter.
    std::function<void()> aniMiddleProc;
    std::function<void(int)> afterShowAnimationProc;

    // Told of every change a view must show: a step to rebuild, a new
    // component, a sample or pin mesh to rebuild ("full", "half", "pin").
    std::function<void(int)> onShowStep;
    std::function<void()> onChanged;
    std::function<void(const std::string&)> onRebuild;

    void moveX(double v) override;
    void moveY(double v) override;
    void moveZ(double v) override;
    void rotateX(double v) override;
    void rotateY(double v) override;
    void rotateZ(double v) override;
    void zoomX(double v) override;
    void zoomY(double v) override;
    void zoomZ(double v) override;
    void zoomAll(double v) override;
    void setZoomAll(double v) override;
    void setX(double v) override;
    void setY(double v) override;
    void setZ(double v) override;
    void setRotateX(double v) override;
    void setRotateY(double v) override;
    void setRotateZ(double v) override;
    void moveCounterPartX(double v) override;
    void moveCounterPartY(double v) override;
    void moveCounterPartZ(double v) override;
    void setCounterPartX(double v) override;
    void setCounterPartY(double v) override;
    void setCounterPartZ(double v) override;
    void setText(const std::string& v) override;
    void setForceBarText(const std::string& v) override;
    void setFieldTransparency(double v) override;
    void changeFieldTransparency(double v) override;
    void setCounterPartTransparency(double v) override;
    void changeCounterPartTransparency(double v) override;
    void frameNext() override;
    void framePrev() override;
    void showMax(bool v) override;
    void showContour(bool v) override;
    void showFieldXY(bool v) override;
    void showFieldXZ(bool v) override;
    void showFieldYZ(bool v) override;
    void showCounterPartXY(bool v) override;
    void showCounterPartXZ(bool v) override;
    void showCounterPartYZ(bool) override {}
    void showSampleXY(bool v) override;
    void showSampleXZ(bool) override {}
    void showSampleYZ(bool) override {}
    void showFullSampleXY(bool v) override;
    void showHalfSampleXY(bool v) override;
    void setFrame(int n) override;
    void selectFieldValue(int n) override;
    void movePinX(double v) override;
    void movePinY(double v) override;
    void movePinZ(double v) override;
    void setPinX(double v) override;
    void setPinY(double v) override;
    void setPinZ(double v) override;
    void showPin(bool v) override;
    void* getOwnerComponent() override { return this; }

    // Playback of the field's steps, one step a tick (the view's 500 ms
    // timer). Forward counts the step down from N to 0, backward (a cube's
    // tomography sweep) counts it up.
    bool endless = false;
    bool cubeField = false;
    TTomoPlane tomoPlane = TTomoPlane::None;
    std::array<int, 3> gridCounts{1, 1, 1}; // x, y and z point counts
    void play(bool aTomography);
    void playbackTick();
    void stopPlayback() { fPlaying = false; }
    // Step N shown, the counter at N.
    void resetPlayback();
    bool playing() const { return fPlaying; }
    bool playingForward() const { return fForward; }

    // The view vector (X, Y, Z in scene axes): the scene's rotation angles,
    // the field meshes' scale (every mesh takes that of the front XZ plane)
    // or the scene's position.
    std::array<double, 3> viewVector(TViewMode aMode) const;
    void applyViewVector(TViewMode aMode, const std::array<double, 3>& aV);
    // Every axis of the meshes' scale times aFactor (the mouse wheel), with no
    // floor.
    void scaleView(double aFactor);

private:
    void changed();
    void meshesScaled();
    void stepDone();
    void advanceStep(bool aForward);
    void playbackStep();
    bool isTomographySweepDone() const;

    std::map<std::string, TSceneNode> fNodes;
    int fLastStep = 0;
    int fAniStep = 0;
    int fAniSubframe = 0;
    int fMaxAniSubFrames = 1;
    std::string fHeadline;
    std::string fForceBarText;
    bool fContour = false;
    bool fShowMax = false;
    int fValueIndex = 9;
    bool fPlaying = false;
    bool fForward = true;
    std::shared_ptr<IDropletExtension3D> fDroplet;
    std::shared_ptr<IRepeatedImpactExtension> fImpacts;
    double fStepDepthOffset = 0;
    std::array<double, 3> fMeshScale{1, 1, 1};
    bool fMeshScaleSet = false;
};

// The edits' texts (X, the field's y along Z, and Y) read in either decimal
// format; all three must be numbers before any is applied.
std::optional<std::array<double, 3>> readViewEdits(const std::string& aX, const std::string& aYAsZ,
                                                   const std::string& aZAsY);

// The view vector after a drag of (dx, dy) pixels from aV: "move" 1 per 10
// pixels, "rotate" 1 degree a pixel, "zoom" x 1.1 or x 0.9 a move with a floor
// of 0.1. The left button moves Y with dy, the right button Z; the middle
// button changes nothing.
std::array<double, 3> dragViewVector(TViewMode aMode, TDragButton aButton, const std::array<double, 3>& aV,
                                     double aDx, double aDy);

} // namespace lamivex
