/*
 * Tests the setup checks one by one. Each check returns a CheckItem whose ready flag, detail and
 * remedy text are compared. The fixture builds an empty TempDrive with its wine prefix one folder
 * above the drive root, and a 32-bit loader path inside a temporary folder. PATH is pointed at a
 * temporary bin folder followed by /usr/bin and /bin, and ScopedEnv restores it afterwards. Tests
 * then add files, fake wine scripts or permissions and call the same check again to see it change.
 * WineProbe runs wine asynchronously and reports through a callback, which probe() waits for.
 */
#include "check/setup_check.h"
#include "check/wine_probe.h"
#include "support/temp_drive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>
#include <climits>

using namespace Qt::Literals::StringLiterals;

namespace qv::test {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
  public:
    // The old value and whether the variable existed are both read before qputenv overwrites them.
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
    // A variable that was absent is unset again rather than left empty. Nested objects on the same
    // name, as in WineMissingFromPath over the fixture's PATH, unwind in reverse order: the inner
    // one puts back the fixture's PATH, then the outer one puts back the original.
    ~ScopedEnv() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }
    // Copying is deleted so that two objects can never restore the same variable.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

// Parent folders are created first. A failed open stops only this helper, so the calling test goes
// on and fails at its own checks.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A drive whose prefix wine has set up, with nothing else on it.
class SetupCheck : public ::testing::Test {
  protected:
    // The prefix is the parent of the drive root: a root of /tmp/a/b gives /tmp/a.
    SetupCheck() {
        places.winePrefix = QFileInfo(drive.root()).path();
        places.wine32Loaders = {loaders.path() + u"/wine"_s};
    }
    // A system.reg file and windows/syswow64 are what EmptyPrefixIsNotInitialised treats as an
    // initialised prefix.
    void initialisePrefix() {
        writeFile(places.winePrefix + u"/system.reg"_s, "WINE REGISTRY Version 2\n");
        QDir().mkpath(drive.root() + u"/windows/syswow64"_s);
    }
    // wine on PATH is a script that writes ERRORS to its error output and exits with STATUS.
    void fakeWine(const QByteArray& errors, int status) {
        // The last one is read-only: only root could open it for writing again.
        QFile::remove(bin.path() + u"/wine"_s);
        // ERRORS is put inside single quotes in the script, so it must not contain a single quote.
        writeFile(bin.path() + u"/wine"_s, "#!/bin/sh\nprintf '%s' '" + errors + "' >&2\nexit " +
                                               QByteArray::number(status) + "\n");
        QFile(bin.path() + u"/wine"_s).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    // The callback fills result, and qWaitFor runs the event loop so the asynchronous probe can
    // finish. After 20 s the expectation fails and a default CheckItem is returned instead.
    CheckItem probe() {
        WineProbe wineProbe(places);
        std::optional<CheckItem> result;
        wineProbe.start([&](const CheckItem& item) { result = item; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
        return result.value_or(CheckItem{});
    }

    // Members are built in declaration order, so bin exists before path reads bin.path().
    TempDrive drive;
    QTemporaryDir loaders;
    QTemporaryDir bin;
    CheckPlaces places;
    ScopedEnv path{"PATH", (bin.path() + u":/usr/bin:/bin"_s).toLocal8Bit()};
};

// PATH holds only the empty bin folder, so there is no wine. The probe reports that it did not
// run. Once a fake wine is placed on PATH, checkWine is ready, because it looks at PATH when
// called.
TEST_F(SetupCheck, WineMissingFromPath) {
    ScopedEnv noWine("PATH", bin.path().toLocal8Bit());
    const CheckItem wine = checkWine();
    EXPECT_FALSE(wine.ready);
    EXPECT_EQ(wine.remedy, u"sudo apt-get install wine"_s);
    initialisePrefix();
    const CheckItem run = probe();
    EXPECT_FALSE(run.ready);
    EXPECT_EQ(run.detail, u"未检查：没有wine"_s);
    fakeWine("", 0);
    EXPECT_TRUE(checkWine().ready);
}

TEST_F(SetupCheck, No32BitWine) {
    // The loader counts as present once an executable file exists at wine32Loaders[0]. The
    // script's content is a bare shell header.
    const CheckItem missing = checkWine32(places);
    EXPECT_FALSE(missing.ready);
    EXPECT_TRUE(missing.remedy.contains(u"apt-get install wine32:i386"_s));
    writeFile(places.wine32Loaders[0], "#!/bin/sh\n");
    QFile(places.wine32Loaders[0]).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_TRUE(checkWine32(places).ready);
}

// With wine on PATH but an empty prefix, the remedy gives the wineboot -i command for that prefix.
// The probe does not try wine there.
TEST_F(SetupCheck, EmptyPrefixIsNotInitialisedAndWineIsNotTriedInIt) {
    fakeWine("", 0);
    const CheckItem prefix = checkPrefix(places);
    EXPECT_FALSE(prefix.ready);
    EXPECT_EQ(prefix.remedy,
              u"WINEPREFIX=%1 wineboot -i（第一次约需半分钟）"_s.arg(places.winePrefix));
    EXPECT_EQ(probe().detail, u"未检查：wine前缀还没有初始化"_s);
    initialisePrefix();
    EXPECT_TRUE(checkPrefix(places).ready);
}

// wine's exit status says 0 also when it could not load a 32-bit program; what it wrote tells.
TEST_F(SetupCheck, The32BitRunIsJudgedByWhatWineWrote) {
    // The fake wine writes each case's error text with each case's status. A status of 0 with the
    // wine32-missing text is still not ready, and a non-zero status shows in parentheses in the
    // detail. The remedy is empty exactly when the run is ready.
    initialisePrefix();
    struct Case {
        QByteArray errors;
        int status;
        bool ready;
        QString detailStart;
    };
    const std::vector<Case> cases = {
        {"0010:fixme:ntdll:stub\n", 0, true, u"32位的cmd.exe正常结束"_s},
        {"it looks like wine32 is missing, you should install it.\n", 0, false,
         u"wine不能运行32位程序"_s},
        {"wine: could not load kernel32.dll, status c0000135\n", 1, false, u"wine失败（1）"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errors.constData());
        fakeWine(c.errors, c.status);
        const CheckItem run = probe();
        EXPECT_EQ(run.ready, c.ready);
        EXPECT_TRUE(run.detail.startsWith(c.detailStart)) << run.detail.toStdString();
        EXPECT_EQ(run.remedy.isEmpty(), c.ready);
    }
}

// The check looks for VB6.EXE at the Windows path the program starts it from. A file of plain text
// is rejected, and one starting with MZ, the executable header signature, is accepted.
TEST_F(SetupCheck, NoVb6AtThePathTheProgramStarts) {
    const CheckItem missing = checkVb6(places);
    EXPECT_FALSE(missing.ready);
    EXPECT_TRUE(
        missing.detail.contains(u"C:\\Program Files\\Microsoft Visual Studio\\VB98\\VB6.EXE"_s));
    EXPECT_TRUE(missing.remedy.contains(u"LC_ALL=zh_CN"_s)) << missing.remedy.toStdString();
    const QString vb6 = u"C:\\Program Files\\Microsoft Visual Studio\\VB98\\VB6.EXE"_s;
    drive.writeFile(vb6, "this is not a program");
    EXPECT_TRUE(checkVb6(places).detail.endsWith(u"不是Windows程序"_s));
    drive.writeFile(vb6, "MZ\x90");
    EXPECT_TRUE(checkVb6(places).ready);
}

// The bank is looked for in windows/system32/cwmx. The sample bank is reported with its count of
// 30 sets. Overwriting it with other bytes makes it not ready, so the content is read, not only
// its presence.
TEST_F(SetupCheck, NoBankThenTheSampleBankWithItsSetCount) {
    const CheckItem missing = checkBank();
    EXPECT_FALSE(missing.ready);
    EXPECT_FALSE(missing.remedy.isEmpty());
    const QString cwmx = drive.root() + u"/windows/system32/cwmx"_s;
    QDir().mkpath(cwmx);
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(QV_DATA_DIR) + u"/vb9708.mdb"_s, cwmx + u"/vb9708.mdb"_s));
    const CheckItem bank = checkBank();
    EXPECT_TRUE(bank.ready) << bank.detail.toStdString();
    EXPECT_TRUE(bank.detail.endsWith(u"，30套题"_s)) << bank.detail.toStdString();
    writeFile(cwmx + u"/vb9708.mdb"_s, "not a bank");
    EXPECT_FALSE(checkBank().ready);
}

// A fresh drive passes, and the check leaves an empty WEXAM folder behind. Setting roomForAPaper
// to LLONG_MAX makes any free space too little.
TEST_F(SetupCheck, ExamRootMustBeAWritableFolderWithRoom) {
    const QString root = drive.root() + u"/WEXAM"_s;
    const CheckItem fresh = checkExamRoot(places);
    EXPECT_TRUE(fresh.ready) << fresh.detail.toStdString();
    EXPECT_TRUE(QDir(root).isEmpty());  // the probe leaves nothing behind

    CheckPlaces crowded = places;
    crowded.roomForAPaper = LLONG_MAX;
    EXPECT_FALSE(checkExamRoot(crowded).ready);

    // Write permission is given back before the expectations, so removeRecursively below can still
    // delete the folder.
    if (::geteuid() != 0) {  // root writes into a read-only folder all the same
        QFile(root).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        const CheckItem readOnly = checkExamRoot(places);
        QFile(root).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_FALSE(readOnly.ready);
        EXPECT_TRUE(readOnly.detail.endsWith(u"不可写"_s));
    }
    ASSERT_TRUE(QDir(root).removeRecursively());
    // A plain file where the folder belongs is not ready, and its remedy mentions chown.
    writeFile(root, "a file where the folder belongs");
    const CheckItem notAFolder = checkExamRoot(places);
    EXPECT_FALSE(notAFolder.ready);
    EXPECT_TRUE(notAFolder.remedy.contains(u"chown"_s));
}

// The test expects that nothing answers at display :31999. With WAYLAND_DISPLAY set, the remedy
// points to xwayland.
TEST_F(SetupCheck, NoXDisplayAndWhatAWaylandSessionNeeds) {
    ScopedEnv display("DISPLAY", ":31999");
    ScopedEnv noWayland("WAYLAND_DISPLAY", "");
    const CheckItem x11 = checkDisplay();
    EXPECT_FALSE(x11.ready);
    EXPECT_EQ(x11.detail, u"无法连接 :31999"_s);
    ScopedEnv wayland("WAYLAND_DISPLAY", "wayland-0");
    EXPECT_TRUE(checkDisplay().remedy.contains(u"xwayland"_s));
}

// A ready item fits on one line. A missing one adds a second line, indented by eight spaces, with
// its remedy.
TEST(SetupCheckLine, ReadyOnOneLineMissingWithItsRemedy) {
    EXPECT_EQ(checkLine({u"wine"_s, true, u"/usr/bin/wine"_s, {}}),
              u"[就绪] wine：/usr/bin/wine"_s);
    EXPECT_EQ(checkLine({u"wine"_s, false, u"PATH中没有wine"_s, u"sudo apt-get install wine"_s}),
              u"[缺少] wine：PATH中没有wine\n        办法：sudo apt-get install wine"_s);
}

}  // namespace
}  // namespace qv::test
