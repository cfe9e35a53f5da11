/*
 * Qt versions of the message, input and save-file boxes, made the program's dialogs by
 * installQtDialogs. Each box is an OwnedDialog whose owner comes from dialogOwner(), and each runs
 * its exec inside a Forms::ModalScope, so windows unloaded meanwhile are kept alive until it
 * returns. The outcome is turned back into the request's result type: a MsgResult, or an empty
 * optional when the user cancels.
 */
#include "qt_dialogs.h"

#include "dialog_placement.h"
#include "form.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace qv {
namespace {

// Exclamation maps to Qt's Warning icon; None maps to NoIcon.
QMessageBox::Icon iconOf(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSpec {
    QString caption;
    MsgResult result;
};

// Order matters: the last entry is the Cancel or No button that Esc presses, and the result used
// when no button was clicked.
std::vector<ButtonSpec> buttonsOf(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::OkCancel:
            return {{QStringLiteral("确定"), MsgResult::Ok},
                    {QStringLiteral("取消"), MsgResult::Cancel}};
        case MsgButtons::YesNo:
            return {{QStringLiteral("是(&Y)"), MsgResult::Yes},
                    {QStringLiteral("否(&N)"), MsgResult::No}};
        case MsgButtons::Ok:
            break;
    }
    return {{QStringLiteral("确定"), MsgResult::Ok}};
}

// Room for the title as the window manager draws it, with its buttons beside it; narrower
// boxes get their titles cut.
int widthForTitle(const QWidget* box) {
    // A fixed allowance in pixels for the title bar buttons the window manager draws.
    constexpr int kTitleBarButtons = 120;
    return box->fontMetrics().horizontalAdvance(box->windowTitle()) + kTitleBarButtons;
}

class MessageBox : public OwnedDialog<QMessageBox> {
  public:
    using OwnedDialog::OwnedDialog;

  protected:
    void showEvent(QShowEvent* event) override {
        // The box sizes itself from its layout when shown, so the title's room goes there.
        if (auto* grid = qobject_cast<QGridLayout*>(layout()); grid != nullptr && !widened_) {
            widened_ = true;
            grid->addItem(new QSpacerItem(widthForTitle(this), 0, QSizePolicy::Minimum),
                          grid->rowCount(), 0, 1, grid->columnCount());
        }
        OwnedDialog::showEvent(event);
    }

  private:
    bool widened_ = false;
};

}  // namespace

MsgResult QtDialogs::messageBox(const MessageRequest& request) {
    MessageBox box(dialogOwner());
    box.setIcon(iconOf(request.icon));
    box.setWindowTitle(request.title);
    box.setText(request.text);
    box.setTextFormat(Qt::PlainText);
    const std::vector<ButtonSpec> specs = buttonsOf(request.buttons);
    std::vector<QPushButton*> pushButtons;
    for (const ButtonSpec& spec : specs) {
        // Cancel and No reject the box; every other button accepts it.
        const auto role = (spec.result == MsgResult::Cancel || spec.result == MsgResult::No)
                              ? QMessageBox::RejectRole
                              : QMessageBox::AcceptRole;
        pushButtons.push_back(box.addButton(spec.caption, role));
    }
    // defaultButton counts from 1: 2 with YesNo picks index 1, No. A value of 0 wraps to the
    // largest size_t, fails the check, and sets no default.
    const size_t defaultIndex = static_cast<size_t>(request.defaultButton - 1);
    if (defaultIndex < pushButtons.size()) box.setDefaultButton(pushButtons[defaultIndex]);
    // Esc gives the last button (Cancel / No), or OK when it is the only one.
    box.setEscapeButton(pushButtons.back());
    const Forms::ModalScope modal;
    box.exec();
    // Maps the clicked button back to its result; if no listed button was clicked, the last
    // button's result is returned.
    for (size_t i = 0; i < pushButtons.size(); ++i) {
        if (box.clickedButton() == pushButtons[i]) return specs[i].result;
    }
    return specs.back().result;
}

std::optional<QString> QtDialogs::inputBox(const InputRequest& request) {
    OwnedDialog<QInputDialog> prompt(dialogOwner());
    prompt.setInputMode(QInputDialog::TextInput);
    prompt.setWindowTitle(request.title);
    prompt.setLabelText(request.text);
    prompt.setTextValue(request.initial);
    // Wide enough that the title is not cut.
    prompt.setMinimumWidth(widthForTitle(&prompt));
    const Forms::ModalScope modal;
    if (prompt.exec() != QDialog::Accepted) return std::nullopt;
    return prompt.textValue();
}

std::optional<QString> QtDialogs::saveFileBox(const SaveFileRequest& request) {
    OwnedDialog<QFileDialog> prompt(dialogOwner());
    prompt.setWindowTitle(request.title);
    prompt.setAcceptMode(QFileDialog::AcceptSave);
    prompt.setFileMode(QFileDialog::AnyFile);
    prompt.setNameFilter(request.filter);
    prompt.selectFile(request.suggestedPath);
    const Forms::ModalScope modal;
    // A dialog closed without acceptance, or with no file selected, gives no path.
    if (prompt.exec() != QDialog::Accepted || prompt.selectedFiles().isEmpty()) return std::nullopt;
    return prompt.selectedFiles().constFirst();
}

void installQtDialogs() {
    // Static, so the object outlives every call made through the pointer handed to installDialogs.
    static QtDialogs real;
    installDialogs(&real);
}

}  // namespace qv
