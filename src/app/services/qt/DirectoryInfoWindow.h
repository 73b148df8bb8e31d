#pragma once
// The "directoy information" window: where the program, its settings, the
// quick-start documents and the personal examples live.

#include "app/services/DirectoryInfo.h"

#include <QDialog>

namespace lamivex {

class TDirectoryInfoWindow : public QDialog {
    Q_OBJECT

public:
    explicit TDirectoryInfoWindow(const TDirectoryInfo& aInfo, QWidget* aParent = nullptr);
};

} // namespace lamivex
