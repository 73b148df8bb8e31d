#pragma once
// The ray-cast volume of the tomography view: a 3D float texture coloured
// through a 1000-texel gamut texture, drawn with a back-face pass (exit
// points) and a front-face pass that marches front to back.
//
// Scene axes: X right, Y down, Z into the screen. The field's x runs along
// X, its depth z along Y and its y along Z. The camera sits relative to a
// parent at the origin and always looks at the volume's centre.

#include "viewers/tomography/TomographyView.h"
#include "views/common/ColorScales.h"

#include <QElapsedTimer>
#include <QMatrix4x4>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLWidget>
#include <QTimer>

#include <string>
#include <vector>

class QOpenGLShaderProgram;

namespace lamivex {

class VolumeView : public QOpenGLWidget, protected QOpenGLFunctions_3_3_Core {
    Q_OBJECT

public:
    // The most samples one ray takes: it bounds the work of a frame.
    static constexpr int kMaxRaySteps = 1024;
    static constexpr double kFrameSampleBudget = 268435456.0;
    // Lighting reads the gradients from a texture of 8 bytes per voxel up
    // to this many voxels and takes them from the samples beyond.
    static constexpr std::size_t kMaxGradientTextureVoxels = std::size_t(32) * 1024 * 1024;

    explicit VolumeView(QWidget* aParent = nullptr);
    ~VolumeView() override;

    // Samples with x outermost and z fastest; box edges along the field's
    // x, y and z in scene units. The view keeps its own copy.
    void setVolumeData(std::vector<float> aData, int aNx, int aNy, int aNz, double aBoxX, double aBoxY,
                       double aBoxZ);
    int volumeNx() const { return fNx; }
    int volumeNy() const { return fNy; }
    int volumeNz() const { return fNz; }
    void setGamutTexture(const ScaleTexture& aTexture);
    void setMaxGradientTextureVoxels(std::size_t aVoxels);

    const VolumeRenderParams& params() const { return fParams; }
    void setParams(const VolumeRenderParams& aParams);
    void setGamutMode(GamutMode aMode);
    void setClipPlane(float aX, float aY, float aZ, float aDistance);

    Vec3 cameraPosition() const { return fCamera; }
    void setCameraPosition(const Vec3& aPosition);
    // Euler angles in degrees about x, y and z.
    Vec3 rotationAngles() const { return fRotation; }
    void setRotationAngles(const Vec3& aAngles);
    void resetRotation() { setRotationAngles({}); }

    // The vertex user function of both face passes; a text that does not
    // compile falls back to the identity (see lastShaderError).
    void setVertexUserFunction(const std::string& aText);
    const std::string& vertexUserFunction() const { return fUserFunction; }
    // Time runs (and the view repaints at about 60 Hz) while this is on.
    void setMeasureTime(bool aOn);
    bool measuresTime() const { return fTimeRunning; }

    // Largest 3D texture side of the context (2048 before it exists).
    int max3DTextureSize() const { return fMax3DTextureSize; }
    // Whether a 3.3 core context with working shaders exists.
    bool renderingAvailable() const { return fReady; }
    const QString& lastShaderError() const { return fShaderError; }

    // The viewport as a picture, saved by extension (".jpg" a JPEG).
    bool saveScreenshot(const QString& aFileName);

    static QColor backgroundColour() { return QColor(255, 250, 250); }
    // Whether the platform can show an OpenGL widget with a 3.3 core context.
    // A window must not hold a volume view where it cannot.
    static bool openGlAvailable();

protected:
    void initializeGL() override;
    void resizeGL(int aW, int aH) override;
    void paintGL() override;

private:
    bool buildPrograms();
    QOpenGLShaderProgram* buildProgram(const std::string& aUserFunction, const QByteArray& aFragment);
    QOpenGLShaderProgram* frontProgram();
    int frontVariant() const;
    void uploadGradients();
    void deletePrograms();
    void uploadVolume();
    void uploadGamut();
    void ensureExitTarget(int aW, int aH);
    QMatrix4x4 modelMatrix() const;
    QMatrix4x4 viewMatrix() const;
    QMatrix4x4 projectionMatrix() const;
    void releaseGl();

    std::vector<float> fData;
    int fNx = 0, fNy = 0, fNz = 0;
    double fBox[3] = {20, 20, 20};
    std::vector<AlphaColor> fGamut;
    VolumeRenderParams fParams;
    Vec3 fCamera{0, 0, -45};
    Vec3 fRotation;
    std::string fUserFunction;
    QString fShaderError;
    bool fTimeRunning = false;
    QElapsedTimer fClock;
    double fTimeOffset = 0;
    QTimer fFrameTimer;
    QMetaObject::Connection fContextGone;

    bool fReady = false;
    bool fVolumeDirty = true;
    bool fGamutDirty = true;
    bool fGradientsDirty = true;
    std::size_t fMaxGradientVoxels = kMaxGradientTextureVoxels;
    bool fProgramsDirty = true;
    int fMax3DTextureSize = 2048;
    QOpenGLShaderProgram* fBackProgram = nullptr;
    // The march per frontFragment variant, each built when first drawn.
    QOpenGLShaderProgram* fFrontPrograms[3] = {nullptr, nullptr, nullptr};
    std::string fBuiltUserFunction; // the vertex function the programs hold
    GLuint fVao = 0, fVbo = 0, fEbo = 0;
    GLuint fVolumeTex = 0, fGradientTex = 0, fGamutTex = 0;
    GLuint fExitFbo = 0, fExitTex = 0;
    int fExitW = 0, fExitH = 0;
};

} // namespace lamivex
