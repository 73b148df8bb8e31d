/*
 * Opens a file given by path and reports the outcome in a small starter window. An animation
 * script goes to the script editor and any other path is loaded as a project into the 3D view.
 * Editor, logic and view are created on first need and kept for later calls, while the warning
 * dialog exists from the start because the project loader is handed a reference to it. Failures
 * appear in the label and on standard error.
 */
#include "viewers/scene3d/qt/DoralinStartForm.h"

#include "app/services/MessageTable.h"
#include "core/base/TextHelpers.h"
#include "viewers/scene3d/qt/Scene3DViewForm.h"
#include "viewers/scene3d/qt/ScriptEditorWindow.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>
#include <iostream>

namespace lamivex {

WarningForm::WarningForm(QWidget* aParent) : QDialog(aParent)
{
    setWindowTitle(tr("warning"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(tr("Warning"), this);
    title->setTextFormat(Qt::PlainText);
    QFont f = title->font();
    f.setPointSize(16);
    f.setBold(true);
    title->setFont(f);
    layout->addWidget(title);
    fText = new QLabel(tr("Input Error"), this);
    fText->setTextFormat(Qt::PlainText);
    fText->setWordWrap(true);
    // The same font object serves both labels, so the text keeps the title's 16 points and only
    // loses the bold.
    f.setBold(false);
    fText->setFont(f);
    layout->addWidget(fText, 1);
    auto* ok = new QPushButton(tr("OK"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);
    resize(385, 231);
}

// Does not wait for the user: the caller goes on while the dialog is open. A second warning
// replaces the text of the first in the same dialog.
void WarningForm::showWarning(int aInfoNumber, const std::string& aAddText)
{
    // The carriage return after the line feed would show as a blank.
    fText->setText(QString::number(aInfoNumber) + ": " +
                   QString::fromStdString(warningText(aInfoNumber, aAddText)).remove(QLatin1Char('\r')));
    show();
    raise();
}

QString WarningForm::text() const
{
    return fText->text();
}

DoralinStartForm::DoralinStartForm(QWidget* aParent) : QWidget(aParent)
{
    setWindowTitle(tr("Doralin starter"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    fLabel = new QLabel(this);
    fLabel->setTextFormat(Qt::PlainText);
    fLabel->setWordWrap(true);
    QFont f = fLabel->font();
    f.setPointSize(16);
    fLabel->setFont(f);
    layout->addWidget(fLabel);
    fWarning = new WarningForm(this);
    resize(510, 90);
}

// Defined here because destroying the owned objects needs their complete types.
DoralinStartForm::~DoralinStartForm() = default;

void DoralinStartForm::showNoProject()
{
    fLabel->setText(tr("This view must be called from the Lamivex Software with a given project name."));
}

QString DoralinStartForm::labelText() const
{
    return fLabel->text();
}

void DoralinStartForm::openScriptPath(const std::string& aPath)
{
    // The decoded name is for display only; the file is loaded with the path as it was given.
    const QString name = QFile::decodeName(QByteArray::fromStdString(aPath));
    if (!fScriptEditor)
        fScriptEditor = std::make_unique<ScriptEditorWindow>();
    // Without a project there is no scene to play in.
    if (QPushButton* play = fScriptEditor->button(tr("play")))
        play->setEnabled(false);
    fScriptEditor->setWindowTitle(tr("animation script: ") + name);
    const bool loaded = fScriptEditor->loadScriptFile(aPath);
    QString text = (loaded ? tr("animation script loaded: ") : tr("animation script not loaded: ")) + name;
    // The reason comes from the editor's own message label, so it can be read only after
    // loadScriptFile() has run.
    if (!loaded)
        text += "\n" + fScriptEditor->messageLabel()->text();
    text += tr("\nA script plays in a project's scene: open the project in Doralin and load the script "
               "with \"scripted play\".");
    fLabel->setText(text);
    adjustSize();
    if (!loaded)
        std::cerr << "Doralin: " << text.toStdString() << std::endl;
    // The editor is shown after a failed load too.
    fScriptEditor->show();
    fScriptEditor->raise();
}

void DoralinStartForm::openProjectPath(const std::string& aPath)
{
    // The extension is compared in lower case, so "run.QVAS" is a script as well. A file named
    // just ".qvas" has no extension by the rules of std::filesystem and is treated as a project.
    if (toLowerAscii(std::filesystem::path(aPath).extension().string()) == ".qvas") {
        openScriptPath(aPath);
        return;
    }
    const QString name = QFile::decodeName(QByteArray::fromStdString(aPath));
    fLabel->setText(tr("loading project :") + name);
    if (!fLogic)
        fLogic = std::make_unique<TTestNew3DLogic>();
    if (!fView)
        fView = std::make_unique<Scene3DViewForm>();
    // Logic and view are passed by reference, so both must have been created above.
    fReport = openProjectInView(aPath, *fLogic, *fView, *fWarning);
    QString text = (fReport.ok ? tr("project loaded: ") : tr("project not loaded: ")) + name;
    // Messages are listed after a successful load too. Each gets its own line with number, colon
    // and table text, followed by a blank and its own text if it has one.
    for (const TLoadMessage& m : fReport.messages)
        text += "\n" + QString::number(m.number) + ": " + QString::fromStdString(getMessageText(m.number)) +
                (m.text.empty() ? QString() : " " + QString::fromStdString(m.text));
    fLabel->setText(text);
    adjustSize();
    // A load that failed is also written on standard error, for a caller
    // that started the viewer without watching its window.
    if (!fReport.ok)
        std::cerr << "Doralin: " << text.toStdString() << std::endl;
    // Only a successful load sets the headline and shows the view.
    if (fReport.ok) {
        fView->setHeadline(name);
        fView->show();
    }
}

} // namespace lamivex
