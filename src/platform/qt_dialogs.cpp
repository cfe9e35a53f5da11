/*
 * Shows the program's message and input requests as Qt dialogs. messageBox turns the requested
 * icon and button set into a QMessageBox with its own captions, places it clear of a given
 * rectangle when one is asked for, runs it modally and maps the clicked button back to its
 * MsgResult; inputBox returns the entered text, or nothing when the dialog is cancelled.
 */
#include "qt_dialogs.h"

#include "box_placement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace qv {
namespace {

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

}  // namespace

MsgResult QtDialogs::messageBox(const MessageRequest& request) {
    QMessageBox box(iconOf(request.icon), request.title, request.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    // Plain text, so markup in the message is shown as written.
    box.setTextFormat(Qt::PlainText);
    const std::vector<ButtonSpec> specs = buttonsOf(request.buttons);
    std::vector<QPushButton*> pushButtons;
    for (const ButtonSpec& spec : specs) {
        const auto role = (spec.result == MsgResult::Cancel || spec.result == MsgResult::No)
                              ? QMessageBox::RejectRole
                              : QMessageBox::AcceptRole;
        pushButtons.push_back(box.addButton(spec.caption, role));
    }
    // defaultButton counts from 1: 2 picks the second button; 0 wraps to a huge index, and no
    // default is set.
    const size_t defaultIndex = static_cast<size_t>(request.defaultButton - 1);
    if (defaultIndex < pushButtons.size()) box.setDefaultButton(pushButtons[defaultIndex]);
    // Esc gives the last button (Cancel / No), or OK when it is the only one.
    box.setEscapeButton(pushButtons.back());
    if (!request.keepClear.isEmpty()) {
        // Sized first so that placeClearOf works with the box's final size.
        box.adjustSize();
        // The screen under the rectangle's centre is used, else the primary one; with no screen at
        // all the box keeps its usual place.
        const QScreen* screen = QGuiApplication::screenAt(request.keepClear.center());
        if (screen == nullptr) screen = QGuiApplication::primaryScreen();
        if (screen != nullptr) {
            box.move(placeClearOf(box.size(), screen->availableGeometry(), request.keepClear));
        }
    }
    box.exec();
    for (size_t i = 0; i < pushButtons.size(); ++i) {
        if (box.clickedButton() == pushButtons[i]) return specs[i].result;
    }
    // When no listed button was clicked, the result is the last button's, the same one the escape
    // button gives.
    return specs.back().result;
}

std::optional<QString> QtDialogs::inputBox(const InputRequest& request) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), request.title, request.text,
                              QLineEdit::Normal, request.initial, &ok);
    // ok is false when the dialog was cancelled.
    if (!ok) return std::nullopt;
    return text;
}

}  // namespace qv
