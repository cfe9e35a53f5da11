/*
 * Raises every visible ordinary window of the program except the exam bar, then gives the focus to
 * one target window. Hidden and unloaded forms are never touched.
 */
#include "front_window.h"

#include "examination/windows/form4_main_window.h"
#include "examination/windows/form5_exam_bar.h"

#include <QApplication>
#include <QWidget>

#include <vector>

namespace qv {
namespace {

template <class F>
QWidget* visibleForm() {
    // This never loads a form: an unloaded or hidden form counts as absent.
    if (!Forms::isLoaded<F>()) return nullptr;
    QWidget* form = &Forms::get<F>();
    return form->isVisible() ? form : nullptr;
}

bool isOrdinaryWindow(const QWidget* widget) {
    const Qt::WindowType type = widget->windowType();
    // Popups, tooltips and the desktop are left out, so they are neither raised nor chosen as the
    // target.
    return widget->isWindow() && widget->isVisible() && type != Qt::Popup && type != Qt::ToolTip &&
           type != Qt::Desktop;
}

}  // namespace

void bringProgramToFront() {
    QWidget* const bar = visibleForm<Form5>();
    std::vector<QWidget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (isOrdinaryWindow(widget) && widget != bar) shown.push_back(widget);
    }
    QWidget* target = QApplication::activeModalWidget();
    if (target == nullptr || !target->isVisible()) target = visibleForm<Form4>();
    if (target == nullptr && !shown.empty()) target = shown.front();
    if (target == nullptr) target = bar;
    if (target == nullptr) return;
    // All shown windows are raised before the target, so the target ends up on top and is the only
    // window activated.
    for (QWidget* window : shown) {
        if (window->isMinimized()) window->showNormal();
        window->raise();
    }
    if (target->isMinimized()) target->showNormal();
    target->raise();
    target->activateWindow();
}

}  // namespace qv
