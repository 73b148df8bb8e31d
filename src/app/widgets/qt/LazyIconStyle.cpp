#include "app/widgets/qt/LazyIconStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <optional>

namespace lamivex {

namespace {

// Asks the base style for the icon when the icon is first needed.
class TDeferredIconEngine : public QIconEngine {
public:
    TDeferredIconEngine(const QStyle* aBase, QStyle::StandardPixmap aIcon, Qt::LayoutDirection aDirection)
        : fBase(aBase), fIcon(aIcon), fDirection(aDirection)
    {
    }
    void paint(QPainter* aPainter, const QRect& aRect, QIcon::Mode aMode, QIcon::State aState) override
    {
        icon().paint(aPainter, aRect, Qt::AlignCenter, aMode, aState);
    }
    QSize actualSize(const QSize& aSize, QIcon::Mode aMode, QIcon::State aState) override
    {
        return icon().actualSize(aSize, aMode, aState);
    }
    QPixmap pixmap(const QSize& aSize, QIcon::Mode aMode, QIcon::State aState) override
    {
        return icon().pixmap(aSize, aMode, aState);
    }
    QPixmap scaledPixmap(const QSize& aSize, QIcon::Mode aMode, QIcon::State aState, qreal aScale) override
    {
        return icon().pixmap(aSize, aScale, aMode, aState);
    }
    QList<QSize> availableSizes(QIcon::Mode aMode, QIcon::State aState) override
    {
        return icon().availableSizes(aMode, aState);
    }
    // The base style has these icons; asking must not read them.
    bool isNull() override { return fLoaded ? fLoaded->isNull() : false; }
    QIconEngine* clone() const override { return new TDeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("lamivexDeferredStyleIcon"); }

private:
    const QIcon& icon()
    {
        if (!fLoaded) {
            QStyleOption option;
            option.direction = fDirection;
            fLoaded = fBase ? fBase->standardIcon(fIcon, &option) : QIcon();
        }
        return *fLoaded;
    }

    QPointer<const QStyle> fBase;
    QStyle::StandardPixmap fIcon;
    Qt::LayoutDirection fDirection;
    std::optional<QIcon> fLoaded;
};

} // namespace

TLazyIconStyle::TLazyIconStyle(QStyle* aBase) : QProxyStyle(aBase) {}

QIcon TLazyIconStyle::standardIcon(StandardPixmap aIcon, const QStyleOption* aOption,
                                   const QWidget* aWidget) const
{
    if (aIcon == SP_ToolBarHorizontalExtensionButton || aIcon == SP_ToolBarVerticalExtensionButton) {
        const Qt::LayoutDirection direction = aOption   ? aOption->direction
                                              : aWidget ? aWidget->layoutDirection()
                                                        : QGuiApplication::layoutDirection();
        return QIcon(new TDeferredIconEngine(baseStyle(), aIcon, direction));
    }
    return QProxyStyle::standardIcon(aIcon, aOption, aWidget);
}

void installLazyIconStyle()
{
    const QString name = QApplication::style()->name();
    if (QStyle* base = QStyleFactory::create(name))
        QApplication::setStyle(new TLazyIconStyle(base));
}

} // namespace lamivex
