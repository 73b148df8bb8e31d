/*
 * Shows an animation script as one row of input fields per line beside a read-only-in-effect text
 * copy, and checks, plays, loads and saves it. The row editors hold the script: buildScript joins
 * their lines, overwrites the memo with them and hands them to fScript for scanning, and both
 * playing and saving go through it first. Loading runs the other way, from the scanned file into
 * the memo and the editors. Errors from the editors end up in the message label through
 * showScanError, and a single-shot timer steps a playing script from entry to entry.
 */
#include "viewers/scene3d/qt/ScriptEditorWindow.h"

#include "app/services/MessageTable.h"
#include "app/widgets/FileFilter.h"
#include "app/widgets/NativeControls.h"
#include "app/widgets/qt/NativeControlsQt.h"
#include "core/base/AtomicFileWriter.h"
#include "core/base/FileKind.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <fstream>
#include <sstream>

namespace lamivex {

namespace {

// Every row has this height whichever fields it shows; the 4 pixel margins above and below leave
// 25 for the fields.
constexpr int kLineHeight = 33;

QString messageWithNumber(const TAniScanError& e)
{
    QString where = e.line > 0 ? QStringLiteral("line %1: ").arg(e.line) : QString();
    // The place and the text go in by one arg call, so a %1 or %3 inside the text is not taken for
    // a marker.
    return QStringLiteral("(%1) %2%3").arg(e.message).arg(where, QString::fromStdString(e.text));
}

} // namespace

// ---- line editor ------------------------------------------------------

ScriptLineEditor::ScriptLineEditor(TAniScript3DInputParser& aParser, IAni3DScriptInput& aMessages,
                                   QWidget* aParent)
    : QWidget(aParent), fMessages(aMessages), fLogic(aParser, *this)
{
    setFixedHeight(kLineHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 4, 4);
    fMethod = new QComboBox(this);
    fMethod->setFixedWidth(161);
    fMethod->view()->setMinimumWidth(220);
    row->addWidget(fMethod);
    fTime = new QLineEdit(this);
    fTime->setFixedWidth(49);
    row->addWidget(fTime);
    row->addWidget(new QLabel(tr("seconds"), this));
    fBoolean = new QComboBox(this);
    fBoolean->setFixedWidth(89);
    // Starts hidden and without entries; showBooleanInput fills it when it is first needed.
    fBoolean->hide();
    row->addWidget(fBoolean);
    fValueLabel = new QLabel(tr("value:"), this);
    fValueLabel->hide();
    row->addWidget(fValueLabel);
    fValue = new QLineEdit(this);
    fValue->hide();
    row->addWidget(fValue, 1);
    fStepPanel = new QWidget(this);
    auto* stepRow = new QHBoxLayout(fStepPanel);
    stepRow->setContentsMargins(0, 0, 0, 0);
    fSteps = new QLineEdit(fStepPanel);
    fSteps->setFixedWidth(41);
    stepRow->addWidget(fSteps);
    stepRow->addWidget(new QLabel(tr("steps"), fStepPanel));
    fStepPanel->hide();
    row->addWidget(fStepPanel);
    row->addStretch(0);

    // fLogic was given this view before its widgets existed, so it may use them only from here on.
    // The connections follow this call, so a selection changed during it is not sent back to
    // fLogic.
    fLogic.assignView();
    connect(fMethod, &QComboBox::currentIndexChanged, this, [this](int i) { fLogic.setSelectedMethod(i); });
    // The hide/show choice writes 0 or 1 into the value field the line is
    // rebuilt from.
    connect(fBoolean, &QComboBox::currentIndexChanged, this,
            [this](int i) { fValue->setText(i <= 0 ? QStringLiteral("0") : QStringLiteral("1")); });
}

void ScriptLineEditor::showScanError(const TAniScanError& aError)
{
    fMessages.showScanError(aError);
}
std::string ScriptLineEditor::getTimeInput()
{
    return fTime->text().toStdString();
}
std::string ScriptLineEditor::getStepInput()
{
    return fSteps->text().toStdString();
}
// Also serves the hide/show choice: that box writes its 0 or 1 into fValue, so the value is read
// from here even while the field is hidden.
std::string ScriptLineEditor::getTextValueInput()
{
    return fValue->text().toStdString();
}
void ScriptLineEditor::setTimeInput(const std::string& aText)
{
    fTime->setText(QString::fromStdString(aText));
}
void ScriptLineEditor::setStepInput(const std::string& aText)
{
    fSteps->setText(QString::fromStdString(aText));
}
void ScriptLineEditor::setTextInput(const std::string& aText)
{
    fValue->setText(QString::fromStdString(aText));
}

// Only 1 selects "show"; any other number selects "hide". The choice reaches fValue through the
// box's change signal, not directly.
void ScriptLineEditor::setBooleanInputs(int aValue)
{
    {
        // Blocked so that clearing and refilling the list does not overwrite fValue.
        const QSignalBlocker block(fBoolean);
        fBoolean->clear();
        fBoolean->addItems({tr("hide"), tr("show")});
    }
    // Filling the empty box has already selected entry 0, and selecting it again would send no
    // signal. Going through -1 forces one: for a value of 1, fValue becomes "0" and then "1".
    fBoolean->setCurrentIndex(-1);
    fBoolean->setCurrentIndex(aValue == 1 ? 1 : 0);
}

// Replaces the actions and selects the first without telling fLogic; with an empty list nothing is
// selected.
void ScriptLineEditor::setActionList(const std::vector<std::string>& aLabels)
{
    const QSignalBlocker block(fMethod);
    fMethod->clear();
    for (const auto& l : aLabels)
        fMethod->addItem(QString::fromStdString(l));
    fMethod->setCurrentIndex(0);
}

void ScriptLineEditor::showTextInput(bool aOn)
{
    fValue->setVisible(aOn);
    fValueLabel->setVisible(aOn);
}

void ScriptLineEditor::showBooleanInput(bool aOn)
{
    fBoolean->setVisible(aOn);
    // The first showing takes the choice from the value text: "1" gives "show", anything else,
    // even an empty field, gives "hide" and turns the text into "0". Later showings keep the box
    // as it is.
    if (aOn && fBoolean->count() == 0)
        setBooleanInputs(fValue->text() == QStringLiteral("1") ? 1 : 0);
}

void ScriptLineEditor::showStepInput(bool aOn)
{
    fStepPanel->setVisible(aOn);
}

void ScriptLineEditor::setSelectedMethod(int aIndex)
{
    // Without the block the change would call fLogic.setSelectedMethod again.
    const QSignalBlocker block(fMethod);
    fMethod->setCurrentIndex(aIndex);
}

// ---- window -----------------------------------------------------------

class ScriptEditorWindow::Timer : public IScriptTimer {
public:
    explicit Timer(ScriptEditorWindow* aOwner) : fTimer(aOwner)
    {
        // Each start gives one call of playNextEntry; another entry needs another start.
        fTimer.setSingleShot(true);
        QObject::connect(&fTimer, &QTimer::timeout, aOwner, [aOwner] { aOwner->fScript.playNextEntry(); });
    }
    void start(int aMs) override { fTimer.start(aMs); }
    void stop() override { fTimer.stop(); }

private:
    // Held by value although it has the window as parent: the window's members are destroyed
    // before QObject deletes the children, so the timer has left the child list by then.
    QTimer fTimer;
};

ScriptEditorWindow::ScriptEditorWindow(QWidget* aParent) : QWidget(aParent, Qt::Window)
{
    setWindowTitle(tr("animation script"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* top = new QHBoxLayout;
    fMemo = new QPlainTextEdit(this);
    fMemo->setFixedWidth(305);
    fMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    top->addWidget(fMemo);
    fScroll = new QScrollArea(this);
    fScroll->setWidgetResizable(true);
    fEditorPanel = new QWidget(fScroll);
    auto* editorLayout = new QVBoxLayout(fEditorPanel);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    editorLayout->setSpacing(0);
    // The stretch keeps the rows at the top and must stay the last item, since layoutEditors
    // inserts in front of it.
    editorLayout->addStretch(1);
    fScroll->setWidget(fEditorPanel);
    top->addWidget(fScroll, 1);
    layout->addLayout(top, 1);
    fMessage = new QLabel(this);
    // Messages can contain script text or file names, so markup characters in them are shown as
    // they are.
    fMessage->setTextFormat(Qt::PlainText);
    fMessage->setStyleSheet(QStringLiteral("color: #b00000"));
    fMessage->setWordWrap(true);
    layout->addWidget(fMessage);
    auto* buttons = new QHBoxLayout;
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"play", [this] { playScript(); }},      {"close", [this] { hide(); }},
        {"load", [this] { loadFromDialog(); }},  {"save", [this] { saveFromDialog(); }},
        {"add action", [this] { addAction(); }}, {"delete all", [this] { deleteAll(); }}};
    for (const auto& [caption, action] : actions) {
        auto* b = new QPushButton(tr(caption), this);
        connect(b, &QPushButton::clicked, this, action);
        buttons->addWidget(b);
        fButtons.push_back(b);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);

    fTimer = std::make_unique<Timer>(this);
    fScript.setInput(this);
    fScript.setTimer(fTimer.get());
    // Can be replaced or emptied; the load and save steps do nothing when there is no factory or
    // it returns no dialog.
    dialogFactory = [this](bool aSave) -> std::shared_ptr<INativeFileDialog> {
        auto d = TFileDialogQt::create(this, aSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        d->setFilterAndDefaultExtension({{"animation script", {"*.qvas"}}}, ".qvas");
        return d;
    };
    resize(847, 485);
}

ScriptEditorWindow::~ScriptEditorWindow()
{
    // Stopped while the timer and the widgets fScript points to still exist; they go after this
    // body.
    fScript.stop();
}

// Compares with the text on the button, which is the translated caption; null if none matches.
QPushButton* ScriptEditorWindow::button(const QString& aCaption) const
{
    for (QPushButton* b : fButtons)
        if (b->text() == aCaption)
            return b;
    return nullptr;
}

void ScriptEditorWindow::showScanError(const TAniScanError& aError)
{
    // Shown in the window, not in a modal box, so a playing scene goes on.
    fMessage->setText(messageWithNumber(aError));
}

std::vector<std::string> ScriptEditorWindow::memoLines() const
{
    std::vector<std::string> lines;
    const QString text = fMemo->toPlainText();
    // Splitting an empty text would give one empty line instead of none.
    if (text.isEmpty())
        return lines;
    for (const QString& l : text.split(QLatin1Char('\n')))
        lines.push_back(l.toStdString());
    return lines;
}

// Adds only the editors not yet in the layout, so it can be called after each new one. With two
// rows and the stretch the count is 3, and the new row goes in at index 2.
void ScriptEditorWindow::layoutEditors()
{
    auto* l = static_cast<QVBoxLayout*>(fEditorPanel->layout());
    for (ScriptLineEditor* e : fEditors)
        if (l->indexOf(e) < 0)
            l->insertWidget(l->count() - 1, e);
}

// Reuses the existing editors in order and creates those that are lacking; surplus ones are left
// to the caller.
void ScriptEditorWindow::showScriptLines(const std::vector<std::string>& aLines)
{
    for (std::size_t n = 0; n < aLines.size(); ++n) {
        if (fEditors.size() <= n) {
            fEditors.push_back(new ScriptLineEditor(fParser, *this, fEditorPanel));
            layoutEditors();
            // A child added to a parent that is already visible stays hidden until it is shown.
            fEditors.back()->show();
        }
        fEditors[n]->logic().loadLine(aLines[n]);
    }
}

void ScriptEditorWindow::setStandardScript(const std::vector<std::string>& aLines)
{
    QStringList text;
    for (const auto& l : aLines)
        text << QString::fromStdString(l);
    fMemo->setPlainText(text.join(QLatin1Char('\n')));
    showScriptLines(aLines);
    // Editors beyond the new lines would play with them: a prepared script
    // or a loaded file is the whole script.
    while (fEditors.size() > aLines.size()) {
        // Deleting a widget also takes it out of its layout and parent, so only the pointer
        // remains to be dropped. With five editors and three lines, the last two go.
        delete fEditors.back();
        fEditors.pop_back();
    }
}

bool ScriptEditorWindow::buildScript()
{
    // Cleared before the editors are asked, so that an error reported while the lines are built or
    // scanned stays on view.
    fMessage->clear();
    QStringList text;
    std::vector<std::string> lines;
    for (ScriptLineEditor* e : fEditors) {
        lines.push_back(e->logic().createLine());
        text << QString::fromStdString(lines.back());
    }
    // The memo is rewritten even if the scan then fails, and text typed into it is lost.
    fMemo->setPlainText(text.join(QLatin1Char('\n')));
    return fScript.scanScript(lines);
}

bool ScriptEditorWindow::playScript()
{
    if (!buildScript())
        return false;
    fScript.playScript();
    return true;
}

// The new row starts from a placeholder line; the memo shows it only after the next buildScript.
void ScriptEditorWindow::addAction()
{
    fEditors.push_back(new ScriptLineEditor(fParser, *this, fEditorPanel));
    layoutEditors();
    fEditors.back()->show();
    fEditors.back()->logic().loadLine("noaction;1;1;1");
}

void ScriptEditorWindow::deleteAll()
{
    for (ScriptLineEditor* e : fEditors)
        delete e;
    fEditors.clear();
}

bool ScriptEditorWindow::loadScriptFile(const std::string& aFileName)
{
    // Checked before opening, because opening a named pipe, for one, can block until something
    // writes to it.
    if (const std::string kind = specialFileKind(aFileName); !kind.empty()) {
        fMessage->setText(QString::fromStdString(std::to_string(kMsgNoRegularFile) + ": " +
                                                 getMessageText(kMsgNoRegularFile) +
                                                 specialFileText(aFileName, kind)));
        return false;
    }
    std::ifstream in(aFileName, std::ios::binary);
    if (!in) {
        fMessage->setText(tr("The file cannot be read: %1").arg(QString::fromStdString(aFileName)));
        return false;
    }
    // A file the player refuses is named with its line and changes nothing.
    std::vector<std::string> lines;
    if (!fScript.loadScript(in, lines))
        return false;
    fMessage->clear();
    setStandardScript(lines);
    return true;
}

// Building first makes the memo hold exactly the editors' lines, which are then written; a script
// the scan refuses never reaches the file.
bool ScriptEditorWindow::saveScriptFile(const std::string& aFileName)
{
    if (!buildScript())
        return false;
    try {
        TAtomicFileWriter out(aFileName);
        out.write(scriptFileBytes(memoLines()));
        // Comes last, so a write that throws skips it.
        out.commit();
    } catch (const AtomicFileError& e) {
        fMessage->setText(QString::fromStdString(e.what()));
        return false;
    }
    return true;
}

void ScriptEditorWindow::loadFromDialog()
{
    const auto d = dialogFactory ? dialogFactory(false) : nullptr;
    if (d && d->selectFiles() && !d->getSelectedFileNames().empty())
        loadScriptFile(d->getSelectedFileNames().front());
}

void ScriptEditorWindow::saveFromDialog()
{
    // A script with an error is reported before a name is asked for. saveScriptFile builds again,
    // as it can also be called by itself.
    if (!buildScript())
        return;
    const auto d = dialogFactory ? dialogFactory(true) : nullptr;
    if (d && d->selectFiles() && !d->getSelectedFileNames().empty())
        saveScriptFile(d->getSelectedFileNames().front());
}

} // namespace lamivex
