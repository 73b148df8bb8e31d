#pragma once
// The value and position choice of the field views as a widget: "value:"
// with the component list and a help button, "depth:" (or "y:", "x:") with
// the plane positions. The rules are TFieldValueAndPosSelectionLogic's; the
// form forwards user choices (activated, never programmatic changes).
// SectionCubeWidget shows the cube sketch of the chosen plane.

#include "views/common/qt/ComboBoxItems.h"
#include "views/fieldplot/FieldValueSelection.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QToolButton;

namespace lamivex {

class FieldValueSelectionForm : public QWidget, public IFieldValueAndPosSelectionControls {
    Q_OBJECT

public:
    explicit FieldValueSelectionForm(QWidget* aParent = nullptr);

    TFieldValueAndPosSelectionLogic& logic() { return fLogic; }
    QComboBox* valueBox() const { return fValueBox; }
    QComboBox* positionBox() const { return fPositionBox; }

    void setValueListEnabled(bool aEnabled) override;
    void setPositionListEnabled(bool aEnabled) override;
    void setPositionCaptionText(const std::string& aCaption) override;
    void setFieldValueCaptionText(const std::string& aCaption) override;
    void hidePositionControls() override;

private:
    void showHelp();

    QLabel* fValueLabel;
    QComboBox* fValueBox;
    QToolButton* fHelpButton;
    QLabel* fPositionLabel;
    QComboBox* fPositionBox;
    TComboBoxItems fValueItems;
    TComboBoxItems fPositionItems;
    TFieldValueAndPosSelectionLogic fLogic;
};

class SectionCubeWidget : public QWidget {
    Q_OBJECT

public:
    explicit SectionCubeWidget(QWidget* aParent = nullptr);
    void setSketch(TCubeSketch aSketch);
    QSize sizeHint() const override { return {143, 121}; }

protected:
    void paintEvent(QPaintEvent* aEvent) override;

private:
    TCubeSketch fSketch;
};

} // namespace lamivex
