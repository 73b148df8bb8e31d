#pragma once
// The field cube sketch with the chosen plane or line, drawn from what its
// source answers at every paint. refresh() repaints only when the source
// answers a sketch other than the one shown.

#include "views/fieldplot/FieldValueSelection.h"

#include <QWidget>

#include <functional>

namespace lamivex {

class TCubeSketchBox : public QWidget {
public:
    using TSketchSource = std::function<TCubeSketch()>;
    explicit TCubeSketchBox(TSketchSource aSource, QWidget* aParent = nullptr);
    void refresh();

protected:
    void paintEvent(QPaintEvent* aEvent) override;

private:
    TSketchSource fSource;
    TCubeSketch fShown;
    bool fPainted = false;
};

} // namespace lamivex
