/*
 * Draws the field's meshes, a demonstration stage and the headline with OpenGL 3.3 in a native
 * window embedded in a widget. Setters store data, raise dirty flags where GPU copies depend on
 * it, and ask for a frame; the window's expose and update events then call renderOnScreen. That
 * makes the context current, building the shaders on first use, and hands over to paintFrame,
 * which uploads what is dirty before it draws. grabFramebuffer takes the same path into an
 * offscreen framebuffer. The scene model and the stage are held by pointer and read at drawing
 * time, so they must outlive their use here.
 */
#include "viewers/scene3d/qt/SceneView.h"

#include <QCoreApplication>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLPaintDevice>
#include <QOpenGLShaderProgram>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVector4D>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <numbers>

namespace lamivex {

namespace {

// Locations 0 and 1 must match the attribute pointers set in upload. The mesh scale is applied
// here, ahead of uMvp, so the matrix from meshTransform works on positions that are already
// scaled.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
uniform mat4 uMvp;
uniform vec3 uScale;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uMvp * vec4(aPos * uScale, 1.0);
}
)";

// Opaque meshes in the colour scale.
const char* kPlainFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    fragColor = texture(uTex, vec2(0.5, vUv.y));
}
)";

// Pictures, and meshes seen through.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
uniform float uOpacity;
uniform int uPicture;
out vec4 fragColor;
void main() {
    // one texture read per fragment: the place is chosen, not the read
    vec4 c = texture(uTex, uPicture != 0 ? vUv : vec2(0.5, vUv.y));
    fragColor = vec4(c.rgb, c.a * uOpacity);
}
)";

// A picture over the scene: a quad at uRect (left, top, right, bottom in
// clip space) showing a premultiplied texture, its first row at the top.
const char* kQuadVertex = R"(#version 330 core
uniform vec4 uRect;
out vec2 vUv;
void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    vUv = corner;
    gl_Position = vec4(mix(uRect.xy, uRect.zw, corner), 0.0, 1.0);
}
)";

// The texel goes out unchanged because its colour is already multiplied by its alpha; drawHeadline
// blends it with a source factor of one to suit.
const char* kQuadFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
    fragColor = texture(uTex, vUv);
}
)";

// The probe, the window and the drawing context share this format; makeCurrent needs the context
// and the window to be compatible.
QSurfaceFormat sceneFormat()
{
    QSurfaceFormat f;
    f.setVersion(3, 3);
    f.setProfile(QSurfaceFormat::CoreProfile);
    f.setDepthBufferSize(24);
    return f;
}

// Scene units per unit of a demonstration mesh, applied outermost in meshTransform: a plate 12
// units wide becomes 5.4 wide.
constexpr float kDemoUnit = 0.45F;
// Scene units per unit of a field mesh at the scene's initial scale: a field
// nine mesh units wide fills most of the camera's view.
constexpr float kMeshUnit = 23.0F;
// Scene units per unit of the scene's position (scripts, view edits): the
// standard scripts' positions (x -17 ... -47, y -205) keep the field in view.
constexpr float kPositionUnit = 0.2F;

// The centre of a mesh's positions, scaled.
QVector3D meshCentre(const TMesh& m, const QVector3D& aScale)
{
    // Starts as the zero vector, which is also the answer for a mesh without vertices and keeps
    // the division below from dividing by zero.
    QVector3D c;
    const std::size_t n = m.vertexCount();
    if (n == 0)
        return c;
    // Positions lie flat as x, y, z: vertex 2 is read from indices 6, 7 and 8.
    for (std::size_t i = 0; i < n; ++i)
        c += QVector3D(m.positions[3 * i], m.positions[3 * i + 1], m.positions[3 * i + 2]);
    c /= static_cast<float>(n);
    return c * aScale;
}

} // namespace

bool SceneView::openGlAvailable()
{
    // The static initialiser runs once, so the cost of creating a trial context is paid on the
    // first call and later calls return the stored answer.
    static const bool available = [] {
        const QString platform = QGuiApplication::platformName();
        if (platform == "offscreen" || platform == "minimal")
            return false;
        // A context may be created with a lower version than was asked for, so the version it
        // really got is checked as well.
        QOpenGLContext probe;
        probe.setFormat(sceneFormat());
        return probe.create() && probe.format().version() >= qMakePair(3, 3);
    }();
    return available;
}

// The native window the scene is drawn into. It renders on expose and on
// update requests, and hands mouse and wheel events to the view widget at the
// same positions (the window fills the widget).
class SceneWindow : public QWindow {
public:
    explicit SceneWindow(SceneView& aView) : fView(aView)
    {
        // Surface type and format have to be set before the native window is created, as they are
        // fixed at that moment.
        setSurfaceType(QSurface::OpenGLSurface);
        setFormat(sceneFormat());
    }

protected:
    void exposeEvent(QExposeEvent*) override
    {
        // Expose events also arrive when the window becomes hidden; there is nothing to draw to
        // then.
        if (isExposed())
            fView.renderOnScreen();
    }
    bool event(QEvent* aEvent) override
    {
        switch (aEvent->type()) {
        case QEvent::UpdateRequest:
            // Cleared before drawing, so that an update() asked for while this frame is drawn
            // queues another one instead of being swallowed.
            fView.fFramePending = false;
            fView.renderOnScreen();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            const auto* e = static_cast<QMouseEvent*>(aEvent);
            // The view gets its own copy, since the original is being delivered to this window.
            // sendEvent returns after the view has handled it, so a copy on the stack lives long
            // enough.
            QMouseEvent copy(e->type(), e->position(), e->scenePosition(), e->globalPosition(), e->button(),
                             e->buttons(), e->modifiers());
            QCoreApplication::sendEvent(&fView, &copy);
            return true;
        }
        case QEvent::Wheel: {
            const auto* e = static_cast<QWheelEvent*>(aEvent);
            QWheelEvent copy(e->position(), e->globalPosition(), e->pixelDelta(), e->angleDelta(),
                             e->buttons(), e->modifiers(), e->phase(), e->inverted());
            QCoreApplication::sendEvent(&fView, &copy);
            return true;
        }
        // Other events, the expose event among them, need QWindow's own handling, which calls
        // exposeEvent.
        default:
            return QWindow::event(aEvent);
        }
    }

private:
    SceneView& fView;
};

SceneView::SceneView(QWidget* aParent) : QWidget(aParent)
{
    setMinimumSize(200, 150);
    // A rainbow scale from the start gives the first upload valid colours even when no
    // setColorTexture call came before it.
    fTexture = createTextures(TColorScaleRainbowFMX(), false).texture;
    fWindow = new SceneWindow(*this);
    // The container takes ownership of the window, and the view owns the container as its parent.
    QWidget* container = QWidget::createWindowContainer(fWindow, this);
    container->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(container);
}

// The context, its offscreen surface and the shader program are children of
// the view, deleted in that order once the OpenGL function base is gone: the
// context frees the function tables only when nothing refers to them any
// more. The context is not shared: its buffers and textures go with it, and
// the program, deleted after it, has nothing left to free.
SceneView::~SceneView()
{
    // The paint engine frees its buffers in its context.
    if (fPaintDevice && makeCurrent())
        fPaintDevice.reset();
}

QWindow* SceneView::sceneWindow() const
{
    return fWindow;
}

// The frame is drawn as soon as the events before it are handled, as a
// widget's update is: QWindow::requestUpdate would hold each frame back by the
// platform's idle time (5 ms), a frame rate cap of its own. Asks between two
// frames give one frame.
void SceneView::update()
{
    // A request while hidden can be dropped: the data and dirty flags stay in the members, and the
    // expose event draws them when the window appears.
    if (!fWindow->isExposed() || fFramePending)
        return;
    fFramePending = true;
    // The event queue takes ownership of the event. With low priority it waits behind normal
    // events already posted, so several setter calls in a row end in one frame.
    QCoreApplication::postEvent(fWindow, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

// Creates the context on the first call and prefers the window as its surface, with an offscreen
// surface as fallback. True means a context is current, not that the shaders were built; callers
// that need those check fReady too.
bool SceneView::makeCurrent()
{
    if (!fContext) {
        // Creation is tried once. After a failure fContext is null again and this flag makes later
        // calls return at once.
        if (fGlTried)
            return false;
        fGlTried = true;
        fContext = new QOpenGLContext(this);
        fContext->setFormat(sceneFormat());
        if (!fContext->create()) {
            delete fContext;
            fContext = nullptr;
            return false;
        }
    }
    // The platform handle is null until the native window exists. A picture grabbed before the
    // view was first shown therefore goes through the offscreen surface.
    bool current = fWindow->handle() && fContext->makeCurrent(fWindow);
    if (!current) {
        if (!fOffscreen) {
            fOffscreen = new QOffscreenSurface(nullptr, this);
            // Takes the format the context really obtained, which may differ from the requested
            // one, so that the two match.
            fOffscreen->setFormat(fContext->format());
            fOffscreen->create();
        }
        current = fContext->makeCurrent(fOffscreen);
    }
    // Runs after the first success, and again after releaseGl, which clears both fReady and the
    // programs.
    if (current && !fReady && !fFull.program)
        initializeGl();
    return current;
}

void SceneView::renderOnScreen()
{
    if (!fWindow->isExposed() || !makeCurrent())
        return;
    // QWindow sizes are in logical pixels while the viewport needs device pixels: 800 x 600 at a
    // ratio of 1.5 gives 1200 x 900.
    const QSize pixels = fWindow->size() * fWindow->devicePixelRatio();
    // Bound explicitly, because another framebuffer may still be bound from earlier work and the
    // default one need not have the number 0.
    glBindFramebuffer(GL_FRAMEBUFFER, fContext->defaultFramebufferObject());
    paintFrame(pixels);
    fContext->swapBuffers(fWindow);
    // Counts frames swapped to the window; grabbed pictures do not pass through here.
    ++fFramesShown;
}

// Renders the frame at the widget's device pixel size into a framebuffer object and returns it as
// RGB32. Without a context or shaders the result is a null image.
QImage SceneView::grabFramebuffer()
{
    if (!makeCurrent() || !fReady)
        return {};
    const QSize pixels = size() * devicePixelRatioF();
    QOpenGLFramebufferObjectFormat format;
    // The depth part serves the scene's depth test, the stencil part the QPainter that paintFrame
    // may start for the stage.
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    QOpenGLFramebufferObject fbo(pixels, format);
    fbo.bind();
    paintFrame(pixels);
    // The scene is opaque: alpha is what blending left, not coverage.
    QImage image = fbo.toImage();
    fbo.release();
    // Relabelling keeps the colour bytes as they are, whereas converting from a premultiplied
    // format would divide them by the alpha left over from blending.
    if (image.format() == QImage::Format_RGBA8888_Premultiplied || image.format() == QImage::Format_RGBA8888)
        image.reinterpretAsFormat(QImage::Format_RGBX8888);
    else if (image.hasAlphaChannel())
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image.convertToFormat(QImage::Format_RGB32);
}

void SceneView::setMeshes(std::vector<TMesh> aMeshes)
{
    // The GPU buffers are not touched here because no context need be current; upload rebuilds
    // them in the next frame.
    fMeshes = std::move(aMeshes);
    fMeshesDirty = true;
    update();
}

void SceneView::setSceneModel(const TSceneModel* aModel)
{
    // Kept as a pointer and not owned. Nodes are read while drawing, so a new model needs a frame
    // but no upload; with null the default scene scale applies.
    fModel = aModel;
    update();
}

void SceneView::setColorTexture(const ScaleTexture& aTexture)
{
    fTexture = aTexture;
    fTextureDirty = true;
    update();
}

void SceneView::setOpacity(float aOpacity)
{
    fOpacity = std::clamp(aOpacity, 0.0F, 1.0F);
    update();
}

void SceneView::setHeadline(const QString& aText)
{
    fHeadline = aText;
    update();
}

void SceneView::setPicture(const std::string& aKey, const QImage& aImage)
{
    // A null image removes the picture. Others are converted to RGBA bytes, the layout upload
    // copies with four bytes to a pixel.
    if (aImage.isNull())
        fPictures.erase(aKey);
    else
        fPictures[aKey] = aImage.convertToFormat(QImage::Format_RGBA8888);
    fPicturesDirty = true;
    update();
}

bool SceneView::hasPicture(const std::string& aKey) const
{
    // A mesh without a picture has an empty key, which counts as no picture. Stage pictures are
    // looked up as well as those set on the view.
    return !aKey.empty() && (fPictures.count(aKey) != 0 || (fStage && fStage->pictures.count(aKey) != 0));
}

void SceneView::setFieldBox(const QVector3D& aLow, const QVector3D& aHigh)
{
    fBoxLow = aLow;
    fBoxHigh = aHigh;
    update();
}

QPointF SceneView::screenPoint(const QVector3D& aMeshPoint) const
{
    TMesh m;
    m.name = TSceneModel::kFieldXZ;
    const QVector3D s = meshScale(m);
    // map divides by w, so the result lies between -1 and 1 for points in view.
    const QVector3D ndc = (viewProjection() * meshTransform(m)).map(aMeshPoint * s);
    // Gives logical widget pixels with y pointing down: in a view 400 x 300, x 0.5 becomes (1.5 /
    // 2) * 400 = 300, and y 1 becomes 0, the top edge.
    return {(ndc.x() + 1) / 2 * width(), (1 - ndc.y()) / 2 * height()};
}

// The whole way from a raw mesh position to clip space. It has to match the camera choice and
// transform in paintFrame, with the mesh scale folded in where the shader takes it separately as
// uScale.
QMatrix4x4 SceneView::clipMatrix(const TMesh& aMesh) const
{
    QMatrix4x4 m =
        (fModel && !aMesh.inLayout ? demoViewProjection() : viewProjection()) * meshTransform(aMesh);
    m.scale(meshScale(aMesh));
    return m;
}

void SceneView::releaseGl()
{
    // The glDelete calls below act on the current context, so the view's context must be current
    // when this runs with fReady set.
    if (!fReady)
        return;
    for (GpuMesh& g : fGpu) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ebo);
    }
    fGpu.clear();
    glDeleteTextures(1, &fColorTex);
    for (auto& [key, tex] : fPictureTex)
        glDeleteTextures(1, &tex);
    fPictureTex.clear();
    glDeleteTextures(1, &fHeadlinePicture.tex);
    // Clearing the stored text and layout along with the texture makes drawHeadline paint the
    // headline anew for the next context.
    fHeadlinePicture = Headline{};
    glDeleteVertexArrays(1, &fQuadVao);
    fQuadVao = 0;
    for (Shader* shader : {&fPlain, &fFull, &fQuad}) {
        delete shader->program;
        *shader = Shader{};
    }
    fReady = false;
}

// Needs a current context. It either builds all three programs and sets fReady, or leaves none
// behind; paintFrame then shows a message in place of the scene.
void SceneView::initializeGl()
{
    // The function table must be resolved before the first gl call of this class.
    if (fContext->format().version() < qMakePair(3, 3) || !initializeOpenGLFunctions())
        return;
    const auto build = [this](const char* aFragment, const char* aVertex = kVertex) {
        Shader shader;
        // Held by the unique_ptr until linking succeeds, so an early return deletes a failed
        // program and hands back a Shader whose program is null.
        auto program = std::make_unique<QOpenGLShaderProgram>(this);
        if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, aVertex) ||
            !program->addShaderFromSourceCode(QOpenGLShader::Fragment, aFragment) || !program->link())
            return shader;
        // A uniform that a shader does not have yields -1; the plain shader, for instance, has no
        // uOpacity.
        shader.tex = program->uniformLocation("uTex");
        shader.mvp = program->uniformLocation("uMvp");
        shader.opacity = program->uniformLocation("uOpacity");
        shader.scale = program->uniformLocation("uScale");
        shader.picture = program->uniformLocation("uPicture");
        shader.program = program.release();
        return shader;
    };
    fFull = build(kFragment);
    fPlain = build(kPlainFragment);
    fQuad = build(kQuadFragment, kQuadVertex);
    if (!fFull.program || !fPlain.program || !fQuad.program) {
        // If one program is missing, the others are deleted too, so no half-built set remains when
        // fReady is false.
        for (Shader* shader : {&fPlain, &fFull, &fQuad}) {
            delete shader->program;
            *shader = Shader{};
        }
        return;
    }
    fQuadRect = fQuad.program->uniformLocation("uRect");
    // The quad has no vertex buffer, but a core profile refuses to draw without a bound vertex
    // array.
    glGenVertexArrays(1, &fQuadVao);
    glGenTextures(1, &fColorTex);
    fReady = true;
    // The GL objects are new and empty, so everything held in memory has to be uploaded in the
    // first frame.
    fMeshesDirty = fTextureDirty = fPicturesDirty = true;
}

// Brings the GPU copies up to date: colour scale, pictures, then mesh buffers. Needs the context
// current and fReady set. Each part clears its own flag, so a frame in which only a node moved
// uploads nothing.
void SceneView::upload()
{
    if (fTextureDirty) {
        fTextureDirty = false;
        std::vector<unsigned char> rgba;
        rgba.reserve(fTexture.pixels.size() * 4);
        // Colours are packed as 0xAARRGGBB and written as R, G, B, A bytes: 0xFF204060 becomes 20,
        // 40, 60, FF.
        for (const AlphaColor& c : fTexture.pixels) {
            rgba.push_back(static_cast<unsigned char>((c >> 16) & 0xFF));
            rgba.push_back(static_cast<unsigned char>((c >> 8) & 0xFF));
            rgba.push_back(static_cast<unsigned char>(c & 0xFF));
            rgba.push_back(static_cast<unsigned char>((c >> 24) & 0xFF));
        }
        glBindTexture(GL_TEXTURE_2D, fColorTex);
        // The size is at least 1 x 1, so an empty scale still defines a texture.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, std::max(1, fTexture.width), std::max(1, fTexture.height), 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, rgba.empty() ? nullptr : rgba.data());
        // Nearest sampling keeps neighbouring steps of the scale from blending into each other. A
        // filter without mipmaps is also required, because no mipmap levels are uploaded.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // A stage that changed its version causes both its meshes and its pictures to be rebuilt. The
    // version is recorded further down, in the mesh part, which this flag is sure to reach.
    if (fStage && fStage->version != fStageVersion)
        fMeshesDirty = fPicturesDirty = true;
    if (fPicturesDirty) {
        fPicturesDirty = false;
        for (auto& [key, tex] : fPictureTex)
            glDeleteTextures(1, &tex);
        fPictureTex.clear();
        // The first row of a picture is its top: texture coordinate v 0.
        const auto add = [this](const std::string& aKey, int aW, int aH, const void* aRgba) {
            GLuint tex = 0;
            glGenTextures(1, &tex);
            glBindTexture(GL_TEXTURE_2D, tex);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, aW, aH, 0, GL_RGBA, GL_UNSIGNED_BYTE, aRgba);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            fPictureTex[aKey] = tex;
        };
        for (const auto& [key, image] : fPictures) {
            // Rows packed without padding.
            std::vector<unsigned char> rgba(std::size_t(image.width()) * std::size_t(image.height()) * 4);
            for (int y = 0; y < image.height(); ++y)
                std::copy_n(image.constScanLine(y), std::size_t(image.width()) * 4,
                            rgba.begin() + long(std::size_t(y) * std::size_t(image.width()) * 4));
            add(key, image.width(), image.height(), rgba.data());
        }
        if (fStage)
            for (const auto& [key, picture] : fStage->pictures) {
                std::vector<unsigned char> rgba;
                rgba.reserve(picture.argb.size() * 4);
                for (std::uint32_t c : picture.argb)
                    rgba.insert(rgba.end(), {static_cast<unsigned char>((c >> 16) & 0xFF),
                                             static_cast<unsigned char>((c >> 8) & 0xFF),
                                             static_cast<unsigned char>(c & 0xFF),
                                             static_cast<unsigned char>((c >> 24) & 0xFF)});
                // Pictures set on the view were added first and win over a stage picture with the
                // same key. A stage picture without pixels gets no texture.
                if (!rgba.empty() && fPictureTex.count(key) == 0)
                    add(key, picture.width, picture.height, rgba.data());
            }
    }
    if (!fMeshesDirty)
        return;
    fMeshesDirty = false;
    // The view's meshes come first, the stage's after them. fGpu is filled in the same order, and
    // paintFrame relies on index i meaning the same mesh in both.
    fDrawn = fMeshes;
    if (fStage) {
        fStageVersion = fStage->version;
        fDrawn.insert(fDrawn.end(), fStage->meshes.begin(), fStage->meshes.end());
    }
    for (GpuMesh& g : fGpu) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ebo);
    }
    fGpu.assign(fDrawn.size(), GpuMesh{});
    for (std::size_t i = 0; i < fDrawn.size(); ++i) {
        const TMesh& m = fDrawn[i];
        GpuMesh& g = fGpu[i];
        const std::size_t n = m.vertexCount();
        std::vector<float> interleaved;
        // Five floats to a vertex: x, y, z, u, v. The stride is thus 20 bytes and the texture
        // coordinate starts at byte 12.
        interleaved.reserve(n * 5);
        for (std::size_t v = 0; v < n; ++v) {
            interleaved.insert(interleaved.end(), m.positions.begin() + long(3 * v),
                               m.positions.begin() + long(3 * v + 3));
            // A vertex beyond the end of the uv list gets 0, 0: vertex 2 needs indices 4 and 5,
            // hence at least six values.
            interleaved.push_back(2 * v + 1 < m.uv.size() ? m.uv[2 * v] : 0.0F);
            interleaved.push_back(2 * v + 1 < m.uv.size() ? m.uv[2 * v + 1] : 0.0F);
        }
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(interleaved.size() * sizeof(float)), interleaved.data(),
                     GL_STATIC_DRAW);
        // The vertex array records this binding, so it must be made while g.vao is bound. That
        // lets the draw code bind the vertex array alone.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices.size() * sizeof(std::uint32_t)),
                     m.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float),
                              reinterpret_cast<const void*>(3 * sizeof(float)));
        glBindVertexArray(0);
        g.count = GLsizei(m.indices.size());
    }
}

QMatrix4x4 SceneView::viewProjection() const
{
    QMatrix4x4 p;
    // The lower bound of 1 keeps the aspect ratio finite and above zero for a view without size.
    p.perspective(45.0F, float(std::max(1, width())) / float(std::max(1, height())), 1.0F, 4000.0F);
    // The scene's Y points down and its Z into the screen: turned half round
    // about X, the camera at (0, -200, -200) sits at (0, 200, 200), its up
    // turned by the same 45 degrees.
    QMatrix4x4 v;
    // The camera looks along (0, -1, -1), and the up vector (0, 1, -1) is perpendicular to it. Its
    // distance from the origin is about 283, well inside the clipping range of 1 to 4000.
    v.lookAt(QVector3D(0, 200, 200), QVector3D(0, 0, 0), QVector3D(0, 1, -1).normalized());
    v.scale(1, -1, -1);
    return p * v;
}

QMatrix4x4 SceneView::demoViewProjection() const
{
    QMatrix4x4 p;
    p.perspective(40.0F, float(std::max(1, width())) / float(std::max(1, height())), 0.1F, 200.0F);
    QMatrix4x4 v;
    // Points pass through these steps from the last to the first: mirrored in y, turned about Y,
    // tilted about X, then moved 14 units away. The point (0, 1, 0) becomes (0, -1, 0), tilts to
    // (0, -0.87, -0.5) and ends 14.5 in front of the camera.
    v.translate(0, 0, -14.0F);
    v.rotate(30.0F, 1, 0, 0);
    v.rotate(145.0F, 0, 1, 0);
    v.scale(1, -1, 1);
    return p * v;
}

QVector3D SceneView::meshScale(const TMesh& aMesh) const
{
    // A scale set in the model replaces the mesh's own, but just for meshes of the layout;
    // demonstration meshes keep theirs.
    if (fModel && aMesh.inLayout && fModel->meshScaleSet()) {
        const auto& s = fModel->meshScale();
        return {float(s[0]), float(s[1]), float(s[2])};
    }
    return {aMesh.scale[0], aMesh.scale[1], aMesh.scale[2]};
}

// The node transform of a mesh: the scene node about the field's centre,
// then the mesh's own node.
QMatrix4x4 SceneView::meshTransform(const TMesh& aMesh) const
{
    QMatrix4x4 t;
    // Each call multiplies from the right, so a point is first scaled, then turned about Z, Y and
    // X, and moved last. Changing the order would make the rotation swing the position or the
    // scale shear the turned mesh.
    const auto apply = [&t](const TSceneNode& n) {
        t.translate(float(n.position[0]), float(n.position[1]), float(n.position[2]));
        t.rotate(float(n.rotation[0]), 1, 0, 0);
        t.rotate(float(n.rotation[1]), 0, 1, 0);
        t.rotate(float(n.rotation[2]), 0, 0, 1);
        t.scale(float(n.scale[0]), float(n.scale[1]), float(n.scale[2]));
    };
    if (fModel && !aMesh.inLayout) {
        // A demonstration scene's units: a 12-unit plate fills about half of
        // the view.
        t.scale(kDemoUnit);
        apply(fModel->node(aMesh.name));
        return t;
    }
    // Read once from a fresh model, so that a view without a model shows the field at the scene's
    // initial scale.
    static const std::array<double, 3> kSceneScale = TSceneModel().node(TSceneModel::kScene).scale;
    TSceneNode scene;
    scene.scale = kSceneScale;
    if (fModel)
        scene = fModel->node(TSceneModel::kScene);
    // A node scale of 0.1 gives 0.1 * 10 * 23 = 23 scene units for one mesh unit.
    scene.scale = {scene.scale[0] * 10 * kMeshUnit, scene.scale[1] * 10 * kMeshUnit,
                   scene.scale[2] * 10 * kMeshUnit};
    // The scripts' y of -205 becomes -41 scene units.
    for (double& p : scene.position)
        p *= kPositionUnit;
    apply(scene);
    TMesh field;
    field.name = TSceneModel::kFieldXZ;
    // Moves the field's centre to the scene node's origin, so that scene rotation and scale act
    // about the centre. The centre takes the mesh scale because the shader has already scaled the
    // positions that meet this matrix.
    t.translate(-fieldCentre() * meshScale(field));
    if (fModel)
        apply(fModel->node(aMesh.name));
    return t;
}

bool SceneView::meshShown(const TMesh& aMesh) const
{
    // A mesh must have something to show: the colour scale or a picture that is present.
    if (!aMesh.visible || (!aMesh.coloured && !hasPicture(aMesh.picture)))
        return false;
    if (fModel && !aMesh.inLayout)
        return fModel->node(aMesh.name).visible;
    // In the layout, hiding the scene node hides its meshes whatever their own nodes say.
    return !fModel || (fModel->node(TSceneModel::kScene).visible && fModel->node(aMesh.name).visible);
}

float SceneView::meshOpacity(const TMesh& aMesh) const
{
    // Demonstration meshes follow their own node and are not affected by setOpacity or the scene
    // node.
    if (fModel && !aMesh.inLayout)
        return std::clamp(float(fModel->node(aMesh.name).opacity), 0.0F, 1.0F);
    double o = fOpacity;
    // The factors multiply: a view opacity of 0.5 and a scene node at 0.8 give 0.4 for a mesh
    // whose own node is at 1.
    if (fModel)
        o *= fModel->node(TSceneModel::kScene).opacity * fModel->node(aMesh.name).opacity;
    return std::clamp(float(o), 0.0F, 1.0F);
}

// Draws into whichever framebuffer the caller has bound, with the context current: first the
// scene, then the stage's drawings, the headline on top.
void SceneView::paintFrame(const QSize& aPixels)
{
    glViewport(0, 0, aPixels.width(), aPixels.height());
    // A QPainter used in the last frame may have changed these states. glClear obeys the scissor
    // box and the depth mask, so they are reset before it.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (fReady) {
        upload();
        glEnable(GL_DEPTH_TEST);
        // Planes are looked at from both sides, and the mirroring in the demonstration camera
        // reverses the winding, so back faces must be drawn.
        glDisable(GL_CULL_FACE);
        const QMatrix4x4 vp = viewProjection();
        const QMatrix4x4 demoVp = demoViewProjection();
        const auto mvp = [&](const TMesh& m) {
            return (fModel && !m.inLayout ? demoVp : vp) * meshTransform(m);
        };
        glActiveTexture(GL_TEXTURE0);
        // Opaque meshes first, then the transparent ones back to front by the
        // depth of their centres, without depth writes.
        std::vector<std::size_t> opaque, transparent;
        std::vector<float> opacity(fDrawn.size(), 1.0F);
        for (std::size_t i = 0; i < fDrawn.size(); ++i) {
            if (!meshShown(fDrawn[i]) || fGpu[i].count == 0)
                continue;
            opacity[i] = meshOpacity(fDrawn[i]);
            (opacity[i] < 1.0F ? transparent : opaque).push_back(i);
        }
        // The depth after projection, where a larger value is farther away.
        const auto depth = [&](std::size_t i) {
            return mvp(fDrawn[i]).map(meshCentre(fDrawn[i], meshScale(fDrawn[i]))).z();
        };
        // Far ones first: blending mixes a surface with what is already drawn, so the nearer one
        // has to come later.
        std::sort(transparent.begin(), transparent.end(),
                  [&](std::size_t a, std::size_t b) { return depth(a) > depth(b); });
        // Remembers the bound program across both passes, so that a run of meshes with the same
        // shader binds it once.
        const Shader* bound = nullptr;
        const auto draw = [&](std::size_t i) {
            const TMesh& m = fDrawn[i];
            // A coloured mesh ignores its picture key and takes the colour scale.
            const auto picture = m.coloured ? fPictureTex.end() : fPictureTex.find(m.picture);
            const bool hasPicture = picture != fPictureTex.end();
            const Shader& shader = hasPicture || opacity[i] < 1.0F ? fFull : fPlain;
            if (bound != &shader) {
                shader.program->bind();
                shader.program->setUniformValue(shader.tex, 0);
                bound = &shader;
            }
            shader.program->setUniformValue(shader.mvp, mvp(m));
            shader.program->setUniformValue(shader.scale, meshScale(m));
            // The plain shader has neither of these uniforms.
            if (&shader == &fFull) {
                shader.program->setUniformValue(shader.opacity, opacity[i]);
                shader.program->setUniformValue(shader.picture, hasPicture ? 1 : 0);
            }
            glBindTexture(GL_TEXTURE_2D, hasPicture ? picture->second : fColorTex);
            glBindVertexArray(fGpu[i].vao);
            glDrawElements(GL_TRIANGLES, fGpu[i].count, GL_UNSIGNED_INT, nullptr);
        };
        for (std::size_t i : opaque)
            draw(i);
        if (!transparent.empty()) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // Depth is still tested, so opaque meshes hide what lies behind them, but transparent
            // ones do not block each other.
            glDepthMask(GL_FALSE);
            for (std::size_t i : transparent)
                draw(i);
        }
        glBindVertexArray(0);
        // Restored so that the painter and the next frame's clear can write depth.
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        if (bound)
            bound->program->release();
    }
    // The drawings over the scene, into the bound framebuffer; the device and
    // its paint engine are kept from frame to frame. Without a stage to draw,
    // no painter is started.
    const bool drawings =
        fStage && (!fStage->overlays.empty() || !fStage->labels.empty() || !fStage->marker.empty());
    if (fReady && !drawings) {
        drawHeadline(aPixels);
        return;
    }
    if (!fPaintDevice)
        fPaintDevice = std::make_unique<QOpenGLPaintDevice>();
    // The device is sized in framebuffer pixels, and the ratio lets the painter work in the
    // widget's logical pixels.
    fPaintDevice->setSize(aPixels);
    fPaintDevice->setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(fPaintDevice.get());
    if (!fReady) {
        QFont font = painter.font();
        font.setPointSize(16);
        painter.setFont(font);
        painter.setPen(QColor(0xF0, 0xFF, 0xFF)); // azure
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         tr("No OpenGL 3.3 core context: the 3D scene cannot be shown."));
    }
    if (fStage)
        paintStage(painter);
    if (fReady) {
        // The painter must end before drawHeadline issues its own GL calls, as it may hold back
        // drawing and manages the GL state while active.
        painter.end();
        drawHeadline(aPixels);
        return;
    }
    // Without shaders there is no quad program, so the painter that wrote the message draws the
    // headline too.
    const HeadlineLayout h = headlineLayout();
    painter.setFont(h.font);
    painter.setPen(QColor(0xF0, 0xFF, 0xFF));
    painter.drawText(h.box, h.flags, fHeadline);
}

// Box, alignment and font of the headline in logical pixels. drawHeadline and the painter fallback
// in paintFrame share it, so both place the text alike.
SceneView::HeadlineLayout SceneView::headlineLayout() const
{
    QFont font; // the application's
    font.setPointSize(16);
    if (fStage && fStage->styled) {
        const THeadlineStyle& h = fStage->headline;
        // A pixel size must be above zero for QFont to accept it.
        font.setPixelSize(std::max(1, h.fontSize));
        // With a view 800 wide and margins of 10 and 20, the box starts at 10 and is 770 wide.
        return {QRectF(h.marginLeft, h.marginTop, width() - h.marginLeft - h.marginRight, h.height),
                int((h.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop) | Qt::TextWordWrap), font};
    }
    return {QRectF(0, 8, width(), 40), Qt::AlignHCenter | Qt::AlignTop, font};
}

// Keeps the painted headline as a texture and repaints it when its text, layout or pixel ratio
// changes; other frames just draw one quad. Needs the shaders built and the context current.
void SceneView::drawHeadline(const QSize& aPixels)
{
    if (fHeadline.isEmpty() || aPixels.isEmpty())
        return;
    const HeadlineLayout layout = headlineLayout();
    const qreal ratio = devicePixelRatioF();
    Headline& h = fHeadlinePicture;
    if (h.text != fHeadline || h.layout.box != layout.box || h.layout.flags != layout.flags ||
        h.layout.font != layout.font || h.pixelRatio != ratio) {
        h.text = fHeadline;
        h.layout = layout;
        h.pixelRatio = ratio;
        // Plain text: project and script text is never read as markup. The
        // box is painted at the framebuffer's pixels (drawText clips to it),
        // and the picture keeps the rows and columns the text covers.
        const QRect box(QPoint(qRound(layout.box.left() * ratio), qRound(layout.box.top() * ratio)),
                        QSize(std::max(0, qRound(layout.box.width() * ratio)),
                              std::max(0, qRound(layout.box.height() * ratio))));
        QImage picture;
        if (!box.isEmpty()) {
            picture = QImage(box.size(), QImage::Format_RGBA8888_Premultiplied);
            picture.setDevicePixelRatio(ratio);
            picture.fill(Qt::transparent);
            QPainter p(&picture);
            // Moves the box's corner to the picture's origin, so the text can be laid out with the
            // box's own coordinates.
            p.translate(-layout.box.topLeft());
            p.setFont(layout.font);
            p.setPen(QColor(0xF0, 0xFF, 0xFF)); // azure
            p.drawText(layout.box, layout.flags, fHeadline);
        }
        // Starts inside out: left and top at their largest, right and bottom at -1. If no pixel is
        // covered, right stays at -1 and the used area is empty.
        int left = picture.width(), right = -1, top = picture.height(), bottom = -1;
        for (int row = 0; row < picture.height(); ++row) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(row));
            for (int col = 0; col < picture.width(); ++col)
                if (line[col] != 0) {
                    left = std::min(left, col);
                    right = std::max(right, col);
                    top = std::min(top, row);
                    bottom = row;
                }
        }
        const QRect used = right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
        // From picture to framebuffer coordinates, with whatever lies outside the framebuffer cut
        // off.
        h.pixels = used.translated(box.topLeft()).intersected(QRect(QPoint(0, 0), aPixels));
        if (!h.pixels.isEmpty()) {
            // Back to picture coordinates, to copy out just the covered part; the texture then has
            // the size of the quad.
            picture = picture.copy(h.pixels.translated(-box.topLeft()));
            if (h.tex == 0)
                glGenTextures(1, &h.tex);
            glBindTexture(GL_TEXTURE_2D, h.tex);
            // upload sets the alignment to 1 and a painter may leave other values, so both are set
            // for the tightly packed four-byte pixels passed here.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width(), picture.height(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, picture.constBits());
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
    }
    // Also reached with an unchanged headline that covers no pixel, where there is nothing to
    // draw.
    if (h.pixels.isEmpty())
        return;
    // One pixel of the picture on one pixel of the framebuffer.
    const auto x = [&](int aPixel) { return 2.0F * float(aPixel) / float(aPixels.width()) - 1.0F; };
    // Framebuffer rows count downwards while clip space points up: of 600 rows, row 0 maps to 1
    // and row 300 to 0.
    const auto y = [&](int aPixel) { return 1.0F - 2.0F * float(aPixel) / float(aPixels.height()); };
    glViewport(0, 0, aPixels.width(), aPixels.height());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The colours already carry their alpha, so the source factor is one; multiplying again would
    // darken the edges of the letters.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    fQuad.program->bind();
    fQuad.program->setUniformValue(fQuad.tex, 0);
    // QRect's right and bottom are the last pixels inside, so 1 is added to reach the outer edge
    // and keep one texel on one pixel.
    fQuad.program->setUniformValue(fQuadRect, QVector4D(x(h.pixels.left()), y(h.pixels.top()),
                                                        x(h.pixels.right() + 1), y(h.pixels.bottom() + 1)));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, h.tex);
    glBindVertexArray(fQuadVao);
    // The vertex shader derives the corners from the numbers 0 to 3: (0,0), (1,0), (0,1), (1,1),
    // which make two triangles as a strip.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    fQuad.program->release();
}

void SceneView::setStage(const TDemoStage* aStage)
{
    fStage = aStage;
    // upload compares versions just while there is a stage, so taking it away with null would go
    // unnoticed and its meshes would stay without this flag.
    fMeshesDirty = true;
    update();
}

// Paints overlays, then labels, then the marker, so that later ones cover earlier ones. The caller
// makes sure that fStage is set; coordinates are logical pixels.
void SceneView::paintStage(QPainter& aPainter) const
{
    aPainter.save();
    aPainter.setRenderHint(QPainter::Antialiasing);
    const auto fill = [&aPainter](const TOverlayShape& aShape) {
        aPainter.setPen(Qt::NoPen);
        aPainter.setBrush(QColor::fromRgba(aShape.argb));
        const auto pt = [](const TPixel& p) { return QPointF(p[0], p[1]); };
        switch (aShape.kind) {
        case TOverlayShape::Kind::Rect:
            // A rectangle is given by two opposite corners; another number of points draws
            // nothing.
            if (aShape.points.size() == 2)
                aPainter.drawRect(QRectF(pt(aShape.points[0]), pt(aShape.points[1])));
            break;
        case TOverlayShape::Kind::Ring:
            if (aShape.points.size() == 4) {
                QPainterPath ring;
                // The points are the corners of two ellipses' boxes. With the odd-even rule the
                // area inside both stays open, which leaves the ring.
                ring.setFillRule(Qt::OddEvenFill);
                ring.addEllipse(QRectF(pt(aShape.points[0]), pt(aShape.points[1])));
                ring.addEllipse(QRectF(pt(aShape.points[2]), pt(aShape.points[3])));
                aPainter.drawPath(ring);
            }
            break;
        case TOverlayShape::Kind::Polygon: {
            QPolygonF polygon;
            for (const TPixel& p : aShape.points)
                polygon << pt(p);
            aPainter.drawPolygon(polygon);
            break;
        }
        }
    };
    for (const TOverlayShape& s : fStage->overlays)
        fill(s);
    for (const TStageLabel& l : fStage->labels) {
        if (!l.visible)
            continue;
        const QRectF box(l.x, l.y, l.w, l.h);
        aPainter.fillRect(box, QColor::fromRgba(l.fill));
        QFont font = aPainter.font();
        font.setPixelSize(std::max(1, l.fontSize));
        aPainter.setFont(font);
        aPainter.setPen(QColor::fromRgba(l.textColor));
        aPainter.drawText(box, Qt::AlignCenter, QString::fromStdString(l.text));
    }
    for (const TOverlayShape& s : fStage->marker)
        fill(s);
    // Gives the painter back with the pen, brush, font and render hints it had before.
    aPainter.restore();
}

} // namespace lamivex
