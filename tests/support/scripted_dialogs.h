#pragma once

#include "platform/dialogs.h"

#include <deque>
#include <functional>

namespace qv {

// Test double: answers from a queue and records every request, so a test can assert the exact
// text, title, buttons, icon and default button. With no queued answer it gives the default.
class ScriptedDialogs : public Dialogs {
  public:
    MsgResult messageBox(const MessageRequest& request) override;
    std::optional<QString> inputBox(const InputRequest& request) override;
    // Answers with the queued path, or cancels when none is queued.
    std::optional<QString> saveFileBox(const SaveFileRequest& request) override;

    void answer(MsgResult result) { messageAnswers.push_back(result); }
    void answerInput(const QString& text) { inputAnswers.push_back({true, text}); }
    void cancelInput() { inputAnswers.push_back({false, QString()}); }

    std::deque<MsgResult> messageAnswers;
    std::deque<std::pair<bool, QString>> inputAnswers;  // false: cancelled
    std::vector<MessageRequest> messages;
    std::vector<InputRequest> inputs;
    std::deque<QString> savePaths;
    std::vector<SaveFileRequest> saves;
    // Runs while a box is "open", so tests can deliver timer ticks meanwhile.
    std::function<void()> whileOpen;
};

// Installs a ScriptedDialogs for the lifetime of the object.
class ScopedScriptedDialogs {
  public:
    ScopedScriptedDialogs() : previous_(installDialogs(&dialogs)) {}
    ~ScopedScriptedDialogs() { installDialogs(previous_); }
    ScopedScriptedDialogs(const ScopedScriptedDialogs&) = delete;
    ScopedScriptedDialogs& operator=(const ScopedScriptedDialogs&) = delete;
    ScriptedDialogs dialogs;

  private:
    Dialogs* previous_;
};

}  // namespace qv
