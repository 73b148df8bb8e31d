#pragma once
// The one place where the shell's plain values meet Qt's: colours
// (0x00BBGGRR values), UTF-8 texts and the opaque component handles of the
// GUI-neutral control interfaces.

#include "app/widgets/GuiHelpers.h"
#include "app/widgets/NativeControls.h"

#include <QColor>
#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <memory>
#include <string>

namespace lamivex {

inline QColor toQColor(TColorValue aColor)
{
    return QColor(redOf(aColor), greenOf(aColor), blueOf(aColor));
}
inline TColorValue fromQColor(const QColor& aColor)
{
    return static_cast<TColorValue>(aColor.red()) | (static_cast<TColorValue>(aColor.green()) << 8) |
           (static_cast<TColorValue>(aColor.blue()) << 16);
}

inline QString toQString(const std::string& aText)
{
    return QString::fromStdString(aText);
}
inline std::string fromQString(const QString& aText)
{
    return aText.toStdString();
}

// The widget behind a component handle of app/widgets/qt (every handle is a QWidget*).
inline QWidget* widgetOf(TNativeComponent aComponent)
{
    return static_cast<QWidget*>(aComponent);
}
inline TNativeComponent componentOf(QWidget* aWidget)
{
    return aWidget;
}

// Puts aChild on aParent so that it fills the parent's client area and
// follows its size: through the parent's box layout, made (without margins)
// when the parent has none.
void fillParent(QWidget* aChild, QWidget* aParent);

// A top-level widget shared like an application-owned form: freed with its
// last holder while the application runs, left alone once it has ended.
template <class T, class... Args> std::shared_ptr<T> makeApplicationWidget(Args&&... args)
{
    return std::shared_ptr<T>(new T(std::forward<Args>(args)...), [](T* w) {
        if (QCoreApplication::instance())
            delete w;
    });
}

} // namespace lamivex
