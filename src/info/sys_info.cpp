/*
 * Reads registry string values and uses them to find and start the system information tool. The
 * first attempt uses a full program path stored under one key. Failing that, it appends
 * MSINFO32.EXE to a folder read from another key and starts it only if that file exists on the
 * host.
 */
#include "sys_info.h"

#include "platform/codepage.h"
#include "platform/launcher.h"
#include "platform/paths.h"
#include "platform/registry.h"

#include <QFileInfo>

namespace qv {
namespace {

// Value data longer than this many bytes cannot be read.
constexpr int kValueBufferSize = 1024;

// The program is started with its own folder as the working directory.
bool startProgram(const QString& windowsExe) {
    return launcher().startWindowsProgram(windowsExe, {}, DrivePaths::parentOf(windowsExe), {});
}

}  // namespace

// keyValue is cleared first and is filled only for string-typed values. A value of another type
// still returns true, but leaves keyValue empty.
bool getKeyValue(quint32 rootKey, const QString& keyName, const QString& valueName,
                 QString& keyValue) {
    Registry& reg = registry();
    Registry::Key key = 0;
    keyValue.clear();
    if (!reg.openKey(rootKey, keyName, kKeyAllAccess, key)) return false;
    quint32 type = 0;
    QByteArray data;
    if (!reg.queryValue(key, valueName, kValueBufferSize, type, data)) {
        reg.closeKey(key);
        return false;
    }
    // A stored string's terminating NUL is dropped before conversion.
    if (data.endsWith('\0')) data.chop(1);
    if (type == kRegSz) keyValue = fromAnsi(data);
    reg.closeKey(key);
    return true;
}

bool startSystemInformationTool() {
    QString path;
    if (getKeyValue(kHkeyLocalMachine, kMsinfoKey, kMsinfoValue, path)) {
        return startProgram(path);
    }
    if (getKeyValue(kHkeyLocalMachine, kSharedToolsKey, kSharedToolsValue, path)) {
        const QString exe = path + QStringLiteral("\\MSINFO32.EXE");
        // The folder from the registry is a Windows path, so it is mapped to the host before the
        // existence check.
        if (QFileInfo(DrivePaths::toHost(exe)).isFile()) return startProgram(exe);
    }
    return false;
}

}  // namespace qv
