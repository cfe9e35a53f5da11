#pragma once

#include "platform/launcher.h"

#include <QString>

#include <functional>

namespace qv {

// What the student is told when the development environment could not be started: the
// examination's own message where the IDE itself is missing, or the exact step that mends a
// machine whose wine cannot run it.
QString ideStartFailureText(StartFailure failure);

// Shows that message ("考试提示"), then offers the set-up check window when the program has
// wired one in. The examination goes on.
void tellIdeStartFailure(StartFailure failure);

// The set-up check window lies outside the examination; the program wires its opener in at
// start-up. The opener shows it without waiting for it.
void setCheckWindowOpener(std::function<void()> opener);

}  // namespace qv
