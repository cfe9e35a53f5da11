/*
 * Entry point of quorvane-admin. It answers a lone --version itself and hands every other argument
 * list to dispatch, together with a table that gives each command's name, its synopsis lines and
 * the function that runs it.
 */
#include "exam/version.h"
#include "teacher/admin_cli.h"
#include "teacher/admin_commands.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvane-admin"));
    const QStringList args = QCoreApplication::arguments().mid(1);
    // --version counts only as the sole argument; when other arguments are present it goes to
    // dispatch like any other word.
    if (args.size() == 1 && args.first() == QStringLiteral("--version")) {
        std::printf("quorvane-admin %s\n", qv::kVersionText);
        return 0;
    }
    using namespace qv::admin;
    // bank takes its synopses from bankSynopses, while the other three commands list theirs here.
    return dispatch(QString(), QStringLiteral("Question-bank and teacher tasks of Quorvane."),
                    {{QStringLiteral("bank"), bankSynopses(), bankCommand},
                     {QStringLiteral("paper"),
                      {{QStringLiteral("paper write --bank BANK --set N --dir DIR"),
                        QStringLiteral("write a fresh exam folder, as a draw makes it")},
                       {QStringLiteral("paper answers --bank BANK --set N --dir DIR"),
                        QStringLiteral("write the reference answers into DIR")}},
                      paperCommand},
                     {QStringLiteral("grade"),
                      {{QStringLiteral("grade --bank BANK --set N --dir DIR [--json]"),
                        QStringLiteral("grade one exam folder")}},
                      gradeCommand},
                     {QStringLiteral("grade-all"),
                      {{QStringLiteral("grade-all --bank BANK --root DIR"),
                        QStringLiteral("grade every exam folder below DIR (CSV)")}},
                      gradeAllCommand}},
                    args);
}
