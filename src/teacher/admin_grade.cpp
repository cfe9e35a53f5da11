/*
 * Implements the grade and grade-all commands. Both open the bank through openBank, grade through
 * gradeFolder, which turns bank and database errors into an error string, and print text rows, CSV
 * or JSON. grade validates the set number, the folder and the set before grading. grade-all takes
 * each set from the last three digits of a folder name, stops at the first folder that fails, and
 * prints nothing in that case.
 */
#include "teacher/admin_cli.h"
#include "teacher/admin_commands.h"
#include "teacher/grade_json.h"

#include "exam/question_bank.h"
#include "grading/grader.h"
#include "grading/paper_grading.h"
#include "grading/score_report.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <optional>

namespace qv::admin {
namespace {

// Follows CSV quoting: a field containing a comma, a quote, CR or LF is wrapped in quotes with
// inner quotes doubled, so a"b,c becomes "a""b,c".
QString csvField(const QString& text) {
    static const QRegularExpression special(QStringLiteral("[,\"\r\n]"));
    if (!text.contains(special)) return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QChar('"') + quoted + QChar('"');
}

// Turns both failure kinds into one message for the caller; database errors get the prefix
// "question bank: ".
bool hasSet(Connection& bank, int setNo, QString& error) {
    try {
        requireSet(bank, setNo);
        return true;
    } catch (const BankError& e) {
        error = e.message();
    } catch (const DatabaseError& e) {
        error = QStringLiteral("question bank: ") + QString::fromStdString(e.what());
    }
    return false;
}

// The bank, and when a set is given (not 0), proof that it holds that set.
std::unique_ptr<Connection> openBank(const QString& path, int setNo, QString& error) {
    // On failure error holds the reason and nullptr is returned; a set of 0 skips the set check,
    // as grade-all does.
    std::unique_ptr<Connection> bank;
    try {
        bank = openBankFile(path);
    } catch (const BankError& e) {
        error = e.message();
        return nullptr;
    }
    if (setNo != 0 && !hasSet(*bank, setNo, error)) return nullptr;
    return bank;
}

// Grades one folder, with its detail when one is given; a failing bank gives no grade and says
// why.
std::optional<PaperGrade> gradeFolder(Connection& bank, int setNo, const QString& dir,
                                      std::array<QString, 6>& notes, PaperDetail* detail,
                                      QString& error) {
    try {
        // The set is narrowed to int16_t. grade limits it to 1..32767 through setNumber, and
        // grade-all's three digits give at most 999. A null detail means no detail is collected.
        return gradePaper(GradingContext{static_cast<int16_t>(setNo), dir, bank, notes, detail});
    } catch (const BankError& e) {
        error = e.message();
    } catch (const DatabaseError& e) {
        error = QStringLiteral("question bank: ") + QString::fromStdString(e.what());
    }
    return std::nullopt;
}

}  // namespace

int gradeCommand(const QStringList& args) {
    CommandLine line(QStringLiteral("grade"),
                     QStringLiteral("Grades one exam folder as the hand-in does and prints the "
                                    "report rows (items 1 to 5, then the total) and the grading "
                                    "messages."));
    line.addBankOption();
    line.addValueOption(QStringLiteral("set"), QStringLiteral("N"),
                        QStringLiteral("the set the folder was drawn from"));
    line.addValueOption(QStringLiteral("dir"), QStringLiteral("DIR"),
                        QStringLiteral("the exam folder"));
    line.addSwitch(QStringLiteral("json"),
                   QStringLiteral("print one JSON object: set, total, items (item, score, max, "
                                  "notes), rows and detail (what each check found and missed)"));
    int status = 0;
    int setNo = 0;
    // setNumber runs only after a successful parse, because it reads --set from the parsed line.
    if (!line.parse(args, status) || !line.setNumber(setNo, status)) return status;
    const QString dir = line.value(QStringLiteral("dir"));
    // The folder is checked before the bank is opened, so a wrong --dir is reported without
    // touching the bank.
    if (!QFileInfo(dir).isDir()) return line.fail(QStringLiteral("no such folder: ") + dir);
    QString error;
    const auto bank = openBank(line.value(QStringLiteral("bank")), setNo, error);
    if (!bank) return line.fail(error);

    const bool json = line.isSet(QStringLiteral("json"));
    std::array<QString, 6> notes;
    PaperDetail detail;
    const std::optional<PaperGrade> grade =
        gradeFolder(*bank, setNo, dir, notes, json ? &detail : nullptr, error);
    if (!grade) return line.fail(error);
    QTextStream out(stdout);
    if (json) {
        out << jsonReport(*grade, setNo, notes, detail);
        return 0;
    }
    // The text output is the shown report rows for the set, followed by the grading notes.
    for (const QString& row : shownRows(*grade, setNo)) out << row << '\n';
    out << gradeNotesText(notes);
    return 0;
}

int gradeAllCommand(const QStringList& args) {
    CommandLine line(QStringLiteral("grade-all"),
                     QStringLiteral("Grades every folder below DIR whose name ends in three "
                                    "digits (the set number, as in a student folder) and prints "
                                    "one CSV line per folder: "
                                    "folder,set,item1,item2,item3,item4,item5,total."));
    line.addBankOption();
    line.addValueOption(QStringLiteral("root"), QStringLiteral("DIR"),
                        QStringLiteral("the folder holding the exam folders, such as WEXAM"));
    line.addSwitch(QStringLiteral("json"),
                   QStringLiteral("print one JSON object per line and folder instead: folder, "
                                  "then what grade --json prints"));
    int status = 0;
    if (!line.parse(args, status)) return status;
    const QDir root(line.value(QStringLiteral("root")));
    if (!root.exists()) return line.fail(QStringLiteral("no such folder: ") + root.path());
    QString error;
    const auto bank = openBank(line.value(QStringLiteral("bank")), 0, error);
    if (!bank) return line.fail(error);

    // A student folder ends in the last digits of the ticket, whose last three are the set.
    static const QRegularExpression setDigits(QStringLiteral("[0-9]{3}$"));
    const bool json = line.isSet(QStringLiteral("json"));
    QString out =
        json ? QString() : QStringLiteral("folder,set,item1,item2,item3,item4,item5,total\n");
    // Only subfolders are listed, sorted by name, so the rows come in a stable order.
    const QStringList folders = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& folder : folders) {
        const QRegularExpressionMatch match = setDigits.match(folder);
        // Folders not ending in three digits are skipped without a message; "student042" is graded
        // as set 42, while "notes" is skipped.
        if (!match.hasMatch()) continue;
        // toInt drops leading zeros, so "007" gives set 7 and "000" gives 0.
        const int setNo = match.captured().toInt();
        std::array<QString, 6> notes;
        PaperDetail detail;
        std::optional<PaperGrade> grade;
        // error is shared across folders but is read only when this folder's grade is missing, and
        // at that point it holds this folder's failure.
        if (hasSet(*bank, setNo, error)) {
            grade = gradeFolder(*bank, setNo, root.filePath(folder), notes,
                                json ? &detail : nullptr, error);
        }
        // The first failing folder ends the whole command, with the folder name in front of the
        // reason.
        if (!grade) return line.fail(folder + QStringLiteral(": ") + error);
        if (json) {
            out += jsonReport(*grade, setNo, notes, detail, folder);
            continue;
        }
        out += csvField(folder) + QChar(',') + QString::number(setNo);
        for (int item = 1; item <= 5; ++item) {
            // Scores are read at indices 1 to 5, one per item; index 0 is not printed.
            out += QChar(',') + QString::number(grade->scores[static_cast<size_t>(item)]);
        }
        out += QChar(',') + QString::number(grade->total) + QChar('\n');
    }
    // Printed only when every folder was graded, so a failure leaves no partial table.
    QTextStream(stdout) << out;
    return 0;
}

}  // namespace qv::admin
