/*
 * Keeps the one installed Dialogs implementation in a file-local pointer; dialogs() ends the
 * program through qFatal while none is installed.
 */
#include "dialogs.h"

#include <QtGlobal>

namespace qv {
namespace {

Dialogs* installed = nullptr;

}  // namespace

Dialogs& dialogs() {
    if (installed == nullptr)
        qFatal("a message box was asked for before any dialogs were installed");
    return *installed;
}

Dialogs* installDialogs(Dialogs* implementation) {
    Dialogs* previous = installed;
    installed = implementation;
    return previous;
}

}  // namespace qv
