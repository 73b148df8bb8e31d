#pragma once
// Language texts for Qt forms: a form registers its controls with their
// text identifiers; the text goes into the control's "text" or "title"
// property, or into the window title of a top-level widget.

#include "app/services/LanguageTexts.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

namespace lamivex {

class TQtLanguageTarget : public ILanguageTextTarget {
public:
    explicit TQtLanguageTarget(QObject* aObject) : fObject(aObject) {}
    bool setLanguageText(const std::string& aText) override;

private:
    QPointer<QObject> fObject;
};

class TQtLanguageForm : public ILanguageForm {
public:
    void registerControl(QObject* aControl, int aId);
    std::vector<std::pair<ILanguageTextTarget*, int>> getLanguageTargets() override;

private:
    std::vector<std::pair<std::unique_ptr<TQtLanguageTarget>, int>> fTargets;
};

} // namespace lamivex
