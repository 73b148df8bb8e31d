/*
 * Builds one panel per error source and moves values between its widgets and the TErrorEstimates
 * it holds by reference. Edits stay in the spin boxes until calculate() writes them into the
 * estimates, has them computed and calls refresh(). refresh() goes the other way and overwrites
 * the spin boxes, so edits not yet calculated are lost when it is called on its own. The
 * constructor ends with refresh(), so the window opens with the stored values.
 */
#include "modules/strelvo/qt/ErrorEstimatesWindow.h"

#include "app/services/StartUpServices.h"
#include "core/base/NumberText.h"

#include <QDesktopServices>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace lamivex {

namespace {

// Entry i labels the line that refresh() and calculate() cast to TErrorLineKind i, so the order
// must follow that enumeration. A text moved here alone would stand beside another source's
// numbers.
const char* const kSources[kErrorLineCount] = {
    "area function",
    "pile-up, sink-in or other strange form changes ",
    "roughness with height and wavelength given in % of the maximum penetration depth ",
    "creep and other ignored time dependency (please check our Oliver&Pharr method made time dependent)",
    "temperature drift, machine compliance etc. in % of total displacement ",
    "coating thickness",
};

} // namespace

TErrorEstimatesWindow::TErrorEstimatesWindow(TErrorEstimates& aEstimates, QWidget* aParent)
    : QWidget(aParent, Qt::Window), fEstimates(aEstimates)
{
    setWindowTitle("worst case estimates");
    // The minimum is wider than the client size: it opens 750 wide.
    setMinimumSize(750, 300);
    resize(728, 380);
    // setUrlOpener() replaces this function whole, the test-mode branch included, so fRecorded
    // stays empty once another opener is set before the first click.
    fOpener = [this](const std::string& url) {
        if (isTestMode())
            fRecorded.push_back(url);
        else
            QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
    };

    auto* outer = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    fLayerCaption = new QLabel(QString::fromStdString(fEstimates.layerCaption()));
    fLayerCaption->setStyleSheet("font-weight: bold");
    head->addWidget(fLayerCaption, 0, 0);
    head->addWidget(new QLabel("error in percent"), 0, 1);
    auto* resultCaption = new QLabel(
        " resulting worst case error for coating Young\xE2\x80\x99s modulus, yield strength etc. in %");
    resultCaption->setWordWrap(true);
    head->addWidget(resultCaption, 0, 2, 1, 2);
    head->setColumnStretch(0, 1);
    outer->addLayout(head);

    for (int i = 0; i < kErrorLineCount; ++i) {
        auto& l = fLines[static_cast<std::size_t>(i)];
        l.panel = new QWidget;
        // A plain child widget does not paint its palette's window colour by itself; without this
        // the stripes set below would not show.
        l.panel->setAutoFillBackground(true);
        QPalette pal = l.panel->palette();
        pal.setColor(QPalette::Window, i % 2 == 0 ? QColor(0xA6, 0xCA, 0xF0) : QColor(Qt::white));
        l.panel->setPalette(pal);
        auto* row = new QHBoxLayout(l.panel);
        row->setContentsMargins(6, 2, 6, 2);
        auto* caption = new QLabel(QString::fromUtf8(kSources[i]));
        caption->setWordWrap(true);
        row->addWidget(caption, 1);
        l.error = new QDoubleSpinBox;
        // The box clamps and rounds what refresh() puts in, and calculate() writes the result
        // back: a stored 12.34 is shown as 12.3 and becomes 12.3 at the next calculation, a stored
        // 120 becomes 100.
        l.error->setRange(0, 100);
        l.error->setDecimals(1);
        // The program's decimal separator, as in the result labels.
        l.error->setLocale(getDecimalSeparator() == ',' ? QLocale(QLocale::German) : QLocale::c());
        l.error->setFixedWidth(70);
        row->addWidget(l.error);
        l.value = new QLabel;
        l.value->setMinimumWidth(110);
        l.value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(l.value);
        l.improve = new QPushButton("improve it");
        l.improve->setFixedWidth(80);
        // Keeps the room of a hidden button so that the lines stay aligned.
        QSizePolicy sp = l.improve->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        l.improve->setSizePolicy(sp);
        row->addWidget(l.improve);
        // fOpener is looked up at the click, not here, so an opener set after construction is used
        // too. The request carries no line number; the buttons of all lines ask for the same
        // thing.
        connect(l.improve, &QPushButton::clicked, this, [this] { fEstimates.requestImprove(fOpener); });
        outer->addWidget(l.panel);
    }
    auto* buttons = new QHBoxLayout;
    auto* calc = new QPushButton("calculate estimates");
    auto* close = new QPushButton("close");
    buttons->addWidget(calc);
    buttons->addStretch(1);
    buttons->addWidget(close);
    outer->addStretch(1);
    outer->addLayout(buttons);
    connect(calc, &QPushButton::clicked, this, [this] { calculate(); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    refresh();
}

void TErrorEstimatesWindow::refresh()
{
    fLayerCaption->setText(QString::fromStdString(fEstimates.layerCaption()));
    for (int i = 0; i < kErrorLineCount; ++i) {
        const auto& e = fEstimates.line(static_cast<TErrorLineKind>(i));
        auto& l = fLines[static_cast<std::size_t>(i)];
        l.error->setValue(e.assumedError);
        l.value->setText(QString::fromStdString(e.text));
        l.value->setStyleSheet(e.red ? "color: red; font-weight: bold" : "color: black");
        l.improve->setVisible(e.improveVisible);
    }
    // Hides the whole panel, not just its result. The hidden spin box keeps its value, and
    // calculate() still passes it on.
    fLines[static_cast<std::size_t>(TErrorLineKind::Thickness)].panel->setVisible(!fEstimates.isSubstrate());
}

void TErrorEstimatesWindow::calculate()
{
    for (int i = 0; i < kErrorLineCount; ++i)
        fEstimates.setAssumedError(static_cast<TErrorLineKind>(i),
                                   fLines[static_cast<std::size_t>(i)].error->value());
    // Runs after the loop so that the computation sees all edits together; refresh() must follow,
    // as the texts, the red marks and the buttons are read from the estimates there.
    fEstimates.calcEstimates();
    refresh();
}

} // namespace lamivex
