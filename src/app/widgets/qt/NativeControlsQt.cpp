// Qt adapters of the GUI-neutral controls.
#include "app/widgets/qt/NativeControlsQt.h"

#include "app/widgets/MessageDialog.h"
#include "app/widgets/qt/QtBridge.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QTabBar>
#include <QVBoxLayout>

namespace lamivex {

// Puts aChild into aParent's box layout so that it takes the free space, creating a layout without
// margins when there is none. Calling it again for the same pair changes nothing but visibility.
void fillParent(QWidget* aChild, QWidget* aParent)
{
    if (!aChild || !aParent)
        return;
    if (aChild->parentWidget() != aParent)
        aChild->setParent(aParent);
    auto* box = qobject_cast<QBoxLayout*>(aParent->layout());
    // box is also null when the parent has a layout of another kind, such as a grid. A widget can
    // have only one layout, so that one is kept and the child is shown without being added to it.
    if (!box && !aParent->layout()) {
        box = new QVBoxLayout(aParent);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
    }
    if (box && box->indexOf(aChild) < 0)
        box->addWidget(aChild, 1);
    // QWidget::setParent hides the widget it moves, so the child has to be shown again.
    aChild->show();
}

void TNativeWinControlQt::setVisibility(bool aVis)
{
    if (fWinControl)
        fWinControl->setVisible(aVis);
}

void TNativeWinControlQt::setHeight(int aHeight)
{
    if (fWinControl)
        fWinControl->setFixedHeight(aHeight);
}

void TNativeButtonQt::setBold(bool aBold)
{
    if (!fButton)
        return;
    QFont f = fButton->font();
    f.setBold(aBold);
    fButton->setFont(f);
    fButton->update();
}

void TNativeButtonQt::setEnabled(bool aValue)
{
    if (fButton)
        fButton->setEnabled(aValue);
}

void TNativeButtonQt::clickButton()
{
    // QAbstractButton::click does nothing on a disabled button, so the enabled state also holds
    // for clicks made by the program.
    if (fButton)
        fButton->click();
}

void TNativePageControlQt::setActivePageIndex(int aIndex)
{
    if (fPageControl)
        fPageControl->setCurrentIndex(aIndex);
}

void TNativePageControlQt::setActivePage(INativeTabSheet& aPage)
{
    if (fPageControl)
        if (auto* page = widgetOf(aPage.getComponent()))
            fPageControl->setCurrentWidget(page);
}

void TNativePageControlQt::setUseMarginAlign(bool aUse)
{
    if (fPageControl)
        fPageControl->setContentsMargins(aUse ? 3 : 0, aUse ? 3 : 0, aUse ? 3 : 0, aUse ? 3 : 0);
}

void TNativePageControlQt::align2Client()
{
    // The panel is already a child of this parent, so fillParent only adds it to the layout;
    // without a parent nothing happens.
    if (fPageControl)
        fillParent(fPageControl, fPageControl->parentWidget());
}

INativeTabSheetPtr TNativePageControlQt::addNewTab()
{
    if (!fPageControl)
        return nullptr;
    // The page belongs to the tab widget. The adapter returned below only refers to it, so
    // dropping the adapter leaves the page in place.
    auto* page = new QWidget(fPageControl);
    const int index = fPageControl->addTab(page, QString());
    fPageControl->setTabVisible(index, false);
    bool anyTab = false;
    // Decided after the new tab is hidden: the first page leaves count 1 with no visible tab, so
    // the bar goes, while one visible tab among several keeps it.
    for (int i = 0; i < fPageControl->count(); ++i)
        anyTab = anyTab || fPageControl->isTabVisible(i);
    fPageControl->tabBar()->setVisible(anyTab);
    return std::make_shared<TNativeTabSheetQt>(page, fPageControl);
}

void TNativePanelQt::setLeft(int aValue)
{
    if (fPanel)
        fPanel->move(aValue, fPanel->y());
}

void TNativePanelQt::setTop(int aValue)
{
    if (fPanel)
        fPanel->move(fPanel->x(), aValue);
}

void TNativePanelQt::setWidth(int aValue)
{
    if (fPanel)
        fPanel->resize(aValue, fPanel->height());
}

void TNativePanelQt::setHeight(int aValue)
{
    if (fPanel)
        fPanel->resize(fPanel->width(), aValue);
}

void TNativePanelQt::setParent(TNativeComponent aParent)
{
    if (!fPanel)
        return;
    fPanel->setParent(widgetOf(aParent));
    fPanel->show();
}

void TNativePanelQt::align2Client()
{
    if (fPanel)
        fillParent(fPanel, fPanel->parentWidget());
}

void TNativePanelQt::updatePanel()
{
    // repaint draws at once, whereas update would wait for the event loop.
    if (fPanel)
        fPanel->repaint();
}

void TNativePanelQt::setVisibility(bool aVis)
{
    if (fPanel)
        fPanel->setVisible(aVis);
}

// The container is stored as a plain QWidget because it may be either kind, so each cast is tried
// in turn. The answer is -1 when the page or container is gone, or when the page is no longer in
// the container.
int TNativeTabSheetQt::getPageIndex()
{
    if (!fTab)
        return -1;
    if (auto* tabs = qobject_cast<QTabWidget*>(fPageControl.data()))
        return tabs->indexOf(fTab);
    if (auto* stack = qobject_cast<QStackedWidget*>(fPageControl.data()))
        return stack->indexOf(fTab);
    return -1;
}

std::shared_ptr<TFileDialogQt> TFileDialogQt::create(QWidget* aParent, QFileDialog::AcceptMode aMode)
{
    auto* dialog = new QFileDialog(aParent);
    // Qt wants this option set before other dialog properties are changed.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setAcceptMode(aMode);
    // Saving needs AnyFile so that a name that does not exist yet can be accepted.
    dialog->setFileMode(aMode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    return std::make_shared<TFileDialogQt>(dialog);
}

TFileDialogQt::~TFileDialogQt()
{
    // A dialog with a parent would otherwise live (with its file system
    // model and watcher) as long as that window.
    delete fDialog.data();
}

bool TFileDialogQt::selectFiles()
{
    if (!fDialog || !modalDialogsAllowed())
        return false;
    return fDialog->exec() == QDialog::Accepted;
}

std::vector<std::string> TFileDialogQt::getSelectedFileNames()
{
    std::vector<std::string> names;
    // The result is checked because selectedFiles can still report a path, such as the current
    // folder, after a cancel. A dialog that was never run counts as rejected and gives an empty
    // list.
    if (fDialog && fDialog->result() == QDialog::Accepted)
        for (const QString& name : fDialog->selectedFiles())
            names.push_back(fromQString(name));
    return names;
}

void TFileDialogQt::setFilterAndDefaultExtension(const TFileFilter& aFilter, const std::string& aDefaultExt)
{
    if (!fDialog)
        return;
    fDialog->setNameFilters(toQString(toDialogFilterText(aFilter)).split(QStringLiteral(";;")));
    QString suffix = toQString(aDefaultExt);
    // ".png" becomes "png". A bare "*" is no extension and is passed on as a null string, which
    // leaves a fallback stored earlier unchanged.
    if (suffix.startsWith('.'))
        suffix.remove(0, 1);
    followChosenFileKind(fDialog, suffix == QStringLiteral("*") ? QString() : suffix);
}

void TFileDialogQt::setNameFilters(const QString& aFilters)
{
    if (!fDialog)
        return;
    fDialog->setNameFilters(aFilters.split(QStringLiteral(";;")));
    followChosenFileKind(fDialog);
}

void TFileDialogQt::setTitle(const std::string& aTitle)
{
    if (fDialog)
        fDialog->setWindowTitle(toQString(aTitle));
}

void TFileDialogQt::setFilterIndex(int aIndex)
{
    if (!fDialog)
        return;
    const QStringList filters = fDialog->nameFilters();
    if (aIndex >= 0 && aIndex < filters.size())
        fDialog->selectNameFilter(filters[aIndex]);
    // Selecting a filter from code does not emit filterSelected, so the default suffix has to be
    // brought up to date here.
    followChosenFileKind(fDialog);
}

void TFileDialogQt::setInitialDir(const std::string& aDir)
{
    if (fDialog && !aDir.empty())
        fDialog->setDirectory(toQString(aDir));
}

void TFileDialogQt::allowMultiSelection(bool aValue)
{
    // A save dialog ignores the call and keeps AnyFile, since both modes here would refuse new
    // names.
    if (fDialog && fDialog->acceptMode() == QFileDialog::AcceptOpen)
        fDialog->setFileMode(aValue ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
}

QString fileKindSuffix(const QString& aNameFilter)
{
    // Searching for the last bracket allows brackets in the description. "JPEG (*.jpg *.jpeg)"
    // leaves "*.jpg *.jpeg" after the closing bracket is cut off, and its first pattern yields
    // "jpg".
    const qsizetype open = aNameFilter.lastIndexOf('(');
    const QString patterns = open < 0 ? aNameFilter : aNameFilter.mid(open + 1).chopped(1);
    const QString first = patterns.split(' ', Qt::SkipEmptyParts).value(0);
    // Turns away "*", "*.*" (second star at index 2) and "*." (only two characters), none of which
    // names an extension. "*.tar.gz" passes and gives "tar.gz".
    if (!first.startsWith(QStringLiteral("*.")) || first.indexOf('*', 1) >= 0 || first.size() < 3)
        return {};
    return first.mid(2);
}

void followChosenFileKind(QFileDialog* aDialog, const QString& aFallback)
{
    if (!aDialog)
        return;
    static const char* const kFallback = "lamivexSuffixFallback";
    static const char* const kFollowing = "lamivexFollowsFileKind";
    // A null fallback means "not given" and never replaces a stored one: after a call with "png",
    // a later call without a fallback still finds "png".
    if (!aFallback.isNull() || !aDialog->property(kFallback).isValid())
        aDialog->setProperty(kFallback, aFallback);
    // The fallback is read from the property on each run, not captured, so the handler connected
    // once also sees a fallback changed later.
    auto apply = [aDialog](const QString& aKind) {
        const QString suffix = fileKindSuffix(aKind);
        aDialog->setDefaultSuffix(suffix.isEmpty() ? aDialog->property(kFallback).toString() : suffix);
    };
    apply(aDialog->selectedNameFilter());
    // The flag keeps repeated calls from connecting the handler again.
    if (aDialog->property(kFollowing).toBool())
        return;
    aDialog->setProperty(kFollowing, true);
    QObject::connect(aDialog, &QFileDialog::filterSelected, aDialog, apply);
}

QFileDialog* createSaveFileDialog(QWidget* aParent, const QString& aTitle, const QString& aDir,
                                  const QString& aFilters)
{
    auto* dialog = new QFileDialog(aParent, aTitle, aDir);
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(aFilters.split(QStringLiteral(";;")));
    followChosenFileKind(dialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
}

QString askSaveFileName(QWidget* aParent, const QString& aTitle, const QString& aDir, const QString& aFilters)
{
    // The adapter is local, so its dialog is deleted on every return, cancelled or not; the chosen
    // name is copied out before that.
    const std::shared_ptr<TFileDialogQt> d = TFileDialogQt::create(aParent, QFileDialog::AcceptSave);
    d->dialog()->setWindowTitle(aTitle);
    // A folder, or a file name offered in the current folder.
    if (QFileInfo(aDir).isDir())
        d->dialog()->setDirectory(aDir);
    else if (!aDir.isEmpty())
        d->dialog()->selectFile(aDir);
    d->setNameFilters(aFilters);
    if (!d->selectFiles())
        return {};
    const std::vector<std::string> names = d->getSelectedFileNames();
    return names.empty() ? QString() : toQString(names.front());
}

} // namespace lamivex
