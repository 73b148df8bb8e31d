#pragma once
// The message dialog and the yes/no/cancel dialog. In test mode and during
// an automatic run neither waits for the user: the message dialog writes its
// text to the log and the question answers cancel.

#include "app/widgets/MessageDialog.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QFrame;

namespace lamivex {

// The picture beside a message: a red disc with "!" or a blue disc with "i".
class TMessageSymbol : public QWidget {
    Q_OBJECT

public:
    explicit TMessageSymbol(bool aError, QWidget* aParent = nullptr);
    QSize sizeHint() const override { return QSize(44, 45); }

protected:
    void paintEvent(QPaintEvent* aEvent) override;

private:
    bool fError;
};

class TMessageDlg : public QDialog, public IMessageDialog {
    Q_OBJECT

public:
    explicit TMessageDlg(QWidget* aParent = nullptr);

    void setText(const std::string& text, bool isErrorMessage) override;
    bool dontShowAgain() override;
    void showMsgDialogModal() override;
    void hideShowAgainOption() override;
    void showInputError(int number, const std::string& msg) override;
    void showInfo(int number, const std::string& addText) override;

    // What the dialog shows now, as one text (also what goes to the log).
    std::string shownText() const { return fShownText; }

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QCheckBox* againCheckBox;
    QPushButton* OKBtn;
    QFrame* Panel;
    TMessageSymbol* errorImage;
    TMessageSymbol* infoImage;

private:
    std::string fShownText;
};

class TQVYesNoCancelDlg : public QDialog, public IYesNoCancelDialog {
    Q_OBJECT

public:
    explicit TQVYesNoCancelDlg(QWidget* aParent = nullptr);

    void initDialog(const std::string& _text, const std::string& _caption, bool _showCancel) override;
    int showDialogModal() override;

    QLabel* Label1;
    QPushButton* BitBtn1; // yes
    QPushButton* BitBtn3; // cancel
    QPushButton* BitBtn2; // no
    QFrame* Panel;
};

// Installs the Qt yes/no/cancel dialog as the program's (made on first use).
void installYesNoCancelDialog();
// The message dialog of the program's start bundle.
std::shared_ptr<TMessageDlg> createMessageDialog();

} // namespace lamivex
