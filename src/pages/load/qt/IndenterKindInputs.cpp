/*
 * Holds and draws the shape inputs that go with the chosen indenter kind. The constructor builds
 * three rows, one above the other, and a picture label without a place in that grid. showView
 * copies the form state into the edits and shows the rows the view asks for; readInto copies the
 * texts and the unit back. A finished edit reaches the owner through fEdited, which stays silent
 * while showView runs. The pictures are painted from a formula for each kind, not loaded.
 */
#include "pages/load/qt/IndenterKindInputs.h"

#include "app/widgets/UnitEdit.h"
#include "app/widgets/qt/GuiHelpersQt.h"
#include "app/widgets/qt/NumberEditQt.h"
#include "pages/load/LoadPageFormValues.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace lamivex {

namespace {

constexpr QSize kPictureSize(72, 56);

// Equal text is left alone because QLineEdit::setText moves the cursor to the end and drops the
// selection and undo steps. A null edit is skipped, as aTildEdit() can give one.
void setText(QLineEdit* aEdit, const std::string& aText)
{
    const QString text = QString::fromStdString(aText);
    if (aEdit && aEdit->text() != text)
        aEdit->setText(text);
}

// The profile height (0 at the tip, growing upwards) at |x| in 0..1.
double profile(int aIndex, double aX)
{
    // Taking |x| makes the profile symmetric, so both flanks come from one formula.
    const double x = std::fabs(aX);
    switch (aIndex) {
    case 0: // a sphere of radius 1
        // The max keeps rounding from handing sqrt a negative number. At x = 0.6 the height is 1 -
        // 0.8 = 0.2.
        return 1.0 - std::sqrt(std::max(0.0, 1.0 - x * x));
    case 1:
        return 0.9 * x * x;
    case 2: // a cone of 70 degrees with a rounded tip
        return x < 0.15 ? 0.15 * x * x / 0.3 : 0.0375 + (x - 0.15) * 0.9;
    case 3: // a flat punch with rounded edges
        // Flat up to 0.55, then a quarter arc that reaches height 1 at x = 1.
        return x < 0.55 ? 0.0 : 1.0 - std::sqrt(std::max(0.0, 1.0 - std::pow((x - 0.55) / 0.45, 2)));
    case 4:
        return 0.9 * std::pow(x, 3.0);
    case 5:
        return 0.45 * x * x + 0.12 * (1.0 - std::cos(3.0 * 3.14159265358979 * x));
    default:
        return 0.0;
    }
}

} // namespace

QImage indenterKindPicture(int aIndex, QSize aSize)
{
    QImage image(aSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    // An index without a profile, or a size under 8 pixels either way, leaves the plain white
    // image.
    if (aIndex < 0 || aIndex > 5 || aSize.width() < 8 || aSize.height() < 8)
        return image;
    const double w = aSize.width(), h = aSize.height();
    const double surface = h * 0.7;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, surface, w, h - surface), QColor(0xC0, 0xC0, 0xC0));
    QPainterPath indenter;
    // The outline starts in the top left corner, runs along the profile and closes over the top
    // edge, so the body above the profile is filled.
    indenter.moveTo(0, 0);
    constexpr int kSteps = 48;
    for (int i = 0; i <= kSteps; ++i) {
        // 48 steps give 49 points, and step 24 lies exactly at x = 0, so the tip is always hit.
        const double x = -1.0 + 2.0 * i / kSteps;
        // Height 0 lies on the surface line and height 1 four pixels below the top. For a picture
        // 56 high the surface is at 39.2, and height 0.2 gives y = 39.2 - 0.2 * 35.2 = 32.16.
        const double y = surface - profile(aIndex, x) * (surface - 4.0);
        indenter.lineTo((x + 1.0) / 2.0 * (w - 1.0), y);
    }
    indenter.lineTo(w - 1.0, 0);
    indenter.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0x80, 0x80, 0x80));
    p.drawPath(indenter);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(0, surface), QPointF(w, surface));
    return image;
}

TIndenterKindInputs::TIndenterKindInputs(QWidget* aParent) : QWidget(aParent)
{
    setObjectName("IndenterKindInputs");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);

    fATildRow = new QWidget(this);
    auto* aTild = new QHBoxLayout(fATildRow);
    aTild->setContentsMargins(0, 0, 0, 0);
    fATildEdit = createMeterEdit(fATildRow, 0, 0, 90);
    aTild->addWidget(new QLabel(QString::fromUtf8("ã:"), fATildRow));
    aTild->addWidget(unitEditPanel(*fATildEdit));
    aTild->addStretch(1);
    grid->addWidget(fATildRow, 0, 0);

    fExpShapedPanel = new QWidget(this);
    fExpShapedPanel->setObjectName("ExpShapedPanel");
    auto* exp = new QHBoxLayout(fExpShapedPanel);
    exp->setContentsMargins(0, 0, 0, 0);
    fBEdit = new QLineEdit(fExpShapedPanel);
    fBEdit->setObjectName("ExpShapedBEdit");
    fNEdit = new QLineEdit(fExpShapedPanel);
    fNEdit->setObjectName("ExpShapedNEdit");
    // B shows a value of 17 significant digits whole; n keeps its short edit.
    fBEdit->setMinimumWidth(lineEditWidthFor(fBEdit, QStringLiteral("-0.12345678901234567")));
    fNEdit->setFixedWidth(64);
    for (auto [caption, edit] : {std::pair{"B:", fBEdit}, std::pair{"n:", fNEdit}}) {
        exp->addWidget(new QLabel(caption, fExpShapedPanel));
        exp->addWidget(edit);
    }
    exp->addStretch(1);
    grid->addWidget(fExpShapedPanel, 1, 0);

    fFunctionRow = new QWidget(this);
    auto* function = new QHBoxLayout(fFunctionRow);
    function->setContentsMargins(0, 0, 0, 0);
    fFunctionEdit = new QLineEdit(fFunctionRow);
    fFunctionEdit->setObjectName("CustomerDefinedIndEdit");
    function->addWidget(new QLabel("function of \"r\":", fFunctionRow));
    function->addWidget(fFunctionEdit, 1);
    grid->addWidget(fFunctionRow, 2, 0);

    fPicture = new QLabel(this);
    fPicture->setObjectName("IndenterImage");
    fPicture->setFixedSize(kPictureSize);
    fPicture->setFrameShape(QFrame::Box);
    // The form places the picture.
    fPicture->hide();

    // The lambda reads fEdited when the signal comes, so the handler may be set after construction
    // or not at all.
    for (QLineEdit* edit : {aTildEdit(), fBEdit, fNEdit, fFunctionEdit}) {
        if (edit)
            connect(edit, &QLineEdit::editingFinished, this, [this] {
                if (!fShowing && fEdited)
                    fEdited();
            });
    }
}

// Defined here because the header only declares TUnitEditMeter, and the unique_ptr needs the full
// type to delete it.
TIndenterKindInputs::~TIndenterKindInputs() = default;

QLineEdit* TIndenterKindInputs::aTildEdit() const
{
    return fATildEdit ? numberEditLine(fATildEdit->getValueEdit()) : nullptr;
}

void TIndenterKindInputs::showView(const TIndenterKindView& aView, const TLoadPageFormState& aState)
{
    // Hiding a row that holds the focus can make its edit emit editingFinished; the flag keeps
    // that from reaching the owner as a user's edit.
    fShowing = true;
    fATildEdit->setComboIndex(aState.aTild.unit);
    setText(aTildEdit(), aState.aTild.text);
    setText(fBEdit, aState.b);
    setText(fNEdit, aState.n);
    setText(fFunctionEdit, aState.customerFunction);
    fATildRow->setVisible(aView.aTildInputs);
    fExpShapedPanel->setVisible(aView.expShapedPanel);
    fFunctionRow->setVisible(aView.customerFunction);
    fPicture->setVisible(aView.picture >= 0);
    // The picture is painted again only for another index. The first index held is -1, for which
    // the label is hidden anyway.
    if (aView.picture != fShownPicture) {
        fShownPicture = aView.picture;
        fPicture->setPixmap(QPixmap::fromImage(indenterKindPicture(aView.picture, kPictureSize)));
    }
    // The picture does not count here, since it sits in the form's layout and has its own
    // visibility.
    setVisible(aView.accepted && (aView.aTildInputs || aView.expShapedPanel || aView.customerFunction));
    fShowing = false;
}

// The texts go over unparsed, so a number that does not parse comes back unchanged with the next
// showView.
void TIndenterKindInputs::readInto(TLoadPageFormState& aState) const
{
    aState.aTild = {aTildEdit()->text().toStdString(), fATildEdit->getComboIndex()};
    aState.b = fBEdit->text().toStdString();
    aState.n = fNEdit->text().toStdString();
    aState.customerFunction = fFunctionEdit->text().toStdString();
}

void TIndenterKindInputs::setInputsEnabled(bool aEnabled)
{
    if (aEnabled)
        fATildEdit->enable();
    else
        fATildEdit->disable();
    for (QLineEdit* edit : {fBEdit, fNEdit, fFunctionEdit})
        edit->setEnabled(aEnabled);
}

} // namespace lamivex
