#pragma once

#include "platform/launcher.h"

#include <QString>

namespace qv {

// The development environment's fixed installation path.
inline const QString kVb6Exe =
    QStringLiteral("C:\\Program Files\\Microsoft Visual Studio\\VB98\\VB6.EXE");

// What the student is told when the development environment could not be started: the
// examination's own message where the IDE itself is missing, or the exact step that mends a
// machine whose wine cannot run it.
QString ideStartFailureText(StartFailure failure);

// Shows that message ("考试提示"). The examination goes on.
void tellIdeStartFailure(StartFailure failure);

}  // namespace qv
