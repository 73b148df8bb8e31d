/*
 * Puts language texts into Qt objects: a form collects controls with their text identifiers and
 * hands them out as pairs, and each target writes its text to its control.
 */
#include "app/services/qt/LanguageBinding.h"

#include <QString>
#include <QWidget>

namespace lamivex {

bool TQtLanguageTarget::setLanguageText(const std::string& aText)
{
    // QPointer turns null when Qt deletes the control, so a text that arrives later is refused.
    if (!fObject)
        return false;
    const QString text = QString::fromStdString(aText);
    bool applied = false;
    for (const char* property : {"text", "title"}) {
        if (fObject->metaObject()->indexOfProperty(property) >= 0) {
            fObject->setProperty(property, text);
            applied = true;
        }
    }
    if (!applied) {
        if (auto* widget = qobject_cast<QWidget*>(fObject.data()); widget && widget->isWindow()) {
            widget->setWindowTitle(text);
            applied = true;
        }
    }
    return applied;
}

void TQtLanguageForm::registerControl(QObject* aControl, int aId)
{
    fTargets.emplace_back(std::make_unique<TQtLanguageTarget>(aControl), aId);
}

std::vector<std::pair<ILanguageTextTarget*, int>> TQtLanguageForm::getLanguageTargets()
{
    std::vector<std::pair<ILanguageTextTarget*, int>> out;
    // The form keeps ownership, so the returned pointers are valid only while it lives.
    for (const auto& [target, id] : fTargets)
        out.emplace_back(target.get(), id);
    return out;
}

} // namespace lamivex
