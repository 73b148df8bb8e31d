/*
 * Turns a project path into a visible view: the button's handler asks for a name, which is encoded
 * to bytes and passed to the one routine that checks, loads and shows. The view is made for the
 * first path that names a file and reused after that, while the label tells how far the work has
 * come.
 */
#include "viewers/tomography/qt/VarnelStartForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>
#include <system_error>

namespace lamivex {

VarnelStartForm::VarnelStartForm(QWidget* aParent) : QWidget(aParent)
{
    setWindowTitle("DadoVuru Starter");
    auto* layout = new QVBoxLayout(this);
    Button1 = new QPushButton("load project", this);
    Button1->setObjectName("Button1");
    Label1 = new QLabel("loading data from file", this);
    Label1->setObjectName("Label1");
    Label1->setTextFormat(Qt::PlainText);
    Label1->hide();
    layout->addWidget(Button1);
    layout->addWidget(Label1);
    resize(520, 64);
    fOpenChooser = [this](const QString& t, const QString& d, const QString& f) {
        return QFileDialog::getOpenFileName(this, t, d, f);
    };
    connect(Button1, &QPushButton::clicked, this, [this] { loadProjectClick(); });
}

VarnelStartForm::~VarnelStartForm() = default;

void VarnelStartForm::closeEvent(QCloseEvent* aEvent)
{
    // Qt by default quits when the last visible window closes, so a view left on screen would keep
    // the program running.
    if (fView)
        fView->hide();
    QWidget::closeEvent(aEvent);
}

void VarnelStartForm::loadProjectClick()
{
    const QString name = fOpenChooser("load project", QString(), "project (*.qvp)");
    if (!name.isEmpty())
        openProjectAndView(name);
}

void VarnelStartForm::openProjectAndView(const QString& aFileName)
{
    openProjectPath(QFile::encodeName(aFileName).toStdString());
}

void VarnelStartForm::openProjectPath(const std::string& aPath)
{
    const QString shown = QFile::decodeName(QByteArray::fromStdString(aPath));
    Label1->show();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::path(aPath), ec)) {
        Label1->setText("file not found: " + shown);
        return;
    }
    Label1->setText("loading data from file: " + shown);
    // Loading blocks the event loop; without painting now, this text would not show before the
    // load is over.
    Label1->repaint();
    QApplication::processEvents();
    // A view whose load failed is kept for the next try, so the setup runs once.
    if (!fView) {
        fView = std::make_unique<TomographyViewForm>();
        if (fViewSetup)
            fViewSetup(*fView);
    }
    Label1->setText("creating view");
    if (!fView->loadProjectPath(aPath)) {
        Label1->setText("no view opened: the field of " + shown + " could not be loaded");
        return;
    }
    fView->setWindowTitle("Varnel");
    fView->show();
    Label1->setText("view opened");
}

} // namespace lamivex
