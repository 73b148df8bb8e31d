// The Hertz example's shown planes in an 800 x 600 scene view, each frame
// rendered and read back, beside a plain QOpenGLWidget drawing the same
// triangles from the same kind of buffers with the same texture; and a
// script of frame steps played on its timer beside the same number of plain
// step redraws of the view form; and Doralin's frame rate on screen beside a
// plain native QOpenGLWindow of the scene view's size (the verdict's
// reference) and beside a plain QOpenGLWidget window of that size.
#include "programs/examples/generator/ExampleProjects.h"
#include "viewers/scene3d/AniScript3D.h"
#include "viewers/scene3d/qt/DoralinStartForm.h"
#include "viewers/scene3d/qt/Scene3DViewForm.h"
#include "viewers/scene3d/qt/SceneView.h"
#include "viewers/scene3d/qt/ScriptEditorWindow.h"
#include "views/common/ColorScales.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMatrix4x4>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>
#include <QOpenGLWindow>
#include <QPainter>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

using namespace lamivex;

QApplication& app()
{
    // update requests of plain windows delivered at once (the scene view's are)
    static const bool noIdleTime = qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    (void)noIdleTime;
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static QApplication a(argc, argv);
    return a;
}

struct Hertz {
    std::filesystem::path dir;
    DoralinStartForm start;
    Hertz() : dir(std::filesystem::temp_directory_path() / "lamivex-scene-bench")
    {
        std::filesystem::create_directories(dir);
        examples::writeExamples(dir);
        start.openProjectPath((dir / examples::kExampleFolder / examples::kHertzProject).string());
    }
    ~Hertz() { std::filesystem::remove_all(dir); }
};

Hertz& hertz()
{
    app();
    static Hertz h;
    return h;
}

// The field planes the scene shows (the sample surface is hidden until a
// script shows it).
std::vector<TMesh> shownPlanes(const SceneView& aView)
{
    std::vector<TMesh> planes;
    for (const TMesh& m : aView.meshes())
        if (m.name != TSceneModel::kSample)
            planes.push_back(m);
    return planes;
}

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
uniform mat4 uMvp;
uniform vec3 uScale;
out vec2 vUv;
void main() { vUv = aUv; gl_Position = uMvp * vec4(aPos * uScale, 1.0); }
)";
const char* kFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vec2(0.5, vUv.y)); }
)";

// The reference: one shader, one interleaved buffer and index buffer per
// mesh, one texture, the same camera; nothing else. Drawn by a plain
// QOpenGLWidget and by a plain QOpenGLWindow.
class PlainMeshPainter : protected QOpenGLFunctions_3_3_Core {
public:
    std::vector<TMesh> meshes;
    // Per mesh: its matrix to clip space at the widget's size; empty: the
    // fixed camera below with the mesh's scale.
    std::vector<QMatrix4x4> clip;
    ScaleTexture texture;
    bool ready = false;

    void initialize()
    {
        if (!initializeOpenGLFunctions())
            return;
        program = std::make_unique<QOpenGLShaderProgram>();
        program->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertex);
        program->addShaderFromSourceCode(QOpenGLShader::Fragment, kFragment);
        ready = program->link();
        std::vector<unsigned char> rgba;
        for (AlphaColor c : texture.pixels)
            for (int shift : {16, 8, 0, 24})
                rgba.push_back(static_cast<unsigned char>((c >> shift) & 0xFF));
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     rgba.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        for (const TMesh& m : meshes) {
            std::vector<float> data;
            for (std::size_t v = 0; v < m.vertexCount(); ++v) {
                data.insert(data.end(), m.positions.begin() + long(3 * v),
                            m.positions.begin() + long(3 * v + 3));
                data.push_back(m.uv[2 * v]);
                data.push_back(m.uv[2 * v + 1]);
            }
            GLuint vao = 0, vbo = 0, ebo = 0;
            glGenVertexArrays(1, &vao);
            glGenBuffers(1, &vbo);
            glGenBuffers(1, &ebo);
            glBindVertexArray(vao);
            glBindBuffer(GL_ARRAY_BUFFER, vbo);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(),
                         GL_STATIC_DRAW);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices.size() * 4), m.indices.data(),
                         GL_STATIC_DRAW);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float),
                                  reinterpret_cast<const void*>(3 * sizeof(float)));
            vaos.push_back({vao, GLsizei(m.indices.size())});
        }
    }
    void paint(int aWidth, int aHeight)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (!ready)
            return;
        glEnable(GL_DEPTH_TEST);
        program->bind();
        QMatrix4x4 mvp;
        mvp.perspective(40.0F, float(aWidth) / float(aHeight), 0.1F, 200.0F);
        mvp.translate(0, 0, -14);
        mvp.rotate(30, 1, 0, 0);
        mvp.rotate(145, 0, 1, 0);
        mvp.scale(1, -1, 1);
        program->setUniformValue("uMvp", mvp);
        program->setUniformValue("uTex", 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, tex);
        for (std::size_t i = 0; i < vaos.size(); ++i) {
            if (!meshes[i].visible || !meshes[i].coloured)
                continue;
            const auto& s = meshes[i].scale;
            if (i < clip.size()) {
                program->setUniformValue("uMvp", clip[i]);
                program->setUniformValue("uScale", QVector3D(1, 1, 1));
            } else {
                program->setUniformValue("uScale", QVector3D(s[0], s[1], s[2]));
            }
            glBindVertexArray(vaos[i].first);
            glDrawElements(GL_TRIANGLES, vaos[i].second, GL_UNSIGNED_INT, nullptr);
        }
        glBindVertexArray(0);
        program->release();
    }

private:
    std::unique_ptr<QOpenGLShaderProgram> program;
    GLuint tex = 0;
    std::vector<std::pair<GLuint, GLsizei>> vaos;
};

class PlainMeshWidget : public QOpenGLWidget, public PlainMeshPainter {
public:
    int frames = 0;

protected:
    void initializeGL() override { initialize(); }
    void paintGL() override { paint(width(), height()); }
};

// A plain native OpenGL window: the same triangles, and the view's headline
// painted over them as the view paints it.
class PlainMeshWindow : public QOpenGLWindow, public PlainMeshPainter {
public:
    QString headline;
    int frames = 0;

protected:
    void initializeGL() override { initialize(); }
    void paintGL() override
    {
        paint(width(), height());
        if (headline.isEmpty())
            return;
        QPainter painter(this);
        painter.setPen(QColor(0xF0, 0xFF, 0xFF));
        QFont font = painter.font();
        font.setPointSize(16);
        painter.setFont(font);
        painter.drawText(QRect(0, 8, width(), 40), Qt::AlignHCenter | Qt::AlignTop, headline);
    }
};

bool exposed(QWidget& w)
{
    w.resize(800, 600);
    w.show();
    return QTest::qWaitForWindowExposed(&w, 5000);
}

void BM_SceneViewHertzFrame800x600(benchmark::State& state)
{
    Scene3DViewForm* form = hertz().start.viewForm();
    if (!form || !form->sceneView()) {
        state.SkipWithError("no Hertz scene");
        return;
    }
    SceneView view;
    view.setMeshes(shownPlanes(*form->sceneView()));
    view.setColorTexture(createTextures(TColorScaleRainbowFMX(), false).texture);
    view.setHeadline(QStringLiteral("hertz"));
    if (!exposed(view) || (view.grabFramebuffer(), !view.renderingAvailable())) {
        state.SkipWithError("no OpenGL 3.3 core context");
        return;
    }
    for (auto _ : state) {
        view.update();
        benchmark::DoNotOptimize(view.grabFramebuffer());
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SceneViewHertzFrame800x600)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainGlWidgetHertzFrame800x600(benchmark::State& state)
{
    Scene3DViewForm* form = hertz().start.viewForm();
    if (!form || !form->sceneView()) {
        state.SkipWithError("no Hertz scene");
        return;
    }
    PlainMeshWidget w;
    w.meshes = shownPlanes(*form->sceneView());
    w.texture = createTextures(TColorScaleRainbowFMX(), false).texture;
    if (!exposed(w) || (w.grabFramebuffer(), !w.ready)) {
        state.SkipWithError("no OpenGL 3.3 core context");
        return;
    }
    for (auto _ : state) {
        w.update();
        benchmark::DoNotOptimize(w.grabFramebuffer());
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlainGlWidgetHertzFrame800x600)->Unit(benchmark::kMillisecond)->UseRealTime();

// N frame steps alternating forward and back (the example has three steps),
// each 1 ms apart, played by the script player on its timer; the view form
// shows each step and repaints in the event loop. Drift: the measured total
// over 10 ms + the sum of the delays, in ms.
constexpr int kSteps = 40;

Scene3DViewForm* shownForm()
{
    Scene3DViewForm* form = hertz().start.viewForm();
    if (!form)
        return nullptr;
    form->resize(1100, 900);
    form->show();
    return QTest::qWaitForWindowExposed(form, 5000) ? form : nullptr;
}

void BM_ScriptFrameSteps(benchmark::State& state)
{
    Scene3DViewForm* form = shownForm();
    if (!form) {
        state.SkipWithError("no window");
        return;
    }
    std::vector<std::string> lines{"setframe;1;0;1"};
    for (int i = 0; i < kSteps; ++i)
        lines.emplace_back(i % 2 == 0 ? "framenext;1;0.001;1" : "frameprev;1;0.001;1");
    TScriptAni3D& script = form->scriptWindow()->script();
    double drift = 0;
    for (auto _ : state) {
        if (!script.scanScript(lines)) {
            state.SkipWithError("scan failed");
            return;
        }
        QElapsedTimer t;
        t.start();
        script.playScript();
        while (script.playing())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        drift += double(t.nsecsElapsed()) / 1e6 - (10.0 + kSteps * 1.0);
    }
    state.counters["drift_ms"] = drift / double(state.iterations());
}
BENCHMARK(BM_ScriptFrameSteps)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainStepRedraws(benchmark::State& state)
{
    Scene3DViewForm* form = shownForm();
    if (!form) {
        state.SkipWithError("no window");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < kSteps; ++i) {
            form->showStep(i % 2 == 0 ? 0 : 1);
            if (form->sceneView())
                form->sceneView()->update();
            QCoreApplication::processEvents();
        }
    }
}
BENCHMARK(BM_PlainStepRedraws)->Unit(benchmark::kMillisecond)->UseRealTime();

// On screen under X: the Hertz view form as Doralin opens it, its scene
// redrawn frame after frame for 2 s, beside a plain QOpenGLWidget window of
// the scene view's size drawing the same planes with the same matrices and
// texture, one after the other in each round. Each frame is asked for when
// the previous one is on screen. ratio: the view's frame time over the
// widget's (at most 1: at least the widget's frame rate).
double framesPerSecond(const std::function<void()>& aRequest, const std::function<int()>& aCount)
{
    const auto frame = [&] {
        const int n = aCount();
        aRequest();
        QElapsedTimer t;
        t.start();
        while (aCount() == n && t.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    };
    for (int i = 0; i < 10; ++i)
        frame();
    QElapsedTimer t;
    t.start();
    const int first = aCount();
    while (t.elapsed() < 2000)
        frame();
    return double(aCount() - first) / (double(t.nsecsElapsed()) / 1e9);
}

// Frames shown in about aMillis after three frames to start, each asked for
// when the previous one is on screen, and the time they took.
struct FrameCount {
    int frames = 0;
    double seconds = 0;
    FrameCount& operator+=(const FrameCount& aOther)
    {
        frames += aOther.frames;
        seconds += aOther.seconds;
        return *this;
    }
    double rate() const { return seconds > 0 ? frames / seconds : 0; }
};

FrameCount framesFor(const std::function<void()>& aRequest, const std::function<int()>& aCount, int aMillis)
{
    const auto frame = [&] {
        const int n = aCount();
        aRequest();
        QElapsedTimer t;
        t.start();
        while (aCount() == n && t.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    };
    for (int i = 0; i < 3; ++i)
        frame();
    QElapsedTimer t;
    t.start();
    const int first = aCount();
    while (t.elapsed() < aMillis)
        frame();
    return {aCount() - first, double(t.nsecsElapsed()) / 1e9};
}

void BM_OnScreenOverPlainWidget(benchmark::State& state)
{
    Scene3DViewForm* form = hertz().start.viewForm();
    if (QGuiApplication::platformName() != "xcb") {
        state.SkipWithError("needs an X display (run with QT_QPA_PLATFORM=xcb under xvfb-run)");
        return;
    }
    if (!form || !form->sceneView()) {
        state.SkipWithError("no Hertz scene");
        return;
    }
    form->show();
    SceneView* view = form->sceneView();
    if (!QTest::qWaitForWindowExposed(form, 5000) || (view->grabFramebuffer(), !view->renderingAvailable())) {
        state.SkipWithError("no OpenGL 3.3 core context");
        return;
    }
    QTest::qWait(200);
    PlainMeshWidget plain;
    plain.meshes = shownPlanes(*view);
    for (const TMesh& m : plain.meshes)
        plain.clip.push_back(view->clipMatrix(m));
    plain.texture = createTextures(TColorScaleRainbowFMX(), false).texture;
    QObject::connect(&plain, &QOpenGLWidget::frameSwapped, [&plain] { ++plain.frames; });
    plain.resize(view->size());
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        plain.hide();
        ours = framesPerSecond([view] { view->update(); }, [view] { return view->framesShown(); });
        plain.show();
        if (!QTest::qWaitForWindowExposed(&plain, 5000) || (plain.grabFramebuffer(), !plain.ready)) {
            state.SkipWithError("no window for the plain widget");
            return;
        }
        theirs = framesPerSecond([&plain] { plain.update(); }, [&plain] { return plain.frames; });
    }
    state.counters["view_fps"] = ours;
    state.counters["plain_fps"] = theirs;
    state.counters["view_w"] = view->width();
    state.counters["view_h"] = view->height();
    state.counters["ratio"] = ours > 0 ? theirs / ours : 0;
}
BENCHMARK(BM_OnScreenOverPlainWidget)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The same on screen beside a plain native QOpenGLWindow of the scene view's
// size (the kind of window the view draws into) drawing the same planes with
// the same matrices, texture and headline, in eight turns of 250 ms a side. Its update requests are delivered
// without the platform's idle time (QT_QPA_UPDATE_IDLE_TIME=0, set before the
// application starts), as the view delivers its own. ratio: the view's frame
// time over the window's.
void BM_OnScreenOverPlainWindow(benchmark::State& state)
{
    Scene3DViewForm* form = hertz().start.viewForm();
    if (QGuiApplication::platformName() != "xcb") {
        state.SkipWithError("needs an X display (run with QT_QPA_PLATFORM=xcb under xvfb-run)");
        return;
    }
    if (!form || !form->sceneView()) {
        state.SkipWithError("no Hertz scene");
        return;
    }
    form->show();
    SceneView* view = form->sceneView();
    if (!QTest::qWaitForWindowExposed(form, 5000) || (view->grabFramebuffer(), !view->renderingAvailable())) {
        state.SkipWithError("no OpenGL 3.3 core context");
        return;
    }
    QTest::qWait(200);
    PlainMeshWindow plain;
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    plain.setFormat(format);
    plain.meshes = shownPlanes(*view);
    for (const TMesh& m : plain.meshes)
        plain.clip.push_back(view->clipMatrix(m));
    plain.texture = createTextures(TColorScaleRainbowFMX(), false).texture;
    plain.headline = view->headline();
    QObject::connect(&plain, &QOpenGLWindow::frameSwapped, [&plain] { ++plain.frames; });
    plain.resize(view->size());
    double ours = 0, theirs = 0;
    for (auto _ : state) {
        // eight turns of 250 ms a side, so that a changing load meets both
        FrameCount view_frames, plain_frames;
        for (int turn = 0; turn < 8; ++turn) {
            plain.hide();
            // the form uncovered repaints itself first, outside the count
            QTest::qWait(100);
            view_frames += framesFor([view] { view->update(); }, [view] { return view->framesShown(); }, 250);
            plain.show();
            if (!QTest::qWaitForWindowExposed(&plain, 5000)) {
                state.SkipWithError("no window for the plain window");
                return;
            }
            QTest::qWait(100);
            plain_frames += framesFor([&plain] { plain.update(); }, [&plain] { return plain.frames; }, 250);
            if (!plain.ready) {
                state.SkipWithError("no OpenGL 3.3 core context for the plain window");
                return;
            }
        }
        ours = view_frames.rate();
        theirs = plain_frames.rate();
    }
    state.counters["view_fps"] = ours;
    state.counters["plain_fps"] = theirs;
    state.counters["view_w"] = view->width();
    state.counters["view_h"] = view->height();
    state.counters["ratio"] = ours > 0 ? theirs / ours : 0;
}
BENCHMARK(BM_OnScreenOverPlainWindow)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
