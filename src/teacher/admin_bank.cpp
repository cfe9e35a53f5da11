/*
 * Implements the bank sub-commands: build, dump, count and check. bankCommand pairs each Action
 * with the bankSynopses entry at the same index and takes the sub-command name from that
 * synopsis's second word, so the two lists must stay in the same order. Each pair becomes a
 * SubCommand whose run builds a CommandLine, parses the words and then calls the action. A
 * BankError thrown by an action becomes one failure line. dispatch then routes the first word to
 * the matching sub-command.
 */
#include "teacher/admin_cli.h"
#include "teacher/admin_commands.h"

#include "exam/question_bank.h"
#include "teacher/bank_check.h"
#include "teacher/bank_json.h"
#include "teacher/bank_source.h"
#include "teacher/bank_store.h"
#include "teacher/bank_warnings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <functional>

namespace qv::admin {
namespace {

// Writes the bytes to stdout exactly as given, with no encoding step, so JSON and UTF-8 finding
// lines pass through unchanged.
void writeOut(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
}

// A folder is read as a bank source tree together with the figures folder. Anything else must be a
// JSON file that can be opened, and the figures folder is not used for it. A missing file and an
// unreadable one both give "cannot read SOURCE".
std::vector<BankRecord> readSource(const QString& source, const QString& figures) {
    const QFileInfo info(source);
    if (info.isDir()) return readBankSource(source, figures);
    QFile file(source);
    if (!info.exists() || !file.open(QIODevice::ReadOnly)) {
        throw BankSourceError(QStringLiteral("cannot read ") + source);
    }
    try {
        // A parse error is thrown again with the path in front, as in "bank.json: <message>", so
        // the user knows which source failed.
        return recordsFromJson(file.readAll());
    } catch (const BankSourceError& error) {
        throw BankSourceError(source + QStringLiteral(": ") + error.message());
    }
}

// The bank is written only after the whole source has been read.
int build(const QString& source, const QString& out, const QString& figures) {
    // readSource is fully evaluated before writeBank is entered, so a throwing source never
    // reaches the writer. Errors leave this function as exceptions, and the 0 is returned only
    // when both steps finished.
    writeBank(out, readSource(source, figures));
    return 0;
}

int dump(const QString& bankPath) {
    const auto bank = openBankFile(bankPath);
    writeOut(recordsToJson(readAllRecords(*bank)));
    return 0;
}

int count(const QString& bankPath) {
    const auto bank = openBankFile(bankPath);
    // The set count is printed as a decimal number on its own line; a bank with 12 sets prints
    // "12\n".
    writeOut(QByteArray::number(querySetCount(*bank)) + '\n');
    return 0;
}

int check(const QString& bankPath) {
    const auto bank = openBankFile(bankPath);
    // For a bank at /x/q.bank, pictures are looked up in /x/ joined with kPictureFolderName,
    // whatever the current directory is.
    const QString img = QFileInfo(bankPath).absoluteDir().filePath(kPictureFolderName);
    // The records are read once and shared by the hard checks and the warnings.
    const std::vector<BankRecord> records = readAllRecords(*bank);
    const std::vector<BankFinding> findings = checkBank(records, img);
    for (const BankFinding& finding : findings) writeOut(finding.line().toUtf8() + '\n');
    // Warnings do not fail the check: the bank works, it only grades some correct programs low.
    for (const BankFinding& warning : bankWarnings(records)) {
        writeOut("warning: " + warning.line().toUtf8() + '\n');
    }
    // Only findings decide the exit status, so a bank that has warnings but no findings still
    // exits 0.
    return findings.empty() ? 0 : 1;
}

}  // namespace

// The order here is load-bearing: bankCommand matches these entries to its actions by index and
// takes each sub-command's name from the second word of its synopsis.
std::vector<std::pair<QString, QString>> bankSynopses() {
    return {
        {QStringLiteral("bank build SOURCE OUT [--figures DIR]"),
         QStringLiteral("encrypted bank from a JSON file or a folder like data/bank")},
        {QStringLiteral("bank dump BANK"), QStringLiteral("every record as JSON, in stored order")},
        {QStringLiteral("bank count BANK"),
         QStringLiteral("the number of sets, as the login counts them")},
        {QStringLiteral("bank check BANK"),
         QStringLiteral("what is broken (exit 1 when anything is), and warnings")}};
}

// Each sub-command gets a fresh CommandLine per call. Only BankError is turned into an exit status
// here; any other exception leaves this function.
int bankCommand(const QStringList& args) {
    // Each sub-command: its description, its arguments and what it does with them.
    struct Action {
        QString description;
        std::vector<std::pair<QString, QString>> arguments;
        std::function<int(const CommandLine&)> run;
        // Defaults to doing nothing, so only sub-commands that take options (here only build)
        // supply it.
        std::function<void(CommandLine&)> addOptions = [](CommandLine&) {};
    };
    const std::pair<QString, QString> bankFile{QStringLiteral("BANK"),
                                               QStringLiteral("the question bank file")};
    const std::vector<Action> actions{
        {QStringLiteral("Builds an encrypted question bank OUT from SOURCE: a JSON file in the "
                        "form bank dump writes, or a source folder laid out like data/bank. An "
                        "existing OUT is replaced only once the whole source has been read. The "
                        "figures of a folder's statements are looked for beside each statement, "
                        "then in the --figures folder."),
         {{QStringLiteral("SOURCE"), QStringLiteral("a JSON file or a source folder")},
          {QStringLiteral("OUT"), QStringLiteral("the bank to write")}},
         [](const CommandLine& line) {
             // An absent --figures yields an empty string from the parser, and build passes it on
             // unchanged.
             return build(line.argument(0), line.argument(1),
                          line.value(QStringLiteral("figures")));
         },
         [](CommandLine& line) {
             // The trailing true marks --figures as optional, so parse neither demands it nor
             // rejects repeats of it.
             line.addValueOption(QStringLiteral("figures"), QStringLiteral("DIR"),
                                 QStringLiteral("a folder of figures (PNG) the statements show"),
                                 true);
         }},
        {QStringLiteral("Prints every record of the bank as JSON, in stored order."),
         {bankFile},
         [](const CommandLine& line) { return dump(line.argument(0)); }},
        {QStringLiteral("Prints the number of question sets, as the login counts them."),
         {bankFile},
         [](const CommandLine& line) { return count(line.argument(0)); }},
        {QStringLiteral("Lists what is broken in the bank, one \"key field: problem\" line each, "
                        "and exits 1 when anything is; then warns (\"warning: ...\" lines) about "
                        "what would cost a correct program points. Pictures are looked for in the "
                        "folder img beside the bank."),
         {bankFile},
         [](const CommandLine& line) { return check(line.argument(0)); }},
    };
    const auto synopses = bankSynopses();
    std::vector<SubCommand> commands;
    for (size_t i = 0; i < actions.size(); ++i) {
        // Takes the second space-separated word of the synopsis, for example "build" from "bank
        // build SOURCE OUT [--figures DIR]".
        const QString name = synopses[i].first.section(QChar(' '), 1, 1);
        commands.push_back(
            {name, {synopses[i]}, [name, action = actions[i]](const QStringList& words) {
                 CommandLine line(QStringLiteral("bank ") + name, action.description);
                 action.addOptions(line);
                 for (const auto& [argument, meaning] : action.arguments) {
                     line.addArgument(argument, meaning);
                 }
                 int status = 0;
                 // parse returns false both after --help (status 0) and after a usage error
                 // (status 1); in either case the action does not run.
                 if (!line.parse(words, status)) return status;
                 try {
                     return action.run(line);
                 } catch (const BankError& error) {
                     // Produces "quorvane-admin bank <name>: <message>" on stderr and returns 1.
                     return line.fail(error.message());
                 }
             }});
    }
    return dispatch(QStringLiteral("bank"),
                    QStringLiteral("Builds, reads and checks question banks."), commands, args);
}

}  // namespace qv::admin
