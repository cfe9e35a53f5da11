/*
 * Tests the confined file operations. ConfinedPath::below checks a path against a root, and
 * replaceConfinedFile, readConfinedFile, makeConfinedFolder and removeConfinedTree then act
 * through that path; readRegularFile is tested without any root. Failures are thrown as FileError
 * carrying a FileProblem, which problemOf turns into a value to compare. Each test gets a fresh
 * temporary directory holding root/26010001/WARN and an outside folder, and treeState snapshots
 * taken before and after a step show that nothing outside changed.
 */
#include "platform/confined_files.h"
#include "platform/file_error.h"
#include "platform/regular_file.h"
#include "support/hostile_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace qv::test {
namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    // "<missing>" differs from any expected content, the empty one included, so a missing file
    // cannot pass as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    // The parent folders are made first, so paths several levels deep can be written.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file is closed, and so flushed, when it goes out of scope.
    file.write(bytes);
}

// A trusted root ("root") holding the folder the program writes to ("root/26010001"), and a
// folder beside the root ("outside") that no confined step may touch.
class ConfinedFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkpath creates root and the student folder along with WARN.
        QDir(dir_.path()).mkpath(u"root/26010001/WARN"_s);
        writeBytes(outside(u"target.txt"_s), "outside file");
        writeBytes(outside(u"folder/kept.txt"_s), "outside folder");
    }
    QString root() const { return dir_.filePath(u"root"_s); }
    QString student(const QString& name = QString()) const {
        // With no name this is the folder itself; with a name, the name is appended after a slash.
        return dir_.filePath(u"root/26010001"_s) + (name.isEmpty() ? QString() : u'/' + name);
    }
    QString outside(const QString& name = QString()) const {
        return dir_.filePath(u"outside"_s) + (name.isEmpty() ? QString() : u'/' + name);
    }
    ConfinedPath inStudent(const QString& name) const {
        // below() throws NotInside for any path that is not under root, as
        // PathsOutsideTheRootAreRefused shows.
        return ConfinedPath::below(root(), student(name));
    }
    QStringList studentEntries() const {
        // Hidden and system entries are listed too, so a leftover temporary file shows whatever
        // its name, and sorting by name keeps the comparison stable.
        return QDir(student()).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    static FileProblem problemOf(const std::function<void()>& step) {
        try {
            step();
        } catch (const FileError& error) {
            return error.problem();
        }
        // Reached only when the step returned normally; returning Failed lets the caller's own
        // comparison go on.
        ADD_FAILURE() << "no FileError";
        return FileProblem::Failed;
    }

    // QTemporaryDir removes the whole tree when the fixture is destroyed.
    QTemporaryDir dir_;
};

TEST_F(ConfinedFiles, ReplaceWritesTheFileAndLeavesNoTemporaryFile) {
    // The longest content comes first, then a shorter one and an empty one, so bytes left from an
    // earlier write would show as a mismatch.
    for (const char* bytes : {"first and longer", "2nd", ""}) {
        replaceConfinedFile(inStudent(u"a.txt"_s), bytes, false);
        EXPECT_EQ(readAll(student(u"a.txt"_s)), QByteArray(bytes));
    }
    // Only WARN and a.txt remain after three replacements, so no temporary file was left behind.
    EXPECT_EQ(studentEntries(), (QStringList{u"WARN"_s, u"a.txt"_s}));
}

TEST_F(ConfinedFiles, ReplaceKeepsTheOldFileWhenTheDiskIsFull) {
    replaceConfinedFile(inStudent(u"tovo.tim"_s), " 5400 \r\n", true);
    {
        // The scope ends the limit before the old content is read back below.
        FileSizeLimit full(4);
        EXPECT_EQ(
            problemOf([&] { replaceConfinedFile(inStudent(u"tovo.tim"_s), " 5399 \r\n", true); }),
            FileProblem::Failed);
    }
    // The failed write keeps the old 8 bytes and leaves no temporary file beside them.
    EXPECT_EQ(readAll(student(u"tovo.tim"_s)), QByteArray(" 5400 \r\n"));
    EXPECT_EQ(studentEntries(), (QStringList{u"WARN"_s, u"tovo.tim"_s}));
}

TEST_F(ConfinedFiles, ReplaceKeepsTheOldFileWhenTheFolderIsReadOnly) {
    // Permission checks do not stop root, so the test would see no failure.
    if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    replaceConfinedFile(inStudent(u"tovo.tim"_s), " 5400 \r\n", true);
    // With read and search but no write permission, no file can be created in the folder.
    QFile::setPermissions(student(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(problemOf([&] { replaceConfinedFile(inStudent(u"tovo.tim"_s), "1", true); }),
              FileProblem::Failed);
    // Write permission is restored so the checks can run and the temporary directory can be
    // removed.
    QFile::setPermissions(student(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(readAll(student(u"tovo.tim"_s)), QByteArray(" 5400 \r\n"));
}

TEST_F(ConfinedFiles, AFolderThatCannotBeListedCanStillBeWrittenIn) {
    if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    // Write and search without read: the folder cannot be listed, so the write must find its way
    // by name.
    QFile::setPermissions(student(), QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    replaceConfinedFile(inStudent(u"WARN/a.txt"_s), "written", false);
    QFile::setPermissions(student(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(readAll(student(u"WARN/a.txt"_s)), QByteArray("written"));
}

TEST_F(ConfinedFiles, PathsOutsideTheRootAreRefused) {
    for (const QString& path :
         {outside(u"x.txt"_s), root(), root() + u"/../outside/x"_s, dir_.filePath(u"rootx/y"_s)}) {
        EXPECT_EQ(problemOf([&] { ConfinedPath::below(root(), path); }), FileProblem::NotInside)
            << path.toStdString();
    }
    // A trailing slash on the root still yields one part for each path component below it.
    EXPECT_EQ(ConfinedPath::below(root() + u"/"_s, student(u"WARN/a"_s)).parts,
              (QStringList{u"26010001"_s, u"WARN"_s, u"a"_s}));
}

// Every way a link can stand on the path of a write: each is refused, and neither the link's
// target nor anything else outside the folder changes.
TEST_F(ConfinedFiles, LinksOnTheWayAreRefusedAndNeverFollowed) {
    struct Case {
        const char* what;
        QString link;    // created in the student folder
        QString target;  // what it points to
        QString write;   // the file then written, relative to the student folder
    };
    const Case cases[] = {
        {"file replaced by a link", u"sjt1.frm"_s, outside(u"target.txt"_s), u"sjt1.frm"_s},
        {"link to a file not there yet", u"out.txt"_s, outside(u"new.txt"_s), u"out.txt"_s},
        {"link to a file of the same folder", u"sjt5.vbp"_s, student(u"WARN/x"_s), u"sjt5.vbp"_s},
        {"backup folder replaced by a link", u"WARN"_s, outside(u"folder"_s), u"WARN/kept.txt"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without WARN, since the last case puts a link in its place.
        QDir(student(u"WARN"_s)).removeRecursively();
        QFile::remove(student(c.link));
        ASSERT_TRUE(QFile::link(c.target, student(c.link)));
        const auto before = treeState(outside());
        // Writing and reading through the link are both refused with Link.
        EXPECT_EQ(problemOf([&] { replaceConfinedFile(inStudent(c.write), "evil", false); }),
                  FileProblem::Link);
        EXPECT_EQ(problemOf([&] { readConfinedFile(inStudent(c.write), 256); }), FileProblem::Link);
        EXPECT_EQ(treeState(outside()), before);
        // The refusal neither follows the link nor deletes it.
        EXPECT_TRUE(QFileInfo(student(c.link)).isSymLink());
        QFile::remove(student(c.link));
        // WARN is made again for the next case and for the folder checks below.
        QDir(student()).mkdir(u"WARN"_s);
    }
    // A link to a folder can neither be made into a folder nor walked through to create one inside
    // its target.
    ASSERT_TRUE(QFile::link(outside(u"folder"_s), student(u"sub"_s)));
    EXPECT_EQ(problemOf([&] { makeConfinedFolder(inStudent(u"sub"_s)); }), FileProblem::Link);
    EXPECT_EQ(problemOf([&] { makeConfinedFolder(inStudent(u"sub/new"_s)); }), FileProblem::Link);
    EXPECT_FALSE(QFileInfo::exists(outside(u"folder/new"_s)));
}

TEST_F(ConfinedFiles, AHardLinkedFileIsReplacedNotWrittenInto) {
    // The hard link makes sjt1.frm the same file on disk as the outside target.
    ASSERT_EQ(::link(QFile::encodeName(outside(u"target.txt"_s)).constData(),
                     QFile::encodeName(student(u"sjt1.frm"_s)).constData()),
              0);
    const auto before = treeState(outside());
    // The replacement puts a new file under the name, so the outside file keeps its content.
    replaceConfinedFile(inStudent(u"sjt1.frm"_s), "answer form", false);
    EXPECT_EQ(readAll(student(u"sjt1.frm"_s)), QByteArray("answer form"));
    EXPECT_EQ(treeState(outside()), before);
}

TEST_F(ConfinedFiles, PipesAndFoldersAreRefusedWithoutWaiting) {
    // A pipe has no writer or reader on its other end here, so the steps must refuse it without
    // waiting for one.
    ASSERT_TRUE(makeFifo(student(u"out.txt"_s)));
    FileProblem write = FileProblem::Failed;
    FileProblem read = FileProblem::Failed;
    EXPECT_TRUE(finishesWithoutWaitingOn(student(u"out.txt"_s), [&] {
        write = problemOf([&] { replaceConfinedFile(inStudent(u"out.txt"_s), "x", false); });
        read = problemOf([&] { readConfinedFile(inStudent(u"out.txt"_s), 256); });
    }));
    EXPECT_EQ(write, FileProblem::NotAFile);
    EXPECT_EQ(read, FileProblem::NotAFile);
    // A folder is refused as NotAFile as well.
    EXPECT_EQ(problemOf([&] { replaceConfinedFile(inStudent(u"WARN"_s), "x", false); }),
              FileProblem::NotAFile);
}

TEST_F(ConfinedFiles, ReadingIsBoundedWhateverTheFileClaims) {
    // Exactly the limit of 256 bytes is read; 257, one byte more, is refused below.
    writeBytes(student(u"exact"_s), QByteArray(256, '1'));
    EXPECT_EQ(readConfinedFile(inStudent(u"exact"_s), 256).size(), 256);
    writeBytes(student(u"long"_s), QByteArray(257, '1'));
    EXPECT_EQ(problemOf([&] { readConfinedFile(inStudent(u"long"_s), 256); }),
              FileProblem::TooLarge);
    // A sparse file of 2 GiB costs no disk space; its size alone refuses it, nothing is read.
    ASSERT_TRUE(makeSparseFile(student(u"sparse"_s), 2LL << 30));
    EXPECT_EQ(problemOf([&] { readConfinedFile(inStudent(u"sparse"_s), 256); }),
              FileProblem::TooLarge);
    // readRegularFile refuses the sparse file by its size as well.
    EXPECT_EQ(readRegularFile(student(u"sparse"_s), 1024).status, ReadStatus::TooLarge);
}

// Unlike the confined operations, readRegularFile follows links, but it still refuses anything
// that is not a regular file and anything larger than its limit.
TEST(RegularFile, FollowsLinksButNeverWaitsOrReadsWithoutBound) {
    QTemporaryDir dir;
    const QString file = dir.filePath(u"file"_s);
    writeBytes(file, "text");
    ASSERT_TRUE(QFile::link(file, dir.filePath(u"link"_s)));
    const FileRead linked = readRegularFile(dir.filePath(u"link"_s), 16);
    EXPECT_EQ(linked.status, ReadStatus::Read);
    EXPECT_EQ(linked.bytes, QByteArray("text"));
    EXPECT_EQ(readRegularFile(dir.filePath(u"gone"_s), 16).status, ReadStatus::Missing);
    EXPECT_EQ(readRegularFile(dir.path(), 16).status, ReadStatus::NotAFile);
    // /dev/zero is a device, not a regular file, so it is refused before any endless read.
    EXPECT_EQ(readRegularFile(u"/dev/zero"_s, 16).status, ReadStatus::NotAFile);
    ASSERT_TRUE(makeFifo(dir.filePath(u"pipe"_s)));
    ReadStatus pipe = ReadStatus::Read;
    EXPECT_TRUE(finishesWithoutWaitingOn(dir.filePath(u"pipe"_s), [&] {
        pipe = readRegularFile(dir.filePath(u"pipe"_s), 16).status;
    }));
    EXPECT_EQ(pipe, ReadStatus::NotAFile);
    // The kernel's own files claim size 0 and can be far larger: the bound holds while reading.
    if (QFileInfo(u"/proc/self/pagemap"_s).isReadable()) {
        // The check runs only where the system allows reading this file.
        EXPECT_EQ(readRegularFile(u"/proc/self/pagemap"_s, 64 * 1024).status, ReadStatus::TooLarge);
    }
}

// A student folder that holds everything a student could put into it: deleting it removes all
// of it and changes nothing outside (no target of a link, no mode of a hard-linked file).
TEST_F(ConfinedFiles, DeletingTheFolderChangesNothingOutside) {
    writeBytes(outside(u"readonly.txt"_s), "shared");
    // Mode 400 on the shared file, which a removal must not change through the hard link.
    QFile::setPermissions(outside(u"readonly.txt"_s), QFileDevice::ReadOwner);
    ASSERT_EQ(::link(QFile::encodeName(outside(u"readonly.txt"_s)).constData(),
                     QFile::encodeName(student(u"hard.frm"_s)).constData()),
              0);
    ASSERT_TRUE(QFile::link(outside(u"folder"_s), student(u"folderlink"_s)));
    ASSERT_TRUE(QFile::link(outside(u"target.txt"_s), student(u"WARN/filelink"_s)));
    writeBytes(student(u"deep/er/own.txt"_s), "own");
    // Files and folders in the tree lose write permission, and deep even loses read, so the
    // removal must deal with permissions in the student's own tree to list and delete it.
    QFile::setPermissions(student(u"deep/er/own.txt"_s), QFileDevice::ReadOwner);
    QFile::setPermissions(student(u"deep/er"_s), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(student(u"deep"_s), QFileDevice::ExeOwner);
    ASSERT_TRUE(makeFifo(student(u"pipe"_s)));
    const auto before = treeState(outside());

    // One call removes the whole student folder, links, pipe and read-only parts included.
    removeConfinedTree(ConfinedPath::below(root(), student()));

    EXPECT_FALSE(QFileInfo::exists(student()));
    EXPECT_EQ(treeState(outside()), before);  // the hard-linked file keeps its mode 400
    // Nothing there is no failure.
    removeConfinedTree(ConfinedPath::below(root(), student()));
}

TEST_F(ConfinedFiles, AFolderThatIsALinkIsRemovedAsALink) {
    QDir(student()).removeRecursively();
    ASSERT_TRUE(QFile::link(outside(u"folder"_s), student()));
    const auto before = treeState(outside());
    removeConfinedTree(ConfinedPath::below(root(), student()));
    // The link itself is gone, and its target is untouched.
    EXPECT_FALSE(QFileInfo(student()).isSymLink());
    EXPECT_EQ(treeState(outside()), before);
}

TEST_F(ConfinedFiles, ATooDeepTreeIsRefusedNotFollowedToTheEnd) {
    QString path = student();
    // 210 nested folders, a tree deeper than removeConfinedTree will follow.
    for (int i = 0; i < 210; ++i) path += u"/d"_s;
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_EQ(problemOf([&] { removeConfinedTree(ConfinedPath::below(root(), student())); }),
              FileProblem::Failed);
    // The refused removal leaves the student folder in place.
    EXPECT_TRUE(QFileInfo::exists(student()));
}

}  // namespace
}  // namespace qv::test
