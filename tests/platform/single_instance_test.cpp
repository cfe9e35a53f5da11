/*
 * Tests SingleInstance, which lets one program run per lock file: the first to lock the file is
 * Running, later ones are Later and can ask the running one over a local socket to come to the
 * front, and a lock file that cannot be made leaves a program Unguarded. The lock file lies in
 * WINEPREFIX, so each drive has its own, and the socket path that socketFor derives from it lies
 * in a private folder under XDG_RUNTIME_DIR. Helper processes act as other running programs, and
 * raw clients probe what the socket answers.
 */
#include "platform/single_instance.h"

#include "support/holder_process.h"
#include "support/raw_client.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace qv {
namespace {

using namespace std::chrono_literals;
using Role = SingleInstance::Role;
using test::HolderProcess;

// A later start on the lock file reaches the running program, which is asked once.
void expectHandOver(SingleInstance& running, const QString& lockFile) {
    // The spy is attached before the later instance exists, so no request is missed, and exactly
    // one emission is expected per ask.
    QSignalSpy front(&running, &SingleInstance::frontRequested);
    SingleInstance later(lockFile);
    EXPECT_EQ(later.role(), Role::Later);
    EXPECT_TRUE(later.askRunningProgramToFront(5s));
    EXPECT_EQ(front.count(), 1);
}

class SingleInstanceTest : public ::testing::Test {
  protected:
    QString lockFile() const { return dir.path() + QStringLiteral("/.quorvane.lock"); }
    QTemporaryDir dir;
};

TEST_F(SingleInstanceTest, TheLockLiesBesideDriveC) {
    // The environment is shared by the whole test process, so WINEPREFIX is put back after the
    // check.
    const QByteArray old = qgetenv("WINEPREFIX");
    qputenv("WINEPREFIX", dir.path().toLocal8Bit());
    EXPECT_EQ(instanceLockFile(), dir.path() + QStringLiteral("/.quorvane.lock"));
    qputenv("WINEPREFIX", old);
}

// The lock belongs to a file: a second instance on the same file is Later, one on another drive's
// lock file runs, giving the lock back lets a new instance run, and the two drives get different
// socket paths.
TEST_F(SingleInstanceTest, OneRunsPerDriveAndTheNextRunsOnceItIsGivenBack) {
    SingleInstance first(lockFile());
    EXPECT_EQ(first.role(), Role::Running);
    SingleInstance second(lockFile());
    EXPECT_EQ(second.role(), Role::Later);
    QTemporaryDir otherDrive;
    SingleInstance elsewhere(otherDrive.path() + QStringLiteral("/.quorvane.lock"));
    EXPECT_EQ(elsewhere.role(), Role::Running);
    first.release();
    SingleInstance third(lockFile());
    EXPECT_EQ(third.role(), Role::Running);
    EXPECT_NE(SingleInstance::socketFor(lockFile()),
              SingleInstance::socketFor(otherDrive.path() + QStringLiteral("/.quorvane.lock")));
}

// The IDE started from the program lives on after it: it must not keep the drive locked.
TEST_F(SingleInstanceTest, AProgramStartedMeanwhileDoesNotKeepTheLock) {
    // A flock lock stays as long as any descriptor sharing it is open, so a descriptor inherited
    // by the helper would keep the drive locked after the instance is destroyed.
    auto running = std::make_unique<SingleInstance>(lockFile());
    ASSERT_EQ(running->role(), Role::Running);
    HolderProcess started({QStringLiteral("claim"), QStringLiteral("/nonexistent/x")});
    running.reset();
    SingleInstance next(lockFile());
    EXPECT_EQ(next.role(), Role::Running);
}

TEST_F(SingleInstanceTest, ALaterStartAsksTheRunningOneToTheFrontOnce) {
    SingleInstance running(lockFile());
    ASSERT_EQ(running.role(), Role::Running);
    QSignalSpy front(&running, &SingleInstance::frontRequested);
    SingleInstance later(lockFile());
    ASSERT_EQ(later.role(), Role::Later);
    EXPECT_TRUE(later.askRunningProgramToFront(5s));
    EXPECT_EQ(front.count(), 1);
}

// Checks that another process answers a front request, and that after it is killed its socket file
// is still there but the next instance runs and takes over the socket path.
TEST_F(SingleInstanceTest, AnotherProcessAnswersAndItsCrashLeavesNothingThatBlocks) {
    HolderProcess other({QStringLiteral("instance"), lockFile()});
    ASSERT_EQ(other.nextLine(), QByteArray("running"));
    {
        SingleInstance later(lockFile());
        ASSERT_EQ(later.role(), Role::Later);
        EXPECT_TRUE(later.askRunningProgramToFront(5s));
        EXPECT_EQ(other.nextLine(), QByteArray("front"));
    }
    other.kill();
    EXPECT_TRUE(QFileInfo::exists(SingleInstance::socketFor(lockFile())));  // left behind
    SingleInstance next(lockFile());
    EXPECT_EQ(next.role(), Role::Running);
    // The socket left behind was replaced: a later start reaches the new running program.
    expectHandOver(next, lockFile());
}

TEST_F(SingleInstanceTest, ARunningProgramThatDoesNotAnswerIsGivenUpOn) {
    // The lock is held, but nobody listens.
    const int fd = ::open(QFile::encodeName(lockFile()).constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // The lock is held only by a raw flock and nothing listens on the socket, so the ask returns
    // false.
    SingleInstance later(lockFile());
    EXPECT_EQ(later.role(), Role::Later);
    EXPECT_FALSE(later.askRunningProgramToFront(300ms));
    ::close(fd);
}

TEST_F(SingleInstanceTest, ALockFileThatCannotBeMadeLeavesTheProgramUnguarded) {
    // No file can be made in a nonexistent folder under /proc/self, so the instance runs
    // Unguarded.
    SingleInstance unguarded(QStringLiteral("/proc/self/nonexistent/.quorvane.lock"));
    EXPECT_EQ(unguarded.role(), Role::Unguarded);
}

// The socket's folder lies in a runtime folder of the test's own.
class SingleInstanceSocketTest : public SingleInstanceTest {
  protected:
    // Each test gets its own runtime folder, so the socket's place and modes can be checked, and
    // TearDown restores the old value.
    void SetUp() override {
        old_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", old_); }
    QString socket() const { return SingleInstance::socketFor(lockFile()); }
    QString socketFolder() const { return QFileInfo(socket()).path(); }
    // lstat reports a link as a link and not as its target; a missing path gives 0, so every S_IS
    // test on it is false.
    static mode_t modeOf(const QString& path) {
        struct stat info;
        return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
    }
    QTemporaryDir runtime;

  private:
    QByteArray old_;
};

// Checks that the socket's folder has mode 0700, the socket mode 0600, and that the socket is
// removed on release.
TEST_F(SingleInstanceSocketTest, TheSocketLiesInAFolderOnlyThisUserMayEnter) {
    SingleInstance running(lockFile());
    ASSERT_EQ(running.role(), Role::Running);
    EXPECT_TRUE(socket().startsWith(runtime.path() + QLatin1Char('/')));
    EXPECT_TRUE(S_ISDIR(modeOf(socketFolder())));
    EXPECT_EQ(modeOf(socketFolder()) & 0777, 0700u);
    EXPECT_TRUE(S_ISSOCK(modeOf(socket())));
    EXPECT_EQ(modeOf(socket()) & 0777, 0600u);
    // Given back, the socket goes with the lock.
    running.release();
    EXPECT_FALSE(QFileInfo::exists(socket()));
}

// Whatever a crash left at the socket's place is replaced.
TEST_F(SingleInstanceSocketTest, AFileLeftAtTheSocketsPlaceIsReplaced) {
    // The folder is made private first, so that only the regular file left at the socket's place
    // is wrong, and the instance must replace it and still hand over.
    ASSERT_TRUE(QDir().mkpath(socketFolder()));
    ASSERT_TRUE(QFile::setPermissions(socketFolder(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QFile stale(socket());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    SingleInstance running(lockFile());
    ASSERT_EQ(running.role(), Role::Running);
    expectHandOver(running, lockFile());
}

// A folder someone else could have put there, or could enter, is not used: neither end talks
// over it, and nothing is made where a link points.
TEST_F(SingleInstanceSocketTest, ASocketFolderThatIsNotPrivateIsNotUsed) {
    QTemporaryDir elsewhere;
    struct Case {
        const char* what;
        std::function<bool(const QString& folder)> make;
    };
    // Three ways the socket folder can be unfit: mode 0755, a link to a private folder, or a
    // regular file; in each, the lock still works but the ask fails and nothing is emitted.
    const Case cases[] = {
        {"a folder others may enter",
         [](const QString& folder) {
             return QDir().mkpath(folder) &&
                    ::chmod(QFile::encodeName(folder).constData(), 0755) == 0;
         }},
        {"a link to a private folder",
         [&elsewhere](const QString& folder) {
             return ::chmod(QFile::encodeName(elsewhere.path()).constData(), 0700) == 0 &&
                    QFile::link(elsewhere.path(), folder);
         }},
        {"a file", [](const QString& folder) { return QFile(folder).open(QIODevice::WriteOnly); }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.make(socketFolder())) << c.what;
        {
            SingleInstance running(lockFile());
            ASSERT_EQ(running.role(), Role::Running) << c.what;
            QSignalSpy front(&running, &SingleInstance::frontRequested);
            SingleInstance later(lockFile());
            ASSERT_EQ(later.role(), Role::Later) << c.what;
            EXPECT_FALSE(later.askRunningProgramToFront(300ms)) << c.what;
            EXPECT_EQ(front.count(), 0) << c.what;
        }
        // The folder the link pointed to stays empty, so nothing was made through the link.
        EXPECT_TRUE(QDir(elsewhere.path()).isEmpty()) << c.what;
        // The file or link is removed first, then a real folder, so each case starts from nothing.
        QFile::remove(socketFolder());
        QDir(socketFolder()).removeRecursively();
    }
}

// Only the request to come to the front is answered, and a client that says nothing holds up
// nobody.
TEST_F(SingleInstanceSocketTest, OnlyTheFrontRequestIsAnswered) {
    SingleInstance running(lockFile());
    ASSERT_EQ(running.role(), Role::Running);
    QSignalSpy front(&running, &SingleInstance::frontRequested);
    // The silent client stays connected the whole time, and the final handover shows it held up
    // nobody.
    test::RawClient silent = test::RawClient::local(socket());
    ASSERT_TRUE(silent.connected());
    // Any request that is not a front request is answered by closing the connection with no bytes:
    // a different word, extra words, or repeated words with no line end.
    for (const QByteArray& request :
         {QByteArray("back\n"), QByteArray("front and back\n"), QByteArray("frontfrontfront")}) {
        test::RawClient client = test::RawClient::local(socket());
        ASSERT_TRUE(client.connected());
        ASSERT_TRUE(client.send(request));
        const test::RawClient::Reply reply = client.readToEnd();
        EXPECT_TRUE(reply.ended) << request.toStdString();
        EXPECT_TRUE(reply.bytes.isEmpty()) << request.toStdString();
    }
    EXPECT_EQ(front.count(), 0);
    expectHandOver(running, lockFile());
}

}  // namespace
}  // namespace qv
