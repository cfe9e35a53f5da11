#include "platform/single_instance.h"

#include "support/holder_process.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>

namespace qv {
namespace {

using namespace std::chrono_literals;
using Role = SingleInstance::Role;
using test::HolderProcess;

class SingleInstanceTest : public ::testing::Test {
  protected:
    QString lockFile() const { return dir.path() + QStringLiteral("/.quorvane.lock"); }
    QTemporaryDir dir;
};

TEST_F(SingleInstanceTest, TheLockLiesBesideDriveC) {
    const QByteArray old = qgetenv("WINEPREFIX");
    qputenv("WINEPREFIX", dir.path().toLocal8Bit());
    EXPECT_EQ(instanceLockFile(), dir.path() + QStringLiteral("/.quorvane.lock"));
    qputenv("WINEPREFIX", old);
}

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
    QSignalSpy front(&next, &SingleInstance::frontRequested);
    SingleInstance later(lockFile());
    EXPECT_TRUE(later.askRunningProgramToFront(5s));
    EXPECT_EQ(front.count(), 1);
}

TEST_F(SingleInstanceTest, ARunningProgramThatDoesNotAnswerIsGivenUpOn) {
    // The lock is held, but nobody listens.
    const int fd = ::open(QFile::encodeName(lockFile()).constData(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    SingleInstance later(lockFile());
    EXPECT_EQ(later.role(), Role::Later);
    EXPECT_FALSE(later.askRunningProgramToFront(300ms));
    ::close(fd);
}

TEST_F(SingleInstanceTest, ALockFileThatCannotBeMadeLeavesTheProgramUnguarded) {
    SingleInstance unguarded(QStringLiteral("/proc/self/nonexistent/.quorvane.lock"));
    EXPECT_EQ(unguarded.role(), Role::Unguarded);
}

}  // namespace
}  // namespace qv
