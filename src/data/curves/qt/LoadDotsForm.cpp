/*
 * Sets up the load-dot panel as a bare, named widget.
 */
#include "data/curves/qt/LoadDotsForm.h"

namespace lamivex {

TLoadDotsForm::TLoadDotsForm(QWidget* aParent) : QWidget(aParent)
{
    setObjectName("LoadDotsPanel");
}

} // namespace lamivex
