/*
 * Runs the built quorvane-admin program as a child process and collects its exit code, standard
 * output and standard error into an AdminRun. runOnSet adds the standard bank, set and folder
 * options after a subcommand.
 */
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace qv::test {

// The result of one run of the built quorvane-admin.
struct AdminRun {
    // Stays -1 when the program could not start, did not finish, or did not exit normally.
    int exitCode = -1;
    QString out;
    QString err;
};

inline QString adminProgram() {
    return QStringLiteral(QV_BINARY_DIR "/src/app/quorvane-admin");
}

inline AdminRun runAdmin(const QStringList& args) {
    QProcess process;
    process.start(adminProgram(), args);
    AdminRun run;
    if (!process.waitForStarted(10000)) {
        run.err = QStringLiteral("cannot start ") + adminProgram();
        return run;
    }
    // Closing standard input means a program that reads input sees end of file instead of waiting.
    process.closeWriteChannel();
    // Allows up to two minutes. On timeout the process is killed, and err names the arguments that
    // hung.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished(5000);
        run.err = QStringLiteral("quorvane-admin did not finish: ") + args.join(QChar(' '));
        return run;
    }
    // A crash counts as exit code -1, so it can never look like a normal exit status.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// A command on one set of a bank and one exam folder: {"paper", "write"}, {"grade"}, ...
inline AdminRun runOnSet(const QStringList& command, const QString& bank, int setNo,
                         const QString& dir, const QStringList& more = {}) {
    // The extra arguments go after --dir, so they follow the standard options.
    return runAdmin(command +
                    QStringList{"--bank", bank, "--set", QString::number(setNo), "--dir", dir} +
                    more);
}

}  // namespace qv::test
