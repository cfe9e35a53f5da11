/*
 * Each box records its request, runs whileOpen, then answers from its own queue, taking the front
 * entry so answers come in the order queued.
 */
#include "support/scripted_dialogs.h"

namespace qv {

MsgResult ScriptedDialogs::messageBox(const MessageRequest& request) {
    messages.push_back(request);
    if (whileOpen) whileOpen();
    if (!messageAnswers.empty()) {
        const MsgResult result = messageAnswers.front();
        messageAnswers.pop_front();
        return result;
    }
    // With nothing queued the default button decides: index 2 picks the second button (Cancel or
    // No), any other index the first; an Ok-only box gives Ok.
    const int index = request.defaultButton;
    switch (request.buttons) {
        case MsgButtons::OkCancel:
            return index == 2 ? MsgResult::Cancel : MsgResult::Ok;
        case MsgButtons::YesNo:
            return index == 2 ? MsgResult::No : MsgResult::Yes;
        case MsgButtons::Ok:
            break;
    }
    return MsgResult::Ok;
}

std::optional<QString> ScriptedDialogs::inputBox(const InputRequest& request) {
    inputs.push_back(request);
    if (whileOpen) whileOpen();
    if (!inputAnswers.empty()) {
        const auto [given, text] = inputAnswers.front();
        inputAnswers.pop_front();
        // A queued cancel is consumed and gives no text, just as an empty queue does.
        if (given) return text;
    }
    return std::nullopt;
}

std::optional<QString> ScriptedDialogs::saveFileBox(const SaveFileRequest& request) {
    saves.push_back(request);
    if (whileOpen) whileOpen();
    if (savePaths.empty()) return std::nullopt;
    QString path = savePaths.front();
    savePaths.pop_front();
    return path;
}

}  // namespace qv
