/*
 * Copies the installed question bank and its picture folder into the data folder on first start.
 * Any existing bank, found case-insensitively, leaves everything as it is. Pictures are copied
 * first, each only if missing. The bank is then written under a ".part" name and renamed into
 * place, so a bank file appears only after its pictures and its own copy are complete. Copies get
 * owner-writable permissions so they can later be replaced.
 */
#include "login/data_provisioning.h"

#include "exam/question_bank.h"
#include "platform/paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace qv {
namespace {

// Owner and user may read and write; group and others may only read.
constexpr QFileDevice::Permissions kCopyPermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
    QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// The message names the failing step and the path, such as "cannot copy the question bank: "
// followed by the bank path.
ProvisioningResult failed(const QString& step, const QString& path) {
    return {Provisioning::Failed, step + QStringLiteral(": ") + path};
}

// The installed files are read-only for the user; the copies must be theirs to replace.
bool copyOwned(const QString& from, const QString& to) {
    return QFile::copy(from, to) && QFile::setPermissions(to, kCopyPermissions);
}

// Copies every file below from into to, keeping files that are already there.
ProvisioningResult copyMissingTree(const QString& from, const QString& to) {
    // A source without a picture folder is not an error: there is simply nothing to copy.
    if (!QFileInfo(from).isDir()) return {Provisioning::Copied, {}};
    const QDir source(from);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    if (!QDir().mkpath(to)) return failed(QStringLiteral("cannot create the folder"), to);
    while (it.hasNext()) {
        const QString path = it.next();
        // Targets are matched case-insensitively, so a file already present as "PIC.BMP" counts
        // for "pic.bmp" and is kept.
        const QString target = resolveCaseInsensitive(to, source.relativeFilePath(path));
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target)) {
                return failed(QStringLiteral("cannot create the folder"), target);
            }
        } else if (!QFileInfo::exists(target) && !copyOwned(path, target)) {
            return failed(QStringLiteral("cannot copy the picture"), target);
        }
    }
    return {Provisioning::Copied, {}};
}

}  // namespace

// For example, "/opt/qv/bin" with "../share/qv" gives "/opt/qv/share/qv".
QString installedDataFolder(const QString& programDir, const QString& relativeShareDir) {
    return QDir::cleanPath(programDir + QChar('/') + relativeShareDir);
}

ProvisioningResult provisionDataFolder(const QString& shareDir, const QString& dataDirHost) {
    const QString bank = resolveCaseInsensitive(dataDirHost, kBankFileName);
    if (QFileInfo::exists(bank)) return {Provisioning::Kept, {}};
    const QString sourceBank = QDir(shareDir).filePath(kBankFileName);
    // NoSource means the installation has no bank to copy; nothing is created.
    if (!QFileInfo(sourceBank).isFile()) return {Provisioning::NoSource, {}};

    if (!QDir().mkpath(dataDirHost)) {
        return failed(QStringLiteral("cannot create the data folder"), dataDirHost);
    }
    // The pictures first: a bank without its pictures would be kept by every later start-up.
    const ProvisioningResult images =
        copyMissingTree(QDir(shareDir).filePath(kPictureFolderName),
                        resolveCaseInsensitive(dataDirHost, kPictureFolderName));
    if (images.outcome == Provisioning::Failed) return images;

    const QString partial = bank + QStringLiteral(".part");
    // A ".part" left by an interrupted earlier start is removed before copying.
    QFile::remove(partial);
    if (!copyOwned(sourceBank, partial)) {
        QFile::remove(partial);
        return failed(QStringLiteral("cannot copy the question bank"), bank);
    }
    // rename never replaces an existing file, so a bank that appeared meanwhile stays.
    if (!QFile::rename(partial, bank)) {
        QFile::remove(partial);
        // A bank that another process put in place meanwhile counts as kept, not as a failure.
        if (QFileInfo::exists(bank)) return {Provisioning::Kept, {}};
        return failed(QStringLiteral("cannot copy the question bank"), bank);
    }
    return {Provisioning::Copied, {}};
}

ProvisioningResult provisionDriveDataFolder(const QString& shareDir) {
    // The data folder is found under the drive's system directory as a Windows path, then mapped
    // to the host.
    const QString dataDir = dataDirIn(DrivePaths::systemDirectory());
    return provisionDataFolder(shareDir, DrivePaths::toHost(dataDir));
}

}  // namespace qv
