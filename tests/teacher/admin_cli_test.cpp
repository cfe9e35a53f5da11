/*
 * Runs quorvane-admin through runAdmin and checks its command-line surface: help and usage text
 * for each command, the version line, refusal of a set the bank lacks, a clean check of the sample
 * bank, and the message for a bank the process may not read. Tests that use the sample bank under
 * QV_DATA_DIR assert that it exists first. A per-test temporary folder holds any files a test
 * makes.
 */
#include "exam/version.h"
#include "support/admin_process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace qv::test {
namespace {

// The built sample bank. Its count is asserted to be 30 before the out-of-range cases rely on that
// number.
const QString kSampleBank = QStringLiteral(QV_DATA_DIR "/vb9708.mdb");

class AdminCli : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(QFileInfo(adminProgram()).isExecutable()) << "build quorvane-admin first";
    }
    // Fresh temporary folder per test. The out-of-range test expects it still to be empty
    // afterwards.
    QTemporaryDir work_;
};

TEST_F(AdminCli, EveryCommandAnswersHelpOnStdoutWithItsOwnUsage) {
    // The empty string stands for the bare program, so the top-level help is checked as well.
    const QStringList commands{"",           "bank",  "bank build",  "bank dump",     "bank count",
                               "bank check", "paper", "paper write", "paper answers", "grade",
                               "grade-all"};
    for (const QString& command : commands) {
        for (const QString& help : {QStringLiteral("--help"), QStringLiteral("-h")}) {
            const QStringList words = command.split(u' ', Qt::SkipEmptyParts);
            const AdminRun run = runAdmin(words + QStringList{help});
            // trimmed() drops the trailing space left when command is empty, so the bare program
            // expects "Usage: quorvane-admin" followed by one space, like the others.
            const QString usage = (QStringLiteral("Usage: quorvane-admin ") + command).trimmed();
            EXPECT_EQ(run.exitCode, 0) << command.toStdString();
            EXPECT_TRUE(run.out.startsWith(usage + u' ')) << run.out.toStdString();
            EXPECT_EQ(run.err, QString()) << command.toStdString();
        }
    }
}

TEST_F(AdminCli, ACommandOfSubCommandsRunBarePrintsItsUsageOnStderrAndFails) {
    // Only commands made of subcommands fail when given nothing. They print usage on stderr that
    // points to --help, and exit 1.
    for (const QString& command : {QString(), QStringLiteral("bank"), QStringLiteral("paper")}) {
        const AdminRun run = runAdmin(command.split(u' ', Qt::SkipEmptyParts));
        EXPECT_EQ(run.exitCode, 1) << command.toStdString();
        EXPECT_EQ(run.out, QString()) << command.toStdString();
        EXPECT_TRUE(run.err.startsWith(
            (QStringLiteral("Usage: quorvane-admin ") + command).trimmed() + u' '))
            << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("--help"))) << run.err.toStdString();
    }
}

TEST_F(AdminCli, VersionNamesTheTool) {
    const AdminRun run = runAdmin({QStringLiteral("--version")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out,
              QStringLiteral("quorvane-admin %1\n").arg(QString::fromLatin1(kVersionText)));
}

TEST_F(AdminCli, ASetBeyondTheBankFailsAndWritesNothing) {
    ASSERT_TRUE(QFileInfo(kSampleBank).isFile()) << "build the sample data first";
    const AdminRun count = runAdmin({"bank", "count", kSampleBank});
    // The messages below say "sets 1 to 30", which holds only while count prints 30.
    ASSERT_EQ(count.out, QStringLiteral("30\n"));
    const QString paper = work_.filePath(QStringLiteral("paper"));
    struct Case {
        QStringList args;
        QString message;
    };
    // Every command that takes --set rejects 99. grade also rejects 31, the first set past the
    // bank, with or without --json.
    const Case cases[] = {
        {{"grade", "--bank", kSampleBank, "--set", "99", "--dir", work_.path()},
         "quorvane-admin: grade: the question bank has no set 99 (it holds sets 1 to 30)\n"},
        {{"grade", "--bank", kSampleBank, "--set", "31", "--dir", work_.path(), "--json"},
         "quorvane-admin: grade: the question bank has no set 31 (it holds sets 1 to 30)\n"},
        {{"paper", "write", "--bank", kSampleBank, "--set", "99", "--dir", paper},
         "quorvane-admin: paper write: the question bank has no set 99 (it holds sets 1 to 30)\n"},
        {{"paper", "answers", "--bank", kSampleBank, "--set", "99", "--dir", work_.path()},
         "quorvane-admin: paper answers: the question bank has no set 99 (it holds sets 1 to "
         "30)\n"},
    };
    for (const Case& c : cases) {
        const AdminRun run = runAdmin(c.args);
        EXPECT_EQ(run.exitCode, 1) << c.args.join(u' ').toStdString();
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(run.err, c.message);
    }
    // The paper folder was never created and no file was written, so the set check fails before
    // anything is written.
    EXPECT_EQ(QDir(work_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(AdminCli, TheSampleBankChecksCleanWithoutWarnings) {
    ASSERT_TRUE(QFileInfo(kSampleBank).isFile()) << "build the sample data first";
    const AdminRun run = runAdmin({"bank", "check", kSampleBank});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err, QString());
}

// Root reads any file, so the tool runs as an unprivileged user there.
QStringList asUnprivileged(const QStringList& command) {
    // A non-root caller runs the command as given. As root, setpriv options switch to a fixed
    // non-root uid and gid and clear supplementary groups. setpriv then runs the full command,
    // program path included.
    if (geteuid() != 0) return command;
    return QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                       QStringLiteral("--clear-groups")} +
           command;
}

TEST_F(AdminCli, ABankItMayNotReadIsReportedAsSuch) {
    ASSERT_TRUE(QFileInfo(kSampleBank).isFile()) << "build the sample data first";
    const QString bank = work_.filePath(QStringLiteral("vb9708.mdb"));
    ASSERT_TRUE(QFile::copy(kSampleBank, bank));
    // Owner write only, so no one may read the copy, and opening it fails with Permission denied
    // for a non-root user.
    ASSERT_TRUE(QFile::setPermissions(bank, QFileDevice::WriteOwner));
    // The folder is opened to others for listing and traversal, so the unprivileged user reaches
    // the file and fails on the file itself, not on the path to it.
    QFile::setPermissions(work_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ExeOther |
                                            QFileDevice::ReadOther);
    const QStringList command{adminProgram(), QStringLiteral("bank"), QStringLiteral("count"),
                              bank};
    QProcess process;
    // Root would read the file regardless, so privileges must be dropped. The test asserts that
    // setpriv exists rather than passing without having checked anything.
    if (geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        ASSERT_FALSE(setpriv.isEmpty()) << "setpriv (util-linux) is needed to drop root";
        process.start(setpriv, asUnprivileged(command));
    } else {
        process.start(command.first(), command.mid(1));
    }
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 1) << err.toStdString();
    EXPECT_EQ(err, QStringLiteral("quorvane-admin: bank count: question bank cannot be opened "
                                  "(Permission denied): ") +
                       bank + u'\n');
}

}  // namespace
}  // namespace qv::test
