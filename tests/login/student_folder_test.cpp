/*
 * Tests recreateStudentFolder and studentFolderExists on a temporary drive, where each
 * Windows-style path is mapped to a host path through drive.host. Recreating a student folder is
 * expected to leave it holding only an empty WARN backup. It must also remove read-only entries,
 * remove a link without touching what the link points to, and never block on a pipe. It must leave
 * every other folder as it was. A path that is not one plain name directly under C:\WEXAM must
 * throw FileError before anything on the drive changes.
 */
#include "exam/student_folder.h"
#include "platform/file_error.h"
#include "support/hostile_files.h"
#include "support/temp_drive.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace qv {
namespace {

// The drive starts empty, so this call must also create the C:\WEXAM exam root. The existence
// check answers for the named folder only: 26010006 was never made and reads false.
TEST(StudentFolder, RecreatesAnEmptyFolderWithItsBackupAndTheExamRoot) {
    test::TempDrive drive;
    recreateStudentFolder(QStringLiteral("C:\\WEXAM\\26010005"));
    EXPECT_TRUE(QFileInfo(drive.host(QStringLiteral("C:\\WEXAM\\26010005\\WARN"))).isDir());
    EXPECT_TRUE(QDir(drive.host(QStringLiteral("C:\\WEXAM\\26010005\\WARN"))).isEmpty());
    EXPECT_TRUE(studentFolderExists(QStringLiteral("C:\\WEXAM\\26010005")));
    EXPECT_FALSE(studentFolderExists(QStringLiteral("C:\\WEXAM\\26010006")));
}

TEST(StudentFolder, DeletesEverythingInsideEvenReadOnlyEntries) {
    test::TempDrive drive;
    const QString dir = QStringLiteral("C:\\WEXAM\\26010005");
    drive.writeFile(dir + QStringLiteral("\\sjt1.frm"), "work");
    drive.writeFile(dir + QStringLiteral("\\deep\\er\\x.txt"), "x");
    drive.writeFile(QStringLiteral("C:\\WEXAM\\26010006\\keep.txt"), "other student");
    // The file is made read-only for its owner, so deleting it must not depend on the file's own
    // write permission.
    QFile::setPermissions(drive.host(dir + QStringLiteral("\\sjt1.frm")), QFileDevice::ReadOwner);
    // The directory keeps read and execute but loses write, so x.txt inside it cannot be unlinked
    // until the directory is writable again.
    QFile::setPermissions(drive.host(dir + QStringLiteral("\\deep\\er")),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    recreateStudentFolder(dir);
    // The listing must be exactly WARN. Both the old form and the whole deep tree are gone, and
    // the backup is created afresh.
    EXPECT_EQ(QDir(drive.host(dir)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("WARN")});
    EXPECT_EQ(drive.readFile(QStringLiteral("C:\\WEXAM\\26010006\\keep.txt")), "other student");
}

TEST(StudentFolder, LinkInPlaceOfTheFolderGoesButNotWhatItPointsTo) {
    test::TempDrive drive;
    drive.writeFile(QStringLiteral("C:\\elsewhere\\precious.txt"), "keep");
    QDir().mkpath(drive.host(QStringLiteral("C:\\WEXAM")));
    // The link is made on the host in place of the folder itself, pointing at a real directory
    // that holds precious.txt.
    ASSERT_TRUE(QFile::link(drive.host(QStringLiteral("C:\\elsewhere")),
                            drive.root() + QStringLiteral("/WEXAM/26010005")));
    recreateStudentFolder(QStringLiteral("C:\\WEXAM\\26010005"));
    // The link's target and its file must keep their content; only the link is removed.
    EXPECT_EQ(drive.readFile(QStringLiteral("C:\\elsewhere\\precious.txt")), "keep");
    // After the call, the name is a real directory, not the old link.
    EXPECT_FALSE(QFileInfo(drive.root() + QStringLiteral("/WEXAM/26010005")).isSymLink());
    // The fresh folder comes with its WARN backup as a real directory under the former link's
    // name.
    EXPECT_TRUE(studentFolderExists(QStringLiteral("C:\\WEXAM\\26010005\\WARN")));
}

// Everything a student can leave in the folder: deleting it for a fresh draw changes nothing
// outside (no mode of a hard-linked file, nothing behind a link), and never waits on a pipe.
TEST(StudentFolder, DrawingAfreshChangesNothingOutsideTheFolder) {
    test::TempDrive drive;
    const QString dir = QStringLiteral("C:\\WEXAM\\26010005");
    drive.writeFile(QStringLiteral("C:\\elsewhere\\shared.txt"), "shared");
    drive.writeFile(QStringLiteral("C:\\elsewhere\\folder\\kept.txt"), "kept");
    drive.writeFile(dir + QStringLiteral("\\WARN\\sjt1.frm"), "backup");
    const QString shared = drive.host(QStringLiteral("C:\\elsewhere\\shared.txt"));
    QFile::setPermissions(shared, QFileDevice::ReadOwner);
    const QString host = drive.host(dir);
    // A hard link makes sjt1.frm and shared.txt one file. Changing the mode of sjt1.frm to delete
    // it would change shared.txt's mode too, which treeState would then report.
    ASSERT_EQ(::link(QFile::encodeName(shared).constData(),
                     QFile::encodeName(host + QStringLiteral("/sjt1.frm")).constData()),
              0);
    // A symbolic link inside WARN points to a folder outside. Deleting must remove the link and
    // must not descend into kept.txt.
    ASSERT_TRUE(QFile::link(drive.host(QStringLiteral("C:\\elsewhere\\folder")),
                            host + QStringLiteral("/WARN/folder")));
    ASSERT_TRUE(QFile::link(shared, host + QStringLiteral("/out.txt")));
    // A FIFO with no writer would block anyone who opens it for reading. finishesWithoutWaitingOn
    // checks that the recreation never does.
    ASSERT_TRUE(test::makeFifo(host + QStringLiteral("/in.txt")));
    // WARN is made non-writable, so its entries can only go once its mode is changed. That change
    // stays inside the folder.
    QFile::setPermissions(host + QStringLiteral("/WARN"),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The whole outside tree is captured before the call and compared afterwards, so any change in
    // content or mode outside fails the test.
    const auto before = test::treeState(drive.host(QStringLiteral("C:\\elsewhere")));
    EXPECT_TRUE(test::finishesWithoutWaitingOn(host + QStringLiteral("/in.txt"),
                                               [&] { recreateStudentFolder(dir); }));
    EXPECT_EQ(test::treeState(drive.host(QStringLiteral("C:\\elsewhere"))), before);
    // QDir::System is included so that a FIFO or a dangling link left behind would show up in the
    // listing.
    EXPECT_EQ(QDir(host).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("WARN")});
    EXPECT_TRUE(QDir(host + QStringLiteral("/WARN")).isEmpty());
}

TEST(StudentFolder, RefusesAnyFolderButAPlainNameInsideTheExamRoot) {
    test::TempDrive drive;
    drive.writeFile(QStringLiteral("C:\\other\\26010005\\keep.txt"), "keep");
    // Each case escapes the rule of a plain name directly in C:\WEXAM: another root, a parent
    // step, a nested path, an empty last part with and without the root, a space in the name, and
    // the parent itself.
    for (const char* dir : {"C:\\other\\26010005", "C:\\WEXAM\\..\\other", "C:\\WEXAM\\a\\b",
                            "C:\\WEXAM\\", "C:\\WEXAM", "C:\\WEXAM\\2601 005", "C:\\WEXAM\\.."}) {
        SCOPED_TRACE(dir);
        EXPECT_THROW(recreateStudentFolder(QString::fromLatin1(dir)), FileError);
    }
    // The refusal comes before any change: the other folder keeps its file, and not even the exam
    // root gets created.
    EXPECT_EQ(drive.readFile(QStringLiteral("C:\\other\\26010005\\keep.txt")), "keep");
    EXPECT_FALSE(drive.exists(QStringLiteral("C:\\WEXAM")));
}

}  // namespace
}  // namespace qv
