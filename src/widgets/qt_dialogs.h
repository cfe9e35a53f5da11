#pragma once

#include "platform/dialogs.h"

namespace qv {

// Real modal dialogs. Timers keep running while they are open, as the countdown needs.
class QtDialogs : public Dialogs {
  public:
    MsgResult messageBox(const MessageRequest& request) override;
    std::optional<QString> inputBox(const InputRequest& request) override;
    std::optional<QString> saveFileBox(const SaveFileRequest& request) override;
};

// Makes real boxes the program's dialogs; the program calls it once, before its first window.
void installQtDialogs();

}  // namespace qv
