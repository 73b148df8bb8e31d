/*
 * Draws a grid of values as a translucent box by marching rays through it on the graphics card.
 * Setters store their value, mark what has to be uploaded or compiled again and ask for a repaint;
 * the OpenGL work waits for paintGL, where the context is current. A frame first writes the points
 * where the rays leave the box into a float texture, then marches from the front faces to those
 * points. A new context holds nothing, so initializeGL marks everything dirty.
 */
#include "viewers/tomography/qt/VolumeView.h"

#include "core/base/AtomicFileWriter.h"
#include "viewers/tomography/VolumeData.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QSurfaceFormat>
#include <QVector3D>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace lamivex {
namespace {

// The user function's text is pasted between this head and kVertexMain, so it can read uTime and
// must define VertexUserFunc(vec4, vec4, float) returning a vec4. vObj keeps the unmoved corner:
// the function bends the box on screen, while the march still uses the original coordinates.
const char* const kVertexHead = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uMvp;
uniform float uTime;
out vec3 vObj;
)";

const char* const kVertexMain = R"(
void main()
{
    vObj = aPos;
    vec4 p = uMvp * vec4(aPos, 1.0);
    vec4 ret = p;
    gl_Position = VertexUserFunc(p, ret, uTime);
}
)";

// Stores a back face's object coordinates as a colour. Alpha 1 marks a pixel that has an exit
// point; the march discards pixels left at the cleared 0.
const char* const kBackFragment = R"(#version 330 core
in vec3 vObj;
out vec4 fragColor;
void main() { fragColor = vec4(vObj, 1.0); }
)";

// Object coordinates o in [0, 1]^3: o.x along the field's x, o.y along its
// depth z, o.z along its y. The 3D texture has z as width, y as height and
// x as depth, so a sample is read at o.yzx. LIGHTING and GRADIENT_TEXTURE
// are defined before it (see frontFragment).
const char* const kFrontFragment = R"(
in vec3 vObj;
out vec4 fragColor;
uniform sampler3D uVolume;
uniform sampler2D uGamut;
uniform sampler2D uExit;
uniform sampler3D uGradient;     // central differences along o.x, o.y, o.z
uniform int uGamutMode;          // 0 none, 1 by value, 2 by sum
uniform float uColInt;
uniform float uAlphaInt;
uniform float uShade;
uniform float uBright;
uniform float uIso;
uniform float uRayStop;
uniform vec3 uSamples;           // samples along o.x, o.y, o.z
uniform float uStepsPerSample;
uniform int uMaxSteps;
uniform float uMinPath;          // optical path of a volume with a one-point axis
uniform vec4 uClip;
uniform vec3 uBox;               // scene edges along o.x, o.y, o.z
uniform vec3 uTexel;             // one sample along o.x, o.y, o.z
uniform vec3 uEye;               // camera in box coordinates
uniform vec3 uDirLight;          // towards the directional light, box coordinates

float sampleAt(vec3 o) { return texture(uVolume, o.yzx).r; }

float shadeAt(vec3 o, float v)
{
#if LIGHTING
    if (v < uIso)
        return 1.0;
#if GRADIENT_TEXTURE
    // The differences of the samples one texel on either side, interpolated
    // as the samples are.
    vec3 g = texture(uGradient, o.yzx).rgb / uBox;
#else
    vec3 g = vec3(sampleAt(o + vec3(uTexel.x, 0, 0)) - sampleAt(o - vec3(uTexel.x, 0, 0)),
                  sampleAt(o + vec3(0, uTexel.y, 0)) - sampleAt(o - vec3(0, uTexel.y, 0)),
                  sampleAt(o + vec3(0, 0, uTexel.z)) - sampleAt(o - vec3(0, 0, uTexel.z))) / uBox;
#endif
    float len = length(g);
    if (len < 1e-6)
        return 1.0;
    vec3 n = -g / len;
    vec3 p = (o - 0.5) * uBox;
    vec3 l = normalize(uEye - p);
    // The headlight sits at the eye: its half vector is l itself.
    vec3 h = l;
    float diffuse = max(abs(dot(n, l)), 0.6 * abs(dot(n, uDirLight)));
    float specular = pow(abs(dot(n, h)), 24.0);
    return mix(1.0, 0.35 + 0.65 * diffuse, clamp(uShade, 0.0, 1.0)) + 0.25 * specular * uShade;
#else
    return 1.0;
#endif
}

vec4 gamut(float v) { return texture(uGamut, vec2(clamp(v, 0.0, 1.0), 0.5)); }

void main()
{
    vec4 exitPoint = texelFetch(uExit, ivec2(gl_FragCoord.xy), 0);
    if (exitPoint.a == 0.0)
        discard;
    vec3 d = exitPoint.xyz - vObj;
    float maxEdge = max(uBox.x, max(uBox.y, uBox.z));
    float pathLen = length(d * uBox) / maxEdge;
    // The steps follow the samples this ray crosses, not the longest axis,
    // and are bounded, so that one frame is bounded work.
    float crossed = length(d * uSamples);
    int steps = int(clamp(ceil(max(crossed * uStepsPerSample, pathLen * 16.0)), 1.0, float(uMaxSteps)));
    float dt = pathLen / float(steps);
    // A plane (one sample thick) is seen at the chosen opacity.
    float opticalDt = max(pathLen, uMinPath) / float(steps);
    vec3 stepVec = d / float(steps);
    vec4 dst = vec4(0.0);
    float sum = 0.0;
    float shadeSum = 0.0;
    vec3 o = vObj + 0.5 * stepVec;
    for (int i = 0; i < steps; ++i, o += stepVec) {
        vec3 pc = (o - 0.5) * uBox;
        if (dot(uClip.xyz, pc) < uClip.w)
            continue;
        float v = sampleAt(o);
        if (v <= 0.0)
            continue;
        sum += v * opticalDt;
        vec4 g = uGamutMode == 1 ? gamut(v) : vec4(v, v, v, 1.0);
        float a = clamp(v, 0.0, 1.0) * uColInt * (uGamutMode == 2 ? 1.0 : mix(1.0, g.a, uAlphaInt));
        a = 1.0 - pow(1.0 - min(a, 0.999), opticalDt * 10.0);
        float s = shadeAt(o, v);
        float w = (1.0 - dst.a) * a;
        if (uGamutMode == 2)
            shadeSum += w * s;
        else
            dst.rgb += w * clamp(g.rgb * s, 0.0, 1.0);
        dst.a += w;
        if (dst.a >= uRayStop)
            break;
    }
    if (uGamutMode == 2 && dst.a > 0.0) {
        vec4 g = gamut(2.0 * sum);
        float a = dst.a * mix(1.0, g.a, uAlphaInt);
        dst = vec4(clamp(g.rgb * (shadeSum / dst.a), 0.0, 1.0) * a, a);
    }
    fragColor = vec4(clamp(dst.rgb * uBright, 0.0, 1.0), dst.a);
}
)";

// The cube [0, 1]^3 as 12 triangles, each wound counter-clockwise seen from
// outside.
std::vector<unsigned> cubeIndices(const std::array<QVector3D, 8>& aCorners)
{
    // Corner i has x in bit 0, y in bit 1 and z in bit 2, so 6 is (0, 1, 1). Each row goes round
    // one face, so its first and third corners are diagonal and their midpoint is the face's
    // centre.
    const int faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                             {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    const QVector3D centre(0.5f, 0.5f, 0.5f);
    std::vector<unsigned> idx;
    for (const auto& f : faces) {
        const QVector3D a = aCorners[f[0]], b = aCorners[f[1]], c = aCorners[f[2]];
        const QVector3D faceCentre = (a + c) / 2;
        // Culling in paintGL relies on the winding, so the order is reversed when the normal
        // points inwards. Face {0, 2, 6, 4} at x = 0 has the normal (1, 0, 0); its product with
        // (-0.5, 0, 0) is -0.5, so it becomes 0, 4, 6, 2.
        const bool outward =
            QVector3D::dotProduct(QVector3D::crossProduct(b - a, c - a), faceCentre - centre) > 0;
        const int q[4] = {f[0], outward ? f[1] : f[3], f[2], outward ? f[3] : f[1]};
        for (int k : {q[0], q[1], q[2], q[0], q[2], q[3]})
            idx.push_back(static_cast<unsigned>(k));
    }
    return idx;
}

// The march unlit (0), lit with gradients taken from six samples (1) or lit
// with gradients read from their own texture (2). The unlit program holds
// no shading code at all: a software rasteriser runs both sides of a
// branch, so shading that is switched off would still cost it every step.
QByteArray frontFragment(int aVariant)
{
    return QByteArray("#version 330 core\n#define LIGHTING ") + (aVariant > 0 ? "1" : "0") +
           "\n#define GRADIENT_TEXTURE " + (aVariant == 2 ? "1" : "0") + kFrontFragment;
}

QSurfaceFormat volumeFormat()
{
    QSurfaceFormat f;
    f.setVersion(3, 3);
    f.setProfile(QSurfaceFormat::CoreProfile);
    f.setSamples(2);
    f.setDepthBufferSize(24);
    return f;
}

} // namespace

bool VolumeView::openGlAvailable()
{
    // Worked out at the first call and kept for the run, so the QGuiApplication must exist by
    // then. The created context's own format is compared, because a driver may give a lower
    // version than was asked for.
    static const bool available = [] {
        const QString platform = QGuiApplication::platformName();
        if (platform == "offscreen" || platform == "minimal")
            return false;
        QOpenGLContext probe;
        probe.setFormat(volumeFormat());
        return probe.create() && probe.format().version() >= qMakePair(3, 3);
    }();
    return available;
}

VolumeView::VolumeView(QWidget* aParent) : QOpenGLWidget(aParent), fUserFunction(identityVertexFunction())
{
    setFormat(volumeFormat());
    setMinimumSize(200, 150);
    fGamut = gamutTexture(TColorScaleRainbowFMX()).pixels;
    fFrameTimer.setInterval(16);
    connect(&fFrameTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

VolumeView::~VolumeView()
{
    // The base class destroys the context later; this object is gone by then.
    disconnect(fContextGone);
    if (context()) {
        makeCurrent();
        releaseGl();
        doneCurrent();
    }
}

void VolumeView::releaseGl()
{
    // The context that owns these objects must be current. A second call does nothing, and the
    // zeroed names and sizes make ensureExitTarget start afresh in a new context.
    if (!fReady)
        return;
    deletePrograms();
    glDeleteVertexArrays(1, &fVao);
    glDeleteBuffers(1, &fVbo);
    glDeleteBuffers(1, &fEbo);
    glDeleteTextures(1, &fVolumeTex);
    glDeleteTextures(1, &fGradientTex);
    glDeleteTextures(1, &fGamutTex);
    glDeleteTextures(1, &fExitTex);
    glDeleteFramebuffers(1, &fExitFbo);
    fVao = fVbo = fEbo = fVolumeTex = fGradientTex = fGamutTex = fExitTex = fExitFbo = 0;
    fExitW = fExitH = 0;
    fReady = false;
}

void VolumeView::setVolumeData(std::vector<float> aData, int aNx, int aNy, int aNz, double aBoxX,
                               double aBoxY, double aBoxZ)
{
    // Negative counts become 0, and the product is formed in size_t, beyond the range of int. A 2
    // x 3 x 4 grid needs exactly 24 values; an empty grid or another size clears the volume,
    // leaving just the background.
    const std::size_t n = static_cast<std::size_t>(std::max(0, aNx)) *
                          static_cast<std::size_t>(std::max(0, aNy)) *
                          static_cast<std::size_t>(std::max(0, aNz));
    if (n == 0 || aData.size() != n) {
        fData.clear();
        fNx = fNy = fNz = 0;
    } else {
        fData = std::move(aData);
        fNx = aNx;
        fNy = aNy;
        fNz = aNz;
    }
    // An edge that is zero, negative, infinite or NaN becomes 1: a zero edge would flatten the box
    // and make the shader divide by zero.
    auto edge = [](double e) { return std::isfinite(e) && e > 0 ? e : 1.0; };
    fBox[0] = edge(aBoxX);
    fBox[1] = edge(aBoxY);
    fBox[2] = edge(aBoxZ);
    fVolumeDirty = fGradientsDirty = true;
    update();
}

void VolumeView::setMaxGradientTextureVoxels(std::size_t aVoxels)
{
    // No flag is needed: frontVariant compares the limit anew in each frame, and fGradientsDirty
    // stays set until a frame really uploads gradients.
    fMaxGradientVoxels = aVoxels;
    update();
}

void VolumeView::setGamutTexture(const ScaleTexture& aTexture)
{
    if (aTexture.pixels.empty())
        return;
    fGamut = aTexture.pixels;
    fGamutDirty = true;
    update();
}

void VolumeView::setParams(const VolumeRenderParams& aParams)
{
    fParams = aParams;
    update();
}

void VolumeView::setGamutMode(GamutMode aMode)
{
    fParams.gamutMode = aMode;
    update();
}

void VolumeView::setClipPlane(float aX, float aY, float aZ, float aDistance)
{
    // Samples whose dot product of normal and position is below the distance are skipped.
    // Positions count from the box's centre along its own axes (x, depth, y), so the plane turns
    // with the box: (1, 0, 0, 0) keeps the half with larger x.
    fParams.clipPlane = {aX, aY, aZ, aDistance};
    update();
}

void VolumeView::setCameraPosition(const Vec3& aPosition)
{
    fCamera = aPosition;
    update();
}

void VolumeView::setRotationAngles(const Vec3& aAngles)
{
    fRotation = aAngles;
    update();
}

void VolumeView::setVertexUserFunction(const std::string& aText)
{
    fUserFunction = aText;
    fProgramsDirty = true;
    update();
}

void VolumeView::setMeasureTime(bool aOn)
{
    if (aOn == fTimeRunning)
        return;
    fTimeRunning = aOn;
    if (aOn) {
        fClock.start();
        fFrameTimer.start();
    } else {
        // The finished stretch is added up, so the animation goes on where it stopped: 2 s, a
        // pause and 1 s more give 3 s.
        fTimeOffset += fClock.elapsed() / 1000.0;
        fFrameTimer.stop();
    }
    update();
}

bool VolumeView::saveScreenshot(const QString& aFileName)
{
    const QImage image = grabFramebuffer();
    if (image.isNull())
        return false;
    // Encoded in memory, then written through a temporary name: a failed
    // save leaves an existing picture as it was.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QByteArray format = QFileInfo(aFileName).suffix().toLower().toLatin1();
    if (!image.save(&buffer, format.isEmpty() ? "JPG" : format.constData()))
        return false;
    try {
        writeWholeFileAtomically(QFile::encodeName(aFileName).toStdString(),
                                 std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const AtomicFileError&) {
        return false;
    }
    return true;
}

void VolumeView::initializeGL()
{
    fReady = false;
    const QSurfaceFormat f = context() ? context()->format() : QSurfaceFormat();
    if (!context() || !context()->isValid() || f.version() < qMakePair(3, 3) ||
        !initializeOpenGLFunctions()) {
        fShaderError = "no OpenGL 3.3 core context";
        return;
    }
    GLint maxTex = 0;
    glGetIntegerv(GL_MAX_3D_TEXTURE_SIZE, &maxTex);
    fMax3DTextureSize = maxTex > 0 ? maxTex : 256;

    std::array<QVector3D, 8> corners;
    std::vector<float> verts;
    for (int i = 0; i < 8; ++i) {
        corners[static_cast<std::size_t>(i)] =
            QVector3D(float(i & 1), float((i >> 1) & 1), float((i >> 2) & 1));
        verts.insert(verts.end(), {float(i & 1), float((i >> 1) & 1), float((i >> 2) & 1)});
    }
    const std::vector<unsigned> idx = cubeIndices(corners);
    glGenVertexArrays(1, &fVao);
    // Bound before the buffers: the vertex array records the element buffer and the attribute
    // layout, so paintGL has to bind nothing else. Attribute 0 is aPos in kVertexHead.
    glBindVertexArray(fVao);
    glGenBuffers(1, &fVbo);
    glBindBuffer(GL_ARRAY_BUFFER, fVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(verts.size() * sizeof(float)), verts.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &fEbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, fEbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(unsigned)), idx.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glBindVertexArray(0);

    glGenTextures(1, &fVolumeTex);
    glGenTextures(1, &fGradientTex);
    glGenTextures(1, &fGamutTex);
    fReady = true;
    fVolumeDirty = fGradientsDirty = fGamutDirty = fProgramsDirty = true;
    // Dropped first, or each new initializeGL would add another connection. The context still
    // exists while the signal runs, so its objects can be deleted in it.
    disconnect(fContextGone);
    fContextGone = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] {
        makeCurrent();
        releaseGl();
        doneCurrent();
    });
}

// Links the vertex shader, with the user function inside it, to the given fragment. The caller
// owns the result; on failure it is nullptr and the log is in fShaderError, which a success leaves
// untouched.
QOpenGLShaderProgram* VolumeView::buildProgram(const std::string& aUserFunction, const QByteArray& aFragment)
{
    auto* p = new QOpenGLShaderProgram;
    const QByteArray vs = QByteArray(kVertexHead) + QByteArray::fromStdString(aUserFunction) + kVertexMain;
    if (!p->addShaderFromSourceCode(QOpenGLShader::Vertex, vs) ||
        !p->addShaderFromSourceCode(QOpenGLShader::Fragment, aFragment) || !p->link()) {
        fShaderError = p->log();
        delete p;
        return nullptr;
    }
    return p;
}

void VolumeView::deletePrograms()
{
    delete fBackProgram;
    fBackProgram = nullptr;
    for (auto*& f : fFrontPrograms) {
        delete f;
        f = nullptr;
    }
}

bool VolumeView::buildPrograms()
{
    // Cleared before the attempt, so that a user function that fails to compile is tried once and
    // not in every frame.
    fProgramsDirty = false;
    deletePrograms();
    fShaderError.clear();
    const int variant = frontVariant();
    // Remembered for frontProgram: variants built later must move the vertices as the back pass
    // does, or entry and exit points would not match.
    fBuiltUserFunction = fUserFunction;
    fBackProgram = buildProgram(fUserFunction, kBackFragment);
    fFrontPrograms[variant] = fBackProgram ? buildProgram(fUserFunction, frontFragment(variant)) : nullptr;
    if (!fBackProgram || !fFrontPrograms[variant]) {
        // A user function that does not compile: the identity instead.
        const QString err = fShaderError;
        deletePrograms();
        fBuiltUserFunction = identityVertexFunction();
        fBackProgram = buildProgram(fBuiltUserFunction, kBackFragment);
        fFrontPrograms[variant] = buildProgram(fBuiltUserFunction, frontFragment(variant));
        if (fShaderError.isEmpty())
            fShaderError = err;
    }
    return fBackProgram && fFrontPrograms[variant];
}

int VolumeView::frontVariant() const
{
    if (!fParams.lighting)
        return 0;
    // With a limit of 1000, a 10 x 10 x 10 grid reads stored gradients (2), while 10 x 10 x 11
    // takes six samples a step (1), which saves texture memory at the cost of time.
    const std::size_t voxels =
        static_cast<std::size_t>(fNx) * static_cast<std::size_t>(fNy) * static_cast<std::size_t>(fNz);
    return voxels <= fMaxGradientVoxels ? 2 : 1;
}

QOpenGLShaderProgram* VolumeView::frontProgram()
{
    // The other variants are built when they are first drawn.
    const int variant = frontVariant();
    if (!fFrontPrograms[variant] && fBackProgram)
        fFrontPrograms[variant] = buildProgram(fBuiltUserFunction, frontFragment(variant));
    return fFrontPrograms[variant];
}

void VolumeView::uploadVolume()
{
    fVolumeDirty = false;
    glBindTexture(GL_TEXTURE_3D, fVolumeTex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (fData.empty()) {
        const float zero = 0.0f;
        glTexImage3D(GL_TEXTURE_3D, 0, GL_R32F, 1, 1, 1, 0, GL_RED, GL_FLOAT, &zero);
    } else {
        // The data run fastest along z, then y, then x: point (x, y, z) is value (x * ny + y) * nz
        // + z. In a 2 x 3 x 4 grid, (1, 2, 3) is (1 * 3 + 2) * 4 + 3 = 23, the last one.
        glTexImage3D(GL_TEXTURE_3D, 0, GL_R32F, fNz, fNy, fNx, 0, GL_RED, GL_FLOAT, fData.data());
    }
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (GLenum w : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
        glTexParameteri(GL_TEXTURE_3D, w, GL_CLAMP_TO_EDGE);
}

void VolumeView::uploadGradients()
{
    fGradientsDirty = false;
    glBindTexture(GL_TEXTURE_3D, fGradientTex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Half floats: half the memory of single ones, and directions
    // good to a thousandth.
    glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA16F, fNz, fNy, fNx, 0, GL_RGBA, GL_FLOAT, nullptr);
    // Filled one x layer at a time, so the working buffer stays small: for 100 x 100 x 100 points
    // it holds 40,000 floats instead of 4,000,000.
    std::vector<float> slab;
    for (int x = 0; x < fNx; ++x) {
        volumeGradientSlab(fData, fNx, fNy, fNz, x, slab);
        glTexSubImage3D(GL_TEXTURE_3D, 0, 0, 0, x, fNz, fNy, 1, GL_RGBA, GL_FLOAT, slab.data());
    }
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (GLenum w : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
        glTexParameteri(GL_TEXTURE_3D, w, GL_CLAMP_TO_EDGE);
}

void VolumeView::uploadGamut()
{
    fGamutDirty = false;
    std::vector<unsigned char> rgba;
    rgba.reserve(fGamut.size() * 4);
    for (AlphaColor c : fGamut)
        rgba.insert(rgba.end(),
                    {static_cast<unsigned char>(argbRed(c)), static_cast<unsigned char>(argbGreen(c)),
                     static_cast<unsigned char>(argbBlue(c)), static_cast<unsigned char>(argbAlpha(c))});
    glBindTexture(GL_TEXTURE_2D, fGamutTex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GLsizei(fGamut.size()), 1, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void VolumeView::ensureExitTarget(int aW, int aH)
{
    if (fExitFbo && aW == fExitW && aH == fExitH)
        return;
    if (!fExitFbo) {
        glGenFramebuffers(1, &fExitFbo);
        glGenTextures(1, &fExitTex);
    }
    glBindTexture(GL_TEXTURE_2D, fExitTex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, aW, aH, 0, GL_RGBA, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, fExitFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, fExitTex, 0);
    fExitW = aW;
    fExitH = aH;
}

// Nothing to do: paintGL reads the size in each frame and ensureExitTarget follows it.
void VolumeView::resizeGL(int, int) {}

QMatrix4x4 VolumeView::modelMatrix() const
{
    // Scene: the box centred at the origin, turned about x, then y, then z.
    QMatrix4x4 m;
    // Each call multiplies on the right, so the last one acts on a point first: centre, scale,
    // then turn about x, y and z. Angles are in degrees.
    m.rotate(float(fRotation.z), 0, 0, 1);
    m.rotate(float(fRotation.y), 0, 1, 0);
    m.rotate(float(fRotation.x), 1, 0, 0);
    // Object o: o.x along the field's x, o.y along depth, o.z along the field's y.
    m.scale(float(fBox[0]), float(fBox[2]), float(fBox[1]));
    // With edges 4, 2 and 1 along the field's x, y and z, corner (1, 1, 1) moves to (0.5, 0.5,
    // 0.5) and is scaled to (2, 0.5, 1).
    m.translate(-0.5f, -0.5f, -0.5f);
    return m;
}

QMatrix4x4 VolumeView::viewMatrix() const
{
    // The scene's Y points down and its Z into the screen: turned half a
    // revolution about X into OpenGL's axes.
    QMatrix4x4 flip;
    // Two axes change sign, so this is a turn and not a mirror image, and front faces stay front
    // faces. A camera at (0, 0, -5) becomes (0, 0, 5).
    flip.scale(1, -1, -1);
    QVector3D eye = flip.map(QVector3D(float(fCamera.x), float(fCamera.y), float(fCamera.z)));
    if (eye.lengthSquared() < 1e-12f)
        eye = QVector3D(0, 0, 1e-3f);
    QVector3D up(0, 1, 0);
    // Looking straight up or down, the usual up vector is parallel to the line of sight and gives
    // no sideways axis, so one along x takes over.
    if (QVector3D::crossProduct(eye.normalized(), up).length() < 1e-3f)
        up = QVector3D(eye.y() > 0 ? -1.0f : 1.0f, 0, 0);
    QMatrix4x4 v;
    v.lookAt(eye, QVector3D(0, 0, 0), up);
    return v * flip;
}

QMatrix4x4 VolumeView::projectionMatrix() const
{
    QMatrix4x4 p;
    p.perspective(45.0f, float(std::max(1, width())) / float(std::max(1, height())), 0.1f, 10000.0f);
    return p;
}

void VolumeView::paintGL()
{
    const QColor bg = backgroundColour();
    if (!fReady) {
        return;
    }
    glClearColor(bg.redF(), bg.greenF(), bg.blueF(), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (fProgramsDirty && !buildPrograms())
        return;
    QOpenGLShaderProgram* const front = frontProgram();
    if (!fBackProgram || !front)
        return;
    // Uploaded even when the volume is empty, so that the old texture's memory is given up; the
    // check for data comes after.
    if (fVolumeDirty)
        uploadVolume();
    if (fGamutDirty)
        uploadGamut();
    if (fData.empty())
        return;
    const bool gradientTexture = frontVariant() == 2;
    if (gradientTexture && fGradientsDirty)
        uploadGradients();

    // Widget sizes are in logical units: 200 at a ratio of 1.5 is 300 pixels. The exit texture
    // needs the target's pixel size, because the march finds its exit point by gl_FragCoord.
    const qreal dpr = devicePixelRatioF();
    const int w = std::max(1, int(std::lround(width() * dpr)));
    const int h = std::max(1, int(std::lround(height() * dpr)));
    // QOpenGLWidget draws into a framebuffer of its own, which need not be 0; the march must
    // return to it after the exit pass.
    const GLuint target = defaultFramebufferObject();
    const QMatrix4x4 model = modelMatrix();
    const QMatrix4x4 mvp = projectionMatrix() * viewMatrix() * model;
    const float time = fTimeRunning ? float(fTimeOffset + fClock.elapsed() / 1000.0) : float(fTimeOffset);

    // Culling does the work of a depth test: a ray through a convex box meets one front and one
    // back face.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(fVao);

    // Exit points: the back faces.
    ensureExitTarget(w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, fExitFbo);
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_BLEND);
    glCullFace(GL_FRONT);
    fBackProgram->bind();
    fBackProgram->setUniformValue("uMvp", mvp);
    fBackProgram->setUniformValue("uTime", time);
    glDrawElements(GL_TRIANGLES, 36, GL_UNSIGNED_INT, nullptr);

    // The march: the front faces over the background.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, w, h);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    // The march returns colour already multiplied by its alpha, so it is added whole: at alpha
    // 0.25, three quarters of the background remain.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    QOpenGLShaderProgram& p = *front;
    p.bind();
    p.setUniformValue("uMvp", mvp);
    p.setUniformValue("uTime", time);
    // The units have to agree with the sampler numbers set below. Unit 0 is made active again at
    // the end, as the upload methods bind to whichever unit is active.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_3D, fVolumeTex);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, fGamutTex);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, fExitTex);
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_3D, gradientTexture ? fGradientTex : 0);
    glActiveTexture(GL_TEXTURE0);
    p.setUniformValue("uVolume", 0);
    p.setUniformValue("uGamut", 1);
    p.setUniformValue("uExit", 2);
    p.setUniformValue("uGradient", 3);
    // By value, each sample is coloured on its own; by sum, the march adds up value times path and
    // looks the colour up once, at twice the sum. A value of 0.5 along a path of 0.6 gives 0.3 and
    // so the colour at 0.6.
    p.setUniformValue("uGamutMode", fParams.gamutMode == GamutMode::None      ? 0
                                    : fParams.gamutMode == GamutMode::ByValue ? 1
                                                                              : 2);
    // A sample's opacity a is fitted to its path as 1 - (1 - a)^(path * 10), so more steps do not
    // make the volume denser: 0.5 stays 0.5 for one step of 0.1, and two steps of 0.05 give 0.293
    // each, together 0.5 again.
    p.setUniformValue("uColInt", float(fParams.gamutIntensity));
    p.setUniformValue("uAlphaInt", float(fParams.gamutAlphaIntensity));
    p.setUniformValue("uShade", float(fParams.shadingIntensity));
    p.setUniformValue("uBright", float(fParams.brightness));
    // Samples below this limit are still drawn, but without shading.
    p.setUniformValue("uIso", float(fParams.isoSurfaceLimit));
    p.setUniformValue("uRayStop", float(fParams.rayStop));
    p.setUniformValue("uSamples", QVector3D(float(fNx), float(fNz), float(fNy)));
    // Details 0, 0.5 and 10 give 1, 2 and 21 steps a sample. A ray crossing 100 samples at details
    // 1 takes 300 steps, if uMaxSteps allows.
    p.setUniformValue("uStepsPerSample", float(std::clamp(1.0 + 2.0 * fParams.details, 1.0, 21.0)));
    // Samples of one frame at most: the steps of a ray shrink with the
    // pixels drawn, down to 64.
    const double pixels = std::max(1.0, double(w) * double(h));
    // Between the bounds, doubling width and height leaves a quarter of the steps.
    p.setUniformValue("uMaxSteps", int(std::clamp(kFrameSampleBudget / pixels, 64.0, double(kMaxRaySteps))));
    // A grid with one point along an axis is a plane, where a ray's path can be almost nothing. A
    // path of 0.01 then counts as 0.5 for the opacity; other grids use the true length.
    const bool flat = fNx == 1 || fNy == 1 || fNz == 1;
    p.setUniformValue("uMinPath", flat ? 0.5f : 0.0f);
    p.setUniformValue("uClip", QVector4D(fParams.clipPlane[0], fParams.clipPlane[1], fParams.clipPlane[2],
                                         fParams.clipPlane[3]));
    const QVector3D box{float(fBox[0]), float(fBox[2]), float(fBox[1])};
    p.setUniformValue("uBox", box);
    p.setUniformValue("uTexel", QVector3D(1.0f / float(fNx), 1.0f / float(fNz), 1.0f / float(fNy)));
    // Camera and directional light in the box's own (unturned) axes.
    QMatrix4x4 turn;
    // The same turn as in modelMatrix, without scale and shift; if the two differed, the light
    // would not fit the drawn box. At 90 degrees about z, a camera at (0, -5, 0) is at (-5, 0, 0)
    // for the box.
    turn.rotate(float(fRotation.z), 0, 0, 1);
    turn.rotate(float(fRotation.y), 0, 1, 0);
    turn.rotate(float(fRotation.x), 1, 0, 0);
    const QMatrix4x4 unturn = turn.inverted();
    p.setUniformValue("uEye", unturn.map(QVector3D(float(fCamera.x), float(fCamera.y), float(fCamera.z))));
    p.setUniformValue("uDirLight", unturn.mapVector(QVector3D(0, 0, 1)).normalized());
    glDrawElements(GL_TRIANGLES, 36, GL_UNSIGNED_INT, nullptr);

    // Unbound so that a later element buffer binding does not change this vertex array.
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

} // namespace lamivex
