/*
 * Writes, reads and tidies the time file that holds the remaining seconds in a student folder.
 * Every access goes through a ConfinedPath built from confinementRoot, so the same root that
 * recreateStudentFolder uses bounds these writes, reads and deletions. Writing fails loudly with a
 * Chinese FileError. Reading and tidying swallow file errors: a failed read becomes no value, and
 * a failed removal is ignored.
 */
#include "time_file.h"

#include "platform/ansi_file.h"
#include "platform/confined_files.h"
#include "platform/file_error.h"
#include "platform/paths.h"
#include "platform/text_rules.h"
#include "student_folder.h"

#include <QRegularExpression>

namespace qv {
namespace {

ConfinedPath confinedInFolder(const QString& studentDirWindows, const QString& name) {
    return ConfinedPath::below(confinementRoot(studentDirWindows),
                               DrivePaths::toHost(studentDirWindows + QChar('\\') + name));
}

}  // namespace

QByteArray timeFileBytes(int16_t seconds) {
    return ansiTextBytes(printNumber(seconds));
}

QString timeFilePath(const QString& studentDirWindows) {
    return studentDirWindows + QChar('\\') + kTimeFileName;
}

void writeTimeFile(const QString& studentDirWindows, int16_t seconds) {
    try {
        replaceConfinedFile(confinedInFolder(studentDirWindows, kTimeFileName),
                            timeFileBytes(seconds), true);
    } catch (const FileError& error) {
        // The generic message is replaced for a link or a non-file, and the problem is kept on the
        // rethrown error.
        QString what = QStringLiteral("无法写入时间文件");
        if (error.problem() == FileProblem::Link) {
            what = QStringLiteral("时间文件或考生文件夹是一个链接,不能写入");
        } else if (error.problem() == FileProblem::NotAFile) {
            what = QStringLiteral("时间文件的位置上不是普通文件,不能写入");
        }
        throw FileError(what, timeFilePath(studentDirWindows), error.problem());
    }
}

std::optional<int16_t> readTimeFile(const QString& studentDirWindows) {
    try {
        const QByteArray bytes =
            readConfinedFile(confinedInFolder(studentDirWindows, kTimeFileName), kTimeFileLimit);
        const std::optional<long long> value = parseFirstNumber(bytes);
        // The first number must fit int16_t: 5400 comes back as 5400, while 40000 or -40000 gives
        // no value rather than a wrapped count.
        if (!value || *value < INT16_MIN || *value > INT16_MAX) return std::nullopt;
        return static_cast<int16_t>(*value);
    } catch (const FileError&) {
        // Missing, a link, not a file, too long or unreadable: all mean no time to resume with.
        return std::nullopt;
    }
}

void removeTimeFileLeftovers(const QString& studentDirWindows) {
    // Matches a temporary copy name such as ".tovo.tim.a1B2c3": a dot, the escaped file name, a
    // dot and exactly six ASCII letters or digits.
    static const QRegularExpression leftover(QStringLiteral("^\\.") +
                                             QRegularExpression::escape(kTimeFileName) +
                                             QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    try {
        // atOrBelow is used because, for a folder outside the exam root, the root is the folder
        // itself. The first failure ends the loop and leaves any later leftovers in place.
        const ConfinedPath folder = ConfinedPath::atOrBelow(confinementRoot(studentDirWindows),
                                                            DrivePaths::toHost(studentDirWindows));
        for (const QString& name : listConfinedFolder(folder)) {
            if (leftover.match(name).hasMatch()) {
                removeConfinedFile(confinedInFolder(studentDirWindows, name));
            }
        }
    } catch (const FileError&) {
        // A leftover that cannot go is harmless: the time file itself is whole.
    }
}

}  // namespace qv
