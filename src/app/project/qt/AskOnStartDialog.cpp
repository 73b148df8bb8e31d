#include "app/project/qt/AskOnStartDialog.h"

#include "app/project/ExampleLists.h"
#include "app/widgets/MessageDialog.h"
#include "app/widgets/qt/Skin.h"
#include "core/base/Messages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>
#include <QVBoxLayout>

#include <exception>
#include <filesystem>

namespace lamivex {

namespace fs = std::filesystem;

namespace {

QString shownText(const std::string& aText)
{
    // Labels show "&" as it is.
    return QString::fromStdString(aText);
}

} // namespace

TAskOnStartDialog::TAskOnStartDialog(TAskOnStartContext aContext, QWidget* aParent)
    : QDialog(aParent), fContext(std::move(aContext)), fLastUsedLabel(new QLabel(this)),
      fLoadLabel(new QLabel("use load button to choose an existing project", this)),
      fDefaultRB(new QRadioButton("new project with default values", this)),
      fLastUsedRB(new QRadioButton("last used project", this)),
      fLoadRB(new QRadioButton("load an existing project", this)),
      fPersonalRB(new QRadioButton("load a personal project", this)),
      fCloseRB(new QRadioButton("close programm without loading a project", this)),
      fLoadButton(new QPushButton("load", this)), fLoadPanel(new QWidget(this)),
      fTutorialCB(new QCheckBox("open corresponding tutorial", this)), fList(new QListWidget(this)),
      fOK(new QPushButton("OK", this)), fCancel(new QPushButton("cancel", this))
{
    setWindowTitle("Project Management Panel");
    setMinimumSize(683, 474);
    resize(667, 456);
    auto* group = new QButtonGroup(this);
    for (auto* rb : {fDefaultRB, fLastUsedRB, fLoadRB, fPersonalRB, fCloseRB})
        group->addButton(rb);
    fDefaultRB->setChecked(true);
    fTutorialCB->setChecked(true);
    fTutorialCB->setEnabled(false);
    QFont listFont = fList->font();
    listFont.setPixelSize(16);
    listFont.setBold(true);
    fList->setFont(listFont);
    fList->setEnabled(false);
    fCancel->hide();
    fOK->setDefault(true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(7, 8, 7, 8);
    fPanel = new QWidget(this);
    fPanel->setAutoFillBackground(true);
    outer->addWidget(fPanel, 1);
    auto* layout = new QVBoxLayout(fPanel);
    layout->addWidget(new QLabel("choose a project to start working with", this));
    layout->addWidget(fDefaultRB);
    layout->addWidget(fLastUsedRB);
    auto* lastUsedRow = new QHBoxLayout;
    lastUsedRow->addSpacing(24);
    lastUsedRow->addWidget(fLastUsedLabel, 1);
    layout->addLayout(lastUsedRow);
    auto* loadLayout = new QHBoxLayout(fLoadPanel);
    loadLayout->setContentsMargins(0, 0, 0, 0);
    auto* loadText = new QVBoxLayout;
    loadText->addWidget(fLoadRB);
    loadText->addWidget(fLoadLabel);
    loadLayout->addLayout(loadText, 1);
    loadLayout->addWidget(fLoadButton, 0, Qt::AlignTop);
    layout->addWidget(fLoadPanel);
    auto* personalRow = new QHBoxLayout;
    personalRow->addWidget(fPersonalRB);
    personalRow->addStretch(1);
    personalRow->addWidget(fTutorialCB);
    layout->addLayout(personalRow);
    layout->addWidget(fList, 1);
    layout->addWidget(fCloseRB);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(fCancel);
    buttons->addStretch(1);
    buttons->addWidget(fOK);
    buttons->addStretch(1);
    outer->addLayout(buttons);

    for (auto* rb : {fDefaultRB, fLastUsedRB, fPersonalRB, fCloseRB})
        connect(rb, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                updateChoice();
        });
    connect(fList, &QListWidget::itemSelectionChanged, this, [this] { updateChoice(); });
    connect(fLoadRB, &QRadioButton::clicked, this, [this] {
        fTutorialCB->setEnabled(false);
        fList->setEnabled(false);
        if (!fExistingProjectChoosen && fContext.allowNewProjects && fContext.allowNewProjects())
            loadClicked();
    });
    connect(fLoadButton, &QPushButton::clicked, this, [this] { loadClicked(); });
    connect(fOK, &QPushButton::clicked, this, [this] { done(1); });
    connect(fCancel, &QPushButton::clicked, this, [this] { done(2); });
}

void TAskOnStartDialog::initialise()
{
    fExistingProjectChoosen = false;
    fExampleList.clear();
    fNameList.clear();
    fList->clear();
    const fs::path listFile = fs::path(fContext.dataFolder) / fContext.exampleListFile;
    std::error_code ec;
    if (!fContext.dataFolder.empty() && fs::is_regular_file(listFile, ec)) {
        try {
            mergeNewExampleLists(listFile);
        } catch (const std::exception& e) {
            logInfo(std::string("example list additions not merged: ") + e.what());
        }
        QFile file(QString::fromStdString(listFile.string()));
        TextLines lines;
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            QTextStream in(&file);
            while (!in.atEnd()) {
                const QString line = in.readLine();
                if (!line.trimmed().isEmpty())
                    lines.push_back(line.toStdString());
            }
        }
        TextLines captions;
        parseExampleList(lines, &captions, fExampleList, &fNameList);
        for (const auto& c : captions)
            fList->addItem(shownText(c));
    } else {
        setMinimumHeight(minimumHeight() - 200);
    }
    const bool hasEntries = fList->count() > 0;
    fTutorialCB->setVisible(hasEntries);
    fPersonalRB->setEnabled(hasEntries);
    fList->setVisible(hasEntries);
    fPersonalRB->setVisible(hasEntries);
    if (hasEntries) {
        fList->setCurrentRow(0);
        fPersonalRB->setChecked(true);
    }
    const bool allowNew = fContext.allowNewProjects && fContext.allowNewProjects();
    fDefaultRB->setEnabled(allowNew);
    if (!allowNew) {
        if (hasEntries)
            fPersonalRB->setChecked(true);
        else {
            // Nothing is chosen at first; an exclusive group cannot uncheck.
            QButtonGroup* group = fDefaultRB->group();
            group->setExclusive(false);
            fDefaultRB->setChecked(false);
            group->setExclusive(true);
        }
    }
    applySkinColors(fPanel, this);
    fInitComplete = true;
    updateChoice();
}

void TAskOnStartDialog::prepare()
{
    if (!fInitComplete)
        initialise();
    const std::string last = fContext.lastUsedIni ? fContext.lastUsedIni() : std::string("default.ini");
    const bool hasLast = last != "default.ini" && !last.empty();
    fLastUsedLabel->setText(hasLast ? QDir::cleanPath(QDir::current().absoluteFilePath(shownText(last)))
                                    : QString());
    fLastUsedRB->setEnabled(hasLast);
    fLastUsedLabel->setVisible(hasLast && !fOnlyPersonal);
}

void TAskOnStartDialog::showEvent(QShowEvent* aEvent)
{
    prepare();
    QDialog::showEvent(aEvent);
}

void TAskOnStartDialog::updateChoice()
{
    const bool personal = fPersonalRB->isChecked();
    fList->setEnabled(personal);
    fTutorialCB->setEnabled(personal);
    if (!personal) {
        fOK->setEnabled(true);
        return;
    }
    bool ok = !fList->selectedItems().isEmpty();
    for (auto* item : fList->selectedItems()) {
        const int row = fList->row(item);
        ok = ok && row >= 0 && row < static_cast<int>(fExampleList.size()) && !fExampleList[row].empty();
    }
    fOK->setEnabled(ok);
}

void TAskOnStartDialog::loadClicked()
{
    if (!fContext.chooseExistingProject)
        return;
    if (auto chosen = fContext.chooseExistingProject()) {
        fExistingProjectChoosen = true;
        fSelectedFileName = *chosen;
        fLoadLabel->setText(shownText(*chosen));
        fLoadRB->setEnabled(true);
        fLoadRB->setChecked(true);
        fOK->setEnabled(true);
    }
}

int TAskOnStartDialog::showDialogModal()
{
    if (fOnlyPersonal && fInitComplete && fList->count() == 1)
        return 1;
    // No dialog may wait for an answer in an unattended run.
    if (!modalDialogsAllowed())
        return kModalResultCancel;
    try {
        raise();
        return exec();
    } catch (...) {
        return 3;
    }
}

bool TAskOnStartDialog::useDefaultProject()
{
    return fDefaultRB->isChecked();
}

bool TAskOnStartDialog::closeApplication()
{
    return fCloseRB->isChecked();
}

std::string TAskOnStartDialog::getProjectName()
{
    if (fLastUsedRB->isChecked())
        return fContext.lastUsedIni ? fContext.lastUsedIni() : std::string();
    if (fLoadRB->isChecked())
        return fSelectedFileName;
    const int row = fList->currentRow();
    if (row < 0 || row >= static_cast<int>(fExampleList.size()))
        return {};
    auto path = examplePathInDataFolder(fContext.dataFolder, fExampleList[row]);
    if (!path) {
        showInputError(182, fExampleList[row]);
        return {};
    }
    return *path;
}

bool TAskOnStartDialog::shouldOpenQST()
{
    return fPersonalRB->isChecked() && fTutorialCB->isChecked() && fList->count() > 0;
}

std::string TAskOnStartDialog::getQSTName()
{
    const int row = fList->currentRow();
    if (row < 0 || row >= static_cast<int>(fNameList.size()))
        return {};
    return fNameList[row];
}

void TAskOnStartDialog::showOnlyPersonalProjects()
{
    for (QWidget* w : std::initializer_list<QWidget*>{fCloseRB, fDefaultRB, fLastUsedRB, fLoadRB,
                                                      fLastUsedLabel, fLoadLabel, fLoadButton, fLoadPanel})
        w->hide();
    fCancel->show();
    fOnlyPersonal = true;
    fPersonalRB->setChecked(true);
    fPersonalRB->hide();
}

void TAskOnStartDialog::showCancelDesign()
{
    fCloseRB->hide();
    fCancel->show();
    for (QWidget* w : std::initializer_list<QWidget*>{fDefaultRB, fLastUsedRB, fLoadRB, fLoadLabel,
                                                      fLoadButton, fLoadPanel, fPersonalRB})
        w->show();
    fOnlyPersonal = false;
    fPersonalRB->setChecked(true);
}

} // namespace lamivex
