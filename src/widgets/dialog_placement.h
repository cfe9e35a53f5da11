#pragma once

#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "window_type.h"

namespace qv {

// The window a box belongs to: the active modal window or the active window, else the largest
// window of ours on screen (a countdown tick may ask while another program has the focus).
// nullptr when none of ours is shown.
QWidget* dialogOwner();

// Where a box of this outer size goes: centred over its owner, or just below an owner too
// low to hold it (the exam bar), and always inside the owner's screen.
QPoint placeOverOwner(const QSize& boxSize, const QWidget* owner);

// A dialog that is never a child of the window it belongs to, so that window may be unloaded
// while the box is open, but is kept above it by the window manager and shown over it.
template <class Dialog>
class OwnedDialog : public Dialog {
  public:
    explicit OwnedDialog(QWidget* owner) : Dialog(nullptr), owner_(owner) {}

  protected:
    void showEvent(QShowEvent* event) override {
        Dialog::showEvent(event);
        if (owner_ != nullptr && this->windowHandle() != nullptr)
            this->windowHandle()->setTransientParent(owner_->window()->windowHandle());
        this->move(placeOverOwner(this->frameGeometry().size(), owner_));
    }

    // A box has no minimise button; minimised anyway, it would block the program unseen.
    void changeEvent(QEvent* event) override {
        Dialog::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange && this->isMinimized()) undoMinimise(this);
    }

  private:
    QPointer<QWidget> owner_;
};

}  // namespace qv
