/*
 * Provides the shared command-line layer of the admin tool. fail prints one-line errors prefixed
 * with the tool name. CommandLine wraps QCommandLineParser to add required options, an exact
 * positional-argument count and a help text that names the command rather than the program.
 * dispatch routes a nested command by its first word, and requireSet checks that a bank holds
 * every item of a set. A CommandLine must have its options and arguments added before parse, and
 * its values read only after parse returns true.
 */
#include "teacher/admin_cli.h"

#include "exam/question_bank.h"

#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace qv::admin {
namespace {

const QString kTool = QStringLiteral("quorvane-admin");

void print(FILE* stream, const QString& text) {
    // The text is converted to the local 8-bit encoding before writing, unlike the raw byte output
    // in the bank commands.
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

QString dashed(const QString& name) {
    return QStringLiteral("--") + name;
}

// "quorvane-admin", or "quorvane-admin bank" for a command's words.
QString called(const QString& words) {
    // An empty words gives just the tool name, which the top-level usage and messages use.
    return words.isEmpty() ? kTool : kTool + QChar(' ') + words;
}

QString seeHelp(const QString& words) {
    return QStringLiteral(" (see: ") + called(words) + QStringLiteral(" --help)");
}

// Help texts are read in a terminal: words wrapped before the 80th column.
QString wrapped(const QString& text) {
    QString out;
    qsizetype column = 0;
    for (const QString& word : text.split(QChar(' '), Qt::SkipEmptyParts)) {
        if (column > 0 && column + 1 + word.size() > 79) {
            out += QChar('\n');
            column = 0;
        } else if (column > 0) {
            out += QChar(' ');
            ++column;
        }
        out += word;
        column += word.size();
    }
    return out;
}

QString usageOf(const QString& words, const QString& description,
                const std::vector<SubCommand>& commands) {
    QString text = QStringLiteral("Usage: ") + called(words) + QStringLiteral(" COMMAND [ARGS]\n") +
                   wrapped(description) + QStringLiteral("\n\nCommands:\n");
    // The width is that of the longest synopsis, and each synopsis is padded to that width plus
    // two, so the summaries line up in one column.
    qsizetype width = 0;
    for (const SubCommand& command : commands) {
        for (const auto& [synopsis, summary] : command.synopses) {
            width = std::max(width, synopsis.size());
        }
    }
    for (const SubCommand& command : commands) {
        for (const auto& [synopsis, summary] : command.synopses) {
            text += QStringLiteral("  ") + synopsis.leftJustified(width + 2) + summary + '\n';
        }
    }
    text += QStringLiteral("\nOptions:\n  -h, --help  show this help\n");
    // --version is listed only in the tool's own usage, where words is empty.
    if (words.isEmpty()) text += QStringLiteral("  --version   show the version\n");
    text += QStringLiteral("\nEach command has its own help: ") + called(words) +
            QStringLiteral(" COMMAND --help\n");
    return text;
}

}  // namespace

int fail(const QString& message) {
    // One line, whatever the message quotes.
    QString line = message;
    // Both CR and LF become spaces, so a message that quotes file content still prints as exactly
    // one line.
    line.replace(u'\r', u' ').replace(u'\n', u' ');
    print(stderr, kTool + QStringLiteral(": ") + line + QChar('\n'));
    return 1;
}

CommandLine::CommandLine(const QString& words, const QString& description) : words_(words) {
    // The description is wrapped with the same 79-column rule as the usage texts.
    parser_.setApplicationDescription(wrapped(description));
    // Single-dash words are read as long options, so -help means --help and -set 3 means --set 3.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                         QStringLiteral("show this help")));
}

void CommandLine::addValueOption(const QString& name, const QString& valueName,
                                 const QString& description, bool optional) {
    parser_.addOption(QCommandLineOption(name, description, valueName));
    // Only required options are remembered; parse checks them for presence and for repeats.
    if (!optional) required_ << name;
}

void CommandLine::addBankOption() {
    addValueOption(QStringLiteral("bank"), QStringLiteral("BANK"),
                   QStringLiteral("the question bank; its pictures are in the folder img beside "
                                  "it"));
}

void CommandLine::addSwitch(const QString& name, const QString& description) {
    parser_.addOption(QCommandLineOption(name, description));
}

void CommandLine::addArgument(const QString& name, const QString& description) {
    parser_.addPositionalArgument(name, description);
    // Keeps the declared order, so the message for missing arguments can name the first absent
    // one.
    arguments_ << name;
}

bool CommandLine::parse(const QStringList& args, int& status) {
    // QCommandLineParser treats the first element as the program name, so the tool name is put in
    // front of the real words.
    if (!parser_.parse(QStringList{kTool} + args)) {
        status = usageError(parser_.errorText());
        return false;
    }
    if (parser_.isSet(QStringLiteral("help"))) {
        print(stdout, helpText());
        status = 0;
        return false;
    }
    const QStringList given = parser_.positionalArguments();
    if (given.size() > arguments_.size()) {
        // With one declared argument and two given, the error names the second word, which is the
        // first unexpected one.
        status = usageError(QStringLiteral("unexpected argument: ") + given.at(arguments_.size()));
        return false;
    }
    if (given.size() < arguments_.size()) {
        // With SOURCE and OUT declared and only one word given, the error reads "missing OUT".
        status = usageError(QStringLiteral("missing ") + arguments_.at(given.size()));
        return false;
    }
    // Optional options are not checked here, so they may repeat; QCommandLineParser::value then
    // returns the last one given.
    for (const QString& name : required_) {
        if (!parser_.isSet(name)) {
            status = usageError(QStringLiteral("missing ") + dashed(name));
            return false;
        }
        // Each option once: a second --set would silently win otherwise.
        if (parser_.values(name).size() > 1) {
            status = usageError(dashed(name) + QStringLiteral(" given more than once"));
            return false;
        }
    }
    return true;
}

bool CommandLine::setNumber(int& set, int& status) const {
    bool ok = false;
    set = value(QStringLiteral("set")).toInt(&ok);
    // Non-numeric text fails toInt, and the range check rejects "0" or "40000", so every accepted
    // set fits the int16_t it is later cast to.
    if (ok && set >= 1 && set <= INT16_MAX) return true;
    status = usageError(QStringLiteral("--set needs a set number from 1 to 32767, not ") +
                        value(QStringLiteral("set")));
    return false;
}

QString CommandLine::helpText() const {
    // The parser names the program as it was called; the help names the command instead.
    QString text = parser_.helpText();
    // The parser's first line is its usage line, which always contains " [options]" because the
    // constructor adds --help. Everything before that marker is replaced with "Usage: " and the
    // command's own words.
    const qsizetype lineEnd = text.indexOf(QChar('\n'));
    QString usage = text.left(lineEnd);
    const qsizetype options = usage.indexOf(QStringLiteral(" [options]"));
    usage = QStringLiteral("Usage: ") + called(words_) + usage.mid(options);
    return usage + text.mid(lineEnd);
}

int CommandLine::fail(const QString& message) const {
    // Adds the command's words to the tool prefix, as in "quorvane-admin grade: no such folder:
    // x".
    return admin::fail(words_ + QStringLiteral(": ") + message);
}

int CommandLine::usageError(const QString& message) const {
    // Adds a pointer to the command's help, as in " (see: quorvane-admin grade --help)".
    return fail(message + seeHelp(words_));
}

int dispatch(const QString& words, const QString& description,
             const std::vector<SubCommand>& commands, const QStringList& args) {
    // The usage text is built once and used both for a bare call and for --help.
    const QString usage = usageOf(words, description, commands);
    // A bare call prints the usage on stderr and exits 1, while --help prints the same text on
    // stdout and exits 0.
    if (args.isEmpty()) {
        print(stderr, usage);
        return 1;
    }
    const QString& first = args.first();
    if (first == QStringLiteral("--help") || first == QStringLiteral("-h")) {
        print(stdout, usage);
        return 0;
    }
    for (const SubCommand& command : commands) {
        // The first command whose name matches exactly gets the remaining words, without its own
        // name.
        if (command.name == first) return command.run(args.mid(1));
    }
    // At the top level (empty words) the unknown-command message has no command prefix.
    const QString where = words.isEmpty() ? QString() : words + QStringLiteral(": ");
    return fail(where + QStringLiteral("unknown command \"") + first + QStringLiteral("\"") +
                seeHelp(words));
}

// Keys are set*100+item, so set 12 covers keys 1201 to 1205. A set above the count throws with the
// key of its first item, and each queryItem call is made only for its failure on a missing item;
// the results are discarded.
void requireSet(Connection& bank, int set) {
    const int count = querySetCount(bank);
    if (set > count) {
        throw RecordMissingError(QStringLiteral("the question bank has no set %1 (it holds sets 1 "
                                                "to %2)")
                                     .arg(set)
                                     .arg(count),
                                 set * 100 + 1);
    }
    for (int item = 1; item <= 5; ++item) queryItem(bank, set * 100 + item);
}

}  // namespace qv::admin
