/*
 * Tests a FolderClaim, which marks an exam folder as in use by writing a hidden, lower-case claim
 * file beside it that names the holding process by host, machine id, boot id, pid and start time.
 * The fixture builds WEXAM/26010001 in a temporary directory and takes snapshots of every other
 * entry, so each test can check that claiming, refusing or releasing touches only the claim file.
 * HolderProcess helpers act as other takers: on request they take the claim and answer "claimed"
 * or "in use <host>", and they can be killed to leave a claim behind.
 */
#include "platform/folder_claim.h"
#include "platform/file_error.h"

#include "support/holder_process.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::claimText;
using test::HolderProcess;

// Trailing slashes, "." and ".." are resolved first, then the last component is lower-cased, given
// a leading dot and ".claim", and placed in the same parent, so "ABCD00EF/" gives
// ".abcd00ef.claim".
TEST(ClaimFile, LiesBesideTheFolderUnderItsLowerCaseName) {
    const struct {
        const char* folder;
        const char* claim;
    } cases[] = {
        {"/d/WEXAM/26010001", "/d/WEXAM/.26010001.claim"},
        {"/d/WEXAM/ABCD00EF/", "/d/WEXAM/.abcd00ef.claim"},
        {"/d/x/./paper", "/d/x/.paper.claim"},
        {"/d/x/y/../paper", "/d/x/.paper.claim"},
    };
    for (const auto& c : cases) {
        // The folder is streamed into the failure message so that a mismatch names its case.
        EXPECT_EQ(claimFileFor(QString::fromUtf8(c.folder)), QString::fromUtf8(c.claim))
            << c.folder;
    }
}

// A stale claim is only told apart from a live one whose pid was reused if processStartTime
// matches the current identity, is no earlier for a later process, and is nullopt once that
// process is gone.
TEST(ProcessIdentity, TheStartTimeTellsAProcessFromALaterOneWithItsNumber) {
    const ProcessIdentity me = ProcessIdentity::current();
    EXPECT_GT(me.started, 0);
    EXPECT_EQ(processStartTime(me.pid), me.started);
    // The helper gets a folder that cannot exist, because it only has to be running and need not
    // claim anything.
    HolderProcess other({QStringLiteral("claim"), QStringLiteral("/nonexistent/x")});
    const qint64 pid = other.pid();
    const std::optional<qint64> started = processStartTime(pid);
    ASSERT_TRUE(started.has_value());
    // Equal values pass as well as later ones, so the check does not depend on how finely start
    // times are counted.
    EXPECT_GE(*started, me.started);
    other.kill();
    EXPECT_EQ(processStartTime(pid), std::nullopt);
}

// Each test gets a fresh temporary directory, so the claim file of WEXAM/26010001 is always
// WEXAM/.26010001.claim inside it.
class FolderClaimTest : public ::testing::Test {
  protected:
    QString folder() const { return dir.path() + QStringLiteral("/WEXAM/26010001"); }
    QString claimFile() const { return dir.path() + QStringLiteral("/WEXAM/.26010001.claim"); }
    void SetUp() override {
        // mkpath creates WEXAM, the folder and WARN in one call, and the form file gives the
        // snapshots some content to compare.
        ASSERT_TRUE(QDir().mkpath(folder() + QStringLiteral("/WARN")));
        writeFile(folder() + QStringLiteral("/sjt1.frm"), "student's form\r\n");
    }
    // The file is truncated, so writing a shorter claim fully replaces a longer one; an ASSERT
    // failure here returns only from this helper.
    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static QByteArray readFile(const QString& path) {
        QFile file(path);
        // A missing file reads as "<missing>" and not as empty, so a deleted claim is never
        // mistaken for an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Every entry below the exam root but the claim file, with its bytes.
    std::map<QString, QByteArray> examRootWithoutClaim() const {
        std::map<QString, QByteArray> entries;
        // Hidden is needed so that other dot-files beside the folder are counted too, and
        // Subdirectories reaches WARN and its contents.
        QDirIterator it(dir.path() + QStringLiteral("/WEXAM"),
                        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path != claimFile()) entries[path] = readFile(path);
        }
        return entries;
    }
    // Whether the claim file names this process.
    bool claimIsMine() const {
        const ProcessIdentity me = ProcessIdentity::current();
        const QByteArray text = readFile(claimFile());
        // The newlines on both sides keep pid 12 from matching a line "pid=123".
        return text.contains("\npid=" + QByteArray::number(me.pid) + "\n") &&
               text.contains("\nstarted=" + QByteArray::number(me.started) + "\n");
    }

    QTemporaryDir dir;
};

// Checks that a claim is held while its object lives and names this process, that otherHolder does
// not report the process's own claim, that taking it again is allowed, and that nothing else under
// WEXAM changes.
TEST_F(FolderClaimTest, AClaimNamesThisProcessBesideTheFolderUntilReleased) {
    const auto before = examRootWithoutClaim();
    {
        FolderClaim claim = FolderClaim::take(folder(), QStringLiteral("quorvane"));
        EXPECT_TRUE(claim.held());
        EXPECT_EQ(claim.file(), claimFile());
        EXPECT_TRUE(claimIsMine());
        EXPECT_EQ(FolderClaim::otherHolder(folder()), std::nullopt);  // its own is no other's
        // Taking it again is allowed and changes nothing.
        FolderClaim again = FolderClaim::take(folder(), QStringLiteral("quorvane"));
        // Releasing the second object removes the shared file even though the first still holds
        // it, so the first is taken again by move assignment.
        again.release();
        EXPECT_FALSE(QFile::exists(claimFile()));
        claim = FolderClaim::take(folder(), QStringLiteral("quorvane"));
        EXPECT_EQ(examRootWithoutClaim(), before);
    }
    // Destroying the held claim at the end of the scope removes its file.
    EXPECT_FALSE(QFile::exists(claimFile()));
    EXPECT_EQ(examRootWithoutClaim(), before);
}

// Checks that claim() moves an existing claim to another folder: while the second folder is held
// elsewhere it throws and the first claim stays, and once the second folder is free the first
// claim file is gone and the second exists.
TEST_F(FolderClaimTest, ClaimingAnotherFolderGivesTheFirstBackOnlyOnceTheSecondIsHeld) {
    const QString second = dir.path() + QStringLiteral("/WEXAM/26010002");
    FolderClaim claim = FolderClaim::take(folder(), QStringLiteral("quorvane"));
    // The host and machine differ from this one, so this claim cannot be judged stale from here.
    const ProcessIdentity elsewhere{QStringLiteral("lab-pc-17"), QStringLiteral("m17"),
                                    QStringLiteral("b17"), 4242, 77};
    writeFile(dir.path() + QStringLiteral("/WEXAM/.26010002.claim"), claimText(elsewhere));
    EXPECT_THROW(claim.claim(second, QStringLiteral("quorvane")), FolderInUseError);
    EXPECT_TRUE(claimIsMine());
    QFile::remove(dir.path() + QStringLiteral("/WEXAM/.26010002.claim"));
    claim.claim(second, QStringLiteral("quorvane"));
    EXPECT_FALSE(QFile::exists(claimFile()));
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/WEXAM/.26010002.claim")));
}

// Checks each way a claim left in place is judged: a claim is taken over only if it is unreadable,
// or if it names this machine and boot but no running process with that pid and start time.
TEST_F(FolderClaimTest, AClaimIsTakenOverOnlyWhenItsProcessIsGoneFromThisMachine) {
    HolderProcess live({QStringLiteral("claim"), QStringLiteral("/nonexistent/x")});
    const ProcessIdentity running = live.identity();
    // The identity comes from a helper that is killed at once, so its pid and start time no longer
    // match a running process.
    ProcessIdentity ended = running;
    {
        HolderProcess short_lived({QStringLiteral("claim"), QStringLiteral("/nonexistent/x")});
        ended = short_lived.identity();
        short_lived.kill();
    }
    // A copy of an identity with one field changed, rendered as claim text, so each case differs
    // from a live claim in a single way.
    const auto with = [](ProcessIdentity who, const std::function<void(ProcessIdentity&)>& change) {
        change(who);
        return claimText(who);
    };
    const struct {
        const char* name;
        QByteArray claim;
        bool takenOver;
        bool refusedHere;  // for a refusal: held on this machine
    } cases[] = {
        {"its process has ended", claimText(ended), true, false},
        {"its number now belongs to a later process",
         with(running, [](ProcessIdentity& p) { p.started -= 1; }), true, false},
        {"this machine has started again since",
         with(running, [](ProcessIdentity& p) { p.bootId = QStringLiteral("another-boot"); }), true,
         false},
        {"it was cut short", "quorvane claim 1\nhost=lab", true, false},
        {"it is empty", "", true, false},
        {"it is no claim at all", "my notes\n", true, false},
        {"its process runs here", claimText(running), false, true},
        {"another machine",
         with(running,
              [](ProcessIdentity& p) {
                  // Here both the host and the machine id differ; the next two cases each change
                  // only one of them, and each of the three is still treated as another machine.
                  p.host = QStringLiteral("lab-pc-17");
                  p.machineId = QStringLiteral("0123456789abcdef");
              }),
         false, false},
        {"another machine of the same name",
         with(running,
              [](ProcessIdentity& p) { p.machineId = p.machineId + QStringLiteral("-other"); }),
         false, false},
        {"another machine cloned from the same image",
         with(running, [](ProcessIdentity& p) { p.host = QStringLiteral("lab-pc-18"); }), false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes its own claim text and removes it at the end, so no case sees another's
        // file.
        writeFile(claimFile(), c.claim);
        const auto before = examRootWithoutClaim();
        if (c.takenOver) {
            // A claim taken over now names this process, so otherHolder reports nobody.
            FolderClaim claim = FolderClaim::take(folder(), QStringLiteral("quorvane"), 50ms);
            EXPECT_TRUE(claimIsMine());
            EXPECT_EQ(FolderClaim::otherHolder(folder()), std::nullopt);
        } else {
            try {
                // A refusal must throw, so getting past take means the claim was wrongly taken.
                FolderClaim::take(folder(), QStringLiteral("quorvane"), 50ms);
                ADD_FAILURE() << "taken over";
            } catch (const FolderInUseError& error) {
                EXPECT_EQ(error.onThisMachine(), c.refusedHere);
                EXPECT_EQ(error.claimFile(), claimFile());
                // The holder in the error, rendered again by claimText, must give back the exact
                // bytes, so nothing is lost in parsing.
                EXPECT_EQ(claimText(error.holder().process), c.claim);
            }
            EXPECT_EQ(readFile(claimFile()), c.claim);  // kept as it was
            const std::optional<FolderClaimHolder> holder = FolderClaim::otherHolder(folder());
            ASSERT_TRUE(holder.has_value());
            EXPECT_EQ(claimText(holder->process), c.claim);
        }
        // Both a takeover and a refusal leave everything else under WEXAM as it was.
        EXPECT_EQ(examRootWithoutClaim(), before);
        QFile::remove(claimFile());
    }
}

// Checks that otherHolder only reads: on a free folder it creates no file, and a claim of an ended
// process reads as no holder but its file is kept.
TEST_F(FolderClaimTest, LookingAtAClaimChangesNothing) {
    EXPECT_EQ(FolderClaim::otherHolder(folder()), std::nullopt);
    EXPECT_FALSE(QFile::exists(claimFile()));
    ProcessIdentity ended;
    {
        HolderProcess gone({QStringLiteral("claim"), QStringLiteral("/nonexistent/x")});
        ended = gone.identity();
        gone.kill();
    }
    writeFile(claimFile(), claimText(ended));
    EXPECT_EQ(FolderClaim::otherHolder(folder()), std::nullopt);
    EXPECT_EQ(readFile(claimFile()), claimText(ended));
}

// Checks, with a real claim held by a helper, that otherHolder reports the helper's pid and
// program name, that take refuses without touching the bytes, and that after a kill the file stays
// but no longer blocks take.
TEST_F(FolderClaimTest, AKilledHoldersClaimIsTakenOverAndARunningOnesIsNot) {
    HolderProcess holder({QStringLiteral("claim"), folder()});
    holder.send("take");
    ASSERT_EQ(holder.nextLine(), QByteArray("claimed"));
    const std::optional<FolderClaimHolder> seen = FolderClaim::otherHolder(folder());
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->process.pid, holder.pid());
    EXPECT_EQ(seen->program, QStringLiteral("qv_claim_holder"));
    const QByteArray held = readFile(claimFile());
    EXPECT_THROW(FolderClaim::take(folder(), QStringLiteral("quorvane")), FolderInUseError);
    EXPECT_EQ(readFile(claimFile()), held);

    holder.kill();
    EXPECT_EQ(readFile(claimFile()), held);  // a crash leaves it behind...
    FolderClaim claim = FolderClaim::take(folder(), QStringLiteral("quorvane"));  // ...unblocking
    EXPECT_TRUE(claimIsMine());
}

// A holder ended through finish, not kill, removes its claim file.
TEST_F(FolderClaimTest, AHolderThatEndsGivesItsClaimBack) {
    HolderProcess holder({QStringLiteral("claim"), folder()});
    holder.send("take");
    ASSERT_EQ(holder.nextLine(), QByteArray("claimed"));
    holder.finish();
    EXPECT_FALSE(QFile::exists(claimFile()));
}

// Checks that release leaves a claim file that now names a foreign process, yet the object still
// stops reporting that it holds the claim.
TEST_F(FolderClaimTest, ReleaseLeavesAClaimThatIsNoLongerThisProcesss) {
    FolderClaim claim = FolderClaim::take(folder(), QStringLiteral("quorvane"));
    const ProcessIdentity elsewhere{QStringLiteral("lab-pc-17"), QStringLiteral("m17"),
                                    QStringLiteral("b17"), 4242, 77};
    writeFile(claimFile(), claimText(elsewhere));
    claim.release();
    EXPECT_FALSE(claim.held());
    EXPECT_EQ(readFile(claimFile()), claimText(elsewhere));
}

// Checks that a folder whose parent is missing cannot be claimed: take throws FileError and does
// not create the parent.
TEST_F(FolderClaimTest, AFolderWithoutParentCannotBeClaimed) {
    const QString orphan = dir.path() + QStringLiteral("/missing/26010001");
    EXPECT_THROW(FolderClaim::take(orphan, QStringLiteral("quorvane")), FileError);
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/missing")));
}

// Whether the process has the file open.
bool holdsOpen(qint64 pid, const QString& canonicalPath) {
    // Each /proc/<pid>/fd entry is a link to the resolved path of an open file, which is why the
    // caller passes a canonical path; a process that has gone gives an empty list and so false.
    const QFileInfoList fds =
        QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryInfoList(QDir::System | QDir::Files);
    for (const QFileInfo& fd : fds) {
        if (fd.symLinkTarget() == canonicalPath) return true;
    }
    return false;
}

bool waitFor(const std::function<bool()>& condition) {
    // Polls every 10 ms for up to 10 s and returns false on timeout, so a failing ASSERT reports
    // the failure and the test does not hang.
    QDeadlineTimer bound(10s);
    while (!condition()) {
        if (bound.hasExpired()) return false;
        QThread::msleep(10);
    }
    return true;
}

// Two takers of one left-behind claim: the second waits for the first and then judges the claim
// that is there by then, never the one it first opened.
TEST_F(FolderClaimTest, ATakerJudgesTheClaimThatIsThereOnceTheOneBeforeItIsDone) {
    ProcessIdentity ended;
    {
        HolderProcess gone({QStringLiteral("claim"), QStringLiteral("/nonexistent/x")});
        ended = gone.identity();
        gone.kill();
    }
    writeFile(claimFile(), claimText(ended));
    // The canonical path is taken while the stale claim exists, to match the fd link of the second
    // taker.
    const QString canonical = QFileInfo(claimFile()).canonicalFilePath();
    // This test is the first taker: it holds the claim file's lock, as a taker does.
    const int first = ::open(QFile::encodeName(claimFile()).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(first, 0);
    ASSERT_EQ(::flock(first, LOCK_EX), 0);
    // The second taker is started while the lock is held, and the test waits until it has the
    // claim file open, which means it opened the old file and is waiting for the lock.
    HolderProcess second({QStringLiteral("claim"), folder()});
    second.send("take");
    ASSERT_TRUE(waitFor([&] { return holdsOpen(second.pid(), canonical); }));
    // Meanwhile the first finds the claim gone and another machine claims the folder.
    const ProcessIdentity elsewhere{QStringLiteral("lab-pc-17"), QStringLiteral("m17"),
                                    QStringLiteral("b17"), 4242, 77};
    // Writing beside the claim and renaming over it points the path at a new file while the second
    // taker still has the old one open, so once the lock goes with close it must read the path
    // again and refuse the foreign claim.
    writeFile(claimFile() + QStringLiteral(".new"), claimText(elsewhere));
    ASSERT_EQ(::rename(QFile::encodeName(claimFile() + QStringLiteral(".new")).constData(),
                       QFile::encodeName(claimFile()).constData()),
              0);
    ::close(first);
    EXPECT_EQ(second.nextLine(), QByteArray("in use lab-pc-17"));
    EXPECT_EQ(readFile(claimFile()), claimText(elsewhere));
}

// Many programs at once, on a free folder and on a claim left by a crash: exactly one wins.
TEST_F(FolderClaimTest, OfManyTakersAtOnceExactlyOneWins) {
    ProcessIdentity ended;
    {
        HolderProcess gone({QStringLiteral("claim"), QStringLiteral("/nonexistent/x")});
        ended = gone.identity();
        gone.kill();
    }
    // Runs the same race twice: first with no claim file, then with the claim of an ended process.
    for (const bool leftByACrash : {false, true}) {
        SCOPED_TRACE(leftByACrash ? "claim left by a crash" : "free folder");
        if (leftByACrash) writeFile(claimFile(), claimText(ended));
        // All six processes are started before any of them is told to take, so that their takes
        // overlap as much as possible.
        std::vector<std::unique_ptr<HolderProcess>> takers;
        for (int i = 0; i < 6; ++i) {
            takers.push_back(
                std::make_unique<HolderProcess>(QStringList{QStringLiteral("claim"), folder()}));
        }
        for (auto& taker : takers) taker->send("take");
        int claimed = 0;
        int refused = 0;
        for (auto& taker : takers) {
            const QByteArray line = taker->nextLine();
            if (line == "claimed") ++claimed;
            if (line.startsWith("in use ")) ++refused;
        }
        EXPECT_EQ(claimed, 1);
        EXPECT_EQ(refused, 5);
        // Destroying the helpers ends them, and the winner's claim must go with it.
        takers.clear();
        EXPECT_FALSE(QFile::exists(claimFile()));
    }
}

}  // namespace
}  // namespace qv
