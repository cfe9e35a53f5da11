#pragma once

#include "platform/dialogs.h"
#include "platform/launcher.h"

#include <QString>

namespace qv {

// What the student is told when the development environment could not be started: the
// examination's own message where the IDE itself is missing, or the exact step that mends a
// machine whose wine cannot run it.
QString ideStartFailureText(StartFailure failure);

// The boxes after a failed start: the message above ("考试提示"), then the offer of the set-up
// check window. The examination goes on either way.
namespace ide_start_messages {
MessageRequest failure(StartFailure failure);
MessageRequest offerSetupCheck();
}  // namespace ide_start_messages

}  // namespace qv
