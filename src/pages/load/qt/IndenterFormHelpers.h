#pragma once
// The small helpers the files of the load page form share: the line edit of
// a number or unit edit, a label, and texts on edits.

#include "app/widgets/UnitEdit.h"
#include "app/widgets/qt/NumberEditQt.h"
#include "core/base/FileNameHelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <string>

namespace lamivex::indenterform {

inline QLineEdit* lineEditOf(TFloatEditComp* aEdit)
{
    auto* gui = aEdit ? dynamic_cast<TDecimalEditQtGui*>(&aEdit->getGui()) : nullptr;
    return gui ? gui->edit() : nullptr;
}

inline QLineEdit* lineEditOf(TUnitEditComp* aEdit)
{
    return aEdit ? lineEditOf(&aEdit->getValueEdit()) : nullptr;
}

inline QLabel* label(QWidget* aParent, const char* aText)
{
    return new QLabel(QString::fromUtf8(aText), aParent);
}

inline QString text(const std::string& aText)
{
    return QString::fromStdString(aText);
}

inline void setText(QLineEdit* aEdit, const std::string& aText)
{
    if (aEdit && aEdit->text() != text(aText))
        aEdit->setText(text(aText));
}

// "filename: " and the data file's name without its folder.
inline QString fileNameLabelText(const std::string& aFileName)
{
    return aFileName.empty() ? QString() : QString::fromStdString("filename: " + extractFileName(aFileName));
}

// The stored text in the stored unit, as the project holds it.
inline void showUnitText(TUnitEditComp& aEdit, const std::string& aText, int aUnit)
{
    aEdit.setComboIndex(aUnit);
    setText(lineEditOf(&aEdit), aText);
}

} // namespace lamivex::indenterform
