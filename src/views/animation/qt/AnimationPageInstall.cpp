/*
 * Ties one hidden page window to the global animation input unit: installing it registers the
 * page's logic with a callback that shows the page, destroying the page releases the unit, and
 * loading a project goes to the active logic and the public animation list, without touching the
 * window.
 */
#include "views/animation/qt/AnimationPageInstall.h"

#include "views/animation/AniInputUnit.h"
#include "views/animation/qt/AnimateParam2.h"

#include <QPointer>

namespace lamivex {

TAnimateParam2* installAnimationParameterPage(QWidget* aOwner, const char* aObjectName)
{
    auto* page = new TAnimateParam2(nullptr, aOwner, TAnimateParam2::TControlsAt::firstShow);
    page->setObjectName(aObjectName);
    page->setWindowFlags(Qt::Window);
    page->setWindowTitle("animation parameter");
    page->hide();
    // The callback holds the page through a QPointer, which turns null when the page is destroyed,
    // so a late call does nothing.
    createAniInputUnit(page->logicPtr(), [form = QPointer<TAnimateParam2>(page)] {
        if (form) {
            form->showValues();
            form->show();
            form->raise();
        }
    });
    QObject::connect(page, &QObject::destroyed, [] { releaseAniInputUnit(); });
    return page;
}

TAnimateParam2* findAnimationParameterPage(QWidget& aOwner, const char* aObjectName)
{
    return aOwner.findChild<TAnimateParam2*>(aObjectName);
}

void loadAnimationPageInputs(IOrvikIniFile& aIni)
{
    if (auto page = getActiveAniInputPageLogic()) {
        page->resetBeforeLoad();
        page->loadInputs(aIni);
    }
    // The steps read from the project are the project's animation: the
    // project writer writes them back with the page's keys.
    if (auto list = getPublicAniList(); list && list->getStepCount() > 0)
        list->setData();
}

} // namespace lamivex
