#pragma once

#include <QProxyStyle>

namespace lamivex {

// The programs' style: the one Qt chose, except that the tool bar extension
// icons (every menu bar makes one for its overflow button, which rarely
// shows) are read from their image files when first drawn. Reading the first
// image file loads every image format plugin, which otherwise happens at the
// start of every program.
class TLazyIconStyle : public QProxyStyle {
public:
    explicit TLazyIconStyle(QStyle* aBase);
    QIcon standardIcon(StandardPixmap aIcon, const QStyleOption* aOption = nullptr,
                       const QWidget* aWidget = nullptr) const override;
};

// Makes the application's style a lazy-icon style over the current one.
void installLazyIconStyle();

} // namespace lamivex
