/*
 * Drives the script editor and the scene form as a user would, by setting combos, clicking buttons
 * and sending drags, then reads back labels, script lines, saved bytes and the scene model. The
 * editor tests need no project: script lines become line editors, the editors are built back into
 * memo lines, and files are written and loaded in a temporary folder. The playback and colour
 * tests open the Hertz example through the start form and work on the view form it yields.
 * Playback is stepped by direct calls, so no test waits for a timer.
 */
#include "viewers/scene3d/qt/ScriptEditorWindow.h"

#include "core/base/NumberText.h"
#include "programs/examples/generator/ExampleProjects.h"
#include "support/FileDialogDriver.h"
#include "support/ScreenshotSupport.h"
#include "support/TestSupport.h"
#include "viewers/scene3d/qt/DoralinStartForm.h"
#include "viewers/scene3d/qt/Scene3DViewForm.h"
#include "views/common/qt/ColorBarPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace lamivex {
namespace {

// Binary mode keeps "\r\n" as two bytes on every platform, which the byte comparisons rely on. A
// file that can't be opened gives an empty string, not an error.
std::string readBytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces what the file held before. The stream is flushed and closed on return, so a loader
// called next sees all the bytes.
void writeBytes(const std::filesystem::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// Turns each point into the decimal separator in use: "0.5" becomes "0,5" where that is a comma,
// and stays as it is where it is a point. It changes points anywhere in the string, so pass it
// only the number.
std::string sep(std::string s)
{
    for (char& c : s)
        if (c == '.')
            c = getDecimalSeparator();
    return s;
}

TEST(DoralinScriptEditor, ThreeLineEditorsShowTheFieldsOfTheirAction)
{
    ScriptEditorWindow w;
    // The times are written once with a point and once with a comma: a script may use either,
    // whatever the separator in use.
    w.setStandardScript({"movex;30;0.3;10", "setframe;2;1;1", "showfieldxy;1;0,5;1"});
    ASSERT_EQ(w.lineEditorCount(), 3);
    // The window must be shown before the checks below, since isVisible() is false for each child
    // of a hidden window.
    w.show();
    ScriptLineEditor* move = w.lineEditor(0);
    ScriptLineEditor* frame = w.lineEditor(1);
    ScriptLineEditor* plane = w.lineEditor(2);
    EXPECT_EQ(move->methodCombo()->currentText(), "move in x-direction");
    EXPECT_TRUE(move->valueEdit()->isVisible() && move->stepPanel()->isVisible());
    EXPECT_FALSE(move->booleanCombo()->isVisible());
    EXPECT_EQ(frame->methodCombo()->currentText(), "select frame");
    EXPECT_TRUE(frame->valueEdit()->isVisible());
    EXPECT_FALSE(frame->stepPanel()->isVisible());
    EXPECT_EQ(plane->methodCombo()->currentText(), "stress field xy plane");
    EXPECT_TRUE(plane->booleanCombo()->isVisible());
    EXPECT_FALSE(plane->valueEdit()->isVisible());
    EXPECT_EQ(plane->booleanCombo()->currentText(), "show");
    EXPECT_EQ(plane->timeEdit()->text().toStdString(), sep("0.5"));
    EXPECT_EQ(w.size(), QSize(847, 485));
    test::grabScreenshot(w, "doralin_script_editor");

    // "hide" rebuilds the line with 0; choosing another action shows its fields.
    plane->booleanCombo()->setCurrentIndex(0);
    // The new action takes over the value, time and steps already entered: "setframe;2;1;1" is
    // built as "movex;2;1;1".
    frame->methodCombo()->setCurrentIndex(6);
    EXPECT_TRUE(frame->stepPanel()->isVisible());
    ASSERT_TRUE(w.buildScript());
    EXPECT_EQ(w.memoLines(), (std::vector<std::string>{"movex;30;" + sep("0.3") + ";10", "movex;2;1;1",
                                                       "showfieldxy;0;" + sep("0.5") + ";1"}));

    // "add action" appends "no action"; "delete all" leaves the memo.
    w.button("add action")->click();
    ASSERT_EQ(w.lineEditorCount(), 4);
    EXPECT_EQ(w.lineEditor(3)->methodCombo()->currentText(), "no action");
    EXPECT_EQ(w.lineEditor(3)->timeEdit()->text(), "1");
    w.button("delete all")->click();
    EXPECT_EQ(w.lineEditorCount(), 0);
    EXPECT_FALSE(w.memo()->toPlainText().isEmpty());
}

TEST(DoralinScriptEditor, SavesLoadsAndSavesTheSameBytes)
{
    test::TempDir dir;
    ScriptEditorWindow w;
    w.setStandardScript({"movex;30;0,5;10", "showpin;1;1;1", "showpin;0;0.5;1", "settext;a, b c;1;1"});
    const auto first = dir.path() / "a.qvas", second = dir.path() / "b.qvas";
    ASSERT_TRUE(w.saveScriptFile(first.string()));
    const std::string bytes = readBytes(first);
    // The expected text differs from the input above: numbers are saved with the separator in use,
    // so "0,5" and "0.5" come out alike. The comma in "a, b c" belongs to a text and stays.
    EXPECT_EQ(bytes, "movex;30;" + sep("0.5") + ";10\r\nshowpin;1;1;1\r\nshowpin;0;" + sep("0.5") +
                         ";1\r\nsettext;a, b c;1;1\r\n");
    // Surplus editors go when a file is loaded.
    w.addAction();
    w.addAction();
    ASSERT_TRUE(w.loadScriptFile(first.string()));
    // Six editors stood before the load, four from the script and two added; the file's four lines
    // leave four.
    EXPECT_EQ(w.lineEditorCount(), 4);
    ASSERT_TRUE(w.saveScriptFile(second.string()));
    EXPECT_EQ(readBytes(second), bytes);
}

TEST(DoralinScriptEditor, ItsFileDialogsAreFreedAndANameTakesTheScriptExtension)
{
    test::TempDir dir;
    ScriptEditorWindow w;
    w.setStandardScript({"movex;30;1;10"});
    // "load" 15 times, "save" 5 times, each cancelled: no dialog stays.
    for (int i = 0; i < 20; ++i) {
        // The answer is arranged before the click, because the click itself opens the dialog that
        // it is meant for.
        auto seen = test::answerNextFileDialog(test::cancelAnswer());
        w.button(i < 15 ? "load" : "save")->click();
        ASSERT_TRUE(seen->found) << i;
        EXPECT_EQ(seen->kinds, QStringList{"animation script (*.qvas)"});
    }
    // Objects released with deleteLater() go only when their DeferredDelete event is delivered. No
    // event loop does that here, so without this call cancelled dialogs could still be found as
    // children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.findChildren<QFileDialog*>().isEmpty());
    // A name typed bare is saved as a script.
    test::answerNextFileDialog(test::typedAnswer(QString::fromStdString(dir.path().string()), "moves"));
    w.button("save")->click();
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "moves.qvas"));
}

TEST(DoralinScriptEditor, BadFilesAreNamedWithTheirLineAndChangeNothing)
{
    test::TempDir dir;
    struct Case {
        const char* bad;
        const char* message;
    };
    // Only the start of each message is compared. A line must have exactly four fields, so a
    // semicolon inside a settext text makes five and is refused, as is an empty line.
    const Case cases[] = {
        {"", "(730) line 2: missing input in line "},
        {"movex;1;1", "(730) line 2: missing input in line movex;1;1"},
        {"movex;1;1;1;1", "(730) line 2: missing input in line movex;1;1;1;1"},
        {"fly;1;1;1", "(731) line 2: unknown action found: fly"},
        {"movex;1;abc;1", "(732) line 2: abc is not a correct number input."},
        {"movex;1;-1;1", "(735) line 2: -1 is a negative time: a time must be 0 or more seconds."},
        {"movex;1;1;1000000000", "(734) line 2: 1000000000 steps are too many"},
        {"showpin;yes;1;1", "(733) line 2: yes is not a correct boolean input."},
        {"settext;a;b;1;1", "(730) line 2: missing input in line settext;a;b;1;1"},
        {"movex;1;1;1;"
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
         "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"
         "xx",
         "(730) line 2: missing input in line movex;1;1;1;xxxxxxxxxxxxxxxxxxxxxxxxxxxx..."},
    };
    for (const Case& c : cases) {
        ScriptEditorWindow w;
        w.setStandardScript({"setx;1;1;1"});
        const auto file = dir.path() / "bad.qvas";
        // The bad line stands second between two good ones. A loader that took over lines while
        // still reading would leave "movex" in the editor, and the checks below would catch it.
        writeBytes(file, std::string("movex;30;0.3;10\r\n") + c.bad + "\r\nsetx;2;1;1\r\n");
        EXPECT_FALSE(w.loadScriptFile(file.string())) << c.bad;
        EXPECT_TRUE(w.messageLabel()->text().startsWith(c.message)) << w.messageLabel()->text().toStdString();
        ASSERT_EQ(w.lineEditorCount(), 1) << c.bad;
        EXPECT_EQ(w.lineEditor(0)->methodCombo()->currentText(), "set x position");
        EXPECT_TRUE(w.script().entries().empty()) << "nothing to play";
    }
}

// A long number or line is named cut short: the editor keeps its width.
TEST(DoralinScriptEditor, ALongNumberOrLineKeepsTheEditorsWidth)
{
    test::TempDir dir;
    ScriptEditorWindow w;
    w.setStandardScript({"setx;1;1;1"});
    w.resize(700, 500);
    w.show();
    QApplication::processEvents();
    const int width = w.width();
    // The first line has 6 + 1000 + 4 = 1010 bytes, within the limit of 1024, so it gets as far as
    // the number check. The second, with over a million digits, is refused for its length.
    const std::pair<std::string, const char*> cases[] = {
        {"movex;" + std::string(1000, '9') + ";1;1",
         "(732) line 2: 9999999999999999999999999999999999999999... is"},
        {"movex;" + std::string(1 << 20, '9') + ";1;1",
         "(740) line 2: A script line may hold at most 1024 bytes."},
    };
    for (const auto& [bad, message] : cases) {
        const auto file = dir.path() / "long.qvas";
        writeBytes(file, "movex;30;0.3;10\r\n" + bad + "\r\n");
        EXPECT_FALSE(w.loadScriptFile(file.string()));
        // A changed label text reaches the window's layout through posted events; without handling
        // them the width read below could still be the old one.
        QApplication::processEvents();
        EXPECT_TRUE(w.messageLabel()->text().startsWith(message)) << w.messageLabel()->text().toStdString();
        EXPECT_EQ(w.width(), width);
        EXPECT_LE(w.minimumSizeHint().width(), 1366);
    }
}

// The folder is declared before the start form and so is destroyed after it: the project's files
// outlast the forms that opened them. The view pointer is borrowed from the start form, and the
// tests check it for null before using it.
struct HertzScene {
    test::TempDir dir;
    DoralinStartForm start;
    Scene3DViewForm* view = nullptr;
    HertzScene()
    {
        examples::writeExamples(dir.path());
        start.openProjectPath((dir.path() / examples::kExampleFolder / examples::kHertzProject).string());
        view = start.viewForm();
    }
};

TEST(DoralinPlaybackForm, PlayResetStandardScriptsAndTheMouse)
{
    HertzScene s;
    Scene3DViewForm* v = s.view;
    ASSERT_NE(v, nullptr);
    const int n = v->stepSpinBox()->maximum();
    ASSERT_EQ(n, 2);
    EXPECT_EQ(v->standardScriptBox()->currentText(), "repeating impact");
    EXPECT_FALSE(v->tomographyGroup()->isHidden()) << "the example is a cube";

    // "play" without the sweep counts the steps down to 0 and stops.
    v->tomographyBox()->setChecked(false);
    v->button("play")->click();
    EXPECT_TRUE(v->playTimer()->isActive());
    EXPECT_EQ(v->playTimer()->interval(), 500);
    std::vector<int> shown;
    // The ticks are called by hand instead of waiting 500 ms for each. From step 2 they show 1 and
    // 0, and the tick that reaches 0 also stops the timer, or a third value would follow. The
    // bound of 10 ends the loop if playing never stops.
    while (v->playTimer()->isActive() && shown.size() < 10) {
        v->playbackTick();
        shown.push_back(v->stepSpinBox()->value());
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 0}));
    v->button("reset")->click();
    EXPECT_EQ(v->stepSpinBox()->value(), n);

    // The cube's sweep through xz moves on to xy.
    v->tomographyBox()->setChecked(true);
    v->tomoPlaneButton(TTomoPlane::XZ)->setChecked(true);
    v->button("play")->click();
    // The bound only keeps a sweep that never ends from hanging the test; the check after the loop
    // tells a real stop from a used-up bound.
    for (int i = 0; i < 200 && v->playTimer()->isActive(); ++i)
        v->playbackTick();
    EXPECT_FALSE(v->playTimer()->isActive());
    EXPECT_TRUE(v->tomoPlaneButton(TTomoPlane::XY)->isChecked());
    EXPECT_FALSE(v->tomoPlaneButton(TTomoPlane::XZ)->isChecked());

    // "play standard script" loads the chosen script into the editor and plays it.
    v->standardScriptBox()->setCurrentIndex(3); // indentation
    v->button("play standard script")->click();
    // With n = 2 the indentation script has 10 + 2 * 2 = 14 lines.
    EXPECT_EQ(v->scriptWindow()->lineEditorCount(), 10 + 2 * n);
    EXPECT_TRUE(v->scriptWindow()->script().playing());
    // One entry is played by hand, and the headline is read after it.
    v->scriptWindow()->script().playNextEntry();
    const int l = v->layerCount();
    const std::string layers = l == 0 ? "homogeneous" : l == 1 ? "1 layer" : std::to_string(l) + " layers";
    EXPECT_EQ(v->sceneModel().headline(), "indentation analyzis for your " + layers + " system");
    v->scriptWindow()->script().stop();
    v->button("scripted play")->click();
    EXPECT_TRUE(v->scriptWindow()->isVisible());
    v->scriptWindow()->hide();

    // Mouse: a move drag of 10 px right moves X by 1; the middle button nothing; the wheel x 1.1.
    v->sceneModel().applyViewVector(TViewMode::Move, {0, 0, 0});
    v->pressAt({100, 100});
    v->dragTo({110, 100}, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(v->sceneModel().viewVector(TViewMode::Move)[0], 1.0);
    // If the middle button moved the scene, these 40 px would add 4 and X would read 5.
    v->dragTo({150, 150}, Qt::MiddleButton);
    EXPECT_DOUBLE_EQ(v->sceneModel().viewVector(TViewMode::Move)[0], 1.0);
    const double z = v->sceneModel().viewVector(TViewMode::Zoom)[0];
    v->wheel(120);
    EXPECT_NEAR(v->sceneModel().viewVector(TViewMode::Zoom)[0], z * 1.1, 1e-12);

    // "set" applies all three edits or none.
    v->viewModeButton(TViewMode::Rotate)->setChecked(true);
    // The first edit is valid and differs from the second, which is not a number: the unchanged
    // vector below shows that 1.5 was not applied on its own.
    v->viewEdit(0)->setText(QString::fromStdString(sep("1.5")));
    v->viewEdit(1)->setText("x");
    v->viewEdit(2)->setText("3");
    const auto before = v->sceneModel().viewVector(TViewMode::Rotate);
    v->button("set")->click();
    EXPECT_EQ(v->sceneModel().viewVector(TViewMode::Rotate), before);
    EXPECT_EQ(v->viewMessage()->text(), "(732) x is not a correct number input.");
    v->viewEdit(1)->setText("2");
    v->button("set")->click();
    // The second and third edits are stored in exchanged places: 1.5, 2, 3 in the form becomes
    // {1.5, 3, 2} in the model.
    EXPECT_EQ(v->sceneModel().viewVector(TViewMode::Rotate), (std::array<double, 3>{1.5, 3, 2}));
}

TEST(DoralinSampleColors, ColourTypeAndShowMaximumFollowFormAndScript)
{
    HertzScene s;
    Scene3DViewForm* v = s.view;
    ASSERT_NE(v, nullptr);
    v->resize(1100, 900);
    EXPECT_EQ(v->colorType(), 0) << "rainbow first";
    // Renders the colour bar's widget afresh on each call and takes its centre pixel, so a change
    // of colour type shows without comparing whole pictures.
    auto middle = [v] {
        const QImage img = v->colorBar()->grab().toImage();
        return img.pixelColor(img.width() / 2, img.height() / 2);
    };
    const QColor rainbow = middle();
    // A gray has equal red, green and blue; the rainbow's middle must not, or the gray check below
    // would prove nothing.
    EXPECT_FALSE(rainbow.red() == rainbow.green() && rainbow.green() == rainbow.blue());
    v->colorTypeButton(1)->setChecked(true);
    const QColor gray = middle();
    EXPECT_EQ(gray.red(), gray.green());
    EXPECT_EQ(gray.green(), gray.blue()) << "the colour bar follows the colour type";
    v->colorTypeButton(3)->setChecked(true);
    EXPECT_NE(middle(), gray);

    // Checked in both directions: the model's change ticks the box, then unticking the box changes
    // the model.
    v->sceneModel().showMax(true);
    EXPECT_TRUE(v->showMaximumBox()->isChecked()) << "a script's showmax reaches the box";
    v->showMaximumBox()->setChecked(false);
    EXPECT_FALSE(v->sceneModel().maxShown());
}

} // namespace
} // namespace lamivex
