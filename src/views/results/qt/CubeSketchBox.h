#pragma once
// The field cube sketch with the chosen plane or line, drawn from what its
// source answers at every paint.

#include "views/fieldplot/FieldValueSelection.h"

#include <QWidget>

#include <functional>

namespace lamivex {

class TCubeSketchBox : public QWidget {
public:
    using TSketchSource = std::function<TCubeSketch()>;
    explicit TCubeSketchBox(TSketchSource aSource, QWidget* aParent = nullptr);

protected:
    void paintEvent(QPaintEvent* aEvent) override;

private:
    TSketchSource fSource;
};

} // namespace lamivex
