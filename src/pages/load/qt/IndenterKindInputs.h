#pragma once
// The shape inputs of the load page that only some indenter kinds show,
// beside the R and alpha rows of the form: the flat punch's edge ã, B and n
// of the exponentially shaped indenter, the function of r of an arbitrary
// indenter, and the picture of the chosen kind.

#include "pages/load/IndenterKindView.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;

namespace lamivex {

struct TLoadPageFormState;
class TUnitEditMeter;

// The picture of an indenter kind (0 sphere, 1 paraboloid, 2 cone, 3 flat
// punch, 4 exponentially shaped, 5 arbitrary): the indenter's profile in
// grey over the silver sample. Any other index gives a white picture.
QImage indenterKindPicture(int aIndex, QSize aSize);

class TIndenterKindInputs : public QWidget {
public:
    explicit TIndenterKindInputs(QWidget* aParent = nullptr);
    ~TIndenterKindInputs() override;

    // The inputs and the picture of aView, with the held texts.
    void showView(const TIndenterKindView& aView, const TLoadPageFormState& aState);
    // The typed texts into the held values.
    void readInto(TLoadPageFormState& aState) const;
    void setInputsEnabled(bool aEnabled);
    // Called when the user has finished an edit.
    void setEdited(std::function<void()> aEdited) { fEdited = std::move(aEdited); }

    QLineEdit* aTildEdit() const;
    QLineEdit* bEdit() const { return fBEdit; }
    QLineEdit* nEdit() const { return fNEdit; }
    QLineEdit* functionEdit() const { return fFunctionEdit; }
    // The kind's picture; the form places it in its layout.
    QLabel* picture() const { return fPicture; }
    int shownPicture() const { return fShownPicture; }

private:
    std::unique_ptr<TUnitEditMeter> fATildEdit;
    QWidget* fATildRow = nullptr;
    QWidget* fExpShapedPanel = nullptr;
    QWidget* fFunctionRow = nullptr;
    QLineEdit* fBEdit = nullptr;
    QLineEdit* fNEdit = nullptr;
    QLineEdit* fFunctionEdit = nullptr;
    QLabel* fPicture = nullptr;
    int fShownPicture = -1;
    bool fShowing = false;
    std::function<void()> fEdited;
};

} // namespace lamivex
