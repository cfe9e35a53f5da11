#pragma once

#include "module1.h"
#include "platform/dialogs.h"

#include <QString>

#include <optional>

namespace qv {

// Whether a window of the Visual Basic development environment is open: the list is filled
// afresh from the desktop and searched for the IDE's title. Hand-in is refused, and the
// time-out asks for the delay password, while it is.
bool vbIdeOpen(WindowListBox& list);

// The delay password at the time-out, exactly as typed; a cancelled prompt is no password.
bool isDelayPassword(const std::optional<QString>& answer);
// The end password, compared lower-cased.
bool isEndPassword(const QString& typed);

// The boxes of the hand-in and the time-out, exactly as the student sees them.
namespace hand_in_messages {
MessageRequest confirmHandIn();
MessageRequest ideStillOpen();
InputRequest delayPassword();
MessageRequest wrongEndPassword();
}  // namespace hand_in_messages

}  // namespace qv
