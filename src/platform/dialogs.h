#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace qv {

enum class MsgButtons { Ok, OkCancel, YesNo };
enum class MsgIcon { None, Information, Question, Exclamation, Critical };
enum class MsgResult { Ok, Cancel, Yes, No };

// One message box as the program asks for it. defaultButton is 1 or 2 (the first or the
// second button of the set).
struct MessageRequest {
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    int defaultButton = 1;
    bool operator==(const MessageRequest&) const = default;
};

// One text-input prompt; the answer is empty when it was cancelled.
struct InputRequest {
    QString text;
    QString title;
    QString initial;
    bool operator==(const InputRequest&) const = default;
};

// A prompt for the name of a file to write; the answer is empty when it was cancelled.
struct SaveFileRequest {
    QString title;
    QString suggestedPath;  // a host path
    QString filter;         // as "CSV 文件 (*.csv)"
    bool operator==(const SaveFileRequest&) const = default;
};

// Every message box, input prompt and file prompt of the program goes through this interface.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual MsgResult messageBox(const MessageRequest& request) = 0;
    virtual std::optional<QString> inputBox(const InputRequest& request) = 0;
    virtual std::optional<QString> saveFileBox(const SaveFileRequest& request) = 0;
};

// The implementation every box goes through. A program installs its own before it shows a
// window (the widget kit's real boxes, or a test's scripted ones); asking for a box before
// that is a fault of the program, and ends it.
Dialogs& dialogs();
// Installs an implementation (not owned), returning the one it replaces.
Dialogs* installDialogs(Dialogs* implementation);

}  // namespace qv
