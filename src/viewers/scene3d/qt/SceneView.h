#pragma once
// The 3D scene: indexed triangle meshes coloured through a 1 x 1000 colour
// texture (or a picture), without lighting, on black, in an OpenGL 3.3 core
// context. Opaque meshes are drawn first, then transparent ones back to front
// without depth writes. The headline is painted over the scene as plain text.
//
// Scene axes: X right, Y down (the field's depth), Z into the screen (the
// field's y).
//
// With a scene model, every mesh is placed by the scene node and by the node
// of its own name: position, rotation, scale, visibility and opacity. The
// field's meshes take the model's mesh scale, and the scene turns and scales
// about the centre of the field's box. The scene node's position counts a
// fifth of a scene unit per unit, so that the standard scripts' positions
// keep the field in view.
//
// The scene is drawn into a native OpenGL window inside the widget, so a
// frame is not composed with the rest of the form; the window hands its mouse
// and wheel events on to the widget, where event filters see them.
//
// The camera: 45 degrees angle of view at (0, -200, -200), turned 315
// degrees about X, so that it looks down at 45 degrees on the scene's origin,
// where the field's centre sits until the scene is moved.

#include "viewers/scene3d/DemoScenes.h"
#include "viewers/scene3d/PlaneMesh.h"
#include "viewers/scene3d/SceneModel.h"
#include "views/common/ColorScales.h"

#include <QFont>
#include <QImage>
#include <QMatrix4x4>
#include <QOpenGLFunctions_3_3_Core>
#include <QPointF>
#include <QRectF>
#include <QVector3D>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLPaintDevice;
class QOpenGLShaderProgram;
class QPainter;
class QWindow;

namespace lamivex {

class SceneWindow;

class SceneView : public QWidget, protected QOpenGLFunctions_3_3_Core {
    Q_OBJECT

public:
    explicit SceneView(QWidget* aParent = nullptr);
    ~SceneView() override;

    void setMeshes(std::vector<TMesh> aMeshes);
    // The nodes that place the meshes (not owned; null: drawn as built).
    void setSceneModel(const TSceneModel* aModel);
    const std::vector<TMesh>& meshes() const { return fMeshes; }
    void setColorTexture(const ScaleTexture& aTexture);
    // The picture of a key (a mesh's picture); a null image removes it. The
    // stage's pictures come with the stage.
    void setPicture(const std::string& aKey, const QImage& aImage);
    bool hasPicture(const std::string& aKey) const;
    // Opacity 0 ... 1 of every field mesh.
    void setOpacity(float aOpacity);
    float opacity() const { return fOpacity; }
    // A demonstration scene's meshes, labels, overlays and headline style
    // (not owned; null: none).
    void setStage(const TDemoStage* aStage);
    void setHeadline(const QString& aText);
    QString headline() const { return fHeadline; }
    // The field's box in the meshes' own coordinates (before their scale).
    void setFieldBox(const QVector3D& aLow, const QVector3D& aHigh);
    QVector3D fieldCentre() const { return (fBoxLow + fBoxHigh) / 2; }
    // Where a point of a field mesh (fieldMeshXZFront's node) lands on the
    // widget, in pixels from its top left corner.
    QPointF screenPoint(const QVector3D& aMeshPoint) const;
    // The matrix that takes a mesh's own coordinates to the view's clip space
    // (its scale, node and camera) at the view's size.
    QMatrix4x4 clipMatrix(const TMesh& aMesh) const;

    // Schedules a frame of the window, drawn when the events queued before it
    // are handled; asks before that frame is drawn add none.
    void update();
    // One frame rendered off screen at the view's size and read back.
    QImage grabFramebuffer();
    bool renderingAvailable() const { return fReady; }
    // The native window the scene is drawn into.
    QWindow* sceneWindow() const;
    // Frames drawn on screen so far.
    int framesShown() const { return fFramesShown; }
    static bool openGlAvailable();

private:
    friend class SceneWindow;
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ebo = 0;
        GLsizei count = 0;
    };
    // Makes the context current on the window, or off screen when the window
    // cannot show; the first time it sets up the shader and textures.
    bool makeCurrent();
    void initializeGl();
    void renderOnScreen();
    void paintFrame(const QSize& aPixels);
    void upload();
    void releaseGl();
    QMatrix4x4 viewProjection() const;
    // The camera the demonstration scenes' objects were placed for.
    QMatrix4x4 demoViewProjection() const;
    QMatrix4x4 meshTransform(const TMesh& aMesh) const;
    QVector3D meshScale(const TMesh& aMesh) const;
    bool meshShown(const TMesh& aMesh) const;
    float meshOpacity(const TMesh& aMesh) const;
    void paintStage(QPainter& aPainter) const;
    // The headline's box on the view, its alignment and its font.
    struct HeadlineLayout {
        QRectF box;
        int flags = 0;
        QFont font;
    };
    HeadlineLayout headlineLayout() const;
    // The headline drawn over the scene from a picture of its text, painted
    // again only when the text, its layout or the pixel ratio change.
    void drawHeadline(const QSize& aPixels);

    std::vector<TMesh> fMeshes;
    std::vector<TMesh> fDrawn; // the field's meshes and the stage's
    const TDemoStage* fStage = nullptr;
    int fStageVersion = -1;
    const TSceneModel* fModel = nullptr;
    std::vector<GpuMesh> fGpu;
    ScaleTexture fTexture;
    float fOpacity = 1.0F;
    QString fHeadline;
    QVector3D fBoxLow, fBoxHigh;
    bool fReady = false;
    bool fMeshesDirty = true;
    bool fTextureDirty = true;
    // Two programs: one for opaque meshes in the colour scale, which reads
    // the texture and nothing else per fragment, and one for pictures and
    // transparent meshes. Their uniforms are looked up once after the link.
    struct Shader {
        QOpenGLShaderProgram* program = nullptr;
        int tex = -1, mvp = -1, opacity = -1, scale = -1, picture = -1;
    };
    Shader fPlain, fFull;
    // The headline's picture: what it shows, where (framebuffer pixels from
    // the top left) and its texture; a quad program draws it.
    struct Headline {
        QString text;
        HeadlineLayout layout;
        qreal pixelRatio = 0;
        QRect pixels;
        GLuint tex = 0;
    } fHeadlinePicture;
    Shader fQuad;
    int fQuadRect = -1;
    GLuint fQuadVao = 0;
    GLuint fColorTex = 0;
    std::map<std::string, QImage> fPictures;
    std::map<std::string, GLuint> fPictureTex; // the pictures and the stage's
    bool fPicturesDirty = true;
    SceneWindow* fWindow = nullptr;
    QOpenGLContext* fContext = nullptr;
    QOffscreenSurface* fOffscreen = nullptr;
    // The text's paint device and its engine, kept from frame to frame.
    std::unique_ptr<QOpenGLPaintDevice> fPaintDevice;
    bool fGlTried = false;
    int fFramesShown = 0;
    bool fFramePending = false;
};

} // namespace lamivex
