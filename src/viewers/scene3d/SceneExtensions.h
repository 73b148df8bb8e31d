/*
 * Declares two interfaces through which TSceneModel hands animation events to an extension, plus
 * implementations with empty bodies that let the model call them without null checks. Data and
 * callbacks go in through initDroplets and prepareImpacts; the step offset comes back through an
 * output argument.
 */
#pragma once
// The two extension points of the 3D view for presentations this edition
// does not hold (droplets, repeated impacts), and their null objects, which
// the view uses when no real extension is set.

#include <functional>
#include <memory>
#include <string>

namespace lamivex {

class IQVField;
class TAnimationList;
class IAni3DScriptPlayer;
class TSceneModel;

using TShowFieldStepProc = std::function<void(int)>;
using TSetFrameProc = std::function<void(int)>;
using TFillDeformationProc = std::function<void()>;
using THeadlineProc = std::function<void(const std::string&)>;
using TProcessMessagesProc = std::function<void()>;

// The zeros matter: an extension that leaves the offset alone thereby asks for no shift.
struct TStepOffset {
    float fX = 0;
    float fY = 0;
};

// For each step shown, TSceneModel calls getStepOffset before its own step handler and stepShown
// after it.
class IDropletExtension3D {
public:
    virtual ~IDropletExtension3D() = default;
    // The model passes itself and callbacks bound to itself, so an implementation must not use
    // them after the model is gone.
    virtual void initDroplets(const TSceneModel* aLayout, const TAnimationList* aAnimationList,
                              const IQVField* aField, const IQVField* aDisplacementField,
                              const TShowFieldStepProc& aShowStep, const TSetFrameProc& aSetFrame,
                              const TFillDeformationProc& aFillDeformation, int aGreyTexture,
                              int aDropletTexture) = 0;
    virtual void playbackStarted(const THeadlineProc& aSetHeadline) = 0;
    virtual void setDrop() = 0;
    // The model passes its last step number as aStepCount: for steps 0 to 10 that is 10, not 11.
    virtual void stepShown(int aStep, int aStepCount) = 0;
    // Receives the mesh scale already multiplied by the scene node's scale.
    virtual void meshesScaled(double aX, double aY, double aZ) = 0;
    virtual void getStepOffset(TStepOffset& aOffset, int aStep, int aStepCount) = 0;
    virtual void moveDrop(IAni3DScriptPlayer& aPlayer, const TProcessMessagesProc& aProcessMessages,
                          const TProcessMessagesProc& aRepaint) = 0;
};

class IRepeatedImpactExtension {
public:
    virtual ~IRepeatedImpactExtension() = default;
    // TSceneModel calls this after initDroplets, with the same fields and animation list.
    virtual void prepareImpacts(const IQVField* aField, const IQVField* aDisplacementField,
                                const TAnimationList* aAnimationList) = 0;
};

// Every operation returns at once and touches nothing it is given.
class TNullDropletExtension : public IDropletExtension3D {
public:
    void initDroplets(const TSceneModel*, const TAnimationList*, const IQVField*, const IQVField*,
                      const TShowFieldStepProc&, const TSetFrameProc&, const TFillDeformationProc&, int,
                      int) override
    {
    }
    void playbackStarted(const THeadlineProc&) override {}
    void setDrop() override {}
    void stepShown(int, int) override {}
    void meshesScaled(double, double, double) override {}
    void getStepOffset(TStepOffset&, int, int) override {}
    void moveDrop(IAni3DScriptPlayer&, const TProcessMessagesProc&, const TProcessMessagesProc&) override {}
};

class TNullRepeatedImpactExtension : public IRepeatedImpactExtension {
public:
    void prepareImpacts(const IQVField*, const IQVField*, const TAnimationList*) override {}
};

} // namespace lamivex
