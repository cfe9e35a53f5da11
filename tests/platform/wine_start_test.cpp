/*
 * Tests starting VB6.EXE under wine through launcher().startWindowsProgram, with a shell script
 * named wine first on PATH, a TempDrive holding the program and the student folder, and a
 * FakeWindowList deciding whether the started pid has shown a window. The script reports through
 * files in fake_ and waits for "release"; tests steer it by writing its error output and exit
 * status beforehand. wineStartCounts says how many starts are running and how many are still
 * watched for a window, and failures reach the test through the callback given to start().
 */
#include "platform/wine_start.h"
#include "platform/launcher.h"
#include "platform/paths.h"
#include "platform/window_list.h"
#include "support/fake_window_list.h"
#include "support/temp_drive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace qv::test {
namespace {

// A Windows path; drive_.host maps it to the file on the test drive.
const QString kExe = u"C:\\Program Files\\Microsoft Visual Studio\\VB98\\VB6.EXE"_s;
const QString kStudentDir = u"C:\\WEXAM\\27010001"_s;

// A stand-in for wine on PATH. It writes its folder, its pid, its LC_ALL and its arguments to
// "started",
// waits until the test creates "release", then writes "stderr" to its error output and exits
// with the status in "exit". Its pid is the pid of the process the launcher started.
const char kFakeWine[] = R"sh(#!/bin/sh
dir="$QV_FAKE_WINE_DIR"
printf '%s\n' "$(pwd)" "$$" "$LC_ALL" "$@" >"$dir/started.part"
mv "$dir/started.part" "$dir/started"
i=0
while [ ! -e "$dir/release" ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i + 1)); done
[ -f "$dir/stderr" ] && cat "$dir/stderr" >&2
exit "$(cat "$dir/exit" 2>/dev/null || echo 0)"
)sh";

class WineStart : public ::testing::Test {
  protected:
    // PATH is saved before prepare replaces it, and the fake list is installed so the launcher
    // looks for windows in it.
    void SetUp() override {
        oldPath_ = qgetenv("PATH");
        prepare();
        installWindowList(&desktop_);
    }
    // wine on PATH, VB6.EXE and the student folder in place.
    void prepare() {
        // bin_ comes first so its wine is found; /usr/bin and /bin keep sh, printf, mv, sleep and
        // cat for the script.
        qputenv("PATH", (bin_.path() + u":/usr/bin:/bin"_s).toLocal8Bit());
        qputenv("QV_FAKE_WINE_DIR", fake_.path().toLocal8Bit());
        QFile script(bin_.path() + u"/wine"_s);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(kFakeWine);
        script.close();
        // The script must be executable, or it cannot run as wine.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The program only has to exist; the fake wine never reads it.
        drive_.writeFile(kExe, "MZ");
        QDir().mkpath(drive_.host(kStudentDir));
    }
    void TearDown() override {
        // Releases a script still waiting, then waits up to 20 seconds for the launcher to see it
        // end before the fake list and PATH go.
        release();
        EXPECT_TRUE(QTest::qWaitFor([] { return wineStartCounts().running == 0; }, 20000));
        installWindowList(nullptr);
        qputenv("PATH", oldPath_);
        qunsetenv("QV_FAKE_WINE_DIR");
    }

    bool start() {
        // No arguments for the program; each failure is appended to failures_.
        return launcher().startWindowsProgram(kExe, {}, kStudentDir,
                                              [this](StartFailure f) { failures_.push_back(f); });
    }
    void put(const QString& name, const QByteArray& bytes) {
        QFile file(fake_.path() + u"/"_s + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Without it the script gives up waiting after 600 rounds of 0.05 s, about 30 seconds.
    void release() { put(u"release"_s, ""); }
    // The lines the fake wine wrote at its start: folder, pid, LC_ALL, arguments.
    QStringList started() {
        const QString path = fake_.path() + u"/started"_s;
        // Waits up to 10 seconds; the script writes started.part and renames it, so once "started"
        // exists it is complete.
        if (!QTest::qWaitFor([&] { return QFile::exists(path); }, 10000)) return {};
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return {};
        // SkipEmptyParts drops empty lines, so an empty LC_ALL would shift the argument to the
        // third line.
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    TempDrive drive_;
    QTemporaryDir bin_;
    QTemporaryDir fake_;
    FakeWindowList desktop_;
    QByteArray oldPath_;
    std::vector<StartFailure> failures_;
};

// The IDE is an ANSI program and gets the code page of wine's locale: a Chinese one, whatever
// the desktop has.
TEST_F(WineStart, RunsWineInTheStudentFolderUnderAChineseLocale) {
    const QByteArray oldAll = qgetenv("LC_ALL"), oldLang = qgetenv("LANG");
    // A desktop locale that is not Chinese; both are restored right after start so the rest of the
    // process keeps its own.
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "en_GB.UTF-8");
    const bool started_ = start();
    qputenv("LC_ALL", oldAll);
    qputenv("LANG", oldLang);
    ASSERT_TRUE(started_);
    const QStringList lines = started();
    // Folder, pid, LC_ALL and one argument: wine gets only the program's path.
    ASSERT_EQ(lines.size(), 4);
    // canonicalPath so a symbolic link in the temporary path does not make equal folders differ.
    EXPECT_EQ(QDir(lines[0]).canonicalPath(), QDir(drive_.host(kStudentDir)).canonicalPath());
    EXPECT_TRUE(lines[2].startsWith(u"zh_CN"_s)) << lines[2].toStdString();
    EXPECT_EQ(lines[3], kExe);
}

// Wine's first start of a fresh prefix takes many seconds before the program shows anything;
// that is no failure, and the event loop runs on meanwhile.
TEST_F(WineStart, AWindowOfTheProcessEndsTheWatchAndALaterEndIsNoFailure) {
    // Error output and status that would be a failure if wine ended before any window showed.
    put(u"stderr"_s, "it looks like wine32 is missing, you should install it.\n");
    put(u"exit"_s, "3");
    ASSERT_TRUE(start());
    const QStringList lines = started();
    ASSERT_EQ(lines.size(), 4);
    // A second's worth of looks for its window find none.
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop_.pidQueries >= 4; }, 5000));
    EXPECT_EQ(wineStartCounts().watched, 1);
    EXPECT_TRUE(failures_.empty());

    // From now on the fake list reports a window for the script's pid, so the watch ends.
    desktop_.processesWithWindows.push_back(lines[1].toLongLong());
    EXPECT_TRUE(QTest::qWaitFor([] { return wineStartCounts().watched == 0; }, 5000));
    // The script now ends with status 3 and the wine32 hint, yet no failure follows.
    release();
    EXPECT_TRUE(QTest::qWaitFor([] { return wineStartCounts().running == 0; }, 10000));
    EXPECT_TRUE(failures_.empty());
}

TEST_F(WineStart, AnEndBeforeAnyWindowIsAFailureToldByWhatWineWrote) {
    struct Case {
        const char* what;
        QByteArray errorOutput;
        QByteArray exitStatus;
        StartFailure expected;
    };
    // The wine32 hint and a failed wow64 ntdll load mean NoWine32 even with status 0; any other
    // end before a window means NotRunnable.
    const std::vector<Case> cases = {
        {"Debian's hint, status 0", "it looks like wine32 is missing, you should install it.\n",
         "0", StartFailure::NoWine32},
        {"no 32-bit ntdll",
         "00dc:err:module:load_wow64_ntdll failed to load "
         "L\"\\\\??\\\\C:\\\\windows\\\\syswow64\\\\ntdll.dll\" error c0000135\n",
         "0", StartFailure::NoWine32},
        {"not a program",
         "Application could not be started, or no application associated with the specified "
         "file.\nShellExecuteEx failed: File not found.\n",
         "1", StartFailure::NotRunnable},
        {"silent end", "", "0", StartFailure::NotRunnable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        failures_.clear();
        // Removes the previous case's file, so started() cannot see stale lines.
        QFile::remove(fake_.path() + u"/started"_s);
        put(u"stderr"_s, c.errorOutput);
        put(u"exit"_s, c.exitStatus);
        // Written before start, so the script ends at once and no window ever shows.
        release();
        ASSERT_TRUE(start());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !failures_.empty(); }, 10000));
        EXPECT_TRUE(QTest::qWaitFor([] { return wineStartCounts().running == 0; }, 10000));
        // Exactly one failure per start.
        EXPECT_EQ(failures_, std::vector<StartFailure>{c.expected});
    }
}

TEST_F(WineStart, WhatIsMissingBeforeWineIsToldAtOnce) {
    QTemporaryDir emptyBin;
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        StartFailure expected;
    };
    const std::vector<Case> cases = {
        {"no student folder", [&] { QDir(drive_.host(kStudentDir)).removeRecursively(); },
         StartFailure::NotFound},
        {"no VB6.EXE", [&] { QFile::remove(drive_.host(kExe)); }, StartFailure::NotFound},
        {"no wine on PATH", [&] { qputenv("PATH", emptyBin.path().toLocal8Bit()); },
         StartFailure::NoWine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // prepare puts back folder, program and PATH that the previous case broke.
        prepare();
        c.breakIt();
        failures_.clear();
        EXPECT_FALSE(start());
        EXPECT_EQ(failures_, std::vector<StartFailure>{c.expected});
        EXPECT_EQ(wineStartCounts().running, 0);
        // No "started" file: the fake wine never ran.
        EXPECT_FALSE(QFile::exists(fake_.path() + u"/started"_s));
    }
}

TEST(WineFailureText, OnlyTheMissing32BitHalfIsToldApart) {
    // The hint matches whatever its letter case; ntdll or syswow64 mentioned on their own mean
    // NotRunnable.
    EXPECT_EQ(classifyWineFailure("IT LOOKS LIKE WINE32 IS MISSING"), StartFailure::NoWine32);
    EXPECT_EQ(classifyWineFailure("failed to load ntdll.dll"), StartFailure::NotRunnable);
    EXPECT_EQ(classifyWineFailure("C:\\windows\\syswow64\\kernel32.dll"),
              StartFailure::NotRunnable);
}

}  // namespace
}  // namespace qv::test
