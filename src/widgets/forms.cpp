/*
 * Implements the Forms registry and holds back the destruction of unloaded windows. unload runs
 * Form_Unload, clears the window's registry slot, hides it, emits unloaded and queues it. A
 * zero-delay timer then deletes the queue, or looks again every 100 ms while a ModalScope is alive
 * or an event loop is nested. When the last ModalScope ends, it restarts collection and any end
 * check that was put off meanwhile.
 */
#include "form.h"

#include "platform/launcher.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace qv {
namespace {

// How long to wait before looking again while a modal loop keeps the unloaded alive.
constexpr int kRecheckMilliseconds = 100;

// The number of ModalScope objects now alive.
int modalLoops = 0;
// QPointer turns into null if a window is deleted elsewhere, and deleting null does nothing.
std::vector<QPointer<Form>> unloaded;
// Keeps at most one collection timer pending; a request made while one is pending is dropped,
// whatever its delay.
bool collectionPending = false;
bool endWhenNoWindowShown = false;
// Set when the end check came while a modal loop ran; the last ModalScope to end posts it again.
bool endCheckPending = false;

// True when no handler of any window can be waiting below us: no modal loop of ours, and no
// event loop nested in the application's own.
bool noModalLoopRuns() {
    // Level 1 is the application's own loop; showModal's QEventLoop or a dialog's exec raises it.
    return modalLoops == 0 && QThread::currentThread()->loopLevel() <= 1;
}

void scheduleCollection(int delay) {
    if (collectionPending) return;
    collectionPending = true;
    QTimer::singleShot(delay, QCoreApplication::instance(), [] {
        collectionPending = false;
        Forms::collectUnloaded();
    });
}

void deleteUnloaded() {
    std::vector<QPointer<Form>> dying;
    // Swapped out first, so a destructor that unloads another window appends to a fresh vector,
    // not the one being walked.
    dying.swap(unloaded);
    for (const QPointer<Form>& form : dying) delete form.data();
}

bool anyWindowShown() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [](const QWidget* w) { return w->isVisible(); });
}

}  // namespace

Forms::ModalScope::ModalScope() {
    ++modalLoops;
}

Forms::ModalScope::~ModalScope() {
    --modalLoops;
    if (modalLoops != 0) return;
    if (!unloaded.empty()) scheduleCollection(0);
    if (endCheckPending) {
        endCheckPending = false;
        QTimer::singleShot(0, QCoreApplication::instance(), &Forms::endIfNoWindowShown);
    }
}

std::map<std::type_index, Form*>& Forms::registry() {
    static std::map<std::type_index, Form*> forms;
    return forms;
}

bool Forms::unload(Form* form) {
    // Null and a window already being unloaded count as unloaded, so a nested unload does not run
    // Form_Unload twice.
    if (form == nullptr || form->unloading_) return true;
    int cancel = 0;
    form->Form_Unload(cancel);
    if (cancel != 0) return false;
    form->unloading_ = true;
    for (auto& [type, slot] : registry()) {
        if (slot == form) slot = nullptr;
    }
    form->hide();
    // Emitted before the window is queued; this is what ends showModal's loop.
    emit form->unloaded();
    retire(form);
    if (endWhenNoWindowShown) {
        // Looked at once the handler that unloaded has shown whatever comes next.
        QTimer::singleShot(0, QCoreApplication::instance(), &Forms::endIfNoWindowShown);
    }
    return true;
}

void Forms::retire(Form* form) {
    unloaded.emplace_back(form);
    scheduleCollection(0);
}

void Forms::collectUnloaded() {
    if (!noModalLoopRuns()) {
        scheduleCollection(kRecheckMilliseconds);
        return;
    }
    deleteUnloaded();
}

void Forms::destroyAll() {
    for (auto& [type, slot] : registry()) {
        if (slot != nullptr) {
            slot->unloading_ = true;
            delete slot;
            slot = nullptr;
        }
    }
    deleteUnloaded();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Forms::setEndWhenNoWindowShown(bool on) {
    endWhenNoWindowShown = on;
}

void Forms::endIfNoWindowShown() {
    if (!endWhenNoWindowShown) return;
    if (modalLoops != 0 || QApplication::activeModalWidget() != nullptr) {
        endCheckPending = true;
        return;
    }
    // The program ends only when no top-level window at all is visible.
    if (!anyWindowShown()) launcher().endProgram();
}

}  // namespace qv
