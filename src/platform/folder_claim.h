#pragma once

#include "process_identity.h"

#include <QString>

#include <chrono>
#include <optional>
#include <stdexcept>

namespace qv {

// Who claimed a folder, and with which program.
struct FolderClaimHolder {
    ProcessIdentity process;
    QString program;
};

// The folder is claimed by another process that runs, here or on another machine.
class FolderInUseError : public std::runtime_error {
  public:
    FolderInUseError(FolderClaimHolder holder, QString claimFile);
    const FolderClaimHolder& holder() const { return holder_; }
    const QString& claimFile() const { return claimFile_; }
    bool onThisMachine() const;

  private:
    FolderClaimHolder holder_;
    QString claimFile_;
};

// The claim file of a folder: a hidden file beside it ("/exam/.26010001.claim" for
// "/exam/26010001"), never inside it, so that neither grading nor the file writers nor a
// listing of the folder ever meet it. The name is lower-cased, as the folder's name does not
// depend on case for the examination either.
QString claimFileFor(const QString& hostFolder);
// The claim file's own name for a folder of this name (".26010001.claim").
QString claimFileName(const QString& folderName);

// One process's claim on a folder, given up when the object goes. The claim is a file that
// names the process, created only where none exists, so it works for any user and between
// machines that share the folder. A claim whose process is gone from this machine is taken
// over; a running one, here or elsewhere, is never broken.
class FolderClaim {
  public:
    // How long a claim file that cannot be read yet may take to be completed by its writer.
    static constexpr std::chrono::milliseconds kSettleTime{1000};

    FolderClaim() = default;
    ~FolderClaim();
    FolderClaim(FolderClaim&& other) noexcept;
    FolderClaim& operator=(FolderClaim&& other) noexcept;
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;

    // Claims the folder for this process (claiming it again is allowed); the folder itself
    // need not exist, its parent must. Throws FolderInUseError when another running process
    // holds it, FileError when the claim cannot be written.
    static FolderClaim take(const QString& hostFolder, const QString& program,
                            std::chrono::milliseconds settle = kSettleTime);
    // The same for a claim object: the folder it held before, if another, is given back once
    // the new one is held; on failure it keeps what it held.
    void claim(const QString& hostFolder, const QString& program,
               std::chrono::milliseconds settle = kSettleTime);

    // The running process, other than this one, that holds the folder; changes nothing.
    static std::optional<FolderClaimHolder> otherHolder(const QString& hostFolder);

    // Removes the claim file if it is still this process's.
    void release();
    bool held() const { return !file_.isEmpty(); }
    const QString& file() const { return file_; }

  private:
    QString file_;
};

}  // namespace qv
