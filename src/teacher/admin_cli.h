#pragma once

#include <QCommandLineParser>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace qv {
class Connection;
}

namespace qv::admin {

// Prints "quorvane-admin: <message>" on stderr and returns 1.
int fail(const QString& message);

// The command line of one command ("grade", "bank count"): its options and arguments, its own
// --help, and one style of error for every command.
class CommandLine {
  public:
    CommandLine(const QString& words, const QString& description);

    // An option that takes a value (--bank BANK), needed unless optional.
    void addValueOption(const QString& name, const QString& valueName, const QString& description,
                        bool optional = false);
    void addSwitch(const QString& name, const QString& description);
    // --bank BANK, which every command on a bank takes.
    void addBankOption();
    // A required argument, in order.
    void addArgument(const QString& name, const QString& description);

    // False when the command must not run: after --help (status 0, the help on stdout) or after
    // a wrong command line (status 1, one line on stderr).
    bool parse(const QStringList& args, int& status);

    QString value(const QString& name) const { return parser_.value(name); }
    bool isSet(const QString& name) const { return parser_.isSet(name); }
    QString argument(qsizetype index) const { return parser_.positionalArguments().value(index); }
    // A set number from --set: 1 to 32767.
    bool setNumber(int& set, int& status) const;

    QString helpText() const;
    // "quorvane-admin <words>: <message>" on stderr; returns 1.
    int fail(const QString& message) const;
    // The same for a wrong command line, pointing to the command's help.
    int usageError(const QString& message) const;

  private:
    QString words_;
    QCommandLineParser parser_;
    QStringList arguments_;
    QStringList required_;
};

// A command made of sub-commands (the tool itself, "bank"): bare, it prints its usage on stderr
// and fails; --help prints it on stdout.
struct SubCommand {
    QString name;
    // Its lines in the usage text: how it is called, and what it does.
    std::vector<std::pair<QString, QString>> synopses;
    std::function<int(const QStringList&)> run;
};
int dispatch(const QString& words, const QString& description,
             const std::vector<SubCommand>& commands, const QStringList& args);

// Fails with BankError when the bank has no such set: beyond its set count, or an item missing.
void requireSet(Connection& bank, int set);

}  // namespace qv::admin
