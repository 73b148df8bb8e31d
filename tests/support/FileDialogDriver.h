#pragma once
// Drives the program's file dialogs as a user does: waits for the next Qt
// file dialog to be shown (modal or over its window), opens aDir in it,
// chooses a file kind in its type list, types a name into its name field
// and presses its accept button (or cancels it). Header-only, Qt tests only.

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace lamivex::test {

struct TFileDialogAnswer {
    QString dir;
    QString name; // typed into the name field; none: nothing typed
    QString kind; // the file kind chosen in the type list; none: the one shown
    bool cancel = false;
    int waitMs = 0; // how long the dialog stays shown before the answer
};

inline TFileDialogAnswer cancelAnswer()
{
    TFileDialogAnswer a;
    a.cancel = true;
    return a;
}

inline TFileDialogAnswer typedAnswer(const QString& aDir, const QString& aName, const QString& aKind = {})
{
    TFileDialogAnswer a;
    a.dir = aDir;
    a.name = aName;
    a.kind = aKind;
    return a;
}

// The visible file dialog, if any.
inline QFileDialog* shownFileDialog()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// What the driver saw: whether it found a dialog, its kinds and title.
struct TFileDialogSeen {
    bool found = false;
    QStringList kinds;
    QString title;
    // Whether the dialog was the window taking the input when answered.
    bool tookInput = false;
};

// Answers the next file dialog once it is shown (within aTimeoutMs); the
// answer is given from the event loop, so call this before the action that
// opens the dialog.
inline std::shared_ptr<TFileDialogSeen> answerNextFileDialog(const TFileDialogAnswer& aAnswer,
                                                             int aTimeoutMs = 10000)
{
    auto seen = std::make_shared<TFileDialogSeen>();
    auto* timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        QFileDialog* d = shownFileDialog();
        if (!d) {
            if (clock->elapsed() > aTimeoutMs)
                timer->deleteLater();
            return;
        }
        if (aAnswer.waitMs > 0 && !d->property("lamivexShownAt").isValid())
            d->setProperty("lamivexShownAt", clock->elapsed());
        if (aAnswer.waitMs > 0 &&
            clock->elapsed() - d->property("lamivexShownAt").toLongLong() < aAnswer.waitMs)
            return;
        timer->stop();
        timer->deleteLater();
        seen->found = true;
        seen->kinds = d->nameFilters();
        seen->title = d->windowTitle();
        seen->tookInput = QApplication::activeModalWidget() == d;
        if (aAnswer.cancel) {
            d->reject();
            return;
        }
        if (!aAnswer.dir.isEmpty())
            d->setDirectory(aAnswer.dir);
        if (!aAnswer.kind.isEmpty())
            if (auto* types = d->findChild<QComboBox*>("fileTypeCombo")) {
                const int i = types->findText(aAnswer.kind);
                types->setCurrentIndex(i);
                // What a click on the entry sends.
                emit types->activated(i);
                emit types->textActivated(types->itemText(i));
            }
        auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
        if (edit && !aAnswer.name.isEmpty()) {
            edit->clear();
            QTest::keyClicks(edit, aAnswer.name);
        }
        auto* box = d->findChild<QDialogButtonBox*>("buttonBox");
        QPushButton* ok =
            box ? box->button(d->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                         : QDialogButtonBox::Open)
                : nullptr;
        if (ok)
            ok->click();
        else
            static_cast<QDialog*>(d)->accept();
    });
    timer->start();
    return seen;
}

// Runs the event loop until aDone answers true or aTimeoutMs passed.
template <class Done> bool waitUntil(Done aDone, int aTimeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!aDone()) {
        if (clock.elapsed() > aTimeoutMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return true;
}

} // namespace lamivex::test
