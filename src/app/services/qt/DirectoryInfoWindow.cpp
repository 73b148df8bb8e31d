/*
 * Builds, entirely in the constructor, a dialog that lists caption and value pairs in a two-column
 * grid above a centred close button.
 */
#include "app/services/qt/DirectoryInfoWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lamivex {

TDirectoryInfoWindow::TDirectoryInfoWindow(const TDirectoryInfo& aInfo, QWidget* aParent) : QDialog(aParent)
{
    setWindowTitle("directoy information");
    resize(aInfo.width, aInfo.height);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* rows = new QGridLayout;
    // Together with the left margin of 8 the caption column ends 150 pixels from the window's
    // edge, unless a longer caption widens it.
    rows->setColumnMinimumWidth(0, 150 - 8);
    rows->setColumnStretch(1, 1);
    int r = 0;
    for (const auto& row : aInfo.rows) {
        auto* caption = new QLabel(QString::fromStdString(row.caption), this);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* value = new QLabel(QString::fromStdString(row.value), this);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        rows->addWidget(caption, r, 0);
        rows->addWidget(value, r, 1);
        // Taking off the gap between rows gives a row pitch of 32 pixels: with a spacing of 6, a
        // row is at least 26 high.
        rows->setRowMinimumHeight(r, 32 - rows->verticalSpacing());
        ++r;
    }
    layout->addLayout(rows);
    layout->addStretch(1);
    auto* close = new QPushButton("close", this);
    close->setFixedWidth(75);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    buttons->addStretch(1);
    layout->addLayout(buttons);
}

} // namespace lamivex
