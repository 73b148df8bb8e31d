/*
 * Edits the curves of one compare graph in a window with a row of controls for each curve and two
 * axis captions below. The controls hold no state of their own that matters: edits go straight to
 * fLogic under the row's number, and buildRows recreates the rows from fLogic.rows(). That happens
 * when createComponents selects another graph and after a row is removed. One manager serves the
 * program, made on first request, and a compare graph that goes away must be released from it
 * first.
 */
#include "views/graphs/qt/CompareManageForm.h"

#include "app/widgets/qt/Skin.h"
#include "views/common/qt/StyleListDrawing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace lamivex {

namespace {

// Entries are numbered from 0, so colours run from 0 to 12 and point forms from 0 to 6. The same
// numbers go to the drawing functions and to the logic.
constexpr int kColorEntries = 13;
constexpr int kPointFormEntries = 7;

// Colour swatches, or point forms in the colours of the row's two colour
// boxes.
class TStyleEntryDelegate : public QStyledItemDelegate {
public:
    // Pass both colour boxes or neither: paint() tests the line colour box alone and then uses
    // both. The boxes are not owned and have to exist as long as the delegate paints.
    TStyleEntryDelegate(QObject* parent, QComboBox* aLineColor = nullptr, QComboBox* aPointColor = nullptr)
        : QStyledItemDelegate(parent), fLineColor(aLineColor), fPointColor(aPointColor)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The drawing helpers and the selection frame change the painter, which the view goes on
        // using for other entries, so its state is saved and restored.
        painter->save();
        if (fLineColor)
            drawPointFormListItem(*painter, index.row(), option.rect, fLineColor->currentIndex(),
                                  fPointColor->currentIndex());
        else
            drawColorListItem(*painter, index.row(), option.rect);
        if (option.state & QStyle::State_Selected) {
            painter->setPen(option.palette.highlight().color());
            // drawRect places its right and bottom lines one pixel outside the given size. For an
            // entry 60 wide starting at 0 the right line would fall on x = 60; the adjustment
            // brings it to 59.
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {60, 20}; }

private:
    QComboBox* fLineColor;
    QComboBox* fPointColor;
};

// The entry's picture for the closed box.
QIcon entryIcon(int aEntry, const QComboBox* aLineColor, const QComboBox* aPointColor)
{
    // The size matches the icon size set in styleBox, so the picture is shown unscaled.
    QPixmap pm(36, 14);
    pm.fill(Qt::white);
    QPainter p(&pm);
    if (aLineColor)
        drawPointFormListItem(p, aEntry, pm.rect(), aLineColor->currentIndex(), aPointColor->currentIndex());
    else
        drawColorListItem(p, aEntry, pm.rect());
    return QIcon(pm);
}

// Makes a box for colours, or for point forms when the two colour boxes are given. Those must
// already have their selection, because the icons are painted from their current entries.
QComboBox* styleBox(QWidget* parent, const QString& aName, int aCount, int aSelected,
                    QComboBox* aLineColor = nullptr, QComboBox* aPointColor = nullptr)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(aName);
    box->setItemDelegate(new TStyleEntryDelegate(box, aLineColor, aPointColor));
    box->setIconSize({36, 14});
    // The picture and the entry's number are both shown.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (int i = 0; i < aCount; ++i)
        box->addItem(entryIcon(i, aLineColor, aPointColor), QString::number(i));
    // A stored entry outside the list selects the first one instead. The callers connect their
    // signals later, so this choice is not reported to the logic as an edit.
    box->setCurrentIndex(aSelected >= 0 && aSelected < aCount ? aSelected : 0);
    return box;
}

// The icons are finished pictures and do not follow the colour boxes, so they are painted again
// after a colour change. The opened list needs no such step: its delegate reads the colours while
// painting.
void refreshPointForms(QComboBox* aForms, const QComboBox* aLineColor, const QComboBox* aPointColor)
{
    for (int i = 0; i < aForms->count(); ++i)
        aForms->setItemIcon(i, entryIcon(i, aLineColor, aPointColor));
    aForms->update();
}

} // namespace

TCompareManageForm::TCompareManageForm(QWidget* parent) : QWidget(parent)
{
    setWindowTitle("manage graphs");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setObjectName("CompareManageForm");
    QFont f("Tahoma");
    f.setPixelSize(16);
    setFont(f);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    resize(761, 455);

    // Everything stands on one panel with rounded corners.
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(8, 8, 8, 8);
    auto* panel = new QWidget(this);
    panel->setObjectName("Panel");
    frame->addWidget(panel);
    auto* outer = new QVBoxLayout(panel);
    fScroll = new QScrollArea(this);
    fScroll->setObjectName("ItemScrollBox");
    fScroll->setFrameShape(QFrame::NoFrame);
    fScroll->setWidgetResizable(true);
    outer->addWidget(fScroll, 1);

    auto* bottom = new QHBoxLayout;
    QFont bold("Tahoma");
    bold.setPixelSize(11);
    bold.setBold(true);
    auto axisEdit = [&](const char* aLabel, const char* aName) {
        bottom->addWidget(new QLabel(aLabel, this));
        auto* e = new QLineEdit(this);
        e->setObjectName(aName);
        e->setFont(bold);
        e->setMaxLength(100);
        // The captions share the row's width, at least the designed one.
        e->setMinimumWidth(121);
        bottom->addWidget(e, 1);
        return e;
    };
    fXAxis = axisEdit("x axis", "XAxisEdit");
    fYAxis = axisEdit("y axis", "YAxisEdit");
    auto* ok = new QPushButton("Close", this);
    ok->setObjectName("OKButton");
    bottom->addWidget(ok);
    outer->addLayout(bottom);

    // Closing by the button hides the window; the object stays and can be shown again.
    connect(ok, &QPushButton::clicked, this, &QWidget::hide);
    // textChanged is also raised by setText, so code that fills the caption fields has to block
    // their signals, as createComponents does.
    connect(fXAxis, &QLineEdit::textChanged, this,
            [this](const QString& t) { fLogic.setBottomAxisCaption(t.toStdString()); });
    connect(fYAxis, &QLineEdit::textChanged, this,
            [this](const QString& t) { fLogic.setLeftAxisCaption(t.toStdString()); });
    roundPanelCorners(panel, this);
    buildRows();
}

void TCompareManageForm::showWindow()
{
    show();
    // Brings the window to the front when it was already open behind others, where show() alone
    // changes nothing.
    raise();
}

// Switches the window to another graph, or empties the captions for null. The logic goes first
// because buildRows takes its rows from there.
void TCompareManageForm::createComponents(ICompareGraph* aGraph)
{
    fLogic.createComponents(aGraph);
    {
        // Without the blockers, filling the fields would be taken for typing and sent back as new
        // captions. They end with this block, so later edits are passed on again.
        const QSignalBlocker bx(fXAxis), by(fYAxis);
        fXAxis->setText(aGraph ? QString::fromStdString(aGraph->getGraphBottomAxisCaption()) : QString());
        fYAxis->setText(aGraph ? QString::fromStdString(aGraph->getGraphLeftAxisCaption()) : QString());
    }
    buildRows();
}

void TCompareManageForm::buildRows()
{
    // The rows go with their widget; a remove button that triggered the
    // rebuild is deleted later, after its handler has returned.
    if (fRowsWidget)
        fScroll->takeWidget()->deleteLater();
    fRowsWidget = new QWidget;
    fRowsWidget->setAutoFillBackground(true);
    fRowsWidget->setPalette(palette());
    auto* grid = new QGridLayout(fRowsWidget);
    grid->setVerticalSpacing(10);
    int c = 0;
    // Seven headings for columns 0 to 6; the empty one stands above the remove buttons. The widget
    // lists below must keep this order.
    for (const char* h :
         {"description", "linecolor", "pointcolor", "pointform", "draw graph", "", "line width"})
        grid->addWidget(new QLabel(h, fRowsWidget), 0, c++);

    for (const TCompareManageRow& r : fLogic.rows()) {
        // The number identifies the curve to the logic and is also the grid row, with row 0 taken
        // by the headings. The handlers capture this copy and not r, which is gone when they run.
        // Number 3, for example, gives "desEdit3" in grid row 3.
        const int n = r.number;
        const QString num = QString::number(n);
        auto* edit = new QLineEdit(QString::fromStdString(r.description), fRowsWidget);
        edit->setObjectName("desEdit" + num);
        edit->setMaxLength(100);
        edit->setMinimumWidth(200);
        auto* lineColor = styleBox(fRowsWidget, "LineColorComboBox" + num, kColorEntries, r.lineColorEntry);
        auto* pointColor =
            styleBox(fRowsWidget, "PointColorComboBox" + num, kColorEntries, r.pointColorEntry);
        // Made after the two colour boxes because its icons are painted in their colours.
        auto* pointForm = styleBox(fRowsWidget, "fillFormComboBox" + num, kPointFormEntries, r.pointFormEntry,
                                   lineColor, pointColor);
        auto* check = new QCheckBox(" ", fRowsWidget);
        check->setObjectName("drawGraphCheckBox" + num);
        check->setChecked(r.active);
        auto* remove = new QPushButton("remove", fRowsWidget);
        remove->setObjectName(QString::fromStdString(r.removeButtonName));
        auto* spin = new QSpinBox(fRowsWidget);
        spin->setObjectName("spinEdit" + num);
        spin->setRange(1, 100);
        // The spin box limits the value to its range: a width of 0 appears as 1. No handler is
        // connected yet, so the logic does not hear of it.
        spin->setValue(r.lineWidth);
        for (QWidget* w :
             std::initializer_list<QWidget*>{edit, lineColor, pointColor, pointForm, check, remove, spin})
            w->setProperty("row", n);

        c = 0;
        for (QWidget* w :
             std::initializer_list<QWidget*>{edit, lineColor, pointColor, pointForm, check, remove, spin})
            grid->addWidget(w, n, c++);

        // The handlers are connected once the controls have their starting values, so that filling
        // a row does not count as editing it.
        connect(edit, &QLineEdit::textChanged, this,
                [this, n](const QString& t) { fLogic.setDescription(n, t.toStdString()); });
        // The boxes are captured as pointers and belong to the same rows widget, so they go
        // together. Either colour affects the point form icons, hence the refresh in both colour
        // handlers.
        connect(lineColor, &QComboBox::currentIndexChanged, this, [=, this](int i) {
            fLogic.setLineColor(n, i);
            refreshPointForms(pointForm, lineColor, pointColor);
        });
        connect(pointColor, &QComboBox::currentIndexChanged, this, [=, this](int i) {
            fLogic.setPointColor(n, i);
            refreshPointForms(pointForm, lineColor, pointColor);
        });
        connect(pointForm, &QComboBox::currentIndexChanged, this,
                [this, n](int i) { fLogic.setPointForm(n, i); });
        connect(check, &QCheckBox::toggled, this, [this, n](bool b) { fLogic.setActive(n, b); });
        connect(spin, &QSpinBox::valueChanged, this, [this, n](int v) { fLogic.setLineWidth(n, v); });
        connect(remove, &QPushButton::clicked, this, [this, n] {
            // The rows are rebuilt only if the logic did remove the curve; otherwise the present
            // ones still hold.
            if (fLogic.remove(n))
                buildRows();
        });
    }
    // An empty row after the last one takes the spare height and keeps the others at the top. With
    // three curves in rows 1 to 3 this is row 4; column 7 does the same for the width.
    grid->setRowStretch(static_cast<int>(fLogic.rows().size()) + 1, 1);
    grid->setColumnStretch(7, 1);
    fScroll->setWidget(fRowsWidget);
    // The window widens to show whole rows, as far as the screen allows.
    int wanted = fRowsWidget->sizeHint().width() + fScroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                 2 * fScroll->frameWidth();
    // Adding the scroll area to the panel's layout made the panel its parent, so this sums the
    // margins of the panel and of the window, whose own are 8 + 8 = 16.
    for (const QWidget* w : {fScroll->parentWidget(), static_cast<QWidget*>(this)})
        if (w && w->layout())
            wanted += w->layout()->contentsMargins().left() + w->layout()->contentsMargins().right();
    if (const QScreen* s = screen())
        wanted = std::min(wanted, s->availableGeometry().width());
    // The window grows but does not shrink here, so a width chosen by the user survives unless the
    // rows need more.
    if (wanted > width())
        resize(wanted, height());
}

namespace {

// A QPointer becomes null when the form is deleted, so the functions below can tell a missing
// manager from a living one.
QPointer<TCompareManageForm>& managerHolder()
{
    static QPointer<TCompareManageForm> manager;
    return manager;
}

} // namespace

TCompareManageForm& getCompareGraphManager()
{
    QPointer<TCompareManageForm>& manager = managerHolder();
    if (!manager) {
        manager = new TCompareManageForm;
        // The form has no parent to delete it. Qt runs this routine while the application object
        // is being destroyed, when widgets can still be deleted. The routine must be a plain
        // function without captures, so it finds the form through the holder; deleting null does
        // nothing.
        qAddPostRoutine([] { delete managerHolder().data(); });
    }
    return *manager;
}

void releaseCompareGraphManager(ICompareGraph* aGraph)
{
    // Reads the holder directly, because getCompareGraphManager() would create a manager just to
    // release it.
    TCompareManageForm* manager = managerHolder().data();
    // A manager that has moved on to another graph is left alone. For a match the window is hidden
    // and then emptied, so neither its logic nor its rows refer to the graph that is going away.
    if (manager && manager->logic().graph() == aGraph && aGraph) {
        manager->hide();
        manager->createComponents(nullptr);
    }
}

} // namespace lamivex
